// Floor records: entry rows per tower, unlock rows and their requirement, and the status lock
// in force (priority, tower kinds, windows).
#include <gtest/gtest.h>

#include "master/MasterFloorEnterModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterFloorUnlockModel.h"
#include "master/MasterFloorUnlockRequirementModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterFloorStatusLockModel;

// Checks which floor rows the master models pick for a tower, and what they answer when no row
// fits. This helper reduces the status lock in force to its row id, so the first test can list
// expected winners in one table. It uses the result without a null check, which works because the
// status lock lookup returns an object with id 0 when nothing applies. The entry, unlock and
// requirement lookups of the second test return nullptr instead.
int lockedRowId(int ownUserId, tovra::TowerType type, int towerId, int block)
{
    return MasterFloorStatusLockModel::get(ownUserId, type, towerId, block)->getId();
}

TEST(FloorRecordsTest, StatusLockPicksTheHighestPriorityThatApplies)
{
    // Rows 8 and 9 would win if misread: row 8 has priority 50 but starts in 2030, after the clock
    // set below, and row 9 must not have its "8x" taken as 8, which would beat the 5 of row 1.
    mastertest::installShared("floor_status_lock", R"({
        "1": {"id": 1, "tower_type": 3, "priority": 5, "status_lock": 19},
        "2": {"id": 2, "tower_type": 3, "priority": 3, "floor_block_index": 2},
        "3": {"id": 3, "tower_type": 3, "priority": 5, "floor_block_index": 4, "tower_id": 99},
        "4": {"id": 4, "tower_type": 5, "priority": 1, "tower_id": 12},
        "5": {"id": 5, "tower_type": 1, "priority": 1, "my_tower": true, "auto_status_lock": true},
        "6": {"id": 6, "tower_type": 1, "priority": 1, "tower_id": 40},
        "7": {"id": 7, "tower_type": 2, "priority": 9, "dungeon_level": 3},
        "8": {"id": 8, "tower_type": 3, "priority": 50, "start_time": "2030-01-01 00:00:00"},
        "9": {"id": 9, "tower_type": 3, "priority": "8x"}})");
    utiltest::ScopedGameClock clock(1704243600);  // 2024
    struct Case {
        tovra::TowerType type;
        int towerId;
        int block;
        int expected;
    } cases[] = {
        {tovra::TOWER_TYPE_CENTRAL, 0, 2, 1},    // priority 5 beats 3 in either id order
        {tovra::TOWER_TYPE_CENTRAL, 0, 4, 3},    // equal priority: the later row; its tower id is ignored
        {tovra::TOWER_TYPE_CENTRAL, 7, 1, 1},
        {tovra::TOWER_TYPE_EVENT, 12, 1, 4},
        {tovra::TOWER_TYPE_EVENT, 13, 1, 0},
        {tovra::TOWER_TYPE_PLAYER, 8, 1, 5},     // the player's own tower (user id 8)
        {tovra::TOWER_TYPE_PLAYER, 40, 1, 6},    // another player's tower
        {tovra::TOWER_TYPE_PLAYER, 41, 1, 0},
        {tovra::TOWER_TYPE_UNDERGROUND, 0, 1, 0},  // no story level known: level-bound rows do not apply
        {tovra::TOWER_TYPE_DUEL, 0, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lockedRowId(8, c.type, c.towerId, c.block), c.expected) << c.type << "/" << c.towerId << "/" << c.block;
    }
    // Row 7 asks for dungeon level 3, so it applies only once a source reports that level. The
    // same query gave 0 in the table above.
    MasterFloorStatusLockModel::setTowerLevelSource([](tovra::TowerType) { return 3; });
    EXPECT_EQ(lockedRowId(8, tovra::TOWER_TYPE_UNDERGROUND, 0, 1), 7);
    // The source is set through a static call and outlives this test, so it is cleared here;
    // otherwise later lookups would still see level 3.
    MasterFloorStatusLockModel::setTowerLevelSource(nullptr);

    // Row 1 wins here with status_lock 19, which is 16 + 2 + 1. Three bits set means three of the
    // five statuses are locked, which leaves the two that getUnlockStatusSize counts.
    const auto central = MasterFloorStatusLockModel::get(8, tovra::TOWER_TYPE_CENTRAL, 0, 1);
    EXPECT_TRUE(central->isLockHp());
    EXPECT_TRUE(central->isLockAttack());
    EXPECT_FALSE(central->isLockDefense());
    EXPECT_FALSE(central->isLockSpeed());
    EXPECT_TRUE(central->isLockLuck());
    EXPECT_EQ(central->getUnlockStatusSize(), 2);
    EXPECT_TRUE(MasterFloorStatusLockModel::get(8, tovra::TOWER_TYPE_PLAYER, 8, 1)->getIsLockAuto());

    const auto none = MasterFloorStatusLockModel::get(8, tovra::TOWER_TYPE_DUEL, 0, 1);
    EXPECT_FALSE(none->isLockStatusSomeone());
    EXPECT_EQ(none->getUnlockStatusSize(), 5);
    EXPECT_EQ(none->getPriority(), 0);
}

TEST(FloorRecordsTest, EntryUnlockAndRequirement)
{
    mastertest::installShared("floor_enter", R"({
        "1": {"id": 1, "tower_type": 5, "tower_id": 12, "floor_block_index": 1, "dungeon_level": 1, "enter_coins": 500},
        "2": {"id": 2, "tower_type": 5, "tower_id": 13, "floor_block_index": 1, "dungeon_level": 1, "enter_coins": 700},
        "3": {"id": 3, "tower_type": 3, "floor_block_index": 1, "dungeon_level": 1, "enter_level": 20}})");
    mastertest::installShared("floor_unlock", R"({
        "4": {"id": 4, "tower_type": 1, "floor_block_index": 2, "required_coins": 1000},
        "5": {"id": 5, "tower_type": 1, "floor_block_index": 3, "required_coins": 3000}})");
    mastertest::installShared("floor_unlock_requirement", R"({
        "1": {"id": 1, "floor_unlock_id": 5, "type": "friend", "amount": 2, "use_support": "true"},
        "2": {"id": 2, "floor_unlock_id": 4, "use_support": 1}})");

    EXPECT_EQ(tovra::MasterFloorEnterModel::get(tovra::TOWER_TYPE_EVENT, 1, 1, 13)->getEnterCoins(), 700);
    // For event towers the tower id must match too. Rows 1 and 2 differ in nothing else that the
    // lookup uses, and tower 14 has no row.
    EXPECT_EQ(tovra::MasterFloorEnterModel::get(tovra::TOWER_TYPE_EVENT, 1, 1, 14), nullptr);
    // The enter_level column comes out through getLevellingLimit.
    EXPECT_EQ(tovra::MasterFloorEnterModel::get(tovra::TOWER_TYPE_CENTRAL, 1, 1, 0)->getLevellingLimit(), 20);
    EXPECT_EQ(tovra::MasterFloorEnterModel::select(tovra::TOWER_TYPE_EVENT).size(), 2u);

    EXPECT_EQ(tovra::MasterFloorUnlockModel::create(1, 3)->getRequiredCoins(), 3000);
    EXPECT_EQ(tovra::MasterFloorUnlockModel::create(1, 9), nullptr);

    // The argument is the id of the unlock row, not of the requirement: 5 finds requirement 1
    // through its floor_unlock_id, and 4 finds requirement 2.
    const auto text = tovra::MasterFloorUnlockRequirementModel::create(5);
    EXPECT_EQ(text->getType(), "friend");
    EXPECT_FALSE(text->getUseSupport()) << "the text true is not a number";
    EXPECT_TRUE(tovra::MasterFloorUnlockRequirementModel::create(4)->getUseSupport());
    EXPECT_EQ(tovra::MasterFloorUnlockRequirementModel::create(6), nullptr);
}

}  // namespace
