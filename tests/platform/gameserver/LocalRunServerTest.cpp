// The local server's books of a run: what the start takes, what a block and the end bring, the
// tower record, the player kept in its file across server objects, and an armed fault answered
// once with the player untouched.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "platform/gameserver/LocalRunServer.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::LocalRunServer;

GameServerFixture::Request action(const std::string& name, const std::string& body) {
    GameServerFixture::Request r;
    r.action = name;
    r.body = body;
    return r;
}

const std::string kOwn = R"("tower_type": 1, "tower_id": "u1")";

// The end of a run that found two coins' worth and one item on top of what it carried in.
std::string endBody(int cleared, bool hasCleared) {
    return "{" + kOwn + R"(, "cleared_floor": )" + std::to_string(cleared) + R"(, "has_cleared": )" +
           (hasCleared ? "1" : "0") + R"(, "before_coins": 0, "after_coins": 42,)" +
           R"( "before_items": "[{\"id\":\"\",\"item_id\":9}]",)" +
           R"( "after_items": "[{\"id\":\"\",\"item_id\":9},{\"id\":\"\",\"item_id\":5100001}]"})";
}

TEST(LocalRunServer, KeepsTheBooksOfARunAndAnswersWithTheChangedBlocks) {
    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    {
        LocalRunServer server(file, 7);
        EXPECT_FALSE(server.answer(action("user_data", "{}")).has_value());
        // Paying more than the wallet holds is refused and changes nothing.
        auto refused = server.answer(action("dungeon/start", "{" + kOwn + R"(, "paying_coins": 500})"));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400);
        auto start = server.answer(action("dungeon/start", "{" + kOwn + R"(, "paying_coins": 30, "tower_floor": 1})"));
        ASSERT_TRUE(start.has_value());
        json_t* answer = json_loads(start->body.c_str(), 0, nullptr);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(json_array_size(json_object_get(answer, "floors")), 3u);
        EXPECT_EQ(json_integer_value(json_object_get(
                      json_object_get(json_array_get(json_object_get(answer, "user_wallet"), 0), "data"), "coins")),
                  70);
        json_decref(answer);
        auto end = server.answer(action("dungeon/end", endBody(3, true)));
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 200);
        // The found item is new (the carried-in one is not), the coins join the wallet, the
        // tower is cleared to 3 and the clear pays 5 gems.
        EXPECT_EQ(server.describe(1, "u1"), "coins 112; items 3 [1001 1002 5100001]; tower 1/u1 cleared 3, reached 3");
        answer = json_loads(end->body.c_str(), 0, nullptr);
        EXPECT_EQ(json_integer_value(json_object_get(
                      json_object_get(json_array_get(json_object_get(answer, "gems"), 0), "data"), "total")),
                  35);
        EXPECT_EQ(json_array_size(json_object_get(answer, "user_items")), 1u);
        json_decref(answer);
    }
    // A second server on the same file meets the same player; a lost run reaches but does not
    // clear its floor.
    LocalRunServer again(file, 8);
    EXPECT_EQ(again.describe(1, "u1"), "coins 112; items 3 [1001 1002 5100001]; tower 1/u1 cleared 3, reached 3");
    ASSERT_TRUE(again.answer(action("dungeon/end", "{\"tower_type\": 1, \"tower_id\": \"u2\", \"cleared_floor\": 2}")));
    EXPECT_EQ(again.describe(1, "u2"), "coins 112; items 3 [1001 1002 5100001]; tower 1/u2 cleared 1, reached 2");
}

TEST(LocalRunServer, AnArmedFaultIsAnsweredOnceAndLeavesThePlayer) {
    LocalRunServer server("", 7);
    const std::string before = server.describe(1, "u1");
    server.failNext("dungeon/end", GameServerFixture::Answer::errorList("9001", 400));
    auto fault = server.answer(action("dungeon/end", endBody(3, true)));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->status, 400);
    EXPECT_EQ(server.describe(1, "u1"), before);
    auto unreadable = server.answer(action("dungeon/end", "{\"cut"));
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_EQ(unreadable->status, 400);
    EXPECT_EQ(server.describe(1, "u1"), before);
    auto real = server.answer(action("dungeon/end", endBody(3, true)));
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->status, 200);
    EXPECT_NE(server.describe(1, "u1"), before);
    EXPECT_EQ(server.counts().at("dungeon/end"), 3);
}

// Continues and porters are paid in gems; what the porter carries home becomes owned items.
TEST(LocalRunServer, ContinuesAndPortersPayGemsAndThePorterBringsItemsHome) {
    LocalRunServer server("", 7);
    auto gemsOf = [](const GameServerFixture::Answer& a) {
        json_t* answer = json_loads(a.body.c_str(), 0, nullptr);
        const auto total = json_integer_value(
            json_object_get(json_object_get(json_array_get(json_object_get(answer, "gems"), 0), "data"), "total"));
        json_decref(answer);
        return total;
    };
    auto retry = server.answer(action("dungeon/retry", "{" + kOwn + R"(, "paying_gems": 10, "retry_type": 2})"));
    ASSERT_TRUE(retry.has_value());
    EXPECT_EQ(gemsOf(*retry), 20);
    auto porter = server.answer(action(
        "dungeon/porter", "{" + kOwn + R"(, "paying_gems": 5, "porter_items": "[{\"item_id\":2000001,\"level\":2}]"})"));
    ASSERT_TRUE(porter.has_value());
    EXPECT_EQ(gemsOf(*porter), 15);
    EXPECT_EQ(server.describe(0, ""), "coins 100; items 3 [1001 1002 2000001]");
    // More than the gems left is refused.
    auto refused = server.answer(action("dungeon/retry", "{" + kOwn + R"(, "paying_gems": 16})"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, 400);
}

// The same seed gives the same floors; another seed other floors.
TEST(LocalRunServer, TheSeedFixesTheFloors) {
    auto floors = [](uint32_t seed) {
        LocalRunServer server("", seed);
        auto start = server.answer(action("dungeon/start", "{" + kOwn + "}"));
        return start ? start->body : std::string();
    };
    EXPECT_EQ(floors(7), floors(7));
    EXPECT_NE(floors(7), floors(11));
}

}  // namespace
