#include "master/MasterScenarioEventModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterScenarioEventModel> MasterScenarioEventModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_SCENARIO_EVENT, row);
    std::shared_ptr<MasterScenarioEventModel> record(new MasterScenarioEventModel());
    record->setId(in.text("id"));
    record->setTowerType(static_cast<TowerType>(in.integer("tower_type")));
    record->setTargetScenarioId(in.integer("target_scenario_id"));
    record->setEventArg1(in.text("event_arg1"));
    record->setEventArg2(in.text("event_arg2"));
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
