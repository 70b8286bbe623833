#pragma once
// tovra::BattlePhaseEvent (BattleManager::PhaseEvent): the outcome of one battle step: its
// phase and the ally attack, enemy attack and result records the step produced (each empty
// unless it did). Each builder makes a fresh record, replaces the one in its slot and fills it.
// The battle screen reads the three records directly. Held by shared pointer; main thread only.

#include <memory>
#include <vector>

#include "rules/BattleAllyAttackEvent.h"
#include "rules/BattleEnemyAttackEvent.h"
#include "rules/BattleResultEvent.h"
#include "rules/BattleTypes.h"

namespace tovra {

class BattlePhaseEvent {
public:
    using Attacks = std::vector<std::shared_ptr<BattleSingleAttackEvent>>;

    static std::shared_ptr<BattlePhaseEvent> create();

    virtual ~BattlePhaseEvent() = default;

    virtual BattlePhase getPhase() const { return phase_; }
    virtual void setPhase(BattlePhase v) { phase_ = v; }

    void setAllyAttackEvent(int from, int combo, int equipType, int skillId, bool isAllDead, const Attacks& attacks);
    void setEnemyAttackEvent(int from, bool isAllDead, bool isFirst, int skillId, const Attacks& attacks);
    void setResultEvent(RewardType rewardType, int rewardTurn, int rewardExp, int rewardCoin, int potions,
                        const std::vector<int>& enemies);

    std::shared_ptr<BattleAllyAttackEvent> allyAttackEvent;
    std::shared_ptr<BattleEnemyAttackEvent> enemyAttackEvent;
    std::shared_ptr<BattleResultEvent> resultEvent;

protected:
    BattlePhaseEvent() = default;

private:
    BattlePhase phase_ = PHASE_COMMAND;
};

}  // namespace tovra
