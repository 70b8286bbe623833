// The shop's tab rows: which row kinds each tab lists in which order, and the two stable sorts
// (list order; banner priority of gem boxes, negatives last, ties in server order); the story's
// gate on the gem tab's guardian boxes; the point tabs leaving out headdresses already owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListState.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/master/SampleOverlay.h"
#include "tests/support/JsonHelpers.h"

namespace item_list_test {
namespace {

using tovra::ShopItemListState;

// Builds shop models from small JSON texts, hands them to the tab parsers and compares the
// resulting rows as one string of kind and id. The parsers and sorts are static, but the rows also
// depend on data held outside them: the story's progress, the item master and the player's
// headdresses, which the later tests set up first. Where both sorts are used, list order comes
// first and priority second; the priority sort is stable, so it keeps the list order among equal
// rows.
class ShopTabsTest : public ItemScreenFixture {
protected:
    // extra is pasted right after the id, so it has to be empty or start with a comma: 5 and
    // ,"priority":3 give {"id":5,"priority":3}.
    static std::string json(int id, const std::string& extra) { return "{\"id\":" + std::to_string(id) + extra + "}"; }
    static std::shared_ptr<tovra::ShopLuckyBoxModel> lucky(int id, const std::string& extra = "") {
        return tovra::ShopLuckyBoxModel::create(tovra::SHOP_ITEM_TYPE_LUCKY_BOX, testsupport::parseJson(json(id, extra)).get());
    }
    static std::shared_ptr<tovra::ShopGuardianBoxModel> box(int id, const std::string& extra = "") {
        return tovra::ShopGuardianBoxModel::create(tovra::SHOP_ITEM_TYPE_GUARDIAN_BOX, testsupport::parseJson(json(id, extra)).get());
    }
    static std::shared_ptr<tovra::ShopItemNormalModel> item(int id, int order) {
        return tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL,
                                                  testsupport::parseJson(json(id, ",\"item_id\":1000001")).get(), order);
    }
    // Item 1000001 is not a headdress, so the point tabs' ownership filter lets these offers
    // through.
    static std::shared_ptr<tovra::ShopItemPointModel> point(int id, int order) {
        return tovra::ShopItemPointModel::create(tovra::SHOP_ITEM_TYPE_GACHA_POINT,
                                                 testsupport::parseJson(json(id, ",\"item_id\":1000001")).get(), order);
    }
    static std::shared_ptr<tovra::ShopItemGuardianModel> guardian(int id, int order) {
        return tovra::ShopItemGuardianModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, testsupport::parseJson(json(id, "")).get(), order);
    }
    // "kind:id" per row.
    static std::string kinds(const ShopItemListState::Rows& rows) {
        std::string out;
        for (const auto& r : rows) {
            // A row is expected to carry one model; with none of them set its id prints as 0.
            int id = 0;
            if (r->shopItemNormal) id = r->shopItemNormal->getId();
            if (r->shopItemPoint) id = r->shopItemPoint->getId();
            if (r->shopLuckyBox) id = r->shopLuckyBox->getId();
            if (r->shopGuardianBox) id = r->shopGuardianBox->getId();
            if (r->shopItemGuardian) id = r->shopItemGuardian->getId();
            out += std::to_string(r->type) + ":" + std::to_string(id) + " ";
        }
        return out;
    }
};

TEST_F(ShopTabsTest, EachTabListsItsKindsInOrder) {
    // The gate's state depends on the installed data, so the expected text below follows it rather
    // than assuming one.
    const bool summon = tovra::ScenarioManager::getInstance()->checkVisibleGuardianSummon();
    // Gem tab: boxes by banner priority (5 above 3, negatives last), then items by list order.
    auto gem = ShopItemListState::parseGemShop({lucky(1, ",\"priority\":3"), lucky(2, ",\"priority\":5"), lucky(3, ",\"priority\":-1")},
                                               {box(4, ",\"priority\":4")}, {item(5, 2), item(6, 1), item(7, 1)},
                                               {guardian(8, 0)});
    ShopItemListState::sortByOrder(gem);
    ShopItemListState::sortByPriority(gem);
    // Priorities 5, 4 and 3 lead, then the items, then the box with -1. Among the items, guardian
    // item 8 has order 0 and comes before 6 and 7, which tie at 1 and keep their given order; 5
    // with order 2 is last.
    EXPECT_EQ(kinds(gem), std::string("4:2 ") + (summon ? "5:4 " : "") + "4:1 7:8 1:6 1:7 1:5 4:3 ");

    ShopItemListState::PointOffers offers = {point(1, 3), point(2, 1)};
    auto gacha = ShopItemListState::parseGachaPointShop(offers, {guardian(3, 2)});
    ShopItemListState::sortByOrder(gacha);
    EXPECT_EQ(kinds(gacha), "3:2 8:3 3:1 ");
    EXPECT_EQ(offers.size(), 2u);
    // Parsed without a sort, so points stay as given and guardian items follow, whatever their
    // order values. That 1 still precedes 2 also shows that sorting the gacha rows left offers
    // alone.
    auto ranking = ShopItemListState::parseRankingPointShop(offers, {guardian(3, 0)});
    EXPECT_EQ(kinds(ranking), "2:1 2:2 9:3 ");

    // Lottery tab: boxes without an end time first, priorities ignored.
    auto lottery = ShopItemListState::parseLotteryShop(
        {lucky(1, ",\"end_time\":\"2027-02-01 00:00:00\""), lucky(2, ",\"priority\":9"), lucky(3, "")}, {box(4)});
    ShopItemListState::sortByPriority(lottery);
    // Box 1 has an end time and moves behind 2 and 3, but guardian box 4, without one, still comes
    // after it: the two kinds are not mixed.
    EXPECT_EQ(kinds(lottery), "10:2 10:3 10:1 11:4 ");
}

TEST_F(ShopTabsTest, TheGemTabShowsGuardianBoxesOnlyOnceTheStoryUnlocksSummoning) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "summoning unlocked" : "before the story unlocks summoning");
        mastertest::installShared("scenario_event",
                                  std::string(R"({"unlock_shop_guardian": {"id": "unlock_shop_guardian", "tower_type": 1, )") +
                                      "\"target_scenario_id\": " + (unlocked ? "0" : "99") + "}}");
        // Makes sure the gate really moved, target 0 opening it and 99 keeping it shut, before
        // rows are compared under that story state.
        ASSERT_EQ(tovra::ScenarioManager::getInstance()->checkVisibleGuardianSummon(), unlocked);
        const auto gem = ShopItemListState::parseGemShop({lucky(1)}, {box(4), box(5)}, {item(6, 1)}, {guardian(7, 0)});
        // No sort runs here, so this is the parser's own order: guardian boxes, lucky boxes,
        // normal items, guardian items.
        EXPECT_EQ(kinds(gem), std::string(unlocked ? "5:4 5:5 " : "") + "4:1 1:6 7:7 ");
        // The lottery tab lists its guardian boxes whatever the story.
        EXPECT_EQ(kinds(ShopItemListState::parseLotteryShop({lucky(1)}, {box(4)})), "10:1 11:4 ");
    }
    // Puts the sample table back, since installed master data is shared beyond this test.
    mastertest::installSampleWith(tovra::MASTER_SCENARIO_EVENT);
}

TEST_F(ShopTabsTest, PointTabsLeaveOutHeaddressesThePlayerOwns) {
    const int owned = 6000000, notOwned = 6000001, weapon = 1000001;
    mastertest::installSampleWith(tovra::MASTER_ITEM, R"({
        "6000000": {"id": 6000000, "album_id": 60, "type": 6, "max_level": 1, "rarity": 1},
        "6000001": {"id": 6000001, "album_id": 61, "type": 6, "max_level": 1, "rarity": 1}})");
    applyBlocks({R"("user_headdresses":[{"operation":"update","data":{"item_id":6000000}}])"});
    // These pin down the setup: the filter needs one item that is both a headdress and owned, and
    // one that is not owned.
    ASSERT_TRUE(tovra::MasterItemModel::isHeaddress(owned));
    ASSERT_TRUE(tovra::UserDataManager::getInstance()->isRegisteredHeaddress(owned));
    ASSERT_FALSE(tovra::UserDataManager::getInstance()->isRegisteredHeaddress(notOwned));
    const auto offer = [](int id, int itemId) {
        return tovra::ShopItemPointModel::create(tovra::SHOP_ITEM_TYPE_GACHA_POINT,
                                                 testsupport::parseJson(json(id, ",\"item_id\":" + std::to_string(itemId))).get(), id);
    };
    for (bool ranking : {false, true}) {
        SCOPED_TRACE(ranking ? "ranking points" : "gacha points");
        // Built anew for each tab because the parser shortens the vector it is given. Offer 1 is
        // dropped as an owned headdress, 2 stays because it is not owned, and 3 because a weapon
        // is not subject to the filter.
        ShopItemListState::PointOffers offers = {offer(1, owned), offer(2, notOwned), offer(3, weapon)};
        const auto rows = ranking ? ShopItemListState::parseRankingPointShop(offers, {})
                                  : ShopItemListState::parseGachaPointShop(offers, {});
        EXPECT_EQ(kinds(rows), ranking ? "2:2 2:3 " : "3:2 3:3 ");
        // The kept offers replace the tab's stored ones.
        ASSERT_EQ(offers.size(), 2u);
        EXPECT_EQ(offers[0]->getId(), 2);
        EXPECT_EQ(offers[1]->getId(), 3);
    }
    // Gem offers are not filtered: an owned headdress stays in the gem tab.
    const auto headdressOffer = tovra::ShopItemNormalModel::create(
        tovra::SHOP_ITEM_TYPE_NORMAL, testsupport::parseJson(json(8, ",\"item_id\":6000000")).get(), 0);
    EXPECT_EQ(kinds(ShopItemListState::parseGemShop({}, {}, {headdressOffer}, {})), "1:8 ");
}

}  // namespace
}  // namespace item_list_test
