// The gem purchase screen over the publisher wrapper's stand-in on the embedded JVM and the
// loopback game server's publisher endpoints: the list (package rows first, products the store
// does not offer left out), every purchase outcome as one table (reservation, store answer, the
// text shown, the tracker's report, the balance taken before the list reloads), a purchase whose
// wrapper is missing, a failed first load, and the pack banners with the sold-out reload.
#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListModelStruct.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/ShopManager.h"
#include "model/GemModel.h"
#include "model/PackageBannerModel.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace social_test {
namespace {

using tovra::GemListState;

// Three products and two banners. "gem.gone" is missing from the store's answer set in SetUp, so
// it must get no row; the banner with id "x" still gets one, though its id is not a number.
constexpr const char* kProductList = R"({"cp_id": "cp-9",
    "product_list": [
        {"product_id": "gem.100", "title": "100 gems", "price": "120", "currency_code": "JPY", "amount": "100",
         "charged": "100", "free": "0", "payment_id": "pay-1", "slot_id": 2},
        {"product_id": "gem.gone", "title": "Gone", "price": "1", "currency_code": "JPY"},
        {"product_id": "gem.500", "title": "500 gems", "price": "600", "currency_code": "JPY", "amount": "500",
         "charged": "450", "free": "50", "payment_id": "pay-2", "slot_id": 3}],
    "package_summary_list": [
        {"package_id": "12", "title": "Starter", "price": "480", "currency_code": "JPY", "banner_path": "b12.png"},
        {"package_id": "x", "title": "Broken", "price": "1", "currency_code": "JPY", "banner_path": "bx.png"}]})";
constexpr int kGemRow = 2;  // "gem.100", after the two banners

void clearAnswer(const std::string& key) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> k(e, jni_host::newString(e, key));
    jni_host::callStaticVoid(jvmtest::kTestControl, "clearAnswer", "(Ljava/lang/String;)V", k.get());
}

class GemPurchase : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        mastertest::installShared("currency_code", R"({
            "JP": {"id": "JP", "currency_sign": "Y", "currency_code": "JPY", "use_sign": "1"}})");
        // Texts by error code. Each one differs from the others, so the text on show tells which
        // code the screen looked up.
        mastertest::installShared("error_text", R"({
            "-1": {"id": -1, "message_ja": "Billing is down"},
            "500": {"id": 500, "message_ja": "Store error"},
            "1001": {"id": 1001, "message_ja": "Reservation refused"},
            "2001": {"id": 2001, "message_ja": "No list today"}})");
        mastertest::installShared("game_text", R"({
            "s_pay_gem_list_cancel_buy": {"id": "s_pay_gem_list_cancel_buy", "text_ja": "Cancelled"},
            "txt_pay_gem_list_buy_deferred": {"id": "txt_pay_gem_list_buy_deferred", "text_ja": "Pending"}})");
        tovra::CountryManager::getInstance();
        // Offers two of the three listed products, without "gem.gone".
        jvmtest::setAnswer("KivoWrapper.getStoreProductList",
                           R"(ok:[{"product_id":"gem.100"},{"product_id":"gem.500"}])");
        // These are the answers for a purchase that goes well. A test changes a single request by
        // queueing an answer for its action, which is used ahead of this handler.
        server.setHandler([this](const Server::Request& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (r.action == "kivolib/api/product_list/get") return Answer::json(kProductList);
            if (r.action == "kivolib/api/balance/get") return Answer::json(R"({"charged": 700, "free": 77, "total": 777})");
            if (r.action == "kivolib/api/payment/reserve")
                return Answer::json(R"({"order_id": "o-1", "order_status": "reserved"})");
            return Server::standardAnswer(r);
        });
        // Starts at 5, far from the 777 of the balance answer, so a test can tell whether the
        // balance was applied.
        users()->setTotalGems(5);
    }

    static GemListState* gemList() { return dynamic_cast<GemListState*>(current()); }
    static bool quiet() {
        return jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0 &&
               dispatch::testing::mainPending() == 0;
    }
    // Counts the requests for one action since the test began; clearCalls() resets the JVM calls,
    // not this log.
    int count(const std::string& action) const {
        int n = 0;
        for (const auto& a : actions()) n += a == action ? 1 : 0;
        return n;
    }
    int lists() const { return count("kivolib/api/product_list/get"); }
    // Until the screen is on top with its list loaded `n` times in all, and all is still.
    bool settledWith(int n) {
        // The comma expression runs ten more frames after the wait and then checks again, so a
        // second reload that comes late makes this false instead of passing unseen.
        return pump([&] { return gemList() != nullptr && !current()->isAnimating() && lists() == n && quiet(); }) &&
               (frames(10), gemList() != nullptr && lists() == n);
    }
    // Returns null unless the screen comes to rest with one more list loaded. A test whose first
    // load fails therefore calls showBuyGem itself.
    GemListState* open(std::function<void()> after = nullptr) {
        GemListState::showBuyGem(std::move(after));
        return settledWith(lists() + 1) ? gemList() : nullptr;
    }
    // The message shown on top once it has come in; null when the screen is back first.
    tovra::MessageDialog* waitForMessageOr(int listsWhenBack) {
        // Ends on whichever comes first: a message that has finished its animation, or the list
        // screen at rest with the given number of loads. Passing -1 rules out the second end,
        // since a count is never negative, and so waits for a message alone.
        pump([&] {
            auto* m = dynamic_cast<tovra::MessageDialog*>(current());
            return (m != nullptr && !m->isAnimating()) || (gemList() != nullptr && lists() == listsWhenBack && quiet());
        });
        return dynamic_cast<tovra::MessageDialog*>(current());
    }
    std::vector<std::string> payments() const {
        std::vector<std::string> out;
        // A recorded call is the method name, a space and its arguments as JSON. "sendPayment " is
        // 12 characters long, so substr(12) leaves just the arguments.
        for (const auto& c : jvmtest::callsOf("TovraActivity"))
            if (c.rfind("sendPayment ", 0) == 0) out.push_back(c.substr(12));
        return out;
    }

    std::mutex mutex_;
};

TEST_F(GemPurchase, TheListShowsPackagesFirstAndOnlyWhatTheStoreOffers) {
    GemListState* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto& rows = screen->getRows();
    // Two banners and the two products the store offers; the third product is dropped.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->type, tovra::GemListModelStruct::TYPE_BANNER);
    EXPECT_EQ(rows[0]->banner->getPackageId(), "12");
    // The sign "Y" comes from the currency_code master for JPY, put before the price 480.
    EXPECT_EQ(rows[0]->banner->formattedPrice(), "Y480");
    EXPECT_EQ(rows[1]->banner->getPackageId(), "x");
    EXPECT_EQ(rows[2]->type, tovra::GemListModelStruct::TYPE_GEM);
    EXPECT_EQ(rows[2]->gem->getGemId(), "gem.100");
    EXPECT_EQ(rows[2]->gem->getSlotId(), 2);
    EXPECT_EQ(rows[3]->gem->getGemId(), "gem.500");
    EXPECT_EQ(rows[3]->gem->getFreeGem(), 50);
    EXPECT_EQ(screen->getContentProviderId(), "cp-9");
    // The wrapper is asked once and for all three ids, "gem.gone" included, so the dropping
    // happens on the store's answer. The ids travel as one string argument that itself holds a
    // JSON array, hence the escaped quotes.
    EXPECT_EQ(wrapperCalls("getStoreProductList"), (std::vector<std::string>{R"(["[\"gem.100\",\"gem.gone\",\"gem.500\"]"])"}));

    // The two terms buttons open the platform's boards of payment and commerce terms.
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_PAYMENT_TERMS));
    frames(3);
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_COMMERCE_TERMS));
    frames(3);
    EXPECT_EQ(wrapperCalls("showBoardWithTermId"),
              (std::vector<std::string>{R"(["terms","KVARRO_sikin",""])", R"(["terms","KVAPP_ebiz_rules",""])"}));
    EXPECT_EQ(current(), screen);
}

TEST_F(GemPurchase, EveryOutcomeOfAPurchase) {
    const struct {
        const char* name;
        Answer reserve;
        const char* store;  // the wrapper's script; null: the store is never asked
        const char* text;   // "" when the purchase succeeds (no message)
        // What getResult() gives afterwards. A purchase gives 1; store codes come out one higher
        // (302 gives 303, 330 gives 331, 499 gives 500), while 0 and -1 both give -1. Codes from
        // the reservation stay as they were sent.
        int result;
        // The balance request fails after a good purchase: it still counts as bought, with no
        // message, and the gems keep their old value.
        bool balanceFails;
    } cases[] = {
        {"bought", Answer::json(R"({"order_id": "o-1", "order_status": "reserved"})"), "ok:0|0|done", "", 1, false},
        {"bought, balance down", Answer::json(R"({"order_id": "o-1"})"), "ok:0|0|done", "", 1, true},
        {"failed with code 0", Answer::json(R"({"order_id": "o-1"})"), "ok:1|0|odd", "Billing is down", -1, false},
        {"failed with code -1", Answer::json(R"({"order_id": "o-1"})"), "ok:2|-1|odd", "Billing is down", -1, false},
        {"cancelled", Answer::json(R"({"order_id": "o-1"})"), "ok:1|302|user", "Cancelled", 303, false},
        {"pending", Answer::json(R"({"order_id": "o-1"})"), "ok:1|330|later", "Pending", 331, false},
        {"store error", Answer::json(R"({"order_id": "o-1"})"), "ok:3|499|broken", "Store error", 500, false},
        {"reservation 303", Answer::errorList("303", 400, "no"), nullptr, "Cancelled", 303, false},
        {"reservation 331", Answer::errorList("331", 400, "no"), nullptr, "Pending", 331, false},
        {"reservation 1001", Answer::errorList("1001", 400, "no"), nullptr, "Reservation refused", 1001, false},
    };
    GemListState* screen = open();
    ASSERT_NE(screen, nullptr);
    // The total expected after each case, carried from one to the next: 5 at first, 777 from the
    // first case on. The second case has no balance to apply and the failures ask for none, so it
    // stays at 777.
    int gems = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded JVM calls so that the wrapper and payment counts below belong to
        // this case alone.
        jvmtest::clearCalls();
        if (c.store != nullptr) jvmtest::setAnswer("KivoWrapper.doInAppPurchase", c.store);
        // One answer is queued and used per case, so nothing is left over to upset the next one.
        server.queueAnswer("kivolib/api/payment/reserve", c.reserve);
        if (c.balanceFails) server.queueAnswer("kivolib/api/balance/get", Answer::errorList("9", 500, "down"));
        // The request log is not cleared between cases; this index marks where the requests of
        // this case begin.
        const size_t from = actions().size();
        const int before = lists();
        ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, kGemRow));

        const bool bought = *c.text == '\0';
        // A purchase shows no message, so for it the wait ends with the reloaded list and returns
        // null.
        tovra::MessageDialog* message = waitForMessageOr(before + 1);
        if (bought) {
            EXPECT_EQ(message, nullptr);
            if (!c.balanceFails) gems = 777;
        } else {
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getText(), c.text);
            EXPECT_EQ(lists(), before);  // the list reloads only once the text is closed
            ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
        }
        // Both ways end in exactly one reload: by itself after a purchase, on closing the text
        // after a failure.
        ASSERT_TRUE(settledWith(before + 1));
        // The balance, not the purchase, sets the gems; it is asked before the list reloads.
        EXPECT_EQ(users()->getTotalGems(), gems);
        std::vector<std::string> expected = {"kivolib/api/payment/reserve"};
        if (bought) expected.push_back("kivolib/api/balance/get");
        expected.push_back("kivolib/api/product_list/get");
        const auto all = actions();
        std::vector<std::string> sent;
        // The verify requests are left out, so that only the purchase's own steps are compared, in
        // the order they were sent.
        for (size_t i = from; i < all.size(); ++i)
            if (all[i] != "kivolib/api/verify") sent.push_back(all[i]);
        EXPECT_EQ(sent, expected);
        // A refused reservation must stop the purchase before the store is asked.
        EXPECT_EQ(wrapperCalls("doInAppPurchase").size(), c.store != nullptr ? 1u : 0u);
        const auto reported = payments();
        // Only a completed purchase is reported to the tracker, even when its balance request
        // fails.
        ASSERT_EQ(reported.size(), bought ? 1u : 0u);
        if (bought) {
            auto args = testsupport::parseJson(reported[0]);
            // The price is a string in the product list, "120", but the tracker must get it as a
            // number.
            EXPECT_DOUBLE_EQ(json_number_value(json_array_get(args.get(), 0)), 120.0);
            EXPECT_STREQ(json_string_value(json_array_get(args.get(), 1)), "JPY");
            EXPECT_STREQ(json_string_value(json_array_get(args.get(), 2)), "100 gems");
        }
        EXPECT_EQ(screen->getResult(), c.result);
    }

    // What the reservation and the store were sent for the product.
    EXPECT_EQ(bodyOf("kivolib/api/payment/reserve"),
              sorted(R"({"product_id": "gem.100", "country_code": "JP", "currency_code": "JPY", "price": "120",
                         "payment_id": "pay-1", "slot_id": 2})"));
    // The store leaves this purchase unanswered, so the call can be looked at without an outcome
    // following. The queued reservations are used up by now, so the handler in SetUp answers with
    // "o-1" and "reserved", the values expected below.
    jvmtest::setAnswer("KivoWrapper.doInAppPurchase", "never");
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, kGemRow));
    // The reservation goes to the server first, so the call to the wrapper has to be waited for.
    pump([] { return !GemPurchase::wrapperCalls("doInAppPurchase").empty(); });
    const auto calls = wrapperCalls("doInAppPurchase");
    ASSERT_EQ(calls.size(), 1u);
    auto args = testsupport::parseJson(calls[0]);
    // The first argument is a string that holds the purchase as JSON, so it is unpacked from the
    // argument list and then sorted, which keeps the order of its keys from mattering.
    EXPECT_EQ(sorted(json_string_value(json_array_get(args.get(), 0))),
              sorted(R"({"cpid": "cp-9", "productId": "gem.100", "currency": "JPY", "price": "120",
                         "reservationId": "o-1", "reservationStatus": "reserved", "isVirtualPurchase": false,
                         "location": "JP"})"));
}

TEST_F(GemPurchase, APurchaseTheWrapperCannotTakeFailsAtOnce) {
    GemListState* screen = open();
    ASSERT_NE(screen, nullptr);
    const int before = lists();
    // Set only after open(), since loading the list needs the wrapper too.
    jvmtest::setAnswer("KivoWrapper.getInstance", "none");  // the wrapper is gone
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, kGemRow));
    tovra::MessageDialog* message = waitForMessageOr(-1);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), "Billing is down");
    // The purchase ends before the store: no call, no report and no balance request, so the gems
    // stay at 5.
    EXPECT_TRUE(wrapperCalls("doInAppPurchase").empty());
    EXPECT_TRUE(payments().empty());
    EXPECT_EQ(count("kivolib/api/balance/get"), 0);
    // The wrapper has to be back before the text is closed, because closing it reloads the list,
    // which asks the wrapper for the store's products.
    clearAnswer("KivoWrapper.getInstance");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    EXPECT_TRUE(settledWith(before + 1));
    EXPECT_EQ(users()->getTotalGems(), 5);
}

TEST_F(GemPurchase, AFailedFirstLoadShowsItsErrorAndCloses) {
    server.queueAnswer("kivolib/api/product_list/get", Answer::errorList("2001", 400, "closed"));
    int after = 0;
    // Called directly, as open() would wait for a loaded list that never comes here.
    GemListState::showBuyGem([&after] { ++after; });
    tovra::MessageDialog* message = waitForMessageOr(-1);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), "No list today");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    // With no list to show, closing the text also closes the screen and leaves the root on top.
    ASSERT_TRUE(pump([&] { return current() == root && quiet(); }));
    // The callback runs once even though the list never loaded, and the load is not tried a second
    // time.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(lists(), 1);
}

TEST_F(GemPurchase, BannersOpenThePackShopAndASoldOutPackReloadsTheListOnce) {
    GemListState* screen = open();
    ASSERT_NE(screen, nullptr);
    // No banner picture is on the image server here, so the banners and their buttons stay
    // hidden: their pairs are set on the list.
    // A package id that is not a positive number does nothing.
    post(GemListState::EVENT_PACKAGE, 1);
    frames(5);
    EXPECT_EQ(current(), screen);

    const int before = lists();
    // Row 0 has package id "12", a positive number, so the pack shop opens over the list.
    post(GemListState::EVENT_PACKAGE, 0);
    frames(1);
    ASSERT_NE(current(), screen);
    EXPECT_EQ(current()->getName(), "tovra::PackShopState");
    // The pack shop finds its pack gone: it raises the flag and closes.
    tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(true);
    // The flag must be up before the pop: the list screen finds it when it comes back on top,
    // loads its list again and lowers it.
    StateManager::getInstance()->popState();
    ASSERT_TRUE(settledWith(before + 1));
    // Thirty more frames give a repeated reload time to show; the count must still be one higher
    // than before, and the flag down.
    frames(30);
    EXPECT_EQ(lists(), before + 1);
    EXPECT_FALSE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
}

}  // namespace
}  // namespace social_test
