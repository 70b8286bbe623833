// tovra::CodeCampaignModel: a campaign entered by code, with the gift it gives. Nothing fills
// it from server data yet: create makes a record of the kind with every other field 0 or empty.
// Held by shared pointer; not shared across threads.
#pragma once

#include "model/CampaignModel.h"

namespace tovra {

class CodeCampaignModel : public CampaignModel {
public:
    // The source text is not read.
    static std::shared_ptr<CodeCampaignModel> create(CampaignType type, const std::string& source);

    virtual std::int32_t getEventType() const { return eventType_; }
    virtual void setEventType(std::int32_t v) { eventType_ = v; }
    virtual std::int32_t getGiftType() const { return giftType_; }
    virtual void setGiftType(std::int32_t v) { giftType_ = v; }
    virtual std::int32_t getGiftId() const { return giftId_; }
    virtual void setGiftId(std::int32_t v) { giftId_ = v; }
    // The gift's amount.
    virtual std::int32_t getAmousnt() const { return amount_; }
    virtual void setAmousnt(std::int32_t v) { amount_ = v; }

private:
    CodeCampaignModel() = default;

    std::int32_t eventType_ = 0, giftType_ = 0, giftId_ = 0, amount_ = 0;
};

}  // namespace tovra
