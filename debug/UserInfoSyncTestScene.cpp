/*
 * Joins the shared scene parts to the sync test state: init adds the button and attaches the
 * state, and each update is passed on to closeOnGlobalEvent.
 */
#include "debug/UserInfoSyncTestScene.h"

#include "debug/UserInfoSyncTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

engine::Scene* UserInfoSyncTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

UserInfoSyncTestScene* UserInfoSyncTestScene::create() {
    return engine::twoPhaseCreate(new UserInfoSyncTestScene());
}

bool UserInfoSyncTestScene::init() {
    if (!SceneBase::init(false)) return false;
    if (tovra::TestSceneParts::addGlobalCloseButton(this) == nullptr) return false;
    // If the state cannot be created, attachRoot gets null and answers false, which makes this
    // init fail too.
    return tovra::TestSceneParts::attachRoot(this, tovra::UserInfoSyncTestState::create());
}

void UserInfoSyncTestScene::update(float dt) { tovra::TestSceneParts::closeOnGlobalEvent(dt); }
