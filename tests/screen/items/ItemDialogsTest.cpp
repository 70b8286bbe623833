// The dialogs around the item list: the discard and sale confirmation, the horizontal strip of
// the multi-sell confirmation, the strengthening choice and the capacity purchase, on the
// running scene with the real store and the loopback game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/ItemTrashDialog.h"
#include "screen/items/MultiSellConfirmDialog.h"
#include "screen/shop/UserQuotaBuyDialog.h"
#include "platform/engine/LayerColor.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/ui/ButtonTestFixture.h"
#include "tests/screen/items/FingerOn.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/YesNoDialog.h"

namespace item_list_test {
namespace {

using tovra::ItemHorizontalListCell;
using tovra::ItemHorizontalListTable;
using tovra::ItemTrashDialog;

// Adds two helpers to the shared fixture. The dialog tests push a state with a callback that
// collects its answers, fire a button event through post(), and then compare the collected
// answers. A state that closes is expected to answer exactly once, so the tests check the size of
// the list before they read its first entry.
class ItemDialogsTest : public ItemScreenFixture {
protected:
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, so
    // the calling test carries on and usually fails again at its own check of the answers. The
    // settling is part of the helper, so callers can look at the result straight away.
    static void post(State* state, int event, int value = 0) {
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(items_test::fingerOn(state, event, value));
        settle(40);
    }
    static std::string rowText(const Dialog* dialog, size_t row) {
        const auto& rows = dialog->getRows();
        auto* label = row < rows.size() ? dynamic_cast<engine::Label*>(rows[row]) : nullptr;
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(ItemDialogsTest, TrashDialogShowsPricesForASaleAndWarnsOfRareItems) {
    // Each case picks a factory through sell and carries what that dialog should show. The warning
    // goes with the item and not with the action: 2500001 expects it both when sold and when
    // thrown away.
    const struct {
        bool sell;
        int master;
        int level;
        const char* coins;  // "" for no counters
        const char* points;
        bool warning;
    } cases[] = {
        {true, 1000001, 3, "+120", "+2", false},  // rarity 2
        {true, 2500001, 1, "+70", "+3", true},    // rarity 3
        {false, 2500001, 1, "", "", true},
        {false, 1, 1, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        auto owned = UserItemModel::create("5", c.master, c.level, true, "", false);
        ItemTrashDialog* dialog = c.sell ? ItemTrashDialog::createSell(owned) : ItemTrashDialog::createTrash(owned);
        std::vector<State::StateEvent> answers;
        push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
        const std::string name = owned->getFomattedName();
        EXPECT_EQ(rowText(dialog->getDialog(), 0), (c.sell ? "Sell " : "Throw ") + name + (c.sell ? "?" : " away?"));
        // The literal Lv.3 fits only because the first case is the one above level 1. A new case
        // with another level needs this check changed too.
        if (c.level > 1) {
            EXPECT_NE(name.find("Lv.3"), std::string::npos);
        }
        // The first character of "" is the terminator, so a discard case expects a null counter
        // here and skips the text checks below. Only coins is tested for emptiness; points has to
        // be filled whenever coins is.
        EXPECT_EQ(dialog->getCoinCounter() != nullptr, *c.coins != 0);
        if (*c.coins) {
            EXPECT_EQ(dialog->getCoinCounter()->text(), c.coins);
            EXPECT_EQ(dialog->getPointCounter()->text(), c.points);
        }
        EXPECT_EQ(dialog->hasRareWarning(), c.warning);
        EXPECT_EQ(rowText(dialog->getDialog(), 1), c.warning ? "Rare!" : "<none>");
        // The window and the buttons sit 100 lower than the yes/no base puts them.
        EXPECT_EQ(dialog->getDialog()->getPositionY(), 410.f);
        EXPECT_FLOAT_EQ(dialog->getIcon()->getScale(), 8.f);
        // Sales are answered with No and discards with Yes, so both results are covered: No must
        // give {0, 0} and Yes {1, 0}.
        post(dialog, c.sell ? tovra::YesNoDialog::EVENT_NO : tovra::YesNoDialog::EVENT_YES);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (State::StateEvent{c.sell ? 0 : 1, 0}));
    }
}

// Puts an item strip inside a horizontal scroll view on a recording state, so that whatever a cell
// posts can be read back with current()->getEvent().
class ItemStripTest : public ItemDialogsTest {
protected:
    // The recording state is pushed first because current() must already be that state when the
    // view is added. The strip hangs under the scroll layer, so moving the layer moves the cells
    // with it.
    void SetUp() override {
        ItemDialogsTest::SetUp();
        push(button_test::RecordingState::create());
        view = vantor::FastScrollView::create();
        view->setScrollDirection(1);
        view->setAnchorPoint(engine::Vec2(0, 0));
        view->setPosition(engine::Vec2(17, 400));
        view->setContentSize(engine::Size(606, 160));
        current()->addChild(view);
        strip = ItemHorizontalListTable::create();
        strip->setScroll(view);
        strip->prepare();
        view->getScrollLayer()->addChild(strip);
    }
    // Replaces the items and steps one frame before returning, so the tests read the cells after
    // the scene has had an update.
    void show(const std::vector<std::shared_ptr<UserItemModel>>& items) {
        strip->setModel(items);
        // Cells are 132 wide, so four items give a scroll width of 528 and an empty list gives 0.
        view->setScrollSize(engine::Size(132.f * float(items.size()), 160));
        engine::testing::stepFrames(1);
    }
    vantor::FastScrollView* view = nullptr;
    ItemHorizontalListTable* strip = nullptr;
};

TEST_F(ItemStripTest, ChecksByIdentityAndGreysOnlyWhenAsked) {
    show({});
    EXPECT_EQ(strip->getColumnCount(), 0);
    EXPECT_EQ(strip->getLiveCellCount(), 0);

    // The item_id row puts master 1 in the item book. That is why the cell of booked must show no
    // new badge below, while the one of 1000001 does.
    givePlayer({}, 50, {R"({"equipment_id":1})"}, {R"({"item_id":1})"});
    auto sword = carried("1", 1000001, 4);
    auto ring = carried("2", 3000001);  // an accessory: no level shown
    auto booked = carried("3", 1);
    auto twin = carried("1", 1000001, 4);  // equal content, another object
    // Shared pointers compare by address, so twin does not count as sword although id, master and
    // level agree. The other entry is never shown in the strip, which leaves cell 0 as the one
    // expected to have a frame.
    strip->setCheckItems({sword, twin == sword ? nullptr : carried("9", 1)});
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        // Set before show(), so the cells examined below were filled under the mode of this pass.
        strip->setDisableCells(disable);
        show({sword, twin, ring, booked});
        ItemHorizontalListCell* checked = strip->getCell(0);
        ItemHorizontalListCell* same = strip->getCell(1);
        ASSERT_TRUE(checked && same);
        EXPECT_TRUE(checked->getFrame()->isVisible());
        EXPECT_FALSE(same->getFrame()->isVisible());
        EXPECT_EQ(checked->getIcon()->getIcon()->getColor(), tovra::ColorCode::WHITE);
        // Only the unchecked cell may change colour between the passes: white in the first,
        // DISABLE in the second. The checked one stays white in both.
        EXPECT_EQ(same->getIcon()->getIcon()->getColor(), disable ? tovra::ColorCode::DISABLE : tovra::ColorCode::WHITE);
        EXPECT_TRUE(checked->getLevelLabel()->isVisible());
        EXPECT_EQ(checked->getLevelLabel()->getString(), "Lv.4");
        EXPECT_FALSE(strip->getCell(2)->getLevelLabel()->isVisible());
        // The label of an accessory is hidden but still filled, so its visibility and its text are
        // checked separately.
        EXPECT_EQ(strip->getCell(2)->getLevelLabel()->getString(), "Lv.1");
        EXPECT_TRUE(checked->getNewBadge()->isVisible());
        EXPECT_FALSE(strip->getCell(3)->getNewBadge()->isVisible());  // in the item book
    }

    // A short tap posts nothing; a hold posts (4321, id).
    current()->clearEvent();
    const engine::Vec2 at = centreOf(strip->getCell(3));
    engine::testing::tap(at);
    settle(2);
    EXPECT_EQ(current()->getEvent(), (State::StateEvent{0, 0}));
    engine::testing::longPress(at, 0.7f);
    settle(2);
    // The id "3" of the held item arrives as the number 3 in the event's value.
    EXPECT_EQ(current()->getEvent(), (State::StateEvent{ItemHorizontalListCell::EVENT_LONG_PRESS, 3}));
}

TEST_F(ItemStripTest, BuildsOnlyTheCellsInViewForALongStrip) {
    std::vector<std::shared_ptr<UserItemModel>> items;
    for (int i = 0; i < 300; ++i) items.push_back(carried(std::to_string(i + 1), 1));
    // Every item is checked, so a frame on cell 200 later shows that the check also reaches cells
    // built only after scrolling.
    strip->setCheckItems(items);
    show(items);
    EXPECT_EQ(strip->getContentSize().width, 300.f * 132.f);
    // 606 visible, one cell of margin either side.
    EXPECT_LE(strip->getLiveCellCount(), 7);
    EXPECT_NE(strip->getCell(0), nullptr);
    // getCell() gives null for an index whose cell is not built at the moment, so callers have to
    // test the result.
    EXPECT_EQ(strip->getCell(200), nullptr);
    // The layer moves left by 200 * 132 = 26400, which brings cell 200 to the left edge of the
    // view. The frame stepped next gives the strip the chance to swap its cells.
    view->getScrollLayer()->setPosition(engine::Vec2(-132.f * 200.f, 0));
    engine::testing::stepFrames(1);
    // The view now spans 26400 to 27006, which touches cells 200 to 204. With one more on either
    // side, 199 to 205, that makes exactly 7.
    EXPECT_LE(strip->getLiveCellCount(), 7);
    ASSERT_NE(strip->getCell(200), nullptr);
    EXPECT_TRUE(strip->getCell(200)->getFrame()->isVisible());
    EXPECT_EQ(strip->getCell(0), nullptr);
}

TEST_F(ItemDialogsTest, MultiSellOfItemsNoLongerOwnedSendsNothing) {
    givePlayer({item("4", 1)});
    auto* dialog = tovra::MultiSellConfirmDialog::create(std::set<int>{999, 4});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getItems().size(), 1u);  // 999 is left out of the totals and the sale
    EXPECT_EQ(dialog->getSellingCoins(), 10);
    // The server's delete block takes item 4 out of the store before the second dialog is created,
    // so that dialog starts with an empty list.
    applyBlocks({R"("user_items":[{"operation":"delete","data":{"id":"4"}}])"});
    auto* gone = tovra::MultiSellConfirmDialog::create(std::set<int>{4});
    std::vector<State::StateEvent> answers;
    push(gone, [&](State::StateEvent answer) { answers.push_back(answer); });
    EXPECT_TRUE(gone->getItems().empty());
    // Yes with nothing to sell must end like a refusal: one {0, 0} answer, no request, and no lock
    // left on the state below.
    post(gone, tovra::MultiSellConfirmDialog::EVENT_YES);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{0, 0}));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(current()->getLockCount(), 0);
}

TEST_F(ItemDialogsTest, StrengthenChoiceClosesWithNoEvent) {
    auto owned = UserItemModel::create("5", 1000001, 2, true, "", false);
    auto* choice = tovra::ItemStrengthenSelectState::create(owned, false, "");
    std::vector<State::StateEvent> answers;
    push(choice, [&](State::StateEvent answer) { answers.push_back(answer); });
    // Compares the pointers, so the dialog must hold the very item it was given and not an equal
    // copy.
    EXPECT_EQ(choice->getItem(), owned);
    post(choice, tovra::ItemStrengthenSelectState::EVENT_CLOSE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{0, 0}));
}

TEST_F(ItemDialogsTest, CapacityPurchaseInGemsAndCoins) {
    using tovra::UserQuotaBuyDialog;
    givePlayer({});
    const auto coinRow = tovra::MasterUserQuotaPurchaseModel::create(1);  // 5000 coins for 10
    const auto gemRow = tovra::MasterUserQuotaPurchaseModel::create(2);   // 50 gems for 10
    ASSERT_TRUE(coinRow && gemRow);
    // The gem cases sit on either side of the price: 50 is enough, 49 is one short and must leave
    // global event 49, which is an event number and not the gem count. With 3000 of 5000 coins,
    // the purchase takes all 3000 and covers the missing 2000 with 2 gems.
    const struct {
        std::shared_ptr<tovra::MasterUserQuotaPurchaseModel> row;
        int coins, gems;
        const char* body;  // "" when nothing may be sent
        int global;        // the global event left
    } cases[] = {
        {gemRow, 0, 50, R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":0,"paying_gems":50})", 0},
        {gemRow, 0, 49, "", 49},
        {coinRow, 6000, 0, R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":5000,"paying_gems":0})", 0},
        {coinRow, 3000, 5, R"({"quota_type":"max_item_count","quota_unit":10,"paying_coins":3000,"paying_gems":2})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Balances, the global event and the recorded requests are reset for each case, so the
        // counts below belong to this purchase alone. The balances are in place before the dialog
        // is created.
        m()->setCoins(c.coins);
        m()->setTotalGems(c.gems);
        tovra::EventManager::getInstance()->clear();
        server.clearRequests();
        UserQuotaBuyDialog* dialog = UserQuotaBuyDialog::create(c.row, true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMessage()->getString(), "Buy 10 places?");
        std::vector<State::StateEvent> answers;
        push(dialog, [&](State::StateEvent answer) { answers.push_back(answer); });
        // Both modes dim the screen behind them.
        pump([&] { return !dialog->isAnimating(); }, 60);
        ASSERT_NE(dialog->getBackground(), nullptr);
        EXPECT_GT(dialog->getBackground()->getOpacity(), 0);
        const bool coins = c.row == coinRow;
        // The two currencies confirm through different controls: coins through the paying panel's
        // own event, gems through the plain Yes button.
        post(dialog, coins ? tovra::PayingCoinsDialogPanel::PAY_EVENT : tovra::YesNoDialog::EVENT_YES);
        // A purchase may take up to 300 steps to answer. The refused case has no answer to wait
        // for, so its shorter wait simply runs out before the empty list is checked.
        pump([&] { return !answers.empty(); }, *c.body ? 300 : 30);
        EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, c.global);
        if (*c.body) {
            ASSERT_EQ(server.requestCount(), 1u);
            EXPECT_EQ(lastAction(), "shop/user_quota/buy");
            EXPECT_EQ(lastBody(), sorted(c.body));
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0], (State::StateEvent{UserQuotaBuyDialog::EVENT_BOUGHT, 0}));
        } else {
            EXPECT_EQ(server.requestCount(), 0u);
            EXPECT_TRUE(answers.empty());
            // The refused purchase leaves the dialog open, so No must still work and give the one
            // answer.
            post(dialog, tovra::YesNoDialog::EVENT_NO);
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0], (State::StateEvent{UserQuotaBuyDialog::EVENT_NOT_BOUGHT, 0}));
        }
    }
    // A row paid in neither gives no dialog.
    mastertest::installShared("user_quota_purchase",
                              R"({"7": {"id": 7, "quota_type": "max_item_count", "purchase_type": 3, "unit": 1}})");
    // create() reports the unusable row by returning null, so callers must check before they push
    // the dialog.
    EXPECT_EQ(UserQuotaBuyDialog::create(tovra::MasterUserQuotaPurchaseModel::create(7), true), nullptr);
}

}  // namespace
}  // namespace item_list_test
