#include "debug/ItemSharingTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ItemSharingTestState* ItemSharingTestState::create() { return engine::twoPhaseCreate(new ItemSharingTestState()); }

bool ItemSharingTestState::init() { return initMenu("SharingItemTestState", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
