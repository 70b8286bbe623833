#include "app/SceneBase.h"

#include "app/StateManager.h"

namespace {
SceneBase::AuthVerifier& authVerifier() {
    static SceneBase::AuthVerifier verifier;
    return verifier;
}
}  // namespace

SceneBase* SceneBase::create(bool flag) {
    auto* layer = new SceneBase();
    if (!layer->init(flag)) {
        delete layer;
        return nullptr;
    }
    layer->releaseLater();
    return layer;
}

bool SceneBase::init(bool flag) {
    (void)flag;
    return LayerBase::init();
}

void SceneBase::onEnter() {
    StateManager::getInstance()->setScene(this);
    LayerBase::onEnter();
}

void SceneBase::update(float dt) { (void)dt; }

void SceneBase::verifyKivoAuthAsync() {
    // FIXME: call the publisher provider's handleOnForeground() once the auth bridge exists.
    if (const AuthVerifier& verifier = authVerifier()) verifier();
}

void SceneBase::setAuthVerifier(AuthVerifier verifier) { authVerifier() = std::move(verifier); }
