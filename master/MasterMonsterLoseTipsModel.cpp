/*
 * Picks the tip shown after a defeat on a given floor. get narrows the table by tower type, then
 * prefers a tip for the exact number of defeats over a general one.
 */
#include "master/MasterMonsterLoseTipsModel.h"

#include "Classes/Util/Converter.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterMonsterLoseTipsModel> MasterMonsterLoseTipsModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_MONSTER_LOSE_TIPS, row);
    std::shared_ptr<MasterMonsterLoseTipsModel> record(new MasterMonsterLoseTipsModel());
    record->setId(in.integer("id"));
    record->setTowerType(static_cast<TowerType>(in.integer("tower_type")));
    record->setTowerId(in.integer("tower_id"));
    record->setFloorIndex(in.integer("floor_index"));
    record->setLose(in.integer("value"));
    record->setMessageId(in.integer("message"));
    return record;
}

std::shared_ptr<MasterMonsterLoseTipsModel> MasterMonsterLoseTipsModel::get(TowerType towerType, int towerId,
                                                                           int floorIndex, int defeats)
{
    std::shared_ptr<MasterMonsterLoseTipsModel> fallback;
    for (auto& record : readWhere<MasterMonsterLoseTipsModel>(MASTER_MONSTER_LOSE_TIPS, "tower_type",
                                                               Converter::fastIntegerToString(static_cast<int>(towerType)))) {
        if (record->getTowerType() != towerType || record->getFloorIndex() != floorIndex) {
            continue;
        }
        // The tower id counts only for event towers; for other types a tip applies whatever id is
        // passed.
        if (towerType == TOWER_TYPE_EVENT && record->getTowerId() != towerId) {
            continue;
        }
        // An exact count ends the search at once. With tips for 0 and 3, three defeats return the
        // second and two return the first.
        if (record->getLose() != 0 && record->getLose() == defeats) {
            return record;
        }
        // A value of 0 marks the general tip; if several match, the last one read wins. Without
        // one the result is null.
        if (record->getLose() == 0) {
            fallback = std::move(record);
        }
    }
    return fallback;
}

}  // namespace tovra
