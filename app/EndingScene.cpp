/*
 * Builds the layer that hosts the ending and puts its root state under StateManager's control.
 * createScene goes through create to init, which asks the installed factory for the root,
 * registers it and then starts the frame updates. The factory is shared by the whole program, so
 * it must be set before the first host is made.
 */
#include "app/EndingScene.h"

#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {
EndingScene::RootFactory& rootFactory() {
    // Built on first call, so a factory installed during static initialisation in another source
    // file still finds a constructed object.
    static EndingScene::RootFactory factory;
    return factory;
}
}  // namespace

EndingScene::RootFactory EndingScene::setRootFactory(RootFactory factory) {
    RootFactory previous = std::move(rootFactory());
    rootFactory() = std::move(factory);
    return previous;
}

engine::Scene* EndingScene::createScene(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest) {
    engine::Scene* scene = engine::Scene::create();
    EndingScene* layer = create(std::move(party), bossId, seenBefore, startPhase, endRequest);
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

EndingScene* EndingScene::create(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest) {
    // The lambda moves party out through a reference, so it may run only once, and before create
    // returns.
    return engine::twoPhaseCreate(new EndingScene(), [&](EndingScene* s) {
        return s->init(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

bool EndingScene::init(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest) {
    // The engine layer's own initialisation: hosts have no blocker and are never locked.
    if (!engine::Layer::init()) return false;
    // Calling an empty std::function would throw, so this is tested first and creation fails with
    // a log line instead.
    if (!rootFactory()) {
        platform::log(platform::Priority::Error, "ending", "no ending state is linked into this program");
        return false;
    }
    State* root = rootFactory()(std::move(party), bossId, seenBefore, startPhase, endRequest);
    if (!root) return false;
    StateManager::getInstance()->init(this, root, 1);
    scheduleUpdate();
    return true;
}

void EndingScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
