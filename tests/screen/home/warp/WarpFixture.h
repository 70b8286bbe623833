// Fixture of the warp map, notice board and board details tests: a real home scene of the own
// tower over the home scene fixture's store, settings and master rows, the loopback game server,
// the map picture as a real PNG, and helpers that push a screen and step frames with the
// requests it waits for.
#pragma once

#include <functional>
#include <string>

#include "app/StateManager.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "tests/support/WaitSupport.h"

namespace warp_test {

using Answer = platform::testing::GameServerFixture::Answer;

class WarpFixture : public home_scene_test::HomeSceneFixture, public home_scene_test::SceneServer {
protected:
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        // Central, event towers and tower codes open at step 2; underground and duel later.
        installStory(R"("unlock_warpzone_central": {"id": "unlock_warpzone_central", "tower_type": 1, "target_scenario_id": 2},
            "unlock_event_tower": {"id": "unlock_event_tower", "tower_type": 1, "target_scenario_id": 2},
            "unlock_tower_code": {"id": "unlock_tower_code", "tower_type": 1, "target_scenario_id": 2},
            "unlock_warpzone_underground": {"id": "unlock_warpzone_underground", "tower_type": 1, "target_scenario_id": 99},
            "unlock_warpzone_dueltower": {"id": "unlock_warpzone_dueltower", "tower_type": 1, "target_scenario_id": 99})");
        mastertest::installShared("item", R"({"1000001": {"id": 1000001, "type": 1, "max_level": 5}})");
        mastertest::installShared("game_text", R"({
            "txt_tower": {"id": "txt_tower", "text_ja": "#1#'s tower"},
            "txt_myself": {"id": "txt_myself", "text_ja": "My"},
            "txt_tower_central": {"id": "txt_tower_central", "text_ja": "Central tower"},
            "txt_ranking": {"id": "txt_ranking", "text_ja": "Ranking"},
            "txt_empty_ranking": {"id": "txt_empty_ranking", "text_ja": "Nobody yet"}})");
    }
    void SetUp() override {
        HomeSceneFixture::SetUp();
        SceneServer::start();
        png("image/home/warpzone/warpzone_map.png", 600, 300);
        png("image/home/warpzone/warpzone_icon_1.png", 60, 80);
        png("image/home/warpzone/warpzone_icon_3.png", 60, 80);
        setTower(6, 1000);  // story step 2
    }
    void TearDown() override {
        SceneServer::stop();
        HomeSceneFixture::TearDown();
    }

    // Frames with the requests they wait for, until `done` holds, or n of them when given
    // (testsupport::framesUntil).
    static bool pump(const std::function<bool()>& done, int n = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }, n);
    }
    static void settle(int n = 60) {
        pump([] { return false; }, n);
    }
    template <class T>
    static T* topAs() {
        return dynamic_cast<T*>(StateManager::getInstance()->getCurrent());
    }
    template <class T>
    static T* push(T* state) {
        if (state) StateManager::getInstance()->pushState(state, nullptr);
        return state;
    }
    // The home layer of the scene a replacement brings in, once its fade has begun.
    static tovra::HomeScene* incomingHome() {
        auto* fade = dynamic_cast<engine::FadeTransition*>(engine::Director::instance()->runningScene());
        engine::Scene* scene = fade ? fade->incomingScene() : nullptr;
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* home = dynamic_cast<tovra::HomeScene*>(child)) return home;
            for (engine::Node* inner : child->getChildren()) {
                if (auto* home = dynamic_cast<tovra::HomeScene*>(inner)) return home;
            }
        }
        return nullptr;
    }
    std::string bodyOf(const std::string& action) const {
        std::string body;
        for (const auto& r : server.requests()) {
            if (r.action == action) body = r.body;
        }
        return body;
    }
    size_t countOf(const std::string& action) const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.action == action ? 1 : 0;
        return n;
    }
};

}  // namespace warp_test
