// The draw offers' per-button computations over the box-button master rows and the player's
// stored button states: discount and assurance availability, remaining counts and labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/UserDataManager.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Sets up button master rows and one player's stored button states, then checks what a box offer
// reports for a given button. An answer combines three sources: the master row gives prices and
// limits, the stored state gives the draws already taken, and the game text gives the label with
// its number filled in. The state is looked up by box kind, box id and button id together, which
// is why the setup stores box 9 under two kinds. The setup selects the user before it applies that
// user's update.
class ShopDraws : public ::testing::Test {
protected:
    void SetUp() override {
        mastertest::installShared("game_text", R"({
            "txt_gacha_discount_label_new": {"id": "txt_gacha_discount_label_new", "text_ja": "#1#% off"},
            "txt_box_discount_free": {"id": "txt_box_discount_free", "text_ja": "Free"},
            "txt_assured": {"id": "txt_assured", "text_ja": "#1# assured"}})");
        // The rows differ in one respect each: 1 has a counted discount, 2 a limit of 0, 3 a price
        // of zero plus assurance, 4 no original price and no limit, and 5 a limit but no
        // permission to discount.
        mastertest::installShared("box_button", R"({
            "1": {"id": 1, "amount": 300, "discountable": "true", "discount_amount": 250, "discount_draw_limit": 3},
            "2": {"id": 2, "amount": 200, "discountable": "true", "discount_amount": 100, "discount_draw_limit": 0},
            "3": {"id": 3, "amount": 200, "discountable": "true", "discount_amount": 0, "discount_draw_limit": 1,
                  "assurable": "true", "assurance_draw_limit": 2, "assurance_draw_count": 10,
                  "assurance_game_text_id": "txt_assured"},
            "4": {"id": 4, "amount": 0, "discountable": "true", "discount_amount": 50},
            "5": {"id": 5, "amount": 100, "discountable": "false", "discount_draw_limit": 3}})");
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        m()->setUid("1234");
        // Box 9 (a lucky box): button 1 used up, button 3 drawn once with assurance.
        ASSERT_TRUE(m()->updateInfos("1234", testsupport::parseJson(R"({"user_box_button_states":[
            {"operation":"update","data":{"id":1,"box_type":1,"box_id":9,"box_button_id":1,"discount_draw_count":3}},
            {"operation":"update","data":{"id":2,"box_type":1,"box_id":9,"box_button_id":3,"assurance_draw_count":1}},
            {"operation":"update","data":{"id":3,"box_type":2,"box_id":9,"box_button_id":1,"discount_draw_count":1}}]})")));
        // The main dispatch queue is drained here so that nothing the update posted to it is left
        // to run during a test.
        dispatch::testing::drainMain();
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
};

TEST_F(ShopDraws, ButtonsOfALuckyBox) {
    const auto box = ShopLuckyBoxModel::create(SHOP_ITEM_TYPE_LUCKY_BOX, testsupport::parseJson(R"({"id":9,
        "name":"Box","box_button_id1":1,"box_button_id2":3,"box_button_id1_items":[5,7,"x"],"display_mode":2})").get());
    // An entry that is not an integer becomes 0 and keeps its place, so the list stays as long as
    // the one in the JSON.
    EXPECT_EQ(box->getBox1items(), (std::vector<std::int32_t>{5, 7, 0}));
    EXPECT_TRUE(box->getBox2items().empty());  // missing list
    EXPECT_EQ(box->getPromotionType(), 2);
    EXPECT_EQ(box->getWeekday(), 0);
    struct Case {
        int button;
        bool canDiscount;
        int discountLeft;
        const char* discountText;
        bool canAssure;
        int assuranceLeft;
        const char* assuranceText;
    };
    // The box names only buttons 1 and 3, yet the others are answered too, since the button id
    // passed in selects the row. For button 3 the state holds no discount count, so its one
    // discounted draw is still left; assurance has 2 minus 1 draws left, and the 10 in its label
    // is the row's assurance_draw_count, not what remains. A remaining count of 0 does not by
    // itself mean unavailable: buttons 2 and 4 have no limit and can still be bought at a
    // discount.
    const std::vector<Case> cases = {
        {1, false, 0, "", false, 0, ""},               // limit 3, three taken
        {2, true, 0, "50% off", false, 0, ""},          // limit 0: always, no count
        {3, true, 1, "Free", true, 1, "10 assured"},    // never discounted; one of two assured draws taken
        {4, true, 0, "0% off", false, 0, ""},           // no cost to divide by
        {5, false, 0, "", false, 0, ""},                // not discountable
        {77, false, 0, "", false, 0, ""},               // unknown button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(box->getCanBuyDiscount(c.button), c.canDiscount);
        EXPECT_EQ(box->getDiscountDrawAvailableCount(c.button), c.discountLeft);
        EXPECT_EQ(box->getDiscountText(c.button), c.discountText);
        EXPECT_EQ(box->getCanBuyAssurance(c.button), c.canAssure);
        EXPECT_EQ(box->getAssuranceDrawAvailableCount(c.button), c.assuranceLeft);
        EXPECT_EQ(box->getAssuranceText(c.button), c.assuranceText);
    }
}

TEST_F(ShopDraws, TheBoxKindSelectsThePlayersState) {
    // Box id 9 and button 1 are the same as in the lucky box test, where all three discounted
    // draws are used up. Only the kind differs, so a lookup that ignored it would give 0 here
    // instead of 3 - 1 = 2.
    const auto guardianBox =
        ShopGuardianBoxModel::create(SHOP_ITEM_TYPE_GUARDIAN_BOX, testsupport::parseJson(R"({"id":9})").get());
    // The guardian box's state of button 1 counts one discounted draw of three.
    EXPECT_TRUE(guardianBox->getCanBuyDiscount(1));
    EXPECT_EQ(guardianBox->getDiscountDrawAvailableCount(1), 2);
    // From 300 down to 250 is a saving of 16.67 percent, shown as 17, so the fraction is not
    // simply cut off.
    EXPECT_EQ(guardianBox->getDiscountText(1), "17% off");
    // A box never drawn from: the full limit remains.
    const auto fresh = ShopLuckyBoxModel::create(SHOP_ITEM_TYPE_LUCKY_BOX, testsupport::parseJson(R"({"id":4})").get());
    EXPECT_EQ(fresh->getDiscountDrawAvailableCount(1), 3);
    EXPECT_EQ(fresh->getAssuranceDrawAvailableCount(3), 2);
}

}  // namespace
}  // namespace tovra
