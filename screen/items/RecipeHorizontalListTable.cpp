/*
 * Turns a list of entries into a single row of cells. setModel stores the list, reload hands it to
 * the grid base and widens the content, and getItem builds the cell for one index. The column
 * count comes from entries, so the list must be stored before setData runs.
 */
#include "screen/items/RecipeHorizontalListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/RecipeHorizontalListMaterialCell.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

RecipeHorizontalListTable* RecipeHorizontalListTable::create() {
    return engine::twoPhaseCreate(new RecipeHorizontalListTable());
}

float RecipeHorizontalListTable::getItemHeight(int row) {
    (void)row;
    return CELL_HEIGHT;
}

void RecipeHorizontalListTable::setModel(const std::vector<EntryPtr>& list) {
    entries = list;
    reload();
}

void RecipeHorizontalListTable::reload() {
    setData(entries);
    // The list template sizes the height only; the strip is as wide as its entries.
    setContentSize(engine::Size(CELL_WIDTH * float(entries.size()), getContentSize().height));
}

engine::Node* RecipeHorizontalListTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) {
        reused->removeFromParent();
    }
    // An index outside the list gives a null entry, which ends as an owned-item cell with no model
    // set.
    const EntryPtr entry = index >= 0 && index < int(data.size()) ? data[size_t(index)] : nullptr;
    engine::Node* cell = nullptr;
    if (entry != nullptr && entry->isMaterialEntry) {
        if (auto* material = RecipeHorizontalListMaterialCell::create()) {
            material->setModel(entry->materialId, entry->materialCount);
            cell = material;
        }
    } else if (auto* owned = ItemHorizontalListCell::create()) {
        if (entry != nullptr) owned->setModel(entry->ownedItem);
        cell = owned;
    }
    if (cell != nullptr) {
        cell->setTag(index);
        // Clipping follows setModel because a material cell creates its button there; earlier,
        // there would be none to clip.
        if (hasClippingArea) ScrollViewClip::clipButtons(cell, clippingArea);
    }
    return cell;
}

}  // namespace tovra
