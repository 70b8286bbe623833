#include "model/UserInfoModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<UserInfoModel> UserInfoModel::create(json_t* record) {
    if (!json_is_object(record)) return nullptr;
    auto model = std::make_shared<UserInfoModel>();
    model->id_ = LazyJSON::getStringByPath(record, "id");
    model->name_ = LazyJSON::getStringByPath(record, "name");
    model->floorCount_ = LazyJSON::getIntegerByPath(record, "floor_count");
    model->currentEquipmentId_ = LazyJSON::getIntegerByPath(record, "current_equipment_id");
    model->towerCode_ = LazyJSON::getStringByPath(record, "tower_code");
    return model;
}

}  // namespace tovra
