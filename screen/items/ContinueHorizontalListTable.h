// tovra::ContinueHorizontalListTable: the one-row strip of owned items in the dungeon's
// continue dialog: one 132 x 150 cell per item, as many columns as items. A tap on an item sets
// (6, master item id) on the current state. The table keeps its own copy of the items.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class UserItemModel;

class ContinueHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<UserItemModel>> {
public:
    static ContinueHorizontalListTable* create();

    // Copies the items and reloads.
    void setModel(const std::vector<std::shared_ptr<UserItemModel>>& items);
    void reload();

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;

protected:
    ContinueHorizontalListTable() = default;

private:
    std::vector<std::shared_ptr<UserItemModel>> model;
};

}  // namespace tovra
