/*
 * Turns tower level rows into records and lists those of one pattern. Besides copying columns,
 * parse derives the allowed equipment kinds from the limit and fetches the level's name through
 * MasterTowerLevelTextModel.
 */
#include "master/MasterTowerLevelModel.h"

#include "Classes/Util/Converter.h"
#include "master/MasterTowerLevelTextModel.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTowerLevelModel> MasterTowerLevelModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TOWER_LEVEL, row);
    std::shared_ptr<MasterTowerLevelModel> record(new MasterTowerLevelModel());
    record->setId(in.integer("id"));
    record->setLevelPatternId(in.integer("level_pattern_id"));
    record->setLevel(in.integer("level"));
    record->setTextId(in.integer("text_id"));
    record->setMaxPotionCount(in.integer("max_potion_count"));
    record->setEquipmentLimit(in.integer("equipment_limit"));
    // The derived fields are computed once, from values set just above, so these calls must come
    // after them. A later setEquipmentLimit or setTextId does not refresh them.
    record->setAllowEquipType(parseEquipType(record->getEquipmentLimit()));
    record->setLevelText(MasterTowerLevelTextModel::get(record->getTextId()));
    return record;
}

std::vector<std::shared_ptr<MasterTowerLevelModel>> MasterTowerLevelModel::getAll(int patternId)
{
    if (patternId == 0) {
        return {};
    }
    return readWhere<MasterTowerLevelModel>(MASTER_TOWER_LEVEL, "level_pattern_id",
                                            Converter::fastIntegerToString(patternId));
}

std::vector<EquipType> MasterTowerLevelModel::parseEquipType(int limit)
{
    if (limit < 1) {
        return {EQUIP_TYPE_NONE, EQUIP_TYPE_BLOW, EQUIP_TYPE_SLASH, EQUIP_TYPE_SORCERY};
    }
    std::vector<EquipType> types;
    // Limit 5 (1 + 4) gives blow and sorcery. Limit 16 has none of the four bits and gives an
    // empty list, unlike 0, which allows all four kinds.
    if (limit & 1) {
        types.push_back(EQUIP_TYPE_BLOW);
    }
    if (limit & 2) {
        types.push_back(EQUIP_TYPE_SLASH);
    }
    if (limit & 4) {
        types.push_back(EQUIP_TYPE_SORCERY);
    }
    if (limit & 8) {
        types.push_back(EQUIP_TYPE_NONE);
    }
    return types;
}

}  // namespace tovra
