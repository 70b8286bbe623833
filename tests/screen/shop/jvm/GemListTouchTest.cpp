// The gem purchase list as a player touches it, on the three device sizes with the packaged
// pictures: a gem row scrolled under the list's lower or upper edge starts a purchase from the
// band that shows and nothing from its part outside the list, and a row takes taps up to both
// sides of its picture.
#include <functional>
#include <mutex>
#include <string>

#include "app/LoadingState.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListState.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/MessageDialog.h"
#include "road/RoadTap.h"

namespace social_test {
namespace {

using tovra::GemListState;

// Eight products: a list longer than its view.
std::string productList() {
    // Builds gem.100 to gem.800: i = 3 gives the id "gem.300", the title "300 gems" and the
    // payment id "pay-300". The comma goes before every entry but the first, so the array stays
    // valid JSON.
    std::string products;
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i * 100);
        products += std::string(i > 1 ? "," : "") + R"({"product_id": "gem.)" + n + R"(", "title": ")" + n +
                    R"( gems", "price": "120", "currency_code": "JPY", "amount": ")" + n +
                    R"(", "charged": ")" + n + R"(", "free": "0", "payment_id": "pay-)" + n + R"(", "slot_id": 2})";
    }
    return R"({"cp_id": "cp-9", "product_list": [)" + products + R"(], "package_summary_list": []})";
}

// Offers the same eight ids as productList(); the two loops must stay in step, since a product the
// store does not offer gets no row and the list could become too short to scroll.
std::string storeList() {
    std::string out;
    for (int i = 1; i <= 8; ++i) out += std::string(i > 1 ? "," : "") + R"({"product_id":"gem.)" + std::to_string(i * 100) + "\"}";
    return "ok:[" + out + "]";
}

class GemListTouch : public SocialScreenHost, public test_support::OnDevices {
protected:
    void SetUp() override {
        // The device and the picture flag are set ahead of the host's SetUp, so both are in place
        // when it runs.
        test_support::useDevice(GetParam());
        packagedPictures_ = true;
        SocialScreenHost::SetUp();
        mastertest::installShared("currency_code", R"({
            "JP": {"id": "JP", "currency_sign": "Y", "currency_code": "JPY", "use_sign": "1"}})");
        mastertest::installShared("game_text", R"({
            "s_pay_gem_list_cancel_buy": {"id": "s_pay_gem_list_cancel_buy", "text_ja": "Cancelled"}})");
        tovra::CountryManager::getInstance();
        jvmtest::setAnswer("KivoWrapper.getStoreProductList", storeList().c_str());
        // Every purchase ends as cancelled, which gives each one a visible end, the "Cancelled"
        // text, and leaves the screen ready for the next edge.
        jvmtest::setAnswer("KivoWrapper.doInAppPurchase", "fail:302:cancel");
        const std::string list = productList();
        // The list is captured by value because the handler is still called after SetUp has
        // returned and its locals are gone.
        server.setHandler([this, list](const Server::Request& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (r.action == "kivolib/api/product_list/get") return Answer::json(list);
            if (r.action == "kivolib/api/payment/reserve")
                return Answer::json(R"({"order_id": "o-1", "order_status": "reserved"})");
            return Server::standardAnswer(r);
        });
    }

    static GemListState* gemList() { return dynamic_cast<GemListState*>(current()); }
    // Still means that no call is pending in the JVM, nothing waits on the main queue and the
    // loading state is not on top.
    static bool quiet() {
        return jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0 &&
               dispatch::testing::mainPending() == 0 && dynamic_cast<tovra::LoadingState*>(current()) == nullptr;
    }
    // Counts over the whole action log, so the test compares it with a count taken just before its
    // taps.
    int reservations() const {
        int n = 0;
        for (const auto& a : actions()) n += a == "kivolib/api/payment/reserve" ? 1 : 0;
        return n;
    }
    // Returns null when the list is not on top after the wait, so the caller must assert it before
    // use.
    GemListState* open() {
        GemListState::showBuyGem(nullptr);
        pump([] { return gemList() != nullptr && !current()->isAnimating() && quiet(); });
        frames(10);
        return gemList();
    }
    static bool isGemRow(const ::Button* b) { return tovra::RoadTap::eventOf(b) == GemListState::EVENT_BUY_GEM; }

    std::mutex mutex_;
};

TEST_P(GemListTouch, GemRowsBuyOnlyFromTheirPartInsideTheList) {
    GemListState* screen = open();
    ASSERT_NE(screen, nullptr);
    vantor::FastScrollView* list = test_support::firstScrollView(screen);
    for (test_support::Edge side :
         {test_support::Edge::Lower, test_support::Edge::Upper, test_support::Edge::Left, test_support::Edge::Right}) {
        SCOPED_TRACE(test_support::edgeName(side));
        // Scrolls a gem row to the given edge and returns its button with a point inside the list
        // and, where there is one, a point outside it. A failed placement is told in edge.failure.
        const test_support::ListEdge edge = test_support::placeAtEdge(list, isGemRow, side);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        const int before = reservations();
        if (edge.hasOutside) {
            const test_support::TapRead outside = test_support::tapReading(edge.outside);
            EXPECT_NE(outside.outcome.claimedBy, edge.button) << "outside the list at " << edge.outside.x << "," << edge.outside.y;
            // A purchase started by mistake would reach the server only later, so everything has
            // to come to rest before the reservations are counted; counting at once could miss it.
            pump([] { return quiet(); });
            frames(5);
            EXPECT_EQ(reservations(), before) << "a tap outside the list started a purchase";
            EXPECT_EQ(current(), screen);
        }
        const test_support::TapRead inside = test_support::tapReading(edge.inside);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's part that shows";
        pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr && !current()->isAnimating(); });
        auto* message = dynamic_cast<tovra::MessageDialog*>(current());
        ASSERT_NE(message, nullptr) << "no purchase answer shown";
        // The count was taken before both taps, so exactly one more shows that the inside tap
        // bought once and the outside tap added nothing late.
        EXPECT_EQ(reservations(), before + 1);
        EXPECT_EQ(message->getText(), "Cancelled");
        ::Button* close = tovra::RoadTap::find(message, tovra::MessageDialog::EVENT_CLOSE);
        ASSERT_NE(close, nullptr);
        std::string why;
        ASSERT_TRUE(tovra::RoadTap::press(close, why)) << why;
        // Closing the text makes the screen load its list again; the next edge may start only when
        // that has ended.
        pump([] { return gemList() != nullptr && !current()->isAnimating() && quiet(); });
        frames(10);
        ASSERT_EQ(gemList(), screen);
        // The view is looked up afresh after the reload, not carried over from the round before.
        list = test_support::firstScrollView(screen);
    }
}

// Runs the whole walk over the four edges once per device, with the device's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Devices, GemListTouch, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace social_test
