#include "debug/PartyTrackTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

PartyTrackTestState* PartyTrackTestState::create() { return engine::twoPhaseCreate(new PartyTrackTestState()); }

bool PartyTrackTestState::init() { return initMenu("PartyTrack", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
