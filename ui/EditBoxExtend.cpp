/*
 * Adds a short busy flag around taps to the engine's text field. Creation initialises the base
 * field first, then registers the tap handler and sets the optional backgrounds; each tap raises
 * the flag and starts a delayed action that lowers it.
 */
#include "ui/EditBoxExtend.h"

#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"

EditBoxExtend* EditBoxExtend::create(const engine::Size& size, engine::SlicedSprite* normalSprite,
                                     engine::SlicedSprite* pressedSprite, engine::SlicedSprite* disabledSprite) {
    return engine::twoPhaseCreate(new EditBoxExtend(), [&](EditBoxExtend* box) {
        if (!box->initWithSizeAndBackground(size, normalSprite)) {
            return false;
        }
        box->initExtend();
        if (pressedSprite != nullptr) {
            box->setBackgroundForState(BackgroundState::Highlighted, pressedSprite);
        }
        if (disabledSprite != nullptr) {
            box->setBackgroundForState(BackgroundState::Disabled, disabledSprite);
        }
        return true;
    });
}

void EditBoxExtend::initExtend() {
    loadingKeyboard = false;
    // Runs on release inside the box, although the handler is called touchDownAction.
    addHandler(engine::ControlEvent::TouchUpInside,
               [this](engine::Node* sender, engine::ControlEvent eventType) { touchDownAction(sender, eventType); });
}

void EditBoxExtend::touchDownAction(engine::Node* sender, engine::ControlEvent eventType) {
    (void)sender;
    (void)eventType;
    // Drops the timer of an earlier tap. With taps at 0 s and 0.3 s that timer would clear the
    // flag at 0.5 s; restarted, it clears at 0.8 s. Other actions running on this node stop too.
    stopAllActions();
    loadingKeyboard = true;
    runAction(engine::act::sequence(
        {engine::act::delay(LOADING_SECONDS), engine::act::call([this] { loadingKeyboard = false; })}));
}

void EditBoxExtend::keyboardDidShow(const engine::KeyboardInfo& info) { engine::TextField::keyboardDidShow(info); }

void EditBoxExtend::keyboardDidHide(const engine::KeyboardInfo& info) { engine::TextField::keyboardDidHide(info); }
