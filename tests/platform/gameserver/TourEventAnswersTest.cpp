// The event tower the local server serves only the desktop host's tour: which requests it takes
// (the runs of its own tower, nothing else), the end's ranking from the run's score pieces, and
// the master tables that define it.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "platform/gameserver/TourAnswers.h"
#include "platform/gameserver/TourEventAnswers.h"

#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "master/sample/SampleRecordRows.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::ServedMasterRows;
using platform::testing::TourAnswers;
using platform::testing::TourEventAnswers;

GameServerFixture::Request request(const std::string& action, const std::string& body) {
    GameServerFixture::Request r;
    r.action = action;
    r.body = body;
    return r;
}

json_t* parsed(const std::string& body) {
    json_t* root = json_loads(body.c_str(), 0, nullptr);
    EXPECT_NE(root, nullptr) << body;
    return root;
}

// The rooms of a start answer's floors, by their type, floor by floor.
std::string roomTypes(const std::string& body) {
    json_t* root = parsed(body);
    std::string out;
    size_t f;
    json_t* floor;
    json_array_foreach(json_object_get(root, "floors"), f, floor) {
        out += out.empty() ? "" : " | ";
        size_t r;
        json_t* room;
        json_array_foreach(json_object_get(floor, "rooms"), r, room) {
            out += (r ? " " : "") + std::string(json_string_value(json_object_get(room, "type")));
        }
    }
    json_decref(root);
    return out;
}

TEST(TourEventAnswers, AnswersTheRunsOfItsOwnTowerOnly) {
    struct Case {
        const char* action;
        const char* body;
        bool answered;
    };
    for (const Case& c : {
             Case{"dungeon/start", R"({"tower_type": 5, "tower_id": "3", "potion_count": 0})", true},
             Case{"dungeon/start", R"({"tower_type": "5", "tower_id": 3})", true},
             Case{"dungeon/end", R"({"tower_type": 5, "tower_id": "3"})", true},
             Case{"dungeon/start", R"({"tower_type": 5, "tower_id": "1"})", false},  // the sample's event
             Case{"dungeon/start", R"({"tower_type": 1, "tower_id": "3"})", false},  // a player's tower
             Case{"dungeon/start", R"({"tower_type": 3, "tower_id": "3"})", false},
             Case{"dungeon/start", R"({"potion_count": 1})", false},
             Case{"dungeon/next", R"({"tower_type": 5, "tower_id": "3"})", false},
             Case{"user_data", R"({"tower_type": 5, "tower_id": "3"})", false},
             Case{"dungeon/start", "not json", false},
         }) {
        SCOPED_TRACE(std::string(c.action) + " " + c.body);
        EXPECT_EQ(TourEventAnswers::answer(request(c.action, c.body)).has_value(), c.answered);
    }
    // Through the tour's answers: the event tower's floors for its runs, the own tower's for the
    // others.
    const std::string eventFloors = "mural | mural | mural boss";
    EXPECT_EQ(roomTypes(TourAnswers::answer(request("dungeon/start", R"({"tower_type": 5, "tower_id": "3"})"))->body),
              eventFloors);
    EXPECT_NE(roomTypes(TourAnswers::answer(request("dungeon/start", R"({"tower_type": 1, "tower_id": "u1"})"))->body),
              eventFloors);
}

// The end names the event's ranking open and scores the run's pieces as the battle sent them,
// in either of the client's forms (a number or its decimal text).
TEST(TourEventAnswers, TheEndRanksTheRunByTheScorePiecesItSent) {
    const auto answer = TourEventAnswers::answer(request(
        "dungeon/end", R"({"tower_type": 5, "tower_id": "3", "battle_ranking_attack_score": "1200",
                           "battle_ranking_guard_score": 85, "battle_ranking_turn_score": "4"})"));
    ASSERT_TRUE(answer.has_value());
    json_t* root = parsed(answer->body);
    EXPECT_EQ(json_integer_value(json_object_get(root, "event_tower_status")), 1) << "the ranking is open";
    json_t* ranking = json_object_get(root, "coin_ranking");
    EXPECT_EQ(json_integer_value(json_object_get(ranking, "rank")), 1);
    EXPECT_TRUE(json_is_true(json_object_get(ranking, "is_new_record")));
    EXPECT_EQ(json_integer_value(json_object_get(ranking, "ranking_points")), 1200 + 85 + 4);
    EXPECT_TRUE(json_is_array(json_object_get(ranking, "ranking_list")));
    json_t* detail = json_object_get(ranking, "score_detail");
    EXPECT_EQ(json_integer_value(json_object_get(detail, "attack")), 1200);
    EXPECT_EQ(json_integer_value(json_object_get(detail, "guard")), 85);
    EXPECT_EQ(json_integer_value(json_object_get(detail, "turn")), 4);
    json_decref(root);
}

// The event the tour's player is served (its rows added to the sample's, as the host hands them
// in): of the damage-ranking kind, one block high, listed above the sample's, its levels a pattern
// the tower levels have (without one its entry refuses every weapon), its tower with turns of its
// own.
TEST(TourEventAnswers, TheServedEventIsADamageRankingTowerWithLevelsAndTurns) {
    testsupport::TempDir dir;
    ASSERT_TRUE(tovra::SampleMasterData::write(dir.path()));
    ServedMasterRows master;
    ASSERT_GT(master.readFolder(dir.path()), 2);
    const std::string id = std::to_string(TourEventAnswers::kEventId);
    json_t* events = parsed(TourAnswers::rowsOf(master, TourEventAnswers::kEvent));
    json_t* event = json_object_get(events, id.c_str());
    EXPECT_EQ(json_integer_value(json_object_get(event, "ranking_type")), 2);
    EXPECT_EQ(json_integer_value(json_object_get(event, "max_tower_height")), TourEventAnswers::kTowerHeight);
    EXPECT_TRUE(json_is_true(json_object_get(event, "available")));
    EXPECT_GT(json_integer_value(json_object_get(event, "priority")),
              json_integer_value(json_object_get(json_object_get(events, "1"), "priority")));
    json_t* levels = json_object();
    tovra::SampleRecordRows::addTo(tovra::MASTER_TOWER_LEVEL, levels);
    bool patterned = false;
    const char* key;
    json_t* level;
    json_object_foreach(levels, key, level) {
        patterned = patterned || json_equal(json_object_get(level, "level_pattern_id"),
                                            json_object_get(event, "tower_level_pattern_id"));
    }
    EXPECT_TRUE(patterned);
    json_decref(levels);
    json_decref(events);
    json_t* configs = parsed(TourAnswers::rowsOf(master, TourEventAnswers::kTowerConfig));
    bool configured = false;
    json_t* config;
    json_object_foreach(configs, key, config) {
        configured = configured || (json_integer_value(json_object_get(config, "tower_type")) == 5 &&
                                    json_integer_value(json_object_get(config, "tower_id")) == TourEventAnswers::kEventId &&
                                    json_integer_value(json_object_get(config, "start_turn")) > 0);
    }
    EXPECT_TRUE(configured) << "the event's tower has turns of its own";
    json_decref(configs);
}

}  // namespace
