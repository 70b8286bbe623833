#include "screen/dungeon/FindTreasureState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

namespace {
constexpr float kStripHeight = 160.f;
}

FindTreasureState* FindTreasureState::create() {
    return engine::twoPhaseCreate(new FindTreasureState(), [](FindTreasureState* s) { return s->init(); });
}

bool FindTreasureState::init() {
    if (!initDialog(true)) return false;
    return tap_to_close::addArea(this, engine::Rect(0.f, kStripHeight, 1000.f, 1500.f), EVENT_OPENED) &&
           tap_to_close::addArea(this, engine::Rect(0.f, 0.f, 1000.f, kStripHeight), EVENT_LEFT_SHUT);
}

void FindTreasureState::update(float dt) {
    (void)dt;
    const int event = getEvent().event;
    if (event != EVENT_OPENED && event != EVENT_LEFT_SHUT) return;
    clearEvent();
    tap_to_close::closeWith(this, event, 0);
}

}  // namespace tovra
