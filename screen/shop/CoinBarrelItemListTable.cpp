/*
 * Lists coin barrel rewards by wrapping each one in a shop item row. setModel stores the rewards
 * and hands them to the list, and getItem then builds a fresh cell per placement, because a cell
 * is created for the scroll view's visible rectangle of that moment.
 */
#include "screen/shop/CoinBarrelItemListTable.h"

#include "master/MasterCoinBarrelItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

CoinBarrelItemListTable* CoinBarrelItemListTable::create() {
    return engine::twoPhaseCreate(new CoinBarrelItemListTable());
}

bool CoinBarrelItemListTable::init() {
    return vantor::ListViewLayer<std::shared_ptr<MasterCoinBarrelItemModel>>::init();
}

engine::Node* CoinBarrelItemListTable::getItem(engine::Node* reused, int index) {
    // The old cell is taken out of its parent first, as it will not be returned and would
    // otherwise stay beside its replacement.
    if (reused != nullptr) reused->removeFromParent(true);
    // Stays a default rectangle while no scroll view is attached.
    engine::Rect visible;
    if (vantor::FastScrollView* view = getScroll()) visible = ScrollViewClip::sceneRect(view);
    ShopItemListCell* cell = ShopItemListCell::create(visible);
    if (cell == nullptr) return nullptr;
    // An index outside the data still yields a cell, tagged but without a model.
    if (index >= 0 && index < static_cast<int>(data.size())) {
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->coinBarrelItem = data[static_cast<size_t>(index)];
        row->type = ShopItemListModelStruct::KIND_COIN_BARREL_ITEM;
        cell->setModel(row, 1);
    }
    cell->setTag(index);
    return cell;
}

float CoinBarrelItemListTable::getItemHeight(int row) {
    (void)row;
    return ShopItemListCell::ITEM_HEIGHT;
}

void CoinBarrelItemListTable::setModel(const std::vector<std::shared_ptr<MasterCoinBarrelItemModel>>& rewards) {
    models = rewards;
    setData(models);
}

}  // namespace tovra
