/*
 * Fills an owned material from a parsed record or from fixed numbers; JSON text goes through the
 * same record reader.
 */
#include "model/UserMaterialModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserMaterialModel> UserMaterialModel::create(json_t* record) {
    std::shared_ptr<UserMaterialModel> model(new UserMaterialModel());
    model->itemId_ = LazyJSON::getIntegerByPath(record, "item_id");
    model->quantity_ = LazyJSON::getIntegerByPath(record, "quantity");
    return model;
}

std::shared_ptr<UserMaterialModel> UserMaterialModel::createFromJsonString(const std::string& text) {
    // Text that does not parse gives a null root, which create turns into zeros. The model keeps
    // only integers, so the tree can go when root does.
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    return create(root.get());
}

std::shared_ptr<UserMaterialModel> UserMaterialModel::createDummyData() {
    std::shared_ptr<UserMaterialModel> model(new UserMaterialModel());
    model->itemId_ = 4970022;
    model->quantity_ = 999;
    return model;
}

}  // namespace tovra
