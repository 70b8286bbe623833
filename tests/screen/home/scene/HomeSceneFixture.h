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
    static void SetUpTestSuite() {
        HomeViewFixture::SetUpTestSuite();
        installStory("");
    }
    // The story events of the home field: the board unlocks at step 2 of the own tower, the
    // one-step tutorials (forced board, back-to-home finger) at a step no test reaches, and
    // `extra` rows (JSON members) besides.
    static void installStory(const std::string& extra) {
        std::string rows = R"({
            "unlock_coin_barrel": {"id": "unlock_coin_barrel", "tower_type": 1, "target_scenario_id": 2},
            "unlock_board_list": {"id": "unlock_board_list", "tower_type": 1, "target_scenario_id": 2},
            "unlock_warpzone_other": {"id": "unlock_warpzone_other", "tower_type": 1, "target_scenario_id": 2},
            "unlock_power_stone_invite": {"id": "unlock_power_stone_invite", "tower_type": 1, "target_scenario_id": 2},
            "tutorial_force_zoom_in_board": {"id": "tutorial_force_zoom_in_board", "tower_type": 1, "target_scenario_id": 99},
            "tutorial_show_back_to_home_navi": {"id": "tutorial_show_back_to_home_navi", "tower_type": 1,
                                                "target_scenario_id": 99})";
        if (!extra.empty()) rows += "," + extra;
        mastertest::installShared("scenario_event", rows + "}");
    }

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
        top()->setEvent(event, value);  // set-up: the outcome the screen's own close hands on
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
