#include "screen/dungeon/GoUpstairsDialog.h"

#include "app/EventManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GoUpstairsDialog* GoUpstairsDialog::create(const std::string& textKey) {
    return engine::twoPhaseCreate(new GoUpstairsDialog(), [&](GoUpstairsDialog* s) { return s->init(textKey); });
}

bool GoUpstairsDialog::init(const std::string& key) {
    if (!initDialog(true)) return false;
    textKey = key;
    return tap_to_close::addArea(this, engine::Rect(0.f, 480.f, 1000.f, 1020.f), EVENT_UP) &&
           tap_to_close::addArea(this, engine::Rect(0.f, 0.f, 1000.f, 480.f), EVENT_STAY);
}

void GoUpstairsDialog::update(float dt) {
    (void)dt;
    const int event = getEvent().event;
    if (event != EVENT_UP && event != EVENT_STAY) return;
    clearEvent();
    tap_to_close::closeWith(this, event, 0);
    if (event == EVENT_UP) EventManager::getInstance()->setEvent(GO_UPSTAIRS_EVENT, 0);
}

}  // namespace tovra
