// PlayerModel: factories, face, JSON forms and equipment slots (levels and status in
// PlayerModelStatus.cpp).
#include "model/PlayerModel.h"

#include <cstdlib>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/MockModelLoader.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterSkillModel.h"
#include "store/SharedJson.h"

namespace tovra {

// These texts name the members under "equipments" in the JSON forms, the parts of the simple form
// and the entries of getAllEquipments. If one changes, equipment stored under the former name is
// no longer found.
const std::string PlayerModel::KEY_LEFT = "left";
const std::string PlayerModel::KEY_RIGHT = "right";
const std::string PlayerModel::KEY_BODY = "body";
const std::string PlayerModel::KEY_HEAD = "head";
const std::string PlayerModel::KEY_ACCESSORY1 = "accessory1";
const std::string PlayerModel::KEY_ACCESSORY2 = "accessory2";
const std::string PlayerModel::KEY_ACCESSORY3 = "accessory3";
const std::string PlayerModel::KEY_ACCESSORY4 = "accessory4";
const std::string PlayerModel::KEY_ACCESSORY5 = "accessory5";
const std::string PlayerModel::KEY_ACCESSORY6 = "accessory6";

namespace {

// Accessory slots count from 1 to this number. It must equal the number of keys in accessoryKey,
// because the loops below use it as their limit for that table.
constexpr int kMaxAccessorySlots = 6;
// The user id of figures built here rather than read from a player.
const std::string kBuiltCharacterId = "0";

// The slot must lie in 1 to 6, as the table is read without a check: slot 1 takes entry 0 and slot
// 6 entry 5.
const std::string& accessoryKey(int slot) {
    static const std::string* const keys[] = {&PlayerModel::KEY_ACCESSORY1, &PlayerModel::KEY_ACCESSORY2,
                                              &PlayerModel::KEY_ACCESSORY3, &PlayerModel::KEY_ACCESSORY4,
                                              &PlayerModel::KEY_ACCESSORY5, &PlayerModel::KEY_ACCESSORY6};
    return *keys[slot - 1];
}

// Gives the items that the factories hand out themselves one common set of values, so that only
// the id and the master item differ.
PlayerModel::ItemPtr startingItem(const std::string& userItemId, int masterId) {
    return UserItemModel::create(userItemId, masterId, 1, true, "0", false);
}

// The owned item of an "equipments" member that is an object; empty otherwise.
PlayerModel::ItemPtr itemOf(json_t* equipments, const std::string& key) {
    json_t* member = json_object_get(equipments, key.c_str());
    // A missing key gives null, and json_is_object is false for null, so an absent slot and one of
    // the wrong type both come back empty.
    return json_is_object(member) ? UserItemModel::createFromJsonString(dumpCompactJson(member)) : nullptr;
}

// The mask is off only when the record says false. A missing member or one of another type counts
// as true.
bool faceMaskOf(json_t* root) {
    json_t* mask = json_object_get(root, "face_mask");
    return json_is_boolean(mask) ? json_is_true(mask) : true;
}

}  // namespace

// Start values for a figure without stored progress; the user tower floor starts at 1, the rest at
// 0. The title key is reset as well, so a title must be set after this call.
void PlayerModel::setInitialCounters() {
    clearedUserTowerFloor_ = 1;
    clearedBattleTowerFloor_ = clearedUndergroundFloor_ = itemBookCount_ = monsterBookCount_ = 0;
    completedAchievementCount_ = maxHeight_ = 0;
    titleKey_ = 0;
}

// Builds the starting figure: default name, one accessory slot, first preset face and the initial
// gear without a head item. As in the other factories that equip items, updateStatus runs only
// once the slots are filled.
std::shared_ptr<PlayerModel> PlayerModel::createWithInit() {
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->name_ = DEFAULT_NAME;
    player->id_ = kBuiltCharacterId;
    player->accessoryCount_ = 1;
    player->initStatus();
    player->setInitialCounters();
    std::string face = PRESET_FACE_PREFIX;
    face += '1';
    // Going through setFaceImageUrl keeps the address, the face type and the preset id in
    // agreement.
    player->setFaceImageUrl(face);
    player->rightHand_ = startingItem("0", INITIAL_WEAPON_ID);
    player->leftHand_ = startingItem("0", INITIAL_SHIELD_ID);
    player->body_ = startingItem("0", INITIAL_ARMOR_ID);
    player->accessories_[1] = startingItem("0", INITIAL_ACCESSORY_ID);
    player->updateStatus();
    player->faceMask_ = true;
    return player;
}

// Makes a figure with no equipment and does not call updateStatus. The accessory count is stored
// as passed and from then on limits the slots that setAccessoryAt accepts.
std::shared_ptr<PlayerModel> PlayerModel::createWithParams(const std::string& name, const std::string& id,
                                                           int accessoryCount) {
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->name_ = name;
    player->id_ = id;
    player->accessoryCount_ = accessoryCount;
    player->initStatus();
    player->setInitialCounters();
    player->faceMask_ = true;
    return player;
}

// Builds a figure from one row of the avatar table; the row number as text becomes its id. The
// face type and preset id are set directly, without a face address.
std::shared_ptr<PlayerModel> PlayerModel::createWithAvatar(int row) {
    const auto columns = MockModelLoader::load("avatar.tsv", row);
    const auto column = [&columns](const char* name) {
        const auto it = columns.find(name);
        // A column the table lacks reads as empty text, so a missing name does not end the build.
        return it == columns.end() ? std::string() : it->second;
    };
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->name_ = column("name");
    player->id_ = Converter::toString(row);
    player->faceType_ = 1;
    player->faceImageId_ = 1;
    player->accessoryCount_ = 6;
    player->initStatus();
    // The experience goes in after initStatus and before addBaseStatusAutomatic, so the base
    // values are worked out for a figure that already has it.
    player->addExp(Converter::toInt(column("exp")));
    player->setInitialCounters();
    player->faceMask_ = true;
    player->leftHand_ = startingItem("0", Converter::toInt(column("equip_left")));
    player->body_ = startingItem("0", Converter::toInt(column("equip_body")));
    player->rightHand_ = startingItem("0", Converter::toInt(column("equip_right")));
    player->head_ = startingItem("0", Converter::toInt(column("equip_head")));
    player->accessories_[1] = startingItem("0", INITIAL_ACCESSORY_ID);
    player->addBaseStatusAutomatic();
    player->updateStatus();
    return player;
}

// Builds a figure from a master character, which must not be null because it is used without a
// check.
std::shared_ptr<PlayerModel> PlayerModel::createFromCharactorModel(const std::shared_ptr<MasterCharactorModel>& character) {
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->initStatus();
    player->name_ = character->getName();
    player->id_ = kBuiltCharacterId;
    player->faceType_ = 1;
    player->faceImageId_ = character->getFace();
    player->faceMask_ = character->getFaceMask();
    player->setInitialCounters();
    int number = 0;
    // Numbers the items in the order they are made: left 1, body 2, right 3, head 4, accessories
    // from 5. The ids have to differ because getUserItemByUserId and getDiffMap tell items apart
    // by them.
    const auto next = [&number](int masterId) { return startingItem(Converter::toString(++number), masterId); };
    player->leftHand_ = next(character->getLeft());
    player->body_ = next(character->getBody());
    player->rightHand_ = next(character->getRight());
    player->head_ = next(character->getHead());
    const int accessories[] = {character->getAccessory1(), character->getAccessory2(), character->getAccessory3(),
                               character->getAccessory4(), character->getAccessory5(), character->getAccessory6()};
    int stored = 0;
    for (int slot = 1; slot <= kMaxAccessorySlots; ++slot) {
        // Master id 0 means no accessory. The slot stays out of the map and uses up no number, so
        // with accessories in slots 1 and 3 their ids are 5 and 6.
        if (accessories[slot - 1] == 0) continue;
        // Written straight into the map, since setAccessoryAt checks against accessoryCount_,
        // which is set only after the loop.
        player->accessories_[slot] = next(accessories[slot - 1]);
        ++stored;
    }
    player->accessoryCount_ = stored;
    player->addBaseStatusAutomatic();
    player->updateStatus();
    return player;
}

// The part common to a player's own record and another player's. It runs first in both factories:
// createFromJson afterwards writes into the base status, and createOtherFromJsonString sets a
// title key that the counter reset in here could otherwise clear.
void PlayerModel::readSharedMembers(json_t* root) {
    initStatus();
    setProgressFromJson(root);
    battleWins_ = LazyJSON::getIntegerByPath(root, "battle_wins");
    battleLoses_ = LazyJSON::getIntegerByPath(root, "battle_loses");
    duelWins_ = LazyJSON::getIntegerByPath(root, "duel_wins");
    duelLoses_ = LazyJSON::getIntegerByPath(root, "duel_loses");
    name_ = LazyJSON::getStringByPath(root, "name");
    setFaceImageUrl(LazyJSON::getStringByPath(root, "face_image_name"));
    faceMask_ = faceMaskOf(root);
}

void PlayerModel::setProgressFromJson(json_t* root) {
    json_t* progress = json_object_get(root, "progress");
    // Without a progress object all counters take their start values. With one, the seven counters
    // are read and the title key is left alone.
    if (!json_is_object(progress)) {
        setInitialCounters();
        return;
    }
    clearedUserTowerFloor_ = LazyJSON::getIntegerByPath(progress, "cleared_user_tower_floor");
    clearedBattleTowerFloor_ = LazyJSON::getIntegerByPath(progress, "cleared_battle_tower_floor");
    clearedUndergroundFloor_ = LazyJSON::getIntegerByPath(progress, "cleared_underground_floor");
    itemBookCount_ = LazyJSON::getIntegerByPath(progress, "item_book_count");
    monsterBookCount_ = LazyJSON::getIntegerByPath(progress, "monster_book_count");
    completedAchievementCount_ = LazyJSON::getIntegerByPath(progress, "completed_achievement_count");
    maxHeight_ = LazyJSON::getIntegerByPath(progress, "max_height");
}

std::shared_ptr<PlayerModel> PlayerModel::createFromJsonString(const std::string& text) {
    // Only an empty text gives null. A text that does not parse goes on with a null root and still
    // yields a player.
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    return createFromJson(root.get());
}

// Reads the form that putModelToJsonString writes. Level, experience and base status are taken as
// stored and not worked out again. The JSON stays owned by the caller, and the player keeps no
// pointer into it.
std::shared_ptr<PlayerModel> PlayerModel::createFromJson(json_t* r) {
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->readSharedMembers(r);
    player->id_ = LazyJSON::getStringByPath(r, "id");
    player->level_ = LazyJSON::getIntegerByPath(r, "level");
    player->exp_ = LazyJSON::getIntegerByPath(r, "exp");
    player->diffLevel_ = LazyJSON::getIntegerByPath(r, "diff");
    // Must be read before the equipment: setAccessoryAt refuses slots above this count. With
    // "slot" 2, an "accessory3" in the record is dropped.
    player->accessoryCount_ = LazyJSON::getIntegerByPath(r, "slot");
    if (json_t* status = LazyJSON::getObjectByPath(r, "status")) {
        player->baseStatus_->setJsonStringToModel(dumpCompactJson(status));
    }
    if (json_t* equipments = LazyJSON::getObjectByPath(r, "equipments")) {
        // A slot the record does not name stays empty; no starting item takes its place.
        if (auto item = itemOf(equipments, KEY_LEFT)) player->leftHand_ = item;
        if (auto item = itemOf(equipments, KEY_RIGHT)) player->rightHand_ = item;
        if (auto item = itemOf(equipments, KEY_BODY)) player->body_ = item;
        if (auto item = itemOf(equipments, KEY_HEAD)) player->head_ = item;
        for (int slot = 1; slot <= kMaxAccessorySlots; ++slot) {
            if (auto item = itemOf(equipments, accessoryKey(slot))) player->setAccessoryAt(slot, item);
        }
    }
    // Comes last, when both the base status and the items are in place.
    player->updateStatus();
    return player;
}

// Reads another player's record, whose id is under "user_id". Again only an empty text gives null,
// which callers have to check.
std::shared_ptr<PlayerModel> PlayerModel::createOtherFromJsonString(const std::string& text, bool isRead) {
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    json_t* r = root.get();
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->readSharedMembers(r);  // this form carries no level or status
    // Has to follow readSharedMembers, which sets the title key to 0 when the record has no
    // progress.
    player->titleKey_ = LazyJSON::getIntegerByPath(r, "title_key");
    player->id_ = LazyJSON::getStringByPath(r, "user_id");
    player->socialId_ = LazyJSON::getStringByPath(r, "social_id");
    player->isRead_ = isRead;
    // All six slots are open whatever the record says, so later calls to getAccessory reach each
    // accessory stored below.
    player->accessoryCount_ = kMaxAccessorySlots;
    // Starting gear fills the hands and the body in case the record names nothing for them; an
    // item found below replaces it. The head has no such stand-by and may stay empty.
    player->leftHand_ = startingItem("0", INITIAL_SHIELD_ID);
    player->rightHand_ = startingItem("0", INITIAL_WEAPON_ID);
    player->body_ = startingItem("0", INITIAL_ARMOR_ID);
    if (json_t* equipments = LazyJSON::getObjectByPath(r, "equipments")) {
        // Each slot's item takes its key's number as its id, whatever the server sent.
        ItemPtr* const fixed[] = {&player->leftHand_, &player->rightHand_, &player->body_, &player->head_};
        // Must keep the order of the pointers above, because one index serves both lists and also
        // sets the id: left 1, right 2, body 3, head 4.
        const std::string* const fixedKeys[] = {&KEY_LEFT, &KEY_RIGHT, &KEY_BODY, &KEY_HEAD};
        for (int i = 0; i < 4; ++i) {
            if (auto item = itemOf(equipments, *fixedKeys[i])) {
                item->setUserItemId(Converter::toString(i + 1));
                *fixed[i] = item;
            }
        }
        for (int slot = 1; slot <= kMaxAccessorySlots; ++slot) {
            if (auto item = itemOf(equipments, accessoryKey(slot))) {
                // Continues after the four fixed slots: accessory 1 gets id 5 and accessory 6 gets
                // id 10, so no two items from the record share an id.
                item->setUserItemId(Converter::toString(slot + 4));
                player->accessories_[slot] = item;
            }
        }
    }
    // Needed because the record brings no base status of its own. updateStatus follows so that it
    // starts from the new base values.
    player->addBaseStatusAutomatic();
    player->updateStatus();
    return player;
}

// --- face ---

namespace {
// compare looks at no more than the first 8 characters and copes with shorter texts, which simply
// do not match.
bool isPresetUri(const std::string& uri) { return uri.compare(0, 8, "preset:/") == 0; }
}  // namespace

// Type 2 is an image address, type 1 a preset. The preset test comes first, so a preset text that
// contains ".png" is still type 1. Elsewhere ".png" may stand anywhere in the text; "a.png?x=1"
// gives 2 and "a.jpg" gives 1.
int PlayerModel::getFaceTypeByUri(const std::string& uri) {
    if (uri.empty() || isPresetUri(uri)) return 1;
    return uri.find(".png") != std::string::npos ? 2 : 1;
}

int PlayerModel::getFacePresetIdByUri(const std::string& uri) {
    // The id is what follows the first 20 characters, so a preset text of 22 characters ending in
    // "12" gives 12. Shorter texts fall back to preset 1, and the length test also keeps substr
    // from throwing.
    if (uri.empty() || !isPresetUri(uri) || uri.size() <= 20) return 1;
    return Converter::toInt(std::string_view(uri).substr(20));
}

// Sets the address and the values derived from it together. For an image address the preset id
// keeps its former value; for anything else it is read again, with 1 as the fallback.
void PlayerModel::setFaceImageUrl(const std::string& uri) {
    faceImageUrl_ = uri;
    if (getFaceTypeByUri(uri) == 2) {
        faceType_ = 2;
        return;
    }
    faceType_ = 1;
    faceImageId_ = getFacePresetIdByUri(uri);
}

// --- JSON forms ---

std::string PlayerModel::putModelToJsonString(bool forServer) const {
    // Writes the form createFromJson reads back. Battle and duel records, the title key and the
    // social id are not part of it.
    const auto out = adoptJson(json_object());
    json_t* o = out.get();
    json_object_set_new(o, "name", json_string(name_.c_str()));
    json_object_set_new(o, "id", json_string(id_.c_str()));
    // The id goes out under both names because createFromJson reads "id" and
    // createOtherFromJsonString reads "user_id".
    json_object_set_new(o, "user_id", json_string(id_.c_str()));
    json_object_set_new(o, "level", json_integer(level_));
    json_object_set_new(o, "exp", json_integer(exp_));
    json_object_set_new(o, "diff", json_integer(diffLevel_));
    json_object_set_new(o, "slot", json_integer(accessoryCount_));
    json_object_set_new(o, "face_image_name", json_string(faceImageUrl_.c_str()));
    json_object_set_new(o, "face_mask", json_boolean(faceMask_));
    // Without a base status an empty model is written in its place, so "status" is present either
    // way.
    json_object_set_new(o, "status", baseStatus_ ? baseStatus_->putModelToJson() : StatusModel::create()->putModelToJson());
    // Each s:i pair takes one key and one int from the list. A new counter needs a further pair
    // here, its two arguments and a matching read in setProgressFromJson.
    json_object_set_new(o, "progress",
                        json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "cleared_user_tower_floor", clearedUserTowerFloor_,
                                  "cleared_battle_tower_floor", clearedBattleTowerFloor_, "cleared_underground_floor",
                                  clearedUndergroundFloor_, "item_book_count", itemBookCount_, "monster_book_count",
                                  monsterBookCount_, "completed_achievement_count", completedAchievementCount_,
                                  "max_height", maxHeight_));
    json_t* equipments = json_object();
    const auto put = [&](const std::string& key, const ItemPtr& item) {
        // Empty slots are left out and not written as null. forServer only affects the items; the
        // player's own members are the same in both forms.
        if (item) json_object_set_new(equipments, key.c_str(), item->putModelToJsonObjecct(forServer));
    };
    put(KEY_LEFT, leftHand_);
    put(KEY_RIGHT, rightHand_);
    put(KEY_BODY, body_);
    put(KEY_HEAD, head_);
    // Accessories above the slot count are not written, which agrees with createFromJson, where
    // such slots are refused.
    for (int slot = 1; slot <= kMaxAccessorySlots && slot <= accessoryCount_; ++slot) {
        const auto it = accessories_.find(slot);
        if (it != accessories_.end()) put(accessoryKey(slot), it->second);
    }
    // The object takes over the reference to equipments, so freeing the outer object frees both.
    json_object_set_new(o, "equipments", equipments);
    return dumpCompactJson(o);
}

std::string PlayerModel::formatEquipmentPartJson(const std::string& slotKey, const ItemPtr& item) {
    if (!item) return "";
    // An item the player owns is named by its own id, any other by its master item id. One of
    // master item 12 that is not owned gives item_id "12" with is_user_item false.
    const std::string itemId =
        item->getIsUserItem() ? item->getUserItemId() : Converter::toString(item->getMasterItemId());
    const auto part = adoptJson(json_pack("{s:s,s:b,s:s,s:i}", "part", slotKey.c_str(), "is_user_item",
                                          item->getIsUserItem() ? 1 : 0, "item_id", itemId.c_str(), "level",
                                          item->getLevel()));
    return dumpCompactJson(part.get());
}

std::string PlayerModel::putModelToSimpleEquipmentsJsonString() const {
    std::vector<std::string> parts;
    const auto add = [&parts](const std::string& key, const ItemPtr& item) {
        // Testing the item here keeps the empty text for "no item" out of the list, where it would
        // leave a stray comma in the array.
        if (item) parts.push_back(formatEquipmentPartJson(key, item));
    };
    add(KEY_RIGHT, rightHand_);
    add(KEY_LEFT, leftHand_);
    add(KEY_BODY, body_);
    add(KEY_HEAD, head_);
    // Up to the slots there are: a stored count is read as it is, and a damaged one (a resumed
    // save's "slot" 2147483647) must not walk past them.
    for (int slot = 1; slot <= kMaxAccessorySlots && slot <= accessoryCount_; ++slot) {
        const auto it = accessories_.find(slot);
        if (it == accessories_.end()) continue;
        // Gives the same text as accessoryKey for this slot, such as "accessory3" for slot 3.
        std::string key = "accessory";
        key += Converter::toString(slot);
        add(key, it->second);
    }
    std::string text = "[";
    // The parts are finished JSON objects, so joining them with commas gives a valid array;
    // without equipment the result is [].
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += ',';
        text += parts[i];
    }
    text += ']';
    return text;
}

// --- equipment ---

std::vector<PlayerModel::ItemPtr> PlayerModel::occupiedItems() const {
    // Collects the items in the order right hand, left hand, body, head, accessories.
    // getUserItemByUserId depends on this order when ids repeat.
    std::vector<ItemPtr> items;
    for (const ItemPtr* slot : {&rightHand_, &leftHand_, &body_, &head_}) {
        if (*slot) items.push_back(*slot);
    }
    for (const auto& [slot, item] : accessories_) {
        // setAccessoryAt can store a null item, so an entry in the map does not prove that the
        // slot is filled. Callers of this method can use the items without a check.
        if (item) items.push_back(item);
    }
    return items;
}

// Accepts slots from 1 to the current accessory count and replaces what was there. A null item is
// stored and reads as an empty slot. The status is not worked out again here, so updateStatus is
// up to the caller.
bool PlayerModel::setAccessoryAt(int slot, ItemPtr item) {
    if (slot < 1 || slot > accessoryCount_) return false;
    accessories_[slot] = std::move(item);
    return true;
}

PlayerModel::ItemPtr PlayerModel::getAccessory(int slot) const {
    // A slot beyond the count reads as empty even if the map holds an item for it.
    if (slot < 1 || slot > accessoryCount_) return nullptr;
    const auto it = accessories_.find(slot);
    return it == accessories_.end() ? nullptr : it->second;
}

// The result tells whether the slot number is valid, not whether an item was there: clearing an
// empty slot also gives true.
bool PlayerModel::removeAccessoryAt(int slot) {
    if (slot < 1 || slot > accessoryCount_) return false;
    accessories_.erase(slot);
    return true;
}

// Picks the place by item type: weapons go to the right hand, shields to the left. The slot number
// matters for accessories only, and the result is false for a bad slot or a type not listed.
bool PlayerModel::setEquipment(int itemType, int slot, ItemPtr item) {
    switch (itemType) {
        case MasterItemModel::ITEM_TYPE_WEAPON: setRightHand(std::move(item)); return true;
        case MasterItemModel::ITEM_TYPE_SHIELD: setLeftHand(std::move(item)); return true;
        case MasterItemModel::ITEM_TYPE_ARMOR: setBody(std::move(item)); return true;
        case MasterItemModel::ITEM_TYPE_ACCESSORY: return setAccessoryAt(slot, std::move(item));
        default: return false;
    }
}

// The keys for hands, body and head appear only when something is worn there, while all six
// accessory keys are present, with null for an empty slot. Readers must allow for both, as
// getAllEquipmentIds does.
std::unordered_map<std::string, PlayerModel::ItemPtr> PlayerModel::getAllEquipments() const {
    std::unordered_map<std::string, ItemPtr> all;
    if (rightHand_) all[KEY_RIGHT] = rightHand_;
    if (leftHand_) all[KEY_LEFT] = leftHand_;
    if (body_) all[KEY_BODY] = body_;
    if (head_) all[KEY_HEAD] = head_;
    for (int slot = 1; slot <= kMaxAccessorySlots; ++slot) {
        const auto it = accessories_.find(slot);
        all[accessoryKey(slot)] = it == accessories_.end() ? nullptr : it->second;
    }
    return all;
}

std::unordered_map<std::string, std::string> PlayerModel::getAllEquipmentIds() const {
    std::unordered_map<std::string, std::string> ids;
    // An empty accessory slot becomes an empty id, while an empty hand, body or head has no entry
    // at all.
    for (const auto& [key, item] : getAllEquipments()) ids[key] = item ? item->getUserItemId() : "";
    return ids;
}

// Returns the first match. In a figure from createWithInit the items are all made with id "0", so
// asking for "0" finds the weapon in the right hand.
PlayerModel::ItemPtr PlayerModel::getUserItemByUserId(const std::string& userItemId) const {
    for (const auto& item : occupiedItems()) {
        if (item->getUserItemId() == userItemId) return item;
    }
    return nullptr;
}

// One empty place among weapon, shield and armor is enough; the head and the accessories do not
// count.
bool PlayerModel::isPlayerNaked() const { return !rightHand_ || !leftHand_ || !body_; }

// Only the weapon brings a skill, so the list has at most one entry. A skill number below 1 means
// none.
std::vector<std::shared_ptr<MasterSkillModel>> PlayerModel::getSkills() const {
    if (!rightHand_) return {};
    const int skill = MasterItemModel::create(rightHand_->getMasterItemId())->getSkill();
    if (skill < 1) return {};
    return {MasterSkillModel::create(skill)};
}

// Works out what swapping oldItem for newItem would change, without touching the player. oldItem
// must not be null, since its id is read. The result is only as current as battleStatus_, which
// stands for the state before the swap.
std::map<std::string, int> PlayerModel::getDiffMap(const ItemPtr& newItem, const ItemPtr& oldItem) const {
    std::vector<ItemPtr> items{newItem};
    for (const auto& item : occupiedItems()) {
        // Items are compared by user item id and not by pointer, so oldItem may be another object
        // for the same item.
        if (item->getUserItemId() != oldItem->getUserItemId()) items.push_back(item);
    }
    const auto r = calculateStatusWithBase(items, *baseStatus_);
    const auto& now = *battleStatus_;
    std::map<std::string, int> diff;
    const auto note = [&diff](const char* key, int after, int before) {
        // Only values that change get an entry: attack from 40 to 46 gives "attack" 6, a drop
        // gives a negative number, and an equal value gives no key.
        if (after != before) diff[key] = after - before;
    };
    note("hp", r->getHp(), now.getHp());
    note("attack", r->getAttack(), now.getAttack());
    note("defense", r->getDefense(), now.getDefense());
    note("luck", r->getLuck(), now.getLuck());
    note("speed", r->getSpeed(), now.getSpeed());
    note("coin", r->getCoinMul(), now.getCoinMul());
    return diff;
}

}  // namespace tovra
