/*
 * Hosts the test menu: init attaches the menu state as root, and update passes the frame time to
 * the state manager, which steps the states.
 */
#include "debug/StateTestScene.h"

#include "app/StateManager.h"
#include "debug/StateTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

engine::Scene* StateTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

StateTestScene* StateTestScene::create() { return engine::twoPhaseCreate(new StateTestScene()); }

bool StateTestScene::init() {
    // The root state is created only after the base initialisation has succeeded.
    return SceneBase::init(false) && tovra::TestSceneParts::attachRoot(this, tovra::StateTestState::create());
}

void StateTestScene::update(float dt) { StateManager::getInstance()->update(dt); }
