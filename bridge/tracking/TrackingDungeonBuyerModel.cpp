/*
 * Builds a record in stages: create gives the tower, buyer and sale keys neutral starting values,
 * and the two update methods fill them in as the facts become known. Neither update calls the
 * other, so a caller needs both for a full record.
 */
#include "bridge/tracking/TrackingDungeonBuyerModel.h"

#include "model/UserItemModel.h"

namespace tovra {

std::shared_ptr<TrackingDungeonBuyerModel> TrackingDungeonBuyerModel::create(const std::string& uid) {
    std::shared_ptr<TrackingDungeonBuyerModel> record(new TrackingDungeonBuyerModel());
    record->setString("uid", uid);
    record->setTowerKeys(0, "", 0);
    record->setInt("buyer_group_id", 0);
    record->setValueVector("master_item_ids");
    record->setInt("total_coin", 0);
    return record;
}

void TrackingDungeonBuyerModel::updateTowerInfo(int towerType, const std::string& towerId, int floor) {
    // The same helper as in create, so both write the same tower keys.
    setTowerKeys(towerType, towerId, floor);
}

void TrackingDungeonBuyerModel::updateDungeonBuyerInfo(int groupId, const std::vector<std::shared_ptr<UserItemModel>>& items,
                                                       int totalCoin) {
    updateInt("buyer_group_id", groupId);
    updateValue("master_item_ids", engine::Value(UserItemModel::getMasterIdsValue(items)));
    updateInt("total_coin", totalCoin);
}

}  // namespace tovra
