// Tower configuration: which row is in force for a tower by kind, tower, underground level,
// story step, date and priority.
#include <gtest/gtest.h>

#include "master/MasterTowerConfigModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterTowerConfigModel;

// Checks how one configuration row is picked from a table where several could apply. Rows are
// first ruled out by tower type, ownership, tower id, underground level, story step and time
// window; among those left the highest priority wins, then the higher id. The fixture supplies the
// three inputs of that choice: the table, a fixed game clock and the story answers, which are
// static state and must be set before a lookup that depends on them.
constexpr int kMe = 500;
// Row 12's start_time names this same second and row 7's end_time the second before it, so moving
// this value changes which rows are in force.
constexpr std::int32_t kJan2025 = 1735689600;  // 2025-01-01 00:00:00 UTC

class TowerConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mastertest::installShared("tower_config", R"({
            "1": {"id": 1, "priority": 1, "tower_type": 1, "my_tower": true, "start_turn": 30, "ally_type": 1},
            "2": {"id": 2, "priority": 1, "tower_type": 1, "my_tower": false, "start_turn": 20, "ally_type": 2},
            "3": {"id": 3, "priority": 5, "tower_type": 1, "my_tower": false, "tower_id": 777, "start_turn": 99},
            "4": {"id": 4, "priority": 2, "tower_type": 3, "start_turn": 40},
            "5": {"id": 5, "priority": 1, "tower_type": 3, "start_turn": 41},
            "6": {"id": 6, "priority": 2, "tower_type": 3, "tower_id": 12, "start_turn": 42},
            "7": {"id": 7, "priority": 9, "tower_type": 3, "start_turn": 43, "end_time": "2024-12-31 23:59:59"},
            "8": {"id": 8, "priority": 9, "tower_type": 3, "start_turn": 44, "scenario_from": 10},
            "9": {"id": 9, "priority": 1, "tower_type": 5, "tower_id": 3, "start_turn": 50, "free_turn": true},
            "10": {"id": 10, "priority": 1, "tower_type": 2, "dungeon_level": 2, "start_turn": 60},
            "11": {"id": 11, "priority": 0, "tower_type": 2, "start_turn": 61, "time_limit": "90s"},
            "12": {"id": 12, "priority": 3, "tower_type": 10, "scenario_to": 4, "start_turn": 70,
                   "start_time": "2025-01-01 00:00:00"}})");
    }
    void story(int scenarioNumber, int undergroundLevel)
    {
        // Both functions have the same signature, so swapping them would still compile: the
        // underground level goes first and the story step second, the reverse of this helper's
        // parameters. The values are captured by copy because the functions are called after this
        // helper has returned.
        MasterTowerConfigModel::setScenarioSource({
            [undergroundLevel](tovra::TowerType) { return undergroundLevel; },
            [scenarioNumber](tovra::TowerType) { return scenarioNumber; },
        });
    }
    // The source is shared by the whole process; emptying it keeps one test's story out of the
    // next.
    void TearDown() override { MasterTowerConfigModel::setScenarioSource({}); }

    // The start_turn values differ from row to row, so the number returned identifies the row
    // chosen; -1 appears in no row and stands for a null result.
    static int startTurn(int towerType, int towerId)
    {
        auto config = MasterTowerConfigModel::get(kMe, towerType, towerId);
        return config ? config->getStartTurn() : -1;
    }

    utiltest::ScopedGameClock clock_{kJan2025};
};

TEST_F(TowerConfigTest, ChoosesTheRowInForce)
{
    story(9, 2);
    // For tower type 3 at step 9, row 7 has expired and row 8 needs step 10, so their priority 9
    // does not count. Rows 4 and 6 then tie at priority 2 and row 6 wins by id, giving 42.
    struct Case {
        int towerType;
        int towerId;
        int startTurn;
        const char* why;
    } cases[] = {
        {1, kMe, 30, "own tower: only my_tower rows"},
        {1, 321, 20, "a friend's tower: only other rows, and one naming another tower does not apply"},
        {1, 777, 99, "the row naming this tower wins by priority"},
        {3, 0, 42, "equal priorities: the higher id wins; the expired and story-bound rows do not apply"},
        {3, 12345, 42, "the tower id of a central tower is ignored"},
        {5, 3, 50, "an event tower's row must name it"},
        {5, 4, -1, "no row for another event tower"},
        {2, 0, 60, "the underground level matches"},
        {10, 0, -1, "the window opens exactly now but the story step is past scenario_to"},
        {100, 0, -1, "no row at all"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startTurn(c.towerType, c.towerId), c.startTurn) << c.why;
    }
}

TEST_F(TowerConfigTest, StoryStepAndLevelBoundsFollowTheStory)
{
    story(10, 1);
    // Row 8 now applies, and its priority 9 beats the 2 of rows 4 and 6.
    EXPECT_EQ(startTurn(3, 0), 44) << "scenario_from 10 reached";
    EXPECT_EQ(startTurn(2, 0), 61) << "level 1 leaves only the row for any level";
    story(4, 1);
    EXPECT_EQ(startTurn(10, 0), 70) << "the window's start is inclusive";
    MasterTowerConfigModel::setScenarioSource({});
    EXPECT_EQ(startTurn(3, 0), 42) << "without the story every step reads 0";
}

TEST_F(TowerConfigTest, FieldsAndFlags)
{
    story(0, 0);
    auto own = MasterTowerConfigModel::get(kMe, 1, kMe);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->getIsMyTower());
    EXPECT_TRUE(own->getIsGuardianAlly());
    EXPECT_FALSE(own->getIsAvatarAlly());
    EXPECT_TRUE(MasterTowerConfigModel::get(kMe, 1, 321)->getIsAvatarAlly());
    EXPECT_TRUE(MasterTowerConfigModel::get(kMe, 5, 3)->getIsFreeTurn());
    story(0, 1);
    // Level 1 rules out row 10, so row 11 answers; its "90s" is refused as a whole instead of
    // being read as 90.
    EXPECT_EQ(MasterTowerConfigModel::get(kMe, 2, 0)->getTimeLimit(), 0) << "a number with letters reads 0";
}

}  // namespace
