// vantor::GridViewLayer<T>: the one recycling list widget. A layer inside a FastScrollView that
// holds a vector of elements and shows them as cells in rows of getColumnCount() columns.
// Only rows that meet the view's visible band have cells; cells that leave the band are hidden
// and kept in a pool, and the table class (which supplies the four pure operations) reuses
// them for rows that enter it. A tap on a cell calls the touch callback with the cell and a
// copy of its element. The template never looks inside an element.
//
// Easily missed:
//   - Row heights are read when the rows change (setData, refresh, or a changed row count or
//     column count), not every frame; a table whose heights change must call refresh().
//   - The band of each row follows one fixed rule: the bottom row's band is as high as the
//     lowest row, every other row's band as high as the row below it. With equal heights this
//     is exactly where each row is drawn.
//   - Recycling is by whole rows: every column of a visible row has its cell.
//   - A touch before setScroll is not claimed; a release after setData shrank the data below
//     the pressed index is dropped; a column count below 1 counts as 1.
//   - All cells are children of the layer; the layer never deletes a cell itself.
// Main thread only (scheduler and touch dispatch).
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "ui/FastScrollView.h"
#include "ui/UIUtil.h"

namespace vantor {

template <class T>
class GridViewLayer : public engine::Layer {
public:
    using TouchCallback = std::function<void(engine::Node*, T)>;

    // A drag this long or longer never selects a cell.
    static constexpr float TAP_MOVE_LIMIT = 64.f;

    ~GridViewLayer() override { unscheduleAllCallbacks(); }

    virtual float getOffsetX() const { return offsetX; }
    virtual void setOffsetX(float value) { offsetX = value; }
    virtual float getOffsetTop() const { return offsetTop; }
    virtual void setOffsetTop(float value) { offsetTop = value; }
    virtual float getOffsetBottom() const { return offsetBottom; }
    virtual void setOffsetBottom(float value) { offsetBottom = value; }
    virtual int getOffsetIndex() const { return offsetIndex; }
    virtual void setOffsetIndex(int value) { offsetIndex = value; }
    virtual TouchCallback getOnTouchCallback() const { return onTouchCallback; }
    virtual void setOnTouchCallback(TouchCallback callback) { onTouchCallback = std::move(callback); }

    // The cell that shows element `index`; `reused` is a hidden pooled cell or null.
    virtual engine::Node* getItem(engine::Node* reused, int index) = 0;
    // The column pitch; 0 for one-column lists.
    virtual float getItemWidth() = 0;
    // The height of row `row` (rows from 0 at the top).
    virtual float getItemHeight(int row) = 0;
    virtual int getColumnCount() = 0;

    bool init() override {
        if (!engine::Layer::init()) {
            return false;
        }
        scroll = nullptr;
        offsetX = offsetTop = offsetBottom = 0.f;
        offsetIndex = 0;
        visibleCells.clear();
        data.clear();
        onTouchCallback = nullptr;
        schedule([this](float dt) { updateVisibleRect(dt); }, 0.f, "GridViewLayer::updateVisibleRect");
        setUpTouchListener();
        return true;
    }

    void setScroll(FastScrollView* view) {
        scroll = view;
        if (view == nullptr) {
            return;
        }
        const engine::Size own = getContentSize();
        const engine::Size other = view->getContentSize();
        setContentSize(engine::Size(std::max(own.width, other.width), std::max(own.height, other.height)));
    }
    FastScrollView* getScroll() const { return scroll.get(); }

    void setData(const std::vector<T>& elements) {
        data = elements;
        readRows();
        float height = offsetTop + offsetBottom + (rowTops.empty() ? 0.f : rowTops.back());
        if (FastScrollView* view = scroll.get(); view != nullptr && height < view->getContentSize().height) {
            height = view->getContentSize().height;
        }
        setContentSize(engine::Size(getContentSize().width, height));
        recycleAll();
    }
    const std::vector<T>& getData() const { return data; }

    void prepare() {
        if (data.empty()) {
            return;
        }
        FastScrollView* view = scroll.get();
        const engine::Size viewSize = view != nullptr ? view->getContentSize() : engine::Size::Zero;
        int columns = 1;
        if (const float w = getItemWidth(); w > 0.f) {
            columns = static_cast<int>(viewSize.width / w);
        }
        int rowsToFill = 1;
        if (const float h = getItemHeight(0); h > 0.f) {
            rowsToFill = static_cast<int>(viewSize.height / h);
        }
        prepare(std::max(rowsToFill, 1), std::max(columns, 1));
    }

    void prepare(int rowsToFill, int columns) {
        long need = static_cast<long>(rowsToFill) * columns - static_cast<long>(reusePool.size());
        for (; need > 0; --need) {
            engine::Node* cell = getItem(nullptr, 0);
            if (cell == nullptr) {
                return;
            }
            cell->setVisible(false);
            if (cell->getParent() == nullptr) {
                addChild(cell);
            }
            reusePool.push_back(cell);
        }
    }

    // Every cell to the pool; cells reappear at the next frame's band update. Reads the row
    // heights again.
    void refresh() {
        recycleAll();
        readRows();
    }

    void updateVisibleRect(float frameTime) {
        (void)frameTime;
        FastScrollView* view = scroll.get();
        if (view == nullptr) {
            return;
        }
        const int columns = columnCount();
        const int rows = rowCount(columns);
        if (rows != cachedRows || columns != cachedColumns) {
            readRows();
        }
        engine::Layer* scrollLayer = view->getScrollLayer();
        const float scrollY = scrollLayer != nullptr ? scrollLayer->getPositionY() : 0.f;
        const float lo = -scrollY - offsetBottom - getPositionY();
        const float hi = lo + view->getContentSize().height;

        // No rows (an empty list): no band at all, and no clamp to the empty range 0..-1.
        int first = -1;
        int last = -1;
        if (rows >= 1) {
            first = 0;
            last = 0;
            if (const int r = rowAt(lo); r >= 0) last = r;
            if (const int r = rowAt(hi); r >= 0) first = r;
            first = std::clamp(first, 0, rows - 1);
            if (lo <= 0.f) last = rows - 1;
            last = std::clamp(last, 0, rows - 1);
        }

        if (lastVisibleRow >= 0 && lastVisibleRow > last) {
            for (int r = lastVisibleRow; r > last; --r) recycleRow(r, columns);
        }
        if (firstVisibleRow >= 0 && first > firstVisibleRow) {
            for (int r = first - 1; r >= firstVisibleRow; --r) recycleRow(r, columns);
        }
        if (first >= 0 && first <= last) {
            const float height = getContentSize().height;
            const float pitch = getItemWidth();
            const int count = static_cast<int>(data.size());
            for (int r = last; r >= first; --r) {
                for (int j = 0; j < columns; ++j) {
                    const int i = r * columns - offsetIndex + j;
                    if (i < 0 || i >= count) continue;
                    auto found = visibleCells.find(i);
                    if (found != visibleCells.end() && found->second != nullptr) continue;
                    engine::Node* reused = nullptr;
                    if (!reusePool.empty()) {
                        reused = reusePool.front();
                        reusePool.pop_front();
                    }
                    engine::Node* cell = getItem(reused, i);
                    if (cell == nullptr) continue;
                    cell->setVisible(true);
                    cell->setPosition(engine::Vec2(offsetX + j * pitch, height - offsetTop - rowTops[r]));
                    if (cell->getParent() == nullptr) addChild(cell);
                    visibleCells[i] = cell;
                }
            }
        }
        lastVisibleRow = last;
        firstVisibleRow = first;
    }

    void setUpTouchListener() {
        touchListener = engine::TouchListener::create();
        touchListener->setSwallow(false);
        touchListener->onBegan = [this](engine::Touch& t) { return touchBegan(t); };
        touchListener->onMoved = [this](engine::Touch& t) { touchMoved(t); };
        touchListener->onEnded = [this](engine::Touch& t) { touchEnded(t); };
        eventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    }

    // Inspection (tests and screens).
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    const std::deque<engine::Node*>& getReusePool() const { return reusePool; }
    // The cell now showing element `index`, or null.
    engine::Node* getVisibleCell(int index) const {
        auto found = visibleCells.find(index);
        return found == visibleCells.end() ? nullptr : found->second;
    }
    int getPressedIndex() const { return pressedIndex; }
    int getRowCount() { return rowCount(columnCount()); }

    // The row whose band (by the rule in the class comment) holds `v`, or -1; read from the
    // band edges kept since the rows last changed.
    int rowAt(float v) const {
        const int rows = static_cast<int>(rowTops.size());
        if (rows == 0 || !(v >= 0.f) || !(v < bandEdges.back())) {
            return -1;
        }
        // bandEdges[s] is the lower edge of the band of row rows-1-s, ascending.
        const auto above = std::upper_bound(bandEdges.begin(), bandEdges.end(), v);
        const int s = static_cast<int>(above - bandEdges.begin()) - 1;
        return rows - 1 - s;
    }

protected:
    GridViewLayer() = default;

    float offsetX = 0.f;
    float offsetTop = 0.f;
    float offsetBottom = 0.f;
    int offsetIndex = 0;
    TouchCallback onTouchCallback;
    engine::Weak<FastScrollView> scroll;
    std::vector<T> data;
    std::unordered_map<int, engine::Node*> visibleCells;
    std::deque<engine::Node*> reusePool;
    int lastVisibleRow = -1;
    int firstVisibleRow = -1;
    engine::TouchListener* touchListener = nullptr;  // held by the event dispatcher
    int pressedIndex = -1;
    engine::Vec2 pressPoint;
    engine::Weak<engine::RefCounted> pressState;

private:
    int columnCount() { return std::max(getColumnCount(), 1); }

    int rowCount(int columns) const {
        const long long sum = static_cast<long long>(offsetIndex) + static_cast<long long>(data.size());
        if (sum <= 0) {
            return 0;
        }
        const float exact = static_cast<float>(static_cast<unsigned>(sum)) / static_cast<float>(columns);
        return static_cast<int>(std::ceil(exact));
    }

    // Reads every row height once: the running sums from the top (row placement) and the band
    // edges from the bottom, accumulated in the same order as a bottom-up walk would.
    void readRows() {
        cachedColumns = columnCount();
        cachedRows = rowCount(cachedColumns);
        const int rows = cachedRows;
        std::vector<float> heights(static_cast<size_t>(rows));
        float minH = 2147483648.f;
        for (int r = 0; r < rows; ++r) {
            heights[r] = getItemHeight(r);
            if (heights[r] < minH) minH = heights[r];
        }
        rowTops.assign(static_cast<size_t>(rows), 0.f);
        float sum = 0.f;
        for (int r = 0; r < rows; ++r) {
            sum += heights[r];
            rowTops[r] = sum;
        }
        bandEdges.assign(static_cast<size_t>(rows) + (rows > 0 ? 1 : 0), 0.f);
        if (rows > 0) {
            float above = minH;
            bandEdges[1] = above;
            for (int s = 1; s < rows; ++s) {
                above += heights[rows - s];
                bandEdges[s + 1] = above;
            }
        }
    }

    void recycleAll() {
        for (auto& entry : visibleCells) {
            recycle(entry.second);
        }
        lastVisibleRow = firstVisibleRow = -1;
    }

    void recycle(engine::Node*& cell) {
        if (cell == nullptr) return;
        cell->setVisible(false);
        reusePool.push_back(cell);
        cell = nullptr;
    }

    void recycleRow(int r, int columns) {
        for (int j = 0; j < columns; ++j) {
            auto found = visibleCells.find(r * columns - offsetIndex + j);
            if (found != visibleCells.end()) recycle(found->second);
        }
    }

    void clearPress() {
        pressedIndex = -1;
        pressPoint = engine::Vec2::Zero;
    }

    bool touchBegan(engine::Touch& touch) {
        if (touch.id() != 0) {
            return false;
        }
        clearPress();
        FastScrollView* view = scroll.get();
        if (view == nullptr) {
            return false;
        }
        const engine::Vec2 location = touch.location();
        if (!UIUtil::getGlobalBoundingRect(view).containsPoint(location)) {
            return false;
        }
        for (const auto& [index, cell] : visibleCells) {
            if (cell != nullptr && UIUtil::getGlobalBoundingRect(cell).containsPoint(location)) {
                pressedIndex = index;
                pressPoint = location;
                pressState = StateManager::getInstance()->getCurrent();
                return true;
            }
        }
        return false;
    }

    void touchMoved(engine::Touch& touch) {
        if (touch.location().distance(pressPoint) >= TAP_MOVE_LIMIT) {
            clearPress();
        }
    }

    void touchEnded(engine::Touch& touch) {
        (void)touch;
        const int index = pressedIndex;
        clearPress();
        if (index < 0 || index >= static_cast<int>(data.size()) || !onTouchCallback) {
            return;
        }
        engine::RefCounted* current = StateManager::getInstance()->getCurrent();
        if (current == nullptr || pressState.get() != current) {
            return;
        }
        TouchCallback callback = onTouchCallback;
        callback(getVisibleCell(index), data[static_cast<size_t>(index)]);
    }

    std::vector<float> rowTops;    // rowTops[r]: sum of the heights of rows 0..r
    std::vector<float> bandEdges;  // ascending lower edges of the bands, bottom row first
    int cachedRows = 0;
    int cachedColumns = 1;
};

// The one-column form.
template <class T>
class ListViewLayer : public GridViewLayer<T> {
public:
    float getItemWidth() override { return 0.f; }
    int getColumnCount() override { return 1; }

protected:
    ListViewLayer() = default;
};

}  // namespace vantor
