// The shop's product, pack and purchase-limit records, and the offers of the shop list answer.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "model/GemModel.h"
#include "model/PackItemModel.h"
#include "model/PackageBannerModel.h"
#include "model/PurchaseLimitationModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Checks how shop records are built from constructor values, goods lists and offer JSON, and what
// they fall back to when members are missing. Gems and pack banners are held to the same price
// format. The item, point and guardian offers are read from one shared offer object, which shows
// which of its members each kind takes and which it leaves at zero. The purchase caps need no
// setup and are checked at the ages where they change.
std::shared_ptr<json_t> json(const std::string& text) { return testsupport::parseJson(text); }

TEST(GemRecords, PricesShowTheSignAndThousands) {
    struct Case {
        const char* sign;
        const char* price;
        const char* shown;
    };
    // Grouping works on the whole number: decimals are cut, not rounded, so 12.50 shows as 12, and
    // an empty price shows as 0. A minus stays between sign and digits. The yen literal is split
    // in two because a hex escape takes in every hex digit that follows, and the 1 of the amount
    // would otherwise become part of it.
    const std::vector<Case> cases = {
        {"$", "1200", "$1,200"}, {"", "999", "999"}, {"\xc2\xa5", "1000000", "\xc2\xa5" "1,000,000"},
        {"$", "12.50", "$12"},   {"$", "", "$0"},    {"$", "-1500", "$-1,500"},
    };
    for (const auto& c : cases) {
        auto gem = GemModel::create("g1", "Gems", c.price, 100, 60, 40);
        gem->setCurrencySign(c.sign);
        EXPECT_EQ(gem->formattedPrice(), c.shown) << c.price;
        auto pack = PackageBannerModel::create("p1", "Pack", c.price, 2);
        pack->setCurrencySign(c.sign);
        EXPECT_EQ(pack->formattedPrice(), c.shown) << c.price;
    }
    const auto gem = GemModel::create("g1", "Gems", "120", 100, 60, 40);
    // The last two arguments come back as the charged and the free gems. Fields the factory is not
    // given start at zero or empty.
    EXPECT_EQ(gem->getChargedGem(), 60);
    EXPECT_EQ(gem->getFreeGem(), 40);
    EXPECT_EQ(gem->getBonus() + gem->getSlotId() + gem->getLimitCount() + gem->getLeftCount(), 0);
    EXPECT_EQ(gem->getEndTime(), 0u);
    EXPECT_EQ(gem->getPaymentId() + gem->getDescription() + gem->getImage(), "");
    const auto pack = PackageBannerModel::create("p1", "Pack", "300", 1);
    EXPECT_EQ(pack->getType(), 1);
    EXPECT_EQ(pack->getBanner() + pack->getUrl(), "");
}

TEST(GemRecords, PackGoods) {
    const auto goods = PackItemModel::createListFromGoods(
        R"([{"target_type":1,"target_id":0,"amount":300},{"target_type":3,"target_id":1000100,"amount":2}])");
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[1]->getTargetType(), GIFT_TYPE_ITEM);
    EXPECT_EQ(goods[1]->getTargetId(), 1000100);
    EXPECT_EQ(goods[0]->getAmount(), 300);
    // A lone object gives an empty list just like broken text: the goods have to be an array, even
    // for a single entry.
    for (const char* none : {"[]", "", "not json", R"({"target_type":1})"}) {
        EXPECT_TRUE(PackItemModel::createListFromGoods(none).empty()) << none;
    }
}

TEST(PurchaseLimits, CapsByAge) {
    // The steps lie at 16 and 20, so 15 and 16 differ, as do 19 and 20. An age of zero or below
    // gets the lowest cap, not an unlimited one.
    const std::vector<std::pair<int, int>> cases = {{15, 5000}, {16, 10000}, {19, 10000}, {20, 100000},
                                                    {0, 5000},  {-3, 5000},  {99, 100000}};
    for (const auto& [age, cap] : cases) EXPECT_EQ(PurchaseLimitationModel::getInstance()->getLimitation(age), cap) << age;
}

TEST(ShopOffers, ItemAndGuardianOffers) {
    mastertest::installShared("item", R"({"6000100": {"id": 6000100, "type": 6}, "1000100": {"id": 1000100, "type": 1}})");
    const auto offer = json(R"({"id":12,"available":true,"start_time":"2026-01-01 00:00:00","end_time":"",
        "weekday":127,"type":1,"item_id":1000100,"item_amount":2,"level":3,"price_gems":50,
        "floor_count_from":1,"floor_count_to":9,"price_points":700,"display_mode":4})");
    const auto normal = ShopItemNormalModel::create(SHOP_ITEM_TYPE_NORMAL, offer.get(), 5);
    EXPECT_EQ(normal->getType(), SHOP_ITEM_TYPE_NORMAL);
    EXPECT_EQ(normal->getId(), 12);
    EXPECT_TRUE(normal->getAvailable());
    EXPECT_EQ(normal->getStartTime(), "2026-01-01 00:00:00");
    EXPECT_EQ(normal->getWeekday(), 127);
    EXPECT_EQ(normal->getPromotionType(), 0);  // a draw offer's member only
    EXPECT_EQ(normal->getItemId(), 1000100);
    EXPECT_EQ(normal->getLevel(), 3);
    EXPECT_EQ(normal->getPriceGems(), 50);
    EXPECT_EQ(normal->getfloorTo(), 9);
    EXPECT_EQ(normal->getListOrder(), 5);

    const auto point = ShopItemPointModel::create(SHOP_ITEM_TYPE_GACHA_POINT, offer.get(), 1);
    EXPECT_EQ(point->getPricePoints(), 700);
    EXPECT_EQ(point->getItemAmount(), 2);
    EXPECT_FALSE(point->isHeaddress());
    // The answer follows the item id held at the time of the call: item 1000100 has type 1 in the
    // master rows, 6000100 has type 6, and changing the id changes the result without building a
    // new offer.
    point->setItemId(6000100);
    EXPECT_TRUE(point->isHeaddress());

    // This kind reads item_id as the character id. The offer's level 3 and type 1 are not taken
    // over, so both getters stay at 0, while the gem price is read as usual.
    const auto guardian = ShopItemGuardianModel::create(SHOP_ITEM_TYPE_RANKING_POINT, offer.get(), 2);
    EXPECT_EQ(guardian->getCharacterId(), 1000100);
    EXPECT_EQ(guardian->getLevel(), 0);
    EXPECT_EQ(guardian->getItemType(), 0);
    EXPECT_EQ(guardian->getPriceGems(), 50);

    // Missing or mistyped members keep their zeros.
    const auto odd = ShopItemNormalModel::create(SHOP_ITEM_TYPE_NORMAL, json(R"({"id":"12","available":1})").get(), 0);
    // The string "12" is not converted to a number, and the integer 1 does not count as true. Null
    // data likewise yields a usable offer of zeros, not a null pointer.
    EXPECT_EQ(odd->getId(), 0);
    EXPECT_FALSE(odd->getAvailable());
    EXPECT_EQ(ShopItemNormalModel::create(SHOP_ITEM_TYPE_NORMAL, nullptr, 0)->getItemId(), 0);
}

}  // namespace
}  // namespace tovra
