// The payment interface's own operations, which need no SDK: the product cache's failure for
// an unknown identifier, delivered before the call returns, and the defaults for
// implementations without the account-migration operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/KeywordFilter.h"
#include "bridge/PaymentAndroid.h"
#include "platform/dispatch/Dispatch.h"

namespace {

// Calls the payment interface directly, with no main-queue drain unless a test wants to prove that
// nothing was posted. Callbacks append code and text to a local list, so one comparison checks
// which callbacks ran, how often and in what order. The shared instance serves the product lookups
// and the calls without a VM, while the base-class defaults are reached through a local
// PaymentAndroid.
TEST(PaymentWithoutJvmTest, UnknownProductsFailAtOnceWith17213) {
    tarnix::Payment* payment = tarnix::Payment::getInstance();
    std::vector<std::string> seen;
    payment->queryOrder("gem_1", nullptr, nullptr, [&](int code, std::string m) { seen.push_back(std::to_string(code) + " " + m); });
    payment->queryPurchaseAlert("gem_1", nullptr, [&](int code, const std::string& m) { seen.push_back(std::to_string(code) + " " + m); });
    EXPECT_EQ(seen, (std::vector<std::string>{"17213 ProductIdentifier is invalid", "17213 ProductIdentifier is invalid"}));
    // An empty failure callback is skipped, not called.
    payment->queryOrder("gem_1", nullptr, nullptr, nullptr);
}

// The qualified Payment:: calls bypass virtual dispatch, so the base bodies run even though the
// object is a PaymentAndroid.
TEST(PaymentWithoutJvmTest, BaseFormsOfTheMigrationOperationsFailAtOnce) {
    tarnix::PaymentAndroid payment;
    std::vector<std::string> seen;
    auto failure = [&](int code, std::string m) { seen.push_back(std::to_string(code) + " " + m); };
    EXPECT_TRUE(payment.Payment::getGoogleAccountNames().empty());
    // The success callback writes to the same list, so the exact comparison below also proves that
    // it never ran.
    payment.Payment::registerMigrationUserAccount("a", "b", [&] { seen.push_back("success"); }, failure);
    payment.Payment::verifyMigrationUserAccount("a", "b", nullptr, failure);
    payment.Payment::verifyMigrationUserAccount("a", "b", nullptr, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 Unimplemented method, triggering failure",
                                              "0 Unimplemented method, triggering failure"}));
}

// Output arguments keep their old value, getters answer empty or false, and callbacks are dropped
// rather than failed.
TEST(PaymentWithoutJvmTest, WithoutAJavaVmEveryCallIsSkipped) {
    tarnix::Payment* payment = tarnix::Payment::getInstance();
    bool called = false;
    payment->authorize("", [&] { called = true; }, [&](int, std::string) { called = true; });
    payment->queryProductList([&](tarnix::ProductList) { called = true; }, nullptr);
    std::string out = "kept";
    payment->sign("x", out);
    tarnix::KeywordFilter::getInstance()->sign("x", out);
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(payment->uuid(), "");
    EXPECT_FALSE(tarnix::KeywordFilter::getInstance()->isAuthorized());
    EXPECT_EQ(payment->getError(5).errorMessage(), "");
    // Anything posted to the main queue would run here; without the drain a late callback would go
    // unnoticed.
    dispatch::testing::drainMain();
    EXPECT_FALSE(called);
}

}  // namespace
