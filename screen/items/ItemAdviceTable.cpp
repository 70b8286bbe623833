/*
 * Keeps the items in two places: setModel fills items, and reload passes them to the base class,
 * whose data getItem reads. Call reload after setModel, or the rows go on coming from the earlier
 * data.
 */
#include "screen/items/ItemAdviceTable.h"

#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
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
    // The first lambda makes a cell with the table's clip rectangle, and the second fills a cell
    // with the item of its row.
    return CellRecycler::reuse<ItemAdviceCell>(
        reused, index, data, [this] { return ItemAdviceCell::create(clip); },
        [](ItemAdviceCell* cell, const std::shared_ptr<MasterItemModel>& item) { cell->setModel(item); });
}

float ItemAdviceTable::getItemHeight(int) { return ItemAdviceCell::HEIGHT; }

}  // namespace tovra
