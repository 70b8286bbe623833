#include "screen/shop/GemListState.h"

#include "app/StateManager.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"
#include "screen/home/HomeScene.h"

namespace tovra {

GemListState* GemListState::create() { return engine::twoPhaseCreate(new GemListState()); }

void GemListState::showBuyGem(std::function<void()> after) {
    GemListState* state = create();
    if (state == nullptr) {
        if (after) after();
        return;
    }
    state->openedBy_ = 1;
    StateManager::getInstance()->pushState(state, [after = std::move(after)](State::StateEvent) {
        if (after) after();
    });
}

void GemListState::showBuyGemsFromHomeScene(HomeScene* scene) {
    GemListState* state = create();
    if (state == nullptr) return;
    state->openedBy_ = 2;
    engine::Weak<HomeScene> home(scene);
    if (scene != nullptr) scene->setEnableWalletAndGemButton(false);
    StateManager::getInstance()->pushState(state, [home](State::StateEvent) {
        if (HomeScene* s = home.get()) s->setEnableWalletAndGemButton(true);
    });
}

bool GemListState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void GemListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_CLOSE, 0);
}

}  // namespace tovra
