// The central tower's runs the local server serves only the desktop host's tour: answered for the
// central tower's start alone, and laid out by the client's own floor generator so that a run
// below the top block starts in the boss room and one of the top block has its goal next to the
// start, whatever the draws and whether or not the block hangs a mural there; and the tables that
// let the tour's player climb there and beat the last boss.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "app/RandomManager.h"
#include "master/sample/SampleMasterData.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/gameserver/ServedMasterRows.h"
#include "platform/gameserver/TourAnswers.h"
#include "platform/gameserver/TourCentralAnswers.h"
#include "rules/DungeonGenerator.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::ServedMasterRows;
using platform::testing::TourAnswers;
using platform::testing::TourCentralAnswers;

GameServerFixture::Request request(const std::string& action, const std::string& body) {
    GameServerFixture::Request r;
    r.action = action;
    r.body = body;
    return r;
}

TEST(TourCentralAnswers, OnlyTheCentralTowersStartIsAnswered) {
    struct Case {
        const char* action;
        const char* body;
        bool answered;
    };
    for (const Case& c : {Case{"dungeon/start", R"({"tower_type": 3, "tower_floor": 1})", true},
                          Case{"dungeon/start", R"({"tower_type": "3"})", true},
                          Case{"dungeon/start", R"({"tower_type": 1, "potion_count": 2})", false},
                          Case{"dungeon/start", R"({"tower_type": 5})", false},
                          Case{"dungeon/start", R"({})", false},
                          Case{"dungeon/start", "not json", false},
                          Case{"dungeon/next", R"({"tower_type": 3})", false},
                          Case{"dungeon/end", R"({"tower_type": 3})", false},
                          Case{"user_data", R"({"tower_type": 3})", false}}) {
        SCOPED_TRACE(std::string(c.action) + " " + c.body);
        const auto answer = TourCentralAnswers::answer(request(c.action, c.body));
        ASSERT_EQ(answer.has_value(), c.answered);
        if (answer) {
            EXPECT_EQ(answer->body, TourCentralAnswers::dungeonStart(1));
        }
    }
    // The top block's start gets the floors that lead to the ending.
    const auto top = TourCentralAnswers::answer(request("dungeon/start", R"({"tower_type": 3, "tower_floor": "64"})"));
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->body, TourCentralAnswers::dungeonStart(TourCentralAnswers::kTopBlockFloor));
    EXPECT_NE(top->body, TourCentralAnswers::dungeonStart(1));
}

// Each served floor as the client lays it out: below the top block the start is the boss room;
// in the top block the start has the goal next to it, up or down, and nothing else is on the
// floor.
TEST(TourCentralAnswers, TheServedFloorsLeadStraightToTheBossOrTheGoal) {
    tovra::DungeonGenerator::install();
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    for (const int entry : {1, TourCentralAnswers::kTopBlockFloor}) {
        json_t* answer = json_loads(TourCentralAnswers::dungeonStart(entry).c_str(), 0, nullptr);
        json_t* floors = json_object_get(answer, "floors");
        ASSERT_EQ(json_array_size(floors), 3u);
        // The block's three floors are served alike.
        for (size_t f = 1; f < 3; ++f) EXPECT_TRUE(json_equal(json_array_get(floors, f), json_array_get(floors, 0)));
        json_t* served = json_array_get(floors, 0);
        // A block of the central tower hangs a mural on one of its floors, drawn at random; that
        // floor's layout gives the mural up only after its every attempt failed, so it is slow
        // and drawn on fewer seeds.
        for (const bool mural : {false, true}) {
            for (int seed = 1; seed <= (mural ? 4 : 40); ++seed) {
                SCOPED_TRACE("entry " + std::to_string(entry) + ", seed " + std::to_string(seed) + (mural ? ", mural" : ""));
                tovra::RandomManager::getInstance()->rules().seed(seed);
                const auto floor = mural ? tovra::FloorModel::createMuralFloor(served, 1) : tovra::FloorModel::create(served);
                ASSERT_NE(floor, nullptr);
                ASSERT_EQ(floor->getWidth(), 1);
                ASSERT_EQ(floor->getHeight(), 2);
                const int startY = floor->getStartY();
                const auto start = floor->getRoom(startY);
                const auto other = floor->getRoom(1 - startY);
                ASSERT_NE(start, nullptr);
                ASSERT_NE(other, nullptr);
                EXPECT_EQ(other->getType(), tovra::ROOM_TYPE_GOAL);
                EXPECT_EQ(floor->getGoalY(), 1 - startY);
                if (entry < TourCentralAnswers::kTopBlockFloor) {
                    ASSERT_EQ(start->getType(), tovra::ROOM_TYPE_BOSS);
                    EXPECT_NE(start->getData().find("[" + std::to_string(TourCentralAnswers::kBoss) + "]"), std::string::npos)
                        << start->getData();
                } else {
                    EXPECT_EQ(start->getType(), tovra::ROOM_TYPE_START);
                }
            }
        }
        json_decref(answer);
    }
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_NONE);
}

// The tables the tour's player is served (the sample's, as the host hands them in, amended): the
// central tower's story row lets the player climb to the tower's top, and the last boss's two
// waves are added, weaker than the sample boss the tour's party beats.
TEST(TourCentralAnswers, TheServedTablesLetThePlayerClimbToTheTopAndBeatTheLastBoss) {
    testsupport::TempDir dir;
    ASSERT_TRUE(tovra::SampleMasterData::write(dir.path()));
    ServedMasterRows master;
    ASSERT_GT(master.readFolder(dir.path()), 2);
    json_t* story = json_loads(TourAnswers::rowsOf(master, TourCentralAnswers::kScenario).c_str(), 0, nullptr);
    json_t* central = json_object_get(story, "3");
    EXPECT_EQ(json_integer_value(json_object_get(central, "tower_type")), TourCentralAnswers::kCentralTower);
    EXPECT_EQ(json_integer_value(json_object_get(central, "available_height")), TourCentralAnswers::kTowerHeight);
    json_decref(story);
    json_t* monsters = json_loads(TourAnswers::rowsOf(master, TourCentralAnswers::kMonster).c_str(), 0, nullptr);
    json_t* sampleBoss = json_object_get(monsters, std::to_string(TourCentralAnswers::kBoss).c_str());
    ASSERT_NE(sampleBoss, nullptr);
    for (const int boss : TourCentralAnswers::kFinalBosses) {
        SCOPED_TRACE(boss);
        json_t* added = json_object_get(monsters, std::to_string(boss).c_str());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(json_integer_value(json_object_get(added, "id")), boss);
        EXPECT_LE(json_integer_value(json_object_get(added, "hp")), json_integer_value(json_object_get(sampleBoss, "hp")));
        EXPECT_LE(json_integer_value(json_object_get(added, "attack")),
                  json_integer_value(json_object_get(sampleBoss, "attack")));
    }
    json_decref(monsters);
}

}  // namespace
