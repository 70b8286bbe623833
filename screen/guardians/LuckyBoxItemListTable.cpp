/*
 * Supplies the list view with one shop item cell per content row and with the height of each.
 * setModel hands the rows to the base class, which asks getItem and getItemHeight for them by
 * index; the clip has to be set before that, as getItem passes it to the cells it creates.
 */
#include "screen/guardians/LuckyBoxItemListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/LuckyBoxItemListStruct.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/ShopItemListModelStruct.h"

namespace tovra {

LuckyBoxItemListTable* LuckyBoxItemListTable::create() { return engine::twoPhaseCreate(new LuckyBoxItemListTable()); }

bool LuckyBoxItemListTable::init() { return vantor::ListViewLayer<std::shared_ptr<LuckyBoxItemListStruct>>::init(); }

// Removes the old node, then converts the entry into the shop row model the cell understands. A
// bad index or a null entry gives null, after the old node has been removed.
engine::Node* LuckyBoxItemListTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size()) || data[static_cast<size_t>(index)] == nullptr) {
        return nullptr;
    }
    const LuckyBoxItemListStruct& entry = *data[static_cast<size_t>(index)];
    ShopItemListCell* cell = ShopItemListCell::create(clip);
    if (cell == nullptr) return nullptr;
    auto row = std::make_shared<ShopItemListModelStruct>();
    row->masterItemId = entry.itemId;
    row->type = entry.header ? ShopItemListModelStruct::KIND_MASTER_ITEM_HEADED : ShopItemListModelStruct::KIND_MASTER_ITEM;
    row->header = entry.header ? entry.headerText : "";
    cell->setModel(row, 1);
    cell->setTag(index);
    return cell;
}

// Has to agree with the row type chosen in getItem: a headed row is 150 + 55 = 205 high, a plain
// one 150. A bad index or null entry counts as plain.
float LuckyBoxItemListTable::getItemHeight(int index) {
    const bool header = index >= 0 && index < static_cast<int>(data.size()) && data[static_cast<size_t>(index)] != nullptr &&
                        data[static_cast<size_t>(index)]->header;
    return static_cast<float>(ShopItemListCell::ITEM_HEIGHT + (header ? ShopItemListCell::LUCKY_BOX_DETAIL_HEADER_HEIGHT : 0));
}

void LuckyBoxItemListTable::setModel(const std::vector<std::shared_ptr<LuckyBoxItemListStruct>>& rows) {
    models = rows;
    setData(models);
}

}  // namespace tovra
