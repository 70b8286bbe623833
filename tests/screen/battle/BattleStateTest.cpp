// The battle screen over a real dungeon scene: the outcome pair of its pop, the hand-over
// between phases, the fast-forward finger and the potion event.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "tests/screen/battle/BattleFixture.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

TEST_F(BattleFixture, AWonBattlePopsItsOutcomeAndReturnsTheLocks) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "drop_coins": [7]})");
    strongPlayer();
    const int coins = d()->getCoins();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{1, 0}));
    seconds(2.f);
    EXPECT_EQ(d()->getCoins(), coins + 7);
    expectLocksReturned();
}

TEST_F(BattleFixture, TheDroppedCoinsJoinTheRunOneAndAHalfSecondsAfterTheWin) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "drop_coins": [9]})");
    strongPlayer();
    const int coins = d()->getCoins();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    for (int frame = 0; frame < 3600 && BattleManager::getInstance()->getPhase() != tovra::PHASE_WIN; ++frame) {
        if (battle->getCommandPhase()->isActive()) tap({320.f, 96.f});
        else frames(1);
    }
    ASSERT_EQ(BattleManager::getInstance()->getPhase(), tovra::PHASE_WIN);
    frames(1);  // the win phase enters
    seconds(1.4f);
    EXPECT_EQ(d()->getCoins(), coins);
    seconds(0.2f);
    EXPECT_EQ(d()->getCoins(), coins + 9);
    ASSERT_TRUE(playToEnd());
}

}  // namespace
}  // namespace battle_screen_test
