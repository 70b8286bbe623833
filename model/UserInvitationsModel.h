// tovra::UserInvitationsModel: one invitation the player sent ("user_invitations"). Held by
// shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserInvitationsModel {
public:
    // None for the empty text; otherwise "id", "social_id", "expired" and "invite_count".
    static std::shared_ptr<UserInvitationsModel> createFromJsonString(const std::string& text);

    virtual ~UserInvitationsModel() = default;
    virtual std::string getId() const { return id_; }
    virtual std::string getInvitationId() const { return invitationId_; }
    virtual bool getIsExpired() const { return isExpired_; }
    virtual std::int32_t getInviteCount() const { return inviteCount_; }

    // "id" and "social_id" only.
    std::string putModelToJsonString() const;

private:
    UserInvitationsModel() = default;

    std::string id_;
    std::string invitationId_;
    bool isExpired_ = false;
    std::int32_t inviteCount_ = 0;
};

}  // namespace tovra
