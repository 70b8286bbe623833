// A test table for the recycling grid: cells are plain 200-wide nodes tagged with their element
// index, rows 100 high unless `heights` says otherwise; it counts the cells it is asked for,
// the pooled cells it was handed and the row heights it was asked.
#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/GridViewLayer.h"

namespace grid_test {

using engine::Node;
using engine::Size;

class CountingGrid : public vantor::GridViewLayer<int> {
public:
    static CountingGrid* create(int columns, float pitch) {
        return engine::twoPhaseCreate(new CountingGrid(columns, pitch));
    }
    Node* getItem(Node* reused, int index) override {
        ++items;
        if (reused != nullptr) ++reusedItems;
        Node* cell = reused != nullptr ? reused : Node::create();
        cell->setContentSize(Size(200, heightOf(0)));
        cell->setTag(index);
        return cell;
    }
    float getItemWidth() override { return pitch; }
    float getItemHeight(int row) override {
        ++heightReads;
        return heightOf(row);
    }
    int getColumnCount() override { return columns; }
    float heightOf(int row) const { return heights.empty() ? 100.f : heights[size_t(row) % heights.size()]; }

    int columns;
    float pitch;
    std::vector<float> heights;
    int items = 0;
    int reusedItems = 0;
    int heightReads = 0;
    // Cells made new rather than reused.
    int created() const { return items - reusedItems; }

private:
    CountingGrid(int c, float p) : columns(c), pitch(p) {}
};

}  // namespace grid_test
