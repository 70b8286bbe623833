/*
 * Gives plain screens a tap button on layer 99, whose tap reaches the state as a pending event
 * that popOnTap or closeOnTap checks for. The pops here run only while the state is the current
 * one, so a screen covered by another is not taken off the stack in its place.
 */
#include "screen/dungeon/TapToClose.h"

#include "app/StateManager.h"
#include "ui/ScreenButton.h"

namespace tovra::tap_to_close {

bool addCatcher(State* state) {
    ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                 ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    catcher->setName("tap");
    state->addChild(catcher, 99);
    return true;
}

bool addArea(State* state, const engine::Rect& area, int event) {
    ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, area, event, 0);
    if (catcher == nullptr) return false;
    state->addChild(catcher, 99);
    return true;
}

bool popOnTap(State* state) {
    if (state->popEvent().event != EVENT_CLOSE) return false;
    if (StateManager::getInstance()->getCurrent() == state) StateManager::getInstance()->popState();
    return true;
}

void closeWith(State* state, int event, int value) {
    if (StateManager::getInstance()->getCurrent() != state) return;
    state->setEvent(event, value);
    StateManager::getInstance()->popState();
}

bool closeOnTap(State* state, int event, int value) {
    if (state->getEvent().event != EVENT_CLOSE) return false;
    // Cleared before closeWith, which does nothing while the state is not current; otherwise the
    // same tap would stay pending for the next check.
    state->clearEvent();
    closeWith(state, event, value);
    return true;
}

}  // namespace tovra::tap_to_close
