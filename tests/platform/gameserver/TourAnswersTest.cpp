// What the local server serves only the desktop host's tour: its runs' floors told apart by the
// potions bought at the entry, the sharing event named at the end of a run that found the
// golden ticket, and its player's deck chosen with guardians the deck can find.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdint>
#include <string>

#include "platform/base/Clock.h"
#include "platform/gameserver/TourAnswers.h"

#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "master/sample/SampleRecordRows.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::TourAnswers;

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

TEST(TourAnswers, TheRoomPastTheStartFollowsThePotionsBought) {
    struct Case {
        const char* body;
        const char* type;  // of the room the floors are served for
        int keyId;
        int itemId;
    };
    for (const Case& c : {Case{R"({"potion_count": 0})", "boss", TourAnswers::kDoorKeyId, 0},
                          Case{R"({})", "boss", TourAnswers::kDoorKeyId, 0},
                          Case{R"({"potion_count": 1})", "monster", 0, 0},
                          Case{R"({"potion_count": 3})", "boss", 0, 0},
                          Case{R"({"potion_count": "5"})", "monster", 0, 0},
                          Case{R"({"potion_count": 2})", "item", 0, TourAnswers::kTicketId},
                          Case{R"({"potion_count": "2"})", "item", 0, TourAnswers::kTicketId}}) {
        SCOPED_TRACE(c.body);
        const auto answer = TourAnswers::answer(request("dungeon/start", c.body));
        ASSERT_TRUE(answer.has_value());
        json_t* root = parsed(answer->body);
        json_t* floors = json_object_get(root, "floors");
        ASSERT_EQ(json_array_size(floors), 3u);
        for (size_t f = 0; f < 3; ++f) {
            json_t* first = json_array_get(json_object_get(json_array_get(floors, f), "rooms"), 0);
            EXPECT_STREQ(json_string_value(json_object_get(first, "type")), c.type);
            EXPECT_EQ(json_integer_value(json_object_get(first, "key_id")), c.keyId);
            EXPECT_EQ(json_integer_value(json_object_get(first, "item_id")), c.itemId);
        }
        json_decref(root);
    }
}

TEST(TourAnswers, ARunEndNamesTheSharingEventOnlyForTheTicketInItsBag) {
    platform::testing::setWallClock(1798362000);
    // The bag as the client sends it: a JSON text, or (read alike) the array itself.
    const std::string withTicket =
        R"({"after_items": "[{\"is_user_item\":false,\"item_id\":5000001},{\"is_user_item\":false,\"item_id\":5030002}]"})";
    const auto answered = TourAnswers::answer(request("dungeon/end", withTicket));
    ASSERT_TRUE(answered.has_value());
    json_t* root = parsed(answered->body);
    json_t* ticket = json_array_get(json_object_get(root, "share_tickets"), 0);
    EXPECT_EQ(json_integer_value(json_object_get(ticket, "ticket_id")), TourAnswers::kTicketId);
    EXPECT_EQ(json_integer_value(json_object_get(ticket, "event_status")), 0) << "the event is open";
    EXPECT_EQ(json_integer_value(json_object_get(ticket, "end_time")), 1798362000 + 24 * 60 * 60);
    json_decref(root);
    EXPECT_TRUE(TourAnswers::answer(request("dungeon/end", R"({"after_items": [{"item_id": "5030002"}]})")).has_value());

    for (const char* without : {R"({"after_items": "[{\"is_user_item\":false,\"item_id\":5000001}]"})",
                                R"({"after_items": "[]"})", R"({})", "not json"}) {
        SCOPED_TRACE(without);
        EXPECT_FALSE(TourAnswers::answer(request("dungeon/end", without)).has_value());
    }
    EXPECT_FALSE(TourAnswers::answer(request("user_data", withTicket)).has_value());
    platform::testing::clearWallClock();
}

TEST(TourAnswers, ThePlayersDeckIsChosenAndItsGuardiansFoundById) {
    json_t* answer = parsed(R"({"user_info": [{"op": "update", "data": {"id": "u1"}}],
        "user_guardian_infos": [{"op": "update", "data": {"id": 1}}, {"op": "update", "data": {"id": 2}}]})");
    TourAnswers::patchUserData(answer);
    json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
    EXPECT_EQ(json_integer_value(json_object_get(info, "current_guardian_deck_id")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(info, "accessory_slot_count")), 1) << "the second slot shows its price";
    for (size_t i = 0; i < 2; ++i) {
        json_t* guardian = json_object_get(json_array_get(json_object_get(answer, "user_guardian_infos"), i), "data");
        EXPECT_EQ(json_string_value(json_object_get(guardian, "guardian_id")), std::to_string(i + 1));
        // Their sheets edit a face of their own and open an ability the sample master holds.
        EXPECT_EQ(json_integer_value(json_object_get(guardian, "guardian_type")), 1);
        EXPECT_EQ(json_integer_value(json_object_get(guardian, "ability_id")), 1);
    }
    json_decref(answer);
}

// The tables the tour serves are the sample master's, unchanged, with one row added each (the
// free-turn lesson, the own tower's item tip); the version object names each with its size and
// hash, at the path it is served on.
TEST(TourAnswers, TheServedTablesAreTheSamplesWithOneRowAdded) {
    struct Case {
        const char* table;
        int type;
        const char* added;
    };
    json_t* version = parsed(TourAnswers::masterVersion("https://127.0.0.1:4433/"));
    ASSERT_EQ(json_object_size(version), 2u);
    for (const Case& c : {Case{TourAnswers::kScenarioEvent, tovra::MASTER_SCENARIO_EVENT, "tutorial_free_turn"},
                          Case{TourAnswers::kBossLoseTips, tovra::MASTER_BOSS_LOSE_TIPS, "3"}}) {
        SCOPED_TRACE(c.table);
        json_t* sample = json_object();
        tovra::SampleRecordRows::addTo(c.type, sample);
        if (json_object_size(sample) == 0) json_object_update(sample, tovra::SampleMasterData::table(c.type, 0).get());
        const std::string rows = TourAnswers::rowsOf(c.table);
        json_t* served = parsed(rows);
        ASSERT_GT(json_object_size(sample), 0u);
        const char* key;
        json_t* row;
        json_object_foreach(sample, key, row) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(json_equal(row, json_object_get(served, key)));
        }
        EXPECT_EQ(json_object_size(served), json_object_size(sample) + 1);
        EXPECT_NE(json_object_get(served, c.added), nullptr);

        json_t* table = json_object_get(version, c.table);
        EXPECT_EQ(json_integer_value(json_object_get(table, "size")), static_cast<json_int_t>(rows.size()));
        EXPECT_STREQ(json_string_value(json_object_get(table, "hash")), GameServerFixture::md5Hex(rows).c_str());
        EXPECT_EQ(std::string(json_string_value(json_object_get(table, "path"))),
                  "https://127.0.0.1:4433" + TourAnswers::pathOf(c.table));
        json_decref(served);
        json_decref(sample);
    }
    json_t* lesson = parsed(TourAnswers::rowsOf(TourAnswers::kScenarioEvent));
    json_t* free = json_object_get(lesson, "tutorial_free_turn");
    EXPECT_EQ(json_integer_value(json_object_get(free, "tower_type")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(free, "target_scenario_id")), 3);
    json_decref(lesson);
    json_t* tips = parsed(TourAnswers::rowsOf(TourAnswers::kBossLoseTips));
    json_t* tip = json_object_get(tips, "3");
    EXPECT_EQ(json_integer_value(json_object_get(tip, "tower_type")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "floor_index")), 0);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "item_id_1")), TourAnswers::kAdvisedItems[0]);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "item_id_2")), TourAnswers::kAdvisedItems[1]);
    json_decref(tips);
    EXPECT_EQ(TourAnswers::rowsOf("item"), "");
    json_decref(version);
}

}  // namespace
