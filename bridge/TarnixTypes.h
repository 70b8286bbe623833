// The parent SDK's integer codes as the bridge hands them on. The SDK owns their meaning: the
// game compares only the filter verdict (2 passes), so no enumerators are defined here.
#pragma once

#include <cstdint>

namespace tarnix {

using TransactionType = int32_t;
using ProductType = int32_t;
using CampaignType = int32_t;
using ErrorLevelType = int32_t;
using ErrorLocationType = int32_t;
using AllowNextPurchaseType = int32_t;
// The verdict of a keyword check; 2 is the only passing value.
using ResultType = int32_t;

}  // namespace tarnix
