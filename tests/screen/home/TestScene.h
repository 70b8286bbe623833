// The running scene the sign-in dialogs are opened from in the tests: a view of the chosen
// test device (640 x 960 unless a test chose another, tests/support/ScreenDevices.h), a
// SceneBase layer whose stack roots a plain state, and the scene's per-frame state step, as a
// concrete scene does. The title flow is not started, so a dialog's own behaviour is all that
// runs.
#pragma once

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "platform/engine/View.h"
#include "tests/support/ScreenDevices.h"

namespace tovra::home_test {

// The root of the test scene: a plain state that does nothing.
class RootState : public State {
public:
    static RootState* create() { return engine::twoPhaseCreate(new RootState()); }
    bool init() override { return initView(false); }

protected:
    RootState() = default;
};

struct TestScene {
    SceneBase* layer = nullptr;
    RootState* root = nullptr;

    // Resets the director and runs a new test scene.
    static TestScene start() {
        engine::testing::resetDirector();
        test_support::startDeviceView("home dialog test");
        TestScene s;
        engine::Scene* scene = engine::Scene::create();
        s.layer = SceneBase::create(false);
        s.root = RootState::create();
        StateManager::getInstance()->init(s.layer, s.root, 1);
        scene->addChild(ScreenManager::getInstance()->createLayer(s.layer));
        s.layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "drive states");
        engine::testing::setRunningScene(scene);
        return s;
    }
};

}  // namespace tovra::home_test
