// The local server's books of the home's actions over the run's purse: what the player could
// not do is refused with the player unchanged, what it does moves the one player both books
// hold (the run's description shows it), a gift is received once, the locks survive an answer
// that carries the items whole, and the books are kept in their file across server objects.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <string>
#include <tuple>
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
    // (The sample's item 2 has no master row: it sells for nothing.)
    EXPECT_EQ(player.ask("item/sell", R"({"user_item_ids":["2"],"selling_coins":0})"), "");
    // The friend's gift is received by the first read only, whichever way the mail is read.
    EXPECT_EQ(player.ask("mail/read", R"({"id":"7002"})"), "");
    EXPECT_EQ(player.ask("mail/read", R"({"id":"7002"})"), HomePlayerBooks::kAlreadyRead);
    EXPECT_EQ(player.ask("mail/read/all", R"({"category":2})"), "");
    EXPECT_EQ(player.run.describe(0, ""), "coins 130; gems 0; items 5 [1001 1000001 1000001 1000001 1000001]");
    EXPECT_EQ(player.books.describe(),
              "coins 130; gems 0; items 5 [1001 1000001 1000001 1000001 1000001]; locked []; materials [2 x3]; "
              "decks []; guardians [1 2]; presets []; title 0; name Sample Player; face -; towers [1/u1 cleared 3, reached 3]; "
              "item_levels [1=1001/1 91001=1000001/1 91002=1000001/1 91003=1000001/1 91004=1000001/1]; stones 2; "
              "guardian_items [1=/ lv1, 2=/ lv1]; guardian_abilities [1=0/0 2=0/0]; guardian_faces [1=- 2=-]; current_preset 1; "
              "accessory_slots -; limits [max_guardian_count=- max_item_count=100]; bookmarks []; decorations []; "
              "achievements [1=1 2=1]; invitations []; stone_shares_left all; unread_mail [1=2 2=0]; barrel 0; login_bonus none");
    // The mail box says which were read, by the key the client reads.
    const auto mail = player.books.answer(action("mail/get", "{}"));
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->body.find(R"("id":"7002","category":2)"), std::string::npos);
    EXPECT_NE(mail->body.find(R"("read":true)"), std::string::npos) << mail->body;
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
        // The headdress goes on the preset as it stands (the right hand the bought sword).
        EXPECT_EQ(player.ask("equipment/set", R"({"equipment_id":2,"right":"91001"})"), "");
        // (The sample player owns headdresses 1 and 2.)
        const auto head = player.books.answer(action("equipment/headdress/set", R"({"equipment_id":2,"item_id":1})"));
        ASSERT_TRUE(head);
        EXPECT_NE(head->body.find(R"("data":{"equipment_id":2,"head":"1","right":"91001"})"), std::string::npos)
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
              "decks [1 Front: 2 - 1 -]; guardians [1 2]; presets [2: head=1 right=91001]; title 0; name Sample Player; face -; "
              "towers [1/u1 cleared 3, reached 3]; item_levels [1=1001/1 2=1002/1 91001=1000001/1]; stones 2; "
              "guardian_items [1=/ lv1, 2=/ lv1]; guardian_abilities [1=0/0 2=0/0]; guardian_faces [1=- 2=-]; current_preset 1; "
              "accessory_slots -; limits [max_guardian_count=- max_item_count=100]; bookmarks []; decorations []; "
              "achievements [1=1 2=1]; invitations []; stone_shares_left all; unread_mail [1=2 2=1]; barrel 0; login_bonus none");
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

// A guardian is released for what it sells for (a guardian wearing nothing for 1 coin) unless
// it is locked or stands in a deck; the released one, a preset and a lock stay so at the next
// sign-in, whose sample answer still holds the player's first guardians and empty presets.
TEST(HomePlayerBooks, ReleasedGuardiansLocksAndPresetsHoldAtTheNextSignIn) {
    UserDataAnswer::Options three;
    three.recordsOf["user_guardian_infos"] = 3;
    Player player("", three);
    EXPECT_EQ(player.ask("guardian/deck/set", R"({"guardian_deck_id":2,"name":"Back","position1":"3"})"), "");
    EXPECT_EQ(player.ask("guardian/lock/update", R"({"lock_guardian_ids":["1"],"unlock_guardian_ids":[]})"), "");
    const std::string before = player.books.describe();
    EXPECT_EQ(player.ask("guardian/dismiss", R"({"guardian_id":"1","selling_coins":1})"), "2392");
    EXPECT_EQ(player.ask("guardian/dismiss", R"({"guardian_ids":["2","3"],"selling_coins":2})"), "2393");
    EXPECT_EQ(player.books.describe(), before);

    const auto released = player.books.answer(action("guardian/dismiss", R"({"guardian_id":"2","selling_coins":1})"));
    ASSERT_TRUE(released);
    EXPECT_NE(released->body.find(R"("user_guardian_infos":[{"operation":"delete","data":{"id":"2"}}])"),
              std::string::npos)
        << released->body;
    EXPECT_EQ(player.ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"), "");
    EXPECT_EQ(player.ask("equipment/set", R"({"equipment_id":3,"right":"91001"})"), "");
    EXPECT_EQ(player.books.describe(),
              "coins 101; gems 20; items 3 [1001 1002 1000001]; locked []; materials [1 x3 2 x3]; decks [2 Back: 3 - - -]; "
              "guardians [1* 3]; presets [3: right=91001]; title 0; name Sample Player; face -; towers [1/u1 cleared 3, reached 3]; "
              "item_levels [1=1001/1 2=1002/1 91001=1000001/1]; stones 2; guardian_items [1=/ lv1, 2=/ lv1]; guardian_abilities [1=0/0 3=0/0]; "
              "guardian_faces [1=- 3=-]; current_preset 1; accessory_slots -; limits [max_guardian_count=- max_item_count=100]; "
              "bookmarks []; decorations []; achievements [1=1 2=1]; invitations []; stone_shares_left all; "
              "unread_mail [1=2 2=1]; barrel 0; login_bonus none");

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
    EXPECT_NE(blockOf("user_equipments").find(R"({"equipment_id":3,"right":"91001"})"), std::string::npos)
        << "the preset was lost";
    json_decref(again);
}

// A name or face is changed for the price "change_name" or "change_face" (the sample's 1000 and
// 2000 coins: the player's 100 coins and one or two gems for the rest), free at the first set-up; a payment
// other than the price panel's, gems short, an empty name or a face not offered is refused and
// changes nothing. The change is the user_info record the answer carries, and it holds at a
// later sign-in of new server objects on the same folder.
TEST(HomePlayerBooks, ANameOrFaceChangeIsPricedAndHoldsAtTheNextSignIn) {
    struct Case {
        const char* what;
        int gemsSpent;  // gems spent on the shop's offer first
        const char* body;
        const char* code;
        const char* player;  // the purse and the profile after
    } cases[] = {
        {"a name for its price", 0, R"({"profile_type":1,"name":"Ann","paying_coins":100,"paying_gems":1,"is_startup":0})",
         "", "coins 0; gems 29; name Ann; face -"},
        {"a name for a coin less", 0,
         R"({"profile_type":1,"name":"Ann","paying_coins":99,"paying_gems":1,"is_startup":0})", "2003",
         "coins 100; gems 30; name Sample Player; face -"},
        {"a name in coins not owned", 0,
         R"({"profile_type":1,"name":"Ann","paying_coins":1000,"paying_gems":0,"is_startup":0})", "2003",
         "coins 100; gems 30; name Sample Player; face -"},
        {"a name with the gems short", 30,
         R"({"profile_type":1,"name":"Ann","paying_coins":100,"paying_gems":1,"is_startup":0})", "2002",
         "coins 100; gems 0; name Sample Player; face -"},
        {"a name at the first set-up", 0, R"({"profile_type":1,"name":"Ann","paying_coins":0,"paying_gems":0,"is_startup":1})",
         "", "coins 100; gems 30; name Ann; face -"},
        {"a blank name", 0, R"({"profile_type":1,"name":" \u3000 ","paying_coins":0,"paying_gems":0,"is_startup":1})",
         "2384", "coins 100; gems 30; name Sample Player; face -"},
        {"a preset face for its price", 0,
         R"({"profile_type":3,"preset_id":12,"paying_coins":100,"paying_gems":2,"is_startup":0})", "",
         "coins 0; gems 28; name Sample Player; face preset://face_image/12"},
        {"a preset face for the name's price", 0,
         R"({"profile_type":3,"preset_id":12,"paying_coins":100,"paying_gems":1,"is_startup":0})", "2003",
         "coins 100; gems 30; name Sample Player; face -"},
        {"a preset face not offered", 0,
         R"({"profile_type":3,"preset_id":17,"paying_coins":0,"paying_gems":0,"is_startup":1})", "2385",
         "coins 100; gems 30; name Sample Player; face -"},
        {"an uploaded picture", 0, R"({"profile_type":2,"image":"iVBORw0K","paying_coins":0,"paying_gems":0,"is_startup":"1"})",
         "", "coins 100; gems 30; name Sample Player; face face_u1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        for (int spent = 0; spent < c.gemsSpent; spent += UserDataAnswer::SHOP_ITEM_PRICE)
            ASSERT_EQ(player.ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"), "");
        EXPECT_EQ(player.ask("profile/change", c.body), c.code);
        const std::string now = player.books.describe();
        const size_t name = now.find("; name ");
        ASSERT_NE(name, std::string::npos) << now;
        const LocalRunServer::Purse purse = player.run.purse();
        EXPECT_EQ("coins " + std::to_string(purse.coins) + "; gems " + std::to_string(purse.gems) +
                      now.substr(name, now.find("; towers") - name),
                  c.player);
    }

    testsupport::TempDir dir("tovra-books");
    {
        Player player(dir.path());
        const auto answer = player.books.answer(action(
            "profile/change", R"({"profile_type":1,"name":"Ann","paying_coins":100,"paying_gems":1,"is_startup":0})"));
        ASSERT_TRUE(answer);
        json_t* body = json_loads(answer->body.c_str(), 0, nullptr);
        const json_t* info = json_object_get(json_array_get(json_object_get(body, "user_info"), 0), "data");
        EXPECT_STREQ(json_string_value(json_object_get(info, "name")), "Ann") << answer->body;
        EXPECT_STREQ(json_string_value(json_object_get(info, "tower_code")), "TWR-u1") << "the record is the player's whole user_info";
        EXPECT_EQ(json_integer_value(json_object_get(json_object_get(json_array_get(json_object_get(body, "user_wallet"), 0), "data"), "coins")), 0) << answer->body;
        json_decref(body);
        EXPECT_EQ(player.ask("profile/change", R"({"profile_type":3,"preset_id":4,"paying_coins":0,"paying_gems":2,"is_startup":0})"),
                  "");
    }
    Player again(dir.path());
    EXPECT_NE(again.books.describe().find("; name Ann; face preset://face_image/4;"), std::string::npos)
        << again.books.describe();
    json_t* signIn = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
    again.books.patchUserData(signIn);
    const json_t* info = json_object_get(json_array_get(json_object_get(signIn, "user_info"), 0), "data");
    EXPECT_STREQ(json_string_value(json_object_get(info, "name")), "Ann");
    EXPECT_STREQ(json_string_value(json_object_get(info, "face_image_name")), "preset://face_image/4");
    json_decref(signIn);
}

namespace {

// The sample player with four guardians (deck 1 holding "1" and "2"), guardian "1" of ability
// 1 with a picture of its own and wearing item "1" (master 1000001, level 1), guardian "3"
// with 100 ability points (level 2 of the ability's growth rows), and three attack seeds.
struct GuardianPlayer {
    LocalRunServer run{"", 7};
    HomePlayerBooks books{run, ""};
    UserDataAnswer::Options options;
    GuardianPlayer() {
        options.recordsOf["user_guardian_infos"] = 4;
        options.sampleDeck = true;
        run.useMasterRows(&testsupport::SampleMasterRows::get());
        books.useMasterRows(&testsupport::SampleMasterRows::get());
        json_t* answer = signIn();
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        json_decref(answer);
    }
    json_t* signIn() const {
        json_t* answer = json_loads(UserDataAnswer::make(options).c_str(), 0, nullptr);
        json_t* guardians = json_object_get(answer, "user_guardian_infos");
        json_t* first = json_object_get(json_array_get(guardians, 0), "data");
        json_object_set_new(first, "ability_id", json_integer(1));
        json_object_set_new(first, "ability_exp", json_integer(0));
        json_object_set_new(first, "original_face_image_name", json_string("guardian_1.png"));
        json_object_set_new(first, "face_image_name", json_string("preset://face_image/1"));
        json_object_set_new(json_object_get(json_array_get(guardians, 2), "data"), "ability_exp", json_integer(100));
        json_t* worn = json_object_get(json_array_get(json_object_get(answer, "user_guardian_items"), 0), "data");
        json_object_set_new(worn, "item_id", json_integer(1000001));
        json_object_set_new(worn, "level", json_integer(1));
        json_object_set_new(worn, "guardian_id", json_string("1"));
        json_object_set_new(worn, "plus", json_pack("{s:i}", "attack_inc", 98));
        json_t* seed = json_pack("{s:s,s:{s:i,s:i}}", "operation", "update", "data", "item_id", 5110002, "quantity", 3);
        json_array_append_new(json_object_get(answer, "user_materials"), seed);
        return answer;
    }
    std::string ask(const std::string& name, const std::string& body) {
        const auto answer = books.answer(action(name, body));
        return answer ? errorOf(*answer) : "(not answered)";
    }
    // The wallet, the items, materials and guardians, then guardian "1" and its worn item as a
    // later sign-in's answer carries them.
    std::string shown() {
        std::string text = books.describe();
        text = text.substr(0, text.find("; locked")) + text.substr(text.find("; materials"), text.find("; presets") - text.find("; materials"));
        json_t* again = signIn();
        books.patchUserData(again);
        const json_t* first = json_object_get(json_array_get(json_object_get(again, "user_guardian_infos"), 0), "data");
        const json_t* worn = json_object_get(json_array_get(json_object_get(again, "user_guardian_items"), 0), "data");
        char* plus = json_dumps(json_object_get(worn, "plus"), JSON_COMPACT | JSON_ENCODE_ANY);
        text += "; ability points " + std::to_string(json_integer_value(json_object_get(first, "ability_exp"))) + ", face " +
                json_string_value(json_object_get(first, "face_image_name")) + "; worn at " +
                std::to_string(json_integer_value(json_object_get(worn, "level"))) + " " + (plus ? plus : "-");
        std::free(plus);
        json_decref(again);
        return text;
    }
};

}  // namespace

// A guardian's own actions move the player as the books hold it (and a later sign-in shows it):
// fed guardians go and their growth points join the ability, a face is a preset or the
// guardian's own picture, the item it wears is enhanced by coins, by the player's items or by
// seeds; what the player cannot do is refused and changes nothing.
TEST(HomePlayerBooks, AGuardiansEnhancementsFaceAndWornItemMoveThePlayer) {
    const std::string start = "coins 100; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; "
                              "guardians [1 2 3 4";  // (a guardian locked first is marked)
    struct Case {
        const char* what;
        const char* first;  // an action body asked first ("" none): "ACTION BODY"
        const char* action;
        const char* body;
        const char* code;
        const char* after;  // the player after, "" for unchanged
    } cases[] = {
        {"two guardians fed (levels 2 and 1: 20 and 10 points)", "", "guardian/enhance",
         R"({"user_guardian_id":"1","used_user_guardian_ids":["3","4"]})", "",
         "coins 100; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; guardians [1 2]; "
         "ability points 30, face preset://face_image/1; worn at 1 {\"attack_inc\":98}"},
        {"a guardian of a deck fed", "", "guardian/enhance", R"({"user_guardian_id":"1","used_user_guardian_ids":["3","2"]})",
         "2393", ""},
        {"a locked guardian fed", "guardian/lock/update {\"lock_guardian_ids\":[\"4\"],\"unlock_guardian_ids\":[]}",
         "guardian/enhance", R"({"user_guardian_id":"1","used_user_guardian_ids":["4"]})", "2392", ""},
        {"a guardian fed to itself", "", "guardian/enhance", R"({"user_guardian_id":"1","used_user_guardian_ids":["1"]})",
         "2397", ""},
        {"a guardian not owned fed", "", "guardian/enhance", R"({"user_guardian_id":"1","used_user_guardian_ids":["9"]})",
         "2362", ""},
        {"a guardian without an ability enhanced", "", "guardian/enhance",
         R"({"user_guardian_id":"3","used_user_guardian_ids":["4"]})", "2396", ""},
        {"a preset face", "", "guardian/face/change", R"({"preset_id":3,"guardian_id":1})", "",
         "coins 100; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; guardians [1 2 3 4]; "
         "ability points 0, face preset://face_image/3; worn at 1 {\"attack_inc\":98}"},
        {"its own picture", "", "guardian/face/change", R"({"preset_id":0,"guardian_id":1})", "",
         "coins 100; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; guardians [1 2 3 4]; "
         "ability points 0, face guardian_1.png; worn at 1 {\"attack_inc\":98}"},
        {"the own picture of a guardian without one", "", "guardian/face/change", R"({"preset_id":0,"guardian_id":2})", "2399", ""},
        {"the face of a guardian not owned", "", "guardian/face/change", R"({"preset_id":2,"guardian_id":9})", "2362", ""},
        {"the worn item a level for its price", "", "guardian/item/enhance",
         R"({"guardian_id":"1","guardian_item_ids":["1"],"paying_coins":40,"paying_gems":0,"items_level_up_to":[2]})", "",
         "coins 60; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; guardians [1 2 3 4]; "
         "ability points 0, face preset://face_image/1; worn at 2 {\"attack_inc\":98}"},
        {"the worn item a level for a coin less", "", "guardian/item/enhance",
         R"({"guardian_id":"1","guardian_item_ids":["1"],"paying_coins":39,"paying_gems":0,"items_level_up_to":[2]})", "2003", ""},
        {"an item another guardian wears", "", "guardian/item/enhance",
         R"({"guardian_id":"2","guardian_item_ids":["1"],"paying_coins":40,"paying_gems":0,"items_level_up_to":[2]})", "2344", ""},
        {"the worn item fed the player's sword", "shop/shop_item/buy {\"shop_item_id\":\"501\",\"paying_gems\":10}",
         "guardian/item/enhance/items", R"({"guardian_id":"1","user_guardian_item_id":"1","used_user_item_ids":["91001"]})", "",
         "coins 100; gems 20; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x3]; decks [1 : 1 2 - -]; guardians [1 2 3 4]; "
         "ability points 0, face preset://face_image/1; worn at 2 {\"attack_inc\":98}"},
        {"the worn item fed an item of another kind", "", "guardian/item/enhance/items",
         R"({"guardian_id":"1","user_guardian_item_id":"1","used_user_item_ids":["2"]})", "2347", ""},
        {"the worn item fed a locked item", "item/lock/update {\"lock_user_item_ids\":[\"2\"],\"unlock_user_item_ids\":[]}",
         "guardian/item/enhance/items", R"({"guardian_id":"1","user_guardian_item_id":"1","used_user_item_ids":["2"]})", "2332", ""},
        {"the worn item fed an item not owned", "", "guardian/item/enhance/items",
         R"({"guardian_id":"1","user_guardian_item_id":"1","used_user_item_ids":["7"]})", "2321", ""},
        {"two seeds", "", "guardian/item/enhance/materials",
         R"({"guardian_id":"1","guardian_item_id":"1","spending_material_ids":[5110002],"spending_material_counts":[2]})", "",
         "coins 100; gems 30; items 2 [1001 1002]; materials [1 x3 2 x3 5110002 x1]; decks [1 : 1 2 - -]; guardians [1 2 3 4]; "
         "ability points 0, face preset://face_image/1; worn at 1 {\"attack_inc\":100}"},
        {"more seeds than owned", "", "guardian/item/enhance/materials",
         R"({"guardian_id":"1","guardian_item_id":"1","spending_material_ids":[5110002,5110002],"spending_material_counts":[2,2]})",
         "2301", ""},
        {"seeds past the most of a status", "", "guardian/item/enhance/materials",
         R"({"guardian_id":"1","guardian_item_id":"1","spending_material_ids":[5110002],"spending_material_counts":[3]})", "2346", ""},
        {"a material that is no seed", "", "guardian/item/enhance/materials",
         R"({"guardian_id":"1","guardian_item_id":"1","spending_material_ids":[1],"spending_material_counts":[1]})", "2345", ""},
        {"power stones at their price, more than the books hold", "", "guardian/item/enhance/stones",
         R"({"guardian_id":"1","guardian_item_ids":["1"],"paying_stones":5,"items_level_up_to":[2]})", "2002", ""},
        {"power stones at another price", "", "guardian/item/enhance/stones",
         R"({"guardian_id":"1","guardian_item_ids":["1"],"paying_stones":4,"items_level_up_to":[2]})", "2003", ""},
        {"a summon: the shop lists no guardian box", "", "guardian/summon", R"({"guardian_box_id":1,"box_button_id":1})", "2001", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuardianPlayer player;
        if (*c.first) {
            const std::string first = c.first;
            ASSERT_EQ(player.ask(first.substr(0, first.find(' ')), first.substr(first.find(' ') + 1)), "");
        }
        const std::string before = player.shown();
        if (std::string(c.first).rfind("shop/", 0) != 0) {
            ASSERT_EQ(before.substr(0, start.size()), start);
        }
        EXPECT_EQ(player.ask(c.action, c.body), c.code);
        EXPECT_EQ(player.shown(), *c.after ? c.after : before);
    }
}

// A combination spends the recipe's materials and exactly its free ingredient items and pays
// its coins as the coin dialog's panel does (every coin, the rest in gems at 1000 coins a
// gem); the product joins the items and the answer names it. A seed strengthening spends the
// materials named. A preset made current, an accessory slot opened at its master price and a
// step of the item box bought from a purchase row above the player's limit change the player's
// record, which the next sign-in shows and another server object on the same file keeps.
// Whatever the player could not do is refused and changes nothing.
TEST(HomePlayerBooks, ItemEquipmentAndLimitActionsSpendWhatTheMasterAndTheRequestName) {
    // The sample's items and prices, recipes of the sample player's items and iron ore, and
    // steps of the item box (the first at the player's own limit, so not on sale).
    platform::testing::ServedMasterRows rows;
    json_t* items = json_deep_copy(testsupport::SampleMasterRows::get().table("item").get());
    json_object_set_new(items, "1001", json_pack("{s:i,s:i,s:i}", "id", 1001, "type", 1, "max_level", 10));  // a weapon to wear
    rows.put("item", items);
    rows.put("price", json_deep_copy(testsupport::SampleMasterRows::get().table("price").get()));
    rows.put("recipe", json_loads(R"({
        "7": {"id": 7, "product_id": 1000002, "required_coins": 300, "ingredients_1": 5100001,
              "ingredients_count_1": 2, "ingredients_2": 1001, "ingredients_level_2": 1, "ingredients_count_2": 1},
        "8": {"id": 8, "product_id": 1000002, "required_coins": 50, "ingredients_1": 1002,
              "ingredients_level_1": 2, "ingredients_count_1": 1},
        "9": {"id": 9, "product_id": 1000002, "required_coins": 50, "ingredients_1": 5100001,
              "ingredients_count_1": 4}})",
                                  0, nullptr));
    rows.put("user_quota_purchase", json_loads(R"({
        "1": {"id": 1, "quota_type": "max_item_count", "purchase_type": 2, "unit": 10, "price": 5000, "limit": 100},
        "2": {"id": 2, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 20, "limit": 200},
        "4": {"id": 4, "quota_type": "max_item_count", "purchase_type": 2, "unit": 5, "price": 150, "limit": 200}})",
                                               0, nullptr));
    struct Case {
        const char* what;
        const char* first;  // an action of the player's before ("" none): "ACTION BODY"
        const char* action;
        const char* body;
        const char* code;
        const char* after;   // the player after an answer (its items and materials); "" unchanged
        const char* answer;  // a part of the answer
        const char* record;  // the next sign-in's record: current preset, accessory slots, item box, stones
    } cases[] = {
        {"a combination paid with every coin and a gem", "", "item/combine",
         R"({"recipe_id":"7","paying_coins":100,"paying_gems":1,"user_item_ids":["1"]})", "",
         "coins 0; gems 29; items 2 [1002 1000002]; locked []; materials [1 x3 2 x3 5100001 x1]",
         R"("id":"91001","item_id":1000002,"level":1,"locked":false}},{"operation":"delete","data":{"id":"1",)"
         R"("locked":false}}],"user_materials":[{"operation":"update","data":{"item_id":5100001,"quantity":1}}],)"
         R"("result_user_item_id":"91001")", "1 0 100 20"},
        {"a combination without its gem", "", "item/combine",
         R"({"recipe_id":"7","paying_coins":100,"paying_gems":0,"user_item_ids":["1"]})", "2003", "", "", "1 0 100 20"},
        {"a combination naming an item more", "", "item/combine",
         R"({"recipe_id":"7","paying_coins":100,"paying_gems":1,"user_item_ids":["1","2"]})", "2354", "", "", "1 0 100 20"},
        {"a combination short of its item", "", "item/combine",
         R"({"recipe_id":"7","paying_coins":100,"paying_gems":1,"user_item_ids":[]})", "2354", "", "", "1 0 100 20"},
        {"a combination of a locked item", R"(item/lock/update {"lock_user_item_ids":["1"],"unlock_user_item_ids":[]})",
         "item/combine", R"({"recipe_id":"7","paying_coins":100,"paying_gems":1,"user_item_ids":["1"]})", "2332", "", "",
         "1 0 100 20"},
        {"a combination of a worn item", R"(equipment/set {"equipment_id":1,"right":"1"})", "item/combine",
         R"({"recipe_id":"7","paying_coins":100,"paying_gems":1,"user_item_ids":["1"]})", "2353", "", "", "1 0 100 20"},
        {"a combination of an item below the recipe's level", "", "item/combine",
         R"({"recipe_id":"8","paying_coins":50,"paying_gems":0,"user_item_ids":["2"]})", "2354", "", "", "1 0 100 20"},
        {"a combination short of its material", "", "item/combine",
         R"({"recipe_id":"9","paying_coins":50,"paying_gems":0,"user_item_ids":[]})", "2301", "", "", "1 0 100 20"},
        {"a combination of no recipe", "", "item/combine",
         R"({"recipe_id":"99","paying_coins":0,"paying_gems":0,"user_item_ids":[]})", "2351", "", "", "1 0 100 20"},
        {"seeds spent on an item", "", "item/enhance/materials",
         R"({"user_item_id":"1","spending_material_ids":[5100001,2],"spending_material_counts":[2,1]})", "",
         "coins 100; gems 30; items 2 [1001 1002]; locked []; materials [1 x3 2 x2 5100001 x1]",
         R"("user_materials":[{"operation":"update","data":{"item_id":2,"quantity":2}},)", "1 0 100 20"},
        {"more seeds than owned", "", "item/enhance/materials",
         R"({"user_item_id":"1","spending_material_ids":[5100001],"spending_material_counts":[4]})", "2301", "", "",
         "1 0 100 20"},
        {"seeds on an item not owned", "", "item/enhance/materials",
         R"({"user_item_id":"77","spending_material_ids":[2],"spending_material_counts":[1]})", "2321", "", "", "1 0 100 20"},
        {"seeds without their counts", "", "item/enhance/materials",
         R"({"user_item_id":"1","spending_material_ids":[2],"spending_material_counts":[]})", "2341", "", "", "1 0 100 20"},
        {"another preset made current", "", "equipment/change", R"({"equipment_id":3})", "",
         "coins 100; gems 30; items 2 [1001 1002]; locked []; materials [1 x3 2 x3 5100001 x3]",
         R"("current_equipment_id":3,)", "3 0 100 20"},
        {"a preset beyond the last made current", "", "equipment/change", R"({"equipment_id":6})", "2372", "", "",
         "1 0 100 20"},
        {"the second accessory slot for 1000 coins: every coin and a gem", "", "equipment/accessory/unlock",
         R"({"accessory_slot_count":2,"paying_coins":100,"paying_gems":1})", "",
         "coins 0; gems 29; items 2 [1001 1002]; locked []; materials [1 x3 2 x3 5100001 x3]",
         R"("accessory_slot_count":2)", "1 2 100 20"},
        {"the second accessory slot without its gem", "", "equipment/accessory/unlock",
         R"({"accessory_slot_count":2,"paying_coins":100,"paying_gems":0})", "2003", "", "", "1 0 100 20"},
        {"the third accessory slot before the second", "", "equipment/accessory/unlock",
         R"({"accessory_slot_count":3,"paying_coins":100,"paying_gems":5})", "2373", "", "", "1 0 100 20"},
        {"ten places of the item box for 20 gems", "", "shop/user_quota/buy",
         R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":0,"paying_gems":20})", "",
         "coins 100; gems 10; items 2 [1001 1002]; locked []; materials [1 x3 2 x3 5100001 x3]",
         R"("max_item_count":110)", "1 0 110 20"},
        {"five places for 150 coins: every coin and a gem", "", "shop/user_quota/buy",
         R"({"quota_type":"max_item_count","quota_unit":5,"paying_coins":100,"paying_gems":1})", "",
         "coins 0; gems 29; items 2 [1001 1002]; locked []; materials [1 x3 2 x3 5100001 x3]",
         R"("max_item_count":105)", "1 0 105 20"},
        {"ten places for a gem less", "", "shop/user_quota/buy",
         R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":0,"paying_gems":19})", "2003", "", "", "1 0 100 20"},
        {"ten places at the price of a step below the player's limit", "", "shop/user_quota/buy",
         R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":100,"paying_gems":5})", "2003", "", "",
         "1 0 100 20"},
        {"the bought sword raised two levels for 17 power stones", R"(shop/shop_item/buy {"shop_item_id":"501","paying_gems":10})",
         "item/enhance/stones", R"({"user_item_ids":["91001"],"paying_stones":17,"items_level_up_to":[3]})", "",
         "coins 100; gems 20; items 3 [1001 1002 1000001]; locked []; materials [1 x3 2 x3 5100001 x3]",
         R"("power_stones":3}}])", "1 0 100 3"},
        {"two levels for a stone less", R"(shop/shop_item/buy {"shop_item_id":"501","paying_gems":10})",
         "item/enhance/stones", R"({"user_item_ids":["91001"],"paying_stones":16,"items_level_up_to":[3]})", "2003", "", "",
         "1 0 100 20"},
        {"more levels than the stones pay", R"(shop/shop_item/buy {"shop_item_id":"501","paying_gems":10})",
         "item/enhance/stones", R"({"user_item_ids":["91001"],"paying_stones":44,"items_level_up_to":[4]})", "2002", "", "",
         "1 0 100 20"},
        {"a step of no row", "", "shop/user_quota/buy",
         R"({"quota_type":"max_item_count","quota_unit":7,"paying_coins":0,"paying_gems":1})", "2001", "", "", "1 0 100 20"},
    };
    // The sample player's sign-in, with three pieces of iron ore and 20 power stones.
    auto signIn = [](LocalRunServer& run, HomePlayerBooks& books) {
        json_t* answer = json_loads(UserDataAnswer::make({}).c_str(), 0, nullptr);
        json_array_append_new(json_object_get(answer, "user_materials"),
                              json_loads(R"({"operation":"update","data":{"item_id":5100001,"quantity":3}})", 0, nullptr));
        run.patchUserData(answer, "u1");
        json_t* wallet = json_object_get(json_array_get(json_object_get(answer, "user_wallet"), 0), "data");
        json_object_set_new(wallet, "power_stones", json_integer(20));  // the served wallet's, 20 stones
        books.patchUserData(answer);
        json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
        const std::string record = std::to_string(json_integer_value(json_object_get(info, "current_equipment_id"))) + " " +
                                   std::to_string(json_integer_value(json_object_get(info, "accessory_slot_count"))) + " " +
                                   std::to_string(json_integer_value(json_object_get(info, "max_item_count"))) + " " +
                                   std::to_string(json_integer_value(json_object_get(wallet, "power_stones")));
        json_decref(answer);
        return record;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        std::string before;
        {
            LocalRunServer run(dir.path() + "/run.json", 7);
            HomePlayerBooks books(run, dir.path() + "/home.json");
            run.useMasterRows(&rows);
            books.useMasterRows(&rows);
            signIn(run, books);
            if (*c.first) {
                const std::string first = c.first;
                const auto answered =
                    books.answer(action(first.substr(0, first.find(' ')), first.substr(first.find(' ') + 1)));
                ASSERT_TRUE(answered && errorOf(*answered).empty());
            }
            before = books.describe();
            const auto answered = books.answer(action(c.action, c.body));
            ASSERT_TRUE(answered);
            EXPECT_EQ(errorOf(*answered), c.code) << answered->body;
            EXPECT_NE(answered->body.find(c.answer), std::string::npos) << answered->body;
        }
        // Another server object on the same files: the player as the action left it.
        LocalRunServer run(dir.path() + "/run.json", 7);
        HomePlayerBooks books(run, dir.path() + "/home.json");
        EXPECT_EQ(signIn(run, books), c.record);
        const std::string after = books.describe();
        if (*c.after)
            EXPECT_EQ(after.substr(0, after.find("; decks")), c.after);
        else
            EXPECT_EQ(after, before);
    }
    // A run's answer, whose wallet the run's books write, carries the stones once stamped.
    LocalRunServer run("", 7);
    HomePlayerBooks books(run, "");
    books.useMasterRows(&rows);
    signIn(run, books);
    GameServerFixture::Answer next = GameServerFixture::Answer::json(
        R"({"user_wallet":[{"operation":"update","data":{"coins":130,"power_stones":2}}]})");
    books.stampLocks(next);
    EXPECT_NE(next.body.find(R"("power_stones":20)"), std::string::npos) << next.body;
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
        // The player outside the social books (which socialBooks() shows whole).
        auto outsideSocial = [&player] {
            const std::string text = player.books.describe();
            const size_t from = text.find("; bookmarks [");
            const size_t to = text.find("; unread_mail [");
            return from == std::string::npos || to == std::string::npos ? text : text.substr(0, from) + text.substr(to);
        };
        const std::string before = outsideSocial();
        const std::string booksBefore = player.books.socialBooks();
        EXPECT_EQ(player.ask(c.steps.back().action, c.steps.back().body), c.steps.back().code);
        if (*c.purse)
            EXPECT_EQ(player.run.describe(0, ""), c.purse);
        else
            EXPECT_EQ(outsideSocial(), before);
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

namespace {

// The sample player with two steel swords bought ("91001" and "91002": 40 coins each at level 1,
// the row's selling coins times the level, at most its highest, here 3), and guardian "3"
// dressed: a sword at level 2 in the right hand (80), a shield at level 5 on the head (30: a
// headdress sells at level 1), armour at level 12 on the body (500: held to its highest, 10)
// and item 7 as the first accessory (25).
struct PricedPlayer {
    platform::testing::ServedMasterRows rows;
    LocalRunServer run{"", 7};
    HomePlayerBooks books{run, ""};
    PricedPlayer() {
        json_t* items = json_deep_copy(testsupport::SampleMasterRows::get().table("item").get());
        json_object_set_new(json_object_get(items, "1000001"), "max_level", json_integer(3));
        rows.put("item", items);
        rows.put("price", json_deep_copy(testsupport::SampleMasterRows::get().table("price").get()));
        run.useMasterRows(&rows);
        books.useMasterRows(&rows);
        UserDataAnswer::Options options;
        options.recordsOf["user_guardian_infos"] = 4;
        options.recordsOf["user_guardian_equipments"] = 4;
        json_t* answer = json_loads(UserDataAnswer::make(options).c_str(), 0, nullptr);
        size_t i;
        json_t* op;
        json_array_foreach(json_object_get(answer, "user_guardian_equipments"), i, op) {
            json_t* data = json_object_get(op, "data");
            if (std::string(json_string_value(json_object_get(data, "guardian_id"))) != "3") continue;
            for (const auto& [slot, item] : {std::pair<const char*, const char*>{"right", "g1"}, {"head", "g2"}, {"body", "g3"},
                                             {"accessory1", "g4"}})
                json_object_set_new(data, slot, json_string(item));
        }
        for (const auto& [id, master, level] : {std::tuple<const char*, int, int>{"g1", 1000001, 2}, {"g2", 1000002, 5},
                                                {"g3", 2000001, 12}, {"g4", 7, 1}})
            json_array_append_new(json_object_get(answer, "user_guardian_items"),
                                  json_pack("{s:s,s:{s:s,s:s,s:i,s:i}}", "operation", "update", "data", "id", id, "guardian_id",
                                            "3", "item_id", master, "level", level));
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        json_decref(answer);
        for (int n = 0; n < 2; ++n) ask("shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})");
    }
    std::string ask(const std::string& name, const std::string& body) {
        const auto answer = books.answer(action(name, body));
        return answer ? errorOf(*answer) : "(not answered)";
    }
    // The purse, sword "91001"'s level, the presets and the guardians.
    std::string shown() const {
        const std::string text = books.describe();
        std::string sword = "gone";
        for (const auto& item : run.purse().items)
            if (item.id == "91001") sword = "at " + std::to_string(item.level);
        auto part = [&text](const char* name) {
            const size_t at = text.find(name);
            return text.substr(at, text.find(']', at) + 1 - at);
        };
        return run.describe(0, "") + "; 91001 " + sword + "; " + part("presets [") + "; " + part("guardians [");
    }
};

}  // namespace

// A sale pays the books' price of what is sold, never the request's figure, which must be that
// price; a fed item gains each fed one's level up to its highest, from free items of its own
// kind; a preset slot takes only its kind of item and no item twice; and a request naming what
// the player does not own, a count or price out of bounds, or repeated after its answer, is
// refused with the player unchanged.
TEST(HomePlayerBooks, SalesFeedingAndPresetsFollowTheBooksNotTheRequest) {
    struct Step {
        const char* action;
        const char* body;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // the last is the case; the earlier ones set it up
        const char* code;
        const char* after;  // the player after an answer ("" for a refusal: unchanged)
    } cases[] = {
        // Item sales.
        {"a sword for its master price", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":40})"}}, "",
         "coins 140; gems 10; items 3 [1001 1002 1000001]; 91001 gone; presets []; guardians [1 2 3 4]"},
        {"a sword for a coin more", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":41})"}}, "2003", ""},
        {"a sword for a coin less", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":39})"}}, "2003", ""},
        {"a sword credited twice", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":80})"}}, "2003", ""},
        {"a sword raised to level 3 and one at level 1: each at its level",
         {{"item/enhance", R"({"user_item_ids":["91001"],"paying_coins":100,"paying_gems":1,"items_level_up_to":[3]})"},
          {"item/sell", R"({"user_item_ids":["91001","91002"],"selling_coins":160})"}},
         "", "coins 160; gems 9; items 2 [1001 1002]; 91001 gone; presets []; guardians [1 2 3 4]"},
        {"one sword named twice", {{"item/sell", R"({"user_item_ids":["91001","91001"],"selling_coins":80})"}}, "2352", ""},
        {"a negative price", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":-40})"}}, "2302", ""},
        {"a price past any purse", {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":9223372036854775807})"}}, "2003", ""},
        {"a sale repeated after its answer",
         {{"item/sell", R"({"user_item_ids":["91001"],"selling_coins":40})"}, {"item/sell", R"({"user_item_ids":["91001"],"selling_coins":40})"}},
         "2321", ""},
        {"a material count below one", {{"item/material/sell", R"({"material_item_ids":[1],"material_sell_count":[-1],"selling_coins":-10})"}},
         "2301", ""},
        {"a material count past any store",
         {{"item/material/sell", R"({"material_item_ids":[1],"material_sell_count":[1000000000000],"selling_coins":10000000000000})"}},
         "2301", ""},
        // Guardian releases: (80 + 30 + 500 + 25) x 0.7 = 444.5, rounded up.
        {"guardian 3 for what it wears", {{"guardian/dismiss", R"({"guardian_id":"3","selling_coins":445})"}}, "",
         "coins 545; gems 10; items 4 [1001 1002 1000001 1000001]; 91001 at 1; presets []; guardians [1 2 4]"},
        {"guardian 3 for a coin less", {{"guardian/dismiss", R"({"guardian_id":"3","selling_coins":444})"}}, "2003", ""},
        {"guardian 3 for a coin more", {{"guardian/dismiss", R"({"guardian_id":"3","selling_coins":446})"}}, "2003", ""},
        {"guardian 3 at twice its price", {{"guardian/dismiss", R"({"guardian_id":"3","selling_coins":890})"}}, "2003", ""},
        {"guardians 3 and 4, one wearing nothing (1 coin)", {{"guardian/dismiss", R"({"guardian_ids":["3","4"],"selling_coins":446})"}},
         "", "coins 546; gems 10; items 4 [1001 1002 1000001 1000001]; 91001 at 1; presets []; guardians [1 2]"},
        {"a release repeated after its answer",
         {{"guardian/dismiss", R"({"guardian_id":"3","selling_coins":445})"}, {"guardian/dismiss", R"({"guardian_id":"3","selling_coins":445})"}},
         "2362", ""},
        {"a release at a negative price", {{"guardian/dismiss", R"({"guardian_id":"4","selling_coins":-1})"}}, "2302", ""},
        // Feeding (the sword's highest level is 3).
        {"a sword fed a level-2 sword gains two levels",
         {{"item/enhance", R"({"user_item_ids":["91002"],"paying_coins":40,"paying_gems":0,"items_level_up_to":[2]})"},
          {"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["91002"]})"}},
         "", "coins 60; gems 10; items 3 [1001 1002 1000001]; 91001 at 3; presets []; guardians [1 2 3 4]"},
        {"a sword fed past its highest level stops there",
         {{"item/enhance", R"({"user_item_ids":["91001"],"paying_coins":40,"paying_gems":0,"items_level_up_to":[2]})"},
          {"shop/shop_item/buy", R"({"shop_item_id":"501","paying_gems":10})"},
          {"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["91002","91003"]})"}},
         "", "coins 60; gems 0; items 3 [1001 1002 1000001]; 91001 at 3; presets []; guardians [1 2 3 4]"},
        {"one sword fed twice", {{"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["91002","91002"]})"}}, "2352", ""},
        {"a sword worn in a preset fed",
         {{"equipment/set", R"({"equipment_id":1,"right":"91002"})"},
          {"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["91002"]})"}},
         "2353", ""},
        {"an item of another kind fed", {{"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["1"]})"}}, "2347", ""},
        {"an item not owned fed", {{"item/enhance/items", R"({"user_item_id":"91001","used_user_item_ids":["99"]})"}}, "2321", ""},
        {"a sword fed to an item not owned", {{"item/enhance/items", R"({"user_item_id":"99","used_user_item_ids":["91002"]})"}}, "2321", ""},
        {"one sword raised twice in one enhancement, paid twice",
         {{"item/enhance", R"({"user_item_ids":["91001","91001"],"paying_coins":80,"paying_gems":0,"items_level_up_to":[2]})"}}, "2352", ""},
        // Presets.
        {"a sword in the right hand", {{"equipment/set", R"({"equipment_id":1,"right":"91001"})"}}, "",
         "coins 100; gems 10; items 4 [1001 1002 1000001 1000001]; 91001 at 1; presets [1: right=91001]; guardians [1 2 3 4]"},
        {"a sword in the left hand", {{"equipment/set", R"({"equipment_id":1,"left":"91001"})"}}, "2374", ""},
        {"a sword as an accessory", {{"equipment/set", R"({"equipment_id":1,"accessory1":"91001"})"}}, "2374", ""},
        {"one sword in both hands", {{"equipment/set", R"({"equipment_id":1,"right":"91001","left":"91001"})"}}, "2352", ""},
        {"a slot no preset has", {{"equipment/set", R"({"equipment_id":1,"hat":"91001"})"}}, "2375", ""},
        {"a preset beyond the last", {{"equipment/set", R"({"equipment_id":6,"right":"91001"})"}}, "2372", ""},
        {"the head the preset holds, sent back as it stands",
         {{"equipment/set", R"({"equipment_id":1,"right":"91001"})"}, {"equipment/headdress/set", R"({"equipment_id":1,"item_id":1})"},
          {"equipment/set", R"({"equipment_id":1,"head":"1","right":"91002"})"}},
         "", "coins 100; gems 10; items 4 [1001 1002 1000001 1000001]; 91001 at 1; presets [1: head=1 right=91002]; guardians [1 2 3 4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PricedPlayer player;
        ASSERT_EQ(player.run.purse().items.back().id, "91002");
        for (size_t s = 0; s + 1 < c.steps.size(); ++s) ASSERT_EQ(player.ask(c.steps[s].action, c.steps[s].body), "");
        const std::string before = player.books.describe();
        const std::string shownBefore = player.shown();
        const auto answered = player.books.answer(action(c.steps.back().action, c.steps.back().body));
        ASSERT_TRUE(answered);
        EXPECT_EQ(errorOf(*answered), c.code) << answered->body;
        if (*c.code) {
            EXPECT_EQ(player.books.describe(), before);
            EXPECT_EQ(player.shown(), shownBefore);
        } else {
            EXPECT_EQ(player.shown(), c.after);
        }
    }
}

// The login bonus and the coin barrel of a player signed in with a bonus waiting and 40 coins of
// 3 visitors in the barrel. The bonus is received once a sign-in says it waits: the master rows
// of its day (day 3 the first) are credited, each kind where the books keep it; a second
// receipt, or one no sign-in announced, is refused. A confirmation of the barrel names the
// summary served, its coins and visitors, or it is refused and the barrel kept.
struct BonusAndBarrelPlayer {
    platform::testing::ServedMasterRows rows;
    LocalRunServer run{"", 7};
    HomePlayerBooks books{run, ""};
    explicit BonusAndBarrelPlayer(bool bonusWaiting = true) {
        // Day 3: gems, coins, two swords, ore (a material), power stones, and ranking points
        // (no record of the books: not credited); day 2 is not received.
        rows.put("login_bonus_item", json_loads(R"({
            "1": {"id": 1, "receive_days": 3, "reward_type": 1, "reward_id": 0, "amount": 5},
            "2": {"id": 2, "receive_days": 3, "reward_type": 2, "reward_id": 0, "amount": 7},
            "3": {"id": 3, "receive_days": 3, "reward_type": 3, "reward_id": 1000001, "amount": 2},
            "4": {"id": 4, "receive_days": 3, "reward_type": 3, "reward_id": 5100001, "amount": 3},
            "5": {"id": 5, "receive_days": 3, "reward_type": 5, "reward_id": 0, "amount": 4},
            "6": {"id": 6, "receive_days": 3, "reward_type": 4, "reward_id": 1, "amount": 1},
            "7": {"id": 7, "receive_days": 2, "reward_type": 1, "reward_id": 0, "amount": 1000}})",
                                                0, nullptr));
        run.useMasterRows(&rows);
        books.useMasterRows(&rows);
        signIn(bonusWaiting);
    }
    // A sign-in's answer through the books; the answer's barrel summary ("coins/visitors").
    std::string signIn(bool bonusWaiting) {
        UserDataAnswer::Options options;
        options.hasLoginBonus = bonusWaiting;
        options.visitorCoins = 40;
        json_t* answer = json_loads(UserDataAnswer::make(options).c_str(), 0, nullptr);
        json_t* summary = json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data");
        json_object_set_new(summary, "visitor_count", json_integer(3));
        run.patchUserData(answer, "u1");
        books.patchUserData(answer);
        const std::string shown = std::to_string(json_integer_value(json_object_get(summary, "entry_fee_coins"))) + "/" +
                                  std::to_string(json_integer_value(json_object_get(summary, "visitor_count")));
        json_decref(answer);
        return shown;
    }
    std::string ask(const std::string& name, const std::string& body, std::string* answerBody = nullptr) {
        const auto answer = books.answer(action(name, body));
        if (answer && answerBody) *answerBody = answer->body;
        return answer ? errorOf(*answer) : "(not answered)";
    }
};

TEST(HomePlayerBooks, ALoginBonusCreditsItsDaysRewardsOnceASignInSaidItWaits) {
    BonusAndBarrelPlayer player;
    EXPECT_EQ(player.run.describe(0, ""), "coins 100; gems 30; items 2 [1001 1002]");
    std::string body;
    ASSERT_EQ(player.ask("login_bonus/receive", "{}", &body), "");
    EXPECT_EQ(player.books.loginBonusDay(), 3);
    EXPECT_EQ(player.books.loginBonusCredited(), 21);  // 5 + 7 + 2 + 3 + 4: the ranking point is not kept
    EXPECT_EQ(player.run.describe(0, ""), "coins 107; gems 35; items 4 [1001 1002 1000001 1000001]");
    EXPECT_EQ(player.books.materials().at(5100001), 3);
    EXPECT_EQ(player.books.powerStones(), 6);  // the sign-in's 2 and 4
    // The answer carries the day and every block the rewards changed, as the client stores them.
    json_t* answer = json_loads(body.c_str(), 0, nullptr);
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(answer, "user_login_bonus"), "progress")), 3) << body;
    for (const char* block : {"user_wallet", "user_items", "user_materials"})
        EXPECT_TRUE(json_is_array(json_object_get(answer, block))) << block << " missing: " << body;
    json_decref(answer);

    // None waits any more: refused, the player unchanged.
    const std::string received = player.books.describe();
    EXPECT_EQ(player.ask("login_bonus/receive", "{}"), "2491");
    EXPECT_EQ(player.books.describe(), received);
    // A sign-in that says none waits leaves it refused; one that says it waits gives the next day
    // (day 4 has no row: nothing credited).
    player.signIn(false);
    EXPECT_EQ(player.ask("login_bonus/receive", "{}"), "2491");
    player.signIn(true);
    EXPECT_EQ(player.ask("login_bonus/receive", "{}"), "");
    EXPECT_EQ(player.books.loginBonusDay(), 4);
    EXPECT_EQ(player.books.loginBonusCredited(), 0);
    EXPECT_EQ(player.run.describe(0, ""), "coins 107; gems 35; items 4 [1001 1002 1000001 1000001]");

    // A player whose sign-in announced no bonus is refused one.
    BonusAndBarrelPlayer none(false);
    EXPECT_EQ(none.ask("login_bonus/receive", "{}"), "2491");
    EXPECT_EQ(none.books.loginBonusDay(), 0);
    EXPECT_EQ(none.run.describe(0, ""), "coins 100; gems 30; items 2 [1001 1002]");
}

TEST(HomePlayerBooks, ABarrelConfirmationNamesTheSummaryServed) {
    struct Case {
        const char* what;
        const char* body;
        const char* code;
    } cases[] = {
        {"the coins and visitors served", R"({"coins":40,"counts":3})", ""},
        {"coins and visitors swapped", R"({"coins":3,"counts":40})", "2492"},
        {"a coin more", R"({"coins":41,"counts":3})", "2492"},
        {"the total visitors for the visitors", R"({"coins":40,"counts":4})", "2492"},
        {"no figures", "{}", "2492"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusAndBarrelPlayer player;
        const std::string before = player.books.describe();
        EXPECT_EQ(player.ask("history/summary/confirm", c.body), c.code);
        if (*c.code) {
            EXPECT_EQ(player.books.describe(), before);
            continue;
        }
        EXPECT_EQ(player.run.purse().coins, 140);
        // Emptied: a second confirmation of the old figures is refused, the next sign-in shows
        // the empty barrel and its confirmation pays nothing.
        EXPECT_EQ(player.ask("history/summary/confirm", c.body), "2492");
        EXPECT_EQ(player.signIn(false), "0/0");
        EXPECT_EQ(player.ask("history/summary/confirm", R"({"coins":0,"counts":0})"), "");
        EXPECT_EQ(player.run.purse().coins, 140);
    }
}
