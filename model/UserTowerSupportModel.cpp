/*
 * Converts a friend's answer between JSON text and a model. Reading starts from create(), so an
 * empty text leaves the defaults in place. Writing goes through the value map, so the map and the
 * JSON text carry the same two members.
 */
#include "model/UserTowerSupportModel.h"

#include <jansson.h>

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTowerSupportModel> UserTowerSupportModel::create() {
    return std::shared_ptr<UserTowerSupportModel>(new UserTowerSupportModel());
}

std::shared_ptr<UserTowerSupportModel> UserTowerSupportModel::createFromJsonString(const std::string& text) {
    auto model = create();
    if (text.empty()) return model;
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    model->socialId_ = LazyJSON::getStringByPath(json.get(), "social_id");
    // The cast keeps the number as it arrives: a 7 would be stored and later written as 7.
    model->status_ = static_cast<Status>(LazyJSON::getIntegerByPath(json.get(), "status"));
    return model;
}

engine::Value::Map UserTowerSupportModel::putModelToValueMap() const {
    return {{"social_id", socialId_}, {"status", static_cast<int>(status_)}};
}

std::string UserTowerSupportModel::putModelToJsonString() const { return JSONEncoder::mapToJSON(putModelToValueMap()); }

}  // namespace tovra
