/*
 * Adds two sort orders to BookTable by handing sortBy a function that reads the key from a model.
 */
#include "screen/items/ItemBookTable.h"

#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ItemBookTable* ItemBookTable::create(const std::vector<Entry>& entries, const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ItemBookTable(), [&](ItemBookTable* t) { return t->init(entries, rect); });
}

void ItemBookTable::sortByGet(bool asc) {
    sortBy(asc, [](const BookedItemModel& m) { return m.getObtainedAt(); });
}

void ItemBookTable::sortByRarity(bool asc) {
    // Reads through the master, so each entry needs one; loadBook admits no others.
    sortBy(asc, [](const BookedItemModel& m) { return m.getMaster()->getRarity(); });
}

}  // namespace tovra
