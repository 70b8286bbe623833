// tovra::TrackingDungeonBuyerModel: the "dungeon_buyer" record. A sale to a buyer met in the dungeon. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingDungeonBuyerModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingDungeonBuyerModel> create(const std::string& uid);

    std::string getTableName() const override { return "dungeon_buyer"; }
    void updateTowerInfo(int towerType, const std::string& towerId, int floor);
    // The items' master ids in list order.
    void updateDungeonBuyerInfo(int groupId, const std::vector<std::shared_ptr<UserItemModel>>& items, int totalCoin);

private:
    TrackingDungeonBuyerModel() = default;
};

}  // namespace tovra
