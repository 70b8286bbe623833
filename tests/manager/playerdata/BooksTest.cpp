// Books, headdresses and the count of a tower's drop items not yet in the item book, with the
// large master tables loaded once on the background queue.
#include "model/UserHeaddressesModel.h"
#include "tests/manager/playerdata/PlayerDataFixture.h"

namespace tovra::playerdata {
namespace {

class Books : public PlayerData {
protected:
    void installMaster() override {
        // Floors of tower type 1 (patterns 10/20/30 by column), of event towers 3 and 4, and of
        // the underground levels.
        mastertest::installShared("floor", R"({
            "1": {"id": 1, "type": 1, "floor": 3, "item_pattern_id_type1": 10, "item_pattern_id_type2": 20, "item_pattern_id_type3": 30},
            "2": {"id": 2, "type": 1, "floor": 12, "item_pattern_id_type1": 11, "item_pattern_id_type2": 21},
            "3": {"id": 3, "type": 5, "floor": 1, "event_id": 3, "item_pattern_id_type1": 10},
            "4": {"id": 4, "type": 5, "floor": 1, "event_id": 4, "item_pattern_id_type2": 30}})");
        mastertest::installShared("item_pattern", R"({
            "1": {"id": 1, "pattern_id": 10, "item_id": 100}, "2": {"id": 2, "pattern_id": 10, "item_id": 101},
            "3": {"id": 3, "pattern_id": 20, "item_id": 200}, "4": {"id": 4, "pattern_id": 20, "item_id": 100},
            "5": {"id": 5, "pattern_id": 20, "item_id": 201}, "6": {"id": 6, "pattern_id": 30, "item_id": 300},
            "7": {"id": 7, "pattern_id": 11, "item_id": 110}, "8": {"id": 8, "pattern_id": 21, "item_id": 210},
            "9": {"id": 9, "pattern_id": 10, "item_id": 100}})");
        mastertest::installShared("floor_expansion", R"({
            "1": {"id": 1, "dungeon_level": 2, "item_pattern_id_type1": 10},
            "2": {"id": 2, "dungeon_level": 2, "item_pattern_id_type1": 20},
            "3": {"id": 3, "dungeon_level": 3, "item_pattern_id_type1": 30}})");
    }
    static void loadTables() {
        m()->loadBigMaster();
        ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());
        ASSERT_EQ(m()->getBigMasterLoadState(), 3);
    }
};

TEST_F(Books, NewMarksAndRegistration) {
    EXPECT_FALSE(m()->isItemsBookNew());
    EXPECT_FALSE(m()->isRegisteredHeaddress(6000000));
    ASSERT_TRUE(apply(R"({"user_item_books":[{"operation":"update","data":{"item_id":100}}],
                         "user_monster_books":[{"operation":"update","data":{"monster_id":7}}],
                         "user_headdresses":[{"operation":"update","data":{"item_id":6000000}}]})"));
    EXPECT_TRUE(m()->isItemsBookNew());
    EXPECT_TRUE(m()->isMonstersBookNew());
    EXPECT_TRUE(m()->isHeaddressNew());
    EXPECT_TRUE(m()->isRegisteredHeaddress(6000000));
    EXPECT_TRUE(m()->isRegisterdItemBooks(100));  // from the item-book cache
    EXPECT_FALSE(m()->isRegisterdItemBooks(101));
    EXPECT_FALSE(m()->isRegisterdMonsterBooks(7));  // the monster cache is refreshed on request only
    m()->updateMonsterBookCache();
    EXPECT_TRUE(m()->isRegisterdMonsterBooks(7));
    EXPECT_FALSE(m()->isRegisterdMonsterBooks(8));
    EXPECT_EQ(m()->getItemBookCount(), 1);

    const auto first = m()->getHeadDressesList(true);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0]->getIsRead());
    EXPECT_FALSE(m()->isHeaddressNew());
    EXPECT_TRUE(m()->getHeadDressesList(false)[0]->getIsRead());
    m()->getItemBooksList(true);
    m()->getMonsterBooksList(true);
    EXPECT_FALSE(m()->isItemsBookNew());
    EXPECT_FALSE(m()->isMonstersBookNew());
}

TEST_F(Books, UngainedItemsOfTheUnderground) {
    EXPECT_EQ(m()->getUngainedItemOfUnderground(2), 4);  // 100, 101, 200, 201: 100 counts once
    ASSERT_TRUE(apply(R"({"user_item_books":[{"operation":"update","data":{"item_id":100}}]})"));
    EXPECT_EQ(m()->getUngainedItemOfUnderground(2), 3);
    EXPECT_EQ(m()->getUngainedItemOfUnderground(3), 1);
    EXPECT_EQ(m()->getUngainedItemOfUnderground(9), 0);
}

TEST_F(Books, UngainedItemsOfATowerOnceTheTablesAreLoaded) {
    EXPECT_EQ(m()->getUngainedItemsNum(1, "47", 10), 0);  // not loaded yet
    loadTables();
    struct Case {
        int type;
        const char* key;
        int floor;
        int expected;
    };
    for (const Case& c : {
             Case{1, "47", 10, 3},   // 7 % 3 = 1: the second column, pattern 20 (200, 100, 201)
             Case{1, "0", 10, 2},    // the first column: pattern 10 (100, 101, 100 once)
             Case{1, "", 10, 2},     // an empty key reads as 0
             Case{1, "u5", 10, 1},   // 5 % 3 = 2: pattern 30
             Case{1, "x", 10, 2},    // a letter reads as 0
             Case{1, "0", 12, 3},    // floor 12 adds pattern 11
             Case{1, "0", 2, 0},     // every floor above the argument
             Case{5, "3", 1, 2},     // only event 3's rows
             Case{5, "4", 1, 1},     // the event id picks the column too: 4 % 3 = 1
             Case{2, "0", 99, 0},
         }) {
        EXPECT_EQ(m()->getUngainedItemsNum(c.type, c.key, c.floor), c.expected)
            << c.type << " " << c.key << " " << c.floor;
    }
    ASSERT_TRUE(apply(R"({"user_item_books":[{"operation":"update","data":{"item_id":100}}]})"));
    EXPECT_EQ(m()->getUngainedItemsNum(1, "47", 10), 2);
}

TEST_F(Books, OneBackgroundLoadForTwoCallsAndNoneAfterInit) {
    // init empties the tables, also under a load still running; the next call loads again.
    const auto posted = dispatch::global(dispatch::Priority::Background).postedCount();
    m()->loadBigMaster();
    m()->loadBigMaster();
    EXPECT_EQ(dispatch::global(dispatch::Priority::Background).postedCount(), posted + 1);
    EXPECT_NE(m()->getBigMasterLoadState(), 0);
    m()->init(524288);
    EXPECT_EQ(m()->getBigMasterLoadState(), 0);
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());
    EXPECT_EQ(m()->getBigMasterLoadState(), 0);
    EXPECT_EQ(m()->getUngainedItemsNum(1, "0", 10), 0);
    loadTables();
    EXPECT_EQ(m()->getUngainedItemsNum(1, "0", 10), 2);
    EXPECT_EQ(dispatch::global(dispatch::Priority::Background).postedCount(), posted + 2);
}

}  // namespace
}  // namespace tovra::playerdata
