// tovra::MonsterBookTable: the monster book's grid (see BookTable): five 120 x 124 thumbnail
// cells to a row. Unlike the item grid it shows its entries at once after create. Sorts by id,
// album number and encountered time. Main thread only.
#pragma once

#include "master/MasterMonsterModel.h"
#include "model/BookedMonsterModel.h"
#include "screen/items/BookTable.h"
#include "screen/items/MonsterBookCell.h"

namespace tovra {

class MonsterBookTable : public BookTable<BookedMonsterModel, MonsterBookCell> {
public:
    static MonsterBookTable* create(const std::vector<Entry>& entries, const engine::Rect& rect);

    bool init(const std::vector<Entry>& entries, const engine::Rect& rect) override;
    void sortByGet(bool asc);

protected:
    MonsterBookTable() = default;
};

}  // namespace tovra
