// Fixture of the developer test scene tests: the dungeon scene fixture (SQLite store, loopback
// HTTPS game server, running title scene, sample master data, a run started against the server
// on request), with the test scenes pushed over the running scene as a developer build does,
// frames stepped at 1/60 s and taps at design points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <source_location>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "debug/StateTestScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "tests/master/SampleOverlay.h"
#include "tests/support/MenuRowTaps.h"
#include "tests/support/Taps.h"
#include "ui/CounterButton.h"
#include "road/RoadTap.h"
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
    // Presses what posts (event, value) in `state` as a finger does, then a frame: the button
    // posting it, or else the text-menu row of that event (the list scrolled to show it first).
    // A failure names the caller's line.
    static void send(State* state, int event, int value = 0,
                     const std::source_location where = std::source_location::current()) {
        ::testing::AssertionResult pressed = ::testing::AssertionSuccess();
        if (tovra::RoadTap::find(state, event, value) == nullptr && value == 0 && menuRow(state, event) >= 0) {
            pressed = chooseRow(state, event);
        } else {
            pressed = test_support::tap(state, event, value);
        }
        if (!pressed) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << pressed.message();
        frames(1);
    }
    // Moves a stepper by `amount` as a player does: the state's counter buttons posting `event`
    // pressed, the largest step first, as often as the amount takes (at most `maxPresses`).
    static void step(State* state, int event, int amount, int maxPresses = 60,
                     const std::source_location where = std::source_location::current()) {
        // Steps of the amount's sign (the "down" steppers post negative amounts, or positive ones
        // their state subtracts), largest first.
        std::vector<int> steps;
        tovra::RoadTap::eachButton(state, [&](::Button* b, bool pressable) {
            if (auto* c = dynamic_cast<CounterButton*>(b); c != nullptr && pressable && c->getEvent() == event)
                steps.push_back(c->getParam());
        });
        std::sort(steps.begin(), steps.end(), [](int a, int b) { return std::abs(a) > std::abs(b); });
        int left = amount;
        int presses = 0;
        for (int size : steps) {
            if (size == 0 || (size < 0) != (amount < 0)) continue;
            for (; std::abs(left) >= std::abs(size) && presses < maxPresses; left -= size, ++presses) {
                ::Button* button = tovra::RoadTap::findButton(state, [event, size](::Button* b) {
                    auto* c = dynamic_cast<CounterButton*>(b);
                    return c != nullptr && c->getEvent() == event && c->getParam() == size;
                });
                if (const auto pressed = test_support::tapButton(button, state->getName()); !pressed) {
                    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << pressed.message();
                    return;
                }
                frames(1);
            }
        }
        if (left != 0) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "the steppers of event " << event << " in " << state->getName() << " do not make " << amount
                << " in " << maxPresses << " presses";
        }
    }
    // The state's pending pair set directly, then a frame: for pairs no button posts (each call
    // says which).
    static void post(State* state, int event, int value = 0) {
        state->setEvent(event, value);
        frames(1);
    }
    static int menuRow(engine::Node* node, int event) { return test_support::menuRowOf(node, event); }
    static ::testing::AssertionResult chooseRow(State* state, int event) { return test_support::tapMenuRow(state, event); }
    // The same for a scene's button posting to the event mailbox: the button under `node`.
    static void sendTo(engine::Node* node, int event, int value = 0,
                       const std::source_location where = std::source_location::current()) {
        if (const auto pressed = test_support::tap(node, event, value); !pressed) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << pressed.message();
        }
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
