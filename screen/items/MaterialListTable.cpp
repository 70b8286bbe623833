/*
 * Orders the materials in model and builds rows from data, the list held by the base class. The
 * sorts touch only model, and getItem reads only data, so a new order shows after reload has
 * passed model on.
 */
#include "screen/items/MaterialListTable.h"

#include <algorithm>

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/MaterialListCell.h"

namespace tovra {

namespace {

// Descending swaps the operands instead of reversing the result, so equal keys keep their earlier
// order in both directions. Entries must not be null.
template <class Key>
void stableSort(std::vector<MaterialListTable::MaterialPtr>& model, bool ascending, Key key) {
    std::stable_sort(model.begin(), model.end(), [&](const auto& a, const auto& b) {
        return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
    });
}

}  // namespace

MaterialListTable* MaterialListTable::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new MaterialListTable(), [&](MaterialListTable* t) { return t->init(clip); });
}

bool MaterialListTable::init(const engine::Rect& clipRect) {
    if (!vantor::ListViewLayer<MaterialPtr>::init()) {
        return false;
    }
    clip = clipRect;
    model.clear();
    return true;
}

float MaterialListTable::getItemHeight(int row) {
    (void)row;
    return MaterialListCell::HEIGHT;
}

engine::Node* MaterialListTable::getItem(engine::Node* reused, int index) {
    // A row is never refilled: the pooled one is dropped and a new one built.
    if (reused != nullptr) {
        reused->removeFromParent();
    }
    MaterialListCell* cell = MaterialListCell::create(clip);
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index; a bad
    // index gives an unfilled row.
    if (cell != nullptr && index >= 0 && index < int(data.size())) {
        cell->setModel(data[size_t(index)]);
    }
    return cell;
}

void MaterialListTable::sortById(bool ascending) {
    stableSort(model, ascending, [](const UserMaterialModel& m) { return m.getItemId(); });
}

void MaterialListTable::sortByQuantity(bool ascending) {
    stableSort(model, ascending, [](const UserMaterialModel& m) { return m.getQuantity(); });
}

void MaterialListTable::reload() { setData(model); }

}  // namespace tovra
