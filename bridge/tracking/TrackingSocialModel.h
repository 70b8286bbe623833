// tovra::TrackingSocialModel: the "social" record. A share to an outside service. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingSocialModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingSocialModel> create(const std::string& uid);

    std::string getTableName() const override { return "social"; }
    void updateSocialInfo(int shareType, int service, int count);
    // 0 "equipment", 1 "game_result", 2 "ranking", 3 "battle_photo", 4 "battle_result",
    // 5 "decoration"; any other type "".
    static std::string getActionString(int shareType);

private:
    TrackingSocialModel() = default;
};

}  // namespace tovra
