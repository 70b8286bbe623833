// The records of a battle step: each builder of a phase event makes a fresh record in its slot.
#include <gtest/gtest.h>

#include "rules/BattlePhaseEvent.h"

namespace {

using tovra::BattlePhaseEvent;
using tovra::BattleSingleAttackEvent;

// Most arguments of a builder call differ from one another, so a value stored in the wrong field
// fails a check. A new phase starts in PHASE_COMMAND with its three event slots empty.
TEST(BattleEventsTest, BuildersReplaceTheirRecord) {
    auto phase = BattlePhaseEvent::create();
    EXPECT_EQ(phase->getPhase(), tovra::PHASE_COMMAND);
    EXPECT_FALSE(phase->allyAttackEvent);
    EXPECT_FALSE(phase->enemyAttackEvent);
    EXPECT_FALSE(phase->resultEvent);

    // Just one of the three trailing flags is true, so a critical flag kept in a blood skill's
    // place would show up at once.
    auto hit = BattleSingleAttackEvent::create(2, 40, 12.5f, 10, false, true, false);
    EXPECT_EQ(hit->getTo(), 2);
    EXPECT_FLOAT_EQ(hit->getPercentage(), 12.5f);
    EXPECT_TRUE(hit->getIsCritical());
    EXPECT_FALSE(hit->getBloodAttackSkill());
    EXPECT_FALSE(hit->getBloodDefenseSkill());

    phase->setAllyAttackEvent(1, 3, 2, 7, true, {hit});
    // Holds on to the record of the first call, so that it can be compared with the one the second
    // call puts in the slot.
    const auto first = phase->allyAttackEvent;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getFrom(), 1);
    EXPECT_EQ(first->getCombo(), 3);
    EXPECT_EQ(first->getEquipType(), 2);
    EXPECT_EQ(first->getSkillId(), 7);
    EXPECT_TRUE(first->getIsAllDead());
    EXPECT_EQ(first->getBloodEffectId(), 0);
    ASSERT_EQ(first->getAttack().size(), 1u);
    // Every value differs from the first call, and the empty attack list must not inherit the
    // earlier hit.
    phase->setAllyAttackEvent(0, 1, 0, 0, false, {});
    EXPECT_NE(phase->allyAttackEvent, first);  // a fresh record; the old one is left as it was
    EXPECT_EQ(first->getCombo(), 3);
    EXPECT_TRUE(phase->allyAttackEvent->getAttack().empty());

    // The same hit is passed twice and both entries count: the list is kept as given, without
    // removing duplicates.
    phase->setEnemyAttackEvent(4, false, true, 9, {hit, hit});
    EXPECT_EQ(phase->enemyAttackEvent->getFrom(), 4);
    EXPECT_TRUE(phase->enemyAttackEvent->getIsFirst());
    EXPECT_EQ(phase->enemyAttackEvent->getAttack().size(), 2u);

    phase->setResultEvent(tovra::REWARD_TYPE_4, 6, 120, 80, 2, {101, 102});
    EXPECT_EQ(phase->resultEvent->getRewardType(), tovra::REWARD_TYPE_4);
    EXPECT_EQ(phase->resultEvent->getRewardTurn(), 6);
    EXPECT_EQ(phase->resultEvent->getRewardExp(), 120);
    EXPECT_EQ(phase->resultEvent->getRewardCoin(), 80);
    EXPECT_EQ(phase->resultEvent->getPosions(), 2);
    EXPECT_EQ(phase->resultEvent->getEnemies(), (std::vector<int>{101, 102}));
    phase->setPhase(tovra::PHASE_WIN);
    EXPECT_EQ(phase->getPhase(), tovra::PHASE_WIN);
}

}  // namespace
