/*
 * Feeds the grid view with result cells in four columns and looks records up by index. The
 * rectangle passed to create is kept and handed to each new cell as its touch limit.
 */
#include "screen/guardians/LuckyBoxResultTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/LuckyBoxResultCell.h"

namespace tovra {

LuckyBoxResultTable* LuckyBoxResultTable::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new LuckyBoxResultTable(), [&](LuckyBoxResultTable* t) { return t->init(rect); });
}

bool LuckyBoxResultTable::init(const engine::Rect& visible) {
    if (!vantor::GridViewLayer<std::shared_ptr<LuckyBoxResultStruct>>::init()) return false;
    rect = visible;
    return true;
}

// Takes the old node off its parent even when the index turns out to be bad. The index goes into
// the cell's model call as well as its tag, since the tap event carries it back to recordAt.
engine::Node* LuckyBoxResultTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    LuckyBoxResultCell* cell = LuckyBoxResultCell::create();
    if (cell == nullptr) return nullptr;
    cell->setModel(data[static_cast<size_t>(index)], index, rect);
    cell->setTag(index);
    return cell;
}

float LuckyBoxResultTable::getItemWidth() { return LuckyBoxResultCell::WIDTH; }

float LuckyBoxResultTable::getItemHeight(int row) {
    (void)row;
    return LuckyBoxResultCell::HEIGHT;
}

// Checks the range because the index arrives through an event; a negative one or one equal to the
// size gives null.
std::shared_ptr<LuckyBoxResultStruct> LuckyBoxResultTable::recordAt(int index) const {
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    return data[static_cast<size_t>(index)];
}

}  // namespace tovra
