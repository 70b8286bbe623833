/*
 * Builds owned items from ids, stored JSON or a map name, and writes them back as JSON. An item's
 * id, level and seed counts are set first; fillFromMaster then derives its status values from the
 * master data. Extra data and seed data are also held as JSON text, which the accessors parse on
 * demand and the writer embeds in its output. Names, selling price and the strength number are
 * worked out on each call.
 */
#include "model/UserItemModel.h"

#include <cstdlib>

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"
#include "model/StatusModel.h"
#include "rules/StatusCalculator.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// The text parsed as a JSON object; empty when it is not one.
std::shared_ptr<json_t> parseObject(const std::string& text) {
    // A text that fails to parse gives a null handle, which json_is_object rejects, so callers
    // have one empty case to test.
    auto json = adoptJson(json_loads(text.c_str(), 0, nullptr));
    return json_is_object(json.get()) ? json : nullptr;
}

}  // namespace

// Needs masterItemId_ and level_ to be set. It overwrites the status values, rarity and album id,
// but returns the option text instead of storing it, so each caller decides whether the item's own
// option is replaced.
std::string UserItemModel::fillFromMaster(const std::shared_ptr<TaneStructModel>& taneStruct) {
    const auto master = MasterItemModel::create(masterItemId_, level_, taneStruct);
    albumId_ = master->getAlbumId();
    setData(master->getHpInc(), master->getHpMul(), master->getAttackInc(), master->getAttackMul(),
            master->getDefenseInc(), master->getDefenseMul(), master->getSpeedInc(), master->getSpeedMul(),
            master->getLuckInc(), master->getLuckMul(), master->getRarity());
    return master->getOption();
}

std::shared_ptr<UserItemModel> UserItemModel::create(const std::string& userItemId, int masterItemId, int level,
                                                     bool isUserItem, const std::string& obtainedAt, bool isLocked) {
    std::shared_ptr<UserItemModel> item(new UserItemModel());
    // Ids below 1 mark an empty slot, so the passed user item id is dropped for them.
    item->userItemId_ = masterItemId >= 1 ? userItemId : "empty";
    item->masterItemId_ = masterItemId;
    item->level_ = level;
    item->isUserItem_ = isUserItem;
    item->obtainedAt_ = obtainedAt;
    item->isLocked_ = isLocked;
    // A new item has no seeds and takes its option text from the master.
    item->option_ = item->fillFromMaster(nullptr);
    return item;
}

std::shared_ptr<UserItemModel> UserItemModel::createMap(const std::string& userMapId, const std::string& mapName) {
    std::shared_ptr<UserItemModel> item(new UserItemModel());
    // A map skips fillFromMaster, so its status values are not taken from the master here. The map
    // id and name go into the additional data, from which getName later reads "map_name".
    item->userItemId_ = DungeonManager::getInstance()->getNewUserItemID();
    item->setAdditionalData("user_map_id", userMapId);
    item->masterItemId_ = TREASURE_MAP_ID;
    item->level_ = 1;
    item->obtainedAt_ = Converter::toString(static_cast<int>(GameClock::now()));
    item->setAdditionalData("map_name", mapName);
    return item;
}

std::shared_ptr<UserItemModel> UserItemModel::createEmpty(int itemType) {
    if (itemType < 1 || itemType > 4) return nullptr;
    // The type is encoded as a negative master id: type 3 gives -3, which create then labels
    // "empty".
    return create("empty", -itemType, 1, true, "0", false);
}

void UserItemModel::readCommon(json_t* root) {
    userItemId_ = LazyJSON::getStringByPath(root, "id");
    masterItemId_ = LazyJSON::getIntegerByPath(root, "item_id");
    level_ = LazyJSON::getIntegerByPath(root, "level");
    option_ = LazyJSON::getStringByPath(root, "option");
    obtainedAt_ = LazyJSON::getStringByPath(root, "obtained_at");
    isUserItem_ = LazyJSON::getBoolByPath(root, "is_user_item");
    // Without a "plus" object taneStruct_ is not set here. The text is kept beside the parsed
    // counts because putModelToJsonString writes it back.
    if (json_t* plus = LazyJSON::getObjectByPath(root, "plus")) {
        taneData_ = dumpCompactJson(plus);
        taneStruct_ = TaneStructModel::create(taneData_);
    }
}

std::shared_ptr<UserItemModel> UserItemModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    std::shared_ptr<UserItemModel> item(new UserItemModel());
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    item->readCommon(root.get());
    item->isLocked_ = LazyJSON::getBoolByPath(root.get(), "locked");
    if (json_t* additional = LazyJSON::getObjectByPath(root.get(), "additional")) {
        item->additional_ = dumpCompactJson(additional);
    }
    // Runs after readCommon, which supplies the id, level and seeds. The returned option is
    // dropped on purpose of keeping the one read from the record.
    item->fillFromMaster(item->taneStruct_);
    return item;
}

void UserItemModel::setData(int hpInc, int hpMul, int attackInc, int attackMul, int defenseInc, int defenseMul,
                            int speedInc, int speedMul, int luckInc, int luckMul, int rarity) {
    setHpInc(hpInc);
    setHpMul(hpMul);
    setAttackInc(attackInc);
    setAttackMul(attackMul);
    setDefenseInc(defenseInc);
    setDefenseMul(defenseMul);
    setSpeedInc(speedInc);
    setSpeedMul(speedMul);
    setLuckInc(luckInc);
    setLuckMul(luckMul);
    setRarity(rarity);
}

void UserItemModel::setAdditionalData(const std::string& key, const std::string& value) {
    auto object = parseObject(additional_);
    // Additional data that is not a JSON object is replaced by a new one, so the first call needs
    // no set-up. Setting an existing key replaces its value.
    if (!object) object = adoptJson(json_object());
    // json_object_set_new takes over the new string's reference, so it must not be released here.
    // The value is stored as a JSON string, whatever it holds.
    json_object_set_new(object.get(), key.c_str(), json_string(value.c_str()));
    additional_ = dumpCompactJson(object.get());
}

std::string UserItemModel::getAdditionalStringData(const std::string& key) const {
    const auto object = parseObject(additional_);
    // Parses the text on every call; code that reads many keys in a loop pays for it each time.
    return object ? LazyJSON::getStringByPath(object.get(), key) : "";
}

int UserItemModel::getAdditionalIntData(const std::string& key) const {
    const auto object = parseObject(additional_);
    return object ? LazyJSON::getIntegerByPath(object.get(), key) : 0;
}

std::string UserItemModel::getName() const {
    // Maps share one master id, so the name comes from a text template whose "#1#" is replaced by
    // the stored "map_name".
    if (masterItemId_ == TREASURE_MAP_ID) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_whose_map"));
        text->assign("#1#", getAdditionalStringData("map_name"));
        return text->toString();
    }
    return MasterModelBase::getText(MASTER_ITEM_TEXT, "name", masterItemId_);
}

std::string UserItemModel::getFomattedName() const {
    std::string name = getName();
    // Level 1 shows no suffix; below the id limit, an item named "Sword" at level 3 becomes "Sword
    // Lv.3".
    if (masterItemId_ < 5000001 && level_ >= 2) name += " Lv." + Converter::toString(level_);
    return name;
}

// Passes no seeds, so the price is looked up by id and level alone.
int UserItemModel::getSellingCoins() const { return MasterItemModel::create(masterItemId_, level_, nullptr)->getSellingCoins(); }

int UserItemModel::getSpec(const StatusModel& status) const {
    // The flat bonus enters both inside the multiplied sum and after it. If multiply left the sum
    // unchanged, a stat of 100 with a bonus of 30 would give 130 + 30 - 100 = 60.
    const auto gain = [](int stat, int inc, int mul) {
        return StatusCalculator::multiply(stat + inc, mul) + inc - stat;
    };
    const int part = gain(status.getAttack(), attackInc_, attackMul_) +
                     gain(status.getDefense(), defenseInc_, defenseMul_) +
                     gain(status.getSpeed(), speedInc_, speedMul_) + gain(status.getLuck(), luckInc_, luckMul_);
    // HP counts at one fifth, and the sum is cut to an integer here and again below. With part 10,
    // an HP bonus of 8 and an HP rise of 13: 11.6 becomes 11, then 13.6 becomes 13. A single cut
    // would give 14, so keep the two steps.
    const int first = static_cast<int>(part + 0.2 * hpInc_);
    return static_cast<int>(first + 0.2 * (StatusCalculator::multiply(status.getHp() + hpInc_, hpMul_) - status.getHp()));
}

int UserItemModel::getTaneCount(const std::string& key) const {
    return taneStruct_ ? taneStruct_->getTaneCount(key) : 0;
}

bool UserItemModel::canEnhanceByTane() const {
    if (!taneStruct_) return false;
    const auto master = MasterItemModel::create(masterItemId_, 1, nullptr);
    // The master's map decides which keys matter. Counts of 100 and 40 on two listed keys give
    // true, 100 on both gives false, and an empty map gives false.
    for (const auto& [key, text] : master->getAppealVaueMap()) {
        if (taneStruct_->getTaneCount(key) < TaneStructModel::MAX_ENHANCE_TANE_COUNT) return true;
    }
    return false;
}

void UserItemModel::setTaneStructOverride(std::shared_ptr<TaneStructModel> taneStruct) {
    if (!taneStruct) return;
    // Comes before the move, which empties the parameter. The returned option is ignored, so
    // option_ stays, and taneData_ keeps the text that putModelToJsonString writes as "plus".
    fillFromMaster(taneStruct);
    taneStruct_ = std::move(taneStruct);
}

// Adds to an object owned by the caller; each new value's reference passes to that object.
void UserItemModel::writeCommon(json_t* out) const {
    json_object_set_new(out, "id", json_string(userItemId_.c_str()));
    json_object_set_new(out, "item_id", json_integer(masterItemId_));
    json_object_set_new(out, "level", json_integer(level_));
    json_object_set_new(out, "option", json_string(option_.c_str()));
    json_object_set_new(out, "is_user_item", json_boolean(isUserItem_));
}

std::string UserItemModel::putModelToJsonString(bool) const {
    const auto out = adoptJson(json_object());
    writeCommon(out.get());
    json_object_set_new(out.get(), "locked", json_boolean(isLocked_));
    // Text that does not parse gives a null handle, and the key is then left out of the output.
    if (const auto extra = adoptJson(json_loads(additional_.c_str(), JSON_DECODE_ANY, nullptr))) {
        // Uses json_object_set rather than the _new form: the handle still owns its reference, and
        // handing that over would release the value twice.
        json_object_set(out.get(), "additional", extra.get());
    }
    if (const auto plus = adoptJson(json_loads(taneData_.c_str(), JSON_DECODE_ANY, nullptr))) {
        json_object_set(out.get(), "plus", plus.get());
    }
    return dumpCompactJson(out.get());
}

json_t* UserItemModel::putModelToJsonObjecct(bool forServer) const {
    // The text is parsed again to give a tree of its own, whose reference passes to the caller,
    // who must release it.
    json_t* object = json_loads(putModelToJsonString(forServer).c_str(), 0, nullptr);
    return object ? object : json_object();
}

engine::Value::List UserItemModel::getMasterIdsValue(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    engine::Value::List ids;
    // A null item gives 0 instead of being skipped, so the list keeps the input's length and
    // order.
    for (const auto& item : items) ids.emplace_back(item ? item->getMasterItemId() : 0);
    return ids;
}

engine::Value::List UserItemModel::getAccessoryIdsValue(const std::map<int, std::shared_ptr<UserItemModel>>& accessories) {
    engine::Value::List ids;
    // The map runs in ascending slot order, but slot numbers are not part of the result: slot 1
    // with master id 7 and a null item in slot 3 give 7, 0.
    for (const auto& [slot, item] : accessories) ids.emplace_back(item ? item->getMasterItemId() : 0);
    return ids;
}

}  // namespace tovra
