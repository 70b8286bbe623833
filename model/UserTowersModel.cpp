/*
 * Builds the record of one own tower, either from the text of its JSON block or with starting
 * values, and writes four of its members back as JSON. The built height is derived from the list
 * of floor blocks when reading and is not part of the output.
 */
#include "model/UserTowersModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTowersModel> UserTowersModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    std::shared_ptr<UserTowersModel> model(new UserTowersModel());
    json_t* id = json_object_get(root.get(), "id");
    // The id must be a JSON integer and is kept as text: 12 becomes "12", while a missing id or
    // the string "12" gives "0".
    model->id_ = std::to_string(json_is_integer(id) ? json_integer_value(id) : 0);
    model->type_ = static_cast<TowerType>(LazyJSON::getIntegerByPath(root.get(), "type"));
    model->towerId_ = LazyJSON::getIntegerByPath(root.get(), "tower_id");
    model->maxHeight_ = LazyJSON::getIntegerByPath(root.get(), "max_height");
    const auto blocks = json_array_size(LazyJSON::getArrayByPath(root.get(), "floor_block_ids"));
    // Three floors per block: four entries in "floor_block_ids" give height 12. json_array_size
    // returns 0 for null or a value that is no array, so the height is then 0.
    model->currentHeight_ = static_cast<int>(3 * blocks);
    return model;
}

std::shared_ptr<UserTowersModel> UserTowersModel::createDefaultModel(TowerType type, int towerId) {
    std::shared_ptr<UserTowersModel> model(new UserTowersModel());
    model->id_.push_back('0');  // the record id "0"
    model->type_ = type;
    model->towerId_ = towerId;
    model->maxHeight_ = 3;
    model->currentHeight_ = 3;
    return model;
}

std::string UserTowersModel::putModelToJsonString() const {
    const auto root = adoptJson(json_object());
    json_object_set_new(root.get(), "id", json_string(id_.c_str()));
    json_object_set_new(root.get(), "type", json_integer(type_));
    json_object_set_new(root.get(), "max_height", json_integer(maxHeight_));
    json_object_set_new(root.get(), "tower_id", json_integer(towerId_));
    return dumpCompactJson(root.get());
}

}  // namespace tovra
