// The guardian buy dialog against the loopback game server: each row kind's payment, balance
// check and action, what follows a purchase (the guardian-obtained presentation replacing the
// dialog, the opener's callback handed on for point offers) or a refusal, the question naming
// the guardian, the detail sheet, and the shop's guardian row opening the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "model/ShopItemGuardianModel.h"
#include "screen/guardians/GetGuardianRichState.h"
#include "screen/items/EquipmentState.h"
#include "screen/shop/ShopGuardianBuyDialog.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListState.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"

namespace item_list_test {
namespace {

using tovra::ShopGuardianBuyDialog;
using Kind = tovra::ShopItemListModelStruct;

constexpr int kGuardian = 11;  // "Guard" of the player rows

// Prepares the question text, whose #1# is filled with the guardian's name, and the helpers the
// tests share for building offers and pressing buttons.
class ShopGuardianBuyDialogTest : public ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        mastertest::installShared("game_text", R"({"txt_shop_buy_guardian_confirm":
            {"id": "txt_shop_buy_guardian_confirm", "text_ja": "Take #1# along?"}})");
    }
    // Both price fields get the same number, so the price alone does not show which one was read;
    // the request body does. The offer's id is 31 and the guardian's is 11: purchases name the
    // offer, the detail sheet and the question name the guardian.
    static std::shared_ptr<tovra::ShopItemGuardianModel> offer(tovra::ShopItemType type, int price) {
        const std::string row = "{\"id\":31,\"type\":2,\"item_id\":" + std::to_string(kGuardian) +
                                ",\"price_gems\":" + std::to_string(price) + ",\"price_points\":" + std::to_string(price) + "}";
        return tovra::ShopItemGuardianModel::create(type, testsupport::parseJson(row).get(), 0);
    }
    // Taps the button of `state` posting `event`, then lets it answer.
    static void post(State* state, int event) {
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller runs
        // on with its own checks.
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(test_support::tap(state, event));
        settle(40);
    }
};

// For each way of paying, one case has exactly the price and one is a single unit short, which
// pins the comparison: a balance equal to the price is enough.
TEST_F(ShopGuardianBuyDialogTest, RowKindsPayTheirWayAndSuccessShowsTheGuardian) {
    givePlayer({});
    // The shortfall is treated in two ways. With gems the button stays usable, since pressing it
    // leads to the gem shop; with points it is disabled from the start.
    const struct {
        int kind;
        tovra::ShopItemType type;
        int balance, price;
        const char* action;  // "" when nothing may be sent
        const char* body;
        bool enabled;
        bool handedOn;  // the opener hears of the close only when the presentation closes
    } cases[] = {
        {Kind::KIND_GUARDIAN_GEM, tovra::SHOP_ITEM_TYPE_NORMAL, 300, 300, "shop/shop_item/buy",
         R"({"shop_item_id":"31","paying_gems":300})", true, false},
        {Kind::KIND_GUARDIAN_GEM, tovra::SHOP_ITEM_TYPE_NORMAL, 299, 300, "", "", true, false},
        {Kind::KIND_GUARDIAN_RANKING_POINT, tovra::SHOP_ITEM_TYPE_RANKING_POINT, 40, 40, "shop/ranking_point_item/buy",
         R"({"ranking_point_item_id":"31","paying_ranking_points":40})", true, true},
        {Kind::KIND_GUARDIAN_RANKING_POINT, tovra::SHOP_ITEM_TYPE_RANKING_POINT, 39, 40, "", "", false, true},
        {Kind::KIND_GUARDIAN_GACHA_POINT, tovra::SHOP_ITEM_TYPE_GACHA_POINT, 40, 40, "shop/gacha_point_item/buy",
         R"({"gacha_point_item_id":"31","paying_gacha_points":40})", true, true},
        {Kind::KIND_GUARDIAN_GACHA_POINT, tovra::SHOP_ITEM_TYPE_GACHA_POINT, 39, 40, "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.balance));
        // Events and requests outlast a case, so both are cleared; otherwise the request counts
        // below would include earlier purchases.
        tovra::EventManager::getInstance()->clear();
        server.clearRequests();
        // All three balances get the same amount, so the outcome is decided by the price and the
        // kind of row and not by one currency happening to be empty.
        m()->setTotalGems(c.balance);
        m()->setRankingPoints(c.balance);
        m()->setGachaPoints(c.balance);
        ShopGuardianBuyDialog* dialog = ShopGuardianBuyDialog::create(offer(c.type, c.price), c.kind);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getYesButton()->getOperable(), c.enabled);
        EXPECT_EQ(dialog->getPrice(), c.price);
        State* root = current();
        std::vector<State::StateEvent> answers;
        // The callback records what the opener hears. When it is called, and whether it is called
        // at all, is the main difference between gem and point offers.
        push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
        if (!*c.action) {
            if (c.enabled) {  // a gem shortfall asks for the gem shop and stays open
                post(dialog, ShopGuardianBuyDialog::EVENT_BUY);
                EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, ShopGuardianBuyDialog::GEM_SHOP_EVENT);
                // Asking for the gem shop goes through the event manager and does not close the
                // dialog, so it can still be cancelled afterwards.
                EXPECT_EQ(current(), dialog);
            }
            EXPECT_EQ(server.requestCount(), 0u);
            post(dialog, ShopGuardianBuyDialog::EVENT_CANCEL);
            // Cancelling answers the opener once, for gems and points alike.
            EXPECT_EQ(answers.size(), 1u);
            EXPECT_EQ(current(), root);
            continue;
        }
        post(dialog, ShopGuardianBuyDialog::EVENT_BUY);
        pump([&] { return currentAs<tovra::GetGuardianRichState>() != nullptr; });
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(lastAction(), c.action);
        // The expected body is brought into sorted form, so the order in which the fields are
        // written in the table above does not matter.
        EXPECT_EQ(lastBody(), sorted(c.body));
        auto* shown = currentAs<tovra::GetGuardianRichState>();
        ASSERT_NE(shown, nullptr);
        // The presentation has taken the dialog's place, but the opener must not have been told
        // yet, not even for the point offers.
        EXPECT_TRUE(answers.empty());
        settle(120);
        ASSERT_TRUE(test_support::tap(shown, tovra::GetGuardianRichState::EVENT_CLOSE));
        pump([&] { return current() == root; });
        EXPECT_EQ(current(), root);
        // For point offers the callback was handed on to the presentation, so it fires once that
        // closes. For gems it is not called at all, so a gem opener cannot rely on it to notice a
        // purchase.
        EXPECT_EQ(answers.size(), c.handedOn ? 1u : 0u);
    }
}

// The balance of 100 covers the price of 40, so the refusal comes from the server and not from the
// dialog's own check.
TEST_F(ShopGuardianBuyDialogTest, RefusalClosesLikeNoAndOtherKindsBuildNothing) {
    givePlayer({});
    m()->setRankingPoints(100);
    server.queueAnswer("shop/ranking_point_item/buy", Answer::errorList("2001"));
    ShopGuardianBuyDialog* dialog =
        ShopGuardianBuyDialog::create(offer(tovra::SHOP_ITEM_TYPE_RANKING_POINT, 40), Kind::KIND_GUARDIAN_RANKING_POINT);
    std::vector<State::StateEvent> answers;
    push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
    post(dialog, ShopGuardianBuyDialog::EVENT_BUY);
    closeErrorDialog();
    // Once the error has been confirmed, the dialog closes and answers the opener as a cancel
    // would, without the guardian presentation.
    pump([&] { return !answers.empty(); });
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(currentAs<tovra::GetGuardianRichState>(), nullptr);

    // An item, a guardian box and an unknown kind of 0 all give null, even though the model itself
    // is valid. The last check turns this round, with a proper kind and no model.
    for (int kind : {int(Kind::KIND_ITEM_GEM), int(Kind::KIND_GUARDIAN_BOX_GEM), 0}) {
        EXPECT_EQ(ShopGuardianBuyDialog::create(offer(tovra::SHOP_ITEM_TYPE_NORMAL, 1), kind), nullptr) << kind;
    }
    EXPECT_EQ(ShopGuardianBuyDialog::create(nullptr, Kind::KIND_GUARDIAN_GEM), nullptr);
}

TEST_F(ShopGuardianBuyDialogTest, TheShopsGuardianRowOpensTheDialogWhoseDetailShowsTheSheet) {
    givePlayer({});
    m()->setTotalGems(500);
    // The list mixes an item with a guardian offer, and the answer is queued before the shop is
    // created so that its loading finds it.
    server.queueAnswer("shop/list", Answer::json(R"({"shop_items":[{"id":10,"type":1,"item_id":1000001},
        {"id":31,"type":2,"item_id":11,"price_gems":120}]})"));
    tovra::ShopItemListState* shop = tovra::ShopItemListState::create();
    push(shop);
    pump([&] { return shop->isReady(); });
    settle();
    // The row is looked up by its kind because the list may hold other rows before it. The -1
    // survives when there is none, and the ASSERT then stops the test before a tap with a bad
    // index.
    int row = -1;
    for (size_t i = 0; i < shop->getRows().size(); ++i) {
        if (shop->getRows()[i]->type == Kind::KIND_GUARDIAN_GEM) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0);
    ASSERT_TRUE(test_support::tap(shop, tovra::ShopItemListState::EVENT_BUY_GUARDIAN, row));
    settle();
    auto* dialog = currentAs<ShopGuardianBuyDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPayment(), ShopGuardianBuyDialog::PAYMENT_GEMS);
    EXPECT_EQ(dialog->getPrice(), 120);
    EXPECT_EQ(dialog->getCharacterId(), kGuardian);
    // The name comes from the guardian with id 11, so "Take #1# along?" becomes "Take Guard
    // along?".
    EXPECT_EQ(dialog->getText(), "Take Guard along?");

    post(dialog, ShopGuardianBuyDialog::EVENT_DETAIL);
    EXPECT_NE(currentAs<tovra::EquipmentState>(), nullptr);
    // The sheet lies on top of the dialog without replacing it. Popping it must bring back the
    // same dialog, still able to take a cancel that returns to the shop.
    StateManager::getInstance()->popState();
    settle();
    EXPECT_EQ(current(), dialog);
    post(dialog, ShopGuardianBuyDialog::EVENT_CANCEL);
    EXPECT_EQ(current(), shop);
}

}  // namespace
}  // namespace item_list_test
