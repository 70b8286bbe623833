/*
 * Assembles the scene from shared parts, stopping at the first one that cannot be added, and
 * leaves all notification work to the root state.
 */
#include "debug/LocalNotificationTestScene.h"

#include "debug/LocalNotificationTestState.h"
#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"

engine::Scene* LocalNotificationTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

LocalNotificationTestScene* LocalNotificationTestScene::create() {
    return engine::twoPhaseCreate(new LocalNotificationTestScene());
}

bool LocalNotificationTestScene::init() {
    if (!SceneBase::init(false)) return false;
    if (tovra::TestSceneParts::addRoomView(this) == nullptr) return false;
    if (tovra::TestSceneParts::addGlobalCloseButton(this) == nullptr) return false;
    // The state goes in last, and the outcome of attaching it decides whether init succeeds.
    return tovra::TestSceneParts::attachRoot(this, tovra::LocalNotificationTestState::create());
}

void LocalNotificationTestScene::update(float dt) { tovra::TestSceneParts::closeOnGlobalEvent(dt); }
