// The payment bridge on the embedded JVM: every request and query reaches the stand-in
// payment service (or the deposit book and shop it forwards to) with its exact method,
// signature and argument order, and each answer reaches the stored callback once, on the
// main thread, after the request returned, with the values converted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/Payment.h"
#include "bridge/TarnixServices.h"
#include "platform/dispatch/Dispatch.h"
#include "tests/jvm/StandIns.h"

namespace {

using tarnix::Payment;

std::vector<std::string> g_seen;

// Marks entries that ran off the main thread. The expected texts below have no such mark, so each
// comparison also checks the thread.
void see(const std::string& what) { g_seen.push_back(dispatch::isMainThread() ? what : what + " (off main)"); }

Payment::SuccessCallback onOk(const std::string& tag) {
    return [tag] { see(tag + " ok"); };
}
Payment::FailureCallback onFail(const std::string& tag) {
    return [tag](int code, std::string message) { see(tag + " fail " + std::to_string(code) + " '" + message + "'"); };
}
// For the requests whose failure callback takes the message by reference: country, purchase alert,
// alert settings and tickets. The text is copied into the record at once, so the reference need
// not outlive the call.
Payment::RefFailureCallback onRefFail(const std::string& tag) {
    return [tag](int code, const std::string& message) { see(tag + " fail " + std::to_string(code) + " '" + message + "'"); };
}

// Flattens a result to one comparable line: token, source ids, then charge, free and total, as in
// "token-C1/source-uuid/source-xuid/100,20,120". The two migration checks return different types,
// and this overload-free form takes what both convert to.
std::string migration(tarnix::MigrationVerifyResult r) {
    return r.migrationToken() + "/" + r.sourceUUID() + "/" + r.sourceXUID() + "/" + std::to_string(r.balance().charge()) + "," +
           std::to_string(r.balance().free()) + "," + std::to_string(r.balance().total());
}

class PaymentTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        // The vector is shared by the tests of this file, so it starts empty for each of them.
        g_seen.clear();
    }
    Payment* payment() { return Payment::getInstance(); }
};

struct Request {
    const char* name;
    // Receives the bridge as an argument, so the table serves both the test with working services
    // and the one in which they are missing.
    std::function<void(Payment*)> issue;
    // Payment, DepositBook and Shop have separate call logs. Naming the log checks that a
    // forwarded request went to the right service.
    const char* service;     // the stand-in class that records the call
    std::string recorded;    // "method args" as recorded
    std::string delivered;   // what the callback saw
};

// These are std::string objects, not character pointers, so that a literal can be joined to them
// with +. Each ends in a dot, ready for a listener's class name.
const std::string P = "net.dravo.tarnix.payment.jnibind.";
const std::string D = "net.dravo.tarnix.payment.depositbook.jnibind.";
const std::string S = "net.dravo.tarnix.payment.shop.jnibind.";

// One row per request, written against the default answers. Argument order and names are where the
// two sides differ: registerAge(date, flag) is recorded as flag, date; queryTransactionHistory
// becomes queryHistory; restoreOrder becomes restorePurchaseTransaction. When a row is added, its
// recorded text has to follow the Java side and not the C++ call.
std::vector<Request> requests() {
    return {
        {"authorize", [](Payment* p) { p->authorize("", onOk("authorize"), onFail("authorize")); }, "Payment",
         "authorize [\"\",\"" + P + "AuthorizeListener\"]", "authorize ok"},
        {"queryXuid", [](Payment* p) { p->queryXuid([](tarnix::Xuid x) { see("xuid " + x.xuid() + "/" + x.xappid()); }, onFail("q"), 4); },
         "Payment", "queryXuid [4,\"" + P + "QueryXuidListener\"]", "xuid xuid-00000000-0000-4000-8000-000000000002/payment-app"},
        {"registerXuid", [](Payment* p) { p->registerXuid(tarnix::Xuid("X", "A"), onOk("registerXuid"), onFail("r")); }, "Payment",
         "registerXuid [\"X\",\"A\",\"" + P + "RegisterXuidListener\"]", "registerXuid ok"},
        {"registerAge", [](Payment* p) { p->registerAge("2010-04-01", true, onOk("registerAge"), onFail("a")); }, "Payment",
         "registerAge [true,\"2010-04-01\",\"" + P + "RegisterAgeListener\"]", "registerAge ok"},
        {"verifyAge",
         [](Payment* p) {
             // int() makes the limit print as a plain 5000, whatever number type limit() returns.
             p->verifyAge([](tarnix::AgeVerification v) { see("age " + std::to_string(v.group()) + " " + v.date() + " " +
                                                              std::to_string(int(v.limit()))); },
                          onFail("v"));
         },
         "Payment", "verifyAge [\"" + P + "VerifyAgeListener\"]", "age 2 2010-04-01 5000"},
        {"requestMigrationCode",
         [](Payment* p) { p->requestMigrationCode(3, [](std::string code) { see("code " + code); }, onFail("m")); }, "Payment",
         "requestMigrationCode [3,\"" + P + "RequestMigrationCodeListener\"]", "code MIGR-3"},
        {"registerMigrationPassword", [](Payment* p) { p->registerMigrationPassword("pw", onOk("password"), onFail("m")); },
         "Payment", "registerMigrationPassword [\"pw\",\"" + P + "RegisterMigrationPasswordListener\"]", "password ok"},
        {"verifyMigrationCode",
         [](Payment* p) {
             p->verifyMigrationCode("C1", "pw", [](tarnix::MigrationCodeVerifyResult r) { see("code result " + migration(r)); },
                                    onFail("m"));
         },
         "Payment", "verifyMigrationCode [\"C1\",\"pw\",\"" + P + "VerifyMigrationCodeListener\"]",
         "code result token-C1/source-uuid/source-xuid/100,20,120"},
        {"registerMigrationUserAccount",
         [](Payment* p) { p->registerMigrationUserAccount("acc", "tok", onOk("account"), onFail("m")); }, "Payment",
         "registerMigrationUserAccount [\"acc\",\"tok\",\"" + P + "RegisterMigrationUserAccountListener\"]", "account ok"},
        {"verifyMigrationUserAccount",
         [](Payment* p) {
             // The same values as for the code check, but the token is now built from the account
             // name: "token-acc".
             p->verifyMigrationUserAccount("acc", "tok", [](tarnix::MigrationVerifyResult r) { see("account result " + migration(r)); },
                                           onFail("m"));
         },
         "Payment", "verifyMigrationUserAccount [\"acc\",\"tok\",\"" + P + "VerifyMigrationUserAccountListener\"]",
         "account result token-acc/source-uuid/source-xuid/100,20,120"},
        {"requestMigration",
         [](Payment* p) {
             // Only the three texts reach the service. The balance 1, 2, 3 is part of the result
             // object but does not appear among the recorded arguments.
             p->requestMigration(tarnix::MigrationVerifyResult("T", "U", "X", tarnix::Balance(1, 2, 3)), onOk("migration"), onFail("m"));
         },
         "Payment", "requestMigration [\"T\",\"U\",\"X\",\"" + P + "RequestMigrationListener\"]", "migration ok"},
        {"updateUserToken", [](Payment* p) { p->updateUserToken(onOk("token"), onFail("t")); }, "Payment",
         "updateUserToken [\"" + P + "UpdateUserTokenListener\"]", "token ok"},
        // Forwarded to the deposit book.
        {"queryBalance", [](Payment* p) { p->queryBalance([](tarnix::Balance b) { see("balance " + std::to_string(b.total())); }, onFail("b")); },
         "DepositBook", "queryBalance [\"" + D + "QueryBalanceListener\"]", "balance 120"},
        {"queryBalance(0)",
         [](Payment* p) { p->queryBalance(0, [](tarnix::Balance b) { see("balance " + std::to_string(b.charge())); }, onFail("b")); },
         "DepositBook", "queryBalance [0,\"" + D + "QueryBalanceListener\"]", "balance 100"},
        {"queryBalanceList(2, 10, 20)",
         [](Payment* p) {
             // The leading 2 is recorded last, as [10,20,2]. Three distinct numbers are used so
             // that any mix-up shows.
             p->queryBalanceList(2, 10, 20, [](tarnix::BalanceList l) {
                 // " more" is added only when hasMore() is true. Its absence from the expected
                 // text therefore checks that the flag is false.
                 see("list " + std::to_string(l.totalBalance()) + " " + std::to_string(l.fixedTermBalances().size()) + " " +
                     std::to_string(l.offset()) + "/" + std::to_string(l.limit()) + (l.hasMore() ? " more" : ""));
             }, onFail("l"));
         },
         "DepositBook", "queryBalanceList [10,20,2,\"" + D + "QueryBalanceListListener\"]", "list 120 2 10/20"},
        {"queryBalanceList(10, 20)",
         [](Payment* p) { p->queryBalanceList(10, 20, [](tarnix::BalanceList) { see("short list"); }, onFail("l")); }, "DepositBook",
         "queryBalanceList [10,20,\"" + D + "QueryBalanceListListener\"]", "short list"},
        {"queryTransactionHistory",
         [](Payment* p) {
             // Reads the second transaction, so an answer that repeated the first element would be
             // noticed. The index relies on the default history of two entries.
             p->queryTransactionHistory(0, 10, [](tarnix::TransactionHistory h) {
                 see("history " + std::to_string(h.transactions().size()) + " " + h.transactions()[1].reason() + " " +
                     std::to_string(h.transactions()[1].balanceCharge()) + "/" + std::to_string(h.transactions()[1].balanceFree()));
             }, onFail("h"));
         },
         "DepositBook", "queryHistory [0,10,\"" + D + "QueryHistoryListener\"]", "history 2 reason-1 6/8"},
        // Forwarded to the shop, or run on the Java shop.
        {"queryUnfinishedOrder",
         [](Payment* p) {
             // The four texts all differ, so two swapped fields could not go unnoticed.
             p->queryUnfinishedOrder([](tarnix::Order o) {
                 see("unfinished " + o.productIdentifier() + " " + o.purchaseIdentifier() + " " + o.receipt() + " " + o.signature());
             }, onFail("u"));
         },
         "Shop", "queryUnfinishedOrder [\"" + S + "QueryUnfinishedOrderListener\"]", "unfinished gem_1 purchase-0 receipt-0 signature-0"},
        {"submit",
         [](Payment* p) {
             // The order is built as product, purchase but recorded as purchase, product. The
             // receipt and signature set here are not among the recorded arguments.
             tarnix::Order order("gem_2", "purchase-9");
             order.setReceipt("R");
             order.setSignature("S");
             p->submit(order, onOk("submit"), onFail("s"));
         },
         "Shop", "submit [\"purchase-9\",\"gem_2\",false,\"" + S + "SubmitListener\"]", "submit ok"},
        {"restoreOrder", [](Payment* p) { p->restoreOrder(onOk("restore"), onFail("r")); }, "Shop",
         "restorePurchaseTransaction [\"" + S + "RestorePurchaseTransactionListener\"]", "restore ok"},
        {"confirmPurchaseTransaction",
         [](Payment* p) { p->confirmPurchaseTransaction([](bool f) { see(f ? "confirmed" : "not confirmed"); }, onFail("c")); }, "Shop",
         "confirmPurchaseTransaction [\"" + S + "ConfirmPurchaseTransactionListener\"]", "confirmed"},
        {"queryCountry", [](Payment* p) { p->queryCountry([](const std::string& c) { see("country " + c); }, onRefFail("c")); }, "Shop",
         "queryCountry [\"" + S + "QueryCountryListener\"]", "country JP"},
        {"updatePurchaseAlertSetting",
         [](Payment* p) { p->updatePurchaseAlertSetting(tarnix::PurchaseAlertSetting(true, 2500.5), onOk("alert setting"), onRefFail("a")); },
         "Shop", "updatePurchaseAlertSetting [true,2500.5,\"" + S + "UpdatePurchaseAlertSettingListener\",\"UTF-8\"]", "alert setting ok"},
        {"getPurchaseAlertSetting",
         [](Payment* p) {
             // std::to_string prints a floating-point number with six decimals, so 2500.5 is
             // expected as "2500.500000".
             p->getPurchaseAlertSetting([](tarnix::PurchaseAlertSetting s) {
                 see(std::string("setting ") + (s.purchaseAlert() ? "on " : "off ") + std::to_string(s.thresholdAmount()));
             }, onRefFail("g"));
         },
         "Shop", "getPurchaseAlertSetting [\"" + S + "GetPurchaseAlertSettingListener\"]", "setting on 2500.500000"},
        {"queryTicketStatus",
         [](Payment* p) {
             // Compares the parsed fields with the ticket's own JSON text: valid_days 30 and
             // allow_next_purchase 1 have to appear in both.
             p->queryTicketStatus([](tarnix::TicketList t) {
                 see("tickets " + std::to_string(t.tickets().size()) + " " + t.tickets()[0].amenityLabel() + " " +
                     std::to_string(t.tickets()[0].validDays()) + " " + std::to_string(t.tickets()[0].allowNextPurchaseType()) + " " +
                     t.tickets()[0].json());
             }, onRefFail("t"));
         },
         "Shop", "queryTicketStatus [\"" + S + "QueryTicketStatusListener\"]",
         "tickets 1 ticket 1 30 1 {\"amenity_label\":\"ticket 1\",\"ticket_start_datetime\":\"2026-12-01 00:00:00\","
         "\"ticket_end_datetime\":\"2026-12-31 00:00:00\",\"allow_next_purchase\":1,\"valid_days\":30}"},
    };
}

TEST_F(PaymentTest, EachRequestReachesItsServiceAndAnswersOnceOnTheMainThreadAfterReturning) {
    for (const Request& r : requests()) {
        SCOPED_TRACE(r.name);
        g_seen.clear();
        // Clears the log before the request, so the comparison below sees this row's call and
        // nothing from an earlier one.
        jvmtest::clearCalls();
        r.issue(payment());
        // Read before settle(): by the time the request returns, the service must have been called
        // once with exactly these arguments.
        EXPECT_EQ(jvmtest::callsOf(r.service), std::vector<std::string>{r.recorded});
        EXPECT_TRUE(g_seen.empty()) << "no answer during the request call";
        // Lets the queued answer run. Before this the callback must be silent, after it there must
        // be exactly one entry.
        settle();
        EXPECT_EQ(g_seen, std::vector<std::string>{r.delivered});
    }
}

TEST_F(PaymentTest, FailuresDeliverTheCodeAndTheMessage) {
    struct Case {
        // The service and the Java method name, joined by a dot. A history failure is thus
        // scripted on DepositBook.queryHistory although the request is made on Payment.
        const char* key;
        const char* script;
        std::function<void(Payment*)> issue;
        const char* delivered;
    };
    // The rows take failures from all three services and through both kinds of failure callback.
    // Success slots are null, so an answer delivered to the wrong slot would leave g_seen empty.
    // The "~" and the left-out message both arrive as ''.
    const Case cases[] = {
        {"Payment.verifyAge", "fail:1001:no age", [](Payment* p) { p->verifyAge(nullptr, onFail("age")); }, "age fail 1001 'no age'"},
        {"Payment.registerAge", "fail:-1:~", [](Payment* p) { p->registerAge("", false, nullptr, onFail("reg")); }, "reg fail -1 ''"},
        {"DepositBook.queryHistory", "fail:503:busy", [](Payment* p) { p->queryTransactionHistory(0, 10, nullptr, onFail("h")); },
         "h fail 503 'busy'"},
        {"Shop.queryCountry", "fail:7:none", [](Payment* p) { p->queryCountry(nullptr, onRefFail("c")); }, "c fail 7 'none'"},
        {"Shop.queryTicketStatus", "fail:8", [](Payment* p) { p->queryTicketStatus(nullptr, onRefFail("t")); }, "t fail 8 ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        g_seen.clear();
        jvmtest::setAnswer(c.key, c.script);
        c.issue(payment());
        settle();
        EXPECT_EQ(g_seen, std::vector<std::string>{c.delivered});
    }
}

TEST_F(PaymentTest, RegisterAgeWithTheEmptyDateAndTwoVerificationsInARow) {
    // With both callbacks null the request is still sent; the callbacks affect just the delivery
    // of the answer.
    payment()->registerAge("", false, nullptr, nullptr);
    EXPECT_EQ(jvmtest::callsOf("Payment").back(),
              "registerAge [false,\"\",\"net.dravo.tarnix.payment.jnibind.RegisterAgeListener\"]");
    // Finishes the registration first, so that its answer is not pending together with the two
    // verifications.
    settle();
    payment()->verifyAge([](tarnix::AgeVerification) { see("first"); }, nullptr);
    // Issued while the first answer is waiting. It replaces the stored callback, so both answers
    // reach this one and "first" does not appear.
    payment()->verifyAge([](tarnix::AgeVerification v) { see("second " + tarnix::AgeGroupToString(v.group())); }, nullptr);
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"second Over 20 years old", "second Over 20 years old"}));

    g_seen.clear();
    // The values are group, date and limit, separated by "|". Group 1 reads "Under 15 years old",
    // where the default group 2 above reads "Over 20 years old".
    jvmtest::setAnswer("Payment.verifyAge", "ok:1|~|0");  // a null date arrives empty
    payment()->verifyAge([](tarnix::AgeVerification v) { see("'" + v.date() + "' " + tarnix::AgeGroupToString(v.group())); }, nullptr);
    settle();
    EXPECT_EQ(g_seen, std::vector<std::string>{"'' Under 15 years old"});
}

TEST_F(PaymentTest, ProductListFillsTheCacheThatOrdersAndAlertsUse) {
    // Before any list the identifier forms fail at once, without an SDK call.
    jvmtest::clearCalls();
    // Both failures are compared without a settle() in between, because this path calls back
    // inside the request. Callers must be ready for an answer before queryOrder() returns, unlike
    // with requests that reach the SDK.
    payment()->queryOrder("gem_never", nullptr, nullptr, onFail("early order"));
    payment()->queryPurchaseAlert("gem_never", nullptr, onRefFail("early alert"));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"early order fail 17213 'ProductIdentifier is invalid'",
                                                "early alert fail 17213 'ProductIdentifier is invalid'"}));
    EXPECT_TRUE(jvmtest::callsOf("Shop").empty());

    // Two products under one identifier: the caller gets both, the cache keeps the later.
    g_seen.clear();
    // The script gives two products, the welcome value 5 and a Java amount of 4294967301, which is
    // 2^32 + 5 and does not fit into 32 bits.
    jvmtest::setAnswer("Shop.queryProductList", "ok:nn|5|4294967301");
    std::vector<tarnix::Product> products;
    // Captures products by reference, so the answer has to arrive while this test is running; the
    // settle() below takes care of that.
    payment()->queryProductList([&](tarnix::ProductList list) {
        see("products " + std::to_string(list.products().size()) + " welcome " + std::to_string(list.welcome()));
        // Copies the products out, because the list is a parameter and ends with the callback.
        products = list.products();
    }, onFail("list"));
    settle();
    // Fatal, since the next line takes the second product and needs both to be there.
    ASSERT_EQ(g_seen, std::vector<std::string>{"products 2 welcome 5"});
    const tarnix::Product& p = products[1];
    EXPECT_EQ(p.identifier(), "gem_2");
    EXPECT_EQ(p.name(), "Gem pack 2");
    // An exact comparison works here because 3.0 has an exact binary form.
    EXPECT_EQ(p.price(), 3.0);
    EXPECT_EQ(p.charge(), 5) << "a Java amount of 2^32 + 5 arrives as 5";
    EXPECT_EQ(p.free(), 20);
    // The sum of the narrowed charge and the free part, 5 + 20. The total would be wrong if it
    // were taken from the wide Java amount.
    EXPECT_EQ(p.total(), 25);
    EXPECT_EQ(p.thumbnail(), "https://example.test/p2.png");
    EXPECT_EQ(p.defaultProductId(), "default_2");
    EXPECT_EQ(p.campaignType(), 1);
    EXPECT_EQ(p.campaignMode(), 2);
    EXPECT_EQ(p.increaseGem(), 6);
    EXPECT_EQ(p.ticketIssuingGem(), 50);
    EXPECT_EQ(p.amenityLabel(), "label 2");
    EXPECT_EQ(p.tier(), 0);
    // Looks for one member instead of comparing the whole text, so the check does not depend on
    // the rest of the JSON. On failure the full text is printed.
    EXPECT_NE(p.json().find("\"id\":\"gem_2\""), std::string::npos) << p.json();

    // Orders by identifier send the cached product's JSON form back to the SDK.
    g_seen.clear();
    jvmtest::clearCalls();
    // Makes tagged callbacks for both success slots of queryOrder(), so the record tells which of
    // the two was used.
    auto order = [](const std::string& tag) {
        return [tag](tarnix::Order o) { see(tag + " " + o.productIdentifier() + " " + o.purchaseIdentifier()); };
    };
    // Works without passing a product because the list above has filled the cache; the same
    // identifier form failed for "gem_never" before.
    payment()->queryOrder("gem_2", order("plain"), order("caution"), onFail("order"));
    settle();
    // The word "caution" in the answer selects the second success callback. The two requests are
    // otherwise equal, so the answer alone decides which slot runs.
    jvmtest::setAnswer("Shop.queryOrder", "ok:caution|p-7|gem_2");
    payment()->queryOrder("gem_2", order("plain"), order("caution"), onFail("order"));
    settle();
    // Uses the other product of the list. Neither " warn" nor " show" is in the expected text, so
    // both flags must be false.
    payment()->queryPurchaseAlert("gem_1", [](tarnix::PurchaseAlert a) {
        see("alert " + std::to_string(int(a.totalAmount())) + " " + std::to_string(int(a.thresholdAmount())) + " " +
            std::to_string(a.price()) + (a.purchaseAlert() ? " warn" : "") + (a.displayAlert() ? " show" : ""));
    }, onRefFail("alert"));
    // The script for queryOrder is still set here but does not affect queryPurchaseAlert, which
    // has its own key.
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"plain gem_2 purchase-1", "caution gem_2 p-7", "alert 1000 5000 1.500000"}));
    const std::string orderListener = "net.dravo.tarnix.payment.shop.jnibind.QueryOrderListener";
    EXPECT_EQ(jvmtest::callsOf("Shop"),
              (std::vector<std::string>{"queryOrder [\"gem_2\",\"" + orderListener + "\"]", "queryOrder [\"gem_2\",\"" + orderListener + "\"]",
                                        "queryPurchaseAlert [\"gem_1\",\"net.dravo.tarnix.payment.shop.jnibind.QueryPurchaseAlertListener\","
                                        "\"UTF-8\"]"}));

    // A product whose JSON form cannot be read never reaches the SDK, and nothing answers.
    g_seen.clear();
    jvmtest::clearCalls();
    // Built by hand and passed directly, so this goes past the cache and reaches the step that
    // reads the product's JSON form.
    const tarnix::Product broken = tarnix::Product::Builder().setIdentifier("gem_x").setJson("{not json").build();
    payment()->queryOrder(broken, order("plain"), order("caution"), onFail("order"));
    settle();
    // Not even the failure callback runs. A caller that waits for one of the three callbacks gets
    // none in this case.
    EXPECT_TRUE(g_seen.empty());
    EXPECT_TRUE(jvmtest::callsOf("Shop").empty());
}

TEST_F(PaymentTest, ArrayAnswersAreReadWholeOrNotAtAll) {
    struct Case {
        const char* key;
        const char* script;
        std::function<void(Payment*)> issue;
        // An empty vector means that no callback ran at all, the failure callback included. It is
        // different from an answer that holds an empty list, such as "history 0".
        std::vector<std::string> delivered;
    };
    // Shared by several rows, so that they differ in the script alone.
    auto history = [](Payment* p) {
        p->queryTransactionHistory(0, 10, [](tarnix::TransactionHistory h) { see("history " + std::to_string(h.transactions().size())); },
                                   onFail("h"));
    };
    auto products = [](Payment* p) {
        // Reports the number of products, the welcome value and the first product's JSON text, if
        // there is a product at all.
        p->queryProductList([](tarnix::ProductList l) {
            // The first product's JSON form, shortened to its identifier when it has one.
            std::string json = l.products().empty() ? "" : l.products()[0].json();
            // Cuts a long JSON text down to a short mark, but only when it starts with the
            // expected identifier. Any other text stays whole and makes the comparison fail
            // visibly.
            if (json.rfind("{\"id\":\"gem_1\",", 0) == 0) json = "{gem_1...}";
            see("products " + std::to_string(l.products().size()) + " welcome " + std::to_string(l.welcome()) +
                (l.products().empty() ? "" : " json '" + json + "'"));
        }, onFail("p"));
    };
    // Printing the number of entries is enough here: the rows ask whether a list arrives, not what
    // is in it.
    auto balances = [](Payment* p) {
        p->queryBalanceList(0, 5, [](tarnix::BalanceList l) { see("balances " + std::to_string(l.fixedTermBalances().size())); },
                            onFail("b"));
    };
    // One unreadable element drops the whole answer: "nnx" delivers nothing instead of "history
    // 2", while "nnn" delivers "balances 3". A null or empty array is no error and arrives with
    // zero elements. The row "ok:s|4" still delivers its product, just with an empty JSON text.
    const Case cases[] = {
        {"DepositBook.queryHistory", "ok:nnx", history, {}},  // the third lacks getFormattedPrice
        {"DepositBook.queryHistory", "ok:n0", history, {}},
        {"DepositBook.queryHistory", "ok:~", history, {"history 0"}},  // a null array reads as empty
        {"Shop.queryProductList", "ok:|3", products, {"products 2 welcome 3 json '{gem_1...}'"}},
        {"Shop.queryProductList", "ok:s|4", products, {"products 1 welcome 4 json ''"}},
        {"Shop.queryProductList", "ok:[]|6", products, {"products 0 welcome 6"}},
        {"Shop.queryProductList", "ok:x|4", products, {}},
        {"DepositBook.queryBalanceList", "ok:0n", balances, {}},
        {"DepositBook.queryBalanceList", "ok:nnn", balances, {"balances 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.script);
        g_seen.clear();
        // Rows with the same key replace each other's script, so nothing has to be cleared between
        // them.
        jvmtest::setAnswer(c.key, c.script);
        c.issue(payment());
        settle();
        EXPECT_EQ(g_seen, c.delivered);
    }
}

TEST_F(PaymentTest, FixedTermBalancesAndTransactionsKeepTheirFields) {
    payment()->queryBalanceList(0, 5, [](tarnix::BalanceList l) {
        // Takes the second entry, whose numbers are 20 and 2 with the total 22, and whose dates
        // end in 1. The endings show that the fields come from the same element.
        tarnix::FixedTermBalance b = l.fixedTermBalances()[1];
        see(std::to_string(b.charge()) + " " + std::to_string(b.free()) + " " + std::to_string(b.totalAmount()) + " " +
            b.chargeExpiredDate() + " " + b.freeExpiredDate());
    }, nullptr);
    payment()->queryTransactionHistory(0, 10, [](tarnix::TransactionHistory h) {
        // Takes the first transaction and prints the fields that the request table does not look
        // at there.
        tarnix::Transaction t = h.transactions()[0];
        see(std::to_string(t.type()) + " " + t.date() + " " + std::to_string(t.price()) + " " + t.chargeExpiredDate() + " " +
            t.freeExpiredDate() + " " + t.formattedPrice());
    }, nullptr);
    // Both requests are pending until here. They have separate stored callbacks, so neither
    // replaces the other, and the answers come in request order.
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"20 2 22 charge-expiry-1 free-expiry-1",
                                                "1 2026-12-01 1.500000 charge-expiry-0 free-expiry-0 $1"}));
}

TEST_F(PaymentTest, QueriesReturnTheServicesValuesAndNeutralOnesWithoutIt) {
    EXPECT_EQ(payment()->appId(), "payment-app");
    EXPECT_EQ(payment()->uuid(), "00000000-0000-4000-8000-000000000002");
    std::string out = "before";
    payment()->sign("body", out);
    EXPECT_EQ(out.size(), 64u);
    EXPECT_FALSE(payment()->isDeviceChanged());
    // Authorizes without callbacks; the state must change all the same. The reset that follows is
    // visible at once, with no settle() in between.
    payment()->authorize("", nullptr, nullptr);
    settle();
    EXPECT_TRUE(payment()->isAuthorized());
    payment()->resetAuthorization();
    EXPECT_FALSE(payment()->isAuthorized());
    EXPECT_EQ(payment()->getGoogleAccountNames(), std::vector<std::string>{"player@example.test"});
    // A null element keeps its place as an empty text, so the positions of the other names don't
    // shift. A null array, two lines further on, gives an empty list instead.
    jvmtest::setAnswer("Payment.getGoogleAccountNames", "a|~|b");
    EXPECT_EQ(payment()->getGoogleAccountNames(), (std::vector<std::string>{"a", "", "b"}));
    jvmtest::setAnswer("Payment.getGoogleAccountNames", "~");
    EXPECT_TRUE(payment()->getGoogleAccountNames().empty());

    // The requested code 42 comes back both as the code and inside the message, so the argument is
    // seen to reach the service.
    tarnix::PaymentError e = payment()->getError(42);
    EXPECT_EQ(e.errorCode(), 42);
    EXPECT_EQ(e.errorMessage(), "error 42");
    EXPECT_EQ(e.errorLevel(), 1);
    EXPECT_EQ(e.errorLocation(), 2);
    jvmtest::setAnswer("Payment.getError", "~");
    // A null error object still gives a usable PaymentError, here with an empty message.
    EXPECT_EQ(payment()->getError(42).errorMessage(), "");

    jvmtest::setAnswer("Payment.getUuid", "~");
    EXPECT_EQ(payment()->uuid(), "");
    jvmtest::setAnswer("Payment.sign", "~");
    // The string holds a signature from before, so this shows that a null answer overwrites it.
    payment()->sign("body", out);
    EXPECT_EQ(out, "");

    // The services missing: queries are neutral, requests do nothing.
    for (const char* service : {"Payment", "DepositBook", "Shop"}) jvmtest::setAnswer(std::string(service) + ".getInstance", "~");
    // Empties the log after the scripts are set, so the check at the end covers just the calls
    // made without services.
    jvmtest::clearCalls();
    out = "kept";
    payment()->sign("body", out);
    // The service is not there to ask, so the caller's text stays as it was. A service that
    // answers null empties it instead.
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(payment()->appId(), "");
    EXPECT_EQ(payment()->uuid(), "");
    EXPECT_FALSE(payment()->isAuthorized());
    EXPECT_FALSE(payment()->isDeviceChanged());
    EXPECT_TRUE(payment()->getGoogleAccountNames().empty());
    // The same neutral error as for a null answer, so a caller can't tell the two cases apart by
    // the message.
    EXPECT_EQ(payment()->getError(3).errorMessage(), "");
    payment()->resetAuthorization();
    // Runs the whole table. No callback may run, so a request made without its service ends
    // without success or failure.
    for (const Request& r : requests()) r.issue(payment());
    settle();
    EXPECT_TRUE(g_seen.empty());
    for (const char* service : {"Payment", "DepositBook", "Shop"}) EXPECT_TRUE(jvmtest::callsOf(service).empty()) << service;
    // Answers although the getInstance scripts still return null for the three services.
    EXPECT_EQ(version(), "1.3.2");
}

TEST_F(PaymentTest, EveryAdapterNativeIsExportedUnderItsJavaName) {
    std::vector<std::string> classes;
    // Lists the names without their common ending, which is added below. A new adapter has to be
    // added here too, or its natives go unchecked.
    for (const char* c : {"Authorize", "QueryXuid", "RegisterXuid", "RequestMigrationCode", "RegisterMigrationPassword",
                          "VerifyMigrationCode", "RegisterMigrationUserAccount", "VerifyMigrationUserAccount", "RequestMigration",
                          "UpdateUserToken", "VerifyAge", "RegisterAge"})
        classes.push_back(P + c + "Listener");
    // The deposit book and shop adapters live in packages of their own, hence the separate
    // prefixes.
    for (const char* c : {"QueryBalance", "QueryBalanceList", "QueryHistory"}) classes.push_back(D + c + "Listener");
    for (const char* c : {"QueryProductList", "QueryOrder", "QueryUnfinishedOrder", "Submit", "RestorePurchaseTransaction",
                          "ConfirmPurchaseTransaction", "QueryCountry", "QueryPurchaseAlert", "GetPurchaseAlertSetting",
                          "UpdatePurchaseAlertSetting", "QueryTicketStatus"})
        classes.push_back(S + c + "Listener");
    // An empty text means that every native of the listed classes found its export. Otherwise the
    // failure message shows the text that was returned.
    EXPECT_EQ(jvmtest::unboundNatives(classes), "");
}

}  // namespace
