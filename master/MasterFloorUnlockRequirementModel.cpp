/*
 * Parses floor_unlock_requirement rows and finds the one that belongs to a floor unlock id,
 * querying by the id as text and then checking the parsed number.
 */
#include "master/MasterFloorUnlockRequirementModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterFloorUnlockRequirementModel> MasterFloorUnlockRequirementModel::parse(const Row& row)
{
    std::shared_ptr<MasterFloorUnlockRequirementModel> record(new MasterFloorUnlockRequirementModel());
    record->setId(readInt(row, "id"));
    record->setFloorUnlockId(readInt(row, "floor_unlock_id"));
    record->setType(readText(row, "type"));
    record->setTargetId(readInt(row, "target_id"));
    record->setAmount(readInt(row, "amount"));
    // A 2 or a -1 sets the flag just as 1 does.
    record->setUseSupport(readInt(row, "use_support") != 0);
    return record;
}

std::shared_ptr<MasterFloorUnlockRequirementModel> MasterFloorUnlockRequirementModel::create(int floorUnlockId)
{
    for (auto& record : readWhere<MasterFloorUnlockRequirementModel>(MASTER_FLOOR_UNLOCK_REQUIREMENT, "floor_unlock_id",
                                                                     Converter::fastIntegerToString(floorUnlockId))) {
        // The first match ends the search, so further rows with the same floor_unlock_id have no
        // effect.
        if (record->getFloorUnlockId() == floorUnlockId) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
