// The item box notice over the real player store: the count label, the capacity step chosen from
// the capacity without achievement rewards, the purchase dialog's closings (bought and fitting,
// bought and still over, refused) and the notice after the last step.
#include <gtest/gtest.h>

#include <vector>

#include "app/StateManager.h"
#include "screen/shop/ConfirmItemBoxMaxDialog.h"
#include "screen/shop/UserQuotaBuyDialog.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"

using tovra::ConfirmItemBoxMaxDialog;
using tovra::UserQuotaBuyDialog;

namespace {

class ItemBoxNoticeTest : public items_test::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        writeToolkitImages();
        mastertest::installShared("user_quota_purchase", R"({
            "1": {"id": 1, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 50, "limit": 20},
            "2": {"id": 2, "quota_type": "max_item_count", "purchase_type": 2, "unit": 10, "price": 5000, "limit": 30}})");
        mastertest::installShared("game_text", R"({
            "txt_total_own_item": {"id": "txt_total_own_item", "text_ja": "#own#/#max#", "text_en": "#own#/#max#"}})");
    }
    // `count` items against a box of `capacity`.
    static void setItems(int count, int capacity) {
        std::string items;
        for (int i = 1; i <= count; ++i) {
            items += (i > 1 ? "," : "") +
                     items_test::upd("{\"id\":\"" + std::to_string(i) + "\",\"item_id\":1000100,\"level\":1}");
        }
        apply("{\"user_items\":[" + items + "],\"user_info\":[" +
              items_test::upd("{\"id\":\"u1\",\"max_item_count\":" + std::to_string(capacity) + "}") + "]}");
        user()->updateUserItemCache();
        dispatch::testing::drainMain();
    }
    ConfirmItemBoxMaxDialog* open() {
        ConfirmItemBoxMaxDialog* d = ConfirmItemBoxMaxDialog::create();
        if (d == nullptr) return nullptr;
        StateManager::getInstance()->pushState(d, [this](State::StateEvent e) { closings.push_back(e.event); });
        frames(40);
        return d;
    }
    static std::string countOf(ConfirmItemBoxMaxDialog* d) {
        return items_test::labelText(d->getDialog()->getWindow()->getChildByTag(ConfirmItemBoxMaxDialog::TAG_COUNT));
    }
    // Yes, then the purchase dialog closes with `event` after the store took `capacity`.
    static UserQuotaBuyDialog* buy(ConfirmItemBoxMaxDialog* d, int event, int capacity, int count) {
        const auto yes = test_support::tap(d, tovra::YesNoDialog::EVENT_YES);
        EXPECT_TRUE(yes);
        if (!yes) return nullptr;
        frames(40);
        auto* purchase = dynamic_cast<UserQuotaBuyDialog*>(current());
        if (purchase == nullptr) return nullptr;
        setItems(count, capacity);
        purchase->setEvent(event, 0);  // the purchase's answer once its exchange with the server ended
        StateManager::getInstance()->popState();
        frames(40);
        return purchase;
    }
    std::vector<int> closings;
};

TEST_F(ItemBoxNoticeTest, APurchaseThatFitsClosesWith301OneThatDoesNotRefreshesTheCount) {
    setItems(25, 15);
    ConfirmItemBoxMaxDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(countOf(d), "25/15");
    EXPECT_EQ(ConfirmItemBoxMaxDialog::offeredStep()->getId(), 1);

    ASSERT_NE(buy(d, UserQuotaBuyDialog::EVENT_BOUGHT, 20, 25), nullptr);
    EXPECT_EQ(current(), d) << "still over: the notice stays";
    EXPECT_EQ(countOf(d), "25/20");
    EXPECT_TRUE(closings.empty());
    EXPECT_EQ(ConfirmItemBoxMaxDialog::offeredStep()->getId(), 2);

    ASSERT_NE(buy(d, UserQuotaBuyDialog::EVENT_BOUGHT, 30, 25), nullptr);
    EXPECT_EQ(closings, (std::vector<int>{ConfirmItemBoxMaxDialog::EVENT_EXPANDED}));
    EXPECT_NE(current(), d);
}

TEST_F(ItemBoxNoticeTest, RefusingEitherDialogClosesWith302) {
    setItems(25, 15);
    ConfirmItemBoxMaxDialog* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(buy(d, UserQuotaBuyDialog::EVENT_NOT_BOUGHT, 15, 25), nullptr);
    d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(test_support::tap(d, tovra::YesNoDialog::EVENT_NO));
    frames(40);
    EXPECT_EQ(closings, (std::vector<int>{302, 302}));
    EXPECT_EQ(current(), rootState);
}

TEST_F(ItemBoxNoticeTest, TheStepComesFromTheCapacityWithoutAchievementsAndNoRowLeavesYesOff) {
    // 40 in all, 25 of them from an achievement: the shop part (15) picks the first step, while
    // the whole 40 still counts for being over.
    setItems(45, 40);
    apply(R"({"user_achievements":[)" +
          items_test::upd(R"({"achievement_id":9,"count":"1","progress":3,"reward":"{\"max_item_count\":25}"})") +
          "]}");
    ASSERT_EQ(user()->getMaxItemCount(2), 15);
    EXPECT_EQ(ConfirmItemBoxMaxDialog::offeredStep()->getId(), 1);
    apply(R"({"user_achievements":[)" +
          items_test::upd(R"({"achievement_id":9,"count":"1","progress":3,"reward":""})") + "]}");
    // Past the last limit: no row, yes is off and pressing it opens nothing.
    ASSERT_EQ(user()->getMaxItemCount(2), 40);
    ASSERT_EQ(ConfirmItemBoxMaxDialog::offeredStep(), nullptr);
    ConfirmItemBoxMaxDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->getYesButton()->getEnabled());
    EXPECT_TRUE(engine::testing::tapNode(d->getYesButton()).delivered);  // a finger on the grey button
    frames(2);
    EXPECT_EQ(current(), d);
    ASSERT_TRUE(test_support::tap(d, tovra::YesNoDialog::EVENT_NO));
    frames(40);
    EXPECT_EQ(closings, (std::vector<int>{302}));
}

}  // namespace
