// tovra::MasterTowerConfigModel: how a dungeon run in a tower behaves ("tower_config"): start
// turns, turn bonuses, allies, map display, revisit limits and time limit. Several rows may fit a
// tower; get() picks the one in force by tower kind, tower, underground level, story step and
// date, the highest priority winning and, among equal priorities, the highest id.
//
// The story step and the underground level come from the story rules, which sit above the master
// data: they install them with setScenarioSource; until then both read 0, so rows bound to a
// level or a story step apply only as far as 0 allows. The source is read under a lock, so any
// thread may call get() or replace the source; it lives in memory only and is installed again
// at each start, so a crash loses nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "master/MasterModelBase.h"
#include "rules/TowerType.h"

namespace tovra {

class MasterTowerConfigModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTowerConfigModel> parse(const Row& row);
    enum AllyType : int { ALLY_TYPE_NONE = 0, ALLY_TYPE_GUARDIAN = 1, ALLY_TYPE_AVATAR = 2 };

    // What the story rules answer: the tower level of the current story step of a tower kind,
    // and the current story step number of a tower kind.
    struct ScenarioSource {
        std::function<int(TowerType)> towerLevel;
        std::function<int(TowerType)> currentScenarioNumber;
    };
    static void setScenarioSource(ScenarioSource source);

    // The row in force for the tower; null when none applies. `userId` is the player's own id.
    static std::shared_ptr<MasterTowerConfigModel> get(int userId, int towerType, int towerId);
    // Whether the record applies to the tower at that level, story step and time, given the best
    // priority found so far.
    static bool checkInConditions(const MasterTowerConfigModel& record, int userId, int towerType, int towerId,
                                  int towerLevel, int scenarioNumber, long now, int bestPriority);

    virtual ~MasterTowerConfigModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getPriority() const { return m_priority; }
    virtual void setPriority(int value) { m_priority = value; }
    virtual int getTowerType() const { return m_towerType; }
    virtual void setTowerType(int value) { m_towerType = value; }
    virtual int getTowerId() const { return m_towerId; }
    virtual void setTowerId(int value) { m_towerId = value; }
    virtual int getDungeonLevel() const { return m_dungeonLevel; }
    virtual void setDungeonLevel(int value) { m_dungeonLevel = value; }
    virtual int getStartTurn() const { return m_startTurn; }
    virtual void setStartTurn(int value) { m_startTurn = value; }
    virtual bool getIsFreeTurn() const { return m_isFreeTurn; }
    virtual void setIsFreeTurn(bool value) { m_isFreeTurn = value; }
    virtual bool getIsBigTower() const { return m_isBigTower; }
    virtual void setIsBigTower(bool value) { m_isBigTower = value; }
    virtual bool getIsMyTower() const { return m_isMyTower; }
    virtual void setIsMyTower(bool value) { m_isMyTower = value; }
    virtual bool getIsDown() const { return m_isDown; }
    virtual void setIsDown(bool value) { m_isDown = value; }
    virtual bool getShowMapAll() const { return m_showMapAll; }
    virtual void setShowMapAll(bool value) { m_showMapAll = value; }
    virtual bool getShowMapStencil() const { return m_showMapStencil; }
    virtual void setShowMapStencil(bool value) { m_showMapStencil = value; }
    virtual int getAllyType() const { return m_allyType; }
    virtual void setAllyType(int value) { m_allyType = value; }
    virtual int getTurnBonusCoin() const { return m_turnBonusCoin; }
    virtual void setTurnBonusCoin(int value) { m_turnBonusCoin = value; }
    virtual int getFloorBonusTurn() const { return m_floorBonusTurn; }
    virtual void setFloorBonusTurn(int value) { m_floorBonusTurn = value; }
    virtual int getWinBonusTurn() const { return m_winBonusTurn; }
    virtual void setWinBonusTurn(int value) { m_winBonusTurn = value; }
    virtual int getLosePenaltyTurn() const { return m_losePenaltyTurn; }
    virtual void setLosePenaltyTurn(int value) { m_losePenaltyTurn = value; }
    virtual int getRevisitLimitCount() const { return m_revisitLimitCount; }
    virtual void setRevisitLimitCount(int value) { m_revisitLimitCount = value; }
    virtual int getRevisitCoolDownSeconds() const { return m_revisitCoolDownSeconds; }
    virtual void setRevisitCoolDownSeconds(int value) { m_revisitCoolDownSeconds = value; }
    virtual int getScenarioFrom() const { return m_scenarioFrom; }
    virtual void setScenarioFrom(int value) { m_scenarioFrom = value; }
    virtual int getScenarioTo() const { return m_scenarioTo; }
    virtual void setScenarioTo(int value) { m_scenarioTo = value; }
    virtual std::string getStartTime() const { return m_startTime; }
    virtual void setStartTime(const std::string& value) { m_startTime = value; }
    virtual std::string getEndTime() const { return m_endTime; }
    virtual void setEndTime(const std::string& value) { m_endTime = value; }
    virtual int getTimeLimit() const { return m_timeLimit; }
    virtual void setTimeLimit(int value) { m_timeLimit = value; }

    bool getIsGuardianAlly() const { return m_allyType == ALLY_TYPE_GUARDIAN; }
    bool getIsAvatarAlly() const { return m_allyType == ALLY_TYPE_AVATAR; }

private:
    MasterTowerConfigModel() = default;

    int m_id = 0;
    int m_priority = 0;
    int m_towerType = 0;
    int m_towerId = 0;
    int m_dungeonLevel = 0;
    int m_startTurn = 0;
    bool m_isFreeTurn = false;
    bool m_isBigTower = false;
    bool m_isMyTower = false;
    bool m_isDown = false;
    bool m_showMapAll = false;
    bool m_showMapStencil = false;
    int m_allyType = 0;
    int m_turnBonusCoin = 0;
    int m_floorBonusTurn = 0;
    int m_winBonusTurn = 0;
    int m_losePenaltyTurn = 0;
    int m_revisitLimitCount = 0;
    int m_revisitCoolDownSeconds = 0;
    int m_scenarioFrom = 0;
    int m_scenarioTo = 0;
    std::string m_startTime;
    std::string m_endTime;
    int m_timeLimit = 0;
};

}  // namespace tovra
