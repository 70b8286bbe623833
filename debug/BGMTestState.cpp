#include "debug/BGMTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

BGMTestState* BGMTestState::create() { return engine::twoPhaseCreate(new BGMTestState()); }

bool BGMTestState::init() { return initMenu("State", EVENT_CLOSE, Close::PopState, {}); }

}  // namespace tovra
