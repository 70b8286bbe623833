// The rows of the item table on the running scene: per-item children rebuilt on recycling,
// dimmed rows of another kind, the multi-sell and preset rules of box rows, buyer prices and
// notes, and what taps and long presses post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterDungeonBuyerItemModel.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemListCell.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemListTable.h"
#include "screen/items/ItemListWideCell.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/ui/ButtonTestFixture.h"
#include "tests/support/Taps.h"
#include "ui/AppealDiffPanel.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/ToggleButton.h"

namespace item_list_test {
namespace {

using tovra::ItemListCell;
using tovra::ItemListState;
using tovra::ItemListTable;
using tovra::ItemListWideCell;

// Runs item tables in two ways: alone in a scroll view through attach() and show(), or inside a
// whole ItemListState that is pushed on top. Rows are then fetched by index or by item id, and
// checked for their parts and for what touches on them post.
class ItemListRowsTest : public ItemScreenFixture {
protected:
    // A state that keeps what rows post (the title's own state takes its events).
    void SetUp() override {
        ItemScreenFixture::SetUp();
        push(button_test::RecordingState::create());
    }
    // A table of the kind in a 612 x 680 view on the current state.
    ItemListTable* attach(ItemListTable* table) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The view
        // made here replaces the one in the member, so show() always scrolls the view of the table
        // attached last.
        EXPECT_NE(table, nullptr);
        view = vantor::FastScrollView::create();
        view->setContentSize(engine::Size(612, 680));
        view->setAnchorPoint(engine::Vec2(0, 0));
        view->setPosition(engine::Vec2(14, 111));
        current()->addChild(view);
        table->setScroll(view);
        table->prepare();
        view->getScrollLayer()->addChild(table);
        return table;
    }
    // The order matters: the scroll size is taken from the table after reload(), when its size
    // belongs to the new items. Scrolling to the top then puts row 0 in view for the checks that
    // follow.
    void show(ItemListTable* table, const std::vector<std::shared_ptr<UserItemModel>>& items) {
        table->setModel(items);
        table->reload();
        view->setScrollSize(table->getContentSize());
        view->scrollToTop();
        engine::testing::stepFrames(1);
    }
    template <class Row>
    static Row* row(ItemListTable* table, int index) {
        // The cast is unchecked, so Row must be the cell class this table really builds. A null
        // cell stays null.
        return static_cast<Row*>(table->getVisibleCell(index));
    }
    // The visible row showing the item of that id.
    template <class Row>
    static Row* rowWithId(ItemListTable* table, const std::string& id) {
        // Looks through the model's indexes but can only find rows that have a visible cell; an
        // item scrolled out of view gives null. Tests use this where they should not depend on the
        // order in which the table lists its items.
        for (size_t i = 0; i < table->getModel().size(); ++i) {
            if (auto* cell = row<Row>(table, int(i)); cell && cell->getUserItemId() == id) return cell;
        }
        return nullptr;
    }
    vantor::FastScrollView* view = nullptr;
};

TEST_F(ItemListRowsTest, SackRowOfALockedItemHasNoRemoveButtonAlsoWhenRecycled) {
    // Only item 5 is given to the player, and as a locked one. Item 4 is therefore unlocked in the
    // first fill, and the change to 5 has to take the remove button away.
    givePlayer({item("5", 1, 1, true)});
    ItemListTable* table = attach(ItemListTable::createFromDungeon(engine::Rect(0, 0, 640, 960), true));
    show(table, {carried("4", 1)});
    ItemListCell* cell = row<ItemListCell>(table, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getRemoveButton(), nullptr);
    EXPECT_FALSE(cell->getParts().lockIcon->isVisible());
    // The pulse of the discard list drives the remove button.
    engine::testing::stepFrames(10);
    EXPECT_GT(cell->getRemoveButton()->getScale(), 1.f);

    show(table, {carried("5", 1)});
    // The same cell pointer proves that the row was reused. Without this, the checks below could
    // pass on a freshly built row and say nothing about leftovers.
    ASSERT_EQ(row<ItemListCell>(table, 0), cell);  // the same row, refilled
    EXPECT_EQ(cell->getRemoveButton(), nullptr);
    EXPECT_TRUE(cell->getParts().lockIcon->isVisible());
    // A null getter alone would not show that the old button has left the scene, so the children
    // themselves are searched for any CommonButton.
    int removeButtons = 0;
    for (engine::Node* child : cell->getChildren()) removeButtons += dynamic_cast<CommonButton*>(child) != nullptr;
    EXPECT_EQ(removeButtons, 0);
}

TEST_F(ItemListRowsTest, RowsOfAnotherKindAreDimmedAndIgnoreTaps) {
    const auto armour = carried("1", 3);
    const auto weapon = carried("2", 1);
    const auto other = carried("3", 2003);  // no master row: placeholder picture, no appeal
    // The carried items are set before the sack is created, since its table is expected to list
    // these three from the start.
    tovra::DungeonManager::getInstance()->setItems({weapon, armour, other});
    // The sack is opened to replace an item of master 3. Item 1 has the same master and stays
    // active, while the weapon and the item without a master row must be dimmed.
    ItemListState* sack = ItemListState::createSackForEquipment(carried("0", 3), m()->getPlayerModel(-1));
    std::vector<std::string> chosen;
    sack->setOnSelectCallback([&](ItemListState*, std::shared_ptr<UserItemModel> pick) {
        chosen.push_back(pick->getUserItemId());
    });
    push(sack);
    ItemListTable* table = sack->getTable();
    ASSERT_EQ(table->getModel().size(), 3u);  // every carried item is listed
    ItemListWideCell* weaponRow = rowWithId<ItemListWideCell>(table, "2");
    ItemListWideCell* armourRow = rowWithId<ItemListWideCell>(table, "1");
    ItemListWideCell* unknownRow = rowWithId<ItemListWideCell>(table, "3");
    ASSERT_TRUE(weaponRow && armourRow && unknownRow);
    EXPECT_FALSE(weaponRow->isActive());
    EXPECT_EQ(weaponRow->getOpacity(), 160);
    // The label is checked as well as the row, so the text has to fade together with its
    // background.
    EXPECT_EQ(weaponRow->getParts().name->getOpacity(), 160);
    EXPECT_TRUE(armourRow->isActive());
    EXPECT_EQ(armourRow->getOpacity(), 255);
    EXPECT_FALSE(unknownRow->isActive());
    EXPECT_FALSE(unknownRow->getComparisonPanel()->isVisible());
    EXPECT_EQ(unknownRow->getAppealGrid(), nullptr);

    // The dimmed row is tapped first, while the list of choices is still empty and the sack is
    // open. Either a callback or a closing would show at once.
    tapAt(centreOf(weaponRow));
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(current(), sack);
    tapAt(centreOf(armourRow));
    // The callback is checked before settling and the closing after it: the choice is reported
    // first, then the sack goes away.
    EXPECT_EQ(chosen, std::vector<std::string>{"1"});
    settle();
    EXPECT_NE(current(), sack);  // the sack closes itself after a choice
}

TEST_F(ItemListRowsTest, BoxRowsOfferSellingOnlyForFreeItems) {
    // One item for each rule: 1 is free, 2 is locked, 3 is worn as body in two presets, and 4 is a
    // free accessory.
    givePlayer({item("1", 1), item("2", 2, 1, true), item("3", 3), item("4", 4)}, 50,
               {R"({"equipment_id":1})", R"({"equipment_id":2,"body":"3"})", R"({"equipment_id":4,"body":"3"})"});
    ItemListState* box = ItemListState::createBox();
    push(box);
    ItemListTable* table = box->getTable();
    ASSERT_EQ(table->getModel().size(), 4u);
    auto rowOf = [&](const std::string& id) { return rowWithId<ItemListWideCell>(table, id); };
    ItemListWideCell* held = rowOf("3");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->getPresetNote(), nullptr);
    // The note lists equipment ids, not positions: item 3 is the body of the presets with ids 2
    // and 4, and the latter is only third in the list above.
    EXPECT_EQ(static_cast<tovra::DefaultLabel*>(held->getPresetNote())->getString(), "Set 2,4");
    // Being in a preset blocks a sale just as a lock does. The button stays on the row but is
    // inactive, unlike in multi-sell mode, where it is hidden.
    EXPECT_FALSE(held->getSellButton()->getActive());
    EXPECT_FALSE(rowOf("2")->getSellButton()->getActive());
    EXPECT_TRUE(rowOf("2")->getParts().lockIcon->isVisible());
    EXPECT_TRUE(rowOf("1")->getSellButton()->getActive());
    // Accessories never offer the power-up.
    EXPECT_FALSE(rowOf("4")->getPowerUpButton()->isVisible());
    EXPECT_TRUE(rowOf("1")->getPowerUpButton()->isVisible());

    EXPECT_TRUE(test_support::tap(box, ItemListState::EVENT_MULTI_SELL));
    settle(2);
    ASSERT_TRUE(box->getMultiSellMode());
    struct Case {
        const char* id;
        bool offered;
    };
    // The free items 1 and 4 must offer a check box and both prices, the blocked ones none of
    // them. The single-item buttons disappear from all four rows. Rows are looked up again here,
    // after the change of mode.
    for (const Case& c : {Case{"1", true}, Case{"2", false}, Case{"3", false}, Case{"4", true}}) {
        ItemListWideCell* cell = rowOf(c.id);
        ASSERT_NE(cell, nullptr) << c.id;
        EXPECT_EQ(cell->getCheckBox()->isVisible(), c.offered) << c.id;
        EXPECT_EQ(cell->getCoinPrice()->isVisible(), c.offered) << c.id;
        EXPECT_EQ(cell->getPointPrice()->isVisible(), c.offered) << c.id;
        EXPECT_FALSE(cell->getSellButton()->isVisible()) << c.id;
        EXPECT_FALSE(cell->getPowerUpButton()->isVisible()) << c.id;
    }
    // Long-pressing a row posts 16 with the id; in multi-sell a tap on the box puts a check.
    tovra::ToggleButton* box1 = rowOf("1")->getCheckBox();
    // The box's position is relative to its parent, so the parent converts it to the world point
    // that the tap needs.
    tapAt(box1->getParent()->convertToWorldSpace(box1->getPosition()));
    // Checked items are kept as numeric ids, so item "1" appears as 1. One check is enough to
    // enable the OK button.
    EXPECT_EQ(box->getCheckedItems(), std::set<int>{1});
    EXPECT_TRUE(box->getOkButton()->getEnabled());
}

TEST_F(ItemListRowsTest, BuyerPricesAndNotes) {
    mastertest::installShared("dungeon_buyer_item", R"({
        "1": {"id": 1, "group_id": 1, "item_id": 1500033, "rate": 150},
        "2": {"id": 2, "group_id": 2, "item_id": 1500033, "rate": 50},
        "3": {"id": 3, "group_id": 3, "item_id": 1500033, "rate": 100}})");
    ItemListTable* table = attach(ItemListTable::createForBuyer(engine::Rect(0, 0, 640, 960), 1));
    EXPECT_EQ(table->getReason(), tovra::ItemListReason::BUYER);
    // The rate is a percentage of the base price of 33, with fractions dropped: 33 * 1.5 = 49.5
    // gives +49, and 33 * 0.5 = 16.5 gives +16. The note shows the distance from 100, so a rate of
    // 100 has none.
    const struct {
        int group;
        const char* note;  // "" for none
        const char* price;
    } cases[] = {{1, "+50%", "+49"}, {2, "-50%", "+16"}, {3, "", "+33"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const auto offers = tovra::MasterDungeonBuyerItemModel::select(c.group);
        ASSERT_EQ(offers.size(), 1u);
        // Offers are keyed by the item's master id and not by its own id. Item 8 of master 1500033
        // finds one; item 9 of master 1 does not.
        table->setDungeonBuyerItems({{1500033, offers[0]}});
        show(table, {carried("8", 1500033), carried("9", 1)});
        ItemListCell* cell = row<ItemListCell>(table, 0);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getPrice(), nullptr);
        EXPECT_EQ(static_cast<tovra::MoneyPanel*>(cell->getPrice())->text(), c.price);
        if (*c.note) {
            ASSERT_NE(cell->getRateNote(), nullptr);
            EXPECT_EQ(static_cast<tovra::DefaultLabel*>(cell->getRateNote())->getString(), c.note);
        } else {
            // The same table serves all three cases, so this also checks that the note of the case
            // before is gone after the refill.
            EXPECT_EQ(cell->getRateNote(), nullptr);
        }
        EXPECT_NE(cell->getCheckBox(), nullptr);
        // Without an offer: the note and nothing else.
        ItemListCell* unsold = row<ItemListCell>(table, 1);
        EXPECT_NE(unsold->getNote(), nullptr);
        EXPECT_EQ(unsold->getPrice(), nullptr);
        EXPECT_EQ(unsold->getCheckBox(), nullptr);
    }

    // A short tap posts nothing on buyer rows; a long press posts 6 with the id.
    current()->clearEvent();
    ItemListCell* cell = row<ItemListCell>(table, 0);
    tapAt(centreOf(cell) - engine::Vec2(150, 0));
    EXPECT_EQ(current()->getEvent(), (State::StateEvent{0, 0}));
    holdAt(centreOf(cell) - engine::Vec2(150, 0));
    // The value is the id of item 8, which the last pass of the loop left in row 0.
    EXPECT_EQ(current()->getEvent(), (State::StateEvent{6, 8}));

    // Any kind other than 1: prices without check boxes, and offered rows lose their badge.
    ItemListTable* viewOnly = ItemListTable::createForBuyer(engine::Rect(0, 0, 640, 960), 0);
    EXPECT_EQ(viewOnly->getReason(), tovra::ItemListReason::BUYER_VIEW);
    // The old view is removed before attach() overwrites the member, which is the only pointer
    // this test has to it.
    current()->removeChild(view);
    attach(viewOnly);
    viewOnly->setDungeonBuyerItems({{1500033, tovra::MasterDungeonBuyerItemModel::select(1)[0]}});
    show(viewOnly, {carried("8", 1500033)});
    ItemListCell* priced = row<ItemListCell>(viewOnly, 0);
    EXPECT_NE(priced->getPrice(), nullptr);
    // The same offer gave a check box in the table of kind 1, so its absence here comes from the
    // kind of table and not from the offer.
    EXPECT_EQ(priced->getCheckBox(), nullptr);
    EXPECT_FALSE(priced->getParts().badge->isVisible());
}

}  // namespace
}  // namespace item_list_test
