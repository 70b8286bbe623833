// tovra::TrackingDebugLogModel: the "debug_log_track" record. A debug key and value. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingDebugLogModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingDebugLogModel> create(const std::string& uid, const std::string& key,
                                                         const std::string& value);

    std::string getTableName() const override { return "debug_log_track"; }

private:
    TrackingDebugLogModel() = default;
};

}  // namespace tovra
