/*
 * Finds tower level names, either as a record by pattern and level or as a string by row id. The
 * record carries no name itself: getName passes m_id to the static get, which reads the text.
 */
#include "master/MasterTowerLevelTextModel.h"

#include "Classes/Util/Converter.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTowerLevelTextModel> MasterTowerLevelTextModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TOWER_LEVEL_TEXT, row);
    std::shared_ptr<MasterTowerLevelTextModel> record(new MasterTowerLevelTextModel());
    record->setId(in.integer("id"));
    record->setPatternId(in.integer("pattern_id"));
    record->setLevel(in.integer("level"));
    return record;
}

std::shared_ptr<MasterTowerLevelTextModel> MasterTowerLevelTextModel::get(int patternId, int level)
{
    for (const auto& record : readWhere<MasterTowerLevelTextModel>(MASTER_TOWER_LEVEL_TEXT, "pattern_id",
                                                                    Converter::fastIntegerToString(patternId))) {
        // The query narrows by pattern only, so the level has to be tested here. The query takes
        // the pattern as text; this test compares it again as a number.
        if (record->getPatternId() == patternId && record->getLevel() == level) {
            return record;
        }
    }
    return nullptr;
}

std::string MasterTowerLevelTextModel::get(int id)
{
    return getText(MASTER_TOWER_LEVEL_TEXT, "name", id);
}

std::string MasterTowerLevelTextModel::getName() const
{
    return get(m_id);
}

}  // namespace tovra
