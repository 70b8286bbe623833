// The scene hosts (title and ending) and how StateManager follows scenes across a deferred,
// fading scene replacement: re-targeted when a host is created and again when it enters;
// the incoming root state enters at the switch point, the outgoing states exit at the end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/EndingScene.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "screen/home/TitleState.h"
#include "tests/support/PlainTitleRoot.h"
#include "platform/engine/FadeTransition.h"
#include "tests/app/StateTestFixture.h"

namespace {

using state_test::Journal;
using state_test::ProbeState;

class SceneHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        engine::View* view = engine::View::create("host test");
        view->setFrameSize(1080.f, 1920.f);
        engine::Director::instance()->setView(view);
        tovra::ScreenManager::getInstance()->init();
    }
    void TearDown() override {
        engine::testing::resetDirector();
        tovra::TitleScene::setRootFactoryForTesting({});
    }

    static StateManager* manager() { return StateManager::getInstance(); }
    static engine::Director* director() { return engine::Director::instance(); }
    // The host layer inside a host scene: scene -> wrapper at the origin -> host.
    static SceneBase* hostOf(engine::Scene* scene) {
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        engine::Node* wrapper = scene->getChildren()[0];
        if (wrapper->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<SceneBase*>(wrapper->getChildren()[0]);
    }

    Journal journal;  // outlives the states, which are freed in TearDown
};

TEST_F(SceneHostTest, TheTitleSceneRootsATitleStateAndStepsTheStack) {
    engine::Scene* scene = tovra::TitleScene::createScene();
    ASSERT_NE(scene, nullptr);
    SceneBase* host = hostOf(scene);
    ASSERT_NE(dynamic_cast<tovra::TitleScene*>(host), nullptr);
    EXPECT_EQ(host->getParent()->getPosition(), engine::Vec2(0.f, 89.f));
    EXPECT_EQ(host->getBlocker(), nullptr);  // hosts are never locked

    // Re-targeted at creation, before the scene is shown.
    EXPECT_EQ(manager()->getScene(), host);
    State* root = manager()->getCurrent();
    ASSERT_NE(dynamic_cast<tovra::TitleState*>(root), nullptr);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    EXPECT_EQ(manager()->getDepth(), 0);

    // The sign-in flow is tested with the home screens; the stepping with a plain root.
    test_support::usePlainTitleRoot();
    scene = tovra::TitleScene::createScene();
    director()->runWithScene(scene);
    ProbeState* probe = ProbeState::create("probe", &journal);
    manager()->pushState(probe, {});
    engine::testing::stepFrames(3);
    EXPECT_EQ(probe->updates, 3);  // one step of the stack per frame
}

TEST_F(SceneHostTest, TheEndingSceneRootsWhatItsFactoryMakesFromTheFiveValues) {
    struct Made {
        size_t partySize = 0;
        int bossId = 0;
        bool seen = false;
        int phase = -1;
        bool endRequest = false;
    } made;
    static Journal journal;  // the probe outlives the test body
    ProbeState* probe = nullptr;
    auto previous = tovra::EndingScene::setRootFactory(
        [&](tovra::EndingScene::Party party, int bossId, bool seen, int phase, bool endRequest) -> State* {
            made = {party.size(), bossId, seen, phase, endRequest};
            probe = ProbeState::create("ending", &journal);
            return probe;
        });
    engine::Scene* scene = tovra::EndingScene::createScene(tovra::EndingScene::Party(3), 4242, true, 9, true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(manager()->getCurrent(), probe);
    EXPECT_EQ(made.partySize, 3u);
    EXPECT_EQ(made.bossId, 4242);
    EXPECT_TRUE(made.seen);
    EXPECT_EQ(made.phase, 9);
    EXPECT_TRUE(made.endRequest);
    EXPECT_EQ(manager()->getScene(), hostOf(scene));

    // No factory, or a factory that fails: no host.
    tovra::EndingScene::setRootFactory({});
    EXPECT_EQ(tovra::EndingScene::create({}, 1, false, 0, true), nullptr);
    tovra::EndingScene::setRootFactory([](tovra::EndingScene::Party, int, bool, int, bool) -> State* { return nullptr; });
    EXPECT_EQ(tovra::EndingScene::create({}, 1, false, 0, true), nullptr);
    tovra::EndingScene::setRootFactory(std::move(previous));
}

TEST_F(SceneHostTest, AFadingReplacementEntersTheNewStackAtTheSwitchAndExitsTheOldAtTheEnd) {
    test_support::usePlainTitleRoot();
    engine::Scene* oldScene = tovra::TitleScene::createScene();
    engine::RefPtr<SceneBase> oldHost = hostOf(oldScene);  // watched past its scene's end
    director()->runWithScene(oldScene);
    engine::RefPtr<ProbeState> oldTop = ProbeState::create("old", &journal);
    manager()->pushState(oldTop.get(), {});
    engine::testing::stepFrames(1);
    ASSERT_EQ(oldTop->updates, 1);

    // Creating the new host re-targets the manager at once; until the switch the old scene's
    // step drives the new stack.
    engine::Scene* newScene = tovra::TitleScene::createScene();
    SceneBase* newHost = hostOf(newScene);
    EXPECT_EQ(manager()->getScene(), newHost);
    ProbeState* newTop = ProbeState::create("new", &journal);
    manager()->pushState(newTop, {});
    journal.clear();

    director()->replaceScene(engine::FadeTransition::create(1.0f, newScene));
    EXPECT_FALSE(newTop->isRunning());  // deferred to the frame's switch point
    engine::testing::stepFrames(1);
    // Switch point of that frame: the incoming scene entered at once, its states with it.
    EXPECT_TRUE(newTop->isRunning());
    EXPECT_TRUE(manager()->getCurrent() == newTop);
    EXPECT_EQ(manager()->getScene(), newHost);
    EXPECT_TRUE(oldTop->isRunning());  // the outgoing scene keeps running during the fade
    EXPECT_EQ(oldTop->updates, 1);     // ... but its stack is no longer the one stepped

    int frames = 0;
    while (oldTop->isRunning() && frames < 120) {
        engine::testing::stepFrames(1);
        ++frames;
    }
    // 1.0 s of 1/60 s frames after the switch frame, give or take one frame.
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_FALSE(oldTop->isRunning());
    EXPECT_FALSE(oldHost->isRunning());
    EXPECT_EQ(director()->runningScene(), newScene);
    EXPECT_EQ(manager()->getScene(), newHost);
    const Journal expected = {"new.onEnter(current=new)", "old.onExit"};
    EXPECT_EQ(journal, expected);
    EXPECT_GT(newTop->updates, 55);
}

}  // namespace
