/*
 * Reads an invitation from JSON text and writes back its two identifying texts. The expiry flag
 * and invite count are read but not written, so the output is no full copy of the model.
 */
#include "model/UserInvitationsModel.h"

#include <jansson.h>

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserInvitationsModel> UserInvitationsModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    // Flags of 0 make jansson accept just an object or array at the top level.
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    std::shared_ptr<UserInvitationsModel> model(new UserInvitationsModel());
    model->id_ = LazyJSON::getStringByPath(json.get(), "id");
    // The invitation id is stored under "social_id" here and in putModelToJsonString; change both
    // together.
    model->invitationId_ = LazyJSON::getStringByPath(json.get(), "social_id");
    model->isExpired_ = LazyJSON::getBoolByPath(json.get(), "expired");
    model->inviteCount_ = LazyJSON::getIntegerByPath(json.get(), "invite_count");
    return model;
}

std::string UserInvitationsModel::putModelToJsonString() const {
    return JSONEncoder::mapToJSON({{"id", id_}, {"social_id", invitationId_}});
}

}  // namespace tovra
