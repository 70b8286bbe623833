// The age registration the parent SDK keeps for the user: the age group, the date as the
// SDK gives it, and the limit that goes with the group.
#pragma once

#include <cstdint>
#include <string>

namespace tarnix {

// 1, 2 and 3 are the registered bands; any other value means nothing is registered.
using AgeGroup = int32_t;

// "Under 15 years old", "16 ~ 19 years old", "Over 20 years old", or "Unsubmitted".
std::string AgeGroupToString(AgeGroup group);

class AgeVerification {
public:
    AgeVerification(AgeGroup group, const std::string& date, double limit) : group_(group), date_(date), limit_(limit) {}
    AgeVerification(const AgeVerification&) = default;
    AgeVerification& operator=(const AgeVerification&) = default;
    virtual ~AgeVerification() = default;

    AgeGroup group() const { return group_; }
    std::string date() const { return date_; }
    double limit() const { return limit_; }

private:
    AgeGroup group_;
    std::string date_;
    double limit_;
};

}  // namespace tarnix
