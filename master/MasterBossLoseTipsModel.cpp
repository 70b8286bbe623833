/*
 * Builds tip records from table rows and picks the one that fits a lost floor by scanning the
 * whole table.
 */
#include "master/MasterBossLoseTipsModel.h"

namespace tovra {

std::shared_ptr<MasterBossLoseTipsModel> MasterBossLoseTipsModel::parse(const Row& row)
{
    std::shared_ptr<MasterBossLoseTipsModel> record(new MasterBossLoseTipsModel());
    record->setId(readInt(row, "id"));
    record->setTowerType(static_cast<TowerType>(readInt(row, "tower_type")));
    record->setTowerId(readInt(row, "tower_id"));
    record->setFloorIndex(readInt(row, "floor_index"));
    record->setMessageId(readInt(row, "message"));
    // Ids below 1 mark unused columns and are dropped, so the list is packed and positions do not
    // match column numbers: 5, 0, 7, 0, 0 becomes {5, 7}.
    std::vector<int> items;
    for (const char* column : {"item_id_1", "item_id_2", "item_id_3", "item_id_4", "item_id_5"}) {
        const int id = readInt(row, column);
        if (id >= 1) {
            items.push_back(id);
        }
    }
    record->setSuggestItemIds(items);
    return record;
}

std::shared_ptr<MasterBossLoseTipsModel> MasterBossLoseTipsModel::get(TowerType towerType, int towerId, int floorIndex)
{
    for (const auto& record : readAll<MasterBossLoseTipsModel>(MASTER_BOSS_LOSE_TIPS)) {
        if (record->getTowerType() != towerType || record->getFloorIndex() != floorIndex) {
            continue;
        }
        // Only event towers compare the tower id; for other types a row matches whatever its
        // tower_id holds.
        if (towerType == TOWER_TYPE_EVENT && record->getTowerId() != towerId) {
            continue;
        }
        return record;
    }
    return nullptr;
}

}  // namespace tovra
