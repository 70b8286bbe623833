#include "model/GameEnvironmentModel.h"

namespace tovra {

const std::string GameEnvironmentModel::ACTIVATION_SETTINGS = "activation_setting";

namespace {

bool flag(json_t* settings, const char* key) { return json_is_true(json_object_get(settings, key)); }

}  // namespace

std::shared_ptr<GameEnvironmentModel> GameEnvironmentModel::create(std::shared_ptr<json_t> record) {
    if (!record) return nullptr;
    auto model = std::make_shared<GameEnvironmentModel>();
    json_t* settings = json_object_get(record.get(), ACTIVATION_SETTINGS.c_str());
    model->coupon_ = flag(settings, "coupon");
    model->invitation_ = flag(settings, "invitation");
    model->push_ = flag(settings, "push");
    return model;
}

}  // namespace tovra
