// The shop screen against the loopback game server: the "shop/list" body from the stored pack
// flag, the window built only after the list, the pack shop over it for a package id, a failed
// list closing the shop, each tab's own scroll position, and a row's buy button opening its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "app/SceneBase.h"
#include "model/ShopItemNormalModel.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "road/RoadTap.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/Taps.h"
#include "ui/FastScrollView.h"

namespace item_list_test {
namespace {

using tovra::ShopItemListState;

// Drives the shop screen through whole openings: a test queues the server's answers first, pushes
// a ShopItemListState and pumps frames until it is ready or has left again. The shared list reply
// gives the gem offers the ids 10 to 17, so the row at index n carries id 10 + n, and the
// ranking-point offer id 20. The stored pack flag goes out in the list request, and the target
// package id that comes back decides whether a PackShopState joins the stack. The device suite
// derives from the same fixture and reuses that reply.
class ShopItemListStateTest : public ItemScreenFixture {
protected:
    // Eight gem offers (one screen and more) and one ranking-point offer.
    static std::string listReply(const std::string& packageId) {
        std::string items;
        for (int i = 0; i < 8; ++i) items += std::string(i ? "," : "") + "{\"id\":" + std::to_string(10 + i) + ",\"type\":1,\"item_id\":1000001}";
        return "{\"shop_items\":[" + items + "],\"ranking_point_items\":[{\"id\":20,\"type\":1,\"item_id\":1000001}]," +
               "\"target_package_id\":\"" + packageId + "\"}";
    }
};

// The cases are a plain opening, one with the pack flag set and package 7 in the reply, and a
// refused list. They share one scene, so each has to end on the root it started from, or the next
// shop would open over leftovers.
TEST_F(ShopItemListStateTest, OpeningSendsThePackFlagAndBuildsTheWindowOnlyAfterTheList) {
    givePlayer({});
    const struct {
        bool packFlag;
        bool fails;
        const char* packageId;
        const char* body;
    } cases[] = {
        {false, false, "0", R"({"require_packages":"0"})"},
        {true, false, "7", R"({"require_packages":"1"})"},
        {false, true, "0", R"({"require_packages":"0"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body + std::string(c.fails ? " failing" : ""));
        tovra::UserDefaultManager::getInstance()->setBoolForKey(ShopItemListState::KEY_SHOP_POPUP_PACK_DIALOG, c.packFlag);
        // Zeroed in each case, so that the non-zero check after loading proves this opening stored
        // a value and not an earlier one.
        tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_LAST_VIEW_SHOP, 0);
        // Drops the earlier cases' requests, because the checks below take the front of the list
        // as this opening's first request.
        server.clearRequests();
        server.queueAnswer("shop/list", c.fails ? Answer::errorList("2001") : Answer::json(listReply(c.packageId)));
        server.queueAnswer("kivolib/api/package/get", Answer::errorList("2001"));  // the pack cannot load
        State* root = current();
        ShopItemListState* shop = ShopItemListState::create();
        ASSERT_NE(shop, nullptr);
        StateManager::getInstance()->pushState(shop, nullptr);
        EXPECT_EQ(shop->getShopWindow(), nullptr);  // nothing shown before the list
        if (c.fails) {
            // A refused list takes its own way out: once the error dialog is closed the shop
            // leaves by itself, so the case waits for the root and skips the window, stack and
            // close button checks.
            closeErrorDialog();
            pump([&] { return current() == root; });
            EXPECT_EQ(current(), root);
            EXPECT_EQ(lastBody(), sorted(c.body));
            continue;
        }
        pump([&] { return shop->isReady(); });
        settle();
        ASSERT_FALSE(server.requests().empty());
        // The first request is examined, not the last, since a pack opened for id 7 may send its
        // own request after the list.
        EXPECT_EQ(server.requests().front().action, "shop/list");
        EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(server.requests().front().body)), sorted(c.body));
        ASSERT_NE(shop->getShopWindow(), nullptr);
        // Eight is the number of gem offers alone; the ranking-point offer of the same reply
        // belongs to another tab and is not counted.
        EXPECT_EQ(shop->getRows().size(), 8u);
        EXPECT_NE(tovra::UserDefaultManager::getInstance()->getIntegerForKey(tovra::UserDefaultKeys::KEY_LAST_VIEW_SHOP, 0), 0);
        const auto& stack = static_cast<SceneBase*>(StateManager::getInstance()->getScene())->getStack();
        // Searches the whole stack and not just its top, as the error of the failed pack load may
        // already lie over the pack screen. The cast gives null for other states, so that test
        // comes before the id is read.
        const auto packs = std::count_if(stack.begin(), stack.end(), [](State* s) {
            auto* pack = dynamic_cast<tovra::PackShopState*>(s);
            return pack != nullptr && pack->getPackageId() == 7;
        });
        EXPECT_EQ(packs, std::string(c.packageId) != "0" ? 1 : 0);
        if (packs > 0) closeErrorDialog();  // its load failed: the error, then it closes
        pump([&] { return current() == shop; });
        EXPECT_EQ(current(), shop) << typeid(*current()).name();
        ASSERT_TRUE(test_support::tap(shop, ShopItemListState::EVENT_CLOSE));
        pump([&] { return current() == root; });
        EXPECT_EQ(current(), root);
    }
}

TEST_F(ShopItemListStateTest, EachTabKeepsItsScrollAndARowOpensItsBuyDialog) {
    givePlayer({});
    server.queueAnswer("shop/list", Answer::json(listReply("0")));
    ShopItemListState* shop = ShopItemListState::create();
    push(shop);
    pump([&] { return shop->isReady(); });
    settle();
    vantor::FastScrollView* view = shop->getScrollView();
    ASSERT_NE(view, nullptr);
    const engine::Vec2 top = view->getScrollLayer()->getPosition();
    const engine::Vec2 down(top.x, top.y + 300.f);
    view->scrollToPoint(down, false);
    // Both tabs use this one scroll view, so a tab's position has to be put back on reload. The
    // gem tab is left at top.y + 300, the ranking tab is read where it first opens, and switching
    // to and fro has to give both values again.
    shop->reload(ShopItemListState::SHOP_TYPE_RANKING_POINT);
    EXPECT_EQ(shop->getRows().size(), 1u);
    EXPECT_EQ(shop->getRows()[0]->type, tovra::ShopItemListModelStruct::KIND_ITEM_RANKING_POINT);
    const engine::Vec2 rankingTop = view->getScrollLayer()->getPosition();
    shop->reload(ShopItemListState::SHOP_TYPE_GEM);
    EXPECT_FLOAT_EQ(view->getScrollLayer()->getPosition().y, down.y);
    shop->reload(ShopItemListState::SHOP_TYPE_RANKING_POINT);
    EXPECT_FLOAT_EQ(view->getScrollLayer()->getPosition().y, rankingTop.y);

    shop->reload(ShopItemListState::SHOP_TYPE_GEM);
    // Back to the top, so that the third gem row is in view for the tap below.
    view->scrollToPoint(top, false);
    settle();
    ::Button* third = tovra::RoadTap::find(shop, ShopItemListState::EVENT_BUY_GEM, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(engine::testing::tapNode(third).claimedBy, third);
    settle();
    auto* buy = dynamic_cast<tovra::ShopItemBuyDialog*>(current());
    ASSERT_NE(buy, nullptr);
    // Index 2 counts from 0 and the ids start at 10, so the offer is 10 + 2 = 12; another id would
    // mean the button opened a different row's offer.
    EXPECT_EQ(buy->getOffer()->getId(), 12);
}

// On every device the rows' buy buttons take taps exactly where the list shows them: on the
// band of the lowest row above the list's lower edge, not on its part hidden below it.
class ShopListOnDevices : public ShopItemListStateTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        // The device is chosen before the base SetUp, so that what the fixture builds is already
        // laid out for it.
        test_support::useDevice(GetParam());
        ShopItemListStateTest::SetUp();
    }
};

TEST_P(ShopListOnDevices, BuyButtonsTakeTapsOnlyWhereTheListShows) {
    givePlayer({});
    server.queueAnswer("shop/list", Answer::json(listReply("0")));
    ShopItemListState* shop = ShopItemListState::create();
    push(shop);
    pump([&] { return shop->isReady(); });
    settle();
    const auto isBuy = [](const ::Button* b) { return tovra::RoadTap::eventOf(b) == ShopItemListState::EVENT_BUY_GEM; };
    // Yields a buy button with one tap point on each side of the list's lower edge, or a failure
    // text; the points are of use only when that text is empty, hence the assertion first.
    const auto edge = test_support::placeAtLowerEdge(shop->getScrollView(), isBuy);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    // The hidden part is tapped first, while the shop is still on top: the tap inside opens the
    // dialog, which then lies over the list.
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, edge.button) << "below the list";
    settle();
    EXPECT_EQ(current(), shop);
    EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, edge.button) << "on the row's band";
    settle();
    EXPECT_NE(dynamic_cast<tovra::ShopItemBuyDialog*>(current()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, ShopListOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace item_list_test
