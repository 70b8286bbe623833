/*
 * Drives the director through scene changes and checks who is told what, and when. A replace, push
 * or pop request only waits; the next step() carries it out at the switch point, so the tests look
 * at the state on both sides of that step. ProbeScene and Probe write their stage events into the
 * fixture's shared log, which is cleared before each change under study. The later tests cover
 * fades, where two scenes run at once, and the teardown of the director.
 */
#include "EngineFixture.h"

#include "platform/base/LogRecorder.h"

using namespace engine;
using namespace engine_test;

namespace {
// A scene type of its own, so that runningSceneIs<SceneA>() has something to tell apart from the
// probe scenes and the fade.
class SceneA : public Scene {
public:
    static SceneA* create() {
        auto* s = new SceneA();
        s->init();
        // Hands the creation reference to the release pool; whoever keeps the scene must take a
        // reference of its own.
        s->releaseLater();
        return s;
    }
};
}  // namespace

// The first scene enters inside runWithScene itself, while a replacement leaves the old scene
// running until the next step. Then the old scene is exited and cleaned up completely before the
// new one enters.
TEST_F(EngineTest, RunWithSceneStartsAtOnceAndReplaceWaitsForTheSwitchPoint) {
    auto* a = ProbeScene::create(&log, "a");
    director()->runWithScene(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.onEnter", "a.enterFinished"}));
    EXPECT_EQ(director()->runningScene(), a);

    log.clear();
    auto* b = ProbeScene::create(&log, "b");
    director()->replaceScene(b);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->runningScene(), a);
    EXPECT_TRUE(director()->hasPendingSceneChange());
    // Watches without owning, so it shows that the director let the replaced scene go.
    Weak<Scene> weakA(a);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStarted", "a.onExit", "a.cleanup", "b.onEnter", "b.enterFinished"}));
    EXPECT_EQ(director()->runningScene(), b);
    EXPECT_TRUE(weakA.expired());
    EXPECT_FALSE(director()->runningSceneIs<SceneA>());
}

TEST_F(EngineTest, PushKeepsTheCoveredSceneAndPopReturnsToIt) {
    auto* a = ProbeScene::create(&log, "a");
    director()->runWithScene(a);
    auto* counter = Probe::create();
    a->addChild(counter);
    int updates = 0;
    counter->onUpdate = [&](float) { ++updates; };
    counter->scheduleUpdate();

    log.clear();
    director()->pushScene(ProbeScene::create(&log, "b"));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStarted", "a.onExit", "b.onEnter", "b.enterFinished"}));
    EXPECT_EQ(director()->sceneStackDepth(), 2u);
    // Taken after the step that made the switch, as the counter could still be updated earlier in
    // that frame.
    const int before = updates;
    step(3);
    EXPECT_EQ(updates, before);  // the covered scene is paused, not cleaned

    log.clear();
    director()->popScene();
    // The pop is carried out after this frame's updates, so the counter stays still here and gets
    // its one update in the next step. Its registration survived because the covered scene got no
    // cleanup.
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"b.exitStarted", "b.onExit", "b.cleanup", "a.onEnter", "a.enterFinished"}));
    step();
    EXPECT_EQ(updates, before + 1);

    platform::testing::LogRecorder recorder;
    recorder.setEcho(false);
    director()->popScene();  // one scene left: ignored
    step();
    EXPECT_EQ(director()->runningScene(), a);
    EXPECT_TRUE(recorder.contains("popScene"));
}

// The two scenes overlap: the incoming one enters at the start but gets enterFinished only at the
// end, when the outgoing one exits and is cleaned up. SceneA logs nothing itself, so its child
// bChild reports for it.
TEST_F(EngineTest, FadeEntersTheIncomingAtOnceAndExitsTheOutgoingAtTheEnd) {
    auto* a = ProbeScene::create(&log, "a");
    director()->runWithScene(a);
    auto* actor = Probe::create();
    a->addChild(actor);
    actor->setPosition(0, 0);
    actor->runAction(act::moveBy(10, Vec2(100, 0)));
    auto* b = SceneA::create();
    auto* bProbe = Probe::create(&log, "bChild");
    b->addChild(bProbe);

    log.clear();
    FadeTransition* fade = FadeTransition::create(1.0f, b, Rgb::Black);
    director()->replaceScene(fade);
    step(1, 0.1f);
    // At the switch point: the fade runs; the outgoing scene was told the transition started
    // and keeps running; the incoming scene has entered.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStarted", "bChild.onEnter"}));
    EXPECT_EQ(director()->runningScene(), fade);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(director()->runningSceneIs<SceneA>());

    log.clear();
    step(4, 0.1f);  // 0.4 s into the fade: overlay rising, outgoing shown, actions still run
    // The overlay peaks halfway, at 0.5 s: 0.4 / 0.5 * 255 = 204.
    EXPECT_EQ(fade->overlayOpacity(), 204);
    EXPECT_FALSE(fade->showsIncoming());
    // Five frames of 0.1 s have passed, counting the one that made the switch, so the 10 second
    // move has covered 0.5 / 10 * 100 = 5.
    EXPECT_NEAR(actor->getPositionX(), 5, 1e-3);
    step(3, 0.1f);  // 0.7 s: second half, overlay falling
    EXPECT_TRUE(fade->showsIncoming());
    // On the way down: (1.0 - 0.7) / 0.5 * 255 = 153, with the incoming scene now showing.
    EXPECT_EQ(fade->overlayOpacity(), 153);
    EXPECT_TRUE(log.empty());

    step(3, 0.1f);  // 1.0 s: done at this frame's switch point
    EXPECT_EQ(log, (std::vector<std::string>{"a.onExit", "a.cleanup", "bChild.enterFinished"}));
    EXPECT_EQ(director()->runningScene(), b);
    EXPECT_TRUE(director()->runningSceneIs<SceneA>());
}

TEST_F(EngineTest, InputIsDroppedDuringAFadeWithoutTouchingTheGlobalSwitch) {
    auto* a = Scene::create();
    director()->runWithScene(a);
    auto* b = Scene::create();
    auto* target = Probe::create();
    target->setContentSize(Size(640, 960));
    b->addChild(target);
    int began = 0;
    auto* l = TouchListener::create();
    // The comma expression counts the touch and then returns true to claim it.
    l->onBegan = [&](Touch&) { return ++began, true; };
    target->eventDispatcher()->addListener(l, target);

    director()->replaceScene(FadeTransition::create(0.5f, b));
    step();
    engine::testing::tap(Vec2(100, 100));
    EXPECT_EQ(began, 0);
    // The dispatcher's own switch stays on, so a game that sets it itself finds its setting
    // unchanged after the fade.
    EXPECT_TRUE(director()->eventDispatcher()->isEnabled());
    EXPECT_TRUE(engine::testing::touchOrder().empty());
    step(40);
    EXPECT_EQ(director()->runningScene(), b);
    // The same tap now arrives, which proves that the listener was in place and the fade alone had
    // held it back.
    engine::testing::tap(Vec2(100, 100));
    EXPECT_EQ(began, 1);
}

TEST_F(EngineTest, ResetTearsTheDirectorDownAndFreesTheTree) {
    auto* a = Scene::create();
    director()->runWithScene(a);
    auto* n = Probe::create();
    a->addChild(n);
    // An endless action and a registered update would both keep referring to the node if the
    // teardown missed them.
    n->runAction(act::repeatForever(act::delay(1)));
    n->scheduleUpdate();
    Weak<Node> weak(n);
    engine::testing::resetDirector();
    EXPECT_TRUE(weak.expired());
    // Must come before the next line, because director() creates a new director when there is
    // none.
    EXPECT_EQ(Director::existing(), nullptr);
    EXPECT_EQ(director()->runningScene(), nullptr);
}
