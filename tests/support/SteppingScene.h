// A game scene as the home and dungeon scenes are, for tests of what runs on one: it has the
// screen-lock blocker (a title scene is a host with none) and steps its state stack every frame.
//
//     engine::Scene* scene = engine::Scene::create();
//     SceneBase* game = test_support::SteppingScene::create();
//     StateManager::getInstance()->init(game, root, 1);
//     scene->addChild(tovra::ScreenManager::getInstance()->createLayer(game));
//     engine::testing::setRunningScene(scene);
#pragma once

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace test_support {

class SteppingScene : public SceneBase {
public:
    static SteppingScene* create() {
        return engine::twoPhaseCreate(new SteppingScene(), [](SteppingScene* s) { return s->init(false); });
    }
    bool init(bool flag) override {
        if (!SceneBase::init(flag)) return false;
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { StateManager::getInstance()->update(dt); }
};

}  // namespace test_support
