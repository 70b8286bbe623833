// The local server's books of the home's actions over the run's purse: what the player could
// not do is refused with the player unchanged, what it does moves the one player both books
// hold (the run's description shows it), a gift is received once, the locks survive an answer
// that carries the items whole, and the books are kept in their file across server objects.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/LocalRunServer.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "tests/platform/gameserver/SampleMasterRows.h"
#include "tests/support/TempDir.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::HomePlayerBooks;
using platform::testing::LocalRunServer;
using platform::testing::UserDataAnswer;

GameServerFixture::Request action(const std::string& name, const std::string& body) {
    GameServerFixture::Request r;
    r.action = name;
    r.body = body;
    return r;
}

// The first error code of an answer, or "" for an answer without one.
std::string errorOf(const GameServerFixture::Answer& answer) {
    json_t* body = json_loads(answer.body.c_str(), 0, nullptr);
    const char* code = json_string_value(json_object_get(json_array_get(json_object_get(body, "error_list"), 0), "code"));
    std::string out = code ? code : "";
    json_decref(body);
    return out;
}

// Books opened by a sign-in answer of the sample player (two materials, three of each).
struct Player {
    LocalRunServer run;
    HomePlayerBooks books;
    explicit Player(const std::string& dir = "", const UserDataAnswer::Options& signIn = {})
        : run(dir.empty() ? "" : dir + "/run.json", 7), books(run, dir.empty() ? "" : dir + "/home.json") {
        run.useMasterRows(&testsupport::SampleMasterRows::get());
        books.useMasterRows(&testsupport::SampleMasterRows::get());
        json_t* answer = json_loads(UserDataAnswer::make(signIn).c_str(), 0, nullptr);
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        json_decref(answer);
    }
    std::string ask(const std::string& name, const std::string& body) {
        const auto answer = books.answer(action(name, body));
        return answer ? errorOf(*answer) : "(not answered)";
    }
};

TEST(HomePlayerBooks, RefusesWhatThePlayerCannotDoAndKeepsThePlayer) {
    struct Case {
        const char* what;
        const char* action;
        const char* body;
        const char* code;
    } cases[] = {
        {"a material not owned", "item/material/sell",
         R"({"material_item_ids":[99],"material_sell_count":[1],"selling_coins":10})", "2301"},
        {"more of a material than owned", "item/material/sell",
         R"({"material_item_ids":[1],"material_sell_count":[4],"selling_coins":40})", "2301"},
        {"another offer", "shop/shop_item/buy", R"({"shop_item_id":"502","paying_gems":10})", "2001"},
        {"an offer for less than its price", "shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":1})", "2003"},
        {"an item not owned sold", "item/sell", R"({"user_item_ids":["77"],"selling_coins":5})", "2321"},
        {"an item not owned locked", "item/lock/update", R"({"lock_user_item_ids":["77"],"unlock_user_item_ids":[]})",
         "2321"},
        {"an enhancement of an item at its highest level", "item/enhance",
         R"({"user_item_ids":["1"],"paying_coins":0,"paying_gems":0,"items_level_up_to":[2]})", "2343"},
        {"an item fed to itself", "item/enhance/items", R"({"user_item_id":"1","used_user_item_ids":["1"]})", "2342"},
        {"a mail not in the box", "mail/read", R"({"id":"7999"})", "2311"},
        {"a preset of an item not owned", "equipment/set", R"({"equipment_id":1,"right":"77"})", "2321"},
        {"a headdress not owned", "equipment/headdress/set", R"({"equipment_id":1,"item_id":6000100})", "2371"},
        {"a duel", "dungeon/start", R"({"tower_type":10,"tower_id":"0"})", "9002"},
        {"a guardian not owned released", "guardian/dismiss", R"({"guardian_id":"9","selling_coins":1})", "2362"},
        {"one guardian released twice at once", "guardian/dismiss", R"({"guardian_ids":["1","1"],"selling_coins":2})",
         "2362"},
        {"a guardian not owned locked", "guardian/lock/update", R"({"lock_guardian_ids":["9"],"unlock_guardian_ids":[]})",
         "2362"},
    };
    for (const Case& c : cases) {
        Player player;
        const std::string before = player.books.describe();
        EXPECT_EQ(player.ask(c.action, c.body), c.code) << c.what;
        EXPECT_EQ(player.books.describe(), before) << c.what;
    }
}

TEST(HomePlayerBooks, ThePurchasesSalesAndGiftsMoveThePlayerTheRunKeeps) {
    Player player;
    EXPECT_EQ(player.run.describe(0, ""), "coins 100; gems 30; items 2 [1001 1002]");
    // Three purchases spend the 30 gems; a fourth is refused.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player.ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"), "");
    EXPECT_EQ(player.ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"), "2002");
    EXPECT_EQ(player.ask("item/material/sell", R"({"material_item_ids":[1],"material_sell_count":[3],"selling_coins":30})"),
              "");
    EXPECT_EQ(player.ask("item/sell", R"({"user_item_ids":["2"],"selling_coins":25})"), "");
    // The friend's gift is received by the first read only, whichever way the mail is read.
    EXPECT_EQ(player.ask("mail/read", R"({"id":"7002"})"), "");
    EXPECT_EQ(player.ask("mail/read", R"({"id":"7002"})"), HomePlayerBooks::kAlreadyRead);
    EXPECT_EQ(player.ask("mail/read/all", R"({"category":2})"), "");
    EXPECT_EQ(player.run.describe(0, ""), "coins 155; gems 0; items 5 [1001 1000001 1000001 1000001 1000001]");
    EXPECT_EQ(player.books.describe(),
              "coins 155; gems 0; items 5 [1001 1000001 1000001 1000001 1000001]; locked []; materials [2 x3]; "
              "decks []; guardians [1 2]; presets []; title 0; towers [1/u1 cleared 3, reached 3]");
    // The mail box says which were read.
    const auto mail = player.books.answer(action("mail/get", "{}"));
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->body.find(R"("id":"7002","category":2)"), std::string::npos);
    EXPECT_NE(mail->body.find(R"("is_read":true)"), std::string::npos);
}

TEST(HomePlayerBooks, TheLocksSurviveAnAnswerOfTheItemsWholeAndAnotherServerObject) {
    testsupport::TempDir dir;
    {
        Player player(dir.path());
        EXPECT_EQ(player.ask("item/lock/update", R"({"lock_user_item_ids":["1"],"unlock_user_item_ids":[]})"), "");
        EXPECT_EQ(player.ask("item/sell", R"({"user_item_ids":["1"],"selling_coins":5})"), "2332");
        // A purchase answers every item: the locked one stays locked.
        const auto bought = player.books.answer(action("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"));
        ASSERT_TRUE(bought);
        EXPECT_NE(bought->body.find(R"("id":"1","item_id":1001,"level":1,"locked":true)"), std::string::npos)
            << bought->body;
        // So does a run's answer once stamped.
        GameServerFixture::Answer run = GameServerFixture::Answer::json(
            R"({"user_items":[{"operation":"update","data":{"id":"1","item_id":1001,"level":1}}]})");
        player.books.stampLocks(run);
        EXPECT_NE(run.body.find(R"("locked":true)"), std::string::npos) << run.body;
        EXPECT_EQ(player.ask("item/material/sell", R"({"material_item_ids":[2],"material_sell_count":[1],"selling_coins":12})"),
                  "");
        // The headdress goes on the preset as it stands.
        EXPECT_EQ(player.ask("equipment/set", R"({"equipment_id":2,"right":"2"})"), "");
        // (The sample player owns headdresses 1 and 2.)
        const auto head = player.books.answer(action("equipment/headdress/set", R"({"equipment_id":2,"item_id":1})"));
        ASSERT_TRUE(head);
        EXPECT_NE(head->body.find(R"("data":{"equipment_id":2,"head":"1","right":"2"})"), std::string::npos)
            << head->body;
        // A deck of the guardians owned, once each.
        EXPECT_EQ(player.ask("guardian/deck/set", R"({"guardian_deck_id":1,"name":"Front","position1":"2","position2":"9"})"),
                  "2362");
        EXPECT_EQ(player.ask("guardian/deck/set", R"({"guardian_deck_id":1,"name":"Front","position1":"2","position3":"2"})"),
                  "2363");
        EXPECT_EQ(player.ask("guardian/deck/set", R"({"guardian_deck_id":1,"name":"Front","position1":"2","position3":"1"})"),
                  "");
    }
    Player again(dir.path());
    EXPECT_EQ(again.books.describe(),
              "coins 112; gems 20; items 3 [1001 1002 1000001]; locked [1]; materials [1 x3 2 x2]; "
              "decks [1 Front: 2 - 1 -]; guardians [1 2]; presets [2: head=1 right=2]; title 0; "
              "towers [1/u1 cleared 3, reached 3]");
}

// An enhancement and a material sale are priced by the master item: the sword's coin unit 10
// times the squares of the levels gained, paid in coins while they cover it, else every coin
// and the rest in gems at 1000 coins a gem, rounded up; a material piece at its selling coins
// (material 1's 10). Any other payment, a level beyond the item's highest or not above its
// own, or gems short, is refused and changes nothing.
TEST(HomePlayerBooks, EnhancementsAndMaterialSalesArePricedByTheMasterItem) {
    struct Case {
        const char* what;
        const char* action;
        const char* body;  // SWORD stands for the bought sword's user item id
        const char* code;
        const char* player;  // coins and gems after, and the sword's level
    } cases[] = {
        {"a level for its price", "item/enhance", R"({"user_item_ids":["SWORD"],"paying_coins":40,"paying_gems":0,"items_level_up_to":[2]})",
         "", "coins 100 -> 60, gems 20 -> 20, sword at 2"},
        {"a level for a coin less", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":39,"paying_gems":0,"items_level_up_to":[2]})", "2003",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"three levels, the coins short by 190: a gem", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":100,"paying_gems":1,"items_level_up_to":[4]})", "",
         "coins 100 -> 0, gems 20 -> 19, sword at 4"},
        {"three levels without the gem", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":100,"paying_gems":0,"items_level_up_to":[4]})", "2003",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"three levels in coins not owned", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":290,"paying_gems":0,"items_level_up_to":[4]})", "2003",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"beyond its highest level", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":100,"paying_gems":29,"items_level_up_to":[21]})", "2343",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"to its own level", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":0,"paying_gems":0,"items_level_up_to":[1]})", "2343",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"to its highest with too few gems", "item/enhance",
         R"({"user_item_ids":["SWORD"],"paying_coins":100,"paying_gems":29,"items_level_up_to":[20]})", "2002",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
        {"three pieces for their price", "item/material/sell",
         R"({"material_item_ids":[1],"material_sell_count":[3],"selling_coins":30})", "",
         "coins 100 -> 130, gems 20 -> 20, sword at 1"},
        {"three pieces for a coin less", "item/material/sell",
         R"({"material_item_ids":[1],"material_sell_count":[3],"selling_coins":29})", "2003",
         "coins 100 -> 100, gems 20 -> 20, sword at 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        ASSERT_EQ(player.ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"), "");
        const LocalRunServer::Purse bought = player.run.purse();
        const std::string sword = bought.items.back().id;
        ASSERT_EQ(bought.items.back().masterId, UserDataAnswer::SHOP_ITEM_MASTER_ID);
        std::string body = c.body;
        if (const size_t at = body.find("SWORD"); at != std::string::npos) body.replace(at, 5, sword);
        EXPECT_EQ(player.ask(c.action, body), c.code);
        const LocalRunServer::Purse after = player.run.purse();
        EXPECT_EQ("coins " + std::to_string(bought.coins) + " -> " + std::to_string(after.coins) + ", gems " +
                      std::to_string(bought.gems) + " -> " + std::to_string(after.gems) + ", sword at " +
                      std::to_string(after.items.back().level),
                  c.player);
    }
}

}  // namespace

// A title is set from the player's own titles: the answer carries the player's user_info record
// with the new key (front id times 1000 plus back id), the books describe it, and a later
// sign-in's answer shows it; a part the player does not own is refused and changes nothing.
TEST(HomePlayerBooks, ATitleIsSetFromOwnedTitlesAndShownAtTheNextSignIn) {
    Player player;
    json_t* signIn = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
    const json_int_t owned =
        json_integer_value(json_object_get(json_object_get(json_array_get(json_object_get(signIn, "user_titles"), 0), "data"),
                                           "title_id"));
    json_decref(signIn);
    ASSERT_GT(owned, 0);
    const std::string before = player.books.describe();
    EXPECT_EQ(player.ask("title/set", R"({"front_title_id":99999,"back_title_id":0})"), "2382");
    EXPECT_EQ(player.books.describe(), before);

    const auto answer = player.books.answer(
        action("title/set", "{\"front_title_id\":" + std::to_string(owned) + ",\"back_title_id\":0}"));
    ASSERT_TRUE(answer.has_value());
    json_t* body = json_loads(answer->body.c_str(), 0, nullptr);
    const json_t* info = json_object_get(json_array_get(json_object_get(body, "user_info"), 0), "data");
    EXPECT_EQ(json_integer_value(json_object_get(info, "title_key")), owned * 1000);
    EXPECT_NE(json_object_get(info, "name"), nullptr) << "the record is the player's whole user_info";
    json_decref(body);
    const std::string key = "title " + std::to_string(owned * 1000);
    EXPECT_NE(player.books.describe().find(key), std::string::npos) << player.books.describe();

    json_t* again = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
    player.books.patchUserData(again);
    EXPECT_EQ(json_integer_value(json_object_get(
                  json_object_get(json_array_get(json_object_get(again, "user_info"), 0), "data"), "title_key")),
              owned * 1000);
    json_decref(again);
}

// A guardian is released for the coins the request names unless it is locked or stands in a
// deck; the released one, a preset and a lock stay so at the next sign-in, whose sample answer
// still holds the player's first guardians and empty presets.
TEST(HomePlayerBooks, ReleasedGuardiansLocksAndPresetsHoldAtTheNextSignIn) {
    UserDataAnswer::Options three;
    three.recordsOf["user_guardian_infos"] = 3;
    Player player("", three);
    EXPECT_EQ(player.ask("guardian/deck/set", R"({"guardian_deck_id":2,"name":"Back","position1":"3"})"), "");
    EXPECT_EQ(player.ask("guardian/lock/update", R"({"lock_guardian_ids":["1"],"unlock_guardian_ids":[]})"), "");
    const std::string before = player.books.describe();
    EXPECT_EQ(player.ask("guardian/dismiss", R"({"guardian_id":"1","selling_coins":5})"), "2392");
    EXPECT_EQ(player.ask("guardian/dismiss", R"({"guardian_ids":["2","3"],"selling_coins":10})"), "2393");
    EXPECT_EQ(player.books.describe(), before);

    const auto released = player.books.answer(action("guardian/dismiss", R"({"guardian_id":"2","selling_coins":5})"));
    ASSERT_TRUE(released);
    EXPECT_NE(released->body.find(R"("user_guardian_infos":[{"operation":"delete","data":{"id":"2"}}])"),
              std::string::npos)
        << released->body;
    EXPECT_EQ(player.ask("equipment/set", R"({"equipment_id":3,"left":"1"})"), "");
    EXPECT_EQ(player.books.describe(),
              "coins 105; gems 30; items 2 [1001 1002]; locked []; materials [1 x3 2 x3]; decks [2 Back: 3 - - -]; "
              "guardians [1* 3]; presets [3: left=1]; title 0; towers [1/u1 cleared 3, reached 3]");

    json_t* again = json_loads(UserDataAnswer::make(three).c_str(), 0, nullptr);
    player.books.patchUserData(again);
    auto blockOf = [again](const char* name) {
        char* dump = json_dumps(json_object_get(again, name), JSON_COMPACT);
        const std::string text = dump ? dump : "";
        std::free(dump);
        return text;
    };
    const std::string guardians = blockOf("user_guardian_infos");
    EXPECT_EQ(guardians.find(R"("guardian_id":"2")"), std::string::npos) << "the released guardian came back";
    EXPECT_NE(guardians.find(R"("locked":true)"), std::string::npos) << "the lock was lost";
    EXPECT_NE(guardians.find(R"("guardian_id":"3")"), std::string::npos) << guardians;
    EXPECT_NE(blockOf("user_equipments").find(R"({"equipment_id":3,"left":"1"})"), std::string::npos)
        << "the preset was lost";
    json_decref(again);
}

// The social actions answered from the books: each answered one moves the player's social
// books (and the purse, for a reward), each refusal leaves the player as it was, and what they
// hold comes back in their file and in a later sign-in's answer.
TEST(HomePlayerBooks, TheSocialActionsMoveTheBooksOrAreRefused) {
    const std::string start =
        "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports []; item shares 0";
    struct Step {
        const char* action;
        const char* body;
        const char* code;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // the last one is the case; the earlier ones set it up
        const char* books;        // "" when the books stay at their start
        const char* purse = "";   // the purse after, "" when the case left it as it was
    } cases[] = {
        {"a bookmark", {{"bookmark/add", R"({"user_id":"p7"})", ""}},
         "bookmarks [p7=3]; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports []; item shares 0"},
        {"a bookmark removed", {{"bookmark/add", R"({"user_id":"p7"})", ""}, {"bookmark/delete", R"({"user_id":"p7"})", ""}}, ""},
        {"a second bookmark of one player", {{"bookmark/add", R"({"user_id":"p7"})", ""}, {"bookmark/add", R"({"user_id":"p7"})", "2403"}},
         "bookmarks [p7=3]; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports []; item shares 0"},
        {"the own tower bookmarked", {{"bookmark/add", R"({"user_id":"u1"})", "2402"}}, ""},
        {"a bookmark not held removed", {{"bookmark/delete", R"({"user_id":"p7"})", "2404"}}, ""},
        {"the own tower's code", {{"tower/code/set", R"({"tower_code":"TWR-u1"})", "2412"}}, ""},
        {"a code no tower has", {{"tower/code/set", R"({"tower_code":"AB12"})", "2413"}}, ""},
        // The master price is 3000 coins: the sample's 100, and 3 gems for the other 2900.
        {"a floor decorated", {{"tower/decoration/change", R"({"floor_block_index":2,"preset_id":4,"wallpaper":"QUJD","paying_coins":100,"paying_gems":3})", ""}},
         "bookmarks []; decorations [2:preset 4 wallpaper]; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports []; item shares 0",
         "coins 0; gems 27; items 2 [1001 1002]"},
        {"a decoration for a gem less", {{"tower/decoration/change", R"({"floor_block_index":2,"preset_id":4,"paying_coins":100,"paying_gems":2})", "2003"}}, ""},
        {"a decoration for nothing", {{"tower/decoration/change", R"({"floor_block_index":2,"preset_id":4,"paying_coins":0,"paying_gems":0})", "2003"}}, ""},
        {"a decoration with the gems short",
         {{"shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})", ""}, {"shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})", ""},
          {"shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})", ""},
          {"tower/decoration/change", R"({"floor_block_index":2,"preset_id":4,"paying_coins":100,"paying_gems":3})", "2002"}}, ""},
        {"a reward not achieved", {{"achievement/reward", R"({"achievement_ids":[1]})", "2442"}}, ""},
        {"friends invited", {{"invitation/send", R"({"social_ids":["f1","f2"]})", ""}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited [f1=3 f2=4]; supports []; item shares 0"},
        {"a friend invited twice", {{"invitation/send", R"({"social_ids":["f1"]})", ""}, {"invitation/send", R"({"social_ids":["f2","f1"]})", "2452"}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited [f1=3]; supports []; item shares 0"},
        {"stones shared", {{"social/stone/share", R"({"social_ids":["f1","f2"]})", ""}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [f1 f2] of 3; invited []; supports []; item shares 0"},
        {"more stones than the shares left", {{"social/stone/share", R"({"social_ids":["f1","f2"]})", ""}, {"social/stone/share", R"({"social_ids":["f3","f4"]})", "2473"}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [f1 f2] of 3; invited []; supports []; item shares 0"},
        {"a support asked", {{"tower/support/request", R"({"tower_type":1,"floor_block_index":2,"social_ids":["f1"]})", ""}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports [1/2 f1]; item shares 0"},
        {"an item shared", {{"social/item/share", R"({"social_ids":["f1"],"sharing_pattern_id":12,"end_time":1700000000})", ""}},
         "bookmarks []; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited []; supports []; item shares 1"},
        {"an item shared with nobody", {{"social/item/share", R"({"social_ids":[],"sharing_pattern_id":12,"end_time":1})", "2461"}}, ""},
        {"a coupon", {{"coupon/accept", R"({"coupon_id":9,"coupon_code":"C0DE"})", "2481"}}, ""},
        {"a campaign code", {{"code_campaign/input", R"({"code_campaign_id":3,"code":"XYZ"})", "2481"}}, ""},
        {"an invitation code", {{"invitation_campaign/get", R"({"invitation_campaign_id":4,"code":"INV"})", "2481"}}, ""},
        {"the campaigns listed", {{"code_campaign/get", "{}", ""}}, ""},
        {"the mail state", {{"mail/state", "{}", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        ASSERT_EQ(player.books.socialBooks(), start);
        for (size_t s = 0; s + 1 < c.steps.size(); ++s) ASSERT_EQ(player.ask(c.steps[s].action, c.steps[s].body), c.steps[s].code);
        const std::string before = player.books.describe();
        const std::string booksBefore = player.books.socialBooks();
        EXPECT_EQ(player.ask(c.steps.back().action, c.steps.back().body), c.steps.back().code);
        if (*c.purse)
            EXPECT_EQ(player.run.describe(0, ""), c.purse);
        else
            EXPECT_EQ(player.books.describe(), before);
        if (*c.steps.back().code) {
            EXPECT_EQ(player.books.socialBooks(), booksBefore) << "a refusal changed the books";
        }
        EXPECT_EQ(player.books.socialBooks(), *c.books ? std::string(c.books) : start);
    }

    // A mail read shows in the mail state; the shared stones in their list.
    {
        Player player;
        const auto state = player.books.answer(action("mail/state", "{}"));
        ASSERT_TRUE(state);
        ASSERT_EQ(player.ask("mail/read", R"({"id":"7002"})"), "");
        const auto after = player.books.answer(action("mail/state", "{}"));
        ASSERT_TRUE(after);
        EXPECT_NE(state->body, after->body) << after->body;
        ASSERT_EQ(player.ask("social/stone/share", R"({"social_ids":["f1"]})"), "");
        const auto list = player.books.answer(action("social/stone/shared_list", "{}"));
        ASSERT_TRUE(list);
        EXPECT_NE(list->body.find(R"("recipients":["f1"])"), std::string::npos) << list->body;
        EXPECT_NE(list->body.find(R"("available":2)"), std::string::npos) << list->body;
    }

    // An achieved achievement's reward: its master gems (5) once, then completed.
    {
        LocalRunServer run("", 7);
        HomePlayerBooks books(run, "");
        run.useMasterRows(&testsupport::SampleMasterRows::get());
        books.useMasterRows(&testsupport::SampleMasterRows::get());
        json_t* signIn = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
        json_object_set_new(json_object_get(json_array_get(json_object_get(signIn, "user_achievements"), 0), "data"), "progress",
                            json_integer(2));
        run.patchUserData(signIn, "u1");
        books.patchUserData(signIn);
        json_decref(signIn);
        const auto reward = books.answer(action("achievement/reward", R"({"achievement_ids":[1]})"));
        ASSERT_TRUE(reward);
        EXPECT_EQ(errorOf(*reward), "");
        EXPECT_NE(reward->body.find(R"("progress":3)"), std::string::npos) << reward->body;
        EXPECT_EQ(run.purse().gems, 35);
        const auto again = books.answer(action("achievement/reward", R"({"achievement_ids":[1]})"));
        ASSERT_TRUE(again);
        EXPECT_EQ(errorOf(*again), "2442");
        EXPECT_EQ(run.purse().gems, 35);
    }

    // Kept in their file, and shown by a later sign-in's answer.
    testsupport::TempDir dir;
    {
        Player player(dir.path());
        ASSERT_EQ(player.ask("bookmark/add", R"({"user_id":"p7"})"), "");
        ASSERT_EQ(player.ask("invitation/send", R"({"social_ids":["f1"]})"), "");
    }
    Player again(dir.path());
    EXPECT_EQ(again.books.socialBooks(),
              "bookmarks [p7=3]; decorations []; achievements [1=1 2=1]; stones shared [] of 3; invited [f1=3]; supports []; item shares 0");
    json_t* signIn = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
    again.books.patchUserData(signIn);
    char* text = json_dumps(signIn, JSON_COMPACT);
    const std::string shown = text;
    std::free(text);
    json_decref(signIn);
    EXPECT_NE(shown.find(R"("player":{"user_id":"p7"})"), std::string::npos) << "the bookmark was lost";
    EXPECT_NE(shown.find(R"("social_id":"f1")"), std::string::npos) << "the invitation was lost";
}
