// tovra::TrackingStateModel: the "state_track" record. A move from one screen to another. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingStateModel : public TrackingModelBase {
public:
    static constexpr const char* keyUID = "uid";
    static constexpr const char* keyPrevState = "p_state";
    static constexpr const char* keyCurrentState = "c_state";

    static std::shared_ptr<TrackingStateModel> create(const std::string& uid, const std::string& previous,
                                                      const std::string& current);

    std::string getTableName() const override { return "state_track"; }

private:
    TrackingStateModel() = default;
};

}  // namespace tovra
