// The maze floor generator: a floor laid out by hand from chosen raw draws, golden floors of
// fixed seeds, the promises that hold over a thousand seeds (perfect maze, goal, bosses, keys,
// murals, shop cell, draw count), the bound on boss rejections and the sizes without a floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorGenerator.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "rules/DungeonGenerator.h"
#include "tests/support/JsonHelpers.h"

namespace {

using tovra::DungeonGenerator;
using tovra::FloorModel;
using tovra::RoomModel;
using Rooms = DungeonGenerator::Rooms;

tovra::RandomStream& rules() { return tovra::RandomManager::getInstance()->rules(); }

// A raw output that makes generate() give v.
uint32_t rawForGenerate(int v) { return static_cast<uint32_t>(v) * 4294967u; }

// Templates the way makeFloor splits them.
struct Templates {
    Rooms statics;
    Rooms floatings;
    explicit Templates(const std::vector<std::string>& entries)
    {
        for (const auto& entry : entries) {
            auto json = testsupport::parseJson(entry);
            const auto type =
                FloorModel::convertRoomTypeStringToId(json_string_value(json_object_get(json.get(), "type")));
            (FloorModel::isStaticEvent(type) ? statics : floatings).push_back(RoomModel::create(type, json.get()));
        }
    }
};

class DungeonGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
        rules().seed(1);
        rules().resetDrawCount();
    }
    void TearDown() override
    {
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_NONE);
        rules().seed(1);
    }
};

int neighbour(int index, int direction, int width)
{
    static const int dx[] = {0, 1, 0, -1};
    static const int dy[] = {-1, 0, 1, 0};
    return index + dx[direction] + dy[direction] * width;
}

bool inside(int index, int direction, int width, int height)
{
    const int x = index % width, y = index / width;
    switch (direction) {
    case 0: return y > 0;
    case 1: return x < width - 1;
    case 2: return y < height - 1;
    default: return x > 0;
    }
}

// Rows of "type:gates" cells, gates up/right/down/left; a compact picture of a floor.
std::string picture(const FloorModel& floor)
{
    std::ostringstream out;
    out << floor.getWidth() << "x" << floor.getHeight() << " start " << floor.getStartX() << "," << floor.getStartY()
        << " goal " << floor.getGoalX() << "," << floor.getGoalY() << " shop " << floor.getShopX() << ","
        << floor.getShopY() << (floor.getIsBossFloor() ? " boss" : "") << "\n";
    const auto rooms = floor.getRooms();
    for (int y = 0; y < floor.getHeight(); ++y) {
        for (int x = 0; x < floor.getWidth(); ++x) {
            const auto& room = rooms[x + y * floor.getWidth()];
            out << (x ? " " : "") << room->getType() << ":" << room->getGate(0) << room->getGate(1) << room->getGate(2)
                << room->getGate(3);
        }
        out << "\n";
    }
    return out.str();
}

// Perfect maze: every side is open on both rooms or on neither, n - 1 connections, all rooms
// reachable.
void expectPerfectMaze(const FloorModel& floor)
{
    const int w = floor.getWidth(), h = floor.getHeight(), n = w * h;
    const auto rooms = floor.getRooms();
    ASSERT_EQ(static_cast<int>(rooms.size()), n);
    int connections = 0;
    for (int i = 0; i < n; ++i) {
        for (int d = 0; d < 4; ++d) {
            if (!inside(i, d, w, h)) {
                ASSERT_EQ(rooms[i]->getGate(d), 0) << "room " << i << " opens out of the floor";
                continue;
            }
            const int j = neighbour(i, d, w);
            ASSERT_EQ(rooms[i]->getGate(d) != 0, rooms[j]->getGate((d + 2) % 4) != 0) << i << " / " << j;
            connections += (d == 1 || d == 2) && rooms[i]->getGate(d) != 0;
        }
    }
    EXPECT_EQ(connections, n - 1);
    std::vector<char> seen(n, 0);
    std::queue<int> open;
    open.push(0);
    seen[0] = 1;
    int reached = 0;
    while (!open.empty()) {
        const int i = open.front();
        open.pop();
        ++reached;
        for (int d = 0; d < 4; ++d) {
            if (inside(i, d, w, h) && rooms[i]->getGate(d) != 0 && !seen[neighbour(i, d, w)]) {
                seen[neighbour(i, d, w)] = 1;
                open.push(neighbour(i, d, w));
            }
        }
    }
    EXPECT_EQ(reached, n);
}

int findType(const FloorModel& floor, int type)
{
    const auto rooms = floor.getRooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i]->getType() == type) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(DungeonGeneratorTest, ThreeByThreeFromChosenDraws)
{
    // Shuffle: eleven draws of 0 move the last wall (1,2 right) to the front, the others keep
    // their order. Kruskal then opens 7-8, 0-1, 0-3, 1-2, 1-4, 2-5, 3-6, 4-7:
    //   0-1-2
    //   | | |
    //   3 4 5
    //   | |
    //   6 7-8
    // Start: generate() 4 and 0 give (1, 0). Breadth first from 1 (up, down, left, right):
    // 1, 4 0 2, 7 3 5, 8 6. Goal: u = 0.5 gives floor(0.5 x 0.2 x 3 x 3) = 0, so position 8:
    // room 6. The seven free rooms 0 2 3 4 5 7 8 shuffled by six draws of 0 become 8 0 2 3 4 5 7:
    // the shop goes to room 8, the monster to room 0.
    std::vector<uint32_t> raws(11, 0);
    raws.push_back(rawForGenerate(4));
    raws.push_back(rawForGenerate(0));
    raws.push_back(0x80000000u);
    raws.insert(raws.end(), 6, 0);
    rules().feedRaw(raws);
    Templates t({R"({"type": "dungeon_shop", "id": 3})", R"({"type": "monster", "level": 2})"});
    const auto floor = DungeonGenerator::generate(t.statics, t.floatings, 3, 3);
    ASSERT_TRUE(floor);
    EXPECT_EQ(rules().getDrawCount(), 20u);
    EXPECT_EQ(picture(*floor),
              "3x3 start 1,0 goal 0,2 shop 2,2\n"
              "3:0110 1:0111 0:0011\n"
              "0:1010 0:1010 0:1000\n"
              "2:1000 0:1100 15:0001\n");
    EXPECT_EQ(floor->getRooms()[8]->getData(), R"({"type": "dungeon_shop", "id": 3})");

    // The same draws in the underground tower: the goal comes from getInt(0, 9) instead; a raw
    // output near the top gives 8 there (position 1: room 4) and u close to 1 elsewhere
    // (floor(1.8) = 1, position 7: room 8).
    struct Case {
        tovra::TowerType tower;
        int goal;
    } cases[] = {{tovra::TOWER_TYPE_UNDERGROUND, 4}, {tovra::TOWER_TYPE_EVENT, 8}};
    for (const auto& c : cases) {
        tovra::DungeonManager::getInstance()->setTowerType(c.tower);
        raws[13] = 0xFFFFFF00u;
        rules().feedRaw(raws);
        const auto other = DungeonGenerator::generate({}, {}, 3, 3);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->getGoalX() + other->getGoalY() * 3, c.goal) << c.tower;
        rules().seed(1);
    }
}

TEST_F(DungeonGeneratorTest, GoldenFloors)
{
    struct Case {
        int width, height;
        std::vector<std::string> entries;
        const char* golden;
    };
    const Case cases[] = {
        {2, 1, {R"({"type": "monster"})"}, "2x1 start 0,0 goal 1,0 shop 0,0\n1:0100 2:0001\n"},
        {3, 3, {R"({"type": "monster"})", R"({"type": "item"})", R"({"type": "mural", "mural_id": 2})"},
         "3x3 start 1,0 goal 0,1 shop 0,0\n"
         "0:0100 1:0111 3:0001\n"
         "2:0010 6:1110 17:0011\n"
         "0:1100 0:1001 0:1000\n"},
        {5, 3, {R"({"type": "dungeon_shop"})", R"({"type": "key_item"})", R"({"type": "monster"})"},
         "5x3 start 0,0 goal 4,2 shop 2,2\n"
         "1:0010 0:0210 10:0001 0:0110 0:0001\n"
         "0:1100 0:1011 0:0110 0:1011 0:0010\n"
         "0:0100 3:1101 15:1001 0:1100 2:1001\n"},
        // The locked boss in front of the dead-end goal: a door toward the goal on its own
        // side, and one toward it on the room it is entered from.
        {3, 3, {R"({"type": "boss", "key_id": 7})", R"({"type": "monster"})"},
         "3x3 start 1,0 goal 0,1 shop 0,0 boss\n"
         "0:0100 1:0111 3:0001\n"
         "2:0010 0:1110 0:0011\n"
         "12:2100 0:1002 0:1000\n"},
    };
    for (const auto& c : cases) {
        rules().seed(24);
        Templates t(c.entries);
        const auto floor = DungeonGenerator::generate(t.statics, t.floatings, c.width, c.height);
        ASSERT_TRUE(floor);
        EXPECT_EQ(picture(*floor), c.golden);
    }
}

TEST_F(DungeonGeneratorTest, PromisesOverAThousandSeeds)
{
    struct Case {
        int width, height;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {5, 3, {R"({"type": "dungeon_shop"})", R"({"type": "monster"})", R"({"type": "item"})"}},
        {5, 3, {R"({"type": "boss"})", R"({"type": "key_item"})", R"({"type": "mural", "mural_id": 1})"}},
        {4, 4, {R"({"type": "boss", "key_id": 5})", R"({"type": "key_monster"})", R"({"type": "deco"})"}},
        {6, 5, {R"({"type": "seq_boss", "key_id": 5})", R"({"type": "spa"})"}},
    };
    bool shopInRoomSeven = false;
    for (const auto& c : cases) {
        Templates t(c.entries);
        const int n = c.width * c.height;
        const int walls = (c.width - 1) * c.height + c.width * (c.height - 1);
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            rules().seed(seed);
            rules().resetDrawCount();
            const auto floor = DungeonGenerator::generate(t.statics, t.floatings, c.width, c.height);
            ASSERT_TRUE(floor) << seed;
            expectPerfectMaze(*floor);
            const auto rooms = floor->getRooms();
            const int start = floor->getStartX() + floor->getStartY() * c.width;
            const int goal = floor->getGoalX() + floor->getGoalY() * c.width;
            ASSERT_EQ(rooms[start]->getType(), tovra::ROOM_TYPE_START);
            ASSERT_EQ(rooms[goal]->getType(), tovra::ROOM_TYPE_GOAL);
            ASSERT_NE(start, goal);
            int free = 0;
            for (int i = 0; i < n; ++i) {
                const auto& room = *rooms[i];
                const int type = room.getType();
                if (type == tovra::ROOM_TYPE_KEY_ITEM || type == tovra::ROOM_TYPE_KEY_MONSTER) {
                    ASSERT_EQ(room.getOpenCount(), 1) << seed;
                    const int d = room.getOpenDirection().front();
                    EXPECT_EQ(rooms[neighbour(i, d, c.width)]->getGate((d + 2) % 4), RoomModel::GATE_DOOR) << seed;
                }
                if (type == tovra::ROOM_TYPE_MURAL || type == tovra::ROOM_TYPE_DECO) {
                    EXPECT_TRUE(room.canPlaceMural()) << seed;
                }
                if (type == tovra::ROOM_TYPE_DUNGEON_SHOP) {
                    EXPECT_EQ(floor->getShopX(), i % c.width);
                    EXPECT_EQ(floor->getShopY(), i / c.width);
                    if (c.width == 5 && c.height == 3 && i == 7) {
                        shopInRoomSeven = floor->getShopX() == 2 && floor->getShopY() == 1;
                    }
                }
                if (!FloorModel::isStaticEvent(type)) ++free;
            }
            if (floor->getIsBossFloor()) {
                ASSERT_EQ(rooms[goal]->getOpenCount(), 1) << seed;
                const int d = rooms[goal]->getOpenDirection().front();
                const int front = neighbour(goal, d, c.width);
                EXPECT_EQ(rooms[front]->getGate((d + 2) % 4), RoomModel::GATE_DOOR) << seed;
                const int bossType = t.statics.front()->getType();
                EXPECT_EQ(rooms[front]->getType(), bossType) << seed;
                if (bossType == tovra::ROOM_TYPE_KEY_BOSS) {
                    const int way = rooms[front]->getOpenDirection().front();
                    EXPECT_EQ(rooms[neighbour(front, way, c.width)]->getGate((way + 2) % 4), RoomModel::GATE_DOOR);
                }
            } else if (c.entries.size() == 3 && t.statics.empty()) {
                // One attempt: the wall shuffle, the start, the goal, the floating shuffle.
                EXPECT_EQ(rules().getDrawCount(), static_cast<uint64_t>(walls - 1 + 3 + free - 1)) << seed;
            }
        }
    }
    EXPECT_TRUE(shopInRoomSeven);
}

TEST_F(DungeonGeneratorTest, DrawCountPerAttemptWithAMural)
{
    // A mural on a 4 x 3 floor without boss or keys: one attempt always succeeds; its draws are
    // the wall shuffle, two for the start, one for the goal, the candidates less one, the free
    // rooms less one.
    Templates t({R"({"type": "mural", "mural_id": 1})", R"({"type": "monster"})"});
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        rules().seed(seed);
        rules().resetDrawCount();
        const auto floor = DungeonGenerator::generate(t.statics, t.floatings, 4, 3);
        ASSERT_TRUE(floor);
        int candidates = 0;
        for (const auto& room : floor->getRooms()) {
            const int type = room->getType();
            if (room->canPlaceMural() && type != tovra::ROOM_TYPE_START && type != tovra::ROOM_TYPE_GOAL) ++candidates;
        }
        const int walls = 3 * 3 + 4 * 2;
        const int free = 12 - 3;
        EXPECT_EQ(rules().getDrawCount(), static_cast<uint64_t>(walls - 1 + 3 + (candidates - 1) + free - 1)) << seed;
    }
}

TEST_F(DungeonGeneratorTest, KeyRoomsWithoutRoomUseTheTenThousandthAttempt)
{
    // 2 x 1: the start and the goal leave no free dead end, so every attempt fails its key room;
    // the 10,000th is used without it. Each attempt draws the start twice and the goal once.
    Templates t({R"({"type": "key_item"})", R"({"type": "monster"})"});
    const auto floor = DungeonGenerator::generate(t.statics, t.floatings, 2, 1);
    ASSERT_TRUE(floor);
    EXPECT_EQ(findType(*floor, tovra::ROOM_TYPE_KEY_ITEM), -1);
    EXPECT_EQ(rules().getDrawCount(), 30000u);
}

TEST_F(DungeonGeneratorTest, BoundAndBadSizesGiveNoFloor)
{
    Templates lockedBoss({R"({"type": "boss", "key_id": 3})"});
    EXPECT_FALSE(DungeonGenerator::generate(lockedBoss.statics, {}, 2, 1));
    EXPECT_EQ(rules().getDrawCount(), 20000u);  // 10,000 attempts of two start draws

    const std::pair<int, int> sizes[] = {{0, 3}, {3, 0}, {-2, 4}, {1, 1}, {101, 100}, {70000, 70000}};
    for (const auto& [w, h] : sizes) {
        rules().resetDrawCount();
        EXPECT_FALSE(DungeonGenerator::generate({}, {}, w, h)) << w << "x" << h;
        EXPECT_EQ(rules().getDrawCount(), 0u);
    }
}

TEST_F(DungeonGeneratorTest, SizeTwoGoalIsTheOtherRoomAndRoofBossesOnlyMarkTheFloor)
{
    for (auto tower : {tovra::TOWER_TYPE_UNDERGROUND, tovra::TOWER_TYPE_PLAYER}) {
        tovra::DungeonManager::getInstance()->setTowerType(tower);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            rules().seed(seed);
            const auto floor = DungeonGenerator::generate({}, {}, 1, 2);
            ASSERT_TRUE(floor);
            EXPECT_NE(floor->getStartY(), floor->getGoalY());
        }
    }
    // Static templates of roof bosses only mark the floor; start and goal templates are never
    // copied (the generator draws its own).
    Templates roof({R"({"type": "start"})", R"({"type": "goal"})"});
    auto roofBoss = RoomModel::create();
    roofBoss->setType(tovra::ROOM_TYPE_ROOF_BOSS);
    roof.statics.insert(roof.statics.begin(), roofBoss);
    const auto floor = DungeonGenerator::generate(roof.statics, roof.floatings, 3, 2);
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->getIsBossFloor());
    EXPECT_EQ(findType(*floor, tovra::ROOM_TYPE_ROOF_BOSS), -1);
    int starts = 0;
    for (const auto& room : floor->getRooms()) starts += room->getType() == tovra::ROOM_TYPE_START;
    EXPECT_EQ(starts, 1);
}

TEST_F(DungeonGeneratorTest, ShortestPathAndDoors)
{
    std::vector<uint32_t> raws(11, 0);
    rules().feedRaw(raws);
    auto rooms = DungeonGenerator::createMaze(3, 3);  // the hand-checked maze above
    std::vector<int> path;
    DungeonGenerator::getShortestPath(path, rooms, 6, 8, 3, 3);
    EXPECT_EQ(path, (std::vector<int>{6, 3, 0, 1, 4, 7, 8}));
    DungeonGenerator::getShortestPath(path, rooms, 5, 5, 3, 3);
    EXPECT_EQ(path, std::vector<int>{5});
    rooms[3]->setGate(2, 0);  // cut 3-6 on one side: 6 cannot be reached from 0
    DungeonGenerator::getShortestPath(path, rooms, 0, 6, 3, 3);
    EXPECT_TRUE(path.empty());

    DungeonGenerator::addDoorAt(rooms, 4, 0, 3);  // room 1's gate toward 4
    EXPECT_EQ(rooms[1]->getGate(2), RoomModel::GATE_DOOR);
    EXPECT_EQ(rooms[4]->getGate(0), RoomModel::GATE_OPEN);
}

TEST_F(DungeonGeneratorTest, InstalledAsTheFloorRecordsGenerator)
{
    DungeonGenerator::install();
    auto json = testsupport::parseJson(R"({"width": 4, "height": 3, "rooms": [{"type": "boss"}, {"type": "monster"}]})");
    const auto floor = FloorModel::create(json.get());
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->getIsBossFloor());
    EXPECT_EQ(floor->getRooms().size(), 12u);
    auto tooSmall = testsupport::parseJson(R"({"width": 1, "height": 1, "rooms": []})");
    EXPECT_FALSE(FloorModel::create(tooSmall.get()));
}

}  // namespace
