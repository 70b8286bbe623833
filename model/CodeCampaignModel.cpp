/*
 * A private constructor is out of reach for std::make_shared, so create wraps a plain new and sets
 * the type.
 */
#include "model/CodeCampaignModel.h"

namespace tovra {

std::shared_ptr<CodeCampaignModel> CodeCampaignModel::create(CampaignType type, const std::string&) {
    std::shared_ptr<CodeCampaignModel> model(new CodeCampaignModel());
    model->setType(type);
    return model;
}

}  // namespace tovra
