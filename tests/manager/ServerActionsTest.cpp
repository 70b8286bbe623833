// Every server action of the player-data store against the loopback game server: the path and
// the exact body (member names, JSON kinds, values) of each, the completion on the main thread
// after the answer's blocks are stored, failures through the error dialog, and the values the
// actions read from their answers.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingKivoProfileModel.h"
#include "manager/DuelManager.h"
#include "model/DecorationModel.h"
#include "model/RankingPlayerModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/VisitorListModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "tests/manager/ActionTestFixture.h"

namespace tovra {
namespace {

using Done = std::function<void(int status)>;
using Call = std::function<void(UserDataManager*, Done)>;

// Each row pairs one call, with its arguments fixed inside the lambda, with the request it must
// produce. The path leaves out the common API prefix, which the test adds. The same path may stand
// in several rows when different arguments take different shapes, as with item/lock/update for
// lock and unlock.
struct Row {
    const char* path;
    Call call;
    const char* body;
};

// The table is a function-local static, so it is built on the first call, not during the start-up
// of the program, and its rows stay valid for the whole run. The lambdas capture nothing of their
// own and take the manager as a parameter, so a row carries no state from one test to another.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"item/sell", [](auto* m, Done d) { m->sellItemsAsync({"10", "11"}, 500, d); },
         R"({"user_item_ids":["10","11"],"selling_coins":500})"},
        {"item/material/sell", [](auto* m, Done d) { m->sellMaterialAsync(3001, 5, 250, d); },
         R"({"material_item_ids":[3001],"material_sell_count":[5],"selling_coins":250})"},
        {"item/material/sell", [](auto* m, Done d) { m->sellMaterialAsync(3001, 1500, 4294967296LL, d); },
         R"({"material_item_ids":[3001],"material_sell_count":[1500],"selling_coins":4294967296})"},
        {"item/lock/update", [](auto* m, Done d) { m->updateItemLockAsync(77, true, d); },
         R"({"lock_user_item_ids":["77"],"unlock_user_item_ids":[]})"},
        {"item/lock/update", [](auto* m, Done d) { m->updateItemLockAsync(77, false, d); },
         R"({"lock_user_item_ids":[],"unlock_user_item_ids":["77"]})"},
        {"item/enhance", [](auto* m, Done d) { m->enhanceItemsAsync({}, 100, 2, 30, d); },
         R"({"user_item_ids":[],"paying_coins":100,"paying_gems":2,"items_level_up_to":[30]})"},
        {"item/enhance/items", [](auto* m, Done d) { m->enhanceItemsWithItemAsync("12", {"a1", "b2"}, d); },
         R"({"user_item_id":"12","used_user_item_ids":["a1","b2"]})"},
        {"item/enhance/stones", [](auto* m, Done d) { m->enhanceItemsWithPowerStonesAsync({"5"}, 7, 3, d); },
         R"({"user_item_ids":["5"],"paying_stones":7,"items_level_up_to":[3]})"},
        {"item/enhance/materials", [](auto* m, Done d) { m->enhanceItemsWithTaneAsync(12, {7, 9}, {3, 1}, d); },
         R"({"user_item_id":"12","spending_material_ids":[7,9],"spending_material_counts":[3,1]})"},
        {"item/combine", [](auto* m, Done d) { m->itemCombineAsync(8, {4, 5}, 100, 3, [d](int s, int) { d(s); }); },
         R"({"recipe_id":"8","paying_gems":3,"paying_coins":100,"user_item_ids":["4","5"]})"},
        {"equipment/set", [](auto* m, Done d) { m->changeEquipmentsAsync(2, {{"right", "501"}, {"left", ""}}, d); },
         R"({"equipment_id":2,"right":"501"})"},
        {"equipment/set",
         [](auto* m, Done d) {
             // A slot with an empty item id is left out of the body instead of being sent as "".
             // Here all six given slots are empty, so only equipment_id remains. In the row
             // before, "right" has 501 and is sent, while the empty "left" is dropped.
             m->changeEquipmentsAsync(1, {{"right", ""}, {"left", ""}, {"body", ""}, {"head", ""},
                                          {"accessory1", ""}, {"accessory6", ""}}, d);
         },
         R"({"equipment_id":1})"},
        {"equipment/change", [](auto* m, Done d) { m->changeCurrentEquipmentIdAsync(3, d); }, R"({"equipment_id":3})"},
        {"equipment/headdress/set", [](auto* m, Done d) { m->changeHeaddressAsync(1, 6000100, d); },
         R"({"equipment_id":1,"item_id":6000100})"},
        {"equipment/accessory/unlock", [](auto* m, Done d) { m->unlockAccessoryAsync(3, 0, 50, d); },
         R"({"accessory_slot_count":3,"paying_coins":0,"paying_gems":50})"},
        {"guardian/item/enhance", [](auto* m, Done d) { m->enhanceGuardianItemsAsync("5", {"1", "2"}, 10, 0, 4, d); },
         R"({"guardian_id":"5","guardian_item_ids":["1","2"],"paying_coins":10,"paying_gems":0,"items_level_up_to":[4]})"},
        {"guardian/item/enhance/items",
         [](auto* m, Done d) { m->enhanceGuardianItemsWithItemAsync("5", "9", {"3"}, d); },
         R"({"guardian_id":"5","user_guardian_item_id":"9","used_user_item_ids":["3"]})"},
        {"guardian/item/enhance/stones",
         [](auto* m, Done d) { m->enhanceGuardianItemsWithPowerStonesAsync("5", {"9"}, 6, 2, d); },
         R"({"guardian_id":"5","guardian_item_ids":["9"],"paying_stones":6,"items_level_up_to":[2]})"},
        {"guardian/item/enhance/materials",
         [](auto* m, Done d) { m->enhanceGuardianItemsWithTaneAsync("5", 9, {7}, {2}, d); },
         R"({"guardian_id":"5","guardian_item_id":"9","spending_material_ids":[7],"spending_material_counts":[2]})"},
        {"guardian/enhance", [](auto* m, Done d) { m->enhanceGuardianByGuardiansAsync("5", {12, 13}, d); },
         R"({"user_guardian_id":"5","used_user_guardian_ids":["12","13"]})"},
        {"guardian/lock/update", [](auto* m, Done d) { m->updateGuardianLockAsync("88", true, d); },
         R"({"lock_guardian_ids":["88"],"unlock_guardian_ids":[]})"},
        {"guardian/lock/update", [](auto* m, Done d) { m->updateGuardianLockAsync("88", false, d); },
         R"({"lock_guardian_ids":[],"unlock_guardian_ids":["88"]})"},
        {"guardian/dismiss", [](auto* m, Done d) { m->sellGuardianAsync(std::string("88"), 1200, d); },
         R"({"guardian_id":"88","selling_coins":1200})"},
        {"guardian/dismiss",
         [](auto* m, Done d) { m->sellGuardianAsync(std::vector<std::string>{"88", "90"}, 2400, d); },
         R"({"guardian_ids":["88","90"],"selling_coins":2400})"},
        {"guardian/face/change", [](auto* m, Done d) { m->changeGuardianFaceAsync(3, "42", d); },
         R"({"preset_id":3,"guardian_id":42})"},
        {"profile/change", [](auto* m, Done d) { m->changeProfileAsync(PROFILE_TYPE_NAME, "Ann", "", 0, 0, 0, true, d); },
         R"({"profile_type":1,"name":"Ann","image":"","preset_id":0,"paying_coins":0,"paying_gems":0,"is_startup":1})"},
        {"profile/change",
         [](auto* m, Done d) { m->changeProfileAsync(PROFILE_TYPE_PRESET, "", "", 4, 100, 5, false, d); },
         R"({"profile_type":3,"name":"","image":"","preset_id":4,"paying_coins":100,"paying_gems":5,"is_startup":0})"},
        {"title/set", [](auto* m, Done d) { m->changeTitleAsync(12, 5, d); },
         R"({"front_title_id":12,"back_title_id":5})"},
        {"bookmark/add", [](auto* m, Done d) { m->addBookmarkUserAsync("u9", d); }, R"({"user_id":"u9"})"},
        {"bookmark/delete", [](auto* m, Done d) { m->removeBookmarkUserAsync("u9", d); }, R"({"user_id":"u9"})"},
        {"tower/decoration/change",
         [](auto* m, Done d) {
             // Each entry pairs a kind with the value as text. Kind 1 is written as a JSON number,
             // so "7" becomes 7, and kind 2 as a JSON string. An entry of the caller wins over the
             // amount given as an argument: the body has paying_coins 7, and the 100 passed to the
             // call does not appear. With no paying_gems entry here, the argument 0 is sent.
             RequestParamMap caller;
             caller.emplace("paying_coins", std::make_pair(1, "7"));
             caller.emplace("floor_block_index", std::make_pair(1, "2"));
             // An empty string entry is still sent as "", unlike the empty equipment slots above.
             // Dropping it would change the body the row expects.
             caller.emplace("wallpaper", std::make_pair(2, ""));
             m->changeDecorationAsync(100, 0, caller, d);
         },
         R"({"paying_coins":7,"paying_gems":0,"floor_block_index":2,"wallpaper":""})"},
        {"tower/floor/add", [](auto* m, Done d) { m->addTowerFloorAsync(TOWER_TYPE_PLAYER, 4, 300, 0, d); },
         R"({"tower_type":1,"floor_block_index":4,"paying_coins":300,"paying_gems":0})"},
        {"tower/info", [](auto* m, Done d) { m->getNormalTowerInfoAsync("u7", [d](int s, auto, auto) { d(s); }); },
         R"({"tower_type":1,"tower_id":"u7"})"},
        {"visitor/get", [](auto* m, Done d) { m->getVisitorListAsync([d](int s, auto) { d(s); }); }, "{}"},
        {"ranking/get",
         [](auto* m, Done d) { m->getCoinRankingAsync(TOWER_TYPE_EVENT, "31", RANKING_TYPE_2, [d](int s, auto) { d(s); }); },
         R"({"tower_type":5,"tower_id":"31","rank_type":2})"},
        {"tower/code/set", [](auto* m, Done d) { m->registerTowerCodeAsync("AB12", [d](int s, auto) { d(s); }); },
         R"({"tower_code":"AB12"})"},
        {"history/summary/confirm",
         [](auto* m, Done d) { m->confirmTowerVisitorSummaryAsync(50, 3, [d](int s, int, int, int, int, int, int) { d(s); }); },
         R"({"coins":50,"counts":3})"},
        {"login_bonus/receive", [](auto* m, Done d) { m->getLoginBonusAsync([d](int s, int) { d(s); }); }, "{}"},
        {"achievement/find", [](auto* m, Done d) { m->fetchAchievementsWithAsync(d); }, "{}"},
        {"achievement/reward", [](auto* m, Done d) { m->getAchievemntReward({}, d); }, R"({"achievement_ids":[]})"},
        {"achievement/reward", [](auto* m, Done d) { m->getAchievemntReward({12, 15}, d); },
         R"({"achievement_ids":[12,15]})"},
        {"code_campaign/get", [](auto* m, Done d) { m->updateCampaignCodeListAsync(d); }, "{}"},
        {"code_campaign/input", [](auto* m, Done d) { m->inputCampaignCodeAsync(3, "XYZ", d); },
         R"({"code_campaign_id":3,"code":"XYZ"})"},
        {"invitation_campaign/get", [](auto* m, Done d) { m->inputInvitationCodeAsync(4, "INV", d); },
         R"({"invitation_campaign_id":4,"code":"INV"})"},
        {"coupon/accept", [](auto* m, Done d) { m->registerCouponCodeAsync(9, "C0DE", d); },
         R"({"coupon_id":9,"coupon_code":"C0DE"})"},
        {"invitation/invited_list", [](auto* m, Done d) { m->getInvitedListAsync(d); }, "{}"},
        {"invitation/send", [](auto* m, Done d) { m->inviteUsersAsync({"u1", "u2"}, d); },
         R"({"social_ids":["u1","u2"]})"},
        // A quote inside an id stays inside its one element.
        {"invitation/send", [](auto* m, Done d) { m->inviteUsersAsync({"a\",\"b"}, d); },
         R"({"social_ids":["a\",\"b"]})"},
        {"shop/user_quota/buy", [](auto* m, Done d) { m->unlockUserQuotaAsync("max_item_count", 10, 0, 50, d); },
         R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":0,"paying_gems":50})"},
    };
    return table;
}

// The class adds nothing and only gives the tests their suite name. The loopback server, the
// manager reached through m() and the pumping and dialog helpers come from the fixture header.
class ServerActions : public testing::ActionFixture {};

// No answer is queued here, so each row runs on the default answer of the loopback server, which
// must give status 0. All rows run in one fixture, one after the other, so a new row must not
// depend on an empty store.
TEST_F(ServerActions, EachActionSendsItsPathAndBody) {
    for (const auto& row : rows()) {
        // Paths repeat in the table, so the trace adds the body to tell which row failed.
        SCOPED_TRACE(std::string(row.path) + " " + row.body);
        // The request log is emptied for each row. Otherwise the second row would find two
        // requests, and the count of exactly one below would fail.
        server.clearRequests();
        // 99 is neither success nor a code used in these answers, so a callback that never ran
        // cannot pass for status 0.
        int calls = 0, status = 99;
        row.call(m(), [&](int s) {
            ++calls;
            status = s;
        });
        // The action returns before its answer is there, so the test has to pump until the
        // callback has run. The lambda refers to locals of this loop body, which is another reason
        // not to go on to the next row earlier.
        pump([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(status, 0);
        // This must be an assertion that stops the test, because back() on an empty log is
        // undefined. It also catches an action that sends twice. When it fails, the remaining rows
        // are not run.
        ASSERT_EQ(server.requestCount(), 1u);
        // The target is the prefix and the row's path joined: "title/set" must arrive as
        // "/game_client/api/title/set".
        EXPECT_EQ(server.requests().back().target, std::string("/game_client/api/") + row.path);
        EXPECT_EQ(lastBody(), sorted(row.body));
    }
}

TEST_F(ServerActions, TheCallbackRunsOnTheMainThreadAfterTheBlocksAreStored) {
    // The answer carries two separate blocks, an item record and the wallet, and the callback must
    // find both in place. Coins of -5 are no ordinary balance, so reading that value shows that it
    // came from this answer.
    server.queueAnswer("item/lock/update",
                       Answer::blocks({{"user_items", R"([{"operation":"update","data":{"id":"77","locked":true}}])"},
                                       {"user_wallet", R"([{"operation":"update","data":{"coins":-5}}])"}}));
    int calls = 0;
    bool lockedSeen = false, onMainThread = false;
    int coinsSeen = 0;
    // The test's own thread plays the main thread. Its id is taken before the call, so that the
    // callback can compare the thread it runs on.
    const auto mainThread = std::this_thread::get_id();
    m()->updateItemLockAsync(77, true, [&](int status) {
        ++calls;
        EXPECT_EQ(status, 0);
        onMainThread = std::this_thread::get_id() == mainThread;
        // The store is read inside the callback and not after the pump, since only that shows the
        // blocks were stored before the completion. The holder keeps the record alive while
        // json_object_get lends out a reference that must not be released. Jansson accepts a null
        // object here and json_is_true a null value, so a missing record leaves lockedSeen false
        // and does not crash.
        auto record = m()->findByIdentifier(UserDataManager::BLOCK_ITEMS, "77");
        lockedSeen = json_is_true(json_object_get(record.get(), "locked"));
        coinsSeen = m()->getCoins();
    });
    EXPECT_EQ(calls, 0);  // never before the answer
    pump([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(lockedSeen);
    EXPECT_EQ(coinsSeen, -5);
}

TEST_F(ServerActions, FailuresReachTheCallbackAfterTheErrorDialog) {
    // The code is text in the error list and reaches the callback as a number, "12345" as 12345.
    server.queueAnswer("item/sell", Answer::errorList("12345"));
    int status = 99, calls = 0;
    m()->sellItemsAsync({"1"}, 1, [&](int s) {
        ++calls;
        status = s;
    });
    // The callback waits until the player has closed the dialog. Pumping for it first would wait
    // for something that cannot happen yet, so keep this order in every failing case.
    closeErrorDialog();
    pump([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, 12345);

    // An error answer without a usable code.
    server.queueAnswer("item/sell", Answer::json(R"({"error_list":[]})", 500));
    // Only the counter goes back to its start. The status still holds 12345 from the first
    // failure, so the -1 expected below has to be written by the second callback.
    calls = 0;
    m()->sellItemsAsync({"1"}, 1, [&](int s) {
        ++calls;
        status = s;
    });
    closeErrorDialog();
    pump([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    // With an empty error list there is no code to report. The caller then gets -1 and not the
    // HTTP status 500.
    EXPECT_EQ(status, -1);
}

TEST_F(ServerActions, AnEmptyCallbackStillSends) {
    // nullptr becomes an empty std::function, and calling one throws std::bad_function_call. The
    // action therefore has to test it before completing, while the request itself must still go
    // out.
    m()->sellItemsAsync({"3"}, 9, nullptr);
    m()->getLoginBonusAsync(nullptr);
    // Without a callback there is nothing to count on this side, so the test waits for the server
    // to see both requests. It must stop here on failure, because the log is indexed below.
    ASSERT_TRUE(server.waitForRequests(2));
    // The requests having arrived does not mean their answers were handled. Pumping until neither
    // the main queue nor the background has work left takes both actions through the point where a
    // callback would have been called.
    pump([] { return dispatch::testing::mainPending() == 0 && !dispatch::testing::backgroundPending(); }, 60);
    EXPECT_EQ(server.requests()[0].action, "item/sell");
    EXPECT_EQ(server.requests()[1].action, "login_bonus/receive");
}

TEST_F(ServerActions, CombineReportsTheNewItem) {
    // The id is 64 bits wide here, as in the callback, because one case exceeds the range of a
    // 32-bit int.
    struct Case {
        Answer answer;
        int status;
        std::int64_t itemId;
    };
    // The new id must be a JSON string that is a number as a whole. "345" gives 345, while "12x"
    // gives 0 and not 12. An unreadable or absent id does not make the action fail: the status
    // stays 0, so a caller learns only from the id 0 that no item was named.
    const std::vector<Case> cases = {
        {Answer::json(R"({"result_user_item_id":"345"})"), 0, 345},
        {Answer::json(R"({"result_user_item_id":"3000000000"})"), 0, 3000000000LL},  // beyond 31 bits
        {Answer::json(R"({"result_user_item_id":"12x"})"), 0, 0},
        {Answer::json(R"({"result_user_item_id":345})"), 0, 0},  // a number is not the text it must be
        {Answer::json("{}"), 0, 0},
        {Answer::errorList("20500001"), 20500001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.body);
        server.queueAnswer("item/combine", c.answer);
        int calls = 0, status = 99;
        // Starting at 99 means that an expected 0 has to be reported by the callback and cannot be
        // a leftover of the initial value.
        std::int64_t itemId = 99;
        m()->itemCombineAsync(1, {2}, 0, 0, [&](int s, std::int64_t id) {
            ++calls;
            status = s;
            itemId = id;
        });
        // Only a failing answer brings up the dialog, so the successful cases go straight to the
        // pump.
        if (c.status != 0) closeErrorDialog();
        pump([&] { return calls > 0; });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(itemId, c.itemId);
    }
}

TEST_F(ServerActions, VisitorSummaryReadsTheBarrelMeter) {
    struct Case {
        const char* answer;
        std::vector<int> values;  // level, max, current, previous, running days, won item
    };
    // The callback's order differs from the order in the JSON. In the first case max 9, current 4,
    // previous 2 and level 3 arrive as 3, 9, 4, 2, followed by running days 6 and item 700. A
    // barrel_meter that is an array is not read by position: its four values become 0, while
    // running_days beside it is still read as 6.
    const std::vector<Case> cases = {
        {R"({"barrel_meter":{"max":9,"current":4,"previous":2,"level":3},"running_days":6,"won_item_id":700})",
         {3, 9, 4, 2, 6, 700}},
        {R"({"barrel_meter":[9,4,2,3],"running_days":6})", {0, 0, 0, 0, 6, 0}},
        {"{}", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        server.queueAnswer("history/summary/confirm", Answer::json(c.answer));
        // An empty vector stands for "not called yet". The callback stores six values even when
        // all of them are 0, so the pump below can wait for the vector to be filled.
        std::vector<int> values;
        m()->confirmTowerVisitorSummaryAsync(1, 1, [&](int status, int level, int max, int current, int previous,
                                                       int days, int won) {
            EXPECT_EQ(status, 0);
            values = {level, max, current, previous, days, won};
        });
        pump([&] { return !values.empty(); });
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(ServerActions, LoginBonusProgress) {
    struct Case {
        Answer answer;
        int status;
        int progress;
    };
    // Progress is read only from an object, so the array [4] gives 0 with status 0. The last case
    // carries a readable progress of 4 next to an error: the status becomes 777 and the progress
    // is reported as 0, so a failed answer does not hand out its value.
    const std::vector<Case> cases = {
        {Answer::json(R"({"user_login_bonus":{"progress":4}})"), 0, 4},
        {Answer::json(R"({"user_login_bonus":[4]})"), 0, 0},
        {Answer::json("{}"), 0, 0},
        {Answer::json(R"({"user_login_bonus":{"progress":4},"error_list":[{"code":"777"}]})", 400), 777, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.body);
        server.queueAnswer("login_bonus/receive", c.answer);
        int calls = 0, status = 99, progress = 99;
        m()->getLoginBonusAsync([&](int s, int p) {
            ++calls;
            status = s;
            progress = p;
        });
        if (c.status != 0) closeErrorDialog();
        pump([&] { return calls > 0; });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(progress, c.progress);
    }
}

TEST_F(ServerActions, RegisteredTowerCodeGivesTheMapPlayer) {
    // This block puts player u7 into the map records. The answer's registered_user_id only names
    // the player, so the owner can be found only once the block has been stored.
    const std::string map =
        R"([{"operation":"update","data":{"id":"u7","received_at":"100","player":{"user_id":"u7","name":"Kit"}}}])";
    struct Case {
        Answer answer;
        int status;
        const char* owner;  // "" for none
    };
    // The first case has both the map record and the id as text, and gives the player. A numeric
    // id 7 or no id at all still succeeds, but with a null player, so a caller has to check the
    // pointer even when the status is 0.
    const std::vector<Case> cases = {
        {Answer::blocks({{"user_maps", map}, {"registered_user_id", "\"u7\""}}), 0, "u7"},
        {Answer::json(R"({"registered_user_id":7})"), 0, ""},
        {Answer::json("{}"), 0, ""},
        {Answer::errorList("30100001"), 30100001, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.body);
        server.queueAnswer("tower/code/set", c.answer);
        int calls = 0, status = 99;
        std::shared_ptr<PlayerModel> owner;
        m()->registerTowerCodeAsync("CODE", [&](int s, std::shared_ptr<PlayerModel> player) {
            ++calls;
            status = s;
            owner = std::move(player);
        });
        if (c.status != 0) closeErrorDialog();
        pump([&] { return calls > 0; });
        EXPECT_EQ(status, c.status);
        // A null owner is compared as empty text, which matches the "" of the cases that expect
        // none.
        EXPECT_EQ(owner ? owner->getId() : "", c.owner);
    }
}

TEST_F(ServerActions, TheTowerHeightIsTrackedOnlyOnSuccess) {
    auto* tracking = TrackingManager::getInstance();
    // The tracking manager is a singleton that outlives the test. It is reset here and again at
    // the end, so that neither earlier tests nor later ones share its record.
    tracking->resetForTesting();
    // The last argument is the value that the record shows under K_ULV until a tower height is
    // tracked, here 3.
    tracking->init("mid-1", false, 0, 0, 0, 3);
    dispatch::testing::drainMain();
    server.queueAnswer("tower/floor/add", Answer::errorList("20400001"));
    int status = 99;
    m()->addTowerFloorAsync(TOWER_TYPE_PLAYER, 4, 0, 0, [&](int s) { status = s; });
    closeErrorDialog();
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 20400001);
    // The main queue is emptied before the record is read. A write still waiting there would
    // otherwise be missed, and the check that nothing changed would prove too little.
    dispatch::testing::drainMain();
    EXPECT_EQ(tracking->getProfileRecord()->get("K_ULV").asString(), "3");

    // This time the add succeeds and its user_info block brings floor_count 5. The record has to
    // move from "3", which the failed add left alone, to "5".
    server.queueAnswer("tower/floor/add",
                       Answer::blocks({{"user_info", R"([{"operation":"update","data":{"id":"1234","floor_count":5}}])"}}));
    status = 99;
    m()->addTowerFloorAsync(TOWER_TYPE_PLAYER, 5, 0, 0, [&](int s) { status = s; });
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 0);
    dispatch::testing::drainMain();
    EXPECT_EQ(tracking->getProfileRecord()->get("K_ULV").asString(), "5");
    tracking->resetForTesting();
}

TEST_F(ServerActions, TowerInfoCachesTheOwner) {
    // The same old player text goes into the bookmark, the map record and the tower history. All
    // three therefore start with the name "Old", and a change in any of them must come from the
    // answer below.
    const std::string old = R"({"user_id":"u7","name":"Old"})";
    // The bookmark record has the id b7, but its player is u7. The later getBookmarkPlayer("u7")
    // thus has to find it by the player's id and not by the id of the record.
    ASSERT_TRUE(m()->updateInfos(
        "1234", testsupport::parseJson(R"({"user_bookmarks":[{"operation":"update","data":{"id":"b7","player":)" + old +
                                       R"(}}],"user_maps":[{"operation":"update","data":{"id":"u7","received_at":"5","player":)" +
                                       old + "}}]}")));
    dispatch::testing::drainMain();
    // The history is filled by a call of its own, after the blocks, since updateInfos is given
    // only bookmarks and maps here.
    m()->addUserTowerHistory(PlayerModel::createOtherFromJsonString(old, true));
    server.queueAnswer("tower/info", Answer::json(R"({"available_at":100,"guest_count":4,"cleared_floor":6,
        "reached_floor":8,"max_height":12,"owner_player":{"user_id":"u7","name":"New"},
        "owner_tower_decorations":[{"floor_block_index":1,"preset_id":2},"odd",{"floor_block_index":3}]})"));
    int status = 99;
    std::shared_ptr<TowerOwnerModel> owner;
    std::vector<std::shared_ptr<DecorationModel>> decorations;
    m()->getNormalTowerInfoAsync("u7", [&](int s, auto o, auto d) {
        status = s;
        owner = o;
        decorations = d;
    });
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 0);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->getMaxHeight(), 12);
    EXPECT_EQ(owner->getGuestCount(), 4);
    EXPECT_EQ(owner->getReachedFloor(), 8);
    EXPECT_EQ(owner->getPlayer()->getName(), "New");
    EXPECT_EQ(decorations.size(), 3u);  // a decoration reads leniently; only a missing one is skipped
    // One answer has to refresh every place that holds this player. If one were missed, the same
    // player would show the old name there and the new one elsewhere.
    EXPECT_EQ(m()->getMapPlayer("u7")->getName(), "New");
    EXPECT_EQ(m()->getBookmarkPlayer("u7")->getName(), "New");
    // The history is indexed on the next line, so an empty one has to stop the test here.
    ASSERT_FALSE(m()->getUserTowerHistory().empty());
    EXPECT_EQ(m()->getUserTowerHistory()[0]->getPlayer()->getName(), "New");

    // Without a usable owner, or on failure: no model.
    for (const char* odd : {R"({"owner_player":[1]})", "{}"}) {
        server.queueAnswer("tower/info", Answer::json(odd));
        // The status goes back to 99 because the pump waits for it to change. The decorations
        // still hold the three entries of the first answer, so finding them empty shows that the
        // callback delivered an empty list.
        status = 99;
        owner = nullptr;
        m()->getNormalTowerInfoAsync("u7", [&](int s, auto o, auto d) {
            status = s;
            owner = o;
            decorations = d;
        });
        pump([&] { return status != 99; });
        EXPECT_EQ(status, 0) << odd;
        EXPECT_EQ(owner, nullptr) << odd;
        EXPECT_TRUE(decorations.empty()) << odd;
    }
    server.queueAnswer("tower/info", Answer::errorList("30200001"));
    status = 99;
    m()->getNormalTowerInfoAsync("u7", [&](int s, auto o, auto) {
        status = s;
        owner = o;
    });
    closeErrorDialog();
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 30200001);
    EXPECT_EQ(owner, nullptr);

    // Nobody waits for the answer: the owner is cached all the same.
    server.queueAnswer("tower/info", Answer::json(R"({"owner_player":{"user_id":"u7","name":"Quiet"}})"));
    // There is no callback to wait for, so the pump watches the map record itself. The name there
    // was "New" until now, and "Quiet" occurs only in this answer.
    m()->getNormalTowerInfoAsync("u7", nullptr);
    pump([&] { return m()->getMapPlayer("u7")->getName() == "Quiet"; });
    EXPECT_EQ(m()->getMapPlayer("u7")->getName(), "Quiet");
    EXPECT_EQ(m()->getBookmarkPlayer("u7")->getName(), "Quiet");
    EXPECT_EQ(m()->getUserTowerHistory()[0]->getPlayer()->getName(), "Quiet");
}

TEST_F(ServerActions, VisitorListWhateverTheStatus) {
    // The second visitor has no score and must still be listed, so the list has two entries.
    server.queueAnswer("visitor/get", Answer::json(R"({"visitor_list":[{"user_id":"a","score":3},{"user_id":"b"}]})"));
    std::vector<std::shared_ptr<VisitorListModel>> visitors;
    int status = 99;
    m()->getVisitorListAsync([&](int s, auto v) {
        status = s;
        visitors = v;
    });
    pump([&] { return status != 99; });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(visitors.size(), 2u);
    EXPECT_EQ(visitors[0]->getUserId(), "a");
    EXPECT_EQ(visitors[0]->getScore(), 3);
    // An object in place of the array gives no visitors, even though it looks like a single one.
    // The variable still holds two visitors from the first answer, so the callback has to replace
    // them with an empty list.
    server.queueAnswer("visitor/get", Answer::json(R"({"visitor_list":{"user_id":"a"}})"));
    status = 99;
    m()->getVisitorListAsync([&](int s, auto v) {
        status = s;
        visitors = v;
    });
    pump([&] { return status != 99; });
    EXPECT_TRUE(visitors.empty());
}

TEST_F(ServerActions, RankingsAsArrayOrObject) {
    struct Case {
        Answer answer;
        int status;
        std::vector<std::string> users;
    };
    // An array keeps its order, a then b. In an object each member's value is a row and the key is
    // ignored, so "x" gives user c. Plain text gives no rows. In the last case the answer fails
    // with 40400001 and its row d is delivered all the same, unlike the login bonus, which reports
    // 0 on failure.
    const std::vector<Case> cases = {
        {Answer::json(R"({"ranking_list":[{"user_id":"a","score":9},{"user_id":"b","score":5}]})"), 0, {"a", "b"}},
        {Answer::json(R"({"ranking_list":{"x":{"user_id":"c","rank":1}}})"), 0, {"c"}},
        {Answer::json(R"({"ranking_list":"a,b"})"), 0, {}},
        {Answer::json(R"({"ranking_list":[{"user_id":"d"}],"error_list":[{"code":"40400001"}]})", 400), 40400001, {"d"}},
    };
    // The cases give 2, 1, 0 and 1 rows in turn, and the duel manager's count has to match after
    // each. Every answer must therefore replace the kept list and not add to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.body);
        server.queueAnswer("ranking/get", c.answer);
        int status = 99;
        std::vector<std::string> users;
        m()->getCoinRankingAsync(TOWER_TYPE_PLAYER, "1234", RANKING_TYPE_1, [&](int s, auto players) {
            status = s;
            for (const auto& p : players) users.push_back(p->getUserId());
        });
        if (c.status != 0) closeErrorDialog();
        pump([&] { return status != 99; });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(users, c.users);
        // The duel manager keeps the same rows, whatever the status.
        EXPECT_EQ(DuelManager::getInstance()->getCurrentRankingList().size(), c.users.size());
    }
}

TEST_F(ServerActions, TheWalletFollowsTheLastBlocks) {
    // Two updates stand in one block and are applied in order, so the second one decides: coins go
    // from 5 to -1, ranking points from 6 to -2. The negative values must also come back as they
    // are, not raised to 0.
    const std::string wallet = R"([{"operation":"update","data":{"coins":5,"ranking_points":6,"gacha_points":7,"power_stones":8}},
        {"operation":"update","data":{"coins":-1,"ranking_points":-2,"gacha_points":-3,"power_stones":-4}}])";
    const std::string gems = R"([{"operation":"update","data":{"total":-9,"charged":-10,"free":-11}}])";
    server.queueAnswer("equipment/change", Answer::blocks({{"user_wallet", wallet}, {"gems", gems}}));
    std::vector<int> seen;
    // All seven getters are read inside the callback, so both the wallet and the gems block must
    // be in the store by then.
    m()->changeCurrentEquipmentIdAsync(1, [&](int) {
        seen = {m()->getCoins(), m()->getRankingPoints(), m()->getGachaPoints(), m()->getPowerStones(),
                m()->getTotalGems(), m()->getChargedGems(), m()->getFreeGems()};
    });
    pump([&] { return !seen.empty(); });
    EXPECT_EQ(seen, (std::vector<int>{-1, -2, -3, -4, -9, -10, -11}));
}

}  // namespace
}  // namespace tovra
