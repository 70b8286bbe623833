#include "debug/BattleEffectTestState.h"

#include "debug/AttackEffectTestState.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

BattleEffectTestState* BattleEffectTestState::create() { return engine::twoPhaseCreate(new BattleEffectTestState()); }

bool BattleEffectTestState::init() {
    return initMenu("BattleEffect", EVENT_CLOSE, Close::PopState, AttackEffectTestState::attackEffectRows(1));
}

void BattleEffectTestState::update(float dt) {
    (void)dt;
    popEvent();  // its choices are shown only
}

}  // namespace tovra
