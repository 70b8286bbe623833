/*
 * Reads the members that several kinds of offer share, in three independent steps that a derived
 * create method calls on its new object. A group whose step is not called keeps its defaults.
 */
#include "model/ShopItemModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

void ShopItemModel::readCommon(ShopItemType type, const json_t* offer) {
    // The kind is taken as passed and not checked against the entry.
    type_ = type;
    id_ = LazyJSON::getIntegerByPath(offer, "id");
    available_ = LazyJSON::getBoolByPath(offer, "available");
    startTime_ = LazyJSON::getStringByPath(offer, "start_time");
    endTime_ = LazyJSON::getStringByPath(offer, "end_time");
}

void ShopItemModel::readWeekday(const json_t* offer) { weekday_ = LazyJSON::getIntegerByPath(offer, "weekday"); }

void ShopItemModel::readPromotion(const json_t* offer) {
    // The JSON names differ from the field names here: display_mode becomes the promotion type and
    // description its text.
    promotionType_ = LazyJSON::getIntegerByPath(offer, "display_mode");
    promotionText_ = LazyJSON::getStringByPath(offer, "description");
    promotionBannerList_ = LazyJSON::getStringByPath(offer, "list_banner_path");
    promotionBannerGacha_ = LazyJSON::getStringByPath(offer, "gacha_banner_path");
    promotionBannerPriority_ = LazyJSON::getIntegerByPath(offer, "priority");
}

}  // namespace tovra
