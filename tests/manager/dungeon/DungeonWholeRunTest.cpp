// A whole run from one seed against the loopback game server, as the dungeon scene and the
// battle screen drive it: the start, each floor walked from its start to its goal with a
// battle in every monster and boss room on the way, the climb with its synchronisation and
// balcony, and the end. Played twice from the same seed and clock it must give the same
// floors, battle logs and request bodies.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/base/Clock.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/manager/dungeon/RunActionFixture.h"
#include "tests/support/BattleDriver.h"

namespace tovra {
namespace {

const char* const kBlock1 = R"({"signature":"w1","explore_id":"x1","floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "monster"}, {"type": "monster"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
    "balcony": [{"type": "item"}]})";

// The next block comes with the balcony between the blocks.
const char* const kBlock2 = R"({"signature":"w2","balcony":[{"type":"spa"}],"floors":[
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "monster"}, {"type": "item"}]},
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}]},
    {"width": 4, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}]})";

struct RunRecord {
    std::vector<std::string> floors;
    std::string battles;
    int battleCount = 0;
    std::vector<std::string> bodies;
    int endStatus = 99;
};

class DungeonWholeRun : public DungeonActions {
protected:
    void TearDown() override {
        platform::testing::clearWallClock();
        BattleManager::getInstance()->clear();
        DungeonActions::TearDown();
    }

    // The rooms of the shortest walk from the player's place to the goal (passages and doors).
    static std::vector<Direction> pathToGoal() {
        const auto floor = d()->getFloorData();
        const int w = floor->getWidth(), h = floor->getHeight();
        const auto rooms = floor->getRooms();
        const int from = d()->getPlayerY() * w + d()->getPlayerX();
        const int goal = floor->getGoalY() * w + floor->getGoalX();
        std::map<int, std::pair<int, Direction>> came;
        std::deque<int> open{from};
        came[from] = {-1, DIRECTION_UP};
        const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            if (at == goal) break;
            for (int dir = 0; dir < 4; ++dir) {
                const int x = at % w + dx[dir], y = at / w + dy[dir];
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                if (rooms[static_cast<size_t>(at)]->getGate(dir) == RoomModel::GATE_WALL) continue;
                const int next = y * w + x;
                if (came.count(next)) continue;
                came[next] = {at, static_cast<Direction>(dir)};
                open.push_back(next);
            }
        }
        std::vector<Direction> path;
        if (!came.count(goal)) return path;
        for (int at = goal; came[at].first >= 0; at = came[at].first) path.insert(path.begin(), came[at].second);
        return path;
    }

    // One battle in the current room, as the battle screen plays it.
    static void fight(RunRecord& record, bool boss) {
        testsupport::BattleDriver driver;
        testsupport::BattleDriver::Setup setup;
        setup.waves = {{dungeontest::sampleMonster(2)}};
        setup.potions = d()->getPotions();
        setup.boss = boss;
        driver.begin(setup);
        ASSERT_TRUE(driver.run());
        record.battles += driver.log();
        ++record.battleCount;
        d()->addEncountered(2, 1);
        d()->addDefeated(2);
        d()->addCoins(5);
    }

    RunRecord play() {
        RunRecord record;
        platform::testing::setWallClock(1767000000);
        RandomManager::getInstance()->rules().seed(2024);
        RandomManager::getInstance()->rules().resetDrawCount();
        server.clearRequests();
        server.queueAnswer("dungeon/start", Answer::json(kBlock1));
        server.queueAnswer("dungeon/next", Answer::json(kBlock2));
        int status = 99;
        d()->startAsync(TOWER_TYPE_CENTRAL, "0", 1, 1, 6, 1, 100, 0, 1, "", {}, nullptr, 1,
                        [&](int s, int) { status = s; });
        pump([&] { return status != 99; });
        EXPECT_EQ(status, 0);
        if (status != 0) return record;
        d()->setPlayer(dungeontest::makePlayer("1", {.hp = 400, .attack = 90, .defense = 20, .speed = 14, .luck = 12}));

        for (int floor = 1; floor <= 6; ++floor) {
            EXPECT_EQ(d()->getFloorNum(), floor);
            record.floors.push_back(d()->getFloorData()->putCurrentFloorModelModelArrayToString());
            const auto path = pathToGoal();
            EXPECT_FALSE(path.empty()) << "floor " << floor;
            for (Direction step : path) {
                d()->move(step);
                platform::testing::advanceWallClock(2.0);
                const auto room = d()->getCurrentRoom();
                if (room->getType() == ROOM_TYPE_MONSTER || room->getType() == ROOM_TYPE_BOSS) {
                    fight(record, room->getType() == ROOM_TYPE_BOSS);
                    room->setType(ROOM_TYPE_NONE);
                    d()->autoSave();
                }
            }
            d()->updateDungeonTime(30.0f, true);
            if (floor == 6) break;
            EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
            if (d()->getIsInBalcony()) {
                record.floors.push_back("balcony " + d()->getFloorData()->putCurrentFloorModelModelArrayToString());
                EXPECT_EQ(run([](auto cb) { d()->goUpstairsAsync(cb); }), 0);
            }
        }
        d()->setResultType(DungeonManager::RESULT_TYPE_CLEARED);
        int calls = 0;
        d()->endAsync(
            [&](int s, auto, int, DungeonManager::Reward, DungeonManager::Reward, DungeonManager::Reward, auto, auto) {
                ++calls;
                record.endStatus = s;
            },
            false);
        pump([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        for (const auto& request : server.requests()) record.bodies.push_back(request.action + " " + request.body);
        return record;
    }
};

TEST_F(DungeonWholeRun, OneSeedPlaysTheSameRunTwice) {
    const RunRecord first = play();
    TearDown();
    SetUp();
    const RunRecord second = play();

    ASSERT_EQ(first.endStatus, 0);
    EXPECT_EQ(first.floors.size(), 7u);  // six floors and the balcony between the blocks
    ASSERT_EQ(first.bodies.size(), 3u);  // start, one synchronisation, end
    EXPECT_EQ(first.bodies[0].rfind("dungeon/start ", 0), 0u);
    EXPECT_EQ(first.bodies[1].rfind("dungeon/next ", 0), 0u);
    EXPECT_EQ(first.bodies[2].rfind("dungeon/end ", 0), 0u);
    EXPECT_GE(first.battleCount, 6);  // at least one a floor on the way
    EXPECT_EQ(first.battleCount, second.battleCount);
    EXPECT_NE(first.battles.find("step 1 "), std::string::npos);
    EXPECT_EQ(first.floors, second.floors);
    EXPECT_EQ(first.battles, second.battles);
    EXPECT_EQ(first.bodies, second.bodies);
}

}  // namespace
}  // namespace tovra
