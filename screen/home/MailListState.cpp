#include "screen/home/MailListState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

MailListState* MailListState::create() {
    return engine::twoPhaseCreate(new MailListState(), [&](MailListState* s) { return s->init(); });
}

bool MailListState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void MailListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
