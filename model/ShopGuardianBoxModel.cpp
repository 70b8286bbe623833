#include "model/ShopGuardianBoxModel.h"

#include "Classes/Util/LazyJSON.h"
#include "model/ShopDrawButton.h"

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

bool ShopGuardianBoxModel::getCanBuyDiscount(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).canBuyDiscount();
}

bool ShopGuardianBoxModel::getCanBuyAssurance(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).canBuyAssurance();
}

int ShopGuardianBoxModel::getDiscountDrawAvailableCount(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).discountDrawAvailableCount();
}

int ShopGuardianBoxModel::getAssuranceDrawAvailableCount(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).assuranceDrawAvailableCount();
}

std::string ShopGuardianBoxModel::getDiscountText(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).discountText();
}

std::string ShopGuardianBoxModel::getAssuranceText(int buttonId) const {
    return ShopDrawButton(getId(), buttonId, ShopDrawButton::BOX_TYPE_GUARDIAN_BOX).assuranceText();
}

}  // namespace tovra
