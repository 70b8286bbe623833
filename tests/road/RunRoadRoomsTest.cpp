// The host's run road meets the floor's other rooms on a real dungeon scene (the battle screen
// fixture, stepped once a frame as the host steps it): each room on its way to the goal is
// answered by its own buttons once, and the summary says what the room moved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "manager/DungeonManager.h"
#include "road/HostFinger.h"
#include "road/RunRoad.h"
#include "tests/road/RoadFixture.h"

namespace battle_screen_test {
namespace {

using tovra::host_road::HostFinger;
using tovra::host_road::RunRoad;

class RunRoadRoomsTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        startRoad(kWait);
    }

    // Frames, a look of the road after each, until `until` holds or the road stops.
    template <class Until>
    void play(int limit, Until until) {
        for (int n = 0; n < limit && road()->getOutcome() == RunRoad::Outcome::Running && !until(); ++n) {
            frames(1);
            const std::string& said = road()->step();
            if (!said.empty()) lines += said + "\n";
        }
    }
    bool said(const std::string& what) const { return lines.find(what) != std::string::npos; }
    // The value of the summary line `name` ("rooms answered", "rooms moved").
    static std::string summaryLine(const std::string& name) {
        const std::string summary = road()->summary();
        const size_t at = summary.find("  " + name);
        if (at == std::string::npos) return "";
        return summary.substr(at, summary.find('\n', at) - at);
    }

    static constexpr int kWait = 900;
    std::string lines;
};

struct RoomCase {
    const char* kind;
    tovra::RoomType type;
    const char* data;
    int coins;          // the run's coins before
    const char* line;   // what the road says once the room has answered
    const char* moved;  // a part of the summary's rooms moved
};

const RoomCase kRooms[] = {
    {"buyer", tovra::ROOM_TYPE_BUYER, R"({"current": {"group_id": 2}})", 0, "the buyer paid 25 coins for item 2000001",
     "sold 1 [2000001] for 25 coins"},
    {"shop", tovra::ROOM_TYPE_DUNGEON_SHOP, R"({"current": {"group_id": 2}})", 30,
     "the shop sold item 1000002 for 20 coins", "bought 1 [1000002] for 20 coins"},
    {"meeting", tovra::ROOM_TYPE_MEET, R"({"level": 3, "player": {"user_id": "p9", "name": "Wanderer"}})", 0,
     "(the meeting: greeted)", "sold 0 []"},
    {"grave", tovra::ROOM_TYPE_GRAVE, R"({"current": {"pre_game_text_id": "txt_welcome"}})", 0, "tapped the grave",
     "sold 0 []"},
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.kind; }

class RunRoadRooms : public RunRoadRoomsTest, public ::testing::WithParamInterface<RoomCase> {};

// The room stands between the start and the goal of a 3 x 1 floor: the road passes it, answers
// it by its buttons, and goes on to the goal.
TEST_P(RunRoadRooms, ARoomOnTheWayIsAnsweredByItsButtons) {
    const RoomCase& c = GetParam();
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 1, 0, 0);
    roomAt(1, 0)->setType(c.type);
    roomAt(1, 0)->setData(c.data);
    roomAt(2, 0)->setType(tovra::ROOM_TYPE_GOAL);
    // A find of this block the buyer takes, and the coins the shop asks.
    d()->addItem(item("7", 2000001));
    d()->addCoins(c.coins);
    ASSERT_NE(enter(), nullptr);

    const std::string kind = std::string(c.kind) + " 1";
    play(40 * kWait, [&] { return said(c.line) && d()->getPlayerX() == 2; });
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Running) << lines;
    EXPECT_TRUE(said(c.line)) << lines;
    EXPECT_NE(summaryLine("rooms met").find(kind), std::string::npos) << road()->summary();
    EXPECT_NE(summaryLine("rooms answered").find(kind), std::string::npos) << road()->summary();
    EXPECT_NE(summaryLine("rooms moved").find(c.moved), std::string::npos) << road()->summary();
    EXPECT_EQ(d()->getPlayerX(), 2) << "the road went on to the goal\n" << lines;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RunRoadRooms, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.kind); });

// A locked door on the way to the goal, its key carried: the road's swipe through it spends the
// key, and the door counts met and answered once, with the key among the keys used. A road that
// starts anew in the room behind it (as a resumed process does) spent no key there.
TEST_F(RunRoadRoomsTest, ALockedDoorCountsOnceWhenTheRoadsSwipeSpentItsKey) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 1, 0, 0);
    roomAt(0, 0)->setGate(tovra::DIRECTION_RIGHT, tovra::RoomModel::GATE_DOOR);
    roomAt(1, 0)->setData(R"({"key_id": 5040001})");
    roomAt(2, 0)->setType(tovra::ROOM_TYPE_GOAL);
    d()->addItem(item("7", 5040001));
    ASSERT_NE(enter(), nullptr);

    play(40 * kWait, [&] { return said("the locked door opened"); });
    EXPECT_EQ(road()->getOutcome(), RunRoad::Outcome::Running) << lines;
    EXPECT_TRUE(said("floor 1, room (1,0): the locked door opened by key 5040001")) << lines;
    EXPECT_FALSE(d()->hasItemByMasterId(5040001));
    EXPECT_NE(summaryLine("rooms met").find("locked door 1"), std::string::npos) << road()->summary();
    EXPECT_NE(summaryLine("rooms answered").find("locked door 1"), std::string::npos) << road()->summary();
    EXPECT_NE(summaryLine("rooms moved").find("keys used 1 [5040001]"), std::string::npos) << road()->summary();

    road()->reset();
    lines.clear();
    play(40 * kWait, [&] { return d()->getPlayerX() == 2; });
    EXPECT_EQ(d()->getPlayerX(), 2) << lines;
    EXPECT_FALSE(said("the locked door opened")) << lines;
    EXPECT_NE(summaryLine("rooms moved").find("keys used 0 []"), std::string::npos) << road()->summary();
}

// A key's box counts answered once it opened and the key is carried, not when the box took the
// finger: a process killed between the two leaves the road that resumes the run a box to tap,
// never a box it takes for answered while the key is still inside.
TEST_F(RunRoadRoomsTest, AKeysBoxCountsAnsweredOnceItOpened) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
    openFloor(3, 1, 0, 0);
    roomAt(0, 0)->setType(tovra::ROOM_TYPE_KEY_ITEM);
    roomAt(0, 0)->setData(R"({"item_id": 5040001})");
    roomAt(2, 0)->setType(tovra::ROOM_TYPE_GOAL);
    ASSERT_NE(enter(), nullptr);

    play(40 * kWait, [&] { return said("tapped the key's treasure box"); });
    play(20, [] { return false; });  // the tap delivered, the box's notice not come yet
    ASSERT_FALSE(d()->hasItemByMasterId(5040001)) << lines;
    EXPECT_EQ(summaryLine("rooms answered").find("key item"), std::string::npos) << road()->summary();

    play(40 * kWait, [&] { return d()->getPlayerX() == 2; });
    EXPECT_TRUE(d()->hasItemByMasterId(5040001)) << lines;
    EXPECT_NE(summaryLine("rooms answered").find("key item 1"), std::string::npos) << road()->summary();
}

}  // namespace
}  // namespace battle_screen_test
