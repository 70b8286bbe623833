/*
 * Passes actions to the battle screen; without one, nothing runs.
 */
#include "screen/battle/PhaseBase.h"

#include "screen/battle/BattleState.h"

namespace tovra {

void PhaseBase::runAction(engine::Action* action)
{
    if (battleState) battleState->runAction(action);
}

}  // namespace tovra
