#include "screen/home/HomeMenuWindow.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

HomeMenuWindow* HomeMenuWindow::create() {
    return engine::twoPhaseCreate(new HomeMenuWindow(), [&](HomeMenuWindow* s) { return s->init(); });
}

bool HomeMenuWindow::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void HomeMenuWindow::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
