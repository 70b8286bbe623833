/*
 * Turns raw touches into taps on a rectangle that subclasses supply. init registers one listener;
 * onTouchBegan filters the press, remembers the current state and calls onPress(true), then
 * onTouchEnded repeats the checks and compares states before it calls onPress(false). The pressed
 * flag links the two halves, and a cancelled touch or onExit clears it, so a release without an
 * accepted press does nothing.
 */
#include "view/ClickableNode.h"

#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"

ClickableNode* ClickableNode::create() {
    return engine::twoPhaseCreate(new ClickableNode());
}

bool ClickableNode::init() {
    if (!ViewBase::init()) {
        return false;
    }
    touchListener = engine::TouchListener::create();
    touchListener->setSwallow(true);
    touchListener->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    touchListener->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    touchListener->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
    touchListener->onCancelled = [this](engine::Touch&) { pressed = false; };
    eventDispatcher()->addListener(touchListener, this);
    return true;
}

void ClickableNode::onEnter() {
    ViewBase::onEnter();
}

void ClickableNode::onExit() {
    ViewBase::onExit();
    eventDispatcher()->removeListenersForTarget(this);
    // The dispatcher holds the listener, so the raw pointer must not outlive its removal;
    // setSwallow then becomes a no-op.
    touchListener = nullptr;
    pressed = false;
}

engine::Rect ClickableNode::getCollider() const {
    return engine::Rect(0.f, 0.f, 0.f, 0.f);
}

engine::Rect ClickableNode::worldAreaRect() const {
    const engine::Rect collider = getCollider();
    const engine::Node* parent = getParent();
    return parent != nullptr ? parent->nodeToWorldTransform().applyRect(collider) : collider;
}

void ClickableNode::onPress(bool pressed_) {
    (void)pressed_;
}

void ClickableNode::setSwallow(bool swallow) {
    if (touchListener != nullptr) {
        touchListener->setSwallow(swallow);
    }
}

bool ClickableNode::isTapped(const engine::Touch* touch) const {
    if (touch == nullptr) {
        return false;
    }
    const engine::Vec2 world = touch->location();
    // The touch arrives in world space while the collider is in the parent's space; without a
    // parent the two are taken as the same.
    const engine::Vec2 local = getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
    return getCollider().containsPoint(local);
}

bool ClickableNode::onTouchBegan(engine::Touch& touch) {
    if (touch.id() != 0) {
        return false;
    }
    if (!getOperable() || !isVisible() || !touchable) {
        return false;
    }
    if (!isTapped(&touch)) {
        return false;
    }
    stateAtPress = StateManager::getInstance()->getCurrent();
    // onPress may drop the last outside reference to this node, and pressed is written after it
    // returns.
    engine::RefPtr<ClickableNode> keep(this);
    onPress(true);
    pressed = true;
    return true;
}

void ClickableNode::onTouchMoved(engine::Touch& touch) {
    (void)touch;
}

void ClickableNode::onTouchEnded(engine::Touch& touch) {
    const bool wasPressed = pressed;
    // Cleared before the checks, so every early return also ends the press.
    pressed = false;
    if (!wasPressed || !getOperable() || !isVisible() || touch.id() != 0 || !isTapped(&touch)) {
        return;
    }
    State* current = StateManager::getInstance()->getCurrent();
    // If the press changed the screen, its release must not act on the new one.
    if (stateAtPress.get() != current) {
        return;
    }
    engine::RefPtr<ClickableNode> keep(this);
    onPress(false);
}
