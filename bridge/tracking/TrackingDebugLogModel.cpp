/*
 * Builds a debug record complete in one step: create fills in the user, key and value.
 */
#include "bridge/tracking/TrackingDebugLogModel.h"

namespace tovra {

std::shared_ptr<TrackingDebugLogModel> TrackingDebugLogModel::create(const std::string& uid, const std::string& key,
                                                                     const std::string& value) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<TrackingDebugLogModel> record(new TrackingDebugLogModel());
    record->setString("uid", uid);
    record->setString("key", key);
    record->setString("value", value);
    return record;
}

}  // namespace tovra
