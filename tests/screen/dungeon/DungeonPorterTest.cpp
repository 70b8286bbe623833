// The porter item list over a real dungeon scene: OK only with a checked item, a refused
// confirmation keeps the checks, and a paid one (the loopback server's porter action) shows
// the success message whose closing pops the list; with nothing carried it says so.
#include <gtest/gtest.h>

#include <vector>

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "screen/items/ItemDetailDialog.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "ui/ToggleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonPorterItemListState;

class DungeonPorterTest : public RunScreenFixture {
protected:
    DungeonPorterItemListState* open() {
        list = DungeonPorterItemListState::create();
        closed = false;
        StateManager::getInstance()->pushState(list, [this](State::StateEvent) { closed = true; });
        seconds(0.5f);
        return list;
    }
    // OK and cancel by their buttons (any value), a row's check and uncheck by its check box.
    void press(int event, int value = -1) {
        ASSERT_TRUE(test_support::tap(list, event, value));
        frames(1);
    }
    DungeonPorterItemListState* list = nullptr;
    bool closed = false;
};

bool hasText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<tovra::DefaultLabel*>(node); label && label->getString() == text) return true;
    for (auto* child : node->getChildren())
        if (hasText(child, text)) return true;
    return false;
}

TEST_F(DungeonPorterTest, NothingCarriedSaysSoAndOkStaysOff) {
    d()->setItems({});
    open();
    EXPECT_TRUE(hasText(list, tovra::MasterGameTextModel::get("txt_porter_item_none")));
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    EXPECT_TRUE(engine::testing::tapNode(list->getOkButton()).delivered);  // a finger on the grey button
    frames(1);
    EXPECT_EQ(top(), list);  // no confirmation without a checked item
    press(DungeonPorterItemListState::EVENT_CANCEL);
    seconds(1.f);
    EXPECT_TRUE(closed);
    expectLocksReturned();
}

TEST_F(DungeonPorterTest, OkFollowsTheChecksAndARefusalKeepsThem) {
    d()->setItems({item("11", 1), item("12", 2)});
    open();
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    press(DungeonPorterItemListState::EVENT_CHECK, 11);
    EXPECT_TRUE(list->getOkButton()->getEnabled());
    press(DungeonPorterItemListState::EVENT_UNCHECK, 11);
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    press(DungeonPorterItemListState::EVENT_CHECK, 11);
    press(DungeonPorterItemListState::EVENT_CHECK, 12);
    press(DungeonPorterItemListState::EVENT_OK);
    auto* confirm = dynamic_cast<tovra::DungeonPorterConfirmDialog*>(top());
    ASSERT_NE(confirm, nullptr);
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_NO));
    seconds(1.f);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(list->getCheckedItems(), (std::set<int>{11, 12}));
    EXPECT_EQ(d()->getItems().size(), 2u);
    press(DungeonPorterItemListState::EVENT_CANCEL);
    seconds(1.f);
    expectLocksReturned();
}

TEST_F(DungeonPorterTest, APaidConfirmationShowsTheSuccessWhoseClosingPopsTheList) {
    d()->setItems({item("11", 1), item("12", 2)});
    tovra::UserDataManager::getInstance()->setTotalGems(tovra::MasterPriceModel::get("porter_cost"));
    server.queueAnswer("dungeon/porter", Answer::json("{}"));
    open();
    press(DungeonPorterItemListState::EVENT_CHECK, 12);
    press(DungeonPorterItemListState::EVENT_OK);
    auto* confirm = dynamic_cast<tovra::DungeonPorterConfirmDialog*>(top());
    ASSERT_NE(confirm, nullptr);
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_YES));
    pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
    auto* success = dynamic_cast<tovra::MessageDialog*>(top());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(lastAction(), "dungeon/porter");
    EXPECT_FALSE(closed);  // the list waits, animated out, under the message
    ASSERT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(d()->getItems()[0]->getUserItemId(), "11");
    seconds(0.5f);
    tapAt({320.f, 480.f});
    seconds(1.f);
    EXPECT_TRUE(closed);
    expectLocksReturned();
}

// The visible check boxes under a node.
void findBoxes(engine::Node* node, std::vector<tovra::ToggleButton*>& out) {
    if (auto* box = dynamic_cast<tovra::ToggleButton*>(node); box && box->isVisible()) out.push_back(box);
    for (auto* child : node->getChildren()) findBoxes(child, out);
}

TEST_F(DungeonPorterTest, AnItemWhoseIdPassesTheIntRangeOpensAndIsOffered) {
    // An owned item's id beyond the int range: its row posts a saturated value.
    d()->setItems({item("123456789012", 1)});
    open();
    std::vector<tovra::ToggleButton*> boxes;
    findBoxes(list, boxes);
    ASSERT_EQ(boxes.size(), 1u);
    tovra::ToggleButton* box = boxes.front();
    const engine::Vec2 boxAt = box->convertToWorldSpaceAR(engine::Vec2::Zero);
    tapAt(boxAt);
    frames(2);
    ASSERT_EQ(list->getCheckedItems().size(), 1u);
    ASSERT_TRUE(list->getOkButton()->getEnabled());

    // A long press on the row opens the item's detail.
    engine::testing::longPress(box->getParent()->convertToWorldSpace(engine::Vec2(300.f, 80.f)), 1.f);
    frames(2);
    auto* detail = dynamic_cast<tovra::ItemDetailDialog*>(top());
    ASSERT_NE(detail, nullptr);
    StateManager::getInstance()->popState();
    seconds(0.5f);
    ASSERT_EQ(top(), list);

    // The confirmation offers it at its price.
    tapAt(list->getOkButton()->convertToWorldSpaceAR(engine::Vec2::Zero));
    frames(2);
    auto* confirm = dynamic_cast<tovra::DungeonPorterConfirmDialog*>(top());
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->getItems().size(), 1u);
    EXPECT_EQ(confirm->getItems()[0]->getUserItemId(), "123456789012");
    EXPECT_EQ(confirm->getPrice(), tovra::MasterPriceModel::get("porter_cost"));
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_NO));
    seconds(1.f);
    press(DungeonPorterItemListState::EVENT_CANCEL);
    seconds(1.f);
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
