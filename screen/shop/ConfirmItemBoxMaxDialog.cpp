#include "screen/shop/ConfirmItemBoxMaxDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

ConfirmItemBoxMaxDialog* ConfirmItemBoxMaxDialog::create() { return engine::twoPhaseCreate(new ConfirmItemBoxMaxDialog()); }

bool ConfirmItemBoxMaxDialog::init() {
    if (!initDialog(true)) return false;
    return tap_to_close::addCatcher(this);
}

void ConfirmItemBoxMaxDialog::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_DECLINED, 0);
}

}  // namespace tovra
