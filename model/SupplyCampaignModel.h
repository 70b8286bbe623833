// tovra::SupplyCampaignModel: a time-limited supply campaign that multiplies a reward between
// its start and end (both included). Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>

namespace tovra {

class SupplyCampaignModel {
public:
    static constexpr const char* MULTIPLIER = "multiplier";
    static constexpr const char* START_TIME = "start_time";
    static constexpr const char* END_TIME = "end_time";

    // The default record (multiplier 1, times 0) for a null campaign or one not an object.
    static std::shared_ptr<SupplyCampaignModel> create(json_t* campaign);
    static std::shared_ptr<SupplyCampaignModel> createDefault();

    // The multiplier at t inside the window when it is 2 or more; 1 otherwise.
    int getMultipler(long t) const;

    int getMultiplier() const { return multiplier_; }
    std::int64_t getStartTime() const { return startTime_; }
    std::int64_t getEndTime() const { return endTime_; }

private:
    SupplyCampaignModel() = default;

    int multiplier_ = 1;
    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
};

}  // namespace tovra
