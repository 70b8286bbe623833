// Fixture of the home scene and controller tests: the home view fixture's player-data store,
// settings, master rows and package folder, the field's images written at chosen sizes, and a
// helper that runs a home scene made by one of its creators and finds its root state.
#pragma once

#include <string>

#include "app/StateManager.h"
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
    // The field child drawn at local z `z` (the untagged props).
    static engine::Node* fieldChildAtZ(tovra::HomeScene* home, int z) {
        for (engine::Node* child : home->getFieldNode()->getChildren()) {
            if (child->getLocalZOrder() == z) return child;
        }
        return nullptr;
    }
};

}  // namespace home_scene_test
