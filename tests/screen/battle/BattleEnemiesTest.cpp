// The enemy side of the battle screen built from the room data: ids, waves, the guards on
// short or broken data, the boss bar and the enemy labels.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/battle/BattleFixture.h"
#include "tests/support/EndsWithin.h"
#include "ui/EnemySlider.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// Adds up the chunks of the enemy's bar, whose sum is the maximum the whole bar stands for. A
// missing bar, or a node of another type under that tag, gives -1, which no expected maximum
// equals.
int barMaximum(tovra::BattleState* screen, int enemy) {
    auto* bar = dynamic_cast<EnemySlider*>(screen->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR + enemy));
    if (!bar) return -1;
    const auto& chunks = bar->getChunks();
    return std::accumulate(chunks.begin(), chunks.end(), 0);
}

// With a boss_id list the enemies come from that list alone: two ids give two enemies, and monster
// 5 of monster_ids isn't among them. The first id is the boss monster. Coins go by position, so
// enemy 1 takes the second entry, 6.
TEST_F(BattleFixture, BossIdAndMonstersComeFromTheRoomData) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [3, 1], "monster_ids": [5], "drop_coins": [4, 6]})");
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    EXPECT_TRUE(battle->getIsBoss());
    EXPECT_FALSE(battle->getIsSequential());
    EXPECT_EQ(battle->getBossMonsterId(), 3);
    ASSERT_EQ(manager->getEnemyCount(), 2);
    EXPECT_EQ(manager->getEnemy(0)->getId(), 3);
    EXPECT_EQ(manager->getEnemy(1)->getCoin(), 6);
    EXPECT_TRUE(manager->isBossBattle());
}

// The stored count is the number of waves already won and so also the index of the wave to fight:
// 1 picks [2, 4] out of the three waves. It has to be stored before the push, because the enemies
// are already in place when pushBattle returns.
TEST_F(BattleFixture, ASequentialBattleRestoredAfterItsFirstWaveFightsTheSecond) {
    enterBattleRoom(tovra::ROOM_TYPE_SEQ_BOSS,
                    R"({"seq_monster_ids": [[1], [2, 4], [3]], "drop_coins": [9], "script_ids": [0, 0, 0]})");
    tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 1);
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    EXPECT_TRUE(battle->getIsSequential());
    EXPECT_EQ(manager->getMaxSeqBattleCount(), 3);
    EXPECT_EQ(manager->getWinSeqBattleCount(), 1);
    ASSERT_EQ(manager->getEnemyCount(), 2);
    EXPECT_EQ(manager->getEnemy(0)->getId(), 2);
    EXPECT_EQ(manager->getEnemy(1)->getId(), 4);
    EXPECT_EQ(manager->getEnemy(0)->getCoin(), 0);  // only the last wave drops coins
    // In a sequential battle the boss monster is the first one of the wave being fought, here 2 of
    // [2, 4], not of the whole list.
    EXPECT_EQ(battle->getBossMonsterId(), 2);
}

TEST_F(BattleFixture, WavesDropCoinsAndExperienceOnlyInTheLastOne) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, "{}");
    ASSERT_NE(pushBattle(), nullptr);
    const std::string data = R"({"seq_monster_ids": [[1], [2]], "drop_coins": [9], "exp_revision": [50]})";
    int waves = 0;
    // The wave index is the last argument, while waves is filled by the call with the number of
    // waves in the data.
    auto first = battle->getAggregatedSeqentialMonsters(data, waves, 0);
    EXPECT_EQ(waves, 2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getCoin(), 0);
    auto last = battle->getAggregatedSeqentialMonsters(data, waves, 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]->getCoin(), 9);
    // The same monster built from a plain room gives the experience to compare with. The revision
    // is an amount added on top, so 50 means plain + 50, and its single entry belongs to the first
    // enemy of the last wave, not to wave 0.
    const int plain = battle->getAggregatedMonsters(R"({"monster_ids": [2]})")[0]->getExp();
    EXPECT_EQ(last[0]->getExp(), plain + 50);
    EXPECT_EQ(first[0]->getExp(), battle->getAggregatedMonsters(R"({"monster_ids": [1]})")[0]->getExp());
}

// Room data is outside input: short lists, missing waves and unknown monsters are read safely.
TEST_F(BattleFixture, ShortOrBrokenRoomDataReadsAsZeros) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, "{}");
    ASSERT_NE(pushBattle(), nullptr);
    struct Case {
        const char* data;
        bool sequential;
        std::size_t enemies;
    };
    const Case cases[] = {
        {R"({"monster_ids": [1, 2, 3], "drop_coins": [5], "skill": [], "status_revision": [1]})", false, 3},
        {R"({"seq_monster_ids": [[1, 2]], "seq_skill": [], "seq_status_revision": [[1]]})", true, 2},
        {R"({"monster_ids": "x", "drop_coins": 3})", false, 0},
        {"not json", false, 0},
        {"not json", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        int waves = 1;
        const auto enemies = c.sequential ? battle->getAggregatedSeqentialMonsters(c.data, waves, 0)
                                          : battle->getAggregatedMonsters(c.data);
        ASSERT_EQ(enemies.size(), c.enemies);
        // Enemy 0 is left out because the first row does give it 5 coins. Every later enemy has no
        // entry in its coin list and must read 0. With no enemies the loop doesn't run.
        for (std::size_t k = 1; k < enemies.size(); ++k) EXPECT_EQ(enemies[k]->getCoin(), 0);
    }
}

// Id 99999 has no master row, yet it keeps slot 1, so monster 2 stays at index 2 with its own
// label tag. The empty slot counts as dead, gets no name label, and gives neither experience nor
// the 50 coins listed for it.
TEST_F(BattleFixture, AMonsterWithoutMasterRowIsAlreadyDownAndTheOthersKeepTheirPlaces) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1, 99999, 2], "drop_coins": [1, 50, 2]})");
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 3);
    EXPECT_FALSE(manager->isDeadEnemy(0));
    EXPECT_TRUE(manager->isDeadEnemy(1));
    EXPECT_FALSE(manager->isDeadEnemy(2));
    EXPECT_EQ(manager->getEnemy(1)->getCoin(), 0);
    EXPECT_EQ(manager->getEnemy(1)->getExp(), 0);
    EXPECT_EQ(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME + 1), nullptr);
    EXPECT_NE(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME + 2), nullptr);
}

TEST_F(BattleFixture, ARoomWithoutEnemiesIsWonAtOnceAndItsSummaryNamesNobody) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, "not json");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    EXPECT_EQ(BattleManager::getInstance()->getEnemyCount(), 0);
    ASSERT_TRUE(playToEnd());
    // pushBattle sets the pair to {-1, -1}, so {1, 0} can only have come from the battle screen's
    // own pop.
    EXPECT_EQ(popped, (State::StateEvent{1, 0}));
    expectLocksReturned();
}

// A damaged save's hit points are the fighter's own at most, so its billion builds no gauge of
// 100,001 bars. Each battle opens in a child process with a deadline, so that such a gauge fails
// the test instead of hanging it.
TEST_F(BattleFixture, ABossBarAboveItsHitPointsRoundsToTheNextTenThousand) {
    // Monster 1 at +700 % has 40,000 hit points.
    const char* data = R"({"boss_id": [1], "status_revision": [700]})";
    struct Case {
        int hp;
        bool resumed;
        int maximum;
    };
    // A resumed 25000 goes up to 30000, and so does 20000, since an exact multiple still moves on
    // to the next step. The fighter's own 40000 is the ceiling: a fresh battle shows exactly that,
    // and a saved billion is cut down to it.
    for (const Case c : {Case{25000, true, 30000}, Case{20000, true, 30000}, Case{0, false, 40000},
                         Case{1000000000, true, 40000}}) {
        SCOPED_TRACE(c.hp);
        enterBattleRoom(tovra::ROOM_TYPE_BOSS, data);
        auto* settings = tovra::UserDefaultManager::getInstance();
        // These settings must be stored before pushBattle runs, as the battle takes its hit points
        // from them while it opens. With the flag at 0 the saved boss value is ignored, which is
        // why the fresh case can store 0 and still expect a full bar.
        settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, c.resumed ? 1 : 0);
        settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_BOSS_HP, c.hp);
        settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_MY_HP, 100);
        const auto opensWithItsBar = [&] {
            if (pushBattle() == nullptr) return false;
            EXPECT_EQ(BattleManager::getInstance()->getEnemy(0)->getMaxHp(), 40000);
            EXPECT_EQ(barMaximum(battle, 0), c.maximum);
            // Expectations that fail in the child process aren't reported in this one, so they are
            // folded into the result that endsWithin hands back.
            return !::testing::Test::HasFailure();
        };
        EXPECT_TRUE(testsupport::endsWithin(std::chrono::seconds(10), opensWithItsBar));
        // The next case enters its room before it stores its own flag, so a flag left at 1 would
        // already be set while that run starts.
        settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 0);
        engine::testing::resetDirector();
    }
}

}  // namespace
}  // namespace battle_screen_test
