#include "debug/BattleTestScene.h"

#include "app/StateManager.h"
#include "debug/BattleTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

engine::Scene* BattleTestScene::createScene() { return TestSceneParts::wrap(create()); }

BattleTestScene* BattleTestScene::create() { return engine::twoPhaseCreate(new BattleTestScene()); }

bool BattleTestScene::init() { return SceneBase::init(false) && TestSceneParts::attachRoot(this, BattleTestState::create()); }

void BattleTestScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
