// tovra::TrackingKivoProfileModel: the "USERDATA" record. The player's profile for the publisher's analytics. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingKivoProfileModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingKivoProfileModel> create(const std::string& mid);

    std::string getTableName() const override { return "USERDATA"; }
    void updateFriendCount(int count);
    void updateMyTowerHeight(int height);
    // Paid and free gems, and the game's current time.
    void updateCash(int paid, int free);

private:
    TrackingKivoProfileModel() = default;
};

}  // namespace tovra
