#include "app/TitleScene.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TitleState.h"

namespace tovra {

namespace {
TitleScene::RootFactory& rootFactory() {
    static TitleScene::RootFactory factory;
    return factory;
}
}  // namespace

engine::Scene* TitleScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    TitleScene* layer = create();
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

TitleScene* TitleScene::create() {
    return engine::twoPhaseCreate(new TitleScene());
}

void TitleScene::restart(float fadeSeconds) {
    engine::Scene* title = createScene();
    if (!title) return;
    engine::Director* director = engine::Director::instance();
    if (fadeSeconds > 0.f) {
        director->replaceScene(engine::FadeTransition::create(fadeSeconds, title));
    } else {
        director->replaceScene(title);
    }
}

void TitleScene::setRootFactoryForTesting(RootFactory factory) { rootFactory() = std::move(factory); }

bool TitleScene::init() {
    // The engine layer's own initialisation: hosts have no blocker and are never locked.
    if (!engine::Layer::init()) return false;
    // The root state registers its own per-frame step first, so in frames where it is the top
    // state it steps before this layer's call reaches it.
    State* root = rootFactory() ? rootFactory()() : TitleState::create();
    StateManager::getInstance()->init(this, root, 1);
    scheduleUpdate();
    return true;
}

void TitleScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
