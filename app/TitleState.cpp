/*
 * Two-phase creation of a state whose init makes only the transparent dimmer.
 */
#include "app/TitleState.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

TitleState* TitleState::create() {
    return engine::twoPhaseCreate(new TitleState());
}

bool TitleState::init() { return initView(true); }

}  // namespace tovra
