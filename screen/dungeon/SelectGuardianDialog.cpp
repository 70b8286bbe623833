#include "screen/dungeon/SelectGuardianDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

SelectGuardianDialog* SelectGuardianDialog::create() {
    return engine::twoPhaseCreate(new SelectGuardianDialog(), [](SelectGuardianDialog* s) { return s->init(); });
}

bool SelectGuardianDialog::init() {
    if (!initDialog(true)) return false;
    return tap_to_close::addCatcher(this);
}

void SelectGuardianDialog::update(float dt) {
    (void)dt;
    tap_to_close::closeOnTap(this, tap_to_close::EVENT_CLOSE, 0);
}

}  // namespace tovra
