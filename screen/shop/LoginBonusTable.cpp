/*
 * Lays the calendar out as a grid of equal cells and finds the cell to stamp. getItem() hands each
 * cell its row and the visible rectangle stored by init(); checkAt() later walks the cells that
 * are currently children of the table.
 */
#include "screen/shop/LoginBonusTable.h"

#include "master/MasterLoginBonusItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/LoginBonusCell.h"

namespace tovra {

LoginBonusTable* LoginBonusTable::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new LoginBonusTable(), [&](LoginBonusTable* t) { return t->init(rect); });
}

bool LoginBonusTable::init(const engine::Rect& visible) {
    if (!vantor::GridViewLayer<std::shared_ptr<LoginBonusModelStruct>>::init()) return false;
    rect = visible;
    return true;
}

engine::Node* LoginBonusTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) reused->removeFromParent(true);
    LoginBonusCell* cell = LoginBonusCell::create();
    if (cell == nullptr) return nullptr;
    // An index outside the data still returns a cell, but one without a model: it stays blank,
    // without even its lines.
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)], rect);
    cell->setTag(index);
    return cell;
}

float LoginBonusTable::getItemWidth() { return LoginBonusCell::WIDTH; }
float LoginBonusTable::getItemHeight(int row) {
    (void)row;
    return LoginBonusCell::HEIGHT;
}
int LoginBonusTable::getColumnCount() { return COLUMNS; }

void LoginBonusTable::checkAt(int day) {
    for (engine::Node* child : getChildren()) {
        auto* cell = dynamic_cast<LoginBonusCell*>(child);
        if (cell == nullptr || !cell->isVisible()) continue;
        const auto row = cell->getModel();
        // Compares the reward's own day number, not the cell's index, so the rows need not start
        // at day 1 or be free of gaps.
        if (row != nullptr && row->item != nullptr && row->item->getReceiveDays() == day) cell->animCheck();
    }
}

}  // namespace tovra
