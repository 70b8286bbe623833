#include "app/State.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"

State::~State() {
    // A hold whose exit never reached its end (the state went without leaving the stage).
    while (exitHolds > 0) releaseExitHold();
}

bool State::init() { return initView(true); }

bool State::initView(bool withBackground) {
    if (!LayerBase::init()) return false;
    if (withBackground) {
        background = tovra::ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 0));
        addChild(background);
    }
    flick = false;
    return true;
}

bool State::initDialog(bool withBackground) { return initView(withBackground); }

std::string State::getName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

void State::setEvent(int e, int v) {
    event = e;
    value = v;
}

State::StateEvent State::getEvent() const { return {event, value}; }

void State::clearEvent() {
    event = 0;
    value = 0;
}

State::StateEvent State::popEvent() {
    if (animating) return {};
    const StateEvent pending{event, value};
    clearEvent();
    return pending;
}

void State::update(float dt) { (void)dt; }

void State::AnimIn(std::function<void()> done) {
    namespace act = engine::act;
    animating = true;
    takeAnimationLock();
    runAction(act::sequence({
        act::parallel({tovra::AnimationFactory::fadeIn(background),
                       tovra::AnimationFactory::windowIn(window)}),
        act::call([this, done = std::move(done)] { runCompletion(done); }),
        act::call([this] {
            animating = false;
            releaseAnimationLock();
        }),
    }));
}

void State::AnimOut(std::function<void()> done) {
    namespace act = engine::act;
    animating = true;
    takeAnimationLock();
    // Until the exit is over no other state's unlock gives input back (LayerBase).
    const bool held = isRunning();
    if (held) {
        ++exitHolds;
        LayerBase::holdInput();
    }
    setOperable(false);
    // The completion (usually a pop) may remove this state; the unlock after it still runs in
    // the same action step, while the action runner keeps the state alive.
    runAction(act::sequence({
        act::parallel({tovra::AnimationFactory::windowOut(window),
                       tovra::AnimationFactory::fadeOut(background)}),
        act::call([this] { animating = false; }),
        // The state's own close: a pop in it closes this state, even from under another one.
        act::call([this, done = std::move(done)] {
            ++exitsCompleting;
            StateManager::getInstance()->runClosing(this, [this, &done] { runCompletion(done); });
            --exitsCompleting;
        }),
        act::call([this, held] {
            if (held) releaseExitHold();
            releaseAnimationLock();
        }),
    }));
}

void State::releaseExitHold() {
    if (exitHolds <= 0) return;
    --exitHolds;
    LayerBase::releaseInput();
}

void State::discardUnshown() {
    if (getParent()) return;
    // Held for the cleanup: the runner's reference may be the last one.
    const engine::RefPtr<State> keep(this);
    cleanup();
}

void State::takeAnimationLock() {
    ++animationLocks;
    // Off stage the animation waits, and so does its lock: a state made and never shown must
    // not leave the screen locked.
    if (!isRunning()) {
        ++locksAwaitingStage;
        return;
    }
    lockScreen(true);
}

void State::releaseAnimationLock() {
    // Already released when the state left the stage with this animation cut off.
    if (animationLocks <= 0) return;
    --animationLocks;
    if (locksAwaitingStage > 0) {
        --locksAwaitingStage;  // never taken
        return;
    }
    lockScreen(false);
}

void State::runCompletion(const std::function<void()>& done) {
    if (!done) return;
    ++completionsRunning;
    done();
    --completionsRunning;
}

void State::releaseCutOffAnimationLocks() {
    // The animation whose completion is running (and removing this state) still reaches its
    // unlock in this action step; every other running animation was stopped with the state's
    // actions and never will, so its lock is given back here.
    const int stillReleased = completionsRunning > 0 ? 1 : 0;
    // Likewise the input holds of exits: only the one whose completion runs still gives its own.
    while (exitHolds > (exitsCompleting > 0 ? 1 : 0)) releaseExitHold();
    if (animationLocks <= stillReleased) return;
    while (animationLocks > stillReleased) {
        --animationLocks;
        lockScreen(false);
    }
    applyInputSwitch();
}

void State::applyInputSwitch() {
    State* current = StateManager::getInstance()->getCurrent();
    recursiveLock(this, !(current && current->isLock()));
}

void State::addTouchListener(bool swallow) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
    listener->setSwallow(swallow);
    eventDispatcher()->addListener(listener, this);
}

void State::ResetSwallowTouch(bool swallow) {
    eventDispatcher()->removeListenersForTarget(this);
    addTouchListener(swallow);
    applyInputSwitch();
}

void State::onEnter() {
    // The locks of the animations asked for before the stage, taken before the input switch.
    for (; locksAwaitingStage > 0; --locksAwaitingStage) lockScreen(true);
    LayerBase::onEnter();
    ResetSwallowTouch(true);
    // A second, identical swallowing listener: the first that claims a touch ends its
    // dispatch, so the two act as one.
    addTouchListener(true);
}

void State::onExit() {
    LayerBase::onExit();
    eventDispatcher()->removeListenersForTarget(this);
    releaseCutOffAnimationLocks();
}

bool State::onTouchBegan(engine::Touch& touch) {
    if (touch.id() != 0) return false;
    if (flick) {
        touchStart = touch.location();
        flickTracking = true;
    }
    return true;
}

void State::onTouchMoved(engine::Touch& touch) {
    if (!flick) {
        flickTracking = false;
        return;
    }
    if (!flickTracking) return;
    const engine::Vec2 now = touch.location();
    const float dy = now.y - touchStart.y;
    const float dx = now.x - touchStart.x;
    int code = 0;
    if (dy < -FLICK_DISTANCE) code = FLICK_DOWN;
    else if (dy > FLICK_DISTANCE) code = FLICK_UP;
    else if (dx > FLICK_DISTANCE) code = FLICK_RIGHT;
    else if (dx < -FLICK_DISTANCE) code = FLICK_LEFT;
    if (code == 0) return;
    setEvent(code, 0);
    flickTracking = false;
    // The flick is handled in the same moment: the current state's step runs at once.
    if (State* current = StateManager::getInstance()->getCurrent()) {
        engine::RefPtr<State> keep(current);
        current->update(0.f);
    }
}

void State::onTouchEnded(engine::Touch& touch) { (void)touch; }
