/*
 * Parses floor_unlock rows into records and picks the one for a tower type and floor block, the
 * query narrowing by type and the loop by block.
 */
#include "master/MasterFloorUnlockModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterFloorUnlockModel> MasterFloorUnlockModel::parse(const Row& row)
{
    std::shared_ptr<MasterFloorUnlockModel> record(new MasterFloorUnlockModel());
    record->setId(readInt(row, "id"));
    record->setTowerType(readInt(row, "tower_type"));
    record->setFloorBlockIndex(readInt(row, "floor_block_index"));
    record->setRequiredCoins(readInt(row, "required_coins"));
    return record;
}

std::shared_ptr<MasterFloorUnlockModel> MasterFloorUnlockModel::create(int towerType, int floorBlockIndex)
{
    for (auto& record :
         readWhere<MasterFloorUnlockModel>(MASTER_FLOOR_UNLOCK, "tower_type", Converter::fastIntegerToString(towerType))) {
        // The type is compared again as a number, so a row counts only when both parsed values
        // match.
        if (record->getFloorBlockIndex() == floorBlockIndex && record->getTowerType() == towerType) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
