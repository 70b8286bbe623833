// tovra::TrackingQuestFloorModel: the "quest_floor" record. One record lives through a whole
// tower run (and across restarts, saved by the analytics recorder) and is sent at the end of
// each floor; starting a tower or a floor clears the per-floor counters. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class PlayerModel;
class UserItemModel;

class TrackingQuestFloorModel : public TrackingModelBase {
public:
    static constexpr int NORMAL_KEY_ITEM_ID = 5000002;
    // Continue types of trackRetry.
    static constexpr int CONTINUE_TYPE_TURN = 0;
    static constexpr int CONTINUE_TYPE_PARTY_BATTLE = 2;

    static std::shared_ptr<TrackingQuestFloorModel> create();

    std::string getTableName() const override { return "quest_floor"; }

    void resetCount();
    void startTower(const std::string& uid, int towerType, const std::string& towerId, int startFloor, int maxFloor);
    void startFloor(int floor, int level, int turn);
    void endFloor(const std::string& token, const std::shared_ptr<PlayerModel>& player,
                  const std::vector<std::shared_ptr<UserItemModel>>& items, int gainedCoin, int endTurn, int64_t time);
    void trackBattle(bool won);
    void trackRetry(int continueType);
    void trackUseKey(int itemId);
    void trackTreasureBox();
    void trackExchangeGuardian();
    void trackUseHeal();
    // Restores a saved record: integers and texts of keys the record has; false (and nothing
    // changes) unless the text is a JSON object.
    bool loadJSON(const std::string& text);

private:
    TrackingQuestFloorModel() = default;
    void init();
};

}  // namespace tovra
