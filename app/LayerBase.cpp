#include "app/LayerBase.h"

#include "app/OperableWalk.h"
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
    lockCount -= 1;
    if (lockCount > 0) {
        return;
    }
    if (blocker != nullptr) blocker->setEnabled(false);
    recursiveLock(this, true);
    lockCount = 0;
}

void LayerBase::recursiveLock(engine::Node* node, bool enabled) {
    engine::Node* target = node != nullptr ? node : this;
    target->eventDispatcher()->setEnabled(enabled);
}

void LayerBase::setOperable(bool flag) {
    setOperable(this, flag, 0);
}

void LayerBase::setOperable(engine::Node* node, bool flag, int depth) {
    operable = flag;
    operable::walkChildren(node, flag, depth,
                           [this](engine::Node* child, bool f, int d) { setOperable(child, f, d); });
}

void LayerBase::setVisible(bool visible) {
    setOperable(this, visible, 0);
    engine::Node::setVisible(visible);
}
