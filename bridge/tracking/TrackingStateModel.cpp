#include "bridge/tracking/TrackingStateModel.h"

namespace tovra {

std::shared_ptr<TrackingStateModel> TrackingStateModel::create(const std::string& uid, const std::string& previous,
                                                               const std::string& current) {
    std::shared_ptr<TrackingStateModel> record(new TrackingStateModel());
    record->setString(keyUID, uid);
    record->setString(keyPrevState, previous);
    record->setString(keyCurrentState, current);
    return record;
}

}  // namespace tovra
