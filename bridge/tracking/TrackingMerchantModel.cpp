/*
 * Describes one shop purchase: create sets the keys to zero or empty text, then updateTowerInfo
 * and updateShoppingInfo fill in the place and the purchase, in either order.
 */
#include "bridge/tracking/TrackingMerchantModel.h"

namespace tovra {

std::shared_ptr<TrackingMerchantModel> TrackingMerchantModel::create(const std::string& uid) {
    std::shared_ptr<TrackingMerchantModel> record(new TrackingMerchantModel());
    record->setString("uid", uid);
    record->setTowerKeys(0, "", 0);
    record->setInt("gained_item_master_id", 0);
    record->setInt("total_coin", 0);
    record->setInt("paying_coin", 0);
    return record;
}

void TrackingMerchantModel::updateTowerInfo(int towerType, const std::string& towerId, int floor) {
    setTowerKeys(towerType, towerId, floor);
}

// The three values are replaced, not added up, so after a second call the record holds only the
// later purchase.
void TrackingMerchantModel::updateShoppingInfo(int itemId, int totalCoin, int payingCoin) {
    updateInt("gained_item_master_id", itemId);
    updateInt("total_coin", totalCoin);
    updateInt("paying_coin", payingCoin);
}

}  // namespace tovra
