/*
 * Shows a spinner, optionally over a dimmer, and keeps input locked while on stage. onEnter takes
 * the lock and starts the fade-in; done only sets a flag, which update turns into the fade-out,
 * whose end closes the state. The flags make repeated calls harmless: one lock per stay and one
 * fade-out per overlay.
 */
#include "app/LoadingState.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/LoadingSpinner.h"

namespace tovra {

namespace act = engine::act;

LoadingState* LoadingState::create(Type type) {
    return engine::twoPhaseCreate(new LoadingState(), [type](LoadingState* s) { return s->init(type); });
}

bool LoadingState::init(Type type) {
    type_ = type;
    if (!initView(false)) return false;
    dimmer_ = ScreenManager::getInstance()->createLayerColor(engine::Rgba{0, 0, 0, 0});
    if (!dimmer_) return false;
    dimmer_->setOpacity(0);
    dimmer_->setTag(TAG_DIMMER);
    addChild(dimmer_);
    spinner_ = LoadingSpinner::create();
    if (!spinner_) return false;
    // Lets the spinner's opacity reach its children, so the fades act on the whole spinner.
    spinner_->setCascadeOpacityEnabled(true);
    spinner_->setOpacity(0);
    const bool centred = type == TYPE_CENTER_DIMMED || type == TYPE_CENTER;
    // For example, type 2 lands at y 480, while type 0 or an unknown 7 lands at 300.
    spinner_->setPosition(320.f, centred ? 480.f : 300.f);
    addChild(spinner_);
    return true;
}

void LoadingState::onEnter() {
    State::onEnter();
    if (!locked_) {
        locked_ = true;
        lockScreen(true);
    }
    // Entering again during the fade-out still takes the lock, but must not start a fade-in
    // against it.
    if (fadingOut_) return;
    if (type_ == TYPE_CENTER_DIMMED) dimmer_->runAction(act::sequence({act::fadeTo(FADE_SECONDS, 127), act::call([] {})}));
    spinner_->runAction(act::fadeIn(FADE_SECONDS));
}

void LoadingState::onExit() {
    if (locked_) {
        locked_ = false;
        lockScreen(false);
    }
    State::onExit();
}

void LoadingState::onResume() {
    // Switches the dispatcher directly instead of calling lockScreen, so the count stays at one
    // and the single release in onExit still balances it.
    if (locked_) recursiveLock(this, false);
}

void LoadingState::done() {
    if (fadingOut_) return;  // the overlay is leaving already; it pops nothing else
    doneRequested_ = true;
}

void LoadingState::update(float) {
    if (!doneRequested_) return;
    doneRequested_ = false;
    fadingOut_ = true;
    if (type_ == TYPE_CENTER_DIMMED) {
        dimmer_->stopAllActions();
        dimmer_->runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::call([] {})}));
    }
    spinner_->stopAllActions();  // a fade-in still running gives way to the fade-out
    // The close hangs on the spinner because it fades for every type, whereas the dimmer fades for
    // type 1 alone.
    spinner_->runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::call([this] { fadeOutDone(); })}));
}

void LoadingState::fadeOutDone() {
    // The overlay's own close: pushed over meanwhile, it leaves once the states above it have.
    StateManager::getInstance()->closeState(this);
}

}  // namespace tovra
