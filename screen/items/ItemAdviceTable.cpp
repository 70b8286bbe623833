#include "screen/items/ItemAdviceTable.h"

#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemAdviceCell.h"

namespace tovra {

ItemAdviceTable* ItemAdviceTable::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new ItemAdviceTable(), [&](ItemAdviceTable* t) { return t->init(clip); });
}

bool ItemAdviceTable::init(const engine::Rect& rect) {
    if (!vantor::ListViewLayer<std::shared_ptr<MasterItemModel>>::init()) {
        return false;
    }
    clip = rect;
    return true;
}

void ItemAdviceTable::setModel(const std::vector<std::shared_ptr<MasterItemModel>>& values) { items = values; }

void ItemAdviceTable::reload() { setData(items); }

engine::Node* ItemAdviceTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<ItemAdviceCell*>(reused);
    if (cell == nullptr) {
        cell = ItemAdviceCell::create(clip);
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

float ItemAdviceTable::getItemHeight(int) { return ItemAdviceCell::HEIGHT; }

}  // namespace tovra
