// The pack shop as a player touches it, on the three device sizes with the packaged pictures:
// the banner's buy button (the pack's only way to buy) and the banner's own tap reach their
// screen inside the list and do nothing where the list has scrolled them under the window's
// header; the goods' long presses hold at the list's lower edge; on the tablet the rows take
// taps up to both sides of their pictures; one buy pressed at its device pixel; the banner's
// buttons keep the list's clip when the banner builds them anew.
#include <fstream>
#include <iterator>
#include <string>

#include "app/LoadingState.h"
#include "asset/AssetSettings.h"
#include "master/MasterType.h"
#include "platform/engine/Image.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/PackageBannerListCell.h"
#include "screen/shop/ShopManager.h"
#include "tests/asset/AssetTestSupport.h"
#include "tests/master/SampleOverlay.h"
#include "tests/screen/shop/jvm/PackShopHost.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/TempDir.h"
#include "tests/support/ScreenDevices.h"
#include "ui/Button.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"
#include "app/WebViewState.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/MessageDialog.h"

namespace social_test {
namespace {

using tovra::PackShopState;

// A pack long enough to scroll: the banner (with an end date: 290 high), the product (120) and
// four goods (150 each) in a list 635 high.
// The banner picture comes from the image server; until it arrives the banner (and its tap)
// is not shown.
std::string packAnswer(const std::string& banner) {
    return R"({"cp_id":"cp-9","packages":[{"package_id":"44","title":"Starter Pack","price":"480","currency_code":"JPY",)"
           R"("product_id":"pk44","amount":"120","banner_path":")" + banner + R"(","url":"https://example.org/pack/44",)"
           R"("end_time":"1800000000","goods":[{"target_type":3,"target_id":1000001,"amount":2},)"
           R"({"target_type":3,"target_id":1000001,"amount":3},{"target_type":3,"target_id":1000001,"amount":4},)"
           R"({"target_type":3,"target_id":1000001,"amount":5}]}]})";
}

class PackShopTouch : public PackShopHost, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        packagedPictures_ = true;
        PackShopHost::SetUp();
        mastertest::installShared("game_text", R"({
            "txt_package_shop_buy": {"id": "txt_package_shop_buy", "text_ja": "Buy "},
            "s_pay_pack_list_buy_failed": {"id": "s_pay_pack_list_buy_failed", "text_ja": "Not bought"}})");
        // A 606 x 168 banner on the image server, named by its segments and its digest.
        const std::string file = dir_.path() + "/banner.png";
        ASSERT_TRUE(engine::Image(606, 168).writePng(file));
        std::ifstream in(file, std::ios::binary);
        const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string digest = tovra::testing::md5(body);
        tovra::AssetSettings::setImageServer(server.baseUrl() + "images/");
        server.putFile("/images/pack/banner/" + digest + ".png", body);
        // The goods' item sheets read the sample items.
        mastertest::installSampleWith(tovra::MASTER_ITEM);
        mastertest::installSampleWith(tovra::MASTER_ITEM_TEXT);
        pack_ = packAnswer("pack_banner_" + digest + ".png");
    }
    void TearDown() override {
        tovra::AssetSettings::clear();
        PackShopHost::TearDown();
    }
    PackShopState* open() { return openPack(pack_); }
    static auto posting(int event) {
        return [event](const ::Button* b) { return tovra::RoadTap::eventOf(b) == event; };
    }
    // The goods' rows: their buttons post the item sheet's pair on a long press only.
    static bool isGood(const ::Button* b) {
        const auto* s = dynamic_cast<const tovra::ScreenButton*>(b);
        return s != nullptr && s->getLongPressEvent() == PackShopState::EVENT_ITEM_DETAIL;
    }

    testsupport::TempDir dir_;
    std::string pack_;
};

TEST_P(PackShopTouch, TheBannersButtonsWorkInsideTheListAndNotUnderTheHeader) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    ASSERT_EQ(pack->getRows().size(), 6u);
    vantor::FastScrollView* list = test_support::firstScrollView(pack);

    // The banner's own tap, scrolled under the header: nothing above the list; on its band the
    // banner's page opens.
    {
        const test_support::ListEdge edge = test_support::placeAtEdge(list, posting(PackShopState::EVENT_BANNER), test_support::Edge::Upper);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        const test_support::TapRead outside = test_support::tapReading(edge.outside);
        EXPECT_NE(outside.outcome.claimedBy, edge.button) << "above the list at " << edge.outside.y;
        EXPECT_NE(outside.posted.event, PackShopState::EVENT_BANNER);
        frames(5);
        EXPECT_EQ(current(), pack);
        const test_support::TapRead inside = test_support::tapReading(edge.inside);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the banner's band";
        auto* page = waitFor<tovra::WebViewState>();
        ASSERT_NE(page, nullptr) << "the banner's page did not open";
        StateManager::getInstance()->popState();  // the page's own closing is not this screen's
        pump([&] { return current() == pack; });
    }

    // The buy button, scrolled under the header: five points above the list no reservation
    // starts; on the band that shows, the purchase's reservation goes out.
    const test_support::ListEdge edge = test_support::placeAtEdge(list, posting(PackShopState::EVENT_BUY), test_support::Edge::Upper);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    const engine::Vec2 above(edge.outside.x, edge.viewRect.maxY() + 5.f);
    ASSERT_TRUE(edge.button->getCollider().containsPoint(above)) << "the button does not reach 5 above the list";
    const test_support::TapRead outside = test_support::tapReading(above);
    EXPECT_NE(outside.outcome.claimedBy, edge.button) << "above the list";
    settleAll();
    EXPECT_EQ(count("kivolib/api/package/reserve"), 0) << "a tap above the list started a purchase";
    EXPECT_EQ(current(), pack);

    server.queueAnswer("kivolib/api/package/reserve", Answer::errorList("2001"));
    server.queueAnswer("kivolib/api/package/get", Answer::json(pack_));
    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the buy button's band";
    auto* message = waitFor<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(count("kivolib/api/package/reserve"), 1);
    EXPECT_EQ(message->getText(), "Not bought\n(-1)");
}

// The banner's buttons built anew in place (as a refresh of its model does) keep the list's
// clip: above the list neither the buy button nor the banner's own tap takes the touch.
TEST_P(PackShopTouch, TheBannersRebuiltButtonsKeepTheListsClip) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    vantor::FastScrollView* list = test_support::firstScrollView(pack);
    const test_support::ListEdge edge = test_support::placeAtEdge(list, posting(PackShopState::EVENT_BUY), test_support::Edge::Upper);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    auto* cell = dynamic_cast<tovra::PackageBannerListCell*>(edge.button->getParent());
    ASSERT_NE(cell, nullptr);
    cell->setModel();
    frames(1);
    ::Button* buy = tovra::RoadTap::find(pack, PackShopState::EVENT_BUY, 0);
    ASSERT_NE(buy, nullptr);
    const engine::Vec2 above(edge.outside.x, edge.viewRect.maxY() + 5.f);
    ASSERT_TRUE(buy->getCollider().containsPoint(above)) << "the button does not reach 5 above the list";
    const test_support::TapRead outside = test_support::tapReading(above);
    EXPECT_NE(outside.outcome.claimedBy, buy) << "above the list";
    EXPECT_NE(outside.posted.event, PackShopState::EVENT_BUY);
    EXPECT_NE(outside.posted.event, PackShopState::EVENT_BANNER) << "the banner's own tap took the touch above the list";
    settleAll();
    EXPECT_EQ(count("kivolib/api/package/reserve"), 0) << "a tap above the list started a purchase";
    EXPECT_EQ(current(), pack);

    server.queueAnswer("kivolib/api/package/reserve", Answer::errorList("2001"));
    server.queueAnswer("kivolib/api/package/get", Answer::json(pack_));
    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, buy) << "on the buy button's band";
    ASSERT_NE(waitFor<tovra::MessageDialog>(), nullptr);
    EXPECT_EQ(count("kivolib/api/package/reserve"), 1);
}

TEST_P(PackShopTouch, TheGoodsLongPressesHoldOnlyInsideTheList) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    vantor::FastScrollView* list = test_support::firstScrollView(pack);
    for (test_support::Edge side : {test_support::Edge::Lower, test_support::Edge::Upper}) {
        SCOPED_TRACE(test_support::edgeName(side));
        const test_support::ListEdge edge = test_support::placeAtEdge(list, isGood, side);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        const test_support::TapRead outside = test_support::tapReading(edge.outside, 0.8f);
        EXPECT_NE(outside.outcome.claimedBy, edge.button) << "outside the list at " << edge.outside.y;
        EXPECT_NE(outside.posted.event, PackShopState::EVENT_ITEM_DETAIL);
        frames(5);
        EXPECT_EQ(current(), pack);
        const test_support::TapRead inside = test_support::tapReading(edge.inside, 0.8f);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the good's band";
        EXPECT_EQ(inside.posted.event, PackShopState::EVENT_ITEM_DETAIL);
        auto* sheet = waitFor<tovra::ItemDetailDialog>();
        ASSERT_NE(sheet, nullptr) << "no item sheet";
        StateManager::getInstance()->popState();
        pump([&] { return current() == pack && !pack->isAnimating(); });
    }
}

TEST_P(PackShopTouch, RowsTakeTapsUpToBothSidesOfTheirPictures) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    vantor::FastScrollView* list = test_support::firstScrollView(pack);
    for (test_support::Edge side : {test_support::Edge::Left, test_support::Edge::Right}) {
        SCOPED_TRACE(test_support::edgeName(side));
        const test_support::ListEdge edge = test_support::placeAtEdge(list, isGood, side);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        if (edge.hasOutside) {
            EXPECT_NE(test_support::tapReading(edge.outside, 0.8f).outcome.claimedBy, edge.button) << "beside the list";
            frames(5);
        }
        const test_support::TapRead inside = test_support::tapReading(edge.inside, 0.8f);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "at the picture's side, x " << edge.inside.x;
        EXPECT_EQ(inside.posted.event, PackShopState::EVENT_ITEM_DETAIL);
        ASSERT_NE(waitFor<tovra::ItemDetailDialog>(), nullptr);
        StateManager::getInstance()->popState();
        pump([&] { return current() == pack && !pack->isAnimating(); });
    }
}

TEST_P(PackShopTouch, TheBuyButtonPressedAtItsDevicePixel) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    ::Button* buy = tovra::RoadTap::find(pack, PackShopState::EVENT_BUY, 0);
    ASSERT_NE(buy, nullptr);
    const engine::Rect shown = engine::testing::visibleWorldRect(buy);
    ASSERT_GT(shown.size.height, 0.f);
    server.queueAnswer("kivolib/api/package/reserve", Answer::errorList("2001"));
    server.queueAnswer("kivolib/api/package/get", Answer::json(pack_));
    const engine::Vec2 pixel = test_support::pixelOf(engine::Vec2(shown.midX(), shown.midY()));
    const test_support::TapRead tap = test_support::tapReadingAtPixel(pixel);
    EXPECT_EQ(tap.outcome.claimedBy, buy) << "pixel (" << pixel.x << "," << pixel.y << ")";
    ASSERT_NE(waitFor<tovra::MessageDialog>(), nullptr);
    EXPECT_EQ(count("kivolib/api/package/reserve"), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, PackShopTouch, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace social_test
