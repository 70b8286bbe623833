// tovra::ItemBookTable: the item book's grid (see BookTable): five 120 x 124 picture cells to a
// row. After create the display list is kept but not shown: the screen's first sort and reload
// fill the grid. Sorts by id, album number, obtained time and rarity. Main thread only.
#pragma once

#include "master/MasterItemModel.h"
#include "model/BookedItemModel.h"
#include "screen/items/BookTable.h"
#include "screen/items/ItemBookCell.h"

namespace tovra {

class ItemBookTable : public BookTable<BookedItemModel, ItemBookCell> {
public:
    static ItemBookTable* create(const std::vector<Entry>& entries, const engine::Rect& rect);

    void sortByGet(bool asc);
    void sortByRarity(bool asc);

protected:
    ItemBookTable() = default;
};

}  // namespace tovra
