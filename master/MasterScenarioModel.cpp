#include "master/MasterScenarioModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterScenarioModel> MasterScenarioModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_SCENARIO, row);
    std::shared_ptr<MasterScenarioModel> record(new MasterScenarioModel());
    record->setId(in.integer("id"));
    record->setTowerType(static_cast<TowerType>(in.integer("tower_type")));
    record->setAvailableHeight(in.integer("available_height"));
    record->setLevel(in.integer("level"));
    record->setConditions(static_cast<TowerType>(in.integer("conditions")));
    record->setConditionsParam(in.integer("conditions_param"));
    record->setConditionsParam2(in.integer("conditions_param2"));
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
