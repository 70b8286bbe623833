/*
 * Supplies visitor rows to the reusing list view. setModel keeps a copy in rows_, reload hands it
 * to the base class, and getItem fills cells from the base's data.
 */
#include "screen/social/VisitorListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/VisitorListCell.h"

namespace tovra {

VisitorListTable* VisitorListTable::create(bool isDown, int unused) {
    return engine::twoPhaseCreate(new VisitorListTable(), [&](VisitorListTable* t) { return t->init(isDown, unused); });
}

bool VisitorListTable::init(bool isDown, int) {
    if (!vantor::ListViewLayer<std::shared_ptr<VisitorListModel>>::init()) return false;
    // Read only when getItem fills a cell, so a later setIsDown does not alter cells already
    // filled.
    isDown_ = isDown;
    return true;
}

engine::Node* VisitorListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<VisitorListCell*>(reused);
    if (cell == nullptr) cell = VisitorListCell::create();
    if (cell == nullptr) return nullptr;
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)], isDown_);
    // Set on each call, because a reused cell still has the tag of its former row.
    cell->setTag(index);
    return cell;
}

float VisitorListTable::getItemHeight(int) { return VisitorListCell::HEIGHT; }

void VisitorListTable::setModel(const std::vector<std::shared_ptr<VisitorListModel>>& rows) {
    rows_ = rows;
    reload();
}

void VisitorListTable::reload() { setData(rows_); }

}  // namespace tovra
