/*
 * Fills an offer bought with points from its JSON entry; the type passed in tells which points the
 * price is in.
 */
#include "model/ShopItemPointModel.h"

#include "Classes/Util/LazyJSON.h"
#include "master/MasterItemModel.h"

namespace tovra {

std::shared_ptr<ShopItemPointModel> ShopItemPointModel::create(ShopItemType type, const json_t* offer, int listOrder) {
    std::shared_ptr<ShopItemPointModel> model(new ShopItemPointModel());
    model->readCommon(type, offer);
    model->readWeekday(offer);
    model->listOrder_ = listOrder;
    model->itemType_ = LazyJSON::getIntegerByPath(offer, "type");
    model->itemId_ = LazyJSON::getIntegerByPath(offer, "item_id");
    model->itemAmount_ = LazyJSON::getIntegerByPath(offer, "item_amount");
    model->pricePoints_ = LazyJSON::getIntegerByPath(offer, "price_points");
    return model;
}

// Decided by the item id alone, not by itemType_, so the answer follows a later setItemId.
bool ShopItemPointModel::isHeaddress() const { return MasterItemModel::isHeaddress(itemId_); }

}  // namespace tovra
