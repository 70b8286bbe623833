/*
 * Feeds a single-row grid with guardian figures: the column count equals the number of guardians,
 * so one row holds them all. The selection, the lock and the clipping rectangle are read while
 * getItem fills a cell, so a caller sets them first and then calls reload to have them drawn.
 */
#include "screen/guardians/GuardianHorizontalListTable.h"

#include <algorithm>

#include "model/GuardianInfoModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/guardians/GuardianListCell.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

GuardianHorizontalListTable* GuardianHorizontalListTable::create(ListType type) {
    return engine::twoPhaseCreate(new GuardianHorizontalListTable(),
                                  [&](GuardianHorizontalListTable* t) { return t->init(type); });
}

bool GuardianHorizontalListTable::init(ListType type) {
    if (!vantor::GridViewLayer<std::shared_ptr<GuardianInfoModel> >::init()) return false;
    lock = false;
    listType = type;
    return true;
}

void GuardianHorizontalListTable::reload() {
    // The copy keeps the argument apart from the data member, whatever setData does to that member
    // while it runs.
    const std::vector<std::shared_ptr<GuardianInfoModel> > copy = data;
    setData(copy);
}

float GuardianHorizontalListTable::getItemWidth() { return GuardianHorizontalListCell::WIDTH; }

float GuardianHorizontalListTable::getItemHeight(int row) {
    (void)row;
    return GuardianHorizontalListCell::HEIGHT;
}

int GuardianHorizontalListTable::getColumnCount() { return static_cast<int>(data.size()); }

engine::Node* GuardianHorizontalListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<GuardianHorizontalListCell*>(reused);
    if (!cell) cell = GuardianHorizontalListCell::create(listType == LIST_TYPE_RELEASE);
    if (!cell) return nullptr;
    cell->setTag(index);
    if (index < 0 || index >= static_cast<int>(data.size())) return cell;
    const auto& guardian = data[static_cast<size_t>(index)];
    if (!guardian) return cell;
    const int id = GuardianListCell::eventValue(guardian->getGuardianId());
    const bool selected = std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end();
    // A selected guardian stays bright under the lock: with id 7 selected and the lock on, 7 is
    // framed and 9 is dimmed.
    cell->setModel(guardian, selected, !selected && lock);
    if (hasClippingArea) ScrollViewClip::clipButtons(cell, clippingArea);
    return cell;
}

}  // namespace tovra
