// Fixture of the developer test scene tests: the dungeon scene fixture (SQLite store, loopback
// HTTPS game server, running title scene, sample master data, a run started against the server
// on request), with the test scenes pushed over the running scene as a developer build does,
// frames stepped at 1/60 s and taps at design points.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "debug/StateTestScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "tests/master/SampleOverlay.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"

namespace debug_test {

class DebugFixture : public dungeon_scene_test::DungeonSceneFixture {
protected:
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Pushes the scene over the running one and lets it enter; the scene's state on top.
    static State* push(engine::Scene* scene) {
        EXPECT_NE(scene, nullptr);
        director()->pushScene(scene);
        frames(1);
        return StateManager::getInstance()->getCurrent();
    }
    template <class T>
    static T* top() {
        return dynamic_cast<T*>(StateManager::getInstance()->getCurrent());
    }
    static std::string topName() {
        State* current = StateManager::getInstance()->getCurrent();
        return current != nullptr ? current->getName() : "";
    }
    // The state's pending pair as a button would set it, then a frame.
    static void send(State* state, int event, int value = 0) {
        state->setEvent(event, value);
        frames(1);
    }
    static void tap(const engine::Vec2& at) {
        engine::testing::touchDown(0, at);
        frames(1);
        engine::testing::touchUp(0, at);
        frames(1);
    }
    // Frames until the state on top is no longer animating its entrance.
    static void settle() { frames(30); }
    // The test menu pushed over the running scene and its row `event` chosen; the state that
    // row opened on top, settled (null when it is not a T).
    template <class T>
    static T* openFromMenu(int event) {
        push(StateTestScene::createScene());
        settle();
        send(StateManager::getInstance()->getCurrent(), event);
        settle();
        return top<T>();
    }
};

}  // namespace debug_test
