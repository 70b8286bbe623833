// Shared fixture of the engine tests: a fresh director per test, and a leak check at the end
// (every object made during the test is gone once the director is torn down).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"

namespace engine_test {

constexpr float kFrame = 1.f / 60.f;

// A node whose hooks report to the test.
class Probe : public engine::Node {
public:
    static Probe* create(std::vector<std::string>* log = nullptr, std::string name = "") {
        auto* p = new Probe();
        p->m_log = log;
        p->setName(name);
        p->releaseLater();
        return p;
    }
    std::function<void(float)> onUpdate;

    void update(float dt) override {
        note("update");
        if (onUpdate) onUpdate(dt);
    }
    void onEnter() override { note("onEnter"); Node::onEnter(); }
    void onExit() override { note("onExit"); Node::onExit(); }
    void onEnterTransitionDidFinish() override { note("enterFinished"); Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("exitStarted"); Node::onExitTransitionDidStart(); }
    void cleanup() override { note("cleanup"); Node::cleanup(); }

    void note(const std::string& what) {
        if (m_log) m_log->push_back(getName().empty() ? what : getName() + "." + what);
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

// A scene that reports its hooks.
class ProbeScene : public engine::Scene {
public:
    static ProbeScene* create(std::vector<std::string>* log, std::string name) {
        auto* s = new ProbeScene();
        s->init();
        s->m_log = log;
        s->setName(name);
        s->releaseLater();
        return s;
    }
    std::function<void(float)> onUpdate;
    void update(float dt) override {
        note("update");
        if (onUpdate) onUpdate(dt);
    }
    void onEnter() override { note("onEnter"); Scene::onEnter(); }
    void onExit() override { note("onExit"); Scene::onExit(); }
    void onEnterTransitionDidFinish() override { note("enterFinished"); Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("exitStarted"); Scene::onExitTransitionDidStart(); }
    void cleanup() override { note("cleanup"); Scene::cleanup(); }
    void note(const std::string& what) {
        if (m_log) m_log->push_back(getName() + "." + what);
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        dispatch::testing::drainMain();
        m_baseline = engine::testing::liveObjectCount();
    }
    void TearDown() override {
        engine::testing::resetDirector();
        dispatch::testing::drainMain();
        EXPECT_EQ(engine::testing::liveObjectCount(), m_baseline) << "objects leaked by the test";
    }

    engine::Director* director() { return engine::Director::instance(); }
    // A plain running scene.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::testing::setRunningScene(scene);
        return scene;
    }
    void step(int frames = 1, float dt = kFrame) { engine::testing::stepFrames(frames, dt); }

    // Hook log of the probes; a member so that it outlives the scenes torn down in TearDown.
    std::vector<std::string> log;

private:
    size_t m_baseline = 0;
};

}  // namespace engine_test
