#include "screen/home/NoticeBoardState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

NoticeBoardState* NoticeBoardState::create() {
    return engine::twoPhaseCreate(new NoticeBoardState(), [&](NoticeBoardState* s) { return s->init(); });
}

bool NoticeBoardState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void NoticeBoardState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
