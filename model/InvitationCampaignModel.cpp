/*
 * Builds a campaign record with new, since make_shared cannot reach the private constructor, and
 * sets its kind.
 */
#include "model/InvitationCampaignModel.h"

namespace tovra {

std::shared_ptr<InvitationCampaignModel> InvitationCampaignModel::create(CampaignType type, const std::string&) {
    std::shared_ptr<InvitationCampaignModel> model(new InvitationCampaignModel());
    model->setType(type);
    return model;
}

}  // namespace tovra
