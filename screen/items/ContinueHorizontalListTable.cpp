/*
 * Feeds the owned items to the grid as a single row. setModel stores a copy, reload passes that
 * copy to setData, and getItem binds cells from the grid's data through CellRecycler, while the
 * column count comes from the stored copy.
 */
#include "screen/items/ContinueHorizontalListTable.h"

#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
#include "screen/items/ContinueHorizontalListCell.h"

namespace tovra {

ContinueHorizontalListTable* ContinueHorizontalListTable::create() {
    return engine::twoPhaseCreate(new ContinueHorizontalListTable());
}

void ContinueHorizontalListTable::setModel(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    // The copy must be in place before reload, because getColumnCount reads its size: 5 items give
    // 5 columns, an empty list gives 0.
    model = items;
    reload();
}

void ContinueHorizontalListTable::reload() { setData(model); }

engine::Node* ContinueHorizontalListTable::getItem(engine::Node* reused, int index) {
    return CellRecycler::reuse<ContinueHorizontalListCell>(
        reused, index, data, [] { return ContinueHorizontalListCell::create(); },
        [](ContinueHorizontalListCell* cell, const std::shared_ptr<UserItemModel>& item) { cell->setModel(item); });
}

float ContinueHorizontalListTable::getItemWidth() { return ContinueHorizontalListCell::WIDTH; }
float ContinueHorizontalListTable::getItemHeight(int) { return ContinueHorizontalListCell::HEIGHT; }
int ContinueHorizontalListTable::getColumnCount() { return static_cast<int>(model.size()); }

}  // namespace tovra
