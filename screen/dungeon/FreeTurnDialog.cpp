#include "screen/dungeon/FreeTurnDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

FreeTurnDialog* FreeTurnDialog::create(int count) {
    return engine::twoPhaseCreate(new FreeTurnDialog(), [&](FreeTurnDialog* s) { return s->init(count); });
}

bool FreeTurnDialog::init(int n) {
    if (!initDialog(true)) return false;
    count = n;
    return tap_to_close::addCatcher(this);
}

void FreeTurnDialog::update(float dt) {
    (void)dt;
    tap_to_close::closeOnTap(this, tap_to_close::EVENT_CLOSE, 0);
}

}  // namespace tovra
