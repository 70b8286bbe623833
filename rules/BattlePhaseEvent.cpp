/*
 * Fills in the parts of one battle step. A builder stores its new record in the public slot and
 * then copies its arguments in through the record's setters. No builder touches the phase, so it
 * stays PHASE_COMMAND until setPhase is called.
 */
#include "rules/BattlePhaseEvent.h"

namespace tovra {

std::shared_ptr<BattlePhaseEvent> BattlePhaseEvent::create()
{
    // The constructor is protected, which rules out std::make_shared; a static member may still
    // call new.
    return std::shared_ptr<BattlePhaseEvent>(new BattlePhaseEvent());
}

void BattlePhaseEvent::setAllyAttackEvent(int from, int combo, int equipType, int skillId, bool isAllDead,
                                          const Attacks& attacks)
{
    allyAttackEvent = BattleAllyAttackEvent::create();
    allyAttackEvent->setFrom(from);
    allyAttackEvent->setCombo(combo);
    allyAttackEvent->setEquipType(equipType);
    allyAttackEvent->setSkillId(skillId);
    allyAttackEvent->setIsAllDead(isAllDead);
    // The vector is copied, but its elements are shared pointers, so a later change to a hit also
    // shows in this record.
    allyAttackEvent->setAttack(attacks);
}

void BattlePhaseEvent::setEnemyAttackEvent(int from, bool isAllDead, bool isFirst, int skillId, const Attacks& attacks)
{
    enemyAttackEvent = BattleEnemyAttackEvent::create();
    enemyAttackEvent->setFrom(from);
    enemyAttackEvent->setIsAllDead(isAllDead);
    enemyAttackEvent->setIsFirst(isFirst);
    enemyAttackEvent->setSkillId(skillId);
    enemyAttackEvent->setAttack(attacks);
}

void BattlePhaseEvent::setResultEvent(RewardType rewardType, int rewardTurn, int rewardExp, int rewardCoin,
                                      int potions, const std::vector<int>& enemies)
{
    resultEvent = BattleResultEvent::create();
    resultEvent->setRewardType(rewardType);
    resultEvent->setRewardTurn(rewardTurn);
    resultEvent->setRewardExp(rewardExp);
    resultEvent->setRewardCoin(rewardCoin);
    resultEvent->setPosions(potions);
    resultEvent->setEnemies(enemies);
}

}  // namespace tovra
