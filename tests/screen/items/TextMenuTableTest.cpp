// tovra::TextMenuTable and TextMenuCell in a FastScrollView on the running scene: rows refilled
// in place, colours, badge and subtitle, empty menus and the tap callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "model/SortItemModel.h"
#include "screen/items/TextMenuCell.h"
#include "screen/items/TextMenuTable.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"

namespace items_test {
namespace {

using engine::Size;
using engine::Vec2;
using tovra::SortItemModel;
using tovra::TextMenuCell;
using tovra::TextMenuTable;

// Each test gets one view and one menu. Rows go in through show() and come back through row(),
// while taps collect in tapped. The raw pointers stay usable because the view is added under root
// and the menu under the view's scroll layer.
class TextMenuTableTest : public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        png("image/ui/label_new.png", 80, 40);
        view = vantor::FastScrollView::create();
        view->setContentSize(Size(610, 480));
        view->setPosition(Vec2(320, 480));
        root->addChild(view);
        menu = TextMenuTable::create();
        ASSERT_NE(menu, nullptr);
        // The view already has its 610 by 480 size when the menu receives it, and prepare() runs
        // after that.
        menu->setScroll(view);
        menu->prepare();
        view->getScrollLayer()->addChild(menu);
        menu->setOnTouchCallback([this](engine::Node*, std::shared_ptr<SortItemModel> option) {
            root->setEvent(option->getEvent(), 0);  // the menu's callback, as its owner posts it
            tapped.push_back(option);
        });
    }
    // Can be called repeatedly on the same menu. setModel() comes first because the scroll size is
    // read from the content height it produces. The view then returns to the top, and one frame
    // runs before a test looks at the rows.
    void show(const std::vector<std::shared_ptr<SortItemModel> >& rows) {
        menu->setModel(rows);
        view->setScrollSize(menu->getContentSize());
        view->scrollToTop();
        engine::testing::stepFrames(1);
    }
    // The cast has no run-time check. A null from getVisibleCell() stays null, so check the result
    // before using it.
    TextMenuCell* row(int index) { return static_cast<TextMenuCell*>(menu->getVisibleCell(index)); }

    vantor::FastScrollView* view = nullptr;
    TextMenuTable* menu = nullptr;
    std::vector<std::shared_ptr<SortItemModel> > tapped;
};

TEST_F(TextMenuTableTest, EmptyMenuHasNoRowsAndTheViewsHeight) {
    show({});
    EXPECT_EQ(menu->getRowCount(), 0);
    // Zero rows would add up to a height of 0, but the content keeps the view's 480.
    EXPECT_EQ(menu->getContentSize().height, 480);
    EXPECT_EQ(menu->getVisibleCell(0), nullptr);
}

TEST_F(TextMenuTableTest, RowsAreNinetySixHighAndExtendTheContent) {
    std::vector<std::shared_ptr<SortItemModel> > rows;
    // The arguments are caption, event, new flag, enabled flag and subtitle.
    for (int i = 0; i < 8; ++i) rows.push_back(SortItemModel::create("row " + std::to_string(i), 10 + i, false, true, ""));
    show(rows);
    EXPECT_EQ(menu->getContentSize().height, 8 * 96);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->getContentSize(), Size(612, 96));
    EXPECT_EQ(row(0)->getTag(), 0);
    // Positions count up from the bottom of the content, so the first row sits highest, at 768 -
    // 96 = 672.
    EXPECT_EQ(row(0)->getPosition().y, 8 * 96 - 96);
    EXPECT_EQ(row(0)->getCaption()->getString(), "row 0");
    // At the top, the 480 high view fits exactly five rows of 96, which makes index 4 the last one
    // fully in view.
    EXPECT_EQ(row(4)->getCaption()->getString(), "row 4");
}

TEST_F(TextMenuTableTest, ReusedRowShowsOnlyTheNewOption) {
    show({SortItemModel::create("Old", 1, true, false, "a subtitle")});
    TextMenuCell* cell = row(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getCaption()->getColor(), tovra::ColorCode::TEXT_DISABLE);
    EXPECT_TRUE(cell->getNewBadge()->isVisible());
    EXPECT_EQ(cell->getSubtitle()->getString(), "a subtitle");
    EXPECT_EQ(cell->getSubtitle()->getColor(), tovra::ColorCode::TEXT_DISABLE);

    // Each argument differs from the first option, so anything left over from it would show.
    show({SortItemModel::create("New", 2, false, true, "")});
    ASSERT_EQ(row(0), cell);  // the same row, refilled
    EXPECT_EQ(cell->getCaption()->getString(), "New");
    EXPECT_EQ(cell->getCaption()->getColor(), tovra::ColorCode::WHITE);
    EXPECT_FALSE(cell->getNewBadge()->isVisible());
    // The subtitle stays, blank; the caption keeps mid height.
    EXPECT_EQ(cell->getSubtitle()->getString(), "");
    EXPECT_EQ(cell->getCaption()->getPosition(), Vec2(32, 48));
}

TEST_F(TextMenuTableTest, TapReachesTheCallbackAlsoForADisabledRow) {
    show({SortItemModel::create("On", 31, false, true, ""), SortItemModel::create("Off", 32, false, false, "")});
    // Tapping the lower row first makes the order in tapped differ from the row order, and leaves
    // 31 as the last event posted.
    for (int index : {1, 0}) {
        const Vec2 at = row(index)->convertToWorldSpace(Vec2(300, 48));
        down(at);
        up(at);
    }
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(tapped[0]->getView(), "Off");
    EXPECT_EQ(tapped[1]->getView(), "On");
    EXPECT_EQ(root->getEvent(), (State::StateEvent{31, 0}));
}

}  // namespace
}  // namespace items_test
