/*
 * Opens a developer test scene by name over the running one and, for the sync scene, steps engine
 * frames itself until the start button can be tapped. The second entry reads back which tables
 * that scene's state has installed. Each entry keeps its answer in its own static string, so
 * calling one leaves the other's text intact.
 */
#include "road/debug/DebugHostHooks.h"

#include <cstring>
#include <string>

#include "debug/AvatarTestScene.h"
#include "debug/BattleTestScene.h"
#include "debug/DungeonTestScene.h"
#include "debug/EffectsTestScene.h"
#include "debug/EnemyTestScene.h"
#include "debug/LocalNotificationTestScene.h"
#include "debug/RoomTestScene.h"
#include "debug/StateTestScene.h"
#include "debug/UserInfoSyncTestState.h"
#include "debug/UserInfoSyncTestScene.h"
#include "manager/DungeonManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Scene.h"
#include "app/StateManager.h"
#include "ui/Button.h"
#include "road/RoadTap.h"

extern "C" const char* tovra_host_open_debug_menu(const char* scene) {
    static std::string text;
    const std::string name = scene != nullptr && *scene != '\0' ? scene : "StateTestScene";
    engine::Director* director = engine::Director::getInstance();
    if (director->runningScene() == nullptr) {
        text = "debug menu: no running scene to push it over";
        return text.c_str();
    }
    // Floor data stands for a loaded dungeon run. Only the battle and dungeon scenes depend on it,
    // and without it they are refused before anything is created.
    const bool runLoaded = tovra::DungeonManager::getInstance()->getFloorData() != nullptr;
    engine::Scene* test = nullptr;
    if (name == "StateTestScene") {
        test = StateTestScene::createScene();
    } else if (name == "EffectsTestScene") {
        test = EffectsTestScene::createScene();
    } else if (name == "RoomTestScene") {
        test = tovra::RoomTestScene::createScene();
    } else if (name == "AvatarTestScene") {
        test = AvatarTestScene::createScene();
    } else if (name == "EnemyTestScene") {
        test = EnemyTestScene::createScene();
    } else if (name == "LocalNotificationTestScene") {
        test = LocalNotificationTestScene::createScene();
    } else if (name == "UserInfoSyncTestScene") {
        test = UserInfoSyncTestScene::createScene();
    } else if (name == "BattleTestScene" || name == "DungeonTestScene") {
        if (!runLoaded) {
            text = "debug menu: " + name + " needs a dungeon run (add --dungeon)";
            return text.c_str();
        }
        test = name == "BattleTestScene" ? tovra::BattleTestScene::createScene() : DungeonTestScene::createScene();
    } else {
        text = "debug menu: no test scene '" + name +
               "' (StateTestScene, BattleTestScene, EffectsTestScene, DungeonTestScene, RoomTestScene, "
               "AvatarTestScene, EnemyTestScene, LocalNotificationTestScene, UserInfoSyncTestScene)";
        return text.c_str();
    }
    if (test == nullptr) {
        text = "debug menu: " + name + " could not be made";
        return text.c_str();
    }
    director->pushScene(test);
    text = "debug menu: " + name + " pushed over the running scene";
    if (name == "UserInfoSyncTestScene") {
        // The host taps "Sync start" for the developer, at the button's place, once the scene
        // runs and its state has come in; the state logs each table it installs.
        // The scene is held weakly over the frames stepped here (it may be popped and freed),
        // and the button looked up again each frame.
        const float dt = static_cast<float>(director->animationInterval());
        const engine::Weak<engine::Scene> pushed(test);
        ::Button* start = nullptr;
        // Waits at most 120 frames, which is two seconds if the interval is 1/60, and leaves early
        // once the button shows. The scene must still exist, be the running one and have input
        // enabled; otherwise the pass only steps a frame.
        for (int i = 0; i < 120; ++i) {
            engine::Scene* running = pushed.get();
            if (running != nullptr && director->runningScene() == running && director->eventDispatcher()->isEnabled()) {
                start = tovra::RoadTap::find(running, tovra::UserInfoSyncTestState::EVENT_SYNC);
                if (start != nullptr && engine::testing::visibleWorldRect(start).size.width > 0.f) break;
                // Drops a button that was found but has no visible width, so that one seen like
                // this in the last pass is not pressed after the loop.
                start = nullptr;
            }
            engine::testing::stepFrames(1, dt);
        }
        // This text stands when start is null, because the test below then ends before
        // RoadTap::press could give a reason of its own.
        std::string why = "cannot find it";
        if (start == nullptr || !tovra::RoadTap::press(start, why)) {
            // The scene stays pushed after a failed tap, so the reason is added to the line that
            // says it was pushed.
            text += ", cannot press the \"Sync start\" button: " + why;
            return text.c_str();
        }
        text += ", \"Sync start\" tapped";
    }
    return text.c_str();
}

extern "C" const char* tovra_host_sync_test_installed() {
    static std::string text;
    text.clear();
    // The cast gives null both for another state and for no current state, and either way the
    // cleared text is returned.
    const auto* sync = dynamic_cast<const tovra::UserInfoSyncTestState*>(StateManager::getInstance()->getCurrent());
    if (sync == nullptr) return text.c_str();
    // The space goes in front of each name but the first: tables a and b give "a b".
    for (const std::string& table : sync->getInstalledTables()) text += (text.empty() ? "" : " ") + table;
    return text.c_str();
}
