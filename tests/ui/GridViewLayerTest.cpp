// vantor::GridViewLayer and ListViewLayer in a FastScrollView on the running scene: geometry,
// the visible band and its recycling, the pool, and the tap rules.
//
// The standard library's own checks are on here, so that a call outside its preconditions in
// the grid's per-frame step (a clamp to an empty range) aborts the test.
#ifndef _GLIBCXX_ASSERTIONS
#define _GLIBCXX_ASSERTIONS 1
#endif
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bridge/Transaction.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "tests/ui/CountingGrid.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/FastScrollView.h"
#include "ui/GridViewLayer.h"

namespace widget_test {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

using grid_test::CountingGrid;

// The fixture puts a scroll view on the scene, and tests attach a CountingGrid to it, which counts
// the cells it creates and reuses. The grid works out its visible rows in a per-frame step, so
// after new data or a scroll a frame has to pass before cells are read. Touches go through the
// fixture's down, move and up, and the taps they cause are collected in taps and tappedCells.
class GridViewLayerTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The base sets up the scene root that the view is added to, so it has to run first.
        WidgetFixture::SetUp();
        // A 640 x 400 view whose rectangle is (0, 100, 640, 400).
        view = vantor::FastScrollView::create();
        view->setContentSize(Size(640, 400));
        view->setPosition(Vec2(320, 300));
        root->addChild(view);
    }

    // The screens' calling order.
    CountingGrid* attach(int columns, float pitch, bool withPrepare = true) {
        CountingGrid* grid = CountingGrid::create(columns, pitch);
        grid->setPosition(Vec2(0, 0));
        // The view comes before prepare, because prepare takes the number of cells to pool from
        // the view's size.
        grid->setScroll(view);
        if (withPrepare) grid->prepare();
        grid->setOnTouchCallback([this](Node* cell, int element) {
            taps.push_back(element);
            tappedCells.push_back(cell);
        });
        // The grid hangs on the scroll layer, not on the view itself, so it moves when the layer
        // is scrolled.
        view->getScrollLayer()->addChild(grid);
        return grid;
    }
    void fill(CountingGrid* grid, int count) {
        std::vector<int> elements;
        // Elements are 100 above their index, so a callback that passed the index instead of the
        // element would be noticed.
        for (int i = 0; i < count; ++i) elements.push_back(100 + i);
        grid->setData(elements);
        // The content height follows from the data, and the top position follows from the scroll
        // size, so these calls keep this order. The frame afterwards fills the visible rows.
        view->setScrollSize(grid->getContentSize());
        view->scrollToTop();
        engine::testing::stepFrames(1);
    }
    // y is the layer's position: 0 shows the bottom of the list and -(content height - view
    // height) the top. For 1000 px of rows in the 400 px view the top is at -600.
    void scrollTo(float y) {
        view->getScrollLayer()->setPosition(Vec2(0, y));
        engine::testing::stepFrames(1);
    }
    // World point of the centre of the cell showing element `index`.
    Vec2 centreOf(CountingGrid* grid, int index) {
        // Cells exist only for visible rows, so an index that is scrolled away gives null. The
        // expectation then fails and the origin is returned instead of a crash.
        Node* cell = grid->getVisibleCell(index);
        EXPECT_NE(cell, nullptr);
        return cell == nullptr ? Vec2() : cell->convertToWorldSpace(Vec2(100, 50));
    }

    vantor::FastScrollView* view = nullptr;
    std::vector<int> taps;
    std::vector<Node*> tappedCells;
};

TEST_F(GridViewLayerTest, OffsetIndexLeavesEmptyPositionsAndShortListsHangFromTheTop) {
    CountingGrid* grid = attach(3, 200);
    grid->setOffsetTop(10);
    grid->setOffsetIndex(2);
    fill(grid, 4);
    // Two empty positions and four elements take six places, which is two rows of three.
    EXPECT_EQ(grid->getRowCount(), 2);
    EXPECT_EQ(grid->getContentSize().height, 400);  // the view's height, not 10 + 200
    struct Case {
        int index;
        Vec2 at;
    };
    // Index 0 lands on place 2, the third column of the top row, at y 400 - 10 - 100 = 290. Index
    // 1 opens the second row, 100 lower.
    for (const Case& c : {Case{0, {400, 290}}, Case{1, {0, 190}}, Case{2, {200, 190}}, Case{3, {400, 190}}}) {
        Node* cell = grid->getVisibleCell(c.index);
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(cell->getPosition(), c.at) << c.index;
        EXPECT_TRUE(cell->isVisible());
    }
    EXPECT_EQ(grid->getFirstVisibleRow(), 0);
    EXPECT_EQ(grid->getLastVisibleRow(), 1);
}

// An empty list has no rows and no visible band, frame after frame, also after its rows went.
TEST_F(GridViewLayerTest, AnEmptyListShowsNoRowsEveryFrame) {
    CountingGrid* grid = attach(3, 200);
    // Covers a list that starts empty, one that is filled, and one emptied after it had cells.
    for (const int count : {0, 4, 0}) {
        SCOPED_TRACE(count);
        fill(grid, count);
        engine::testing::stepFrames(3);
        const bool empty = count == 0;
        EXPECT_EQ(grid->getRowCount(), empty ? 0 : 2);
        // -1 stands for no visible row at both ends. It has to hold on later frames too, since the
        // rows are worked out again each time.
        EXPECT_EQ(grid->getFirstVisibleRow(), empty ? -1 : 0);
        EXPECT_EQ(grid->getLastVisibleRow(), empty ? -1 : 1);
        EXPECT_EQ(grid->getVisibleCell(0) == nullptr, empty);
    }
}

TEST_F(GridViewLayerTest, ScrollingOneRowRecyclesOneRowFromThePoolFront) {
    CountingGrid* grid = attach(3, 200);
    EXPECT_EQ(grid->getReusePool().size(), 0u);  // nothing to prepare for an empty list
    std::vector<int> elements(30, 0);
    grid->setData(elements);  // 10 rows, layer 1000 high
    grid->prepare();          // 4 rows x 3 columns fit the view
    // 400 / 100 rows by 640 / 200 columns makes 4 x 3 cells.
    EXPECT_EQ(grid->getReusePool().size(), 12u);
    view->setScrollSize(grid->getContentSize());
    view->scrollToTop();
    engine::testing::stepFrames(1);
    EXPECT_EQ(grid->getFirstVisibleRow(), 0);
    EXPECT_EQ(grid->getLastVisibleRow(), 3);
    // The first frame takes all the pooled cells, so the next new row has to be created.
    EXPECT_EQ(grid->getReusePool().size(), 0u);
    EXPECT_EQ(grid->reusedItems, 12);

    scrollTo(-500);  // rows 0..4 meet the band; row 4 is new
    EXPECT_EQ(grid->getLastVisibleRow(), 4);
    // The pool was empty, so row 4 was created and the reuse count stays at 12.
    EXPECT_EQ(grid->reusedItems, 12);
    // Remembered now, because row 0 is about to leave and its cells can then no longer be found by
    // index.
    const std::vector<Node*> top = {grid->getVisibleCell(0), grid->getVisibleCell(1), grid->getVisibleCell(2)};

    scrollTo(-400);  // rows 1..5: row 0 leaves, row 5 takes its cells in order
    // The view now covers 400 to 800 of the layer. Row bands include their lower edge but not
    // their upper one, so 800 belongs to row 1 and 400 to row 5.
    EXPECT_EQ(grid->getFirstVisibleRow(), 1);
    EXPECT_EQ(grid->getLastVisibleRow(), 5);
    // Row 5 used the three cells of row 0, so none had to be created.
    EXPECT_EQ(grid->reusedItems, 15);
    EXPECT_EQ(grid->getReusePool().size(), 0u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(grid->getVisibleCell(j), nullptr);
        Node* cell = grid->getVisibleCell(15 + j);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, top[size_t(j)]) << j;
        EXPECT_EQ(cell->getTag(), 15 + j);
        EXPECT_EQ(cell->getPosition(), Vec2(200.f * j, 400));  // 1000 - 6 x 100
        EXPECT_TRUE(cell->isVisible());
    }
}

TEST_F(GridViewLayerTest, ScrollingTheWholeListKeepsCellsToTheBand) {
    CountingGrid* grid = attach(3, 200);
    std::vector<int> elements(30000, 0);  // 10,000 rows
    grid->setData(elements);
    grid->prepare();
    const int pooled = int(grid->getReusePool().size());
    view->setScrollSize(grid->getContentSize());
    view->scrollToTop();
    engine::testing::stepFrames(1);
    // Two rows beyond the four that fit may be alive, plus the pooled cells: 6 x 3 + 12 = 30, for
    // a list of 30,000 elements.
    const int bound = (400 / 100 + 2) * 3 + pooled;
    // Finger drags first: 10 px steps leave no glide.
    for (int drag = 0; drag < 20; ++drag) {
        down(Vec2(320, 150));
        for (int step = 1; step <= 30; ++step) {
            move(Vec2(320, 150.f + 10.f * step));
            engine::testing::stepFrames(1);
        }
        up(Vec2(320, 450));
        engine::testing::stepFrames(1);
    }
    const float dragged = view->getScrollLayer()->getPositionY();
    // The start is -999,600, and twenty drags of 300 px bring the layer to -993,600.
    EXPECT_NEAR(dragged, -(1000000.f - 400.f) + 20 * 300.f, 1.f);
    // 6,000 px is 60 rows, but the top edge falls on the border between rows 59 and 60, so row 59
    // may still count as visible.
    EXPECT_GE(grid->getFirstVisibleRow(), 59);
    EXPECT_LE(grid->created(), bound);
    // Then the rest of the way at an uneven pace.
    for (float y = dragged; y < 0.f; y += 37.f) {
        scrollTo(y);
        ASSERT_LE(grid->created(), bound) << y;
    }
    // The loop ends before it reaches 0, so the bottom is set explicitly.
    scrollTo(0);
    EXPECT_EQ(grid->getLastVisibleRow(), 9999);
    EXPECT_NE(grid->getVisibleCell(29999), nullptr);
    EXPECT_LE(grid->created(), bound);
    // Nearly all the elements were asked for on the way, while the number of cells stayed within
    // the bound.
    EXPECT_GT(grid->items, 29000);
}

TEST_F(GridViewLayerTest, PrepareCountsThePoolAndFillsAtLeastOneCell) {
    CountingGrid* list = attach(1, 0);
    fill(list, 2);
    struct Case {
        int rows, columns;
        size_t pool;
    };
    list->refresh();  // both cells to the pool: 2
    // prepare tops the pool up to rows x columns and does not shrink it. 5 x 1 adds three cells to
    // the two, 4 x 1 leaves five, and 2 x 3 adds one.
    for (const Case& c : {Case{5, 1, 5}, Case{4, 1, 5}, Case{2, 3, 6}}) {
        list->prepare(c.rows, c.columns);
        EXPECT_EQ(list->getReusePool().size(), c.pool) << c.rows << "x" << c.columns;
    }
    // Rows taller than the view and columns wider than it still prepare one cell.
    CountingGrid* wide = attach(1, 1000);
    // A 900 px row in a 400 px view and a 1000 px column in a 640 px one divide to zero, so a
    // lower bound of one cell is needed.
    wide->heights = {900};
    fill(wide, 1);
    wide->refresh();
    const size_t before = wide->getReusePool().size();
    wide->prepare();
    EXPECT_EQ(wide->getReusePool().size(), std::max<size_t>(before, 1));
}

TEST_F(GridViewLayerTest, BandSearchMatchesTheRowWalk) {
    CountingGrid* grid = attach(1, 0, false);
    // The seed is fixed, so a failing round comes back the same on the next run.
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        grid->heights.clear();
        const int rows = 1 + int(random() % 40);
        for (int r = 0; r < rows; ++r) grid->heights.push_back(float(20 + random() % 180));
        fill(grid, rows);
        // The walk: bottom row band [0, minH), each next band as high as the row just tested.
        float minH = 2147483648.f;
        for (int r = 0; r < rows; ++r) minH = std::min(minH, grid->heightOf(r));
        float total = minH;
        // The upper end of the walk below. Heights of 50, 80 and 30 from the top give a smallest
        // height of 30 and the bands [0, 30), [30, 60) and [60, 140), so the total is 140.
        for (int r = rows - 1; r > 0; --r) total += grid->heightOf(r);
        for (int probe = 0; probe < 50; ++probe) {
            // Probes run from 100 below the list to about 100 above it, so they also hit positions
            // without a row, where both sides must say -1. Every second probe is off the whole
            // pixels.
            const float v = float(int(random() % int(total + 200.f)) - 100) + (probe % 2 ? 0.5f : 0.f);
            int walked = -1;
            float below = 0.f, above = minH;
            for (int r = rows - 1; r >= 0; --r) {
                if (below <= v && v < above) walked = r;
                below = above;
                above += grid->heightOf(r);
            }
            EXPECT_EQ(grid->rowAt(v), walked) << "rows " << rows << " v " << v;
        }
    }
}

TEST_F(GridViewLayerTest, HeightsAreReadWhenRowsChangeNotEveryFrame) {
    CountingGrid* grid = attach(1, 0, false);
    fill(grid, 50);
    const int reads = grid->heightReads;
    engine::testing::stepFrames(30);
    scrollTo(-300);
    // Neither idle frames nor a scroll that shows other rows may read heights again; the sums from
    // the last change of rows are kept.
    EXPECT_EQ(grid->heightReads, reads);
    // The empty position pushes the last of the 50 elements into row 51, so the stored heights no
    // longer fit.
    grid->setOffsetIndex(1);  // one more row
    engine::testing::stepFrames(1);
    EXPECT_GT(grid->heightReads, reads);
}

TEST_F(GridViewLayerTest, TapsFollowTheMoveLimitAndTheSameStateRule) {
    CountingGrid* grid = attach(1, 0);
    fill(grid, 3);
    const Vec2 p = centreOf(grid, 1);
    struct Case {
        const char* what;
        float moved;
        bool taps;
    };
    // The limit itself is already too far: 63 px is a tap and 64 px is a drag.
    for (const Case& c : {Case{"still", 0, true}, Case{"63 px", 63, true}, Case{"64 px", 64, false}}) {
        taps.clear();
        down(p);
        move(p + Vec2(c.moved, 0));
        up(p + Vec2(c.moved, 0));
        EXPECT_EQ(taps.size(), c.taps ? 1u : 0u) << c.what;
        if (c.taps && !taps.empty()) {
            EXPECT_EQ(taps[0], 101);
            EXPECT_EQ(tappedCells[0], grid->getVisibleCell(1));
        }
    }

    taps.clear();
    down(p, 1);  // a second finger is never claimed
    up(p, 1);
    EXPECT_TRUE(taps.empty());

    down(p);  // a dialog pushed while the finger is down
    // The state on top at release differs from the one at press, so the tap is dropped.
    StateManager::getInstance()->pushState(button_test::RecordingState::create(), nullptr);
    up(p);
    EXPECT_TRUE(taps.empty());
    // The earlier state has to be back before the next press.
    StateManager::getInstance()->popState();

    down(p);  // the data shrank below the pressed index
    // One element is left, so the pressed index 1 no longer exists at release. The tap is dropped
    // and the index reset.
    grid->setData({7});
    up(p);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(grid->getPressedIndex(), -1);

    // The view covers y 100 to 500, so a touch at 50 is below it.
    down(Vec2(320, 50));  // outside the view
    EXPECT_EQ(grid->getPressedIndex(), -1);
    up(Vec2(320, 50));
}

TEST_F(GridViewLayerTest, TouchesBeforeTheScrollViewAreNotClaimed) {
    CountingGrid* grid = CountingGrid::create(1, 0);
    root->addChild(grid);
    grid->setData({1, 2});
    engine::testing::stepFrames(2);  // no band update without a view
    EXPECT_EQ(grid->getFirstVisibleRow(), -1);
    // Without a view there is no rectangle to test the touch against, so the press is not taken.
    down(Vec2(100, 900));
    EXPECT_EQ(grid->getPressedIndex(), -1);
    up(Vec2(100, 900));
}

TEST_F(GridViewLayerTest, ColumnCountBelowOneCountsAsOne) {
    CountingGrid* grid = attach(0, 0);
    fill(grid, 3);
    // Zero columns would otherwise be the divisor of the row count; counted as one, they give a
    // row per element.
    EXPECT_EQ(grid->getRowCount(), 3);
    EXPECT_NE(grid->getVisibleCell(2), nullptr);
}

// The template compiles for every kind of element the screens use.
struct Model {};
// The least a list has to supply: a cell, reused when one is offered, and a row height.
template <class T>
class PlainList : public vantor::ListViewLayer<T> {
public:
    static PlainList* create() { return engine::twoPhaseCreate(new PlainList()); }
    Node* getItem(Node* reused, int) override { return reused != nullptr ? reused : Node::create(); }
    float getItemHeight(int) override { return 50.f; }
};

// Stores one element and calls the stored callback directly, without touches or a scene. This
// makes the compiler build the copying of T into the list, through the callback and out again.
template <class T>
void tapOnce(GridViewLayerTest* test, const T& element, T& received) {
    (void)test;
    PlainList<T>* list = PlainList<T>::create();
    list->setOnTouchCallback([&received](Node*, T copy) { received = copy; });
    list->setData({element});
    EXPECT_EQ(list->getData().size(), 1u);
    // The callback ignores the cell, so null will do.
    list->getOnTouchCallback()(nullptr, list->getData()[0]);
}

TEST_F(GridViewLayerTest, TemplateServesEveryElementKind) {
    int i = 0;
    tapOnce(this, 5, i);
    EXPECT_EQ(i, 5);
    std::string s;
    tapOnce(this, std::string("box"), s);
    EXPECT_EQ(s, "box");
    auto shared = std::make_shared<Model>();
    std::shared_ptr<Model> sharedOut;
    tapOnce(this, shared, sharedOut);
    EXPECT_EQ(sharedOut, shared);
    // The list has to be alive here still, since one of the three references is its copy.
    EXPECT_EQ(shared.use_count(), 3);  // the list's copy, ours and the callback's result
    std::tuple<std::shared_ptr<Model>, bool> tuple{shared, true}, tupleOut;
    tapOnce(this, tuple, tupleOut);
    EXPECT_TRUE(std::get<1>(tupleOut));
    tarnix::Transaction transaction(tarnix::TransactionType(1), "2026-01-01", "buy", 3, 2, 1.5, "", "", "$1.50");
    tarnix::Transaction transactionOut(tarnix::TransactionType(1), "", "", 0, 0, 0, "", "", "");
    tapOnce(this, transaction, transactionOut);
    EXPECT_EQ(transactionOut.reason(), "buy");
}

TEST_F(GridViewLayerTest, RefillsAndClosingLeaveNoLiveObjects) {
    // Objects waiting in the release pool would be counted in the baseline and then vanish, so
    // they are cleared first.
    engine::testing::drainReleasePool();
    engine::testing::stepFrames(1);
    const size_t before = engine::testing::liveObjectCount();
    {
        CountingGrid* grid = attach(3, 200);
        // Sizes run from 1 to 40 over and over, so the list both grows and collapses, and cells
        // pass through the pool.
        for (int round = 0; round < 1000; ++round) {
            fill(grid, 1 + round % 40);
        }
        grid->removeFromParent();
    }
    // Removed objects are counted until the pool is drained. The scroll view stays and is part of
    // both counts.
    engine::testing::drainReleasePool();
    engine::testing::stepFrames(1);
    EXPECT_EQ(engine::testing::liveObjectCount(), before);
}

}  // namespace
}  // namespace widget_test
