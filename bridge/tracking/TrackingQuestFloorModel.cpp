/*
 * Counts what happens on a floor and adds the tower, player and equipment data around it. init
 * creates the keys, startTower sets the data of the run, startFloor zeroes the counters and notes
 * the starting point, the track methods count, and endFloor fills in the result. loadJSON puts a
 * saved text back into a record that init has already set up, since it relies on the keys and
 * value kinds found there.
 */
#include "bridge/tracking/TrackingQuestFloorModel.h"

#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"

namespace tovra {

namespace {

// The keys resetCount clears, in the order the record sets them.
constexpr const char* kCounters[] = {
    "floor", "start_turn", "guardian_exchange_count", "battle_count", "battle_lose_count", "start_level",
    "treasure_box_count", "retry_turn_count", "retry_boss_count", "retry_partybattle_count", "heal_count",
    "normal_key_count", "special_key_count",
};

}  // namespace

std::shared_ptr<TrackingQuestFloorModel> TrackingQuestFloorModel::create() {
    std::shared_ptr<TrackingQuestFloorModel> record(new TrackingQuestFloorModel());
    record->init();
    return record;
}

// The first values also fix the kind of each key, which loadJSON uses to decide how to read a
// saved value. A key added to the record needs a first value of the right kind here to be
// restored.
void TrackingQuestFloorModel::init() {
    setString("uid", "");
    setInt("tower_type", 0);
    setString("tower_id", "");
    setInt("start_floor", 0);
    setInt("max_floor", 0);
    for (const char* key : kCounters) setInt(key, 0);
    setString("token", "");
    setInt("end_level", 0);
    setInt("end_turn", 0);
    setInt("gained_coin", 0);
    // None is a kind that loadJSON passes over, so after a restart the list is not restored and
    // stays none until endFloor writes it. The same goes for accessory_ids.
    setValue("item_master_ids", engine::Value());
    for (const char* key : {"weapon_id", "weapon_level", "armor_id", "armor_level", "shield_id", "shield_level"})
        setInt(key, 0);
    setValue("accessory_ids", engine::Value());
    setInt("head_id", 0);
    setString("play_time", "");
}

void TrackingQuestFloorModel::resetCount() {
    for (const char* key : kCounters) updateInt(key, 0);
}

void TrackingQuestFloorModel::startTower(const std::string& uid, int towerType, const std::string& towerId,
                                         int startFloor, int maxFloor) {
    // This also zeroes the floor, start level and start turn, which stay 0 until startFloor sets
    // them.
    resetCount();
    updateString("uid", uid);
    updateInt("start_floor", startFloor);
    updateInt("max_floor", maxFloor);
    updateInt("tower_type", towerType);
    updateString("tower_id", towerId);
}

void TrackingQuestFloorModel::startFloor(int floor, int level, int turn) {
    // The reset has to come first: floor, start_level and start_turn are among the keys it clears,
    // so a later reset would wipe the values set below.
    resetCount();
    updateInt("floor", floor);
    updateInt("start_level", level);
    updateInt("start_turn", turn);
}

void TrackingQuestFloorModel::endFloor(const std::string& token, const std::shared_ptr<PlayerModel>& player,
                                       const std::vector<std::shared_ptr<UserItemModel>>& items, int gainedCoin,
                                       int endTurn, int64_t time) {
    updateString("token", token);
    if (player) updateInt("end_level", player->getLevel());
    updateInt("end_turn", endTurn);
    updateInt("gained_coin", gainedCoin);
    updateValue("item_master_ids", engine::Value(UserItemModel::getMasterIdsValue(items)));
    if (player) {
        const struct {
            std::shared_ptr<UserItemModel> item;
            const char* id;
            const char* level;
        } slots[] = {{player->getRightHand(), "weapon_id", "weapon_level"},
                     {player->getBody(), "armor_id", "armor_level"},
                     {player->getLeftHand(), "shield_id", "shield_level"}};
        for (const auto& slot : slots) {
            // The item is dereferenced below, so an empty slot has to be passed over.
            if (!slot.item) continue;
            updateInt(slot.id, slot.item->getMasterItemId());
            updateInt(slot.level, slot.item->getLevel());
        }
        updateValue("accessory_ids", engine::Value(UserItemModel::getAccessoryIdsValue(player->getAccessories())));
        if (auto head = player->getHead()) updateInt("head_id", head->getMasterItemId());
    }
    updateString("play_time", Converter::getFormattedDateStringForTDLog(static_cast<std::time_t>(time)));
}

// A lost battle raises both counters: three battles with one loss give battle_count 3 and
// battle_lose_count 1.
void TrackingQuestFloorModel::trackBattle(bool won) {
    incrementInt("battle_count");
    if (!won) incrementInt("battle_lose_count");
}

// Types 0 and 2 have counters of their own; any other number, such as 1, counts as a boss retry.
void TrackingQuestFloorModel::trackRetry(int continueType) {
    if (continueType == CONTINUE_TYPE_TURN) {
        incrementInt("retry_turn_count");
    } else if (continueType == CONTINUE_TYPE_PARTY_BATTLE) {
        incrementInt("retry_partybattle_count");
    } else {
        incrementInt("retry_boss_count");
    }
}

// Id 5000002 counts as a normal key and any other positive id as a special one; 0 or a negative id
// counts nothing.
void TrackingQuestFloorModel::trackUseKey(int itemId) {
    if (itemId <= 0) return;
    incrementInt(itemId == NORMAL_KEY_ITEM_ID ? "normal_key_count" : "special_key_count");
}

void TrackingQuestFloorModel::trackTreasureBox() { incrementInt("treasure_box_count"); }

void TrackingQuestFloorModel::trackExchangeGuardian() { incrementInt("guardian_exchange_count"); }

void TrackingQuestFloorModel::trackUseHeal() { incrementInt("heal_count"); }

bool TrackingQuestFloorModel::loadJSON(const std::string& text) {
    json_error_t error;
    json_t* root = json_loadb(text.data(), text.size(), 0, &error);
    // Covers both a text that does not parse and valid JSON of another shape, such as [1].
    // json_decref accepts null, so one branch serves both.
    if (!root || !json_is_object(root)) {
        json_decref(root);
        return false;
    }
    const char* key = nullptr;
    json_t* value = nullptr;
    json_object_foreach(root, key, value) {
        const auto it = values_.find(key);
        // Saved keys that the record does not have are dropped, and record keys missing from the
        // text keep their present values.
        if (it == values_.end()) continue;
        // The kind already in the record chooses how the value is read, not the type found in the
        // text.
        if (it->second.kind() == engine::Value::Kind::Int) {
            it->second = engine::Value(LazyJSON::getIntegerByPath(root, key));
        } else if (it->second.kind() == engine::Value::Kind::String) {
            it->second = engine::Value(LazyJSON::getStringByPath(root, key));
        }
    }
    // key and value point into root, so it is released only after the loop is done with them.
    json_decref(root);
    return true;
}

}  // namespace tovra
