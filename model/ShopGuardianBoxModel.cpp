/*
 * Fills a guardian box offer from its JSON entry: first the members common to offers, then the
 * promotion members, then its own name, button ids and url. The weekday is not read and stays 0.
 */
#include "model/ShopGuardianBoxModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<ShopGuardianBoxModel> ShopGuardianBoxModel::create(ShopItemType type, const json_t* offer) {
    std::shared_ptr<ShopGuardianBoxModel> model(new ShopGuardianBoxModel());
    model->readCommon(type, offer);
    model->readPromotion(offer);
    model->name_ = LazyJSON::getStringByPath(offer, "name");
    model->boxButtonId1_ = LazyJSON::getIntegerByPath(offer, "box_button_id1");
    model->boxButtonId2_ = LazyJSON::getIntegerByPath(offer, "box_button_id2");
    model->url_ = LazyJSON::getStringByPath(offer, "url");
    return model;
}

}  // namespace tovra
