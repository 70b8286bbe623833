// tovra::CampaignModel: a campaign's kind, id, name and window (date texts as sent), the base of
// the code and invitation campaign records. Held by shared pointer; not shared across threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class CampaignModel {
public:
    using CampaignType = std::int32_t;

    virtual ~CampaignModel() = default;
    virtual CampaignType getType() const { return type_; }
    virtual void setType(CampaignType v) { type_ = v; }
    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::string getStartTime() const { return startTime_; }
    virtual void setStartTime(const std::string& v) { startTime_ = v; }
    virtual std::string getEndTime() const { return endTime_; }
    virtual void setEndTime(const std::string& v) { endTime_ = v; }

protected:
    CampaignModel() = default;

private:
    CampaignType type_ = 0;
    std::int32_t id_ = 0;
    std::string name_;
    std::string startTime_;
    std::string endTime_;
};

}  // namespace tovra
