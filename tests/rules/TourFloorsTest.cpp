// The floors the local server serves the desktop host's tour (platform/gameserver/TourAnswers.h)
// through the own tower's floor builder and the maze generator, over many draws: the tour's
// lines swipe once from the start and expect the room they come for, so every draw must lay it
// out the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/gameserver/TourAnswers.h"
#include "platform/gameserver/TourEventAnswers.h"
#include "rules/DungeonGenerator.h"
#include "tests/support/JsonHelpers.h"

namespace {

using platform::testing::TourAnswers;
using tovra::FloorModel;
using tovra::RoomModel;

class TourFloorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tovra::DungeonGenerator::install();
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_PLAYER);
    }
    void TearDown() override {
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_NONE);
        tovra::RandomManager::getInstance()->rules().seed(1);
    }
};

// One column from the far end: the decoration picture, the start, the room the line comes for
// (a swipe towards the near end away), the goal.
TEST_F(TourFloorsTest, EveryDrawPutsTheRoomTheTourComesForOneSwipePastTheStart) {
    struct Case {
        int potions;
        int next;  // the room's type
        int gate;  // between the start and it
        int key;   // the key its door wants
    };
    for (const Case& c : {Case{1, tovra::ROOM_TYPE_MONSTER, RoomModel::GATE_OPEN, 0},
                          Case{TourAnswers::kPotionsForTheTicket, tovra::ROOM_TYPE_ITEM, RoomModel::GATE_OPEN, 0},
                          Case{0, tovra::ROOM_TYPE_KEY_BOSS, RoomModel::GATE_DOOR, TourAnswers::kDoorKeyId}}) {
        SCOPED_TRACE(std::to_string(c.potions) + " potions");
        const auto answer = testsupport::parseJson(TourAnswers::dungeonStart(c.potions));
        json_t* floors = json_object_get(answer.get(), "floors");
        ASSERT_EQ(json_array_size(floors), 3u);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            tovra::RandomManager::getInstance()->rules().seed(seed);
            for (size_t f = 0; f < 3; ++f) {
                const auto floor = FloorModel::createFloorWithDeco(json_array_get(floors, f));
                ASSERT_TRUE(floor) << seed;
                const auto rooms = floor->getRooms();
                ASSERT_EQ(rooms.size(), 4u) << seed;
                EXPECT_EQ(floor->getStartX(), 0) << seed;
                ASSERT_EQ(floor->getStartY(), 1) << seed;
                EXPECT_EQ(floor->getGoalY(), 3) << seed;
                EXPECT_EQ(rooms[0]->getType(), tovra::ROOM_TYPE_DECO) << seed;
                EXPECT_EQ(rooms[2]->getType(), c.next) << seed;
                EXPECT_EQ(rooms[1]->getGate(tovra::DIRECTION_DOWN), c.gate) << seed;
                EXPECT_EQ(rooms[2]->getIntData("key_id"), c.key) << seed;
            }
        }
    }
}

// The event tower's floors, built as an event tower's are: one column from the far end, the
// mural, the start, then the goal on the lower floors, the boss and the goal on the top one.
TEST_F(TourFloorsTest, EveryDrawOfTheEventTowerPutsWhatComesNextOneSwipePastTheStart) {
    using platform::testing::TourEventAnswers;
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_EVENT);
    const auto answer = testsupport::parseJson(TourEventAnswers::dungeonStart());
    json_t* floors = json_object_get(answer.get(), "floors");
    ASSERT_EQ(json_array_size(floors), static_cast<size_t>(TourEventAnswers::kTowerHeight));
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        tovra::RandomManager::getInstance()->rules().seed(seed);
        for (size_t f = 0; f < 3; ++f) {
            SCOPED_TRACE("floor " + std::to_string(f + 1) + ", seed " + std::to_string(seed));
            const bool top = f == 2;
            const auto floor = FloorModel::create(json_array_get(floors, f));
            ASSERT_TRUE(floor);
            const auto rooms = floor->getRooms();
            ASSERT_EQ(rooms.size(), top ? 4u : 3u);
            EXPECT_EQ(floor->getStartX(), 0);
            ASSERT_EQ(floor->getStartY(), 1);
            EXPECT_EQ(floor->getGoalY(), top ? 3 : 2);
            EXPECT_EQ(rooms[0]->getType(), tovra::ROOM_TYPE_MURAL);
            EXPECT_EQ(rooms[1]->getGate(tovra::DIRECTION_DOWN), RoomModel::GATE_OPEN);
            if (top) {
                EXPECT_EQ(rooms[2]->getType(), tovra::ROOM_TYPE_BOSS);
                const auto boss = testsupport::parseJson(rooms[2]->getData());
                EXPECT_EQ(json_integer_value(json_array_get(json_object_get(boss.get(), "boss_id"), 0)),
                          TourEventAnswers::kBoss);
            } else {
                EXPECT_EQ(rooms[2]->getType(), tovra::ROOM_TYPE_GOAL);
            }
        }
    }
}

}  // namespace
