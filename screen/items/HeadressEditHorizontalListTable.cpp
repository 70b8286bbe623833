#include "screen/items/HeadressEditHorizontalListTable.h"

#include "model/UserHeaddressesModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/HeadressEditHorizontalListCell.h"

namespace tovra {

HeadressEditHorizontalListTable* HeadressEditHorizontalListTable::create() {
    return engine::twoPhaseCreate(new HeadressEditHorizontalListTable());
}

void HeadressEditHorizontalListTable::setModel(const std::vector<std::shared_ptr<UserHeaddressesModel>>& values) {
    headdresses = values;
    setData(headdresses);
}

engine::Node* HeadressEditHorizontalListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<HeadressEditHorizontalListCell*>(reused);
    if (cell == nullptr) {
        cell = HeadressEditHorizontalListCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    if (index >= 0 && index < static_cast<int>(headdresses.size())) {
        cell->setModel(headdresses[static_cast<size_t>(index)]);
    }
    cell->setTag(index);
    return cell;
}

float HeadressEditHorizontalListTable::getItemWidth() { return HeadressEditHorizontalListCell::WIDTH; }
float HeadressEditHorizontalListTable::getItemHeight(int) { return HeadressEditHorizontalListCell::HEIGHT; }
int HeadressEditHorizontalListTable::getColumnCount() { return static_cast<int>(headdresses.size()); }

}  // namespace tovra
