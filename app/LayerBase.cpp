/*
 * Gives each layer a counted lock that drives the engine's one input switch, plus a program-wide
 * hold that delays switching on. lockScreen keeps the count and passes changes to recursiveLock,
 * which either sets the dispatcher or notes that a switch-on is waiting for releaseInput.
 */
#include "app/LayerBase.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "ui/ScreenButton.h"

bool LayerBase::init() {
    blocker = tovra::ScreenButton::create(tovra::ScreenButton::TOUCH_MODE_TAP,
                                          tovra::ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, 0, 0);
    if (blocker != nullptr) {
        blocker->setEnabled(false);
        blocker->setShowDebugLayer(false);
        addChild(blocker, BLOCKER_Z_ORDER);
    }
    return engine::Layer::init();
}

void LayerBase::lockScreen(bool lock) {
    if (lock) {
        const int before = lockCount;
        lockCount += 1;
        if (before >= 0) {
            // Repeating this while already locked changes nothing.
            if (blocker != nullptr) blocker->setEnabled(true);
            recursiveLock(this, false);
        }
        return;
    }
    // With two locks, the first release leaves 1 and returns; the second reaches 0 and switches
    // input on. A release at 0 counts as surplus, dips to -1 and is reset to 0 below.
    if (lockCount <= 0) surplusUnlocks += 1;
    lockCount -= 1;
    if (lockCount > 0) {
        return;
    }
    if (blocker != nullptr) blocker->setEnabled(false);
    recursiveLock(this, true);
    lockCount = 0;
}

int LayerBase::inputHolds = 0;
bool LayerBase::switchOnWaiting = false;

void LayerBase::recursiveLock(engine::Node* node, bool enabled) {
    engine::Node* target = node != nullptr ? node : this;
    if (enabled && inputHolds > 0) {
        switchOnWaiting = true;
        return;
    }
    // Reached by every switch-off too, so a lock taken during a hold drops an earlier waiting
    // switch-on and the last release leaves input off.
    switchOnWaiting = false;
    target->eventDispatcher()->setEnabled(enabled);
}

void LayerBase::holdInput() { ++inputHolds; }

void LayerBase::releaseInput() {
    if (inputHolds <= 0) return;
    if (--inputHolds > 0 || !switchOnWaiting) return;
    switchOnWaiting = false;
    // A static method has no node to ask, so the dispatcher comes from the director.
    if (engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher()) {
        dispatcher->setEnabled(true);
    }
}

