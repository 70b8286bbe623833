// tovra::GameResultDialog: the result window of a run (tower, coins, reached floor, rank
// points, the duel tally). Least form: it keeps what it was made from and what its setters
// were given, and a tap closes it (event 1). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterTowerConfigModel;
class PlayerModel;

class GameResultDialog : public State {
public:
    static GameResultDialog* create(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName,
                                    bool mostCoins, bool record, bool cleared, bool retired,
                                    std::shared_ptr<PlayerModel> winner, std::shared_ptr<PlayerModel> loser);

    using State::init;
    virtual bool init(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName, bool mostCoins,
                      bool record, bool cleared, bool retired, std::shared_ptr<PlayerModel> winner,
                      std::shared_ptr<PlayerModel> loser);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GameResultDialog"; }

    void setRankPoint(int points) { rankPoint = points; }
    void setReachedFloor(int reached, int floor) {
        reachedFloor = reached;
        floorNum = floor;
    }
    void setCoins(long long amount, int bonus) {
        coins = amount;
        bonusCoins = bonus;
        hasCoins = true;
    }
    void setBattleTowerMessage(int duelCount, int winCount) {
        duels = duelCount;
        wins = winCount;
    }

    const std::shared_ptr<MasterTowerConfigModel>& getConfig() const { return config; }
    const std::string& getTowerName() const { return towerName; }
    bool getMostCoins() const { return mostCoins; }
    bool getRecord() const { return record; }
    bool getCleared() const { return cleared; }
    bool getRetired() const { return retired; }
    const std::shared_ptr<PlayerModel>& getWinner() const { return winner; }
    const std::shared_ptr<PlayerModel>& getLoser() const { return loser; }
    int getRankPoint() const { return rankPoint; }
    int getReachedFloor() const { return reachedFloor; }
    int getFloorNum() const { return floorNum; }
    bool getHasCoins() const { return hasCoins; }
    long long getCoins() const { return coins; }
    int getBonusCoins() const { return bonusCoins; }
    int getDuels() const { return duels; }
    int getWins() const { return wins; }

protected:
    GameResultDialog() = default;

private:
    std::shared_ptr<MasterTowerConfigModel> config;
    std::string towerName;
    bool mostCoins = false;
    bool record = false;
    bool cleared = false;
    bool retired = false;
    std::shared_ptr<PlayerModel> winner;
    std::shared_ptr<PlayerModel> loser;
    int rankPoint = 0;
    int reachedFloor = 0;
    int floorNum = 0;
    bool hasCoins = false;
    long long coins = 0;
    int bonusCoins = 0;
    int duels = 0;
    int wins = 0;
};

}  // namespace tovra
