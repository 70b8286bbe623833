/*
 * Chooses the configuration row that governs a run in a tower. get copies the installed callbacks
 * under a mutex, works out the tower level, story step and time once, then puts the rows through
 * checkInConditions while carrying the best priority found so far. The callbacks are shared by all
 * callers, so sourceMutex must be held whenever scenarioSource is touched.
 */
#include "master/MasterTowerConfigModel.h"

#include <mutex>

#include "Classes/Util/GameClock.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTowerConfigModel> MasterTowerConfigModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TOWER_CONFIG, row);
    std::shared_ptr<MasterTowerConfigModel> record(new MasterTowerConfigModel());
    record->setId(in.wholeInteger("id"));
    record->setPriority(in.wholeInteger("priority"));
    record->setTowerType(in.wholeInteger("tower_type"));
    record->setTowerId(in.wholeInteger("tower_id"));
    record->setDungeonLevel(in.wholeInteger("dungeon_level"));
    record->setStartTurn(in.wholeInteger("start_turn"));
    record->setIsFreeTurn(in.flag("free_turn"));
    record->setIsBigTower(in.flag("big_tower"));
    record->setIsMyTower(in.flag("my_tower"));
    record->setIsDown(in.flag("down"));
    record->setShowMapAll(in.flag("map_show_all"));
    record->setShowMapStencil(in.flag("map_show_stencil"));
    record->setAllyType(in.integer("ally_type"));
    record->setTurnBonusCoin(in.wholeInteger("turn_bonus_coin"));
    record->setFloorBonusTurn(in.wholeInteger("floor_bonus_turn"));
    record->setWinBonusTurn(in.wholeInteger("win_bonus_turn"));
    record->setLosePenaltyTurn(in.wholeInteger("lose_penalty_turn"));
    record->setRevisitLimitCount(in.wholeInteger("revisit_limit_count"));
    record->setRevisitCoolDownSeconds(in.wholeInteger("revisit_cool_down_seconds"));
    record->setScenarioFrom(in.wholeInteger("scenario_from"));
    record->setScenarioTo(in.wholeInteger("scenario_to"));
    record->setStartTime(in.text("start_time"));
    record->setEndTime(in.text("end_time"));
    record->setTimeLimit(in.wholeInteger("time_limit"));
    return record;
}

namespace {

// Function-local statics are built on first use, so the source can be installed even while other
// globals are still being initialised.
std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

MasterTowerConfigModel::ScenarioSource& scenarioSource()
{
    static MasterTowerConfigModel::ScenarioSource source;
    return source;
}

}  // namespace

void MasterTowerConfigModel::setScenarioSource(ScenarioSource source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    scenarioSource() = std::move(source);
}

bool MasterTowerConfigModel::checkInConditions(const MasterTowerConfigModel& record, int userId, int towerType,
                                               int towerId, int towerLevel, int scenarioNumber, long now,
                                               int bestPriority)
{
    if (record.getTowerType() != towerType) {
        return false;
    }
    // The row's tower id matters only for event towers here and for other players' towers below;
    // for the remaining kinds it is not looked at.
    if (towerType == TOWER_TYPE_EVENT && record.getTowerId() != towerId) {
        return false;
    }
    // A row level below 1 fits every underground level, while a row with level 3 fits level 3
    // only.
    if (towerType == TOWER_TYPE_UNDERGROUND && record.getDungeonLevel() >= 1 && record.getDungeonLevel() != towerLevel) {
        return false;
    }
    if (towerType == TOWER_TYPE_PLAYER) {
        // For player towers the tower id is compared with the user id. The flag must match both
        // ways: a my_tower row never applies to another player's tower, nor an unflagged row to
        // the player's own.
        const bool ownTower = towerId == userId;
        if (record.getIsMyTower() != ownTower) {
            return false;
        }
        if (!ownTower && record.getTowerId() >= 1 && record.getTowerId() != towerId) {
            return false;
        }
    }
    // Both ends are inclusive and a value below 1 leaves that end open: from 5 with to 0 rejects
    // step 4 and accepts 5 and everything after it.
    if (record.getScenarioFrom() >= 1 && record.getScenarioFrom() > scenarioNumber) {
        return false;
    }
    if (record.getScenarioTo() >= 1 && record.getScenarioTo() < scenarioNumber) {
        return false;
    }
    // Only a strictly lower priority is rejected, so a later row with an equal one replaces the
    // earlier: priorities 2, 5, 5, 3 in reading order leave the second 5.
    if (record.getPriority() < bestPriority) {
        return false;
    }
    return isWithinOrEmptyDatetime(now, record.getStartTime(), record.getEndTime());
}

std::shared_ptr<MasterTowerConfigModel> MasterTowerConfigModel::get(int userId, int towerType, int towerId)
{
    // Working on a copy lets the callbacks run after the lock is released; a callback that called
    // get or setScenarioSource would otherwise block on the mutex its own thread holds.
    ScenarioSource source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        source = scenarioSource();
    }
    if (towerType != TOWER_TYPE_PLAYER && towerType != TOWER_TYPE_EVENT) {
        towerId = 0;
    }
    int towerLevel = 0;
    if (towerType == TOWER_TYPE_UNDERGROUND && source.towerLevel) {
        towerLevel = source.towerLevel(TOWER_TYPE_UNDERGROUND);
    }
    // The story step is taken from the player tower whatever tower kind was asked for.
    const int scenarioNumber = source.currentScenarioNumber ? source.currentScenarioNumber(TOWER_TYPE_PLAYER) : 0;
    const long now = GameClock::now();
    // Starting at -1 lets a row of priority 0 win when nothing better applies.
    int bestPriority = -1;
    std::shared_ptr<MasterTowerConfigModel> result;
    for (auto& record : readAll<MasterTowerConfigModel>(MASTER_TOWER_CONFIG)) {
        if (checkInConditions(*record, userId, towerType, towerId, towerLevel, scenarioNumber, now, bestPriority)) {
            // The priority must be read before the move, which leaves record null.
            bestPriority = record->getPriority();
            result = std::move(record);
        }
    }
    return result;
}

}  // namespace tovra
