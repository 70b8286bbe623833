/*
 * Gathers one party battle into a flat record: init creates the keys, then setTowerInfo, setIsWin,
 * setAllies and setEnemies overwrite their own parts in whatever order they are called. Both
 * parties pass through setAverages, which reduces three players to one average for each status. A
 * party of the wrong shape leaves its part of the record as it was.
 */
#include "bridge/tracking/TrackingPartybattleModel.h"

#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"

namespace tovra {

namespace {

// The order is tied to the case numbers in status, because setAverages uses one index for both. A
// new entry needs its own case there and a higher loop bound in setAverages.
constexpr const char* kStatuses[] = {"hp", "attack", "defense", "speed", "luck"};

// A missing player or status reads as 0 but still counts as one of the three averaged: 30, 30 and
// a missing one give 20.
int status(const std::shared_ptr<PlayerModel>& player, int which) {
    const auto s = player ? player->getBattleStatus() : nullptr;
    if (!s) return 0;
    switch (which) {
    case 0: return s->getHp();
    case 1: return s->getAttack();
    case 2: return s->getDefense();
    case 3: return s->getSpeed();
    default: return s->getLuck();
    }
}

std::string idOf(const std::shared_ptr<PlayerModel>& player) { return player ? player->getId() : ""; }

}  // namespace

std::shared_ptr<TrackingPartybattleModel> TrackingPartybattleModel::create(const std::string& uid) {
    std::shared_ptr<TrackingPartybattleModel> record(new TrackingPartybattleModel());
    record->init(uid);
    return record;
}

void TrackingPartybattleModel::init(const std::string& uid) {
    setString("uid", uid);
    setString("token", "");
    setInt("tower_type", 0);
    setInt("floor", 0);
    setInt("is_win", 0);
    setInt("player_level", 0);
    setString("enemy_id", "");
    // The lists start as [""], so their keys already hold a list before the parties are known.
    setValueVector("ally_guardian_ids");
    setValueVector("enemy_guardian_ids");
    setValueVector("ally_guardian_healths");
    for (const char* side : {"ally", "enemy"}) {
        for (const char* s : kStatuses) setInt((std::string(side) + "_average_" + s).c_str(), 0);
    }
}

void TrackingPartybattleModel::setTowerInfo(const std::string& token, int towerType, int floor) {
    updateString("token", token);
    updateInt("tower_type", towerType);
    updateInt("floor", floor);
}

void TrackingPartybattleModel::setIsWin(bool won) { updateInt("is_win", won ? 1 : 0); }

void TrackingPartybattleModel::setAverages(const char* side, const std::shared_ptr<PlayerModel>& a,
                                           const std::shared_ptr<PlayerModel>& b,
                                           const std::shared_ptr<PlayerModel>& c) {
    for (int i = 0; i < 5; ++i) {
        // The division drops the remainder: 10, 11 and 14 sum to 35 and give 11. For side "enemy"
        // and index 3 the key is "enemy_average_speed".
        updateInt((std::string(side) + "_average_" + kStatuses[i]).c_str(),
                  getAverage(status(a, i), status(b, i), status(c, i)));
    }
}

void TrackingPartybattleModel::setAllies(const std::vector<std::shared_ptr<PlayerModel>>& allies, int stamina1,
                                         int stamina2) {
    // Checked before the first write, so a list of the wrong size cannot change half of the keys.
    // Single entries may be null and then give level 0, an empty id and statuses of 0.
    if (allies.size() != 3) return;
    updateInt("player_level", allies[0] ? allies[0]->getLevel() : 0);
    updateValue("ally_guardian_ids", getValueFromTwoString(idOf(allies[1]), idOf(allies[2])));
    updateValue("ally_guardian_healths", getHealthsValue(stamina1, stamina2));
    setAverages("ally", allies[0], allies[1], allies[2]);
}

void TrackingPartybattleModel::setEnemies(const std::shared_ptr<PartyBattleModel>& party) {
    // The player is dereferenced below and so must exist, whereas a null guardian is accepted and
    // gives an empty id and zeros.
    if (!party || !party->getPlayer()) return;
    const auto guardians = party->getGuardians();
    if (guardians.size() != 2) return;
    updateString("enemy_id", party->getPlayer()->getId());
    updateValue("enemy_guardian_ids", getValueFromTwoString(idOf(guardians[0]), idOf(guardians[1])));
    setAverages("enemy", party->getPlayer(), guardians[0], guardians[1]);
}

engine::Value TrackingPartybattleModel::getValueFromTwoString(const std::string& a, const std::string& b) {
    return engine::Value(engine::Value::List{engine::Value(a), engine::Value(b)});
}

engine::Value TrackingPartybattleModel::getValueFromThreeString(const std::string& a, const std::string& b,
                                                                const std::string& c) {
    return engine::Value(engine::Value::List{engine::Value(a), engine::Value(b), engine::Value(c)});
}

// Stores flags, not the stamina itself: a value below 1 becomes 1 and anything else 0, so (0, 35)
// gives [1, 0].
engine::Value TrackingPartybattleModel::getHealthsValue(int stamina1, int stamina2) {
    return engine::Value(engine::Value::List{engine::Value(stamina1 < 1 ? 1 : 0), engine::Value(stamina2 < 1 ? 1 : 0)});
}

}  // namespace tovra
