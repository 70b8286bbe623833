// The local server's books of a run: what the start takes (its price, once), what a block and the
// end bring (exactly what the rooms the claim beat and opened give, each block once, nothing a
// porter took home), the tower record and its clear, the player and the run kept in its file
// across server objects, the login's recovery of a cut start or porter, the blocks drawn from the
// seed alone, and an armed fault answered once with the player untouched.
#include <gtest/gtest.h>

#include <map>
#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/LocalRunServer.h"
#include "master/sample/SampleMasterData.h"
#include "tests/platform/gameserver/SampleMasterRows.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::LocalRunServer;

// The server as the host runs it: its battles paid by the sample master rows.
struct Server : LocalRunServer {
    template <class... A> explicit Server(A&&... a) : LocalRunServer(std::forward<A>(a)...) {
        useMasterRows(&testsupport::SampleMasterRows::get());
    }
};

GameServerFixture::Request action(const std::string& name, const std::string& body) {
    GameServerFixture::Request r;
    r.action = name;
    r.body = body;
    return r;
}

const std::string kOwn = R"("tower_type": 1, "tower_id": "u1")";
// An item the server's floors never hold.
constexpr int kNeverServed = 3000001;

// A room with a battle as served: its floor, its monsters (each wave's) and its drop.
struct Fight {
    int floor = 0;
    std::vector<int> monsters;
    int coins = 0;
};

// A block as the client received it: its signature, its run, and per floor the coins its rooms
// drop, the items its rooms hold and the kinds of its rooms; its battles; the porter rooms' event
// ids.
struct Served {
    std::string signature;
    std::string explore;
    int firstFloor = 1;
    std::vector<int> drops;
    std::vector<std::vector<int>> items;
    std::vector<std::set<std::string>> kinds;
    std::vector<Fight> fights;
    std::vector<int> porters;

    std::vector<int> allItems() const {
        std::vector<int> all;
        for (const auto& floor : items) all.insert(all.end(), floor.begin(), floor.end());
        return all;
    }

    // What beating every room of the floors up to `upToFloor` drops (no bonus: the sample party
    // wears nothing).
    int pays(int upToFloor) const {
        int sum = 0;
        for (size_t f = 0; f < drops.size() && firstFloor + static_cast<int>(f) <= upToFloor; ++f) sum += drops[f];
        return sum;
    }

    // The monsters of every battle on the floors up to `upToFloor`.
    std::vector<int> beaten(int upToFloor) const {
        std::vector<int> out;
        for (const Fight& fight : fights)
            if (fight.floor <= upToFloor) out.insert(out.end(), fight.monsters.begin(), fight.monsters.end());
        return out;
    }
};

std::vector<int> intsOf(json_t* array) {
    std::vector<int> out;
    size_t i;
    json_t* v;
    json_array_foreach(array, i, v) out.push_back(static_cast<int>(json_integer_value(v)));
    return out;
}

Served servedBy(const GameServerFixture::Answer& answer, int firstFloor, const std::string& explore = "") {
    Served out;
    out.firstFloor = firstFloor;
    json_t* a = json_loads(answer.body.c_str(), 0, nullptr);
    if (const char* s = json_string_value(json_object_get(a, "signature"))) out.signature = s;
    const char* e = json_string_value(json_object_get(a, "explore_id"));
    out.explore = e ? e : explore;
    size_t f;
    json_t* floor;
    json_array_foreach(json_object_get(a, "floors"), f, floor) {
        int drops = 0;
        std::vector<int> items;
        std::set<std::string> kinds;
        size_t r;
        json_t* room;
        json_array_foreach(json_object_get(floor, "rooms"), r, room) {
            Fight fight{firstFloor + static_cast<int>(f), {}, 0};
            size_t k;
            json_t* coins;
            json_array_foreach(json_object_get(room, "drop_coins"), k, coins) fight.coins += static_cast<int>(json_integer_value(coins));
            drops += fight.coins;
            for (const char* key : {"monster_ids", "boss_id"}) {
                for (int m : intsOf(json_object_get(room, key))) fight.monsters.push_back(m);
            }
            json_t* wave;
            json_array_foreach(json_object_get(room, "seq_monster_ids"), k, wave) {
                for (int m : intsOf(wave)) fight.monsters.push_back(m);
            }
            if (!fight.monsters.empty()) out.fights.push_back(fight);
            if (json_t* item = json_object_get(room, "item_id")) items.push_back(static_cast<int>(json_integer_value(item)));
            std::string kind = json_string_value(json_object_get(room, "type"));
            if (json_integer_value(json_object_get(room, "key_id")) != 0) kind = "locked " + kind;
            if (kind == "porter") out.porters.push_back(static_cast<int>(json_integer_value(json_object_get(room, "room_event_id"))));
            kinds.insert(kind);
        }
        out.drops.push_back(drops);
        out.items.push_back(items);
        out.kinds.push_back(kinds);
    }
    json_decref(a);
    return out;
}

std::string itemList(const std::vector<int>& found) {
    // What the client carries in: a bought potion and an owned item (by its owned id), then the
    // finds.
    std::string text = R"([{\"is_user_item\":false,\"item_id\":5000001},{\"is_user_item\":true,\"item_id\":1})";
    for (int master : found) text += R"(,{\"is_user_item\":false,\"item_id\":)" + std::to_string(master) + "}";
    return text + "]";
}

std::string intList(const std::vector<int>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

// Every battle of the block beaten.
constexpr int kAllBeaten = 1 << 20;

// A block's claim: `coins` and the items `found` on top of what it carried in, the battles of
// the floors up to `beatenUpTo` won.
std::string claim(const Served& block, int coins, const std::vector<int>& found, const std::string& tower = kOwn,
                  int beatenUpTo = kAllBeaten) {
    return "{" + tower + R"(, "signature": ")" + block.signature + R"(", "explore_id": ")" + block.explore +
           R"(", "before_coins": 10, "after_coins": )" + std::to_string(10 + coins) + R"(, "before_items": ")" +
           itemList({}) + R"(", "after_items": ")" + itemList(found) + R"(", "defeated_monster_ids": ")" +
           intList(block.beaten(beatenUpTo)) + R"("})";
}

// An end on `floor`, its battles up to that floor won unless `beatenUpTo` says otherwise.
std::string endClaim(const Served& block, int floor, bool cleared, int coins, const std::vector<int>& found,
                     const std::string& tower = kOwn, int beatenUpTo = -1) {
    std::string body = claim(block, coins, found, tower, beatenUpTo < 0 ? floor : beatenUpTo);
    body.pop_back();
    return body + R"(, "cleared_floor": )" + std::to_string(floor) + R"(, "has_cleared": )" + (cleared ? "1" : "0") + "}";
}

GameServerFixture::Answer started(LocalRunServer& server, const std::string& tower = kOwn) {
    auto start = server.answer(action("dungeon/start", "{" + tower + R"(, "tower_floor": 1})"));
    EXPECT_TRUE(start.has_value());
    return start.value_or(GameServerFixture::Answer::errorList("0"));
}

// What the sample master data's buyer of the floors pays for an item (its selling coins at 50 %),
// what their shop sells and for how much, and the porter's price for each item.
int buyerPays(int item) { return item == 2000001 ? 25 : item == 1000002 ? 15 : item == 5100001 ? 2 : 0; }
constexpr int kShopItem = 1000002;
constexpr int kShopPrice = 20;
constexpr int kPorterCost = 10;

// Served items less `gone` (each once).
std::vector<int> without(std::vector<int> items, const std::vector<int>& gone) {
    for (int item : gone) {
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (*it == item) {
                items.erase(it);
                break;
            }
        }
    }
    return items;
}

// A porter's request for the room `room` of the block, paying `gems` for the items sent (master
// id, whether owned), the block having carried in `carried`.
std::string porterBody(const Served& block, int room, int gems, const std::vector<std::pair<int, bool>>& sent,
                       const std::vector<int>& carried = {}) {
    std::string items = "[";
    for (size_t i = 0; i < sent.size(); ++i) {
        items += std::string(i ? "," : "") + R"({\"id\":\"u)" + std::to_string(i) + R"(\",\"item_id\":)" +
                 std::to_string(sent[i].first) + R"(,\"level\":1,\"is_user_item\":)" + (sent[i].second ? "true" : "false") +
                 "}";
    }
    return "{" + kOwn + R"(, "explore_id": ")" + block.explore + R"(", "room_event_id": )" + std::to_string(room) +
           R"(, "paying_gems": )" + std::to_string(gems) + R"(, "before_items": ")" + itemList(carried) +
           R"(", "porter_items": ")" + items + R"(]"})";
}

int gemsOf(const GameServerFixture::Answer& a) {
    json_t* answer = json_loads(a.body.c_str(), 0, nullptr);
    const auto total = json_integer_value(
        json_object_get(json_object_get(json_array_get(json_object_get(answer, "gems"), 0), "data"), "total"));
    json_decref(answer);
    return static_cast<int>(total);
}

TEST(LocalRunServer, KeepsTheBooksOfARunAndAnswersWithTheChangedBlocks) {
    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    Served block;
    {
        Server server(file, 7);
        server.setEntryPrice(1, 30, 0);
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
        block = servedBy(*start, 1);
        ASSERT_FALSE(block.signature.empty());
        ASSERT_EQ(block.drops.size(), 3u);
        ASSERT_FALSE(block.items[0].empty());
    }
    // A second server on the same file (a host started again on the data folder) meets the same
    // player and knows the block the first one served: the top floor's clear brings its coins
    // (what the three floors drop) and the first floor's find, and pays 5 gems.
    Server again(file, 8);
    EXPECT_EQ(again.describe(1, "u1"), "coins 70; gems 30; items 2 [1001 1002]; tower 1/u1 cleared 0, reached 0");
    const int coins = block.pays(3);
    auto end = again.answer(action("dungeon/end", endClaim(block, 3, true, coins, {block.items[0][0]})));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 200) << end->body;
    const std::string found = std::to_string(block.items[0][0]);
    EXPECT_EQ(again.describe(1, "u1"), "coins " + std::to_string(70 + coins) + "; gems 35; items 3 [1001 1002 " + found +
                                           "]; tower 1/u1 cleared 3, reached 3");
    EXPECT_EQ(gemsOf(*end), 35);
    json_t* answer = json_loads(end->body.c_str(), 0, nullptr);
    EXPECT_EQ(json_array_size(json_object_get(answer, "user_items")), 1u);
    json_decref(answer);
    // A lost run reaches but does not clear its floor.
    const std::string other = R"("tower_type": 1, "tower_id": "u2")";
    const Served lost = servedBy(started(again, other), 1);
    auto lostEnd = again.answer(action("dungeon/end", endClaim(lost, 2, false, 0, {}, other, 0)));
    ASSERT_TRUE(lostEnd.has_value());
    EXPECT_EQ(lostEnd->status, 200) << lostEnd->body;
    EXPECT_EQ(again.describe(1, "u2"), "coins " + std::to_string(70 + coins) + "; gems 35; items 3 [1001 1002 " + found +
                                           "]; tower 1/u2 cleared 1, reached 2");
}

// A whole run of two blocks: the next credits the first block and serves floors 4 to 6, whose
// end credits the second.
TEST(LocalRunServer, ANextCreditsItsBlockAndServesTheFollowingFloors) {
    Server server("", 7);
    const Served first = servedBy(started(server), 1);
    const std::vector<int> firstFinds = {first.items[2].front(), first.items[0].front()};
    auto next = server.answer(action("dungeon/next", claim(first, first.pays(3), firstFinds)));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    const Served second = servedBy(*next, 4, first.explore);
    ASSERT_EQ(second.drops.size(), 3u);
    EXPECT_NE(second.signature, first.signature);
    EXPECT_EQ(server.describe(1, "u1").substr(server.describe(1, "u1").find("tower")), "tower 1/u1 cleared 3, reached 4");
    // The second block's claim is its own floors': the first block's finds and coins do not
    // count again (they are in before_ as in after_).
    auto end = server.answer(action("dungeon/end", endClaim(second, 6, true, second.pays(6), {second.items[2].front()})));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 200) << end->body;
    const int coins = 100 + first.pays(3) + second.pays(6);
    EXPECT_EQ(server.describe(1, "u1").substr(0, server.describe(1, "u1").find("; items")),
              "coins " + std::to_string(coins) + "; gems 35");
    EXPECT_NE(server.describe(1, "u1").find("items 5 ["), std::string::npos) << server.describe(1, "u1");
    EXPECT_NE(server.describe(1, "u1").find("cleared 6, reached 6"), std::string::npos);
}

// A cleared run's end claims the turn bonus of the turns it has left: the own tower's served
// configuration ("turn_bonus_coin") prices a turn, and the books credit the rooms' coins and a
// whole number of turns at that price, no part of one, none for a run that did not clear, and
// none in a tower whose configuration pays none.
TEST(LocalRunServer, AClearedRunsEndIsCreditedItsTurnBonusFromTheServedConfiguration) {
    testsupport::TempDir dir("tovra-master");
    tovra::SampleMasterData::Variant variant;
    variant.ownTowerTurnBonusCoins = 10;
    platform::testing::ServedMasterRows withBonus;
    ASSERT_TRUE(tovra::SampleMasterData::write(dir.path(), 0, nullptr, variant));
    ASSERT_GT(withBonus.readFolder(dir.path()), 3);
    struct Case {
        const char* what;
        bool bonusServed;
        int endFloor;  // 6 clears the own tower, 5 ends it lost
        int bonus;     // coins claimed above the rooms'
        bool credited;
    };
    const Case cases[] = {
        {"a clear with 11 turns left", true, 6, 110, true},
        {"a clear with no turn left", true, 6, 0, true},
        {"half a turn more", true, 6, 115, false},
        {"the bonus of a run that did not clear", true, 5, 10, false},
        {"a bonus where the configuration pays none", false, 6, 110, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalRunServer server("", 7);
        server.useMasterRows(c.bonusServed ? &withBonus : &testsupport::SampleMasterRows::get());
        json_t* login = json_object();
        server.patchUserData(login, "u1");  // the own tower is u1's
        json_decref(login);
        const Served first = servedBy(started(server), 1);
        auto next = server.answer(action("dungeon/next", claim(first, first.pays(3), {})));
        ASSERT_TRUE(next.has_value());
        ASSERT_EQ(next->status, 200) << next->body;
        const Served second = servedBy(*next, 4, first.explore);
        const int rooms = second.pays(c.endFloor);
        auto end = server.answer(action("dungeon/end", endClaim(second, c.endFloor, c.endFloor == 6, rooms + c.bonus, {})));
        ASSERT_TRUE(end.has_value());
        const std::string coins = "coins " + std::to_string(100 + first.pays(3) + (c.credited ? rooms + c.bonus : 0));
        EXPECT_EQ(server.describe(1, "u1").substr(0, coins.size()), coins) << end->body;
        if (c.credited) {
            EXPECT_EQ(end->status, 200) << end->body;
        } else {
            EXPECT_EQ(end->status, 400);
            EXPECT_NE(end->body.find("2101"), std::string::npos) << end->body;
        }
    }
}

// Whatever the served floors cannot give is refused with an error list and changes nothing; the
// honest claim of the same block is taken afterwards.
TEST(LocalRunServer, RefusesAClaimTheServedFloorsCannotGive) {
    struct Case {
        const char* what;
        std::string (*body)(const Served&);
    };
    const Case cases[] = {
        {"one coin above what floors 1-3 give, every item kept (nothing sold to the buyer)",
         [](const Served& b) { return endClaim(b, 3, true, b.pays(3) + 1, b.allItems()); }},
        {"the coins of floor 3 claimed by an end on floor 2",
         [](const Served& b) { return endClaim(b, 2, false, b.pays(3), {}); }},
        {"an item the floors never held", [](const Served& b) { return endClaim(b, 3, true, 0, {kNeverServed}); }},
        {"a served item found twice",
         [](const Served& b) {
             std::vector<int> all;
             for (const auto& floor : b.items) all.insert(all.end(), floor.begin(), floor.end());
             all.push_back(b.items[0][0]);
             return endClaim(b, 3, true, 0, all);
         }},
        {"the top floor's item claimed by an end on floor 1",
         [](const Served& b) { return endClaim(b, 1, false, 0, {b.items[2].front()}); }},
        {"a floor above the block", [](const Served& b) { return endClaim(b, 4, true, 0, {}); }},
        {"a block never served",
         [](const Served& b) {
             Served forged = b;
             forged.signature += "x";
             return endClaim(forged, 3, true, 0, {});
         }},
        {"the block under another run",
         [](const Served& b) {
             Served forged = b;
             forged.explore += "x";
             return endClaim(forged, 3, true, 0, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Server server("", 7);
        const Served block = servedBy(started(server), 1);
        const std::string before = server.describe(1, "u1");
        auto refused = server.answer(action("dungeon/end", c.body(block)));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400);
        json_t* answer = json_loads(refused->body.c_str(), 0, nullptr);
        EXPECT_GE(json_array_size(json_object_get(answer, "error_list")), 1u) << refused->body;
        json_decref(answer);
        EXPECT_EQ(server.describe(1, "u1"), before);
        auto honest = server.answer(action("dungeon/end", endClaim(block, 3, true, block.pays(3), {block.items[0][0]})));
        ASSERT_TRUE(honest.has_value());
        EXPECT_EQ(honest->status, 200) << honest->body;
    }
    // A next is held to its block the same way.
    Server server("", 7);
    const Served block = servedBy(started(server), 1);
    const std::string before = server.describe(1, "u1");
    std::vector<int> forged = block.allItems();
    forged.push_back(kNeverServed);
    auto refused = server.answer(action("dungeon/next", claim(block, block.pays(3) + 1, forged)));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(refused->body.find("2101"), std::string::npos) << refused->body;
    EXPECT_NE(refused->body.find("2102"), std::string::npos) << refused->body;
    EXPECT_EQ(server.describe(1, "u1"), before);
}

// A "next" or an "end" sent again for a block already credited (its answer lost on the way) gets
// the first answer again and credits nothing; an end for a block a next credited is refused.
TEST(LocalRunServer, CreditsABlockOnce) {
    for (const char* name : {"dungeon/next", "dungeon/end"}) {
        SCOPED_TRACE(name);
        Server server("", 7);
        const Served block = servedBy(started(server), 1);
        const std::string body = std::string(name) == "dungeon/next"
                                     ? claim(block, block.pays(3), {block.items[0][0]})
                                     : endClaim(block, 3, true, block.pays(3), {block.items[0][0]});
        auto first = server.answer(action(name, body));
        ASSERT_TRUE(first.has_value());
        ASSERT_EQ(first->status, 200) << first->body;
        const std::string credited = server.describe(1, "u1");
        auto again = server.answer(action(name, body));
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->status, 200);
        EXPECT_EQ(again->body, first->body);
        EXPECT_EQ(server.describe(1, "u1"), credited);
        if (std::string(name) == "dungeon/next") {
            auto end = server.answer(action("dungeon/end", endClaim(block, 3, true, block.pays(3), {})));
            ASSERT_TRUE(end.has_value());
            EXPECT_EQ(end->status, 400);
            EXPECT_EQ(server.describe(1, "u1"), credited);
        }
    }
}

// A commit-cut applies the action and cuts its answer; the client's retry is answered as the
// first time, so the player is credited once.
TEST(LocalRunServer, AnAnswerCutAfterTheCommitIsGivenAgainToTheRetry) {
    Server server("", 7);
    const Served block = servedBy(started(server), 1);
    const std::string before = server.describe(1, "u1");
    server.cutNextAfterApplying("dungeon/end");
    const std::string body = endClaim(block, 3, true, block.pays(3), {block.items[0][0]});
    auto cut = server.answer(action("dungeon/end", body));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->mode, GameServerFixture::Answer::Mode::Cut);
    const std::string credited = server.describe(1, "u1");
    EXPECT_NE(credited, before);
    auto retry = server.answer(action("dungeon/end", body));
    ASSERT_TRUE(retry.has_value());
    EXPECT_EQ(retry->mode, GameServerFixture::Answer::Mode::Respond);
    EXPECT_EQ(retry->body, cut->body);
    EXPECT_EQ(server.describe(1, "u1"), credited);
}

TEST(LocalRunServer, AnArmedFaultIsAnsweredOnceAndLeavesThePlayer) {
    Server server("", 7);
    const Served block = servedBy(started(server), 1);
    const std::string before = server.describe(1, "u1");
    const std::string body = endClaim(block, 3, true, block.pays(3), {});
    server.failNext("dungeon/end", GameServerFixture::Answer::errorList("9001", 400));
    auto fault = server.answer(action("dungeon/end", body));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->status, 400);
    EXPECT_EQ(server.describe(1, "u1"), before);
    auto unreadable = server.answer(action("dungeon/end", "{\"cut"));
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_EQ(unreadable->status, 400);
    EXPECT_EQ(server.describe(1, "u1"), before);
    auto real = server.answer(action("dungeon/end", body));
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->status, 200);
    EXPECT_NE(server.describe(1, "u1"), before);
    EXPECT_EQ(server.counts().at("dungeon/end"), 3);
}

// Porters are paid in gems; what the porter carries home becomes owned items.
TEST(LocalRunServer, PortersPayGemsAndThePorterBringsItemsHome) {
    Server server("", 7);
    const Served block = servedBy(started(server), 1);
    const int sent = block.items[0][0];
    auto porter = server.answer(action("dungeon/porter", porterBody(block, block.porters[0], kPorterCost, {{sent, false}})));
    ASSERT_TRUE(porter.has_value());
    EXPECT_EQ(gemsOf(*porter), 30 - kPorterCost);
    const std::string after = "coins 100; gems 20; items 3 [1001 1002 " + std::to_string(sent) + "]";
    EXPECT_EQ(server.describe(0, ""), after);
    // A continue costs more than the gems left: refused, the player unchanged.
    auto refused = server.answer(action("dungeon/retry", "{" + kOwn + R"(, "paying_gems": 50, "retry_type": 2})"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(server.describe(0, ""), after);
}

std::string retry(int gems, int type = 2, const std::string& tower = kOwn) {
    return "{" + tower + R"(, "paying_gems": )" + std::to_string(gems) + R"(, "retry_type": )" + std::to_string(type) + "}";
}

// A continue is charged the server's price, only while a run of the tower is open, and counted;
// the strong run's player holds the gems of one continue besides its own.
TEST(LocalRunServer, ChargesAContinueItsPriceWhileTheRunIsOpen) {
    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    constexpr int kPrice = LocalRunServer::CONTINUE_GEMS;
    constexpr int kGems = 30 + kPrice;
    Server server(file, 7, LocalRunServer::Monsters::Strong);
    const std::string home = "coins 100; gems " + std::to_string(kGems) + "; items 2 [1001 1002]";
    ASSERT_EQ(server.describe(0, ""), home);
    auto beforeStart = server.answer(action("dungeon/retry", retry(kPrice)));
    ASSERT_TRUE(beforeStart.has_value());
    EXPECT_EQ(beforeStart->status, 400) << "a continue with no run started";
    const Served block = servedBy(started(server), 1);
    struct Case {
        const char* what;
        std::string body;
        const char* code;
    };
    const Case refusals[] = {
        {"below the price", retry(kPrice - 1), "2203"},
        {"above the price", retry(kPrice + 1), "2203"},
        {"nothing paid", retry(0), "2203"},
        {"a retry type it does not know", retry(kPrice, 3), "2201"},
        {"another tower's run", retry(kPrice, 2, R"("tower_type": 1, "tower_id": "u2")"), "2202"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        auto refused = server.answer(action("dungeon/retry", c.body));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400);
        EXPECT_NE(refused->body.find(c.code), std::string::npos) << refused->body;
        EXPECT_EQ(server.describe(0, ""), home);
    }
    EXPECT_EQ(server.continuesCharged(), 0);
    // The turn form and the battle form each pay the price; the answer shows the gems left.
    auto paid = server.answer(action("dungeon/retry", retry(kPrice, 2)));
    ASSERT_TRUE(paid.has_value());
    ASSERT_EQ(paid->status, 200) << paid->body;
    EXPECT_EQ(gemsOf(*paid), kGems - kPrice);
    EXPECT_EQ(server.continuesCharged(), 1);
    // The open run is kept in the file: a second server on it (a host started again) charges the
    // run's next continue, and refuses the one the gems no longer reach.
    Server again(file, 8, LocalRunServer::Monsters::Strong);
    const std::string paidOnce = "coins 100; gems " + std::to_string(kGems - kPrice) + "; items 2 [1001 1002]";
    EXPECT_EQ(again.describe(0, ""), paidOnce);
    auto turnForm = again.answer(action("dungeon/retry", retry(kPrice, 1)));
    ASSERT_TRUE(turnForm.has_value());
    EXPECT_EQ(turnForm->status, 400);
    EXPECT_NE(turnForm->body.find("2002"), std::string::npos) << "the run is open, the gems short: " << turnForm->body;
    EXPECT_EQ(again.describe(0, ""), paidOnce);
    EXPECT_EQ(again.continuesCharged(), 0);
    // The end closes the run: a continue after it is refused.
    auto end = again.answer(action("dungeon/end", endClaim(block, 2, false, 0, {}, kOwn, 0)));
    ASSERT_TRUE(end.has_value());
    ASSERT_EQ(end->status, 200) << end->body;
    Server rich(file, 9, LocalRunServer::Monsters::Strong);
    auto afterEnd = rich.answer(action("dungeon/retry", retry(kPrice)));
    ASSERT_TRUE(afterEnd.has_value());
    EXPECT_NE(afterEnd->body.find("2202"), std::string::npos) << afterEnd->body;
}

json_t* floorsOf(const GameServerFixture::Answer& answer) {
    json_t* a = json_loads(answer.body.c_str(), 0, nullptr);
    json_t* floors = json_incref(json_object_get(a, "floors"));
    json_decref(a);
    return floors;
}

// Strong floors are the sample floors of the same seed with every monster's statuses raised:
// one raise per monster of each monster and boss room, nothing else changed, and the block's
// books the same.
TEST(LocalRunServer, StrongFloorsRaiseEveryMonsterOfTheSampleFloors) {
    Server sample("", 7);
    Server strong("", 7, LocalRunServer::Monsters::Strong);
    const auto sampleStart = started(sample);
    const auto strongStart = started(strong);
    json_t* plain = floorsOf(sampleStart);
    json_t* raised = floorsOf(strongStart);
    ASSERT_EQ(json_array_size(raised), 3u);
    int monsterRooms = 0, bossRooms = 0;
    size_t f;
    json_t* floor;
    json_array_foreach(raised, f, floor) {
        size_t r;
        json_t* room;
        json_array_foreach(json_object_get(floor, "rooms"), r, room) {
            json_t* ids = json_object_get(room, "monster_ids");
            if (!ids) ids = json_object_get(room, "boss_id");
            json_t* raise = json_object_get(room, "status_revision");
            if (!ids) {
                EXPECT_EQ(raise, nullptr) << "a room without monsters: " << json_string_value(json_object_get(room, "type"));
                continue;
            }
            (json_object_get(room, "boss_id") ? bossRooms : monsterRooms) += 1;
            ASSERT_TRUE(json_is_array(raise)) << "floor " << f + 1 << ", room " << r;
            ASSERT_EQ(json_array_size(raise), json_array_size(ids));
            for (size_t k = 0; k < json_array_size(raise); ++k)
                EXPECT_EQ(json_integer_value(json_array_get(raise, k)), LocalRunServer::STRONG_STATUS_PERCENT);
            json_object_del(room, "status_revision");
        }
    }
    EXPECT_GE(monsterRooms, 1);
    EXPECT_EQ(bossRooms, 1);
    EXPECT_TRUE(json_equal(plain, raised)) << "the strong floors differ from the sample ones beyond the raises";
    json_decref(plain);
    json_decref(raised);
    // The strong block is kept in the books as served: its whole claim is credited.
    const Served block = servedBy(strongStart, 1);
    auto end = strong.answer(action("dungeon/end", endClaim(block, 3, true, block.pays(3), {block.items[0][0]})));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 200) << end->body;
    // A sample server's floors stay as they were.
    EXPECT_EQ(sampleStart.body.find("status_revision"), std::string::npos);
}

// A sequential boss's waves are raised wave by wave.
TEST(LocalRunServer, StrengthenRaisesEachWaveOfASequentialBoss) {
    json_t* floor = json_loads(
        R"({"rooms": [{"type": "seq_boss", "seq_monster_ids": [[3], [3, 4]]}, {"type": "item", "item_id": 5100001}]})", 0,
        nullptr);
    ASSERT_NE(floor, nullptr);
    LocalRunServer::strengthen(floor);
    const std::string p = std::to_string(LocalRunServer::STRONG_STATUS_PERCENT);
    char* text = json_dumps(floor, JSON_COMPACT | JSON_SORT_KEYS);
    EXPECT_EQ(std::string(text), R"({"rooms":[{"seq_monster_ids":[[3],[3,4]],"seq_status_revision":[[)" + p + "],[" + p +
                                     "," + p + R"(]],"type":"seq_boss"},{"item_id":5100001,"type":"item"}]})");
    free(text);
    json_decref(floor);
}

// The two blocks of the sample player's tower hold every room a player meets on a tower floor,
// and each top floor's boss waits behind the door of a key the floor holds.
TEST(LocalRunServer, TheFloorsOfATowerHoldEveryRoomAPlayerMeets) {
    Server server("", 7);
    const Served first = servedBy(started(server), 1);
    auto next = server.answer(action("dungeon/next", claim(first, 0, {}, kOwn, 0)));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    const Served second = servedBy(*next, 4, first.explore);
    std::set<std::string> kinds;
    for (const Served* block : {&first, &second}) {
        for (const auto& floor : block->kinds) kinds.insert(floor.begin(), floor.end());
        EXPECT_TRUE(block->kinds[2].count("locked boss")) << "floor " << block->firstFloor + 2;
    }
    for (const char* kind : {"monster", "item", "locked boss", "meet", "grave", "buyer", "board", "key_item", "porter",
                             "spa", "mural", "deco", "dungeon_shop", "seq_boss", "key_monster"}) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
    }
}

// What the buyer pays and the shop takes are in the books: a claim may carry the buyer's coins
// for what it no longer holds, on the floors a buyer stands on, and pays the shop's price for an
// item it found there.
TEST(LocalRunServer, TheBuyerAndTheShopMoveOnlyTheCoinsTheirFloorsAllow) {
    struct Case {
        const char* what;
        int block;  // 1 (the buyer on floor 2) or 2 (the shop on floor 4)
        int status;
        std::string (*body)(const Served&);
    };
    const Case cases[] = {
        {"an item sold to the buyer, paid as the buyer pays", 1, 200,
         [](const Served& b) {
             const int sold = b.items[0][0];
             return endClaim(b, 3, true, b.pays(3) + buyerPays(sold), without(b.allItems(), {sold}));
         }},
        {"one coin above the buyer's pay", 1, 400,
         [](const Served& b) {
             const int sold = b.items[0][0];
             return endClaim(b, 3, true, b.pays(3) + buyerPays(sold) + 1, without(b.allItems(), {sold}));
         }},
        // Less than the books' list pays is no reading of the claim either (a sale for nothing
        // is: the item then reads as one never opened or thrown away).
        {"a coin below the buyer's pay", 1, 400,
         [](const Served& b) {
             const int sold = b.items[0][0];
             return endClaim(b, 3, true, b.pays(3) + buyerPays(sold) - 1, without(b.allItems(), {sold}));
         }},
        {"the buyer's pay claimed on floor 1, below the buyer", 1, 400,
         [](const Served& b) {
             const int sold = b.items[0][0];
             return endClaim(b, 1, false, b.pays(1) + buyerPays(sold), without(b.items[0], {sold}));
         }},
        {"the shop's item, its price paid", 2, 200,
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 6, true, b.pays(6) - kShopPrice, found);
         }},
        {"the shop's item, a coin of its price kept", 2, 400,
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 6, true, b.pays(6) - kShopPrice + 1, found);
         }},
        // Floor 5 holds the same monster again, in a room and as a sequence boss's first wave:
        // the one beaten is floor 4's, whichever of the others the books try first.
        {"the shop's item paid and floor 4's battle alone won, given up on floor 5", 2, 200,
         [](const Served& b) { return endClaim(b, 5, false, b.pays(4) - kShopPrice, {kShopItem}, kOwn, 4); }},
        {"the shop's item claimed from floors without a shop", 1, 400,
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 3, true, b.pays(3) - kShopPrice, found);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Server server("", 7);
        Served block = servedBy(started(server), 1);
        if (c.block == 2) {
            auto next = server.answer(action("dungeon/next", claim(block, 0, {}, kOwn, 0)));
            ASSERT_TRUE(next.has_value());
            ASSERT_EQ(next->status, 200) << next->body;
            block = servedBy(*next, 4, block.explore);
        }
        const std::string before = server.describe(1, "u1");
        auto answer = server.answer(action("dungeon/end", c.body(block)));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, c.status) << answer->body;
        if (c.status != 200) {
            EXPECT_EQ(server.describe(1, "u1"), before);
        }
    }
}

// The price lists the host reads off the books: a buyer's pay once a floor with a buyer was
// served (block 1), the shop's price once its floor was (block 2), nothing before a start.
TEST(LocalRunServer, ItsPriceListsAreThoseOfTheFloorsItServed) {
    Server server("", 7);
    EXPECT_TRUE(server.priceLists().shop.empty());
    EXPECT_TRUE(server.priceLists().buyer.empty());
    Served block = servedBy(started(server), 1);
    const auto first = server.priceLists();
    EXPECT_TRUE(first.shop.empty());
    EXPECT_EQ(first.buyer, (std::map<int, int>{{1000002, buyerPays(1000002)}, {2000001, buyerPays(2000001)},
                                               {5100001, buyerPays(5100001)}}));
    auto next = server.answer(action("dungeon/next", claim(block, 0, {}, kOwn, 0)));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    const auto both = server.priceLists();
    EXPECT_EQ(both.shop, (std::map<int, int>{{kShopItem, kShopPrice}}));
    EXPECT_EQ(both.buyer, first.buyer);
}

// The porter takes home, for its price in gems each, only what its block served (or carried in),
// once; what it took is owned and no claim finds it again; the books survive a new server on
// the same file.
TEST(LocalRunServer, APorterIsPaidPerItemAndTakesOnlyWhatItsBlockServed) {
    struct Refusal {
        const char* what;
        std::string (*body)(const Served&);
    };
    const Refusal refusals[] = {
        {"a porter room never served",
         [](const Served& b) { return porterBody(b, b.porters[0] + 1000, kPorterCost, {{b.items[0][0], false}}); }},
        {"the porter of another run",
         [](const Served& b) {
             Served other = b;
             other.explore += "x";
             return porterBody(other, b.porters[0], kPorterCost, {{b.items[0][0], false}});
         }},
        {"less than its price", [](const Served& b) { return porterBody(b, b.porters[0], kPorterCost - 1, {{b.items[0][0], false}}); }},
        {"two items for the price of one",
         [](const Served& b) {
             return porterBody(b, b.porters[0], kPorterCost, {{b.items[0][0], false}, {b.items[1][0], false}});
         }},
        {"an item the block never served", [](const Served& b) { return porterBody(b, b.porters[0], kPorterCost, {{kNeverServed, false}}); }},
        {"an owned item", [](const Served& b) { return porterBody(b, b.porters[0], kPorterCost, {{b.items[0][0], true}}); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        Server server("", 7);
        const Served block = servedBy(started(server), 1);
        ASSERT_EQ(block.porters.size(), 1u);
        const std::string before = server.describe(0, "");
        auto refused = server.answer(action("dungeon/porter", r.body(block)));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400) << refused->body;
        EXPECT_EQ(server.describe(0, ""), before);
    }

    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    Served block;
    std::string sentAnswer;
    const int sent = 0;  // index into the block's items: the first floor's find goes home
    {
        Server server(file, 7);
        block = servedBy(started(server), 1);
        auto porter = server.answer(action("dungeon/porter", porterBody(block, block.porters[0], kPorterCost,
                                                                        {{block.items[0][sent], false}})));
        ASSERT_TRUE(porter.has_value());
        ASSERT_EQ(porter->status, 200) << porter->body;
        EXPECT_EQ(gemsOf(*porter), 20);
        sentAnswer = porter->body;
    }
    Server again(file, 8);
    const std::string owned = again.describe(0, "");
    EXPECT_NE(owned.find("gems 20; items 3 ["), std::string::npos) << owned;
    EXPECT_NE(owned.find(std::to_string(block.items[0][sent])), std::string::npos) << owned;
    // Sent again (its answer lost): the first answer, nothing paid or brought twice.
    auto repeat = again.answer(action("dungeon/porter", porterBody(block, block.porters[0], kPorterCost,
                                                                   {{block.items[0][sent], false}})));
    ASSERT_TRUE(repeat.has_value());
    EXPECT_EQ(repeat->body, sentAnswer);
    EXPECT_EQ(again.describe(0, ""), owned);
    // The item the porter took is no find of the block any more.
    auto twice = again.answer(action("dungeon/end", endClaim(block, 3, true, 0, block.allItems())));
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->status, 400) << twice->body;
    EXPECT_NE(twice->body.find("2102"), std::string::npos) << twice->body;
    auto end = again.answer(action("dungeon/end", endClaim(block, 3, true, block.pays(3), without(block.allItems(), {block.items[0][sent]}))));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 200) << end->body;
    // The block is credited: its porter is closed.
    auto late = again.answer(action("dungeon/porter", porterBody(block, block.porters[0], kPorterCost,
                                                                 {{block.items[1][0], false}})));
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->status, 400) << late->body;

    // A find the block carried in is owned since the block before: it goes home for its price,
    // and no new item comes of it.
    Server fresh("", 7);
    const Served other = servedBy(started(fresh), 1);
    auto carried = fresh.answer(action("dungeon/porter", porterBody(other, other.porters[0], kPorterCost,
                                                                    {{kNeverServed, false}}, {kNeverServed})));
    ASSERT_TRUE(carried.has_value());
    EXPECT_EQ(carried->status, 200) << carried->body;
    EXPECT_EQ(fresh.describe(0, ""), "coins 100; gems 20; items 2 [1001 1002]");
}

// The same seed gives the same floors; another seed other floors.
TEST(LocalRunServer, TheSeedFixesTheFloors) {
    auto floors = [](uint32_t seed) {
        Server server("", seed);
        auto start = server.answer(action("dungeon/start", "{" + kOwn + "}"));
        return start ? start->body : std::string();
    };
    EXPECT_EQ(floors(7), floors(7));
    EXPECT_NE(floors(7), floors(11));
}

}  // namespace

namespace {

// The sample player's own tower ("u1", signed in), its first block served.
struct OwnRun {
    Server server;
    Served first;
    explicit OwnRun(uint32_t seed = 7) : server("", seed) {
        json_t* login = json_object();
        server.patchUserData(login, "u1");
        json_decref(login);
        first = servedBy(started(server), 1);
    }
    // The first block credited by a next that beat everything and found everything; the second
    // block as served.
    Served climb() {
        auto next = server.answer(action("dungeon/next", claim(first, first.pays(3), first.allItems())));
        EXPECT_TRUE(next.has_value() && next->status == 200) << (next ? next->body : "");
        return next ? servedBy(*next, 4, first.explore) : Served{};
    }
};

std::string errorCodes(const GameServerFixture::Answer& a) {
    std::string codes;
    json_t* answer = json_loads(a.body.c_str(), 0, nullptr);
    size_t i;
    json_t* e;
    json_array_foreach(json_object_get(answer, "error_list"), i, e) codes += std::string(codes.empty() ? "" : " ") + json_string_value(json_object_get(e, "code"));
    json_decref(answer);
    return codes;
}

}  // namespace

// Every coin, item and clear of a block is priced from the books: a claim off by one battle, one
// coin of the buyer's or the shop's, one clear or one item is refused with an error list and the
// player unchanged, where the honest claim of the same block is credited.
TEST(LocalRunServer, PricesEveryBlockFromItsBooks) {
    struct Case {
        const char* what;
        int block;         // whose claim: 1 (a next from floor 3) or 2 (the end on floor 6)
        std::string code;  // the error it gets
        std::string (*body)(const Served&);
    };
    constexpr int kKeyMonsterCoins = 8;
    const Case cases[] = {
        {"a battle paying twice", 1, "2101",
         [](const Served& b) { return claim(b, b.pays(3) + b.fights[0].coins, b.allItems()); }},
        {"a key monster paying nothing", 2, "2101",
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 6, true, b.pays(6) - kKeyMonsterCoins - kShopPrice, found);
         }},
        {"a buyer paying 1 coin more", 1, "2101",
         [](const Served& b) {
             const int sold = b.items[0][0];
             return claim(b, b.pays(3) + buyerPays(sold) + 1, without(b.allItems(), {sold}));
         }},
        {"the boss's drop of the floor above the buyer sold to it", 1, "2101",
         [](const Served& b) {
             const int sold = b.items[2].front();
             return claim(b, b.pays(3) + buyerPays(sold), without(b.allItems(), {sold}));
         }},
        {"a shop charging 1 less", 2, "2101",
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 6, true, b.pays(6) - kShopPrice + 1, found);
         }},
        {"a coin lost", 1, "2101", [](const Served& b) { return claim(b, b.pays(3) - 1, b.allItems()); }},
        {"the end reporting the tower not cleared when it was", 2, "2109",
         [](const Served& b) {
             std::vector<int> found = b.allItems();
             found.push_back(kShopItem);
             return endClaim(b, 6, false, b.pays(6) - kShopPrice, found);
         }},
        {"a clear claimed with the top boss unbeaten", 2, "2109",
         [](const Served& b) {
             std::vector<int> found = without(b.allItems(), {b.items[2].front()});
             found.push_back(kShopItem);
             return endClaim(b, 6, true, b.pays(5) - kShopPrice, found, kOwn, 5);
         }},
        {"a boss's drop with the boss unbeaten", 1, "2102",
         [](const Served& b) { return claim(b, b.pays(2), b.allItems(), kOwn, 2); }},
        {"a battle against a monster the floors never served", 1, "2110",
         [](const Served& b) {
             std::string body = claim(b, b.pays(3), b.allItems());
             return body.replace(body.find(R"("defeated_monster_ids": "[)") + 26, 0, "9,");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnRun run;
        const Served block = c.block == 1 ? run.first : run.climb();
        const std::string before = run.server.describe(1, "u1");
        auto refused = run.server.answer(action(c.block == 1 ? "dungeon/next" : "dungeon/end", c.body(block)));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400) << refused->body;
        EXPECT_EQ(errorCodes(*refused), c.code) << refused->body;
        EXPECT_EQ(run.server.describe(1, "u1"), before);
    }
    // The honest claims of the same blocks: the whole tower climbed, cleared, its record 6 and
    // its clear's 5 gems.
    OwnRun run;
    const Served second = run.climb();
    std::vector<int> found = second.allItems();
    found.push_back(kShopItem);
    auto end = run.server.answer(action("dungeon/end", endClaim(second, 6, true, second.pays(6) - kShopPrice, found)));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 200) << end->body;
    EXPECT_EQ(gemsOf(*end), 35);
    EXPECT_NE(run.server.describe(1, "u1").find("coins " + std::to_string(100 + run.first.pays(3) + second.pays(6) - kShopPrice) + ";"),
              std::string::npos)
        << run.server.describe(1, "u1");
    EXPECT_NE(run.server.describe(1, "u1").find("cleared 6, reached 6"), std::string::npos);
    // A lost end on the top floor (its boss unbeaten) records the floor below as cleared.
    OwnRun lost;
    const Served top = lost.climb();
    auto lostEnd = lost.server.answer(action("dungeon/end", endClaim(top, 6, false, 0, {}, kOwn, 0)));
    ASSERT_TRUE(lostEnd.has_value());
    EXPECT_EQ(lostEnd->status, 200) << lostEnd->body;
    EXPECT_NE(lost.server.describe(1, "u1").find("cleared 5, reached 6"), std::string::npos);
}

// What the porter took home is not claimed again though a twin of it lies unopened in the block:
// a find obtained before the visit must be one the client kept there.
TEST(LocalRunServer, APortedItemIsNotFoundAgainThroughItsTwin) {
    constexpr int64_t kFound = 1800000000;
    constexpr int64_t kVisit = kFound + 60;
    for (const bool twice : {true, false}) {
        SCOPED_TRACE(twice ? "the ported item claimed again" : "its twin opened after the visit");
        OwnRun run;
        const Served& block = run.first;
        // Two rooms of the block hold the same item.
        std::vector<int> all = block.allItems();
        int twin = 0;
        for (size_t i = 0; i < all.size() && !twin; ++i)
            if (std::count(all.begin(), all.end(), all[i]) > 1) twin = all[i];
        ASSERT_NE(twin, 0) << "seed 7's first block holds no twin";
        platform::testing::setWallClock(kVisit);
        auto porter = run.server.answer(action("dungeon/porter", porterBody(block, block.porters[0], kPorterCost, {{twin, false}})));
        platform::testing::clearWallClock();
        ASSERT_TRUE(porter.has_value());
        ASSERT_EQ(porter->status, 200) << porter->body;
        // The next carries one of the twins: the one that went home (obtained before the visit),
        // or the other (obtained after it).
        std::string body = claim(block, block.pays(3), without(all, {twin, twin}));
        const std::string finds = R"(,{\"is_user_item\":false,\"item_id\":)" + std::to_string(twin) +
                                  R"(,\"obtained_at\":\")" + std::to_string(twice ? kFound : kVisit + 30) + R"(\"}])";
        const size_t after = body.find(R"("after_items": ")");
        const size_t close = body.find(R"(]")", after);
        body.replace(close, 1, finds);
        auto next = run.server.answer(action("dungeon/next", body));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->status, twice ? 400 : 200) << next->body;
        if (twice) {
            EXPECT_EQ(errorCodes(*next), "2112");
        }
    }
}

// A start sent again (its answer lost) gets its first answer and pays nothing; after more of the
// run a start gives the open run up and opens another; the entrance costs the price the master
// data sets, no coin less.
TEST(LocalRunServer, AStartIsAnsweredOnceAndPaysTheEntrancePrice) {
    Server server("", 7);
    server.setEntryPrice(1, 30, 5);
    const std::string start = "{" + kOwn + R"(, "tower_floor": 1, "potion_count": 2, "paying_coins": )";
    for (const char* coins : {"0", "39", "41"}) {
        SCOPED_TRACE(coins);
        auto refused = server.answer(action("dungeon/start", start + coins + "}"));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->status, 400);
        EXPECT_EQ(errorCodes(*refused), "2003");
    }
    EXPECT_EQ(server.describe(0, ""), "coins 100; gems 30; items 2 [1001 1002]");
    auto first = server.answer(action("dungeon/start", start + "40}"));
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->status, 200) << first->body;
    auto repeat = server.answer(action("dungeon/start", start + "40}"));
    ASSERT_TRUE(repeat.has_value());
    EXPECT_EQ(repeat->body, first->body);
    EXPECT_EQ(server.describe(0, ""), "coins 60; gems 30; items 2 [1001 1002]");
    // The run moved on (its first block credited): a start now opens a new run and pays again.
    const Served block = servedBy(*first, 1);
    auto next = server.answer(action("dungeon/next", claim(block, 0, {}, kOwn, 0)));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    auto again = server.answer(action("dungeon/start", start + "40}"));
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(again->status, 200) << again->body;
    EXPECT_NE(servedBy(*again, 1).explore, block.explore);
    EXPECT_EQ(server.describe(0, ""), "coins 20; gems 30; items 2 [1001 1002]");
    // The given-up run's open block is closed: its end is refused.
    const Served givenUp = servedBy(*next, 4, block.explore);
    auto late = server.answer(action("dungeon/end", endClaim(givenUp, 4, false, 0, {}, kOwn, 0)));
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(errorCodes(*late), "2104") << late->body;
    EXPECT_EQ(server.describe(0, ""), "coins 20; gems 30; items 2 [1001 1002]");
}

// The login answer carries what a cut took from the client: the start of the open run while
// nothing more of it was asked ("dungeon_start_cache", the start answer itself), and the porter
// visits of its open block ("dungeon_session_storage"'s treated room events, each with the items
// the client kept); neither once the run moved on or ended.
TEST(LocalRunServer, TheLoginCarriesTheRunsRecovery) {
    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    auto login = [](LocalRunServer& server) {
        json_t* answer = json_object();
        server.patchUserData(answer, "u1");
        return answer;
    };
    Served block;
    std::string startBody;
    {
        Server server(file, 7);
        json_t* none = login(server);
        EXPECT_EQ(json_object_get(none, "dungeon_start_cache"), nullptr);
        json_decref(none);
        auto start = started(server);
        startBody = start.body;
        block = servedBy(start, 1);
    }
    // A new server on the file (the host started again after the cut).
    Server server(file, 7);
    json_t* afterStart = login(server);
    json_t* cache = json_object_get(afterStart, "dungeon_start_cache");
    ASSERT_TRUE(json_is_object(cache));
    json_t* sent = json_loads(startBody.c_str(), 0, nullptr);
    EXPECT_TRUE(json_equal(cache, sent));
    json_decref(sent);
    EXPECT_EQ(json_object_get(afterStart, "dungeon_session_storage"), nullptr);
    json_decref(afterStart);

    std::string body = porterBody(block, block.porters[0], kPorterCost, {{block.items[0][0], false}});
    const std::string kept = R"([{\"id\":\"2\",\"item_id\":5040001,\"level\":1,\"is_user_item\":false}])";
    body.insert(body.size() - 1, R"(, "current_items": ")" + kept + "\"");
    auto porter = server.answer(action("dungeon/porter", body));
    ASSERT_TRUE(porter.has_value());
    ASSERT_EQ(porter->status, 200) << porter->body;
    json_t* afterPorter = login(server);
    EXPECT_EQ(json_object_get(afterPorter, "dungeon_start_cache"), nullptr);
    json_t* events = json_object_get(json_object_get(afterPorter, "dungeon_session_storage"), "treated_room_events");
    ASSERT_EQ(json_array_size(events), 1u);
    json_t* event = json_array_get(events, 0);
    EXPECT_EQ(json_integer_value(json_object_get(event, "id")), block.porters[0]);
    EXPECT_STREQ(json_string_value(json_object_get(event, "room_event_type")), "porter");
    json_t* items = json_object_get(json_object_get(event, "data"), "current_items");
    ASSERT_EQ(json_array_size(items), 1u);
    EXPECT_EQ(json_integer_value(json_object_get(json_array_get(items, 0), "item_id")), 5040001);
    json_decref(afterPorter);

    auto next = server.answer(action("dungeon/next", claim(block, 0, {}, kOwn, 0)));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    json_t* afterNext = login(server);
    EXPECT_EQ(json_object_get(afterNext, "dungeon_start_cache"), nullptr);
    EXPECT_EQ(json_object_get(afterNext, "dungeon_session_storage"), nullptr);
    json_decref(afterNext);
}

// A block is drawn from the seed and its number: a server started again in the middle of a run
// serves the next block the straight run met.
TEST(LocalRunServer, ABlockIsDrawnFromTheSeedAndItsNumber) {
    auto secondBlock = [](LocalRunServer& server, const Served& first) {
        auto next = server.answer(action("dungeon/next", claim(first, 0, {}, kOwn, 0)));
        EXPECT_TRUE(next.has_value() && next->status == 200);
        json_t* floors = floorsOf(next.value_or(GameServerFixture::Answer::errorList("0")));
        char* dumped = json_dumps(floors, JSON_COMPACT);
        std::string text = dumped ? dumped : "";
        free(dumped);
        json_decref(floors);
        return text;
    };
    Server straight("", 7);
    const std::string met = secondBlock(straight, servedBy(started(straight), 1));
    testsupport::TempDir dir;
    const std::string file = dir.file("player.json");
    Served first;
    {
        Server killed(file, 7);
        first = servedBy(started(killed), 1);
    }
    Server resumed(file, 7);
    EXPECT_EQ(secondBlock(resumed, first), met);
    // And another run of the same server meets the same blocks again.
    Server twice("", 7);
    const Served one = servedBy(started(twice), 1);
    auto end = twice.answer(action("dungeon/end", endClaim(one, 1, false, 0, {}, kOwn, 0)));
    ASSERT_TRUE(end.has_value());
    ASSERT_EQ(end->status, 200) << end->body;
    EXPECT_EQ(secondBlock(twice, servedBy(started(twice), 1)), met);
}

namespace {

// The avatar's equipment in the client's short form: (slot, user item id or the master id of a
// find, whether a user item, level).
struct Wearing {
    std::string part;
    std::string id;
    bool userItem = true;
    int level = 1;
};
std::string worn(const std::vector<Wearing>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        text += std::string(i ? "," : "") + R"({\"part\":\")" + items[i].part + R"(\",\"is_user_item\":)" +
                (items[i].userItem ? "true" : "false") + R"(,\"item_id\":\")" + items[i].id + R"(\",\"level\":)" +
                std::to_string(items[i].level) + "}";
    }
    return text + "]";
}
// The player's gold ring (a user item, master 3000001) and its luck ring (master 4).
const Wearing kRing{"accessory1", "901"};
const Wearing kLuckRing{"accessory2", "902"};

// A claim wearing `before` at the block's start and `after` at its end.
std::string wearing(std::string body, const std::vector<Wearing>& before, const std::vector<Wearing>& after) {
    body.insert(body.size() - 1, R"(, "before_equipments": ")" + worn(before) + R"(", "after_equipments": ")" + worn(after) + "\"");
    return body;
}

// The run's server as the host wires it to the home's books: the player signed in with the
// presets `presets` (number -> slot -> user item id), `current` the current one, two accessory
// slots open, and owning the gold ring ("901") and the luck ring ("902") besides the sample's
// items "1" and "2"; a start reads its equipment from the books (currentEquipment).
struct HomeRun {
    Server server;
    platform::testing::HomePlayerBooks books{server, ""};
    HomeRun(const std::map<int, std::map<std::string, std::string>>& presets, int current, uint32_t seed = 7)
        : server("", seed) {
        json_t* owned = json_object();
        server.changePurse(
            [](LocalRunServer::Purse& purse) {
                purse.items.push_back({"901", 3000001, 1});
                purse.items.push_back({"902", 4, 1});
                return true;
            },
            owned);
        json_decref(owned);
        json_t* login = json_object();
        json_t* info = json_pack("{s:s, s:i, s:i}", "id", "u1", "current_equipment_id", current, "accessory_slot_count", 2);
        json_object_set_new(login, "user_info", json_pack("[{s:o}]", "data", info));
        json_t* equipments = json_array();
        for (const auto& [number, slots] : presets) {
            json_t* preset = json_pack("{s:i}", "equipment_id", number);
            for (const auto& [slot, item] : slots) json_object_set_new(preset, slot.c_str(), json_string(item.c_str()));
            json_array_append_new(equipments, json_pack("{s:o}", "data", preset));
        }
        json_object_set_new(login, "user_equipments", equipments);
        server.patchUserData(login, "u1");
        books.patchUserData(login);
        json_decref(login);
        server.useEquipment([this] { return books.currentEquipment(); });
    }
    GameServerFixture::Answer start(const std::vector<Wearing>& equipments, const std::string& more = R"("tower_floor": 1)") {
        auto answer = server.answer(action("dungeon/start", "{" + kOwn + ", " + more + R"(, "equipments": ")" + worn(equipments) + "\"}"));
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(GameServerFixture::Answer::errorList("0"));
    }
    // What the served floors of a block say its battles paid, while it is open: one amount each,
    // for the equipment the books say it started in.
    int pays(const Served& block) const {
        int sum = 0;
        for (int floor = block.firstFloor; floor < block.firstFloor + 3; ++floor) {
            const auto books = server.servedFloor(block.signature, floor);
            if (!books) continue;
            for (const auto& room : books->rooms) {
                EXPECT_LE(room.pays.size(), 1u);
                if (room.coins > 0 && !room.pays.empty()) sum += *room.pays.begin();
            }
        }
        return sum;
    }
};

}  // namespace

// A battle pays its drop as the client counts it from the equipment worn and the master rows
// (seed 2's first block: drops 6 and 10 of luck-1 monsters, 49 of the luck-10 boss). The gold
// ring's luck 5 makes the avatar's luck 6, half again against the monsters, not against the
// boss (9, 15, 49); its coin option of 120 % counts only on a copy that names it, and the
// player's own ring's record, as this server sends it, names none: paid with the option (10, 18,
// 59) the claim is refused. With the luck ring's 3 besides, the luck of 9 is still below the
// boss's. With the equipment changed in the block each battle may have been fought in either.
// The equipment is the books' current preset, whatever the claim names.
TEST(LocalRunServer, AnEquippedPartyIsPaidExactlyByItsItems) {
    using Wear = std::vector<Wearing>;
    struct Case {
        const char* what;
        Wear preset;
        Wear after;
        int coins;
        int status;
    };
    const Case cases[] = {
        {"nothing worn: the drops", {}, {}, 6 + 10 + 49, 200},
        {"the player's gold ring: its luck", {kRing}, {kRing}, 9 + 15 + 49, 200},
        {"the player's gold ring paid with the option its record does not name", {kRing}, {kRing}, 10 + 18 + 59, 400},
        {"a coin more with the player's gold ring", {kRing}, {kRing}, 9 + 15 + 49 + 1, 400},
        {"the drops alone with the gold ring on", {kRing}, {kRing}, 6 + 10 + 49, 400},
        {"both rings: luck 9", {kRing, kLuckRing}, {kRing, kLuckRing}, 9 + 15 + 49, 200},
        {"both rings paid half again against the boss too", {kRing, kLuckRing}, {kRing, kLuckRing}, 9 + 15 + 73, 400},
        {"the ring taken off, the first battle fought without it", {kRing}, {}, 6 + 15 + 49, 200},
        {"the ring taken off, a coin beyond both", {kRing}, {}, 9 + 15 + 49 + 1, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> slots;
        for (const Wearing& w : c.preset) slots[w.part] = w.id;
        HomeRun run({{1, slots}}, 1, 2);
        const Served block = servedBy(run.start(c.preset), 1);
        ASSERT_EQ(block.fights.size(), 3u);
        auto next = run.server.answer(action("dungeon/next", wearing(claim(block, c.coins, block.allItems()), c.preset, c.after)));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->status, c.status) << next->body;
    }
}

// The run's claim is checked against the books: the start's equipment is the current preset's
// items as the player's records hold them, its floor one the tower's record opens, its price
// paid in coins and, for what the coins leave unpaid, in gems; a block starts in what the books
// say and ends in what the run started in or found. Each bad claim is refused with its code and
// the player unchanged; the honest claims of the same runs are credited.
TEST(LocalRunServer, TheRunsClaimIsCheckedAgainstTheBooks) {
    const std::map<int, std::map<std::string, std::string>> ringed{{1, {{"accessory1", "901"}}}, {2, {{"right", "1"}}}};
    const std::map<int, std::map<std::string, std::string>> bare{{1, {}}, {2, {{"right", "1"}}}};
    const Wearing sword{"right", "1"};
    using Wear = std::vector<Wearing>;
    struct Case {
        const char* what;
        const std::map<int, std::map<std::string, std::string>>* presets;
        std::function<GameServerFixture::Answer(HomeRun&)> play;  // the last answer, refused
        const char* code;
    };
    auto nextOf = [](HomeRun& run, const Wear& before, const Wear& after, const std::vector<Wearing>& started) {
        const Served block = servedBy(run.start(started), 1);
        const std::string body = wearing(claim(block, run.pays(block), block.allItems()), before, after);
        return run.server.answer(action("dungeon/next", body)).value_or(GameServerFixture::Answer::errorList("0"));
    };
    const Case cases[] = {
        {"the ring claimed but not worn", &bare, [](HomeRun& run) { return run.start({kRing}); }, "2113"},
        {"the ring claimed at a level its record does not hold", &ringed,
         [](HomeRun& run) { return run.start({{"accessory1", "901", true, 5}}); }, "2113"},
        {"a preset other than the current", &ringed,
         [](HomeRun& run) {
             run.books.answer(action("equipment/change", R"({"equipment_id": 2})"));
             return run.start({kRing});
         },
         "2113"},
        {"a start floor above the record", &bare, [](HomeRun& run) { return run.start({}, R"("tower_floor": 7)"); }, "2114"},
        {"a start floor within a block", &bare, [](HomeRun& run) { return run.start({}, R"("tower_floor": 2)"); }, "2114"},
        {"gems more than the coins leave unpaid", &bare,
         [](HomeRun& run) {
             run.server.setEntryPrice(1, 130, 0);
             return run.start({}, R"("tower_floor": 1, "paying_coins": 100, "paying_gems": 2)");
         },
         "2003"},
        {"gems less than the coins leave unpaid", &bare,
         [](HomeRun& run) {
             run.server.setEntryPrice(1, 1130, 0);
             return run.start({}, R"("tower_floor": 1, "paying_coins": 100, "paying_gems": 1)");
         },
         "2003"},
        {"gems where the coins pay it all", &bare,
         [](HomeRun& run) {
             run.server.setEntryPrice(1, 30, 0);
             return run.start({}, R"("tower_floor": 1, "paying_coins": 30, "paying_gems": 1)");
         },
         "2003"},
        {"the block's start claimed without the ring the books say it wore", &ringed,
         [&](HomeRun& run) { return nextOf(run, {}, {kRing}, {kRing}); }, "2115"},
        {"the block's start claimed with the ring not worn", &bare,
         [&](HomeRun& run) { return nextOf(run, {kRing}, {}, {}); }, "2115"},
        {"an owned item put on that the run never carried", &ringed,
         [&](HomeRun& run) { return nextOf(run, {kRing}, {kRing, sword}, {kRing}); }, "2116"},
        {"the ring at the end at a level its record does not hold", &ringed,
         [&](HomeRun& run) { return nextOf(run, {kRing}, {{"accessory1", "901", true, 2}}, {kRing}); }, "2116"},
        {"the ring in two slots", &ringed,
         [&](HomeRun& run) { return nextOf(run, {kRing}, {kRing, {"accessory2", "901"}}, {kRing}); }, "2116"},
        {"a gold ring put on that no room gave", &bare,
         [&](HomeRun& run) { return nextOf(run, {}, {{"accessory1", "3000001", false}}, {}); }, "2102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeRun run(*c.presets, 1);
        const std::string before = run.server.describe(1, "u1");
        // (The starts of the refused claims cost nothing.)
        const GameServerFixture::Answer refused = c.play(run);
        EXPECT_EQ(refused.status, 400) << refused.body;
        EXPECT_EQ(errorCodes(refused), c.code) << refused.body;
        EXPECT_EQ(run.server.describe(1, "u1"), before);
    }

    // The honest claims: the ring worn as the current preset, on floor 4 (the record's block) and
    // on floor 1, the price paid in coins and what they leave unpaid in gems (1,130 coins: the
    // 100 held and 2 gems); a run that ends with the ring taken off, and one that climbs both
    // blocks wearing it.
    {
        HomeRun run(ringed, 1);
        run.server.setEntryPrice(1, 1130, 0);
        auto start = run.start({kRing}, R"("tower_floor": 4, "paying_coins": 100, "paying_gems": 2)");
        ASSERT_EQ(start.status, 200) << start.body;
        EXPECT_EQ(run.server.describe(0, ""), "coins 0; gems 28; items 4 [4 1001 1002 3000001]");
        const Served block = servedBy(start, 4);
        auto end = run.server.answer(action("dungeon/end", wearing(endClaim(block, 6, true, run.pays(block), block.allItems()),
                                                                   {kRing}, {})));
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 200) << end->body;
    }
    {
        HomeRun run(ringed, 1);
        run.server.setEntryPrice(1, 30, 0);
        const Served first = servedBy(run.start({kRing}, R"("tower_floor": 1, "paying_coins": 30)"), 1);
        auto next = run.server.answer(action("dungeon/next", wearing(claim(first, run.pays(first), first.allItems()), {kRing}, {kRing})));
        ASSERT_TRUE(next.has_value());
        ASSERT_EQ(next->status, 200) << next->body;
        // The second block starts in what the first ended in.
        const Served second = servedBy(*next, 4, first.explore);
        auto end = run.server.answer(
            action("dungeon/end", wearing(endClaim(second, 6, true, run.pays(second), second.allItems()), {kRing}, {kRing})));
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 200) << end->body;
    }
    // Another tower offers its blocks up to its height, which these books do not keep (the
    // central tower's comes from the story): any block's first floor starts it, no other floor.
    for (const auto& [floor, status] : std::vector<std::pair<int, int>>{{7, 200}, {8, 400}}) {
        SCOPED_TRACE(floor);
        HomeRun run(bare, 1);
        auto start = run.server.answer(action("dungeon/start", R"({"tower_type": 3, "tower_id": "0", "tower_floor": )" +
                                                                   std::to_string(floor) + R"(, "equipments": ")" + worn({}) + "\"}"));
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->status, status) << start->body;
        if (status != 200) {
            EXPECT_EQ(errorCodes(*start), "2114");
        }
    }
}

// The served floors the host matches a run's coin steps and item notices with: for each floor of
// a block it served, the rooms as its answer laid them out (types, monsters, drops, items), the
// floor's shop and buyer; nothing for a floor or block it never served. Both blocks of a tower.
TEST(LocalRunServer, ItsServedFloorsAreTheRoomsItsAnswersLaidOut) {
    OwnRun run;
    const Served second = run.climb();
    for (const Served* block : std::vector<const Served*>{&run.first, &second}) {
        for (int f = 0; f < 3; ++f) {
            const int floor = block->firstFloor + f;
            SCOPED_TRACE("floor " + std::to_string(floor));
            const auto books = run.server.servedFloor(block->signature, floor);
            ASSERT_TRUE(books.has_value());
            int drops = 0;
            std::vector<int> items;
            std::set<std::string> kinds;
            std::vector<std::vector<int>> fights, servedFights;
            for (const auto& room : books->rooms) {
                drops += room.coins;
                // (A met player's map is given when asked for; the record does not name it.)
                if (room.item && room.kind != "meet") items.push_back(room.item);
                kinds.insert(room.kind);
                if (!room.monsters.empty()) fights.push_back(room.monsters);
            }
            for (const Fight& fight : block->fights)
                if (fight.floor == floor) servedFights.push_back(fight.monsters);
            std::set<std::string> servedKinds;
            for (std::string kind : block->kinds[static_cast<size_t>(f)])
                servedKinds.insert(kind.rfind("locked ", 0) == 0 ? kind.substr(7) : kind);
            std::vector<int> servedItems = block->items[static_cast<size_t>(f)];
            std::sort(items.begin(), items.end());
            std::sort(servedItems.begin(), servedItems.end());
            EXPECT_EQ(drops, block->drops[static_cast<size_t>(f)]);
            EXPECT_EQ(fights, servedFights);
            EXPECT_EQ(kinds, servedKinds);
            EXPECT_EQ(items, servedItems);
            EXPECT_EQ(!books->shop.empty(), servedKinds.count("dungeon_shop") > 0);
            EXPECT_EQ(!books->buyer.empty(), servedKinds.count("buyer") > 0);
            if (!books->buyer.empty()) {
                EXPECT_EQ(books->buyer.at(2000001), buyerPays(2000001));
            }
            if (!books->shop.empty()) {
                EXPECT_EQ(books->shop.at(kShopItem), kShopPrice);
            }
        }
    }
    EXPECT_FALSE(run.server.servedFloor(run.first.signature, 4).has_value());
    EXPECT_FALSE(run.server.servedFloor(second.signature, 3).has_value());
    EXPECT_FALSE(run.server.servedFloor("never-served", 1).has_value());
}

// What the served floors say a battle paid is what the server credited, from the books'
// equipment: while the block is open, what the ring the current preset wears made of each drop;
// once its claim is taken, that and what the equipment it ended in (the ring taken off) made of
// it (seed 2's first block, as above).
TEST(LocalRunServer, TheServedFloorsPayWhatTheBlocksClaimWasCreditedWith) {
    HomeRun run({{1, {{"accessory1", "901"}}}}, 1, 2);
    const Served block = servedBy(run.start({kRing}), 1);
    auto paid = [&run, &block] {
        std::vector<std::set<int>> pays;
        for (int floor = 1; floor <= 3; ++floor) {
            const auto books = run.server.servedFloor(block.signature, floor);
            if (!books) continue;
            for (const auto& room : books->rooms)
                if (room.coins > 0) pays.push_back(room.pays);
        }
        return pays;
    };
    const std::vector<std::set<int>> open = paid();
    ASSERT_EQ(open.size(), 3u);
    int ringed = 0;
    for (const auto& pays : open) {
        ASSERT_EQ(pays.size(), 1u);
        ringed += *pays.begin();
    }
    EXPECT_EQ(ringed, 9 + 15 + 49);
    auto next = run.server.answer(action("dungeon/next", wearing(claim(block, 6 + 15 + 49, block.allItems()), {kRing}, {})));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->status, 200) << next->body;
    int bare = 0;
    ringed = 0;
    for (const auto& pays : paid()) {  // (the boss pays the same either way)
        ASSERT_LE(pays.size(), 2u);
        bare += *pays.begin();
        ringed += *pays.rbegin();
    }
    EXPECT_EQ(bare, 6 + 10 + 49);
    EXPECT_EQ(ringed, 9 + 15 + 49);
}
