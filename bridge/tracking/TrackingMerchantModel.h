// tovra::TrackingMerchantModel: the "merchant" record. A purchase in the dungeon shop. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class UserItemModel;

class TrackingMerchantModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingMerchantModel> create(const std::string& uid);

    std::string getTableName() const override { return "merchant"; }
    void updateTowerInfo(int towerType, const std::string& towerId, int floor);
    void updateShoppingInfo(int itemId, int totalCoin, int payingCoin);

private:
    TrackingMerchantModel() = default;
};

}  // namespace tovra
