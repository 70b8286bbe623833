#include "screen/items/ContinueHorizontalListTable.h"

#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ContinueHorizontalListCell.h"

namespace tovra {

ContinueHorizontalListTable* ContinueHorizontalListTable::create() {
    return engine::twoPhaseCreate(new ContinueHorizontalListTable());
}

void ContinueHorizontalListTable::setModel(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    model = items;
    reload();
}

void ContinueHorizontalListTable::reload() { setData(model); }

engine::Node* ContinueHorizontalListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<ContinueHorizontalListCell*>(reused);
    if (cell == nullptr) {
        cell = ContinueHorizontalListCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    if (index >= 0 && index < static_cast<int>(data.size())) {
        cell->setModel(data[static_cast<size_t>(index)]);
    }
    cell->setTag(index);
    return cell;
}

float ContinueHorizontalListTable::getItemWidth() { return ContinueHorizontalListCell::WIDTH; }
float ContinueHorizontalListTable::getItemHeight(int) { return ContinueHorizontalListCell::HEIGHT; }
int ContinueHorizontalListTable::getColumnCount() { return static_cast<int>(model.size()); }

}  // namespace tovra
