/*
 * Turns touches on an invisible rectangle into event pairs and callbacks. The touch mode decides
 * which hook acts: a press or a release leads to handlePress(), a hold to handleLongPress(), and
 * both hand their pair to post(). post() alone chooses between the global mailbox and the current
 * state, and drops code 0.
 */
#include "ui/ScreenButton.h"

#include "app/EventManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

const engine::Rect ScreenButton::SCREEN_BUTTON_DEFAULT_RECT{0.f, 0.f, 1000.f, 1500.f};

ScreenButton* ScreenButton::create(int touchMode, const engine::Rect& rect, int event, int param) {
    switch (touchMode) {
    case TOUCH_MODE_TAP:
    case TOUCH_MODE_PRESS:
        return create(touchMode, rect, event, param, 0, 0);
    case TOUCH_MODE_LONG_PRESS:
        return create(touchMode, rect, 0, 0, event, param);
    default:
        return nullptr;
    }
}

ScreenButton* ScreenButton::create(int touchMode, const engine::Rect& rect, int event, int param,
                                   int longPressEvent, int longPressParam) {
    return engine::twoPhaseCreate(new ScreenButton(), [&](ScreenButton* b) {
        return b->init(touchMode, rect, event, param, longPressEvent, longPressParam);
    });
}

bool ScreenButton::init(int mode, const engine::Rect& area, int tapEvent, int tapParam,
                        int holdEvent, int holdParam) {
    if (!Button::init()) {
        return false;
    }
    // The six-value create() passes any number through. One outside 0 to 3 matches no branch in
    // onPress() or onLongPress(), so such a button posts nothing.
    touchMode = static_cast<TouchMode>(mode);
    rect = area;
    setColliderSize(area.size);
    event = tapEvent;
    param = tapParam;
    longPressEvent = holdEvent;
    longPressParam = holdParam;
    return true;
}

engine::Rect ScreenButton::getCollider() const {
    if (isColliderFromParentPos) {
        return Button::getCollider();
    }
    return rect;
}

void ScreenButton::onPress(bool down) {
    if (touchMode == TOUCH_MODE_LONG_PRESS) {
        return;
    }
    if (down) {
        if (touchMode == TOUCH_MODE_PRESS) handlePress();
    } else if (touchMode == TOUCH_MODE_TAP || touchMode == TOUCH_MODE_TAP_AND_LONG_PRESS) {
        handlePress();
    }
}

void ScreenButton::onLongPress(float dt) {
    (void)dt;
    if (touchMode != TOUCH_MODE_LONG_PRESS && touchMode != TOUCH_MODE_TAP_AND_LONG_PRESS) {
        return;
    }
    // Set only in the two modes that have a long press; a hold in mode 0 or 1 leaves the flag as
    // it was.
    isLongPressed = true;
    handleLongPress();
}

void ScreenButton::handlePress() {
    post(event, param);
    if (onPressedCallback) {
        onPressedCallback();
    }
}

// The callback runs first, the reverse of handlePress(): a code or parameter it sets on this
// button is the one posted, and the button's pair is stored after any pair the callback stored.
void ScreenButton::handleLongPress() {
    if (onLongPressedCallback) {
        onLongPressedCallback();
    }
    post(longPressEvent, longPressParam);
}

void ScreenButton::post(int code, int value) {
    // Code 0 means "no event" everywhere; posting it would only erase a pending event (the
    // screen lock's blocker is such a button and must post nothing).
    if (code == 0) {
        return;
    }
    // The global route returns here, so the current state never receives the same event as well.
    if (getGlobal()) {
        EventManager::getInstance()->setEvent(code, 0);
        return;
    }
    // The pair is only stored; the state reads it in its next frame.
    if (State* current = StateManager::getInstance()->getCurrent()) {
        current->setEvent(code, value);
    }
}

}  // namespace tovra
