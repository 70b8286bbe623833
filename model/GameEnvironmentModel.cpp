#include "model/GameEnvironmentModel.h"

#include <string>

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<GameEnvironmentModel> GameEnvironmentModel::create(const std::shared_ptr<json_t>& record) {
    if (!json_is_object(record.get())) return nullptr;
    std::shared_ptr<GameEnvironmentModel> model(new GameEnvironmentModel());
    model->pushNotification_ = LazyJSON::getBoolByPath(record.get(), std::string(ACTIVATION_SETTINGS) + ".push");
    return model;
}

}  // namespace tovra
