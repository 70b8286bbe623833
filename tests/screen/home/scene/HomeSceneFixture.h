// Fixture of the home scene and controller tests: the home view fixture's player-data store,
// settings, master rows and package folder, the field's images written at chosen sizes, and a
// helper that runs a home scene made by one of its creators and finds its root state.
#pragma once

#include <string>

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "tests/view/home/HomeViewFixture.h"

namespace home_scene_test {

class HomeSceneFixture : public home_view_test::HomeViewFixture {
protected:
    void SetUp() override {
        HomeViewFixture::SetUp();
        writeFieldImages(1000, 900);
    }

    // The strips whose widths set the field's placement, and the far tower's pieces (50 high).
    void writeFieldImages(int mountainWidth, int grassWidth) {
        png("image/home/common/home_mountain.png", mountainWidth, 200);
        png("image/home/common/home_grassland.png", grassWidth, 100);
        png("image/home/common/bigtower02.png", 80, 50);
        png("image/home/common/bigtower01.png", 80, 120);
    }

    // A visit to Bo's tower of 12 floors (owner and player id "p7").
    static engine::Scene* visitScene() {
        return tovra::HomeScene::createOtherTowerScene(
            "p7", tovra::HomeScene::MOVE_TYPE_DUNGEON,
            tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
            tovra::HomeScene::MOVE_EVENT_NONE);
    }
    // Runs the scene and answers its home layer (null when none was made).
    static tovra::HomeScene* run(engine::Scene* scene) {
        if (!scene) return nullptr;
        engine::testing::setRunningScene(scene);
        frames(1);
        return dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
    }
    static tovra::HomeMainState* root() {
        SceneBase* scene = StateManager::getInstance()->getScene();
        if (!scene) return nullptr;
        State* bottom = scene->getStack().empty() ? scene->getCurrentState() : scene->getStack().front();
        return dynamic_cast<tovra::HomeMainState*>(bottom);
    }
    static State* top() { return StateManager::getInstance()->getCurrent(); }
    // Closes the top state with (event, value) as its own close would, and lets the answer run.
    static void closeTop(int event, int value) {
        top()->setEvent(event, value);
        StateManager::getInstance()->popState();
        frames(40);
    }
    // The field child drawn at local z `z` (the untagged props).
    static engine::Node* fieldChildAtZ(tovra::HomeScene* home, int z) {
        for (engine::Node* child : home->getFieldNode()->getChildren()) {
            if (child->getLocalZOrder() == z) return child;
        }
        return nullptr;
    }
};

}  // namespace home_scene_test
