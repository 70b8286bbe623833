#include "debug/KivoTestState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

KivoTestState* KivoTestState::create() { return engine::twoPhaseCreate(new KivoTestState()); }

bool KivoTestState::init() { return initMenu("KIVO", EVENT_CLOSE, Close::PopScene, {}); }

}  // namespace tovra
