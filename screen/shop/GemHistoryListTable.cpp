/*
 * Feeds transactions to the list view, one cell per index. setModel keeps a copy in models and
 * reload hands it to the base list, whose data getItem reads.
 */
#include "screen/shop/GemHistoryListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/GemHistoryListCell.h"

namespace tovra {

GemHistoryListTable* GemHistoryListTable::create() { return create(engine::Size(610, 716)); }

GemHistoryListTable* GemHistoryListTable::create(const engine::Size& size) {
    (void)size;
    // No initializer is passed here, unlike in CouponListTable, because the size plays no part in
    // the setup.
    return engine::twoPhaseCreate(new GemHistoryListTable());
}

bool GemHistoryListTable::init() { return vantor::ListViewLayer<tarnix::Transaction>::init(); }

engine::Node* GemHistoryListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<GemHistoryListCell*>(reused);
    // A node of another type cannot be filled as a history cell, so it is detached and replaced.
    if (cell == nullptr) {
        if (reused != nullptr) reused->removeFromParent(true);
        cell = GemHistoryListCell::create();
        if (cell == nullptr) return nullptr;
    }
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)]);
    // Set on reused cells too, since they now stand for another row.
    cell->setTag(index);
    return cell;
}

float GemHistoryListTable::getItemHeight(int row) {
    (void)row;
    return GemHistoryListCell::HEIGHT;
}

void GemHistoryListTable::setModel(const std::vector<tarnix::Transaction>& transactions) {
    models = transactions;
    reload();
}

void GemHistoryListTable::reload() { setData(models); }

}  // namespace tovra
