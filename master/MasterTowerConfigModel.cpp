#include "master/MasterTowerConfigModel.h"

#include <mutex>

#include "Classes/Util/GameClock.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTowerConfigModel> MasterTowerConfigModel::parse(const Row& row)
{
    std::shared_ptr<MasterTowerConfigModel> record(new MasterTowerConfigModel());
    record->setId(readWholeInt(row, "id"));
    record->setPriority(readWholeInt(row, "priority"));
    record->setTowerType(readWholeInt(row, "tower_type"));
    record->setTowerId(readWholeInt(row, "tower_id"));
    record->setDungeonLevel(readWholeInt(row, "dungeon_level"));
    record->setStartTurn(readWholeInt(row, "start_turn"));
    record->setIsFreeTurn(readBool(row, "free_turn"));
    record->setIsBigTower(readBool(row, "big_tower"));
    record->setIsMyTower(readBool(row, "my_tower"));
    record->setIsDown(readBool(row, "down"));
    record->setShowMapAll(readBool(row, "map_show_all"));
    record->setShowMapStencil(readBool(row, "map_show_stencil"));
    record->setAllyType(readInt(row, "ally_type"));
    record->setTurnBonusCoin(readWholeInt(row, "turn_bonus_coin"));
    record->setFloorBonusTurn(readWholeInt(row, "floor_bonus_turn"));
    record->setWinBonusTurn(readWholeInt(row, "win_bonus_turn"));
    record->setLosePenaltyTurn(readWholeInt(row, "lose_penalty_turn"));
    record->setRevisitLimitCount(readWholeInt(row, "revisit_limit_count"));
    record->setRevisitCoolDownSeconds(readWholeInt(row, "revisit_cool_down_seconds"));
    record->setScenarioFrom(readWholeInt(row, "scenario_from"));
    record->setScenarioTo(readWholeInt(row, "scenario_to"));
    record->setStartTime(readText(row, "start_time"));
    record->setEndTime(readText(row, "end_time"));
    record->setTimeLimit(readWholeInt(row, "time_limit"));
    return record;
}

namespace {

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
    if (towerType == TOWER_TYPE_EVENT && record.getTowerId() != towerId) {
        return false;
    }
    if (towerType == TOWER_TYPE_UNDERGROUND && record.getDungeonLevel() >= 1 && record.getDungeonLevel() != towerLevel) {
        return false;
    }
    if (towerType == TOWER_TYPE_PLAYER) {
        const bool ownTower = towerId == userId;
        if (record.getIsMyTower() != ownTower) {
            return false;
        }
        if (!ownTower && record.getTowerId() >= 1 && record.getTowerId() != towerId) {
            return false;
        }
    }
    if (record.getScenarioFrom() >= 1 && record.getScenarioFrom() > scenarioNumber) {
        return false;
    }
    if (record.getScenarioTo() >= 1 && record.getScenarioTo() < scenarioNumber) {
        return false;
    }
    if (record.getPriority() < bestPriority) {
        return false;
    }
    return isWithinOrEmptyDatetime(now, record.getStartTime(), record.getEndTime());
}

std::shared_ptr<MasterTowerConfigModel> MasterTowerConfigModel::get(int userId, int towerType, int towerId)
{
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
    const int scenarioNumber = source.currentScenarioNumber ? source.currentScenarioNumber(TOWER_TYPE_PLAYER) : 0;
    const long now = GameClock::now();
    int bestPriority = -1;
    std::shared_ptr<MasterTowerConfigModel> result;
    for (auto& record : readAll<MasterTowerConfigModel>(MASTER_TOWER_CONFIG)) {
        if (checkInConditions(*record, userId, towerType, towerId, towerLevel, scenarioNumber, now, bestPriority)) {
            bestPriority = record->getPriority();
            result = std::move(record);
        }
    }
    return result;
}

}  // namespace tovra
