/*
 * Reads a campaign's multiplier and time window from JSON and answers which multiplier applies at
 * a given moment.
 */
#include "model/SupplyCampaignModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<SupplyCampaignModel> SupplyCampaignModel::createDefault() {
    return std::shared_ptr<SupplyCampaignModel>(new SupplyCampaignModel());
}

std::shared_ptr<SupplyCampaignModel> SupplyCampaignModel::create(json_t* campaign) {
    auto model = createDefault();
    if (!json_is_object(campaign)) return model;
    model->multiplier_ = LazyJSON::getIntegerByPath(campaign, MULTIPLIER);
    model->startTime_ = Converter::toUnixTime(LazyJSON::getStringByPath(campaign, START_TIME));
    model->endTime_ = Converter::toUnixTime(LazyJSON::getStringByPath(campaign, END_TIME));
    return model;
}

int SupplyCampaignModel::getMultipler(long t) const {
    const std::int64_t now = t;
    // Both ends are inside: for a window of 100 to 200 and multiplier 3, t = 200 gives 3 and t =
    // 201 gives 1. The default model stops at the first test.
    if (multiplier_ < 2 || now < startTime_ || now > endTime_) return 1;
    return multiplier_;
}

}  // namespace tovra
