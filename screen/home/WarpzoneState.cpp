#include "screen/home/WarpzoneState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

WarpzoneState* WarpzoneState::create() {
    return engine::twoPhaseCreate(new WarpzoneState(), [&](WarpzoneState* s) { return s->init(); });
}

bool WarpzoneState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void WarpzoneState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
