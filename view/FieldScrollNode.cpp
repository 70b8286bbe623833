/*
 * Turns one finger's movement into the vertical position of a target node. A touch start stops a
 * running throw and records where the finger landed, moves place the target relative to currentY,
 * and the lift builds the throw and updates currentY. A negative touchStartY means that no drag is
 * in progress. setTarget and setHeight must be called before anything can scroll.
 */
#include "view/FieldScrollNode.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr float kScreenHeight = float(ScreenManager::TARGET_HEIGHT);
}

FieldScrollNode* FieldScrollNode::create() { return engine::twoPhaseCreate(new FieldScrollNode()); }

bool FieldScrollNode::init() {
    if (!ViewBase::init()) return false;
    touchListener = engine::TouchListener::create();
    touchListener->setSwallow(false);
    touchListener->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    touchListener->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    touchListener->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
    touchListener->onCancelled = [this](engine::Touch&) { touchStartY = -1; };
    eventDispatcher()->addListener(touchListener, this);
    return true;
}

void FieldScrollNode::onExit() {
    ViewBase::onExit();
    eventDispatcher()->removeListenersForTarget(this);
    touchListener = nullptr;
}

void FieldScrollNode::setTarget(engine::Node* node) {
    target = node;
    baseY = currentY = node ? node->getPositionY() : 0;
}

void FieldScrollNode::resetPosition() { currentY = baseY; }

void FieldScrollNode::stopScrollAction() {
    if (target) target->stopActionByTag(FLICK_ACTION_TAG);
}

bool FieldScrollNode::canScroll() const { return float(height) > kScreenHeight; }

engine::Action* FieldScrollNode::getVerticalScrollAction(float delta) {
    // Passing canScroll also guarantees that lowest is below baseY, which std::clamp needs.
    if (!target || !canScroll()) return nullptr;
    engine::Vec2 destination = target->getPosition();
    destination.y += delta;
    const float lowest = baseY - (float(height) - kScreenHeight);
    // With base 0 and height 1360, lowest is -400: a target at -350 thrown by -150 stops at -400,
    // not -500.
    destination.y = std::clamp(destination.y, lowest, baseY);
    currentY = destination.y;
    return act::ease(engine::EaseKind::ExpoOut, act::moveTo(FLICK_SECONDS, destination));
}

bool FieldScrollNode::onTouchBegan(engine::Touch& touch) {
    if (touch.getId() != 0) return false;
    stopScrollAction();
    const engine::Vec2 at = touch.locationInView();
    touchStartY = at.y;
    oldTouchPos = at;
    return true;
}

void FieldScrollNode::onTouchMoved(engine::Touch& touch) {
    if (touchStartY < 0 || !target) return;
    const engine::Vec2 at = touch.locationInView();
    // View y grows downward and node y upward, hence the minus: a finger going from 300 to 340
    // lowers the target by 40. currentY stays fixed during the drag, so moves do not add up.
    const float newY = currentY - (at.y - touchStartY);
    target->setPositionY(std::min(baseY, std::max(newY, baseY + kScreenHeight - float(height))));
    oldTouchPos = touch.previousLocationInView();
}

void FieldScrollNode::onTouchEnded(engine::Touch& touch) {
    // oldTouchPos is the finger's place before its last move. From 500 to 480 the step is 20 and
    // the throw 200; a step of 10 throws by 0, yet the action is still built, which brings
    // currentY up to the dragged position.
    const float step = oldTouchPos.y - touch.locationInView().y;
    const float distance = std::fabs(step) >= FLICK_MIN_STEP ? step * FLICK_FACTOR : 0.f;
    if (target && touchStartY >= 0) {
        if (engine::Action* flick = getVerticalScrollAction(distance)) {
            flick->setTag(FLICK_ACTION_TAG);
            target->runAction(flick);
        }
    }
    touchStartY = -1;
}

}  // namespace tovra
