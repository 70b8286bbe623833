/*
 * Picks the hint for a scenario number by scanning the rows in order and stopping at the first
 * range that holds it.
 */
#include "master/MasterTurnOverTipsModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterTurnOverTipsModel> MasterTurnOverTipsModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_TURN_OVER_TIPS, row);
    std::shared_ptr<MasterTurnOverTipsModel> record(new MasterTurnOverTipsModel());
    record->setId(in.integer("id"));
    record->setScenarioFrom(in.integer("scenario_from"));
    record->setScenarioTo(in.integer("scenario_to"));
    record->setMessageId(in.integer("message"));
    return record;
}

std::shared_ptr<MasterTurnOverTipsModel> MasterTurnOverTipsModel::get(int scenarioNumber)
{
    for (auto& record : readAll<MasterTurnOverTipsModel>(MASTER_TURN_OVER_TIPS)) {
        // Neither end can be left open: a row with scenario_to 0 fits no positive number. If 1-10
        // and 5-20 overlap, 7 gives whichever row is read first.
        if (record->getScenarioFrom() <= scenarioNumber && scenarioNumber <= record->getScenarioTo()) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
