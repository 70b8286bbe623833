/*
 * Feeds the grid one cell per headdress. The list kept by setModel drives both the column count
 * and the record that getItem binds to a cell.
 */
#include "screen/items/HeadressEditHorizontalListTable.h"

#include "model/UserHeaddressesModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
#include "screen/items/HeadressEditHorizontalListCell.h"

namespace tovra {

HeadressEditHorizontalListTable* HeadressEditHorizontalListTable::create() {
    return engine::twoPhaseCreate(new HeadressEditHorizontalListTable());
}

void HeadressEditHorizontalListTable::setModel(const std::vector<std::shared_ptr<UserHeaddressesModel>>& values) {
    // Stored before setData because getColumnCount and getItem read this member; in the other
    // order, a layout could still count the old list.
    headdresses = values;
    setData(headdresses);
}

engine::Node* HeadressEditHorizontalListTable::getItem(engine::Node* reused, int index) {
    return CellRecycler::reuse<HeadressEditHorizontalListCell>(
        reused, index, headdresses, [] { return HeadressEditHorizontalListCell::create(); },
        [](HeadressEditHorizontalListCell* cell, const std::shared_ptr<UserHeaddressesModel>& headdress) { cell->setModel(headdress); });
}

float HeadressEditHorizontalListTable::getItemWidth() { return HeadressEditHorizontalListCell::WIDTH; }
float HeadressEditHorizontalListTable::getItemHeight(int) { return HeadressEditHorizontalListCell::HEIGHT; }
// Follows the list's size, so 3 headdresses give 3 columns and an empty list gives 0.
int HeadressEditHorizontalListTable::getColumnCount() { return static_cast<int>(headdresses.size()); }

}  // namespace tovra
