#include "screen/social/InvitationListState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

InvitationListState* InvitationListState::create() {
    return engine::twoPhaseCreate(new InvitationListState(), [](InvitationListState* s) { return s->init(false, 0, 0); });
}

InvitationListState* InvitationListState::createFeature(int serial, int norm) {
    return engine::twoPhaseCreate(new InvitationListState(),
                                  [&](InvitationListState* s) { return s->init(true, serial, norm); });
}

bool InvitationListState::init(bool feature, int serial, int norm) {
    if (!initView(true)) return false;
    feature_ = feature;
    serial_ = serial;
    norm_ = norm;
    return tap_to_close::addCatcher(this);
}

void InvitationListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
