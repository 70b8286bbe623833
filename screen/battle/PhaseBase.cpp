#include "screen/battle/PhaseBase.h"

#include "manager/BattleManager.h"
#include "screen/battle/BattleState.h"

namespace tovra {

void PhaseBase::runAction(engine::Action* action)
{
    if (battleState) battleState->runAction(action);
}

void PassThroughPhase::onEnter()
{
    PhaseBase::onEnter();
    ratio = BattleManager::getInstance()->getFastForwardRatio();
    onEnterComplete();
}

void PassThroughPhase::updateActive(float dt)
{
    (void)dt;
    onExit();
    onExitComplete();
}

void PassThroughPhase::onExitComplete()
{
    PhaseBase::onExitComplete();
    BattleManager::getInstance()->sync();
}

}  // namespace tovra
