// One test per rule of the frame order documented in Director.h.
#include "EngineFixture.h"

#include "platform/dispatch/Dispatch.h"
#include "platform/dispatch/DispatchTesting.h"

using namespace engine;
using namespace engine_test;

namespace {

// Pins the order of work inside one director frame: input, queued tasks, actions, updates, timers,
// scene switch, rendering, and the release pool at the end. The tests queue work for several
// phases, step one frame at a time and compare the order in which the callbacks wrote to a log, or
// the flags they set. Work that arrives after its phase has passed must wait for the next frame.
// The log belongs to the fixture because probes still write to it while the director is torn down,
// after a test's own locals are gone.
TouchListener* recordingListener(Node* node, std::vector<std::string>& log) {
    auto* l = TouchListener::create();
    l->onBegan = [&log](Touch&) { log.push_back("input"); return true; };
    node->eventDispatcher()->addListener(l, node);
    return l;
}

}  // namespace

TEST_F(EngineTest, FrameOrderInputThenTasksThenActionsThenUpdatesThenTimersThenSwitch) {
    Scene* scene = runScene();
    auto* node = Probe::create(&log);
    node->setContentSize(Size(640, 960));
    scene->addChild(node);
    recordingListener(node, log);
    node->scheduleUpdate();
    // An interval of 0 makes the timer due in the very first frame, so a single step reaches this
    // phase too.
    node->schedule([&](float) { log.push_back("timer"); }, 0.f, "t");
    node->runAction(act::call([&] { log.push_back("action"); }));
    auto* next = ProbeScene::create(&log, "next");
    // Asks for the switch in the middle of the frame. The old scene has to stay on until the
    // timers have run, which is why "timer" comes before "exitStarted" in the expected log.
    node->onUpdate = [&](float) { director()->replaceScene(next); };
    dispatch::main().async([&] { log.push_back("task"); });
    engine::testing::touchDown(0, Vec2(10, 10));

    // Drops whatever the set-up logged, so the comparison covers exactly one frame.
    log.clear();
    step();
    // The entries without a prefix come from the unnamed probe, which leaves along with its plain
    // scene; those of the new scene carry its name.
    const std::vector<std::string> expected = {"input", "task", "action", "update", "timer",
                                               "exitStarted", "onExit", "cleanup", "next.onEnter", "next.enterFinished"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(director()->runningScene(), next);
}

TEST_F(EngineTest, FrameOrderTouchesAreQueuedUntilTheNextInputPhase) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    node->setContentSize(Size(100, 100));
    scene->addChild(node);
    recordingListener(node, log);
    engine::testing::touchDown(0, Vec2(5, 5));
    // A touch is only queued when it is made; the listener hears of it once the input phase runs,
    // here started by hand without a full frame.
    EXPECT_TRUE(log.empty());
    engine::testing::dispatchNow();
    EXPECT_EQ(log.size(), 1u);
}

// A touch's handler starts background work that answers on the main queue; a hook that waits
// for the background work has the answer in the same frame's task phase, and it is called only
// in frames that delivered input.
TEST_F(EngineTest, FrameOrderTheAfterInputHookRunsBeforeTheTaskPhase) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    node->setContentSize(Size(100, 100));
    scene->addChild(node);
    auto* l = TouchListener::create();
    l->onBegan = [this](Touch&) {
        log.push_back("input");
        // The answer takes two hops, background queue and then main queue. Unless the hook waited
        // for the first, the second could miss this frame's task phase and arrive a frame later.
        dispatch::global().async([this] { dispatch::main().async([this] { log.push_back("answer"); }); });
        return true;
    };
    node->eventDispatcher()->addListener(l, node);
    int hooks = 0;
    director()->setAfterInputHook([&] {
        ++hooks;
        log.push_back("hook");
        dispatch::testing::waitBackgroundIdle();
    });
    engine::testing::touchDown(0, Vec2(5, 5));
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "hook", "answer"}));
    step();
    EXPECT_EQ(hooks, 1) << "a frame without input calls no hook";
    // The hook refers to the local counter, so it must be gone before the test returns.
    director()->setAfterInputHook(nullptr);
}

TEST_F(EngineTest, FrameOrderMainQueueRunsOneSnapshotPerFrame) {
    runScene();
    std::vector<int> ran;
    dispatch::main().async([&] {
        ran.push_back(1);
        // A task queued by a running task belongs to the next frame's snapshot. Otherwise a task
        // that queues itself again could keep a frame from ending.
        dispatch::main().async([&] { ran.push_back(2); });
    });
    step();
    EXPECT_EQ(ran, std::vector<int>{1});
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, FrameOrderActionCallbackIsSeenByTheSameFramesUpdatePass) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    bool flag = false;
    bool seenInUpdate = false;
    node->onUpdate = [&](float) { seenInUpdate = flag; };
    node->scheduleUpdate();
    // The action runs in the one frame stepped; were updates to come first, the probe would still
    // read false.
    node->runAction(act::call([&] { flag = true; }));
    step();
    EXPECT_TRUE(seenInUpdate);
}

TEST_F(EngineTest, FrameOrderSceneSwitchedInAnUpdateStartsUpdatingNextFrame) {
    auto* first = ProbeScene::create(&log, "a");
    engine::testing::setRunningScene(first);
    auto* second = ProbeScene::create(&log, "b");
    first->scheduleUpdate();
    second->scheduleUpdate();  // registered off stage: paused until it enters
    // The new scene enters only after this update pass, so its own update is missing from the
    // first log and is the sole entry of the second.
    first->onUpdate = [&](float) { director()->replaceScene(second); };
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.exitStarted", "a.onExit", "a.cleanup", "b.onEnter",
                                             "b.enterFinished"}));
    log.clear();
    step();
    EXPECT_EQ(log, std::vector<std::string>{"b.update"});
}

TEST_F(EngineTest, FrameOrderRenderRunsOnlyWhenAskedAndAfterTheSwitchPoint) {
    Scene* scene = runScene();
    engine::testing::RenderLog renderLog;
    struct Hooked : Node {
        void visit(Renderer& r, const AffineTransform& t, uint32_t f) override {
            // The hook draws nothing; its name in the render log proves that the node was visited.
            r.queueHook({[](Renderer&) {}, getName()});
            Node::visit(r, t, f);
        }
    };
    auto* oldNode = new Hooked;
    oldNode->setName("old");
    scene->addChild(oldNode);
    // The scene holds its own reference after addChild. Without giving up the one from new, the
    // node would outlive the scene and fail the leak check in TearDown.
    oldNode->release();
    step();
    EXPECT_TRUE(renderLog.entries().empty());

    Scene* next = Scene::create();
    auto* newNode = new Hooked;
    newNode->setName("new");
    next->addChild(newNode);
    newNode->release();
    director()->replaceScene(next);
    director()->requestRender();
    step();
    EXPECT_EQ(renderLog.hookNames(), std::vector<std::string>{"new"});
    step();
    // One request pays for one render: the second step adds no entry, so the count stays at 1.
    EXPECT_EQ(renderLog.hookNames().size(), 1u);
}

TEST_F(EngineTest, FrameOrderReleasePoolIsDrainedLastInTheFrame) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    Weak<Node> temporary;
    bool aliveAtRender = false;
    node->onUpdate = [&](float) {
        if (!temporary.expired()) return;
        // The weak pointer owns nothing and the node joins no scene, so the release pool alone
        // keeps it alive. It must last through the render of this frame and be gone when the step
        // returns.
        temporary = Node::create();
    };
    node->scheduleUpdate();
    struct Hooked : Node {
        std::function<void()> fn;
        void visit(Renderer& r, const AffineTransform& t, uint32_t f) override {
            r.queueHook({[this](Renderer&) { fn(); }, "check"});
            Node::visit(r, t, f);
        }
    };
    auto* hooked = new Hooked;
    hooked->fn = [&] { aliveAtRender = !temporary.expired(); };
    scene->addChild(hooked);
    hooked->release();
    director()->requestRender();
    step();
    EXPECT_TRUE(aliveAtRender);
    EXPECT_TRUE(temporary.expired());
}

TEST_F(EngineTest, FrameOrderPausedDirectorDoesNothingDropsInputAndKeepsTasks) {
    Scene* scene = runScene();
    auto* node = Probe::create(&log);
    node->setContentSize(Size(640, 960));
    scene->addChild(node);
    recordingListener(node, log);
    node->scheduleUpdate();
    int tasks = 0;
    dispatch::main().async([&] { ++tasks; });
    engine::testing::touchDown(0, Vec2(1, 1));
    log.clear();

    director()->pause();
    step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tasks, 0);
    // Frames stepped while paused are not counted either.
    EXPECT_EQ(director()->frameCount(), 0u);

    director()->resume();
    // Stopping the animation blocks frames on its own, even though the pause has just been lifted.
    // The queued task survives both and runs in the first real frame.
    director()->stopAnimation();
    step();
    EXPECT_TRUE(log.empty());
    director()->startAnimation();
    step();
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(log, std::vector<std::string>{"update"});  // the touch was dropped
}

TEST_F(EngineTest, FrameOrderAnimationIntervalChangeTakesEffectNextFrame) {
    runScene();
    struct App : Application {};
    App app;
    EXPECT_EQ(Application::instance(), &app);
    EXPECT_EQ(app.targetPlatform(), Platform::Android);
    app.setAnimationInterval(1.0 / 30.0);
    // The setter merely stores the request; the getter keeps giving the old interval until a frame
    // has passed.
    EXPECT_DOUBLE_EQ(app.animationInterval(), 1.0 / 60.0);
    step();
    EXPECT_DOUBLE_EQ(app.animationInterval(), 1.0 / 30.0);
}
