/*
 * Fills an item lucky box offer from its JSON entry: common members, promotion members, its own
 * members, and one item list for each of the two draw buttons.
 */
#include "model/ShopLuckyBoxModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

namespace {

// Element by element until the list ends; an element that is no integer reads 0.
std::vector<std::int32_t> items(const json_t* list) {
    std::vector<std::int32_t> out;
    // jansson gives size 0 for null or a value that is no array, so a missing list becomes an
    // empty vector.
    for (size_t i = 0; i < json_array_size(list); ++i) {
        const json_t* element = json_array_get(list, i);
        // The 0 keeps later elements at their positions: [12, "x", 7] becomes 12, 0, 7. A real
        // number such as 5.0 is no integer to jansson and also reads 0.
        out.push_back(json_is_integer(element) ? static_cast<std::int32_t>(json_integer_value(element)) : 0);
    }
    return out;
}

}  // namespace

std::shared_ptr<ShopLuckyBoxModel> ShopLuckyBoxModel::create(ShopItemType type, const json_t* offer) {
    std::shared_ptr<ShopLuckyBoxModel> model(new ShopLuckyBoxModel());
    model->readCommon(type, offer);
    model->readPromotion(offer);
    model->name_ = LazyJSON::getStringByPath(offer, "name");
    model->floorFrom_ = LazyJSON::getIntegerByPath(offer, "floor_count_from");
    model->floorTo_ = LazyJSON::getIntegerByPath(offer, "floor_count_to");
    model->boxButtonId1_ = LazyJSON::getIntegerByPath(offer, "box_button_id1");
    model->boxButtonId2_ = LazyJSON::getIntegerByPath(offer, "box_button_id2");
    model->url_ = LazyJSON::getStringByPath(offer, "url");
    model->box1items_ = items(LazyJSON::getArrayByPath(offer, "box_button_id1_items"));
    model->box2items_ = items(LazyJSON::getArrayByPath(offer, "box_button_id2_items"));
    return model;
}

}  // namespace tovra
