/*
 * Creates the root state only once the base layer is set up, and init fails if either step does;
 * each frame then just passes the time step to the state manager.
 */
#include "debug/EffectsTestScene.h"

#include "app/StateManager.h"
#include "debug/EffectsTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

engine::Scene* EffectsTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

EffectsTestScene* EffectsTestScene::create() { return engine::twoPhaseCreate(new EffectsTestScene()); }

bool EffectsTestScene::init() {
    return SceneBase::init(false) && tovra::TestSceneParts::attachRoot(this, tovra::EffectsTestState::create());
}

void EffectsTestScene::update(float dt) { StateManager::getInstance()->update(dt); }
