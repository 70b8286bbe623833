// tovra::GameResultDialog: the result window of a run or a duel. This form keeps what it was
// opened and filled with (the tower configuration and name, the four flags, the two players,
// the reached floors, coins with their bonus, rank points and the duel history) and closes on a
// tap with the window's OK pair (1, 0); the window itself is built over it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterTowerConfigModel;
class PlayerModel;

class GameResultDialog : public State {
public:
    enum Event : int { EVENT_OK = 1, EVENT_SHARE = 2 };

    static GameResultDialog* create(std::shared_ptr<MasterTowerConfigModel> towerConfig, std::string towerName,
                                    bool newCoinRecord, bool newFloorRecord, bool cleared, bool retired,
                                    std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> opponent);
    using State::init;
    virtual bool init(std::shared_ptr<MasterTowerConfigModel> towerConfig, std::string towerName, bool newCoinRecord,
                      bool newFloorRecord, bool cleared, bool retired, std::shared_ptr<PlayerModel> player,
                      std::shared_ptr<PlayerModel> opponent);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GameResultDialog"; }

    void setRankPoint(int points) { rankPoint = points; }
    void setReachedFloor(int bestBefore, int floorNow) {
        bestFloor = bestBefore;
        reachedFloor = floorNow;
    }
    void setCoins(long long total, int restTurnBonus) {
        coins = total;
        coinBonus = restTurnBonus;
    }
    void setBattleTowerMessage(int battleCount, int winCount) {
        battles = battleCount;
        wins = winCount;
    }

    std::shared_ptr<MasterTowerConfigModel> getTowerConfig() const { return towerConfig; }
    const std::string& getTowerName() const { return towerName; }
    bool getNewCoinRecord() const { return newCoinRecord; }
    bool getNewFloorRecord() const { return newFloorRecord; }
    bool getCleared() const { return cleared; }
    bool getRetired() const { return retired; }
    std::shared_ptr<PlayerModel> getPlayer() const { return player; }
    std::shared_ptr<PlayerModel> getOpponent() const { return opponent; }
    int getRankPoint() const { return rankPoint; }
    int getBestFloor() const { return bestFloor; }
    int getReachedFloor() const { return reachedFloor; }
    long long getCoins() const { return coins; }
    int getCoinBonus() const { return coinBonus; }
    int getBattles() const { return battles; }
    int getWins() const { return wins; }

protected:
    GameResultDialog() = default;

private:
    std::shared_ptr<MasterTowerConfigModel> towerConfig;
    std::string towerName;
    bool newCoinRecord = false;
    bool newFloorRecord = false;
    bool cleared = false;
    bool retired = false;
    std::shared_ptr<PlayerModel> player;
    std::shared_ptr<PlayerModel> opponent;
    int rankPoint = 0;
    int bestFloor = 0;
    int reachedFloor = 0;
    long long coins = 0;
    int coinBonus = 0;
    int battles = 0;
    int wins = 0;
};

}  // namespace tovra
