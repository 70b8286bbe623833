// The central tower's runs the local server serves only the desktop host's tour: answered for the
// central tower's start alone, and laid out by the client's own floor generator so that a run
// below the top block starts in the boss room and one of the top block has its goal next to the
// start, whatever the draws and whether or not the block hangs a mural there; and the tables that
// let the tour's player climb there and beat the last boss.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "app/RandomManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "master/sample/SampleRecordRows.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/gameserver/TourCentralAnswers.h"
#include "rules/DungeonGenerator.h"

namespace {

using platform::testing::GameServerFixture;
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

// The tables are the sample master's, but for the central tower's story row, which lets the
// player climb to the tower's top, and the last boss's two waves, added; the version object names
// each with its size and hash, at the path it is served on.
TEST(TourCentralAnswers, TheServedTablesAreTheSamplesWithTheTopAndTheLastBoss) {
    struct Case {
        const char* table;
        int type;
        const char* changed;  // the row that differs from the sample's, or is added
    };
    json_t* version = json_loads(TourCentralAnswers::masterVersion("https://127.0.0.1:4433/").c_str(), 0, nullptr);
    ASSERT_EQ(json_object_size(version), 2u);
    for (const Case& c : {Case{TourCentralAnswers::kScenario, tovra::MASTER_SCENARIO, "3"},
                          Case{TourCentralAnswers::kMonster, tovra::MASTER_MONSTER, nullptr}}) {
        SCOPED_TRACE(c.table);
        json_t* sample = json_object();
        tovra::SampleRecordRows::addTo(c.type, sample);
        if (json_object_size(sample) == 0) json_object_update(sample, tovra::SampleMasterData::table(c.type, 0).get());
        ASSERT_GT(json_object_size(sample), 0u);
        const std::string rows = TourCentralAnswers::rowsOf(c.table);
        json_t* served = json_loads(rows.c_str(), 0, nullptr);
        ASSERT_NE(served, nullptr) << rows;
        const char* key;
        json_t* row;
        json_object_foreach(sample, key, row) {
            SCOPED_TRACE(key);
            if (c.changed && std::string(key) == c.changed) continue;
            EXPECT_TRUE(json_equal(row, json_object_get(served, key)));
        }
        json_t* table = json_object_get(version, c.table);
        EXPECT_EQ(json_integer_value(json_object_get(table, "size")), static_cast<json_int_t>(rows.size()));
        EXPECT_STREQ(json_string_value(json_object_get(table, "hash")), GameServerFixture::md5Hex(rows).c_str());
        EXPECT_EQ(std::string(json_string_value(json_object_get(table, "path"))),
                  "https://127.0.0.1:4433" + TourCentralAnswers::pathOf(c.table));
        if (c.type == tovra::MASTER_SCENARIO) {
            EXPECT_EQ(json_object_size(served), json_object_size(sample));
            json_t* central = json_object_get(served, "3");
            EXPECT_EQ(json_integer_value(json_object_get(central, "tower_type")), 3);
            EXPECT_EQ(json_integer_value(json_object_get(central, "available_height")), TourCentralAnswers::kTowerHeight);
        } else {
            EXPECT_EQ(json_object_size(served), json_object_size(sample) + 2);
            for (const int boss : TourCentralAnswers::kFinalBosses) {
                json_t* added = json_object_get(served, std::to_string(boss).c_str());
                ASSERT_NE(added, nullptr) << boss;
                EXPECT_EQ(json_integer_value(json_object_get(added, "id")), boss);
                // Weaker than the sample's boss, which the tour's party beats.
                json_t* sampleBoss = json_object_get(sample, std::to_string(TourCentralAnswers::kBoss).c_str());
                EXPECT_LE(json_integer_value(json_object_get(added, "hp")), json_integer_value(json_object_get(sampleBoss, "hp")));
                EXPECT_LE(json_integer_value(json_object_get(added, "attack")),
                          json_integer_value(json_object_get(sampleBoss, "attack")));
            }
        }
        json_decref(served);
        json_decref(sample);
    }
    EXPECT_EQ(TourCentralAnswers::rowsOf("item"), "");
    json_decref(version);
}

}  // namespace
