// A running scene for button tests: a SceneBase layer (wrapped at the design-screen origin)
// whose stack holds one recording root state. Touches are injected and delivered at once;
// frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "tests/support/ImmediateTouches.h"
#include "tests/support/ScreenDevices.h"

namespace button_test {

class RecordingState : public State {
public:
    static RecordingState* create() {
        auto* state = new RecordingState();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
    void update(float dt) override {
        (void)dt;
        ++updates;
    }
    int updates = 0;
};

class ButtonFixture : public ::testing::Test, protected test_support::ImmediateTouches {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        // The chosen test device (640 x 960 unless a test chose another).
        test_support::startDeviceView("button test");

        scene = engine::Scene::create();
        layer = SceneBase::create(false);
        root = RecordingState::create();
        StateManager::getInstance()->init(layer, root, 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        engine::testing::setRunningScene(scene);
        tovra::EventManager::getInstance()->clear();
    }

    void TearDown() override {
        tovra::EventManager::getInstance()->clear();
        engine::testing::resetDirector();
    }

    // Holds the finger for `seconds` of frames of 0.1 s.
    static void hold(float seconds) {
        engine::testing::stepFrames(static_cast<int>(seconds * 10.f + 0.5f), 0.1f);
    }

    engine::Scene* scene = nullptr;
    SceneBase* layer = nullptr;
    RecordingState* root = nullptr;
};

}  // namespace button_test
