#pragma once
// tovra::BattleResultEvent (BattleManager::ResultEvent): the outcome of a battle. The getters
// and setters are virtual, in this order. Held by shared pointer; main thread only.

#include <memory>
#include <vector>

#include "rules/BattleTypes.h"

namespace tovra {

class BattleResultEvent {
public:
    static std::shared_ptr<BattleResultEvent> create()
    {
        return std::shared_ptr<BattleResultEvent>(new BattleResultEvent());
    }

    virtual ~BattleResultEvent() = default;

    virtual RewardType getRewardType() const { return rewardType_; }
    virtual void setRewardType(RewardType v) { rewardType_ = v; }
    // Turns gained, or on a defeat the turns lost.
    virtual void setRewardTurn(int v) { rewardTurn_ = v; }
    virtual int getRewardTurn() const { return rewardTurn_; }
    virtual void setRewardExp(int v) { rewardExp_ = v; }
    virtual int getRewardExp() const { return rewardExp_; }
    virtual void setRewardCoin(int v) { rewardCoin_ = v; }
    virtual int getRewardCoin() const { return rewardCoin_; }
    // Potions left.
    virtual void setPosions(int v) { potions_ = v; }
    virtual int getPosions() const { return potions_; }
    // Monster ids of the battle's enemies.
    virtual std::vector<int> getEnemies() const { return enemies_; }
    virtual void setEnemies(const std::vector<int>& v) { enemies_ = v; }

protected:
    BattleResultEvent() = default;

private:
    RewardType rewardType_ = REWARD_TYPE_NONE;
    int rewardTurn_ = 0;
    int rewardExp_ = 0;
    int rewardCoin_ = 0;
    int potions_ = 0;
    std::vector<int> enemies_;
};

}  // namespace tovra
