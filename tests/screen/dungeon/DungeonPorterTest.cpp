// The porter item list over a real dungeon scene: OK only with a checked item, a refused
// confirmation keeps the checks, and a paid one (the loopback server's porter action) shows
// the success message whose closing pops the list; with nothing carried it says so.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"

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
    // What a row's check box posts.
    void post(int event, int value) {
        list->setEvent(event, value);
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
    post(DungeonPorterItemListState::EVENT_OK, 0);
    EXPECT_EQ(top(), list);  // no confirmation without a checked item
    post(DungeonPorterItemListState::EVENT_CANCEL, 0);
    seconds(1.f);
    EXPECT_TRUE(closed);
    expectLocksReturned();
}

TEST_F(DungeonPorterTest, OkFollowsTheChecksAndARefusalKeepsThem) {
    d()->setItems({item("11", 1), item("12", 2)});
    open();
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    post(DungeonPorterItemListState::EVENT_CHECK, 11);
    EXPECT_TRUE(list->getOkButton()->getEnabled());
    post(DungeonPorterItemListState::EVENT_UNCHECK, 11);
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    post(DungeonPorterItemListState::EVENT_CHECK, 11);
    post(DungeonPorterItemListState::EVENT_CHECK, 12);
    post(DungeonPorterItemListState::EVENT_OK, 0);
    auto* confirm = dynamic_cast<tovra::DungeonPorterConfirmDialog*>(top());
    ASSERT_NE(confirm, nullptr);
    seconds(0.5f);
    confirm->setEvent(tovra::DungeonPorterConfirmDialog::EVENT_NO, 0);
    seconds(1.f);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(list->getCheckedItems(), (std::set<int>{11, 12}));
    EXPECT_EQ(d()->getItems().size(), 2u);
    post(DungeonPorterItemListState::EVENT_CANCEL, 0);
    seconds(1.f);
    expectLocksReturned();
}

TEST_F(DungeonPorterTest, APaidConfirmationShowsTheSuccessWhoseClosingPopsTheList) {
    d()->setItems({item("11", 1), item("12", 2)});
    tovra::UserDataManager::getInstance()->setTotalGems(tovra::MasterPriceModel::get("porter_cost"));
    server.queueAnswer("dungeon/porter", Answer::json("{}"));
    open();
    post(DungeonPorterItemListState::EVENT_CHECK, 12);
    post(DungeonPorterItemListState::EVENT_OK, 0);
    auto* confirm = dynamic_cast<tovra::DungeonPorterConfirmDialog*>(top());
    ASSERT_NE(confirm, nullptr);
    seconds(0.5f);
    confirm->setEvent(tovra::DungeonPorterConfirmDialog::EVENT_YES, 0);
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

}  // namespace
}  // namespace dungeon_scene_test
