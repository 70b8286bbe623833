/*
 * The scene layer's entry and setup, plus one login verifier shared by all scenes: installing
 * another replaces it, and an empty one turns the request into a no-op.
 */
#include "app/SceneBase.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {
SceneBase::AuthVerifier& authVerifier() {
    static SceneBase::AuthVerifier verifier;
    return verifier;
}
}  // namespace

SceneBase* SceneBase::create(bool flag) {
    return engine::twoPhaseCreate(new SceneBase(), [flag](SceneBase* s) { return s->init(flag); });
}

bool SceneBase::init(bool flag) {
    (void)flag;
    return LayerBase::init();
}

void SceneBase::onEnter() {
    // Comes first, so whatever runs during LayerBase::onEnter already finds this scene set in
    // StateManager.
    StateManager::getInstance()->setScene(this);
    LayerBase::onEnter();
}

void SceneBase::update(float dt) { (void)dt; }

void SceneBase::verifyKivoAuthAsync() {
    // The publisher provider installs its foreground check here when the wrapper makes it.
    if (const AuthVerifier& verifier = authVerifier()) verifier();
}

void SceneBase::setAuthVerifier(AuthVerifier verifier) { authVerifier() = std::move(verifier); }
