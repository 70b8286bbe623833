/*
 * Fills an offer bought with gems from its JSON entry, after the common members and the weekday.
 */
#include "model/ShopItemNormalModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<ShopItemNormalModel> ShopItemNormalModel::create(ShopItemType type, const json_t* offer,
                                                                 int listOrder) {
    std::shared_ptr<ShopItemNormalModel> model(new ShopItemNormalModel());
    model->readCommon(type, offer);
    model->readWeekday(offer);
    model->listOrder_ = listOrder;
    // This is the type of the item sold, apart from the type parameter, which is the kind of offer
    // and is stored by readCommon.
    model->itemType_ = LazyJSON::getIntegerByPath(offer, "type");
    model->itemId_ = LazyJSON::getIntegerByPath(offer, "item_id");
    model->itemAmount_ = LazyJSON::getIntegerByPath(offer, "item_amount");
    model->level_ = LazyJSON::getIntegerByPath(offer, "level");
    model->priceGems_ = LazyJSON::getIntegerByPath(offer, "price_gems");
    // The two floor bounds are stored as sent, without a check that from is at most to.
    model->floorFrom_ = LazyJSON::getIntegerByPath(offer, "floor_count_from");
    model->floorTo_ = LazyJSON::getIntegerByPath(offer, "floor_count_to");
    return model;
}

}  // namespace tovra
