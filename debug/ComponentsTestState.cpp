#include "debug/ComponentsTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ComponentsTestState* ComponentsTestState::create() { return engine::twoPhaseCreate(new ComponentsTestState()); }

bool ComponentsTestState::init() { return initMenu("ComponentsTestState", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
