/*
 * Supplies the grid with cells: for an index the base class asks about, it builds a new cell from
 * the id stored there and passes on the visible rectangle.
 */
#include "screen/guardians/GuardianBoxResultTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianBoxResultCell.h"

namespace tovra {

GuardianBoxResultTable* GuardianBoxResultTable::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new GuardianBoxResultTable(), [&](GuardianBoxResultTable* t) { return t->init(rect); });
}

bool GuardianBoxResultTable::init(const engine::Rect& visible) {
    if (!vantor::GridViewLayer<std::string>::init()) return false;
    // Must be set before the table gets its data, since getItem hands it to each cell.
    rect = visible;
    return true;
}

engine::Node* GuardianBoxResultTable::getItem(engine::Node* reused, int index) {
    // The old cell goes first, even when the index proves out of range and null is returned.
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    GuardianBoxResultCell* cell = GuardianBoxResultCell::create();
    if (cell == nullptr) return nullptr;
    cell->setModel(data[static_cast<size_t>(index)], rect);
    cell->setTag(index);
    return cell;
}

float GuardianBoxResultTable::getItemWidth() { return GuardianBoxResultCell::WIDTH; }

float GuardianBoxResultTable::getItemHeight(int row) {
    (void)row;
    return GuardianBoxResultCell::HEIGHT;
}

}  // namespace tovra
