// What the local server serves only the desktop host's tour: its runs' floors told apart by the
// potions bought at the entry, the sharing event named at the end of a run that found the
// golden ticket, and its player's deck chosen with guardians the deck can find.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "platform/gameserver/TourAnswers.h"
#include "platform/gameserver/UserDataAnswer.h"

#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::ServedMasterRows;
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
    // The sample player's sign-in, as the tour's player is served it.
    json_t* answer = parsed(platform::testing::UserDataAnswer::make({}));
    TourAnswers::patchUserData(answer);
    json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
    EXPECT_EQ(json_integer_value(json_object_get(info, "current_guardian_deck_id")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(info, "accessory_slot_count")), 1) << "the second slot shows its price";
    json_t* guardians = json_object_get(answer, "user_guardian_infos");
    ASSERT_GE(json_array_size(guardians), 2u);
    for (size_t i = 0; i < 2; ++i) {
        json_t* guardian = json_object_get(json_array_get(guardians, i), "data");
        EXPECT_EQ(json_string_value(json_object_get(guardian, "guardian_id")), std::to_string(i + 1));
        // Their sheets edit a face of their own and open an ability the sample master holds.
        EXPECT_EQ(json_integer_value(json_object_get(guardian, "guardian_type")), 1);
        EXPECT_EQ(json_integer_value(json_object_get(guardian, "ability_id")), 1);
    }
    json_decref(answer);
}

// The tables the tour serves are the rows handed to the server (the sample master's, as the
// host reads them from the folder it installs), unchanged but for the rows the tour's answers add
// or amend: the free-turn lesson, the own tower's item tip, the event tower's event, name and
// turns, the central tower's story row and its last boss's two waves. The version object names
// each served table with its size and hash, at the path it is served on.
TEST(TourAnswers, TheServedTablesAreTheHandedRowsWithTheToursOwn) {
    struct Case {
        const char* table;
        size_t added;         // rows beyond the handed ones
        const char* changed;  // a handed row amended, or null
    };
    testsupport::TempDir dir;
    ASSERT_TRUE(tovra::SampleMasterData::write(dir.path()));
    ServedMasterRows master;
    ASSERT_GT(master.readFolder(dir.path()), 2);
    json_t* version = parsed(TourAnswers::masterVersion(master, "https://127.0.0.1:4433/"));
    const Case cases[] = {{TourAnswers::kScenarioEvent, 1, nullptr}, {TourAnswers::kBossLoseTips, 1, nullptr},
                          {"event", 1, nullptr},   {"event_text", 1, nullptr},
                          {"tower_config", 1, nullptr}, {"scenario", 0, "3"},
                          {"monster", 2, nullptr}};
    ASSERT_EQ(TourAnswers::servedTables().size(), std::size(cases));
    ASSERT_EQ(json_object_size(version), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::shared_ptr<json_t> handed = master.table(c.table);
        ASSERT_TRUE(handed && json_object_size(handed.get()) > 0);
        const std::string rows = TourAnswers::rowsOf(master, c.table);
        json_t* served = parsed(rows);
        const char* key;
        json_t* row;
        json_object_foreach(handed.get(), key, row) {
            SCOPED_TRACE(key);
            EXPECT_EQ(json_equal(row, json_object_get(served, key)) != 0, !c.changed || std::string(key) != c.changed);
        }
        EXPECT_EQ(json_object_size(served), json_object_size(handed.get()) + c.added);

        json_t* table = json_object_get(version, c.table);
        EXPECT_EQ(json_integer_value(json_object_get(table, "size")), static_cast<json_int_t>(rows.size()));
        EXPECT_STREQ(json_string_value(json_object_get(table, "hash")), GameServerFixture::md5Hex(rows).c_str());
        EXPECT_EQ(std::string(json_string_value(json_object_get(table, "path"))),
                  "https://127.0.0.1:4433" + TourAnswers::pathOf(c.table));
        json_decref(served);
    }
    json_t* lesson = parsed(TourAnswers::rowsOf(master, TourAnswers::kScenarioEvent));
    json_t* free = json_object_get(lesson, "tutorial_free_turn");
    EXPECT_EQ(json_integer_value(json_object_get(free, "tower_type")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(free, "target_scenario_id")), 3);
    json_decref(lesson);
    json_t* tips = parsed(TourAnswers::rowsOf(master, TourAnswers::kBossLoseTips));
    json_t* tip = json_object_get(tips, "3");
    EXPECT_EQ(json_integer_value(json_object_get(tip, "tower_type")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "floor_index")), 0);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "item_id_1")), TourAnswers::kAdvisedItems[0]);
    EXPECT_EQ(json_integer_value(json_object_get(tip, "item_id_2")), TourAnswers::kAdvisedItems[1]);
    json_decref(tips);
    EXPECT_EQ(TourAnswers::rowsOf(master, "item"), "");
    json_decref(version);
}

}  // namespace
