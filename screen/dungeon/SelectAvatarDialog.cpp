#include "screen/dungeon/SelectAvatarDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

SelectAvatarDialog* SelectAvatarDialog::create(int type) {
    return engine::twoPhaseCreate(new SelectAvatarDialog(), [&](SelectAvatarDialog* s) { return s->init(type); });
}

bool SelectAvatarDialog::init(int t) {
    if (!initDialog(true)) return false;
    type = t;
    return tap_to_close::addCatcher(this);
}

void SelectAvatarDialog::update(float dt) {
    (void)dt;
    tap_to_close::closeOnTap(this, tap_to_close::EVENT_CLOSE, 0);
}

}  // namespace tovra
