// The shop's buy dialog against the loopback game server: the gem offer's price check and
// request, the point offers' balance before and after, the text of an amount, the new badge, and
// what follows a purchase (the item-obtained notice replacing the dialog, the opener's callback
// handed on for point offers) or a refusal, the dungeon offer's notice after a screen opened
// over the closing dialog, and the background layer of both buy dialogs on every device.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterItemModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemPointModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/LayerColor.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopGuardianBuyDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/MessageDialog.h"

namespace item_list_test {
namespace {

using tovra::ShopItemBuyDialog;

class ShopItemBuyDialogTest : public ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        mastertest::installShared("game_text", R"({"txt_do_buy": {"id": "txt_do_buy", "text_ja": "Buy #1#?"},
                                                    "txt_trade": {"id": "txt_trade", "text_ja": "Trade for #1#?"}})");
    }
    // Taps the button of `state` posting `event`, then lets it answer.
    static void post(State* state, int event) {
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(test_support::tap(state, event));
        settle(40);
    }
    // The dungeon shop's one offer: item 1000001 for 30 coins.
    static auto dungeonOffer() {
        mastertest::installShared("dungeon_shop_item", R"({"4": {"id": 4, "group_id": 3, "item_id": 1000001, "item_amount": 1,
                                                           "level": 3, "price_coins": 30, "available": true}})");
        return tovra::MasterDungeonShopItemModel::select(3);
    }
    static std::string offer(int item, int amount, const char* price) {
        return "{\"id\":12,\"item_id\":" + std::to_string(item) + ",\"item_amount\":" + std::to_string(amount) +
               ",\"level\":2," + price + "}";
    }
};

TEST_F(ShopItemBuyDialogTest, ModesCheckTheBalanceSendTheirActionAndHandOnTheCallback) {
    givePlayer({});
    const struct {
        tovra::ShopItemType type;
        int balance;  // gems or points of the player
        int price;
        const char* action;  // "" when nothing may be sent
        const char* body;
        bool enabled;
        int balanceAfter;
        bool handedOn;  // the opener hears of the close only when the notice closes
    } cases[] = {
        {tovra::SHOP_ITEM_TYPE_NORMAL, 300, 300, "shop/shop_item/buy", R"({"shop_item_id":"12","paying_gems":300})", true, 0,
         false},
        {tovra::SHOP_ITEM_TYPE_NORMAL, 299, 300, "", "", true, 0, false},
        {tovra::SHOP_ITEM_TYPE_RANKING_POINT, 40, 40, "shop/ranking_point_item/buy",
         R"({"ranking_point_item_id":"12","paying_ranking_points":40})", true, 0, true},
        {tovra::SHOP_ITEM_TYPE_GACHA_POINT, 39, 40, "", "", false, -1, true},
        {tovra::SHOP_ITEM_TYPE_GACHA_POINT, 40, 40, "shop/gacha_point_item/buy",
         R"({"gacha_point_item_id":"12","paying_gacha_points":40})", true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.balance));
        tovra::EventManager::getInstance()->clear();
        server.clearRequests();
        m()->setTotalGems(c.balance);
        m()->setRankingPoints(c.balance);
        m()->setGachaPoints(c.balance);
        ShopItemBuyDialog* dialog = nullptr;
        if (c.type == tovra::SHOP_ITEM_TYPE_NORMAL) {
            const std::string row = offer(1000001, 1, ("\"price_gems\":" + std::to_string(c.price)).c_str());
            dialog = ShopItemBuyDialog::create(tovra::ShopItemNormalModel::create(c.type, testsupport::parseJson(row).get(), 0));
        } else {
            const std::string row = offer(1000001, 1, ("\"price_points\":" + std::to_string(c.price)).c_str());
            dialog = ShopItemBuyDialog::create(tovra::ShopItemPointModel::create(c.type, testsupport::parseJson(row).get(), 0));
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getYesButton()->getOperable(), c.enabled);
        EXPECT_EQ(dialog->getBalanceAfter(), c.balanceAfter);
        EXPECT_TRUE(dialog->isNewItem());
        State* root = current();
        std::vector<State::StateEvent> answers;
        push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
        if (!*c.action) {
            if (c.enabled) {  // a gem shortfall asks for the gem shop and stays open
                post(dialog, ShopItemBuyDialog::EVENT_BUY);
                EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, ShopItemBuyDialog::GEM_SHOP_EVENT);
                EXPECT_EQ(current(), dialog);
            }
            EXPECT_EQ(server.requestCount(), 0u);
            post(dialog, ShopItemBuyDialog::EVENT_CANCEL);
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(current(), root);
            continue;
        }
        post(dialog, ShopItemBuyDialog::EVENT_BUY);
        pump([&] { return dynamic_cast<tovra::ItemGetDialog*>(current()) != nullptr; });
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(lastAction(), c.action);
        EXPECT_EQ(lastBody(), sorted(c.body));
        auto* notice = dynamic_cast<tovra::ItemGetDialog*>(current());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getItemId(), 1000001);
        EXPECT_TRUE(answers.empty());
        notice->yes();
        pump([&] { return current() == root; });
        EXPECT_EQ(answers.size(), c.handedOn ? 1u : 0u);
    }
}

TEST_F(ShopItemBuyDialogTest, RefusedPurchaseClosesLikeACancel) {
    givePlayer({});
    m()->setTotalGems(500);
    server.queueAnswer("shop/shop_item/buy", Answer::errorList("2001"));
    auto row = testsupport::parseJson(offer(1000001, 1, "\"price_gems\":300"));
    ShopItemBuyDialog* dialog =
        ShopItemBuyDialog::create(tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, row.get(), 0));
    std::vector<State::StateEvent> answers;
    push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
    post(dialog, ShopItemBuyDialog::EVENT_BUY);
    closeErrorDialog();
    pump([&] { return !answers.empty(); });
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(dynamic_cast<tovra::ItemGetDialog*>(current()), nullptr);
}

TEST_F(ShopItemBuyDialogTest, AScreenOpenedWhileTheDialogClosesIsNotTakenForIt) {
    // The home's gem counter stays pressable over the dialog: a finger on it while the dialog
    // animates out after a refused purchase opens the gem shop over the closing dialog.
    givePlayer({});
    m()->setTotalGems(500);
    server.queueAnswer("shop/shop_item/buy", Answer::errorList("2001"));
    auto row = testsupport::parseJson(offer(1000001, 1, "\"price_gems\":300"));
    ShopItemBuyDialog* dialog =
        ShopItemBuyDialog::create(tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, row.get(), 0));
    State* root = current();
    std::vector<State::StateEvent> answers;
    push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
    post(dialog, ShopItemBuyDialog::EVENT_BUY);
    closeErrorDialog();
    pump([&] { return current() == dialog && dialog->isAnimating(); });
    ASSERT_EQ(current(), dialog);
    tovra::MessageDialog* shop = tovra::MessageDialog::create("the gem shop", true, tovra::Gravity(0));
    std::vector<State::StateEvent> shopAnswers;
    StateManager::getInstance()->pushState(shop, [&](State::StateEvent answer) { shopAnswers.push_back(answer); });
    settle();
    EXPECT_EQ(current(), shop) << "the dialog's close took the screen over it";
    EXPECT_TRUE(shopAnswers.empty());
    tapAt(engine::Vec2(320, 480));
    settle();
    EXPECT_EQ(shopAnswers.size(), 1u);
    EXPECT_EQ(current(), root) << "the dialog left once the screen over it closed";
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ShopItemBuyDialogTest, TextShowsTheAmountAndSpecialItemsHaveNoBadge) {
    givePlayer({});
    const struct {
        int item, amount;
        bool point;
        const char* text;  // "#" stands for the item's name
        bool newBadge;
    } cases[] = {
        {1000001, 1, false, "Buy #?", true},
        {1000001, 3, true, "Trade for #x3?", true},
        {5000001, 1, false, "Buy #?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto row = testsupport::parseJson(offer(c.item, c.amount, "\"price_gems\":1,\"price_points\":1"));
        ShopItemBuyDialog* dialog =
            c.point ? ShopItemBuyDialog::create(tovra::ShopItemPointModel::create(tovra::SHOP_ITEM_TYPE_RANKING_POINT, row.get(), 0))
                    : ShopItemBuyDialog::create(tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, row.get(), 0));
        ASSERT_NE(dialog, nullptr);
        dialog->retain();
        std::string expected = c.text;
        auto item = tovra::MasterItemModel::create(c.item);
        if (!c.point) item->setLevel(2);  // gem offers show the offer's level
        expected.replace(expected.find('#'), 1, item->getName());
        EXPECT_EQ(dialog->getText(), expected);
        EXPECT_EQ(dialog->isNewItem(), c.newBadge);
        dialog->release();
    }
}

TEST_F(ShopItemBuyDialogTest, DungeonOfferIsBoughtLocallyWhenTheNoticeCloses) {
    givePlayer({});
    const auto offer = dungeonOffer();
    ASSERT_EQ(offer.size(), 1u);
    tovra::DungeonManager* run = tovra::DungeonManager::getInstance();
    for (int coins : {29, 30}) {
        run->setCoins(coins);
        ShopItemBuyDialog* dialog = ShopItemBuyDialog::create(offer[0]);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getYesButton()->getOperable(), coins >= 30) << coins;
        if (coins < 30) {
            dialog->retain();
            dialog->release();
        }
    }
    ShopItemBuyDialog* dialog = ShopItemBuyDialog::create(offer[0]);
    State* root = current();
    std::vector<State::StateEvent> answers;
    push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
    tovra::EventManager::getInstance()->clear();
    post(dialog, ShopItemBuyDialog::EVENT_BUY);
    auto* notice = dynamic_cast<tovra::ItemGetDialog*>(current());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getItemId(), 1000001);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(run->getCoins(), 30);
    EXPECT_TRUE(run->getItems().empty());
    run->setCoins(10);  // spent meanwhile: the price takes what is left, never below 0
    notice->yes();
    pump([&] { return current() == root; });
    EXPECT_EQ(run->getCoins(), 0);
    ASSERT_EQ(run->getItems().size(), 1u);
    EXPECT_EQ(run->getItems()[0]->getMasterItemId(), 1000001);
    EXPECT_EQ(run->getItems()[0]->getLevel(), 3);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, ShopItemBuyDialog::ITEMS_CHANGED_EVENT);
    EXPECT_TRUE(answers.empty());  // the opener pushed it for the coins and the event only
}

// The dungeon offer's notice follows the dialog's exit by a timer, as the dialog's own close: a
// screen opened over the dialog in between (a timer's or an answer's notice) stays for its tap,
// and the item-obtained notice then replaces the dialog, not that screen.
TEST_F(ShopItemBuyDialogTest, TheDungeonNoticeWaitsForAScreenOpenedInItsLastFrame) {
    givePlayer({});
    const auto offer = dungeonOffer();
    ASSERT_EQ(offer.size(), 1u);
    tovra::DungeonManager* run = tovra::DungeonManager::getInstance();
    run->setCoins(50);
    ShopItemBuyDialog* dialog = ShopItemBuyDialog::create(offer[0]);
    ASSERT_NE(dialog, nullptr);
    State* root = current();
    push(dialog);
    // A timer of the screen below opens its notice in the frame the dialog's exit ends (timers
    // run after the actions, this one before the dialog's own).
    tovra::MessageDialog* message = nullptr;
    int messageClosed = 0;
    bool exitBegan = false;
    root->schedule([&](float) {
        exitBegan = exitBegan || dialog->isAnimating();
        if (message != nullptr || !exitBegan || dialog->isAnimating() || current() != dialog) return;
        message = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
        StateManager::getInstance()->pushState(message, [&](State::StateEvent) { ++messageClosed; });
    }, 0.f, "a timer's notice");
    ASSERT_TRUE(test_support::tap(dialog, ShopItemBuyDialog::EVENT_BUY));
    settle();
    root->unschedule("a timer's notice");
    ASSERT_NE(message, nullptr) << "the exit did not end with the dialog on top";
    ASSERT_EQ(current(), message) << "the item-obtained notice replaced the screen over the dialog";
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 2);

    ASSERT_TRUE(test_support::tap(message, tovra::MessageDialog::EVENT_CLOSE));
    settle();
    EXPECT_EQ(messageClosed, 1);
    auto* notice = dynamic_cast<tovra::ItemGetDialog*>(current());
    ASSERT_NE(notice, nullptr) << "no item-obtained notice once the screen over the dialog closed";
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 1);
    EXPECT_EQ(run->getCoins(), 50);
    notice->yes();
    pump([&] { return current() == root; });
    EXPECT_EQ(current(), root);
    EXPECT_EQ(run->getCoins(), 20);
    EXPECT_EQ(run->getItems().size(), 1u);
}

// Both buy dialogs lie on a fully transparent colour layer below everything else (z -1) that
// covers the whole device screen, margins included, on every device.
class BuyDialogsOnDevices : public ShopItemBuyDialogTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        ShopItemBuyDialogTest::SetUp();
    }
};

TEST_P(BuyDialogsOnDevices, TheBackgroundLayerCoversTheWholeScreen) {
    givePlayer({});
    auto itemRow = testsupport::parseJson(offer(1000001, 1, "\"price_gems\":300"));
    auto guardianRow = testsupport::parseJson(R"({"id":31,"type":2,"item_id":11,"price_gems":300,"price_points":300})");
    const struct {
        const char* name;
        std::function<State*()> make;
    } cases[] = {
        {"item",
         [&] { return ShopItemBuyDialog::create(tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, itemRow.get(), 0)); }},
        {"guardian",
         [&] {
             return tovra::ShopGuardianBuyDialog::create(
                 tovra::ShopItemGuardianModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, guardianRow.get(), 0),
                 tovra::ShopItemListModelStruct::KIND_GUARDIAN_GEM);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State* dialog = c.make();
        ASSERT_NE(dialog, nullptr);
        State* root = current();
        push(dialog);
        std::vector<engine::LayerColor*> layers;
        for (engine::Node* child : dialog->getChildren()) {
            auto* layer = dynamic_cast<engine::LayerColor*>(child);
            if (layer != nullptr && child->getLocalZOrder() == -1) layers.push_back(layer);
        }
        ASSERT_EQ(layers.size(), 1u) << "no background layer at z -1";
        EXPECT_EQ(layers[0]->getOpacity(), 0);
        const engine::Rect screen = test_support::screenRect();
        const engine::Rect covered = engine::testing::visibleWorldRect(layers[0]);
        EXPECT_EQ(covered.origin.x, screen.origin.x);
        EXPECT_EQ(covered.origin.y, screen.origin.y);
        EXPECT_EQ(covered.size.width, screen.size.width);
        EXPECT_EQ(covered.size.height, screen.size.height);
        StateManager::getInstance()->popState();
        settle();
        ASSERT_EQ(current(), root);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, BuyDialogsOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace item_list_test
