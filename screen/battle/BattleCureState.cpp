#include "screen/battle/BattleCureState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

BattleCureState* BattleCureState::create(BattleState* screen)
{
    return engine::twoPhaseCreate(new BattleCureState(), [&](BattleCureState* s) { return s->init(screen); });
}

bool BattleCureState::init(BattleState* screen)
{
    if (!initView(true)) return false;
    battleState = screen;
    return tap_to_close::addCatcher(this);
}

void BattleCureState::update(float dt)
{
    (void)dt;
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
