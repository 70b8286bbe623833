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

}  // namespace
}  // namespace battle_screen_test
