// A running scene for state tests: a SceneBase layer (wrapped at the design-screen origin)
// whose stack holds one probe root state. Probe states log their hooks into one shared
// journal, so tests can check the order of enter, pause, resume, exit and callbacks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "tests/support/ImmediateTouches.h"

namespace state_test {

using Journal = std::vector<std::string>;

// Puts a State stack on a live scene and records what the stack does to its members. boot() resets
// the director, gives it a view of the wanted size, hands a root ProbeState to the StateManager
// singleton and then runs the scene. Probes append one line per hook to the fixture's journal, and
// a test compares those lines with the order it expects. Probes hold the journal by raw pointer
// and write to it even from their destructor, so it has to outlive them.
class ProbeState : public State {
public:
    // Null means initView failed; the probe deleted on that path has already journaled
    // "destroyed".
    static ProbeState* create(std::string name, Journal* journal, bool withBackground = true) {
        auto* state = new ProbeState(std::move(name), journal);
        if (!state->initView(withBackground)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
    ~ProbeState() override { log("destroyed"); }

    void onEnter() override {
        // Read before the hook and the base call run, so the line shows what the manager held at
        // the moment of entry.
        State* current = StateManager::getInstance()->getCurrent();
        log("onEnter(current=" + nameOf(current) + ")");
        if (onEnterHook) onEnterHook();
        State::onEnter();
    }
    void onExit() override {
        log("onExit");
        State::onExit();
    }
    // Only journals: unlike onEnter and onExit, the call is not passed on to State. onResume does
    // the same.
    void onPause(State* covering) override { log("onPause(" + nameOf(covering) + ")"); }
    void onResume() override { log("onResume"); }
    void update(float dt) override {
        // Counted before onUpdate runs, so the callback sees its own frame included in updates and
        // lastDt.
        ++updates;
        lastDt = dt;
        if (onUpdate) onUpdate(this);
    }

    static std::string nameOf(State* state) {
        auto* probe = dynamic_cast<ProbeState*>(state);
        // "?" is a state that is not a probe, "none" is a null pointer.
        return probe ? probe->name : (state ? "?" : "none");
    }
    void log(const std::string& what) {
        if (journal) journal->push_back(name + "." + what);
    }

    std::string name;
    Journal* journal;
    int updates = 0;
    // Negative until the first update, which tells a probe that was never updated from one updated
    // with a zero step.
    float lastDt = -1.f;
    std::function<void()> onEnterHook;
    std::function<void(ProbeState*)> onUpdate;

protected:
    ProbeState(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
};

// A callback that journals the event it receives and the state current at that moment.
inline State::Callback journalingCallback(const std::string& name, Journal* journal) {
    // The current state is looked up when the callback fires, not when it is made. With name "a",
    // event 1, value 2 and the root on top, the line is "a.callback(1,2) current=root".
    return [name, journal](State::StateEvent e) {
        journal->push_back(name + ".callback(" + std::to_string(e.event) + "," +
                           std::to_string(e.value) + ") current=" +
                           ProbeState::nameOf(StateManager::getInstance()->getCurrent()));
    };
}

class StateFixture : public ::testing::Test, protected test_support::ImmediateTouches {
protected:
    void SetUp() override { boot(640.f, 960.f); }
    void TearDown() override {
        StateManager::getInstance()->setListener({});
        engine::testing::resetDirector();
    }

    void boot(float frameW, float frameH) {
        // Starting from a reset lets a test call boot() again with another frame size.
        engine::testing::resetDirector();
        engine::Director* director = engine::Director::instance();
        engine::View* view = engine::View::create("state test");
        view->setFrameSize(frameW, frameH);
        director->setView(view);
        tovra::ScreenManager::getInstance()->init();
        journal.clear();
        scene = engine::Scene::create();
        layer = SceneBase::create(false);
        root = ProbeState::create("root", &journal);
        StateManager::getInstance()->init(layer, root, 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        engine::testing::setRunningScene(scene);
        // Drops what the root logged while it was being set up, so a test's journal starts with
        // its own actions.
        journal.clear();
    }

    static StateManager* manager() { return StateManager::getInstance(); }
    static bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }
    static void frames(int n, float dt = 1.f / 60.f) { engine::testing::stepFrames(n, dt); }
    // A design-screen point in world coordinates (the game layer sits at the origin).
    engine::Vec2 world(float x, float y) const { return layer->convertToWorldSpace({x, y}); }

    Journal journal;
    engine::Scene* scene = nullptr;
    SceneBase* layer = nullptr;
    ProbeState* root = nullptr;
};

}  // namespace state_test
