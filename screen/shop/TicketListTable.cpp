/*
 * Hands the list view its rows by index, making a TicketListCell when none can be reused and
 * filling it from data; the rectangle is stored because cells are made later than the table.
 */
#include "screen/shop/TicketListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/TicketListCell.h"

namespace tovra {

TicketListTable* TicketListTable::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new TicketListTable(), [&](TicketListTable* t) { return t->init(rect); });
}

bool TicketListTable::init(const engine::Rect& visible) {
    if (!vantor::ListViewLayer<std::shared_ptr<EventTowerTicketStruct>>::init()) return false;
    rect = visible;
    return true;
}

engine::Node* TicketListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<TicketListCell*>(reused);
    if (cell == nullptr) {
        // A node of another kind cannot be refilled, so it leaves its parent and a new cell takes
        // over.
        if (reused != nullptr) reused->removeFromParent(true);
        cell = TicketListCell::create(rect);
        if (cell == nullptr) return nullptr;
    }
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)]);
    cell->setTag(index);
    return cell;
}

float TicketListTable::getItemHeight(int row) {
    (void)row;
    return TicketListCell::HEIGHT;
}

}  // namespace tovra
