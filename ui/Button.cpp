/*
 * Turns touches on a rectangular collider into press, tap, long-press and release hooks. An
 * accepted touch records the current state and start point and starts a long-press timer; moving
 * can only withdraw the press, and the end decides between a tap and a plain release. Results are
 * handed on through postPair or postToState. init installs the listener and resets the settings,
 * so a subclass calls it before setting its own collider.
 */
#include "ui/Button.h"

#include <cmath>

#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"

namespace {
// One key serves to schedule and unschedule, so cancelling finds the timer that was started.
const char* const kLongPressKey = "Button::longPress";

engine::RefCounted* currentState() {
    return StateManager::getInstance()->getCurrent();
}
}  // namespace

bool Button::init() {
    if (!ViewBase::init()) {
        return false;
    }
    const engine::Rect full = tovra::ScreenManager::getInstance()->getFullScreenRect();
    showDebugLayer = false;
    // The clipping area starts as the full screen, while the collider starts with no area and
    // needs setColliderSize.
    clippingArea = engine::Rect(0.f, 0.f, full.size.width, full.size.height);
    enabled = true;
    global = false;
    colliderSize = engine::Size::Zero;
    colliderAnchorPoint = engine::Vec2(0.5f, 0.5f);
    isLongPressed = false;
    isPressing = false;
    touchStartPoint = engine::Vec2::Zero;

    touchListener = engine::TouchListener::create();
    touchListener->setSwallow(true);
    touchListener->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    touchListener->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    touchListener->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
    touchListener->onCancelled = [this](engine::Touch& t) { onTouchCancelled(t); };
    eventDispatcher()->addListener(touchListener, this);
    return true;
}

void Button::onEnter() {
    ViewBase::onEnter();
    // The marker needs a parent, which the button may have lacked when its collider was set, so it
    // is tried again here.
    _addColliderMarker();
}

void Button::onExit() {
    ViewBase::onExit();
}

void Button::setColliderAnchorPoint(const engine::Vec2& anchor) {
    colliderAnchorPoint = anchor;
    _addColliderMarker();
}

void Button::setColliderSize(const engine::Size& size) {
    colliderSize = size;
    _addColliderMarker();
}

void Button::setSwallow(bool swallow) {
    if (touchListener != nullptr) {
        touchListener->setSwallow(swallow);
    }
}

engine::Rect Button::getCollider() const {
    // The collider is an upright box in world space, sized by the button's own scale only. Size
    // 100 x 40 at scale 0.5 and anchor (0.5, 0.5) gives a 50 x 20 box starting 25 left of and 10
    // below the position. The absolute value keeps a mirrored button's size positive.
    const engine::Vec2 p = getParent() != nullptr ? getParent()->convertToWorldSpace(getPosition())
                                                  : getPosition();
    const float w = colliderSize.width * std::fabs(getScaleX());
    const float h = colliderSize.height * std::fabs(getScaleY());
    return engine::Rect(p.x - colliderAnchorPoint.x * w, p.y - colliderAnchorPoint.y * h, w, h);
}

bool Button::isTapped(const engine::Vec2& point) const {
    return getCollider().containsPoint(point);
}

bool Button::canTouch() const {
    return getOperable() && isShown() && getEnabled();
}

bool Button::isShown() const {
    // A button under a hidden parent is not drawn, so it takes no finger either (the engine's
    // dispatch does not look at visibility).
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Button::onTouchBegan(engine::Touch& touch) {
    // Touches with another id never start a press.
    if (touch.id() != 0) {
        return false;
    }
    const engine::Vec2 location = touch.location();
    if (!canTouch() || !isTapped(location)) {
        isPressing = false;
        return false;
    }
    // The location in the world of the button's scene (the scene root sits at the origin).
    const engine::Scene* scene = getScene();
    const engine::Vec2 world = scene != nullptr ? scene->convertToWorldSpace(location) : location;
    if (!clippingArea.containsPoint(world)) {
        isPressing = false;
        return false;
    }
    // Remembered so that the end of the touch can tell whether the state changed under the finger,
    // in which case no tap is reported.
    pressedState = currentState();
    touchStartPoint = location;
    scheduleLongPress();
    onPress(true);
    isPressing = true;
    return true;
}

void Button::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 location = touch.location();
    // Nothing here sets isPressing back, so a finger that strays and returns no longer taps. The
    // distance runs from the start point, not from the last move.
    if (!isTapped(location) || touchStartPoint.distance(location) >= MOVE_CANCEL_DISTANCE) {
        isPressing = false;
        cancelLongPress();
    }
}

void Button::onTouchEnded(engine::Touch& touch) {
    animPressOut();
    if (isPressing && canTouch() && touch.id() == 0) {
        // A press still held that was long, ends outside or meets a different state calls neither
        // hook; onPressOut is for a press already withdrawn or a button that can no longer be
        // touched.
        if (!isLongPressed && isTapped(touch.location()) && pressedState.get() == currentState()) {
            onPress(false);
        }
    } else {
        onPressOut();
    }
    // Timer and flags are cleared last because the branch above reads the flags.
    cancelLongPress();
    isLongPressed = false;
    isPressing = false;
}

void Button::onTouchCancelled(engine::Touch& touch) {
    (void)touch;
    isPressing = false;
    isLongPressed = false;
    cancelLongPress();
    animPressOut();
    onPressOut();
}

void Button::postPair(int event, int param, int globalParam, bool thenUpdate) const {
    // A global button sends globalParam to the event manager and returns, so param and thenUpdate
    // matter only on the state route.
    if (getGlobal()) {
        tovra::EventManager::getInstance()->setEvent(event, globalParam);
        return;
    }
    postToState(event, param, thenUpdate);
}

void Button::postToState(int event, int param, bool thenUpdate) {
    State* current = StateManager::getInstance()->getCurrent();
    if (current == nullptr) {
        return;
    }
    // Handling the event may replace the current state; this reference keeps the object alive
    // until update has returned.
    engine::RefPtr<State> keep(current);
    current->setEvent(event, param);
    if (thenUpdate) {
        // Runs the state at once, with zero elapsed time, instead of leaving the event for a later
        // update.
        current->update(0.f);
    }
}

void Button::scheduleLongPress() {
    scheduleOnce([this](float dt) { onLongPress(dt); }, LONG_PRESS_SECONDS, kLongPressKey);
}

void Button::cancelLongPress() {
    unschedule(kLongPressKey);
}

void Button::_addColliderMarker() {
    if (!showDebugLayer || getParent() == nullptr) {
        return;
    }
    // The old marker goes first, so repeated collider changes leave only one.
    removeChildByTag(COLLIDER_MARKER_TAG);
    const engine::Rect collider = getCollider();
    auto* random = &tovra::RandomManager::getInstance()->views();
    const auto r = static_cast<uint8_t>(random->getInt(0, 255));
    const auto g = static_cast<uint8_t>(random->getInt(0, 255));
    const auto b = static_cast<uint8_t>(random->getInt(0, 255));
    auto* marker = engine::Sprite::create();
    if (marker == nullptr) {
        return;
    }
    marker->setTextureRect(collider);
    marker->setColor(engine::Rgb(r, g, b));
    marker->setOpacity(150);
    marker->setAnchorPoint(colliderAnchorPoint);
    addChild(marker, COLLIDER_MARKER_TAG, COLLIDER_MARKER_TAG);
}
