#include "app/TitleScene.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleState.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

engine::Scene* TitleScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    TitleScene* layer = create();
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

TitleScene* TitleScene::create() {
    return engine::twoPhaseCreate(new TitleScene());
}

bool TitleScene::init() {
    // The engine layer's own initialisation: hosts have no blocker and are never locked.
    if (!engine::Layer::init()) return false;
    StateManager::getInstance()->init(this, TitleState::create(), 1);
    scheduleUpdate();
    return true;
}

void TitleScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
