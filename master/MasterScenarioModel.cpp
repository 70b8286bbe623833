#include "master/MasterScenarioModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterScenarioModel> MasterScenarioModel::parse(const Row& row)
{
    std::shared_ptr<MasterScenarioModel> record(new MasterScenarioModel());
    record->setId(readInt(row, "id"));
    record->setTowerType(static_cast<TowerType>(readInt(row, "tower_type")));
    record->setAvailableHeight(readInt(row, "available_height"));
    record->setLevel(readInt(row, "level"));
    record->setConditions(static_cast<TowerType>(readInt(row, "conditions")));
    record->setConditionsParam(readInt(row, "conditions_param"));
    record->setConditionsParam2(readInt(row, "conditions_param2"));
    return record;
}

std::shared_ptr<MasterScenarioModel> MasterScenarioModel::create(int id)
{
    return readRow<MasterScenarioModel>(MASTER_SCENARIO, id);
}

std::vector<std::shared_ptr<MasterScenarioModel>> MasterScenarioModel::select(const std::string& column,
                                                                             const std::string& value)
{
    return readWhere<MasterScenarioModel>(MASTER_SCENARIO, column, value);
}

std::string MasterScenarioModel::getMessage() const
{
    return getText(MASTER_SCENARIO_TEXT, "message", m_id);
}

}  // namespace tovra
