// tovra::TrackingKivoPlayendModel: the "PLAYEND" record. The end of a tower run, a publisher game log. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingKivoPlayendModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingKivoPlayendModel> create(const std::string& mid);

    std::string getTableName() const override { return "PLAYEND"; }
    // The sum of the amounts whose kind is 1 (gems).
    void setRewards(const std::vector<std::pair<int, int>>& rewards);
    void setResult(bool won, int stage, int level, int score, int playTime);

private:
    TrackingKivoPlayendModel() = default;
};

}  // namespace tovra
