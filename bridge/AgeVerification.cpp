#include "bridge/AgeVerification.h"

namespace tarnix {

std::string AgeGroupToString(AgeGroup group) {
    if (group == 3) return "Over 20 years old";
    if (group == 2) return "16 ~ 19 years old";
    if (group == 1) return "Under 15 years old";
    return "Unsubmitted";
}

}  // namespace tarnix
