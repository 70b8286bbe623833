/*
 * Fills a guardian offer from its JSON entry, reading both prices whatever the kind, so the
 * caller's type tells which one applies.
 */
#include "model/ShopItemGuardianModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<ShopItemGuardianModel> ShopItemGuardianModel::create(ShopItemType type, const json_t* offer,
                                                                     int listOrder) {
    std::shared_ptr<ShopItemGuardianModel> model(new ShopItemGuardianModel());
    model->readCommon(type, offer);
    model->readWeekday(offer);
    // The position comes from the caller; the entry itself is not asked for one.
    model->listOrder_ = listOrder;
    model->characterId_ = LazyJSON::getIntegerByPath(offer, "item_id");
    model->priceGems_ = LazyJSON::getIntegerByPath(offer, "price_gems");
    model->pricePoints_ = LazyJSON::getIntegerByPath(offer, "price_points");
    return model;
}

}  // namespace tovra
