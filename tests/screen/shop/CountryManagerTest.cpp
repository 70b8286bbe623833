// The currency table of the store country manager and its price texts, with the age caps the
// purchase dialogs show through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PurchaseLimitationModel.h"
#include "screen/shop/CountryManager.h"
#include "tests/master/MasterFixture.h"

namespace tovra {
namespace {

TEST(CountryManager, CurrencySignsAndPrices) {
    mastertest::installShared("currency_code", R"({
        "JP": {"id": "JP", "currency_sign": "\u00a5", "currency_code": "JPY", "use_sign": "1"},
        "US": {"id": "US", "currency_sign": "$", "currency_code": "USD", "use_sign": "2"},
        "EC": {"id": "EC", "currency_sign": "US$", "currency_code": "USD", "use_sign": "1"}})");
    auto* manager = CountryManager::getInstance();
    EXPECT_EQ(manager->findCurrencySign("JPY"), "\xc2\xa5");
    EXPECT_EQ(manager->findCurrencySign("XXX"), "");
    // Two rows with one currency code: the table's first row answers.
    const std::string usd = manager->findCurrencySign("USD");
    EXPECT_TRUE(usd == "$" || usd == "US$");
    ASSERT_NE(manager->findCurrency("US"), nullptr);
    EXPECT_EQ(manager->findCurrency("US")->getUseSign(), 2);
    EXPECT_EQ(manager->findCurrency("FR"), nullptr);

    // No store country yet: the bare number with separators.
    EXPECT_EQ(manager->getCountryCode(), "");
    EXPECT_EQ(manager->getPreferCurrencySign(), "");
    const std::vector<std::pair<int, std::string>> prices = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1500, "-1,500"}, {1234567, "1,234,567"}};
    for (const auto& [price, text] : prices) EXPECT_EQ(manager->formattedPrice(price), text);
    // The three age caps the dialogs show.
    auto* limits = PurchaseLimitationModel::getInstance();
    EXPECT_EQ(manager->formattedPrice(limits->getLimitation(15)), "5,000");
    EXPECT_EQ(manager->formattedPrice(limits->getLimitation(19)), "10,000");
    EXPECT_EQ(manager->formattedPrice(limits->getLimitation(20)), "100,000");
}

}  // namespace
}  // namespace tovra
