// What the local server serves only the desktop host's tour for other players' towers: the
// maps that name their owners, those towers' info and their floors, and nothing for any other
// tower or action.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "platform/gameserver/TourOtherTowerAnswers.h"

#include "master/MasterType.h"
#include "master/sample/SampleRecordRows.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::TourOtherTowerAnswers;

GameServerFixture::Request request(const std::string& action, const std::string& body) {
    GameServerFixture::Request r;
    r.action = action;
    r.body = body;
    return r;
}

std::string towerOf(const char* owner) { return std::string(R"({"tower_type":1,"tower_id":")") + owner + "\"}"; }

json_t* parsed(const std::string& body) {
    json_t* root = json_loads(body.c_str(), 0, nullptr);
    EXPECT_NE(root, nullptr) << body;
    return root;
}

const char* text(json_t* object, const char* key) {
    const char* value = json_string_value(json_object_get(object, key));
    return value ? value : "";
}

TEST(TourOtherTowerAnswers, OnlyTheTwoServedTowersAreAnswered) {
    struct Case {
        const char* action;
        std::string body;
        bool answered;
    };
    const Case cases[] = {
        {"tower/info", towerOf(TourOtherTowerAnswers::kCompanionOwner), true},
        {"tower/info", towerOf(TourOtherTowerAnswers::kRivalOwner), true},
        {"dungeon/start", towerOf(TourOtherTowerAnswers::kCompanionOwner), true},
        {"dungeon/start", R"({"tower_type":"1","tower_id":"700002","potion_count":0})", true},
        // The own tower's runs and any other player's tower are left to the other answers.
        {"dungeon/start", towerOf("u1"), false},
        {"tower/info", towerOf("700003"), false},
        {"tower/info", towerOf(TourOtherTowerAnswers::kMetPlayer), false},
        // Another kind of tower with the same id, a request without a tower, another action.
        {"dungeon/start", R"({"tower_type":3,"tower_id":"700001"})", false},
        {"tower/info", R"({"tower_type":1})", false},
        {"tower/info", "not json", false},
        {"dungeon/end", towerOf(TourOtherTowerAnswers::kRivalOwner), false},
        {"user_data", towerOf(TourOtherTowerAnswers::kCompanionOwner), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.body);
        EXPECT_EQ(TourOtherTowerAnswers::answer(request(c.action, c.body)).has_value(), c.answered);
    }
}

TEST(TourOtherTowerAnswers, EachTowerNamesItsOwnerAndHoldsWhatItsRunComesFor) {
    struct Case {
        const char* owner;
        const char* name;
        int height;
        const char* roomPastTheStart;
    };
    for (const Case& c : {Case{TourOtherTowerAnswers::kCompanionOwner, TourOtherTowerAnswers::kCompanionName, 3, "meet"},
                          // One floor high: the run's first floor is its top, the owner's boss room.
                          Case{TourOtherTowerAnswers::kRivalOwner, TourOtherTowerAnswers::kRivalName, 1, "boss"}}) {
        SCOPED_TRACE(c.owner);
        const auto info = TourOtherTowerAnswers::answer(request("tower/info", towerOf(c.owner)));
        ASSERT_TRUE(info.has_value());
        json_t* tower = parsed(info->body);
        json_t* owner = json_object_get(tower, "owner_player");
        EXPECT_STREQ(text(owner, "user_id"), c.owner);
        EXPECT_STREQ(text(owner, "name"), c.name);
        EXPECT_EQ(json_integer_value(json_object_get(tower, "max_height")), c.height);
        EXPECT_EQ(json_integer_value(json_object_get(tower, "available_at")), 0) << "open to a visit now";
        json_decref(tower);

        const auto start = TourOtherTowerAnswers::answer(request("dungeon/start", towerOf(c.owner)));
        ASSERT_TRUE(start.has_value());
        json_t* run = parsed(start->body);
        json_t* floors = json_object_get(run, "floors");
        ASSERT_EQ(json_array_size(floors), 3u) << "a block's three floors";
        EXPECT_STRNE(text(run, "signature"), "");
        for (size_t f = 0; f < 3; ++f) {
            json_t* floor = json_array_get(floors, f);
            EXPECT_EQ(json_integer_value(json_object_get(floor, "width")), 1);
            json_t* first = json_array_get(json_object_get(floor, "rooms"), 0);
            EXPECT_STREQ(text(first, "type"), c.roomPastTheStart);
        }
        json_decref(run);
    }
    // The meeting's player is not the tower's owner, and is shown as stored.
    json_t* run = parsed(TourOtherTowerAnswers::dungeonStart(TourOtherTowerAnswers::kCompanionOwner));
    json_t* meet = json_array_get(json_object_get(json_array_get(json_object_get(run, "floors"), 0), "rooms"), 0);
    EXPECT_STREQ(text(json_object_get(meet, "player"), "user_id"), TourOtherTowerAnswers::kMetPlayer);
    EXPECT_EQ(json_integer_value(json_object_get(meet, "level")), 1);
    json_decref(run);
    EXPECT_EQ(TourOtherTowerAnswers::towerInfo("700003"), "");
    EXPECT_EQ(TourOtherTowerAnswers::dungeonStart("700003"), "");
}

// The rival's blow must end the battle whatever the dice say: its sword is a weapon the master
// knows (an unknown item would be dropped) carrying attack seeds, at most the hundred an item takes.
TEST(TourOtherTowerAnswers, TheRivalsSwordIsAKnownWeaponWithAttackSeeds) {
    json_t* tower = parsed(TourOtherTowerAnswers::towerInfo(TourOtherTowerAnswers::kRivalOwner));
    json_t* sword = json_object_get(json_object_get(json_object_get(tower, "owner_player"), "equipments"), "right");
    ASSERT_TRUE(json_is_object(sword));
    json_t* items = json_object();
    tovra::SampleRecordRows::addTo(tovra::MASTER_ITEM, items);
    json_t* row = json_object_get(items, std::to_string(json_integer_value(json_object_get(sword, "item_id"))).c_str());
    ASSERT_NE(row, nullptr) << "the sample master has no such item";
    EXPECT_EQ(json_integer_value(json_object_get(row, "type")), 1) << "a weapon";
    const json_int_t seeds = json_integer_value(json_object_get(json_object_get(sword, "plus"), "attack_inc"));
    EXPECT_GT(seeds, 0);
    EXPECT_LE(seeds, 100);
    json_decref(items);
    json_decref(tower);
    // The companion's owner keeps the equipment every avatar starts with.
    json_t* companion = parsed(TourOtherTowerAnswers::towerInfo(TourOtherTowerAnswers::kCompanionOwner));
    EXPECT_EQ(json_object_get(json_object_get(companion, "owner_player"), "equipments"), nullptr);
    json_decref(companion);
}

TEST(TourOtherTowerAnswers, TheMapsJoinTheUserDataNamingEachOwner) {
    for (const char* before : {R"({"user_maps": [{"operation": "update", "data": {"id": 1}}]})", R"({})"}) {
        SCOPED_TRACE(before);
        json_t* answer = parsed(before);
        const size_t kept = json_array_size(json_object_get(answer, "user_maps"));
        TourOtherTowerAnswers::patchUserData(answer);
        json_t* maps = json_object_get(answer, "user_maps");
        ASSERT_EQ(json_array_size(maps), kept + 2);
        size_t i = kept;
        for (const char* owner : {TourOtherTowerAnswers::kCompanionOwner, TourOtherTowerAnswers::kRivalOwner}) {
            json_t* op = json_array_get(maps, i++);
            EXPECT_STREQ(text(op, "operation"), "update");
            json_t* map = json_object_get(op, "data");
            // Found by the owner's id (the map record's own id).
            EXPECT_STREQ(text(map, "id"), owner);
            EXPECT_STREQ(text(json_object_get(map, "player"), "user_id"), owner);
            EXPECT_STRNE(text(json_object_get(map, "player"), "name"), "");
        }
        json_decref(answer);
    }
}

}  // namespace
