#include "debug/TrackingTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

TrackingTestState* TrackingTestState::create() { return engine::twoPhaseCreate(new TrackingTestState()); }

bool TrackingTestState::init() { return initMenu("Tracking", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
