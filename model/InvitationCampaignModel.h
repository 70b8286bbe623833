// tovra::InvitationCampaignModel: a friend-invitation campaign: its text, the gifts of the
// inviting and the invited player, and the most gifts one inviter receives. Nothing fills it
// from server data yet: create makes a record of the kind with every other field 0 or empty.
// Held by shared pointer; not shared across threads.
#pragma once

#include "model/CampaignModel.h"

namespace tovra {

class InvitationCampaignModel : public CampaignModel {
public:
    // The source text is not read.
    static std::shared_ptr<InvitationCampaignModel> create(CampaignType type, const std::string& source);

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& v) { title_ = v; }
    virtual std::string getBody() const { return body_; }
    virtual void setBody(const std::string& v) { body_ = v; }
    virtual std::int32_t getMaxGifts() const { return maxGifts_; }
    virtual void setMaxGifts(std::int32_t v) { maxGifts_ = v; }
    virtual std::int32_t getInviterGiftType() const { return inviterGiftType_; }
    virtual void setInviterGiftType(std::int32_t v) { inviterGiftType_ = v; }
    virtual std::int32_t getinviterGiftId() const { return inviterGiftId_; }
    virtual void setinviterGiftId(std::int32_t v) { inviterGiftId_ = v; }
    virtual std::int32_t getInviterGiftAmount() const { return inviterGiftAmount_; }
    virtual void setInviterGiftAmount(std::int32_t v) { inviterGiftAmount_ = v; }
    virtual std::int32_t getInviteeGiftType() const { return inviteeGiftType_; }
    virtual void setInviteeGiftType(std::int32_t v) { inviteeGiftType_ = v; }
    virtual std::int32_t getinviteeGiftId() const { return inviteeGiftId_; }
    virtual void setinviteeGiftId(std::int32_t v) { inviteeGiftId_ = v; }
    virtual std::int32_t getInviteeGiftAmount() const { return inviteeGiftAmount_; }
    virtual void setInviteeGiftAmount(std::int32_t v) { inviteeGiftAmount_ = v; }

private:
    InvitationCampaignModel() = default;

    std::string title_, body_;
    std::int32_t maxGifts_ = 0;
    std::int32_t inviterGiftType_ = 0, inviterGiftId_ = 0, inviterGiftAmount_ = 0;
    std::int32_t inviteeGiftType_ = 0, inviteeGiftId_ = 0, inviteeGiftAmount_ = 0;
};

}  // namespace tovra
