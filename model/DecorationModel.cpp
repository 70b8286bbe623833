/*
 * Carries a floor block's decoration between JSON and a record. create reads the six members that
 * convertToString writes under the same keys, so a key changed on one side must change on the
 * other. createEmpty starts from the field defaults, and createMock builds on it.
 */
#include "model/DecorationModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<DecorationModel> DecorationModel::create(json_t* decoration) {
    // Null in gives null out, so a caller must test the result before using it.
    if (!decoration) return nullptr;
    std::shared_ptr<DecorationModel> model(new DecorationModel());
    model->floorIndex_ = LazyJSON::getIntegerByPath(decoration, "floor_block_index");
    model->presetId_ = LazyJSON::getIntegerByPath(decoration, "preset_id");
    model->wallpaper_ = LazyJSON::getStringByPath(decoration, "wallpaper");
    model->exterior_ = LazyJSON::getStringByPath(decoration, "exterior");
    model->picture1_ = LazyJSON::getStringByPath(decoration, "picture1");
    model->picture2_ = LazyJSON::getStringByPath(decoration, "picture2");
    return model;
}

std::shared_ptr<DecorationModel> DecorationModel::createEmpty(int floorIndex) {
    std::shared_ptr<DecorationModel> model(new DecorationModel());
    model->floorIndex_ = floorIndex;
    return model;
}

std::shared_ptr<DecorationModel> DecorationModel::createMock(int floorIndex, int presetId) {
    auto model = createEmpty(floorIndex);
    model->presetId_ = presetId;
    // Floor 2 gets mock_picture_2_1.png and mock_picture_2_2.png; an index outside 1 to 3, such as
    // 0, keeps both names empty.
    if (floorIndex >= 1 && floorIndex <= 3) {
        model->picture1_ = "mock_picture_" + std::to_string(floorIndex) + "_1.png";
        model->picture2_ = "mock_picture_" + std::to_string(floorIndex) + "_2.png";
    }
    return model;
}

std::string DecorationModel::convertToString() const {
    const auto root = adoptJson(json_object());
    json_t* r = root.get();
    // json_object_set_new takes over the reference to each new value, so only the root is left to
    // release.
    json_object_set_new(r, "floor_block_index", json_integer(floorIndex_));
    json_object_set_new(r, "preset_id", json_integer(presetId_));
    json_object_set_new(r, "wallpaper", json_string(wallpaper_.c_str()));
    json_object_set_new(r, "exterior", json_string(exterior_.c_str()));
    json_object_set_new(r, "picture1", json_string(picture1_.c_str()));
    json_object_set_new(r, "picture2", json_string(picture2_.c_str()));
    return dumpCompactJson(r);
}

}  // namespace tovra
