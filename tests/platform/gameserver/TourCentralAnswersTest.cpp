// The central tower's runs the local server serves only the desktop host's tour: answered for the
// central tower's start alone, and laid out by the client's own floor generator so that the run
// starts in the boss room, whatever the draws and whether or not the block hangs a mural there.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "app/RandomManager.h"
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
            EXPECT_EQ(answer->body, TourCentralAnswers::dungeonStart());
        }
    }
}

TEST(TourCentralAnswers, EveryServedFloorStartsInTheBossRoom) {
    tovra::DungeonGenerator::install();
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    json_t* answer = json_loads(TourCentralAnswers::dungeonStart().c_str(), 0, nullptr);
    json_t* floors = json_object_get(answer, "floors");
    ASSERT_EQ(json_array_size(floors), 3u);
    for (int seed = 1; seed <= 40; ++seed) {
        tovra::RandomManager::getInstance()->rules().seed(seed);
        for (size_t f = 0; f < 3; ++f) {
            // A block of the central tower hangs a mural on one of its floors, drawn at random.
            for (const bool mural : {false, true}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", floor " + std::to_string(f) + (mural ? ", mural" : ""));
                json_t* served = json_array_get(floors, f);
                const auto floor = mural ? tovra::FloorModel::createMuralFloor(served, 1) : tovra::FloorModel::create(served);
                ASSERT_NE(floor, nullptr);
                const auto start = floor->getRoom(floor->getStartX() + floor->getStartY() * floor->getWidth());
                ASSERT_NE(start, nullptr);
                ASSERT_EQ(start->getType(), tovra::ROOM_TYPE_BOSS);
                EXPECT_NE(start->getData().find("[" + std::to_string(TourCentralAnswers::kBoss) + "]"), std::string::npos)
                    << start->getData();
            }
        }
    }
    json_decref(answer);
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_NONE);
}

}  // namespace
