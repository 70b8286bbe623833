#include "master/MasterScenarioEventModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterScenarioEventModel> MasterScenarioEventModel::parse(const Row& row)
{
    std::shared_ptr<MasterScenarioEventModel> record(new MasterScenarioEventModel());
    record->setId(readText(row, "id"));
    record->setTowerType(static_cast<TowerType>(readInt(row, "tower_type")));
    record->setTargetScenarioId(readInt(row, "target_scenario_id"));
    record->setEventArg1(readText(row, "event_arg1"));
    record->setEventArg2(readText(row, "event_arg2"));
    return record;
}

std::shared_ptr<MasterScenarioEventModel> MasterScenarioEventModel::create(const std::string& name)
{
    return parse(MasterDataManager::getInstance()->load(MASTER_SCENARIO_EVENT, name));
}

std::vector<std::shared_ptr<MasterScenarioEventModel>> MasterScenarioEventModel::select(const std::string& column,
                                                                                       const std::string& value)
{
    return readWhere<MasterScenarioEventModel>(MASTER_SCENARIO_EVENT, column, value);
}

}  // namespace tovra
