/*
 * Shows wallpaper ids as picker cells. setModel keeps a copy of the ids and gives it to the grid;
 * getItem then binds cells from that same copy through CellRecycler, with the sizes taken from the
 * cell class.
 */
#include "screen/items/DecorateWallpaperListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
#include "screen/items/DecorateWallpaperListCell.h"

namespace tovra {

DecorateWallpaperListTable* DecorateWallpaperListTable::create() {
    return engine::twoPhaseCreate(new DecorateWallpaperListTable());
}

void DecorateWallpaperListTable::setModel(const std::vector<int>& values) {
    // Stored first because getItem looks ids up in this member: a cell requested while setData
    // runs must already find the new list.
    ids = values;
    setData(ids);
}

engine::Node* DecorateWallpaperListTable::getItem(engine::Node* reused, int index) {
    return CellRecycler::reuse<DecorateWallpaperListCell>(
        reused, index, ids, [] { return DecorateWallpaperListCell::create(); },
        [](DecorateWallpaperListCell* cell, int id) { cell->setModel(id); });
}

float DecorateWallpaperListTable::getItemWidth() { return DecorateWallpaperListCell::WIDTH; }
float DecorateWallpaperListTable::getItemHeight(int) { return DecorateWallpaperListCell::HEIGHT; }
// The count does not follow the list: with 5 ids there are still 9 columns.
int DecorateWallpaperListTable::getColumnCount() { return COLUMN_COUNT; }

}  // namespace tovra
