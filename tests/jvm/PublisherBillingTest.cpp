// Publisher billing against the loopback game server and the wrapper's stand-in: the balance
// for the parent SDK's user, product lists joined with the store's in server order,
// reservations, the purchase JSON, and each failure form.
#include <gtest/gtest.h>

#include <jansson.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"
#include "net/HttpHeaderUtil.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/jvm/StandIns.h"

namespace {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;
using vek::ProductMap;

std::shared_ptr<json_t> parse(const std::string& text) {
    return std::shared_ptr<json_t>(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr), json_decref);
}

class BillingTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        tovra::HttpHeaderUtil::setUp();
        tovra::UserDataManager::getInstance()->setUid("u-7");
        ASSERT_TRUE(server_.start()) << server_.lastError();
        tovra::ServerSettings::setBaseUrl(server_.baseUrl());
        tovra::ServerSettings::setCaFile(server_.caFile());
        // The publisher endpoints answer by path; anything else is not billing.
        server_.setHandler([this](const Server::Request& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = answers_.find(r.target);
            return it != answers_.end() ? it->second : Answer::errorList("404", 404, "no such path");
        });
        provider_ = vek::KivoAuthProvider::getKivoProvider();
        ASSERT_NE(provider_, nullptr);
        jvmtest::clearCalls();
    }
    void TearDown() override {
        settle();
        server_.stop();
        tovra::ServerSettings::clear();
        BridgeHost::TearDown();
    }
    void answer(const std::string& path, Answer a) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_["/kivolib/api/" + path] = std::move(a);
    }
    void run() { settleRequests(); }
    // The one request the server saw for the path.
    Server::Request request(const std::string& path) const {
        for (const auto& r : server_.requests())
            if (r.target == "/kivolib/api/" + path) return r;
        ADD_FAILURE() << "no request for " << path;
        return {};
    }
    vek::AuthProvider::Failure recordFailure() {
        return [this](int code, std::string message) { failures_.push_back(std::to_string(code) + " " + message); };
    }

    Server server_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::shared_ptr<vek::KivoAuthProvider> provider_;
    std::vector<std::string> failures_;
};

TEST_F(BillingTest, ProductListIsTheServersOrderCutDownToTheStore) {
    answer("product_list/get",
           Answer::json(R"({"cp_id":"cp-1","product_list":[{"product_id":"g3","gems":300},{"product_id":"g1","gems":100},)"
                        R"({"product_id":"g2","gems":200}],"package_summary_list":[{"package_id":5}]})"));
    jvmtest::setAnswer("KivoWrapper.getStoreProductList",
                       R"(ok:[{"product_id":"g1","price":"0.99"},{"product_id":"g3"},{"product_id":"g9"}])");
    provider_->setVirtualPurchase(true);
    std::string cp;
    std::vector<ProductMap> products, summaries;
    provider_->queryProductList(
        [&](std::string cpId, std::vector<ProductMap> p, std::vector<ProductMap> s) {
            cp = cpId;
            products = p;
            summaries = s;
        },
        recordFailure());
    run();
    EXPECT_EQ(cp, "cp-1");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0], (ProductMap{{"product_id", "g3"}, {"gems", "300"}}));
    EXPECT_EQ(products[1], (ProductMap{{"product_id", "g1"}, {"gems", "100"}}));
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].at("package_id"), "5");
    EXPECT_FALSE(provider_->getVirtualPurchase());
    EXPECT_TRUE(failures_.empty());

    const auto r = request("product_list/get");
    EXPECT_EQ(r.header("X-TOVRA-USER"), "u-7");
    const auto body = parse(r.body);
    EXPECT_STREQ(json_string_value(json_object_get(body.get(), "country_code")), "JP");
    EXPECT_STREQ(json_string_value(json_object_get(body.get(), "language_code")), "ja");
    const auto asked = jvmtest::callsOf("KivoWrapper");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "getStoreProductList [\"[\\\"g3\\\",\\\"g1\\\",\\\"g2\\\"]\"]"),
              asked.end());
}

TEST_F(BillingTest, PackageListsAndAnswersWithoutArrays) {
    answer("package/get", Answer::json(R"({"cp_id":"cp-2","packages":[{"product_id":"pk1"},{"product_id":"pk2"}]})"));
    jvmtest::setAnswer("KivoWrapper.getStoreProductList", R"(ok:[{"product_id":"pk2"}])");
    std::vector<ProductMap> pack;
    provider_->queryPackProductList(44, [&](std::string, std::vector<ProductMap> p) { pack = p; }, recordFailure());
    run();
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_EQ(pack[0].at("product_id"), "pk2");
    EXPECT_EQ(json_integer_value(json_object_get(parse(request("package/get").body).get(), "package_id")), 44);

    answer("product_list/get", Answer::json(R"({"cp_id":"cp-3","product_list":"none"})"));
    bool called = false;
    std::vector<ProductMap> serverOnly{{{"x", "y"}}};
    provider_->queryGameServerProductList(
        [&](std::string cpId, std::vector<ProductMap> p, std::vector<ProductMap> s) {
            called = cpId == "cp-3";
            serverOnly = p;
            EXPECT_TRUE(s.empty());
        },
        recordFailure());
    run();
    EXPECT_TRUE(called);
    EXPECT_TRUE(serverOnly.empty());
}

TEST_F(BillingTest, BalanceIsAskedForTheParentSdksUser) {
    answer("balance/get", Answer::json(R"({"charged":1500,"free":25,"total":1525})"));
    std::map<std::string, int64_t> balance;
    provider_->queryBalance([&](std::map<std::string, int64_t> b) { balance = b; }, recordFailure());
    run();
    EXPECT_EQ(balance, (std::map<std::string, int64_t>{{"charged", 1500}, {"free", 25}, {"total", 1525}}));
    EXPECT_EQ(request("balance/get").header("X-TOVRA-USER").rfind("xuid-", 0), 0u);

    answer("balance/get", Answer::json(R"({"charged":7})"));
    provider_->queryBalance([&](std::map<std::string, int64_t> b) { balance = b; }, recordFailure());
    run();
    EXPECT_EQ(balance, (std::map<std::string, int64_t>{{"charged", 7}, {"free", 0}, {"total", 0}}));
}

TEST_F(BillingTest, FailuresCarryTheAnswersErrorOrTheFixedForms) {
    answer("balance/get", Answer::errorList("3001", 400, "maintenance"));
    answer("product_list/get", Answer::errorList("2002", 400, "region closed"));
    answer("payment/reserve", Answer::json(R"({"unexpected":true})", 500));
    answer("package/get", Answer::errorList("9", 400, "x"));
    answer("package/reserve", Answer::errorList("9", 400, "x"));
    provider_->queryBalance(nullptr, recordFailure());
    run();
    provider_->queryProductList(nullptr, recordFailure());
    run();
    provider_->queryOrder("g1", "USD", "0.99", "pay-1", 2, nullptr, recordFailure());
    run();
    provider_->queryPackProductList(1, nullptr, recordFailure());
    run();
    provider_->queryPackOrder("pk1", "USD", "4.99", "12", nullptr, recordFailure());
    run();
    EXPECT_EQ(failures_, (std::vector<std::string>{"-1 Query Balance is failed", "2002 region closed", "-1 ",
                                                   "-1 ", "-1 "}));
    // The parent SDK's failure reaches the caller unchanged.
    failures_.clear();
    jvmtest::setAnswer("KeywordFilter.queryXuid", "fail:77:no device");
    provider_->queryBalance(nullptr, recordFailure());
    run();
    EXPECT_EQ(failures_, (std::vector<std::string>{"77 no device"}));
}

TEST_F(BillingTest, ReservationsThenThePurchaseWhichIsNeverVirtual) {
    answer("payment/reserve", Answer::json(R"({"order_id":"o-1","order_status":"reserved"})"));
    answer("package/reserve", Answer::json(R"({"order_id":"o-2"})"));
    std::vector<std::string> orders;
    provider_->queryOrder("g1", "USD", "0.99", "pay-1", 3,
                          [&](std::string id, std::string status) { orders.push_back(id + "/" + status); },
                          recordFailure());
    provider_->queryPackOrder("pk1", "EUR", "4.99", "12",
                              [&](std::string id, std::string status) { orders.push_back(id + "/" + status); },
                              recordFailure());
    run();
    EXPECT_EQ(orders, (std::vector<std::string>{"o-1/reserved", "o-2/"}));
    const auto reserve = parse(request("payment/reserve").body);
    const auto expected = parse(R"({"product_id":"g1","country_code":"JP","currency_code":"USD","price":"0.99",)"
                                R"("payment_id":"pay-1","slot_id":3})");
    EXPECT_TRUE(json_equal(reserve.get(), expected.get())) << request("payment/reserve").body;
    const auto pack = parse(request("package/reserve").body);
    EXPECT_STREQ(json_string_value(json_object_get(pack.get(), "package_id")), "12");

    provider_->setVirtualPurchase(true);
    jvmtest::setAnswer("KivoWrapper.doInAppPurchase", "ok:2");
    std::vector<int> result;
    EXPECT_TRUE(provider_->doInAppPurchase("cp-1", "g1", "USD", "0.99", "o-1", "reserved",
                                           [&](int status, int code, std::string) { result = {status, code}; }));
    run();
    EXPECT_EQ(result, (std::vector<int>{2, 0}));
    std::string purchase;
    for (const std::string& c : jvmtest::callsOf("KivoWrapper"))
        if (c.rfind("doInAppPurchase ", 0) == 0) purchase = c.substr(16);
    const auto args = parse(purchase);
    const auto sent = parse(json_string_value(json_array_get(args.get(), 0)) ?: "");
    const auto wanted = parse(R"({"cpid":"cp-1","productId":"g1","currency":"USD","price":"0.99",)"
                              R"("reservationId":"o-1","reservationStatus":"reserved","isVirtualPurchase":false,)"
                              R"("location":"JP"})");
    EXPECT_TRUE(json_equal(sent.get(), wanted.get())) << purchase;
}

TEST_F(BillingTest, WithoutTheWrapperNothingIsLeftWaiting) {
    answer("product_list/get", Answer::json(R"({"cp_id":"cp-1","product_list":[{"product_id":"g1"}]})"));
    answer("package/get", Answer::json(R"({"cp_id":"cp-2","packages":[{"product_id":"pk1"}]})"));
    // An earlier purchase's answer is still under way when the wrapper goes.
    jvmtest::setAnswer("KivoWrapper.doInAppPurchase", "ok:0|0|late");
    int answers = 0;
    EXPECT_TRUE(provider_->doInAppPurchase("cp-1", "g1", "USD", "0.99", "o-1", "", [&](int, int, std::string) { ++answers; }));
    jvmtest::setAnswer("KivoWrapper.getInstance", "none");
    EXPECT_FALSE(provider_->doInAppPurchase("cp-1", "g1", "USD", "0.99", "o-2", "", [&](int, int, std::string) { ++answers; }));
    int lists = 0;
    provider_->queryProductList([&](std::string, std::vector<ProductMap>, std::vector<ProductMap>) { ++lists; },
                                recordFailure());
    provider_->queryPackProductList(7, [&](std::string, std::vector<ProductMap>) { ++lists; }, recordFailure());
    run();
    EXPECT_EQ(answers, 0);  // neither purchase hears the late answer
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(failures_, (std::vector<std::string>{"-1 ", "-1 "}));
}

}  // namespace
