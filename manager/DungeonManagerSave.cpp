// The save and resume of tovra::DungeonManager: the stored texts of the run's lists, autoSave's
// key table written in one settings batch, and the resume at start-up. Main thread only.
#include <jansson.h>

#include <cstdlib>

#include "Classes/Util/Converter.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/DecorationModel.h"
#include "model/EncounteredMonsterModel.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/base/Log.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

using K = UserDefaultKeys;

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

std::string ownUserIdText() { return UserDataManager::getInstance()->getUid(); }

// The elements of a stored JSON array, in order, stopping at the first missing one; none for
// an empty or unparsable text.
template <class Each>
void forEachElement(const std::string& text, Each each) {
    // An empty text and one that does not parse both end without a call to each. The element
    // handed over is borrowed from root, so a callback that wants to keep it beyond the loop needs
    // a reference of its own.
    if (text.empty()) return;
    auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    if (!json_is_array(root.get())) return;
    for (size_t i = 0; i < json_array_size(root.get()); ++i) {
        json_t* element = json_array_get(root.get(), i);
        if (!element) break;
        each(element);
    }
}

// Builds a JSON array from texts that are JSON already: an entry's text goes in as it is, with no
// quoting or check, so one malformed text makes the whole array unreadable to forEachElement. An
// empty list gives "[]".
template <class List, class Text>
std::string joinArray(const List& list, Text text) {
    std::string out = "[";
    bool first = true;
    for (const auto& entry : list) {
        if (!entry) continue;
        // The flag, not the position, decides on the comma because null entries are skipped: null,
        // A, B gives "[A,B]" and not "[,A,B]".
        if (!first) out += ",";
        out += text(entry);
        first = false;
    }
    return out + "]";
}

// The text parsed, when it is a JSON object; null otherwise.
std::shared_ptr<json_t> jsonObjectOf(const std::string& text) {
    auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    return json_is_object(root.get()) ? root : nullptr;
}

// The member names of the stored counters. gatherCountToJsonString and
// setGatherCountFromJsonString pair them with the fields by index, so this list and the arrays in
// both methods must keep the same order and the length of 5 that their loops use; a swap in one of
// them would restore a count into the wrong field.
const char* const kGatherNames[] = {"gather_item_count", "gather_weapon_count", "gather_shield_count",
                                    "gather_armor_count", "gather_accessory_count"};

}  // namespace

// --- list texts ---

std::string DungeonManager::putItemModelArrayToString() const {
    return joinArray(items_, [](const ItemPtr& item) { return item->putModelToJsonString(); });
}

// Reduces each item to the few members that identify it, unlike putItemModelArrayToString, whose
// item texts are what autoSave stores. The JSON is built as a tree, so jansson does the quoting
// and escaping. What item_id means depends on is_user_item: the master id when false, the user's
// own item id when true.
std::string DungeonManager::putItemModelArrayToSimpleString() const {
    auto array = adoptJson(json_array());
    for (const auto& item : items_) {
        if (!item) continue;
        json_t* entry = json_object();
        const int master = item->getMasterItemId();
        // The two special master ids are tested before the ownership flag, so a map or a potion is
        // written with is_user_item false even when getIsUserItem says true. Moving the ownership
        // test up would change the entry for such items.
        if (master == MAP_ITEM_ID) {
            json_object_set_new(entry, "is_user_item", json_false());
            json_object_set_new(entry, "item_id", json_integer(master));
            // The server knows a treasure map by its user map id.
            json_object_set_new(entry, "option", json_string(item->getAdditionalStringData("user_map_id").c_str()));
        } else if (master == POTION_ITEM_ID) {
            json_object_set_new(entry, "is_user_item", json_false());
            json_object_set_new(entry, "item_id", json_integer(master));
            json_object_set_new(entry, "obtained_at", json_string(item->getObtainedAt().c_str()));
        } else if (!item->getIsUserItem()) {
            json_object_set_new(entry, "is_user_item", json_false());
            json_object_set_new(entry, "item_id", json_integer(master));
            json_object_set_new(entry, "level", json_integer(item->getLevel()));
            json_object_set_new(entry, "obtained_at", json_string(item->getObtainedAt().c_str()));
        } else {
            json_object_set_new(entry, "is_user_item", json_true());
            // The id is held as text and written as a number; text with no leading number gives 0.
            // An owned item with id "1205" at level 4 becomes is_user_item true, item_id 1205,
            // level 4.
            json_object_set_new(entry, "item_id", json_integer(std::strtoll(item->getUserItemId().c_str(), nullptr, 10)));
            json_object_set_new(entry, "level", json_integer(item->getLevel()));
        }
        json_array_append_new(array.get(), entry);
    }
    return dumpCompactJson(array.get());
}

std::string DungeonManager::putEncounteredMonsterModelArrayToString() const {
    return joinArray(encounteredMonsters_,
                     [](const std::shared_ptr<EncounteredMonsterModel>& m) { return m->putModelToJsonString(); });
}

std::string DungeonManager::listToString(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

std::string DungeonManager::putDefeatedEnemiesToString() const { return listToString(defeated_); }

// Writes the five counters as string values, not numbers: an item count of 2 gives
// "gather_item_count":"2" as the first member. The text is put together by hand, which works
// because neither the fixed names nor the digits need escaping.
std::string DungeonManager::gatherCountToJsonString() const {
    const int counts[] = {gatherItemCount_, gatherWeaponCount_, gatherShieldCount_, gatherArmorCount_,
                          gatherAccessoryCount_};
    std::string out = "{";
    for (int i = 0; i < 5; ++i) {
        out += (i ? ",\"" : "\"") + std::string(kGatherNames[i]) + "\":\"" + std::to_string(counts[i]) + "\"";
    }
    return out + "}";
}

// Replaces items_ with what the text holds; the list is cleared first, so an empty or unparsable
// text leaves it empty. Elements that are not objects, or that give no model, are dropped and the
// rest keep their order. Each object is dumped back to text because the model is created from a
// string.
void DungeonManager::createItemModelArrayFromString(const std::string& text) {
    items_.clear();
    forEachElement(text, [this](json_t* element) {
        if (!json_is_object(element)) return;
        auto item = UserItemModel::createFromJsonString(dumpCompactJson(element));
        if (!item) return;
        // An item stored with the user item id "0" gets a fresh id and is marked as not the user's
        // own. The test compares text, so only exactly "0" counts.
        if (item->getUserItemId() == "0") {
            item->setUserItemId(getNewUserItemID());
            item->setIsUserItem(false);
        }
        items_.push_back(item);
    });
}

void DungeonManager::createEncounteredMonsterModelArrayFromString(const std::string& text) {
    encounteredMonsters_.clear();
    forEachElement(text, [this](json_t* element) {
        if (!json_is_object(element)) return;
        if (auto monster = EncounteredMonsterModel::createFromJsonString(dumpCompactJson(element))) {
            encounteredMonsters_.push_back(monster);
        }
    });
}

void DungeonManager::createDefeatedEnemiesFromString(const std::string& text) {
    defeated_.clear();
    forEachElement(text, [this](json_t* element) {
        // Elements of another type are passed over without ending the loop: [4,"5",6] restores 4
        // and 6.
        if (json_is_integer(element)) defeated_.push_back(static_cast<int>(json_integer_value(element)));
    });
}

void DungeonManager::setGatherCountFromJsonString(const std::string& text) {
    int* counts[] = {&gatherItemCount_, &gatherWeaponCount_, &gatherShieldCount_, &gatherArmorCount_,
                     &gatherAccessoryCount_};
    // Zeroed before any early return, so an empty or broken text, or a missing member, leaves 0
    // and not a count from before the call.
    for (int* count : counts) *count = 0;
    if (text.empty()) return;
    auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    if (!json_is_object(root.get())) return;
    for (int i = 0; i < 5; ++i) {
        json_t* value = json_object_get(root.get(), kGatherNames[i]);
        // Both forms are accepted: the quoted one that gatherCountToJsonString writes and a plain
        // integer. A missing name gives null, which fails both tests.
        if (json_is_string(value)) *counts[i] = Converter::toInt(json_string_value(value));
        if (json_is_integer(value)) *counts[i] = static_cast<int>(json_integer_value(value));
    }
}

std::string DungeonManager::putDecorationsToString() const {
    auto array = adoptJson(json_array());
    for (const auto& decoration : decorations_) {
        if (!decoration) continue;
        // The text is parsed back into a tree where joinArray would paste it in, so one that does
        // not parse is left out on its own and the rest of the array stays readable.
        json_t* parsed = json_loads(decoration->convertToString().c_str(), 0, nullptr);
        if (parsed) json_array_append_new(array.get(), parsed);
    }
    return dumpCompactJson(array.get());
}

void DungeonManager::createDecorationsFromString(const std::string& text) {
    decorations_.clear();
    forEachElement(text, [this](json_t* element) {
        if (auto decoration = DecorationModel::create(element)) decorations_.push_back(decoration);
    });
}

// --- save ---

void DungeonManager::autoSave() {
    // A duel tower is not written, so what the settings hold from an earlier save stays; autoLoad
    // refuses that tower type as well.
    if (towerType_ == TOWER_TYPE_DUEL) return;
    auto* store = settings();
    // The batch is opened before the first write and committed after the last, so a key added
    // later has to be set between the two. It also needs its counterpart in restoreRun, read with
    // the same value type.
    UserDefaultManager::Batch batch;
    store->setStringForKey(K::KEY_CLIENT_VERSION, HttpHeaderUtil::getVersionCode());
    store->setIntegerForKey(K::KEY_TOWER_TYPE, towerType_);
    store->setStringForKey(K::KEY_TOWER_OWNER_NAME, towerPlayerName_);
    store->setStringForKey(K::KEY_TOWER_ID, towerId_);
    store->setIntegerForKey(K::KEY_TOWER_LEVEL, towerLevel_);
    store->setIntegerForKey(K::KEY_FLOOR_MAX_NUM, floorMaxNum_);
    store->setStringForKey(K::KEY_ENTER_TOWER_DATE, enterTowerDate_);
    store->setIntegerForKey(K::KEY_TURN, turn_);
    store->setIntegerForKey(K::KEY_DEFEAT_COUNT, defeatCount_);
    store->setIntegerForKey(K::KEY_CONSECUTIVE_DEFEAT_COUNT, consecutiveDefeatCount_);
    store->setIntegerForKey(K::KEY_COINS, coins_);
    store->setIntegerForKey(K::KEY_FLOOR_NUM, floorNum_);
    store->setIntegerForKey(K::KEY_REACHED_FLOOR, reachedFloor_);
    store->setIntegerForKey(K::KEY_FLOOR_NEXT_SYNC_NUM, floorNextSyncNum_);
    store->setIntegerForKey(K::KEY_USER_ITEM_INDEX, userItemIndex_);
    if (player_) store->setStringForKey(K::KEY_PLAYER, player_->putModelToJsonString(true));
    if (otherTowerPlayerModel_) {
        store->setStringForKey(K::KEY_OTHER_TOWER_ONWER, otherTowerPlayerModel_->putModelToJsonString(true));
    }
    store->setStringForKey(K::KEY_CURRENT_ITEMS, putItemModelArrayToString());
    store->setStringForKey(K::KEY_ENCOUNT_ENEMIES, putEncounteredMonsterModelArrayToString());
    store->setStringForKey(K::KEY_DEFEAT_ENEMIES, putDefeatedEnemiesToString());
    store->setIntegerForKey(K::KEY_WEEKDAY, whatDay_);
    store->setStringForKey(K::KEY_NEXT_CONTINUE_EVENT, nextContinueEvent_);
    // An empty floor text makes a save that cannot be resumed: jsonObjectOf gives null for it and
    // restoreRun returns false.
    store->setStringForKey(K::KEY_CURRENT_FLOOR, floorData_ ? floorData_->putCurrentFloorModelModelArrayToString() : "");
    store->setIntegerForKey(K::KEY_POSITION_X, playerX_);
    store->setIntegerForKey(K::KEY_POSITION_Y, playerY_);
    store->setStringForKey(K::KEY_SIGNATURE, signature_);
    store->setIntegerForKey(K::KEY_ENTER_LEVEL, enterLevel_);
    store->setIntegerForKey(K::KEY_START_LEVEL, startLevel_);
    store->setIntegerForKey(K::KEY_START_TURN, startTurn_);
    store->setIntegerForKey(K::KEY_START_COINS, startCoins_);
    store->setStringForKey(K::KEY_START_EQUIPMENTS, startEquipments_);
    store->setStringForKey(K::KEY_START_ITEMS, startItems_);
    store->setStringForKey(K::KEY_START_FLOORS, startFloors_);
    store->setStringForKey(K::KEY_START_BALCONY, startBalcony_);
    store->setStringForKey(K::KEY_START_ROOF, startRoof_);
    // Stored as 1 or 0 and read back as an integer compared with 0, while isSocialShared_ and
    // isRoofBossWin_ go through the bool calls on both sides. Saving and loading must use the same
    // kind for a key.
    store->setIntegerForKey(K::KEY_IN_BALCONY, isInBalcony_ ? 1 : 0);
    store->setIntegerForKey(K::KEY_IN_ROOF, isInRoof_ ? 1 : 0);
    store->setStringForKey(K::KEY_ALLIES, putAllyPlayerModelArrayToString());
    store->setBoolForKey(K::KEY_IS_SOCIAL_SHARED, isSocialShared_);
    if (isOtherTower(ownUserIdText())) store->setStringForKey(K::KEY_OTHERS_DECORATIONS, putDecorationsToString());
    store->setStringForKey(K::KEY_PARTY_BATTLE_LOG, partyBattleLog_);
    store->setIntegerForKey(K::KEY_PARTY_BATTLE_COUNT, partyBattleCount_);
    store->setIntegerForKey(K::KEY_PARTY_BATTLE_WIN_COUNT, partyBattleWinCount_);
    store->setStringForKey(K::KEY_GUARDIANS_REGULAR, GuardianRegularModel::mapToJSON(guardiansRegularMap_));
    // autoLoad reads this key first, and a 0 here ends the resume before any other part of the run
    // is looked at.
    store->setIntegerForKey(K::KEY_IN_EXPENDITION, isInExpedition_ ? 1 : 0);
    store->setStringForKey(K::KEY_GATHER_ITEM_COUNT, gatherCountToJsonString());
    store->setStringForKey(K::KEY_ACHIVEMENT_AGGREGATOR,
                           achievementAggregator_ ? achievementAggregator_->toJsonString() : "");
    store->setIntegerForKey(K::KEY_DUNGEON_TURN_ZERO_COUNT, turnZeroCount_);
    store->setStringForKey(K::KEY_DUNGEON_PLAY_TIME, Converter::toString(dungeonTime_));
    store->setBoolForKey(K::KEY_IS_ROOF_BOSS_WIN, isRoofBossWin_);
    if (!batch.commit()) platform::log(platform::Priority::Warn, "DungeonManager", "the run could not be saved");
}

// --- resume ---

void DungeonManager::init() {
    if (initialised_) return;
    // Set before autoLoad, so a call to init that comes in while the run is being restored returns
    // at once instead of loading a second time.
    initialised_ = true;
    autoLoad();
}

// Tells whether a save of that client version may be resumed. An empty text, the default when the
// key is missing, is refused. Both versions are compared as floats and an equal one passes: with a
// minimum of 2.5, a saved 2.5 gives !(2.5 > 2.5), which is true, and a saved 2.4 gives false.
bool DungeonManager::canAutoloadByClientVersion(const std::string& savedVersion) {
    if (savedVersion.empty()) return false;
    return !(Converter::toFloat(MIN_RESUMABLE_CLIENT_VERSION) > Converter::toFloat(savedVersion));
}

// Decides whether the stored run is taken up: first the expedition flag, then forced exit and
// client version, then the tower type, and only then restoreRun, which builds the models. Whatever
// refuses, isInExpedition_ ends false and the duel manager is reset; the flag stays true only when
// restoreRun succeeds. The stored keys are not erased here.
void DungeonManager::autoLoad() {
    auto* store = settings();
    auto* duel = DuelManager::getInstance();
    isInExpedition_ = store->getIntegerForKey(K::KEY_IN_EXPENDITION, 0) != 0;
    if (!isInExpedition_) {
        duel->reset(false);
        return;
    }
    isInExpedition_ = !UserDataManager::getInstance()->getIsForceExitDungon() &&
                      canAutoloadByClientVersion(store->getStringForKey(K::KEY_CLIENT_VERSION, ""));
    if (!isInExpedition_ || store->getIntegerForKey(K::KEY_TOWER_TYPE, 0) == TOWER_TYPE_DUEL) {
        isInExpedition_ = false;
        duel->reset(false);
        return;
    }
    if (!restoreRun()) {
        isInExpedition_ = false;
        duel->setReboot(false);
        duel->reset(false);
        platform::log(platform::Priority::Warn, "DungeonManager", "the stored run does not read back; not resumed");
    }
}

// Works in three stages: read and check the player, the floor and the position; build the block of
// floors; then fill the fields. False can come only from the first two. After that a missing key
// is no error but takes the default given in its line, so a field added to the save later needs a
// default that suits saves without it.
bool DungeonManager::restoreRun() {
    auto* store = settings();
    // What the run cannot go on without is read and built first, so a refused run changes
    // nothing: neither the run's fields nor the floors in hand.
    const std::string playerText = store->getStringForKey(K::KEY_PLAYER, "");
    const std::string floorText = store->getStringForKey(K::KEY_CURRENT_FLOOR, "");
    // Each parsed once, for the check and the model.
    const auto playerJson = jsonObjectOf(playerText);
    const auto floorJson = jsonObjectOf(floorText);
    auto player = playerJson ? PlayerModel::createFromJson(playerJson.get()) : nullptr;
    auto floor = floorJson ? FloorModel::createFromStored(floorJson.get()) : nullptr;
    if (!player || !floor) return false;
    // The rooms fill the floor row by row and the player stands on one of them.
    const int width = floor->getWidth(), height = floor->getHeight();
    const int x = store->getIntegerForKey(K::KEY_POSITION_X, 0), y = store->getIntegerForKey(K::KEY_POSITION_Y, 0);
    // A 3 by 4 floor must have 12 rooms, with x from 0 to 2 and y from 0 to 3. The sides are
    // tested for being at least 1 before the product, since a negative int would turn into a huge
    // size_t, and the casts come before the multiplication so that it cannot overflow an int.
    if (width < 1 || height < 1 || floor->getRooms().size() != static_cast<size_t>(width) * static_cast<size_t>(height) ||
        x < 0 || y < 0 || x >= width || y >= height) {
        return false;
    }

    // The floors of the current block are built before any field of the run changes: the
    // building reads the stored tower (kind and id), which is put back when the block does not
    // build, and a built block replaces the floor manager's only once it is whole.
    auto* floors = FloorManager::getInstance();
    {
        const TowerType previousType = towerType_;
        const std::string previousId = towerId_;
        // On success both values stay, which is why they are missing from the assignments further
        // down.
        towerType_ = static_cast<TowerType>(store->getIntegerForKey(K::KEY_TOWER_TYPE, 0));
        towerId_ = store->getStringForKey(K::KEY_TOWER_ID, "0");
        const auto startFloors =
            adoptJson(json_loads(store->getStringForKey(K::KEY_START_FLOORS, "").c_str(), 0, nullptr));
        // The number comes from the store and not from floorNextSyncNum_, which has not been
        // restored yet; a stored 10 passes 7. startFloors holds null when its text does not parse.
        if (!floors->generateFloor(store->getIntegerForKey(K::KEY_FLOOR_NEXT_SYNC_NUM, 0) - 3, startFloors.get())) {
            towerType_ = previousType;
            towerId_ = previousId;
            return false;
        }
    }

    DuelManager::getInstance()->setReboot(true);
    towerPlayerName_ = store->getStringForKey(K::KEY_TOWER_OWNER_NAME, "0");
    towerLevel_ = store->getIntegerForKey(K::KEY_TOWER_LEVEL, 1);
    floorMaxNum_ = store->getIntegerForKey(K::KEY_FLOOR_MAX_NUM, 0);
    enterTowerDate_ = store->getStringForKey(K::KEY_ENTER_TOWER_DATE, "0");
    turn_ = store->getIntegerForKey(K::KEY_TURN, 0);
    defeatCount_ = store->getIntegerForKey(K::KEY_DEFEAT_COUNT, 0);
    consecutiveDefeatCount_ = store->getIntegerForKey(K::KEY_CONSECUTIVE_DEFEAT_COUNT, 0);
    coins_ = store->getIntegerForKey(K::KEY_COINS, 0);
    floorNum_ = store->getIntegerForKey(K::KEY_FLOOR_NUM, 0);
    reachedFloor_ = store->getIntegerForKey(K::KEY_REACHED_FLOOR, 0);
    floorNextSyncNum_ = store->getIntegerForKey(K::KEY_FLOOR_NEXT_SYNC_NUM, 0);
    userItemIndex_ = store->getIntegerForKey(K::KEY_USER_ITEM_INDEX, 0);
    player_ = player;
    DuelManager::getInstance()->load();
    otherTowerPlayerModel_ = PlayerModel::createFromJsonString(store->getStringForKey(K::KEY_OTHER_TOWER_ONWER, ""));
    createItemModelArrayFromString(store->getStringForKey(K::KEY_CURRENT_ITEMS, ""));
    createEncounteredMonsterModelArrayFromString(store->getStringForKey(K::KEY_ENCOUNT_ENEMIES, ""));
    createDefeatedEnemiesFromString(store->getStringForKey(K::KEY_DEFEAT_ENEMIES, ""));
    whatDay_ = store->getIntegerForKey(K::KEY_WEEKDAY, 0);
    nextContinueEvent_ = store->getStringForKey(K::KEY_NEXT_CONTINUE_EVENT, "");
    floorData_ = floor;
    playerX_ = store->getIntegerForKey(K::KEY_POSITION_X, 0);
    playerY_ = store->getIntegerForKey(K::KEY_POSITION_Y, 0);
    signature_ = store->getStringForKey(K::KEY_SIGNATURE, "");
    enterLevel_ = store->getIntegerForKey(K::KEY_ENTER_LEVEL, 1);
    startLevel_ = store->getIntegerForKey(K::KEY_START_LEVEL, 0);
    startTurn_ = store->getIntegerForKey(K::KEY_START_TURN, 0);
    startCoins_ = store->getIntegerForKey(K::KEY_START_COINS, 0);
    startEquipments_ = store->getStringForKey(K::KEY_START_EQUIPMENTS, "[]");
    startItems_ = store->getStringForKey(K::KEY_START_ITEMS, "[]");
    startFloors_ = store->getStringForKey(K::KEY_START_FLOORS, "");
    startBalcony_ = store->getStringForKey(K::KEY_START_BALCONY, "");
    startRoof_ = store->getStringForKey(K::KEY_START_ROOF, "");
    isInBalcony_ = store->getIntegerForKey(K::KEY_IN_BALCONY, 0) != 0;
    isInRoof_ = store->getIntegerForKey(K::KEY_IN_ROOF, 0) != 0;
    isSocialShared_ = store->getBoolForKey(K::KEY_IS_SOCIAL_SHARED, false);

    // The block's balcony and the boss roof.
    const auto wrapped = [](const char* name, const std::string& text) {
        // Puts a stored text under the member name given: {"a":1} as the balcony becomes
        // {"balcony":{"a":1}}. An empty or unparsable text gives an object without that member.
        auto object = adoptJson(json_object());
        if (json_t* parsed = json_loads(text.c_str(), 0, nullptr)) json_object_set_new(object.get(), name, parsed);
        return object;
    };
    floors->generateBalcony(wrapped("balcony", startBalcony_).get());
    floors->generateBossRoof(wrapped("roof", startRoof_).get());
    // The roof flag is not read from the save but asked of the floor manager, so this has to
    // follow generateBossRoof.
    isHasRoof_ = floors->getHasRoof();

    // The avatar goes back where it stood.
    floorData_->setStartX(playerX_);
    floorData_->setStartY(playerY_);

    // Read under the same condition as autoSave writes it; when the tower is the user's own,
    // decorations_ is left alone.
    if (isOtherTower(ownUserIdText())) createDecorationsFromString(store->getStringForKey(K::KEY_OTHERS_DECORATIONS, ""));
    createAllyPlayerModelArrayFromString(store->getStringForKey(K::KEY_ALLIES, "[]"));
    partyBattleLog_ = store->getStringForKey(K::KEY_PARTY_BATTLE_LOG, "");
    partyBattleCount_ = store->getIntegerForKey(K::KEY_PARTY_BATTLE_COUNT, 0);
    partyBattleWinCount_ = store->getIntegerForKey(K::KEY_PARTY_BATTLE_WIN_COUNT, 0);
    guardiansRegularMap_ = GuardianRegularModel::jsonToMap(store->getStringForKey(K::KEY_GUARDIANS_REGULAR, "[]"));
    // The config is not stored but looked up from the tower kind and id, so both have to be
    // restored by now.
    towerConfig_ = MasterTowerConfigModel::get(Converter::toInt(ownUserIdText()), towerType_, Converter::toInt(towerId_));

    achievementAggregator_ = AchievementAggregateModel::create();
    achievementAggregator_->setAggregateStoreData(
        achievementAggregator_->toMapFromJsonString(store->getStringForKey(K::KEY_ACHIVEMENT_AGGREGATOR, "")));
    setGatherCountFromJsonString(store->getStringForKey(K::KEY_GATHER_ITEM_COUNT, ""));
    resultType_ = store->getIntegerForKey(K::KEY_DUNGEON_RESULT_TYPE, RESULT_TYPE_CLEARED);
    turnZeroCount_ = store->getIntegerForKey(K::KEY_DUNGEON_TURN_ZERO_COUNT, 0);
    dungeonTime_ = Converter::toFloat(store->getStringForKey(K::KEY_DUNGEON_PLAY_TIME, "0"));
    ignoreDungeonTime_ = false;
    isRoofBossWin_ = store->getBoolForKey(K::KEY_IS_ROOF_BOSS_WIN, false);
    return true;
}

}  // namespace tovra
