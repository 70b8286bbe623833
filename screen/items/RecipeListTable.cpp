/*
 * Rows pass through two containers: setModel and the sorts prepare model, and reload passes it to
 * the base list, whose data is what getItem and getItemHeight read. A caller therefore sets the
 * rows, sorts them and reloads, in that order.
 */
#include "screen/items/RecipeListTable.h"

#include <algorithm>
#include <string>

#include "master/MasterRecipeModel.h"
#include "model/UserRecipeBooksModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
#include "screen/items/RecipeIngredientCounts.h"
#include "screen/items/RecipeListCell.h"

namespace tovra {

RecipeListTable* RecipeListTable::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new RecipeListTable(), [&](RecipeListTable* t) { return t->init(clip); });
}

bool RecipeListTable::init(const engine::Rect& clipRect) {
    if (!vantor::ListViewLayer<RowPtr>::init()) {
        return false;
    }
    clip = clipRect;
    model.clear();
    counts = nullptr;
    return true;
}

bool RecipeListTable::isDaily(const RowPtr& row) {
    return row != nullptr && row->masterRecipe != nullptr && row->masterRecipe->getDaily();
}

// A row index outside the data gets the normal height. The test is the same isDaily that getItem
// uses, so the space laid out and the height of the cell agree.
float RecipeListTable::getItemHeight(int row) {
    const bool daily = row >= 0 && row < int(data.size()) && isDaily(data[size_t(row)]);
    return float(daily ? RecipeListCell::LARGE_HEIGHT : RecipeListCell::NORMAL_HEIGHT);
}

engine::Node* RecipeListTable::getItem(engine::Node* reused, int index) {
    return CellRecycler::reuse<RecipeListCell>(
        reused, index, data, [this] { return RecipeListCell::create(clip); },
        [this](RecipeListCell* cell, const RowPtr& row) {
            cell->setCounts(counts);
            cell->setModel(row);
            cell->setHeight(isDaily(row) ? RecipeListCell::LARGE_HEIGHT : RecipeListCell::NORMAL_HEIGHT);
        });
}

void RecipeListTable::setModel(const std::vector<RowPtr>& rows) {
    model.clear();
    for (const auto& row : rows) {
        // The sorts read masterRecipe without a check and rely on this filter.
        if (row != nullptr && row->masterRecipe != nullptr) model.push_back(row);
    }
}

void RecipeListTable::sortById(bool ascending) {
    std::stable_sort(model.begin(), model.end(), [ascending](const RowPtr& a, const RowPtr& b) {
        const int ia = a->masterRecipe->getId();
        const int ib = b->masterRecipe->getId();
        // Descending swaps the operands instead of negating the result, so equal ids still compare
        // as equal, as std::stable_sort requires.
        return ascending ? ia < ib : ib < ia;
    });
}

// Rows without a record have the smallest key: they come first when ascending and last when
// descending.
void RecipeListTable::sortByGet(bool ascending) {
    const auto key = [](const RowPtr& row) {
        return row->userRecipe != nullptr ? row->userRecipe->getObtainedAt() : std::string();
    };
    std::stable_sort(model.begin(), model.end(), [&](const RowPtr& a, const RowPtr& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

// Ascending turns daily 5, normal 6, daily 7 into normal 6, daily 5, daily 7; descending gives
// daily 5, daily 7, normal 6.
void RecipeListTable::sortByDaily(bool ascending) {
    std::stable_sort(model.begin(), model.end(), [ascending](const RowPtr& a, const RowPtr& b) {
        return ascending ? (!isDaily(a) && isDaily(b)) : (isDaily(a) && !isDaily(b));
    });
}

void RecipeListTable::reload() {
    // The snapshot is replaced before the data, so cells filled because of setData already get the
    // new counts.
    counts = RecipeIngredientCounts::create();
    setData(model);
}

}  // namespace tovra
