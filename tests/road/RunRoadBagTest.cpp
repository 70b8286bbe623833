// The host's run road at a treasure with the bag full, on a real dungeon scene (the battle
// screen fixture, stepped once a frame as the host steps it) on each device shape: it keeps the
// item by throwing the least useful carried find away through the notice, the carried items'
// list and the throw's question, or leaves the box shut when the item is worth no more, and
// goes on to the goal either way; a key's box counts answered once it opened, not at the tap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Config.h"
#include "manager/DungeonManager.h"
#include "road/RunRoad.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/ScreenDevices.h"

namespace battle_screen_test {
namespace {

using tovra::host_road::RunRoad;

struct BagCase {
    const char* name;
    int boxItem;              // what the treasure holds
    std::vector<int> bag;     // the run's finds filling the bag beside the player's own two, oldest first
    const char* line;         // what the road says
    int thrown;               // the master thrown away (0: none)
    const char* fullBag;      // the summary's full-bag line
};

// Selling prices: 2000001 50 coins, 1000002 30, 5100001 5; 5040001 (a key) has none.
const BagCase kCases[] = {
    {"KeepsAndThrowsTheCheapest", 1000002, {2000001, 2000001, 5100001, 2000001, 2000001, 2000001},
     "kept item 1000002 beyond the bag's limit and threw item 5100001 away (the least useful carried)", 5100001,
     "  full bag         thrown away 1 [5100001], 0 boxes left shut"},
    {"KeepsAKeyOverAnyFind", 5040001, {2000001, 2000001, 2000001, 2000001, 2000001, 1000002},
     "kept item 5040001 beyond the bag's limit and threw item 1000002 away (the least useful carried)", 1000002,
     "  full bag         thrown away 1 [1000002], 0 boxes left shut"},
    {"LeavesAFindWorthNoMore", 5100001, {2000001, 1000002, 2000001, 2000001, 2000001, 5100001},
     "item 5100001 beyond the bag's limit: left in its box, worth no more than any carried", 0,
     "  full bag         thrown away 0 [], 1 box left shut"},
};

void PrintTo(const BagCase& c, std::ostream* out) { *out << c.name; }

class RunRoadBagTest : public RoadFixture,
                       public ::testing::WithParamInterface<std::tuple<test_support::ScreenDevice, BagCase>> {
protected:
    void SetUp() override {
        test_support::useDevice(std::get<0>(GetParam()));
        RoadFixture::SetUp();
        startRoad(kWait);
    }

    template <class Until>
    void play(int limit, Until until) {
        for (int n = 0; n < limit && road()->getOutcome() == RunRoad::Outcome::Running && !until(); ++n) {
            frames(1);
            const std::string& said = road()->step();
            if (!said.empty()) lines += said + "\n";
        }
    }
    bool said(const std::string& what) const { return lines.find(what) != std::string::npos; }
    int count(const std::string& what) const {
        int n = 0;
        for (size_t at = lines.find(what); at != std::string::npos; at = lines.find(what, at + 1)) ++n;
        return n;
    }
    static int carried(int master) {
        int n = 0;
        for (const auto& i : d()->getItems())
            if (i && i->getMasterItemId() == master) ++n;
        return n;
    }

    static constexpr int kWait = 900;
    std::string lines;
};

// The treasure stands between the start and the goal of a 3 x 1 floor.
TEST_P(RunRoadBagTest, AFullBagKeepsTheItemOrLeavesTheBoxAndGoesOn) {
    const BagCase& c = std::get<1>(GetParam());
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 1, 0, 0);
    roomAt(1, 0)->setType(tovra::ROOM_TYPE_ITEM);
    roomAt(1, 0)->setData("{\"item_id\": " + std::to_string(c.boxItem) + "}");
    roomAt(2, 0)->setType(tovra::ROOM_TYPE_GOAL);
    for (size_t i = 0; i < c.bag.size(); ++i) d()->addItem(item(std::to_string(10 + i), c.bag[i]));
    ASSERT_EQ(static_cast<int>(d()->getItems().size()), tovra::Config::DUNGEON_ITEM_SIZE) << "the bag is full";
    const int boxItemBefore = carried(c.boxItem), thrownBefore = c.thrown ? carried(c.thrown) : 0;
    ASSERT_NE(enter(), nullptr);

    play(40 * kWait, [&] { return said(c.line) && d()->getPlayerX() == 2; });
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Running) << lines;
    EXPECT_TRUE(said(c.line)) << lines;
    EXPECT_EQ(d()->getPlayerX(), 2) << "the road went on to the goal\n" << lines;
    EXPECT_EQ(static_cast<int>(d()->getItems().size()), tovra::Config::DUNGEON_ITEM_SIZE);
    if (c.thrown) {
        EXPECT_EQ(carried(c.boxItem), boxItemBefore + 1);
        EXPECT_EQ(carried(c.thrown), thrownBefore - 1);
        EXPECT_EQ(roomAt(1, 0)->getType(), tovra::ROOM_TYPE_ITEM_UNNAMED);
    } else {
        EXPECT_EQ(carried(c.boxItem), boxItemBefore);
        EXPECT_EQ(roomAt(1, 0)->getType(), tovra::ROOM_TYPE_ITEM) << "the box stays shut";
        EXPECT_EQ(count("tapped the treasure box"), 1) << "a box left is not tapped again\n" << lines;
    }
    EXPECT_NE(road()->summary().find(c.fullBag), std::string::npos) << road()->summary();
}

INSTANTIATE_TEST_SUITE_P(Bags, RunRoadBagTest,
                         ::testing::Combine(::testing::ValuesIn(test_support::screenDevices()), ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace battle_screen_test
