// The pack shop over the publisher wrapper's stand-in on the embedded JVM and the loopback game
// server: the pack's rows and the content-provider id from "kivolib/api/package/get" cut down to
// the store's list, the purchase (reservation, store purchase, balance) with each store result's
// text, tracker report and balance, the pack asked for again after every result dialog, and an
// empty answer raising the sold-out flag and closing the screen.
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "model/GemModel.h"
#include "screen/shop/PackItemListModelStruct.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopManager.h"
#include "tests/screen/shop/jvm/PackShopHost.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace social_test {
namespace {

using tovra::PackShopState;

constexpr const char* kPack =
    R"({"cp_id":"cp-9","packages":[{"package_id":"44","title":"Starter Pack","price":"480","currency_code":"JPY",)"
    R"("product_id":"pk44","amount":"120","banner_path":"b.png","end_time":"1800000000",)"
    R"("goods":[{"target_type":3,"target_id":1000001,"amount":2},{"target_type":10,"target_id":1,"amount":5}]}]})";

class PackShopBilling : public PackShopHost {
protected:
    void SetUp() override {
        PackShopHost::SetUp();
        mastertest::installShared("game_text", R"({
            "s_pay_pack_list_buy_success": {"id": "s_pay_pack_list_buy_success", "text_ja": "#pack# is yours"},
            "s_pay_pack_list_buy_failed": {"id": "s_pay_pack_list_buy_failed", "text_ja": "Not bought"},
            "s_pay_pack_list_cancel_buy": {"id": "s_pay_pack_list_cancel_buy", "text_ja": "Cancelled"},
            "txt_pay_gem_list_buy_deferred": {"id": "txt_pay_gem_list_buy_deferred", "text_ja": "Pending"}})");
    }
    PackShopState* open() { return openPack(kPack); }
};

TEST_F(PackShopBilling, ThePackLoadsItsRowsCutDownToTheStore) {
    PackShopState* pack = open();
    ASSERT_EQ(current(), pack);
    EXPECT_EQ(pack->getCpId(), "cp-9");
    ASSERT_EQ(pack->getRows().size(), 4u);
    EXPECT_EQ(pack->getRows()[0]->type, tovra::PackItemListModelStruct::TYPE_BANNER);
    EXPECT_EQ(pack->getRows()[1]->type, tovra::PackItemListModelStruct::TYPE_GEM);
    EXPECT_EQ(bodyOf("kivolib/api/package/get"), sorted(R"({"package_id":44})"));
    EXPECT_EQ(wrapperCalls("getStoreProductList"), (std::vector<std::string>{R"(["[\"pk44\"]"])"}));

    // A purchase the store declines; meanwhile the store stopped selling the pack, so the
    // answer asked for after the result dialog is empty and the screen closes.
    jvmtest::setAnswer("KivoWrapper.doInAppPurchase", "fail:499:declined");
    server.queueAnswer("kivolib/api/package/reserve", Answer::json(R"({"order_id":"o-1","order_status":"2"})"));
    ASSERT_TRUE(test_support::tap(pack, PackShopState::EVENT_BUY, 0));
    auto* message = waitFor<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), "Not bought\n(500)");
    EXPECT_FALSE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
    jvmtest::setAnswer("KivoWrapper.getStoreProductList", "ok:[]");
    server.queueAnswer("kivolib/api/package/get", Answer::json(kPack));
    ASSERT_TRUE(test_support::tap(message, tovra::MessageDialog::EVENT_CLOSE));
    pump([&] { return current() == root; });
    EXPECT_EQ(current(), root);
    EXPECT_TRUE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
    EXPECT_EQ(count("kivolib/api/package/get"), 2);
}

TEST_F(PackShopBilling, EachStoreResultShowsItsTextAndOnlySuccessPaysAndRefreshesTheBalance) {
    const struct {
        const char* reserve;  // "" when the reservation fails
        const char* store;
        const char* text;
        bool tracked;
    } cases[] = {
        {R"({"order_id":"o-1","order_status":"2"})", "ok:0", "Starter Pack is yours", true},
        {R"({"order_id":"o-1","order_status":"2"})", "ok:2", "Not bought\n(-1)", false},  // status 2, code 0
        {R"({"order_id":"o-1","order_status":"2"})", "fail:302:cancel", "Cancelled", false},
        {R"({"order_id":"o-1","order_status":"2"})", "fail:330:later", "Pending", false},
        {"", "ok:0", "Not bought\n(-1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.store) + (*c.reserve ? "" : " unreserved"));
        jvmtest::clearCalls();
        server.clearRequests();
        users()->setTotalGems(5);
        PackShopState* pack = open();
        ASSERT_EQ(current(), pack);
        server.queueAnswer("kivolib/api/package/reserve",
                           *c.reserve ? Answer::json(c.reserve) : Answer::errorList("2001"));
        server.queueAnswer("kivolib/api/balance/get", Answer::json(R"({"charged":100,"free":20,"total":125})"));
        server.queueAnswer("kivolib/api/package/get", Answer::json(kPack));
        jvmtest::setAnswer("KivoWrapper.doInAppPurchase", c.store);
        ASSERT_TRUE(test_support::tap(pack, PackShopState::EVENT_BUY, 0));
        auto* message = waitFor<tovra::MessageDialog>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getText(), c.text);
        EXPECT_EQ(bodyOf("kivolib/api/package/reserve"),
                  sorted(R"({"product_id":"pk44","country_code":"JP","currency_code":"JPY","price":"480","package_id":"44"})"));
        EXPECT_EQ(wrapperCalls("doInAppPurchase").size(), *c.reserve ? 1u : 0u);
        const auto payments = jvmtest::callsOf("TovraActivity");
        EXPECT_EQ(payments.size(), c.tracked ? 1u : 0u);
        if (c.tracked && !payments.empty()) {
            EXPECT_EQ(payments[0], R"(sendPayment [480.0,"JPY","Starter Pack"])");
        }
        // The balance, asked only after a success, sets the gems before the message shows.
        EXPECT_EQ(count("kivolib/api/balance/get"), c.tracked ? 1 : 0);
        EXPECT_EQ(users()->getTotalGems(), c.tracked ? 125 : 5);
        EXPECT_EQ(count("kivolib/api/package/get"), 1);
        ASSERT_TRUE(test_support::tap(message, tovra::MessageDialog::EVENT_CLOSE));
        pump([&] { return current() == pack && !pack->isAnimating() && count("kivolib/api/package/get") == 2; });
        EXPECT_EQ(count("kivolib/api/package/get"), 2);  // asked again
        EXPECT_EQ(current(), pack);
        ASSERT_TRUE(test_support::tap(pack, PackShopState::EVENT_CLOSE));
        pump([&] { return current() == root; });
        ASSERT_EQ(current(), root);
    }
    EXPECT_FALSE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
}

}  // namespace
}  // namespace social_test
