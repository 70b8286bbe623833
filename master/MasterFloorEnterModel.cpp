/*
 * Finds the entry conditions of a floor block. The table is first narrowed by tower type through a
 * column query, then the remaining rows are compared in memory on block, level and tower id.
 */
#include "master/MasterFloorEnterModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterFloorEnterModel> MasterFloorEnterModel::parse(const Row& row)
{
    std::shared_ptr<MasterFloorEnterModel> record(new MasterFloorEnterModel());
    record->setId(readInt(row, "id"));
    // The number is cast without a range check, so a value outside the enum is kept as it is.
    record->setTowerType(static_cast<TowerType>(readInt(row, "tower_type")));
    record->setTowerId(readInt(row, "tower_id"));
    record->setFloorBlockIndex(readInt(row, "floor_block_index"));
    record->setDungeonLevel(readInt(row, "dungeon_level"));
    record->setEnterCoins(readInt(row, "enter_coins"));
    record->setPotionCoins(readInt(row, "potion_coins"));
    record->setLevellingLimit(readInt(row, "enter_level"));
    record->setTicketCount(readInt(row, "ticket_count"));
    record->setRequiredScenaioId(readInt(row, "required_scenario_id"));
    return record;
}

std::vector<std::shared_ptr<MasterFloorEnterModel>> MasterFloorEnterModel::select(TowerType towerType)
{
    // The query compares the column with text, hence the conversion of the enum value.
    return readWhere<MasterFloorEnterModel>(MASTER_FLOOR_ENTER, "tower_type", Converter::fastIntegerToString(towerType));
}

std::shared_ptr<MasterFloorEnterModel> MasterFloorEnterModel::get(TowerType towerType, int floorBlockIndex,
                                                                  int dungeonLevel, int towerId)
{
    for (auto& record : select(towerType)) {
        // All three values must be equal; a 0 in the row is no wildcard, so callers have to pass
        // the exact tower id and be ready for null.
        if (record->getFloorBlockIndex() == floorBlockIndex && record->getDungeonLevel() == dungeonLevel &&
            record->getTowerId() == towerId) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
