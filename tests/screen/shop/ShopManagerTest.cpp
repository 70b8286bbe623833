// The shop manager against the loopback game server and the real store: each action's path and
// exact body, the shop list reply read block by block (malformed blocks included), the draw
// replies, the box splits by paying method, the dungeon shop rows and the ticket offer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "platform/base/Clock.h"
#include "screen/shop/ShopManager.h"
#include "tests/manager/ActionTestFixture.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

using Done = std::function<void(int)>;

// Drives the shop manager through whole round trips: a reply is queued on the loopback server, an
// action is sent, frames are pumped until the callback comes, and the manager's lists or the
// callback's arguments are compared. The manager is a shared instance whose lists outlive a single
// call, so each list reply is judged against what the earlier ones left and the replies cannot be
// reordered freely. Calls that end in an error dialog bypass run, because the dialog is closed
// between sending and waiting.
class ShopManagerTest : public testing::ActionFixture {
protected:
    static ShopManager* shop() { return ShopManager::getInstance(); }
    // Sends one action through `call` and waits for its callback.
    void run(const std::function<void(Done)>& call, int* status = nullptr) {
        // The callback may come in a later frame, so the count is what ends the wait. Checking for
        // exactly 1 afterwards catches both a callback that did not come and one that came twice
        // by then.
        int calls = 0;
        call([&](int s) {
            ++calls;
            if (status) *status = s;
        });
        pump([&] { return calls > 0; });
        ASSERT_EQ(calls, 1);
    }
    int list(const std::string& reply) {
        server.queueAnswer("shop/list", Answer::json(reply));
        int package = -1;
        // The package id is stored before d runs, since d is what ends the wait in run. d is
        // copied because the reply may arrive after this lambda has returned, while package can be
        // taken by reference as run does not return before the wait is over.
        run([&](Done d) { shop()->updateShopListAsync([&package, d](int s, int p) { package = p; d(s); }, false); });
        return package;
    }
    // Joins id and list order in list sequence, so one string comparison covers content, sequence
    // and order values: items 10 and 13 from array positions 0 and 3 give "10@0 13@3 " with a
    // trailing space.
    static std::string ids(const std::vector<std::shared_ptr<ShopItemNormalModel>>& items) {
        std::string out;
        for (const auto& item : items) out += std::to_string(item->getId()) + "@" + std::to_string(item->getListOrder()) + " ";
        return out;
    }
};

TEST_F(ShopManagerTest, EachActionSendsItsPathAndBody) {
    auto box = ShopLuckyBoxModel::create(SHOP_ITEM_TYPE_LUCKY_BOX, testsupport::parseJson(R"({"id":7})").get());
    // The two draw calls take their flags in opposite order. Both get true, false here: the lucky
    // box turns that into use_assurance 1 and use_discount 0, the guardian box into use_discount 1
    // and use_assurance 0. Ids also differ in form, text for the shop item and the lucky box but
    // numbers for the guardian box and the ticket.
    const struct {
        const char* path;
        std::function<void(Done)> call;
        const char* body;
    } rows[] = {
        {"shop/list", [](Done d) { shop()->updateShopListAsync([d](int s, int) { d(s); }, true); },
         R"({"require_packages":"1"})"},
        {"shop/list", [](Done d) { shop()->updateShopListAsync([d](int s, int) { d(s); }, false); },
         R"({"require_packages":"0"})"},
        {"shop/shop_item/buy", [](Done d) { shop()->buyShopItemAsync(12, 300, d); },
         R"({"shop_item_id":"12","paying_gems":300})"},
        {"shop/ranking_point_item/buy", [](Done d) { shop()->changeShopItemWithRankingPointsAsync(4, 150, d); },
         R"({"ranking_point_item_id":"4","paying_ranking_points":150})"},
        {"shop/gacha_point_item/buy", [](Done d) { shop()->changeShopItemWithGachaPointsAsync(5, 90, d); },
         R"({"gacha_point_item_id":"5","paying_gacha_points":90})"},
        {"shop/lucky_box/buy",
         [box](Done d) { shop()->lotShopLuckyBoxAsync(box, 31, true, false, [d](int s, auto, auto) { d(s); }); },
         R"({"lucky_box_id":"7","box_button_id":31,"use_assurance":1,"use_discount":0})"},
        {"guardian/summon", [](Done d) { shop()->lotShopGuardianBoxAsync(7, 31, true, false, [d](int s, auto) { d(s); }); },
         R"({"box_id":7,"box_button_id":31,"use_discount":1,"use_assurance":0})"},
        {"shop/ticket", [](Done d) { shop()->queryTicketPrice(9, [d](auto) { d(0); }); }, R"({"ticket_id":9})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        server.clearRequests();
        // Starts at -1 so that 0 can only come from the callback. No reply is queued, so it is the
        // server's default answer that has to succeed.
        int status = -1;
        run(row.call, &status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests().back().target, std::string("/game_client/api/") + row.path);
        // The expected text goes through sorted, so the table may write its keys in any order.
        EXPECT_EQ(lastBody(), sorted(row.body));
    }
}

TEST_F(ShopManagerTest, ShopListRepliesReplaceBlockByBlock) {
    const std::string boxes = R"("lucky_boxes":[{"id":1}],"guardian_boxes":[{"id":2},{"id":3}])";
    EXPECT_EQ(list(R"({"shop_items":[{"id":10,"type":1},{"id":11,"type":3},{"id":12},{"id":13,"type":1},
        {"id":14,"type":2}],"ranking_point_items":[{"id":20,"type":1}],"gacha_point_items":[{"id":30,"type":2}],)" +
                   boxes + "}"),
              0);
    // Types 3 and missing are dropped, yet list order is the array position.
    EXPECT_EQ(ids(shop()->getNormalItemList()), "10@0 13@3 ");
    // Type 2 puts an item in the guardian list instead of the normal one. The size is asserted
    // first because the next line indexes the list.
    ASSERT_EQ(shop()->getGuardianItemGemList().size(), 1u);
    EXPECT_EQ(shop()->getGuardianItemGemList()[0]->getId(), 14);
    EXPECT_EQ(shop()->getRankingPointItemList().size(), 1u);
    EXPECT_EQ(shop()->getGuardianItemGachaList().size(), 1u);

    // A block left out keeps its lists; the package id text is read, and an absent one repeats.
    EXPECT_EQ(list(R"({"shop_items":[{"id":15,"type":1}],"target_package_id":"12"})"), 12);
    // A block that is present replaces its list rather than adding to it: 10 and 13 are gone and
    // the order starts again at 0.
    EXPECT_EQ(ids(shop()->getNormalItemList()), "15@0 ");
    EXPECT_EQ(shop()->getRankingPointItemList().size(), 1u);
    EXPECT_EQ(list(R"({"lucky_boxes":[]})"), 12);

    // A malformed block: earlier blocks replaced, its own lists emptied, later ones kept.
    EXPECT_EQ(list(R"({"shop_items":[{"id":16,"type":1}],"ranking_point_items":{"id":1},
        "gacha_point_items":[],"guardian_boxes":[],"target_package_id":"40"})"),
              12);
    // Reading stops at the bad block. shop_items came before it and is replaced; the empty gacha
    // block and package id 40 came after it and are ignored, so entry 30 of the first reply is
    // still there and the callback repeats 12.
    EXPECT_EQ(ids(shop()->getNormalItemList()), "16@0 ");
    EXPECT_TRUE(shop()->getRankingPointItemList().empty());
    EXPECT_TRUE(shop()->getGuardianItemRankingList().empty());
    EXPECT_EQ(shop()->getGuardianItemGachaList().size(), 1u);
    // A package id that is not text fails; a reply that is not an object or an error changes nothing.
    EXPECT_FALSE(shop()->update(testsupport::parseJson(R"({"target_package_id":13})")));
    EXPECT_TRUE(shop()->update(testsupport::parseJson("[1]")));
    EXPECT_TRUE(shop()->update(nullptr));
    // An error code reaches the callback with the old id; a malformed body or a cut answer
    // sends the player back to the title without it. The lists are kept either way.
    const struct {
        Answer answer;
        bool called;
    } failures[] = {{Answer::errorList("12345"), true},
                    {Answer::json(R"({"shop_items":[)"), false},
                    {Answer::cut(Answer::json(R"({"shop_items":[{"id":99,"type":1}]})")), false}};
    for (const auto& failure : failures) {
        server.queueAnswer("shop/list", failure.answer);
        int package = -1, status = 0;
        // Sent without run, which insists on one callback, while two of these rows expect none.
        shop()->updateShopListAsync([&](int s, int p) { status = s, package = p; }, false);
        closeErrorDialog();
        // The old id 12 is what ends the wait when the callback comes. Where none is expected the
        // wait runs to its limit, hence the smaller number.
        pump([&] { return package >= 0; }, failure.called ? 300 : 60);
        EXPECT_EQ(package, failure.called ? 12 : -1);
        EXPECT_EQ(status != 0, failure.called);
        EXPECT_EQ(ids(shop()->getNormalItemList()), "16@0 ");
    }
}

TEST_F(ShopManagerTest, DrawRepliesAndTicketOffer) {
    auto box = ShopLuckyBoxModel::create(SHOP_ITEM_TYPE_LUCKY_BOX, testsupport::parseJson(R"({"id":7})").get());
    std::vector<int> items;
    std::map<int, std::string> owned;
    // Results are copied out before d runs, because d ends the wait and the test reads them
    // straight after.
    auto lucky = [&](Done d) {
        shop()->lotShopLuckyBoxAsync(box, 31, false, false, [&, d](int s, std::vector<int> i, std::map<int, std::string> o) {
            items = i, owned = o;
            d(s);
        });
    };
    server.queueAnswer("shop/lucky_box/buy",
                       Answer::json(R"({"item_ids":[101,101,205],"user_item_ids":{"101":"u-9","205":7}})"));
    run(lucky);
    EXPECT_EQ(items, (std::vector<int>{101, 101, 205}));
    EXPECT_EQ(owned, (std::map<int, std::string>{{101, "u-9"}}));  // a value that is not text is skipped
    server.queueAnswer("shop/lucky_box/buy", Answer::json("{}"));
    run(lucky);
    // Both still held the previous draw, so finding them empty proves that a reply without the
    // fields delivers empty containers.
    EXPECT_TRUE(items.empty() && owned.empty());

    std::vector<std::string> guardians{"old"};
    auto summon = [&](Done d) {
        shop()->lotShopGuardianBoxAsync(7, 31, false, false, [&, d](int s, std::vector<std::string> g) {
            guardians = g;
            d(s);
        });
    };
    server.queueAnswer("guardian/summon", Answer::json(R"({"guardian_ids":["g3","g1","g2"]})"));
    run(summon);
    EXPECT_EQ(guardians, (std::vector<std::string>{"g3", "g1", "g2"}));
    server.queueAnswer("guardian/summon", Answer::errorList("12345"));
    int status = 0;
    guardians = {"old"};
    // run would wait before the error dialog could be closed, so the call, the closing and the
    // wait are spelled out.
    shop()->lotShopGuardianBoxAsync(7, 31, false, false, [&](int s, std::vector<std::string> g) { status = s, guardians = g; });
    closeErrorDialog();
    pump([&] { return status != 0; });
    EXPECT_NE(status, 0);
    EXPECT_TRUE(guardians.empty());

    std::shared_ptr<ShopItemNormalModel> offer;
    bool answered = false;
    auto ticket = [&](Done d) {
        shop()->queryTicketPrice(9, [&, d](std::shared_ptr<ShopItemNormalModel> o) {
            offer = o, answered = true;
            d(0);
        });
    };
    server.queueAnswer("shop/ticket", Answer::json(R"({"ticket":{"id":44,"price_gems":250}})"));
    run(ticket);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPriceGems(), 250);
    server.queueAnswer("shop/ticket", Answer::json(R"({"other":1})"));
    run(ticket);
    EXPECT_EQ(offer, nullptr);
    server.queueAnswer("shop/ticket", Answer::errorList("12345"));
    // Still true from the calls above, which would end the wait below at once.
    answered = false;
    // A non-null offer to start with, so the null at the end must have come from the callback.
    offer = ShopItemNormalModel::create(SHOP_ITEM_TYPE_NORMAL, testsupport::parseJson("{}").get(), 0);
    shop()->queryTicketPrice(9, [&](std::shared_ptr<ShopItemNormalModel> o) { offer = o, answered = true; });
    closeErrorDialog();
    pump([&] { return answered; });
    EXPECT_EQ(offer, nullptr);
}

TEST_F(ShopManagerTest, BoxSplitsAndDungeonRows) {
    mastertest::installShared("box_button", R"({"1": {"id": 1, "payment_method": 1}, "2": {"id": 2, "payment_method": 2},
        "3": {"id": 3, "payment_method": 3}})");
    // The first button's payment method decides the list: 1 goes to the lucky or gem list, 2 to
    // the lottery list, 3 to neither, so lucky box 3 shows up in none of them. Boxes 1 and 2 carry
    // the same two buttons swapped, which shows that the second one has no say.
    list(R"({"lucky_boxes":[{"id":1,"box_button_id1":1,"box_button_id2":2},{"id":2,"box_button_id1":2,"box_button_id2":1},
        {"id":3,"box_button_id1":3}],"guardian_boxes":[{"id":4,"box_button_id1":2},{"id":5,"box_button_id1":1}]})");
    auto boxIds = [](const auto& boxes) {
        std::string out;
        for (const auto& b : boxes) out += std::to_string(b->getId()) + " ";
        return out;
    };
    EXPECT_EQ(boxIds(shop()->getLuckyBoxList()), "1 ");
    EXPECT_EQ(boxIds(shop()->getLotteryLuckyBoxList()), "2 ");
    EXPECT_EQ(boxIds(shop()->getGemGuardianBoxList()), "5 ");
    EXPECT_EQ(boxIds(shop()->getLotteryGuardianBoxList()), "4 ");

    // Master times are date texts; the game clock stands at noon.
    const auto now = Converter::getUnixTimeStampFromDateTime("2026-01-10 12:00:00");
    platform::testing::setWallClock(now);
    m()->updateTimestampDifference(static_cast<unsigned>(now));
    // id: mask, start, end, available
    mastertest::installShared("dungeon_shop_item", R"({
        "1": {"id": 1, "group_id": 5, "available": true, "weekday": 0, "start_time": 0, "end_time": 0},
        "2": {"id": 2, "group_id": 5, "available": true, "weekday": 2, "start_time": 0, "end_time": 0},
        "3": {"id": 3, "group_id": 5, "available": true, "weekday": 0, "start_time": 0, "end_time": "2026-01-10 11:59:59"},
        "4": {"id": 4, "group_id": 5, "available": true, "weekday": 127, "start_time": "2026-01-09 00:00:00", "end_time": "2026-01-10 12:00:01"},
        "5": {"id": 5, "group_id": 5, "available": true, "weekday": 0, "start_time": "2026-01-10 12:00:01", "end_time": 0},
        "6": {"id": 6, "group_id": 5, "available": false, "weekday": 0, "start_time": 0, "end_time": 0},
        "7": {"id": 7, "group_id": 6, "available": true, "weekday": 0, "start_time": 0, "end_time": 0},
        "8": {"id": 8, "group_id": 5, "available": true, "weekday": 0, "start_time": "2026-01-10 12:00:00", "end_time": 0}})");
    auto rowIds = [](const auto& rows) {
        std::string out;
        for (const auto& r : rows) out += std::to_string(r->getId()) + " ";
        return out;
    };
    // The weekday field is a bit mask tested against the day passed in, not the clock's Saturday:
    // row 2 has 2 = 1 << 1 and shows for day 1 only, row 4 has 127, bits 0 to 6. A mask or a time
    // limit makes a row daily, so row 1 alone is normal. A start equal to now counts as begun (row
    // 8); row 5, starting one second later, and row 3, ended one second ago, are out.
    const struct {
        WeekDay day;
        const char* daily;
    } days[] = {{1, "2 4 8 "}, {0, "4 8 "}, {6, "4 8 "}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        shop()->updateDungeonShopList(5, d.day);
        EXPECT_EQ(rowIds(shop()->getDungeonNormalItemList()), "1 ");
        EXPECT_EQ(rowIds(shop()->getDungeonDailyItemList()), d.daily);
    }
    platform::testing::clearWallClock();
}

}  // namespace
}  // namespace tovra
