/*
 * Reads mural pattern records, either by id or by tower type and floor block. A failed lookup by
 * id gives a zeroed record, while get gives null, so its callers must check.
 */
#include "master/MasterMuralPatternModel.h"

#include "master/MasterRecordQuery.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterMuralPatternModel> MasterMuralPatternModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_MURAL_PATTERN, row);
    std::shared_ptr<MasterMuralPatternModel> record(new MasterMuralPatternModel());
    record->setId(in.integer("id"));
    // The cast does not check the number, so one without an enumerator is kept as it is.
    record->setTowerType(static_cast<TowerType>(in.integer("tower_type")));
    record->setFloorBlockIndex(in.integer("floor_block_index"));
    record->setMuralId(in.integer("mural_id"));
    return record;
}

std::shared_ptr<MasterMuralPatternModel> MasterMuralPatternModel::create(int id)
{
    return readRow<MasterMuralPatternModel>(MASTER_MURAL_PATTERN, id);
}

std::shared_ptr<MasterMuralPatternModel> MasterMuralPatternModel::get(TowerType towerType, int floorBlockIndex)
{
    // The store narrows the rows by tower type and the predicate then compares the floor block;
    // the search stops at the first match, so later duplicates are ignored.
    return MasterRecordQuery::firstWhere<MasterMuralPatternModel>(
        MASTER_MURAL_PATTERN, "tower_type", static_cast<int>(towerType),
        [floorBlockIndex](const MasterMuralPatternModel& p) { return p.getFloorBlockIndex() == floorBlockIndex; });
}

}  // namespace tovra
