#include "screen/home/HomeScene.h"

#include "model/TowerOwnerModel.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

engine::Scene* HomeScene::createScene(MoveType moveType) {
    engine::Scene* scene = engine::Scene::create();
    HomeScene* layer = create(moveType);
    if (!scene || !layer) return nullptr;
    scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

HomeScene* HomeScene::create(MoveType moveType) {
    return engine::twoPhaseCreate(new HomeScene(), [moveType](HomeScene* s) { return s->init(moveType); });
}

bool HomeScene::init(MoveType moveType) {
    // The engine layer's own initialisation: hosts have no blocker and are never locked.
    if (!engine::Layer::init()) return false;
    moveType_ = moveType;
    StateManager::getInstance()->init(this, nullptr, 1);
    scheduleUpdate();
    return true;
}

void HomeScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
