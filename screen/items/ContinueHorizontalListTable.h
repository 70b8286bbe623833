// tovra::ContinueHorizontalListTable: the horizontal strip of the items a run's end would take
// away, one row of item pictures (one column per item) in a horizontal scroller. A tap on a
// cell calls the touch callback with the cell and its item (the continue dialog turns it into
// its event 6 with the master item id). Least form: the pictures only, no frames or counts.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class UserItemModel;

class ContinueHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<UserItemModel>> {
public:
    static constexpr float ITEM_WIDTH = 110.f;
    static constexpr float ITEM_HEIGHT = 120.f;

    static ContinueHorizontalListTable* create();

    void setModel(const std::vector<std::shared_ptr<UserItemModel>>& items);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override { return ITEM_WIDTH; }
    float getItemHeight(int row) override
    {
        (void)row;
        return ITEM_HEIGHT;
    }
    int getColumnCount() override { return columns; }

protected:
    ContinueHorizontalListTable() = default;

private:
    int columns = 1;
};

}  // namespace tovra
