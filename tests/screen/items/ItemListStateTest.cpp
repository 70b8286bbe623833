// The item list screen on the running scene with the real store, the run state and the
// loopback game server: kind filters, the count against the capacity, discarding from the
// sack, the single and the multiple sale (exact "item/sell" bodies, failures), the forced-equip
// tutorial, and the screen lock after each of them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemListTable.h"
#include "screen/items/ItemTrashDialog.h"
#include "screen/items/MultiSellConfirmDialog.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/screen/items/FingerOn.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"

namespace item_list_test {
namespace {

using tovra::ItemListState;
using tovra::MultiSellConfirmDialog;

class ItemListStateTest : public ItemScreenFixture {
protected:
    static std::string shownIds(const ItemListState* list) {
        std::string out;
        for (const auto& shown : list->getTable()->getModel()) out += (out.empty() ? "" : " ") + shown->getUserItemId();
        return out;
    }
    static engine::Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static std::string countText(const ItemListState* list) { return list->getCountNumber()->getFront()->getString(); }
    static bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }
    // Presses the button posting the pair (a greyed one takes the touch and posts nothing) and
    // lets the screen act on it and the animations it starts finish.
    static void post(State* state, int event, int value = 0) {
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(items_test::fingerOn(state, event, value));
        settle(40);
    }
    // Posts a pair straight to the state, for a pair no button of the screen posts by a tap:
    // a row's long press or check box, a value no shown row holds. Each call says which.
    static void postPair(State* state, int event, int value) {
        ASSERT_NE(state, nullptr);
        state->setEvent(event, value);
        settle(40);
    }
};

TEST_F(ItemListStateTest, KindTogglesAreExclusive) {
    givePlayer({item("1", 1), item("2", 2), item("3", 3), item("4", 9)});
    ItemListState* box = ItemListState::createBox();
    push(box);
    EXPECT_EQ(shownIds(box), "4 3 2 1");
    tapAt(worldOf(box->getKindToggle(1)));
    EXPECT_EQ(box->getItemType(), 1);
    EXPECT_EQ(shownIds(box), "4 1");
    tapAt(worldOf(box->getKindToggle(2)));
    EXPECT_FALSE(box->getKindToggle(1)->getIsToggled());
    EXPECT_TRUE(box->getKindToggle(2)->getIsToggled());
    EXPECT_EQ(shownIds(box), "2");
    tapAt(worldOf(box->getKindToggle(2)));
    EXPECT_EQ(shownIds(box), "4 3 2 1");
    for (int kind = 1; kind <= 4; ++kind) EXPECT_FALSE(box->getKindToggle(kind)->getIsToggled()) << kind;
    // The count is of every fetched item whatever the filter.
    EXPECT_EQ(countText(box), "4/50");
}

TEST_F(ItemListStateTest, CountTurnsRedAtTheCapacityAndThePlusNeedsAPurchaseRow) {
    const struct {
        bool box;
        int capacity;
        const char* text;
        bool red;
        bool plus;  // visible and active
    } cases[] = {
        {true, 50, "3/50", false, true},   {true, 3, "3/3", true, true},
        {true, 250, "3/250", false, false}, {false, 50, "3/8", false, false},
        {false, 3, "3/8", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        givePlayer({item("1", 1), item("2", 2), item("3", 3)}, c.capacity);
        tovra::DungeonManager::getInstance()->setItems({carried("1", 1), carried("2", 2), carried("3", 3)});
        ItemListState* list = c.box ? ItemListState::createBox() : ItemListState::createSack();
        push(list);
        EXPECT_EQ(countText(list), c.text);
        EXPECT_EQ(list->getCountNumber()->getFront()->getColor() == tovra::ColorCode::RED, c.red);
        EXPECT_EQ(list->getPlusButton()->isVisible() && list->getPlusButton()->getActive(), c.plus);
        if (c.box && c.capacity == 50) {
            // Bought 50: the coin row up to 100, and the gem row above it exists too.
            ASSERT_NE(list->getPurchaseRow(), nullptr);
            EXPECT_EQ(list->getPurchaseRow()->getId(), 1);
            EXPECT_TRUE(list->getHasFurtherPurchaseRow());
            post(list, ItemListState::EVENT_PLUS);
            EXPECT_NE(current(), list);  // the capacity purchase
            StateManager::getInstance()->popState();
            settle();
        }
        if (!c.plus) {
            postPair(list, ItemListState::EVENT_PLUS, 0);  // the plus is hidden: the state's own refusal
            EXPECT_EQ(current(), list);
        }
        list->eventClose();
        settle();
    }
}

TEST_F(ItemListStateTest, SackDiscardIsRefusedForAnotherPresetsItemAndClosesTheDiscardList) {
    givePlayer({item("7", 3)}, 50, {R"({"equipment_id":1})", R"({"equipment_id":2,"body":"7"})"});
    auto* dungeon = tovra::DungeonManager::getInstance();
    for (bool trashList : {false, true}) {
        SCOPED_TRACE(trashList);
        dungeon->setItems({carried("7", 3), carried("8", 1), carried("9", 2)});
        ItemListState* sack = trashList ? ItemListState::createSackForTrash() : ItemListState::createSack();
        push(sack);
        post(sack, ItemListState::EVENT_REMOVE, 7);
        auto* message = currentAs<tovra::MessageDialog>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getText(), "In a preset");
        StateManager::getInstance()->popState();
        settle();
        EXPECT_EQ(dungeon->getItems().size(), 3u);

        post(sack, ItemListState::EVENT_REMOVE, 8);
        auto* dialog = currentAs<tovra::ItemTrashDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCoinCounter(), nullptr);  // a discard shows no prices
        tovra::EventManager::getInstance()->clear();
        post(dialog, tovra::YesNoDialog::EVENT_YES);
        settle();
        EXPECT_EQ(dungeon->getItem("8"), nullptr);
        EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 10);
        EXPECT_EQ(current() == sack, !trashList);
        if (!trashList) {
            EXPECT_EQ(shownIds(sack), "9 7");
            EXPECT_EQ(sack->getLockCount(), 0);
            sack->eventClose();
            settle();
        }
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(ItemListStateTest, TutorialChoosesTheFirstArmourAndClearsTheFlag) {
    givePlayer({});
    auto* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setItems({carried("1", 1), carried("2", 3), carried("3", 3)});
    dungeon->setIsTutorialForceEquip(true);
    ItemListState* sack = ItemListState::createSackForEquipment(carried("0", 3), m()->getPlayerModel(-1));
    std::vector<std::string> chosen;
    sack->setOnSelectCallback([&](ItemListState*, std::shared_ptr<UserItemModel> pick) {
        chosen.push_back(pick->getUserItemId());
    });
    push(sack);
    ASSERT_NE(sack->getTutorialFinger(), nullptr);
    EXPECT_EQ(sack->getLockCount(), 1);
    // Only the tutorial area answers: the close button does nothing.
    tapAt(worldOf(sack->getListWindow()->getCloseButton()));
    EXPECT_EQ(current(), sack);
    EXPECT_TRUE(chosen.empty());
    tapAt(engine::Vec2(320, 710));
    settle();
    EXPECT_EQ(chosen, std::vector<std::string>{"2"});  // the run's order, not the list's
    EXPECT_FALSE(dungeon->getIsTutorialForceEquip());
    EXPECT_NE(current(), sack);
    EXPECT_EQ(current()->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(ItemListStateTest, SellingOneItemSendsItsPriceAndReloadsOnSuccess) {
    givePlayer({item("5", 1500033, 2), item("6", 1)});
    ItemListState* box = ItemListState::createBox();
    push(box);
    post(box, ItemListState::EVENT_SELL, 5);
    auto* dialog = currentAs<tovra::ItemTrashDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getCoinCounter(), nullptr);
    EXPECT_EQ(dialog->getCoinCounter()->text(), "+66");
    server.queueAnswer("item/sell", Answer::blocks({{"user_items", R"([{"operation":"delete","data":{"id":"5"}}])"}}));
    post(dialog, tovra::YesNoDialog::EVENT_YES);
    pump([&] { return server.requestCount() > 0 && box->getAllItems().size() == 1; });
    EXPECT_EQ(lastAction(), "item/sell");
    EXPECT_EQ(lastBody(), sorted(R"({"user_item_ids":["5"],"selling_coins":66})"));
    settle();
    EXPECT_EQ(shownIds(box), "6");
    EXPECT_EQ(box->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(ItemListStateTest, MultiSellSendsTheCheckedItemsInIdOrderAndLeavesTheMode) {
    givePlayer({item("12", 1), item("3", 2), item("7", 2500001), item("3000000000", 1), item("20", 1)});
    ItemListState* box = ItemListState::createBox();
    push(box);
    // no OK shows before the multi-sell mode: the state's own refusal
    postPair(box, ItemListState::EVENT_MULTI_SELL_OK, 0);
    EXPECT_EQ(current(), box);  // nothing checked, nothing happens
    post(box, ItemListState::EVENT_MULTI_SELL);
    ASSERT_TRUE(box->getMultiSellMode());
    EXPECT_FALSE(box->getOkButton()->getEnabled());
    EXPECT_FALSE(box->getListWindow()->getCloseButton()->isVisible());
    // the rows' check boxes post them; INT_MAX no row holds
    for (int value : {12, 3, 7, INT_MAX}) postPair(box, ItemListState::EVENT_CHECK_ON, value);
    postPair(box, ItemListState::EVENT_CHECK_ON, 999);  // a value no row holds: ignored
    EXPECT_EQ(box->getCheckedItems(), (std::set<int>{3, 7, 12, INT_MAX}));
    EXPECT_TRUE(box->getOkButton()->getEnabled());

    // A long press in multi-sell opens the detail without its lock switch.
    postPair(box, ItemListState::EVENT_DETAIL, 12);  // a row's long press posts it
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLockOnButton(), nullptr);
    detail->eventClose();
    settle();

    post(box, ItemListState::EVENT_MULTI_SELL_OK);
    auto* dialog = currentAs<MultiSellConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    std::string order;
    for (const auto& listed : dialog->getItems()) order += listed->getUserItemId() + " ";
    EXPECT_EQ(order, "3 7 12 3000000000 ");
    EXPECT_EQ(dialog->getSellingCoins(), 12 + 70 + 10 + 10);
    EXPECT_EQ(dialog->getSellingGachaPoints(), 3);
    EXPECT_EQ(dialog->getPointCounter()->text(), "+3");

    // A rare item asks once more; "no" there keeps the sale dialog with both buttons.
    post(dialog, MultiSellConfirmDialog::EVENT_YES);
    auto* confirm = currentAs<tovra::ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    post(confirm, tovra::YesNoDialog::EVENT_NO);
    settle();
    EXPECT_EQ(current(), dialog);
    EXPECT_TRUE(dialog->getYesButton()->isVisible());
    EXPECT_EQ(server.requestCount(), 0u);

    server.queueAnswer("item/sell", Answer::blocks({{"user_items", R"([{"operation":"delete","data":{"id":"3"}},
        {"operation":"delete","data":{"id":"7"}},{"operation":"delete","data":{"id":"12"}},
        {"operation":"delete","data":{"id":"3000000000"}}])"}}));
    post(dialog, MultiSellConfirmDialog::EVENT_YES);
    post(currentAs<tovra::ConfirmDialog>(), tovra::YesNoDialog::EVENT_YES);
    pump([&] { return current() == box; });
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    // The gacha points are shown, not sent; the big id goes out as its own text.
    EXPECT_EQ(lastBody(), sorted(R"({"user_item_ids":["3","7","12","3000000000"],"selling_coins":102})"));
    EXPECT_FALSE(box->getMultiSellMode());
    EXPECT_TRUE(box->getCheckedItems().empty());
    EXPECT_EQ(shownIds(box), "20");
    EXPECT_EQ(box->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(ItemListStateTest, AFailedMultiSellKeepsTheListAndTheCheckedSet) {
    givePlayer({item("1", 1), item("2", 2)});
    ItemListState* box = ItemListState::createBox();
    push(box);
    post(box, ItemListState::EVENT_MULTI_SELL);
    postPair(box, ItemListState::EVENT_CHECK_ON, 1);  // the rows' check boxes post them
    postPair(box, ItemListState::EVENT_CHECK_ON, 2);
    std::vector<int> answers;
    post(box, ItemListState::EVENT_MULTI_SELL_OK);
    auto* dialog = currentAs<MultiSellConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    server.queueAnswer("item/sell", Answer::errorList("12345"));
    post(dialog, MultiSellConfirmDialog::EVENT_YES);
    EXPECT_EQ(dialog->getLockCount(), 1);  // held while the request runs
    closeErrorDialog();
    pump([&] { return current() == box; });
    settle();
    EXPECT_TRUE(box->getMultiSellMode());
    EXPECT_EQ(box->getCheckedItems(), (std::set<int>{1, 2}));
    EXPECT_EQ(box->getAllItems().size(), 2u);
    EXPECT_EQ(box->getLockCount(), 0);
    EXPECT_TRUE(inputOn());

    // Cancel leaves the mode and empties the set.
    post(box, ItemListState::EVENT_MULTI_SELL_CANCEL);
    EXPECT_FALSE(box->getMultiSellMode());
    EXPECT_TRUE(box->getCheckedItems().empty());
    EXPECT_TRUE(box->getListWindow()->getCloseButton()->isVisible());
}

TEST_F(ItemListStateTest, BoxChoiceForEquipmentListsTheSlotsKindAndStaysOpen) {
    givePlayer({item("1", 1), item("2", 3), item("3", 3, 2), item("4", 2)}, 50,
               {R"({"equipment_id":1,"body":"2"})", R"({"equipment_id":2})"});
    const auto worn = m()->getUserItem("2");
    ItemListState* box = ItemListState::createBoxForEquipment(worn, m()->getPlayerModel(2), 2);
    std::vector<std::string> chosen;
    box->setOnSelectCallback([&](ItemListState*, std::shared_ptr<UserItemModel> pick) {
        chosen.push_back(pick->getUserItemId());
    });
    push(box);
    EXPECT_EQ(box->getItemType(), 3);
    EXPECT_EQ(shownIds(box), "3 2");  // the armour of the preset's candidates
    EXPECT_EQ(box->getKindToggle(1), nullptr);
    postPair(box, ItemListState::EVENT_SELECT, 3);  // the row's choice, posted as the row does
    EXPECT_EQ(chosen, std::vector<std::string>{"3"});
    EXPECT_EQ(current(), box);  // the opener closes it
    // Outside multi-sell a long press opens the detail with its lock switch.
    postPair(box, ItemListState::EVENT_DETAIL, 3);  // a row's long press posts it
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getUserItemId(), "3");
    EXPECT_NE(detail->getLockOnButton(), nullptr);
    detail->eventClose();
    settle();
    box->eventClose();
    settle();
    EXPECT_NE(current(), box);
}

TEST_F(ItemListStateTest, EventsForAnItemGoneMeanwhileOnlyReload) {
    givePlayer({item("1", 1), item("2", 2)});
    ItemListState* box = ItemListState::createBox();
    int selections = 0;
    box->setOnSelectCallback([&](ItemListState*, std::shared_ptr<UserItemModel>) { ++selections; });
    push(box);
    // Item 2 leaves the player's data while the list still shows it.
    applyBlocks({R"("user_items":[{"operation":"delete","data":{"id":"2"}}])"});
    for (int event : {ItemListState::EVENT_SELECT, ItemListState::EVENT_SELL, ItemListState::EVENT_DETAIL,
                      ItemListState::EVENT_POWER_UP}) {
        SCOPED_TRACE(event);
        postPair(box, event, 2);  // the row of the item gone meanwhile, pressed before the reload
        EXPECT_EQ(current(), box);
        EXPECT_EQ(shownIds(box), "1");
    }
    EXPECT_EQ(selections, 0);
}

}  // namespace
}  // namespace item_list_test
