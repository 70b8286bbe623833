// The store country manager on the embedded JVM: the country query to the payment stand-in,
// its 12-hour freshness on a fixed game clock, failures that keep the old country, calls that
// wait for a query already out, and the price prefix each currency row's use sign gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Util/GameClock.h"
#include "screen/shop/CountryManager.h"
#include "tests/jvm/StandIns.h"
#include "master/MasterRow.h"

namespace tovra {
namespace {

std::int32_t g_now = 1'700'000'000;

class CountryManagerJvm : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        GameClock::setSource([] { return g_now; });
        jvmtest::clearCalls();
    }
    void TearDown() override {
        BridgeHost::TearDown();
        jvmtest::clearAnswers();
        GameClock::resetSource();
    }
    size_t queries() { return jvmtest::callsOf("Shop").size(); }
};

TEST_F(CountryManagerJvm, AsksTwiceADayAndPrefixesPrices) {
    // Earlier tests of this process may have made the manager already (with the table then
    // installed, empty here), so the rows go in directly as the master store hands them over.
    auto* manager = CountryManager::getInstance();
    ASSERT_EQ(manager->findCurrency("JP"), nullptr);
    auto row = [](const char* id, const char* sign, const char* code, const char* use) {
        return MasterRow{{"id", id}, {"currency_sign", sign}, {"currency_code", code}, {"use_sign", use}};
    };
    manager->loadCurrencyTableFormMasterData({row("JP", "\xc2\xa5", "JPY", "1"), row("JP", "Y", "JPX", "2"),
                                              row("US", "$", "USD", "2"), row("FR", "E", "EUR", "0"),
                                              row("XX", "?", "XXX", "5")});
    int calls = 0;
    auto count = [&calls] { ++calls; };

    // A failed first query: the continuation runs after the call returned, the country stays
    // empty and prices are bare numbers.
    jvmtest::setAnswer("Shop.queryCountry", "fail:7:none");
    manager->getCountry(count);
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->getCountryCode(), "");
    EXPECT_EQ(manager->formattedPrice(1500), "1,500");

    // A failure leaves the time alone, so the next call asks again; a second call while that
    // query is out waits for it instead of asking once more.
    jvmtest::setAnswer("Shop.queryCountry", "ok:JP");
    std::string sign = "unset";
    manager->getCountry(count);
    manager->getCurrencySign([&sign](std::string s) { sign = s; });
    settle();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(queries(), 2u);
    EXPECT_EQ(sign, "\xc2\xa5");  // the first JP row wins
    EXPECT_EQ(manager->formattedPrice(1234567), "\xc2\xa5" "1,234,567");

    // 43200 s after the answer it is still fresh: answered at once, no query.
    jvmtest::setAnswer("Shop.queryCountry", "ok:US");
    g_now += 43200;
    manager->getCountry(count);
    EXPECT_EQ(calls, 3);
    settle();
    EXPECT_EQ(queries(), 2u);
    EXPECT_EQ(manager->getCountryCode(), "JP");

    // A failure after a success keeps the previous country.
    g_now += 1;
    jvmtest::setAnswer("Shop.queryCountry", "fail:9:down");
    manager->getCountry(count);
    settle();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(queries(), 3u);
    EXPECT_EQ(manager->getCountryCode(), "JP");

    // Each use sign: 2 the code, 0 the row's id, any other no prefix; a country with no row too.
    const struct {
        const char* country;
        std::string price;
    } cases[] = {{"US", "USD5,000"}, {"FR", "FR5,000"}, {"XX", "5,000"}, {"DE", "5,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        g_now += 43201;
        jvmtest::setAnswer("Shop.queryCountry", (std::string("ok:") + c.country).c_str());
        manager->getCountry(nullptr);
        settle();
        EXPECT_EQ(manager->getCountryCode(), c.country);
        EXPECT_EQ(manager->formattedPrice(5000), c.price);
    }
    EXPECT_EQ(manager->findCurrencySign("USD"), "$");
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace tovra
