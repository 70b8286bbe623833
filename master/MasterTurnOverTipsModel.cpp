#include "master/MasterTurnOverTipsModel.h"

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTurnOverTipsModel> MasterTurnOverTipsModel::parse(const Row& row)
{
    std::shared_ptr<MasterTurnOverTipsModel> record(new MasterTurnOverTipsModel());
    record->setId(readInt(row, "id"));
    record->setScenarioFrom(readInt(row, "scenario_from"));
    record->setScenarioTo(readInt(row, "scenario_to"));
    record->setMessageId(readInt(row, "message"));
    return record;
}

std::shared_ptr<MasterTurnOverTipsModel> MasterTurnOverTipsModel::get(int scenarioNumber)
{
    for (auto& record : readAll<MasterTurnOverTipsModel>(MASTER_TURN_OVER_TIPS)) {
        if (record->getScenarioFrom() <= scenarioNumber && scenarioNumber <= record->getScenarioTo()) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
