// The battle screen over a real dungeon scene: the outcome pair of its pop, the hand-over
// between phases, the fast-forward finger and the potion event.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "screen/battle/ResultCompletePhase.h"
#include "tests/screen/battle/BattleFixture.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// Plays whole battles against monster 1, frame by frame, and checks what comes out of them: the
// popped event, the coins added to the run and which tap moves the summary on. Each test enters a
// room, strengthens the player, pushes the battle and then weakens the enemies before it starts to
// play. The frame loops have an upper bound, so a battle that stalls fails the assertion after
// them instead of hanging the run.
TEST_F(BattleFixture, AWonBattlePopsItsOutcomeAndReturnsTheLocks) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "drop_coins": [7]})");
    strongPlayer();
    // Read before the battle so that the check is a difference and does not depend on what the run
    // started with.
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
    // Stops on the very frame the phase becomes the win, because the timing below counts from
    // there; playToEnd would run past it. Taps are given only while the command phase is active.
    for (int frame = 0; frame < 3600 && BattleManager::getInstance()->getPhase() != tovra::PHASE_WIN; ++frame) {
        if (battle->getCommandPhase()->isActive()) tap({320.f, 96.f});
        else frames(1);
    }
    ASSERT_EQ(BattleManager::getInstance()->getPhase(), tovra::PHASE_WIN);
    frames(1);  // the win phase enters
    // The two checks bracket the moment of 1.5 seconds: nothing has been added after 1.4, and all
    // 9 coins are there after 1.6.
    seconds(1.4f);
    EXPECT_EQ(d()->getCoins(), coins);
    seconds(0.2f);
    EXPECT_EQ(d()->getCoins(), coins + 9);
    ASSERT_TRUE(playToEnd());
}

TEST_F(BattleFixture, ATapDuringTheWinDoesNotCloseTheSummaryButATapOnItDoes) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    auto* manager = BattleManager::getInstance();
    for (int frame = 0; frame < 3600 && manager->getPhase() != tovra::PHASE_WIN; ++frame) {
        if (battle->getCommandPhase()->isActive()) tap({320.f, 96.f});
        else frames(1);
    }
    ASSERT_EQ(manager->getPhase(), tovra::PHASE_WIN);
    seconds(0.7f);
    tap({320.f, 480.f});  // on the win phase's catcher: posts 20
    for (int frame = 0; frame < 600 && manager->getPhase() != tovra::PHASE_COMPLETE; ++frame) frames(1);
    ASSERT_EQ(manager->getPhase(), tovra::PHASE_COMPLETE);
    seconds(1.f);
    ASSERT_NE(battle, nullptr);
    auto* summary = battle->getChildByTag(tovra::ResultCompletePhase::TAG_WINDOW);
    ASSERT_NE(summary, nullptr);
    // Step 0 a second after the summary came up shows that the earlier tap was not carried over
    // into this phase.
    EXPECT_EQ(std::static_pointer_cast<tovra::ResultCompletePhase>(battle->getCurrentPhase())->getStep(), 0);
    tap({320.f, 480.f});
    seconds(1.f);
    EXPECT_NE(std::static_pointer_cast<tovra::ResultCompletePhase>(battle->getCurrentPhase())->getStep(), 0);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 1);
}

}  // namespace
}  // namespace battle_screen_test
