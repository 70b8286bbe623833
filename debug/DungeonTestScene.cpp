/*
 * Puts the scene together from the shared test parts in a fixed order, room view, close button,
 * then root state, and init returns false at the first one that fails, leaving the later ones
 * unmade.
 */
#include "debug/DungeonTestScene.h"

#include "debug/DungeonTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

engine::Scene* DungeonTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

DungeonTestScene* DungeonTestScene::create() { return engine::twoPhaseCreate(new DungeonTestScene()); }

bool DungeonTestScene::init() {
    if (!SceneBase::init(false)) return false;
    if (tovra::TestSceneParts::addRoomView(this) == nullptr) return false;
    if (tovra::TestSceneParts::addGlobalCloseButton(this) == nullptr) return false;
    return tovra::TestSceneParts::attachRoot(this, tovra::DungeonTestState::create());
}

void DungeonTestScene::update(float dt) { tovra::TestSceneParts::closeOnGlobalEvent(dt); }
