/*
 * Checks the order, timing and lifetime rules of per-frame updates and interval timers. The first
 * tests call the scheduler's update() directly with plain Counter objects, whose names in the
 * shared log show the order of a pass. The later ones put Probe nodes on a running scene and
 * advance whole frames with step(), counting how often callbacks fire. Several of them change
 * registrations or remove nodes from inside a callback, since that is where the scheduler must
 * cope with its own lists changing.
 */
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

// A non-node target, like the game's application object.
struct Counter : Updatable {
    // Not owned; the log must outlive the counter.
    std::vector<std::string>* log;
    std::string name;
    // Runs after the name is logged, so a test can change registrations in the middle of a pass.
    std::function<void()> hook;
    Counter(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void update(float) override {
        log->push_back(name);
        if (hook) hook();
    }
};

}  // namespace

// Lower priorities run first, and equal ones in order of registration: late is registered first
// but runs last.
TEST_F(EngineTest, UpdatesRunByPriorityThenRegistrationOrderAndReRegisterIsANoOp) {
    Scheduler* s = director()->scheduler();
    Counter late(&log, "late"), first(&log, "first"), second(&log, "second"), early(&log, "early");
    s->scheduleUpdate(&late, 5, false);
    s->scheduleUpdate(&first, 0, false);
    s->scheduleUpdate(&second, 0, false);
    s->scheduleUpdate(&early, -3, false);
    // Had this taken effect, first would run before early, since -10 is below -3.
    s->scheduleUpdate(&first, -10, false);  // already registered: no effect
    s->update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "second", "late"}));
    s->unscheduleUpdate(&late);
    s->unscheduleUpdate(&first);
    s->unscheduleUpdate(&second);
    s->unscheduleUpdate(&early);
}

TEST_F(EngineTest, UnscheduleDuringThePassTakesEffectAtOnceAndNewTargetsWaitAPass) {
    Scheduler* s = director()->scheduler();
    Counter a(&log, "a"), b(&log, "b"), c(&log, "c");
    // Removes a target that is still to come in this pass and adds one that would sort before a.
    // So b is never called, and c waits for the next pass, where its priority of -100 puts it in
    // front.
    a.hook = [&] {
        s->unscheduleUpdate(&b);
        s->scheduleUpdate(&c, -100, false);
    };
    s->scheduleUpdate(&a, 0, false);
    s->scheduleUpdate(&b, 1, false);
    s->update(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    log.clear();
    // Otherwise the second pass would repeat the changes.
    a.hook = nullptr;
    s->update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
    s->unscheduleUpdate(&a);
    s->unscheduleUpdate(&c);
}

// The counter dies while still registered; its destruction has to take it off the list, or the
// pass would call into a dead object.
TEST_F(EngineTest, DestroyedUpdatableIsUnregistered) {
    Scheduler* s = director()->scheduler();
    {
        Counter gone(&log, "gone");
        s->scheduleUpdate(&gone, 0, false);
    }
    s->update(kFrame);
    EXPECT_TRUE(log.empty());
}

// A timer fires once for each whole interval that has come due, at most 10 times a frame, and
// measures from the nominal times rather than from the frames. With 0.25 s frames and a 0.1 s
// interval the totals after each frame are 2, 5, 7 and 10.
TEST_F(EngineTest, IntervalTimerCatchesUpCappedAndKeepsNominalTimes) {
    struct Case {
        float interval;
        float dt;
        int frames;
        int expectedFires;
    };
    const Case cases[] = {
        {0.1f, 1.f / 60.f, 60, 10},   // 1 s at 60 fps
        {0.1f, 0.25f, 4, 10},         // big frames catch up: 2 or 3 fires per frame
        {0.03f, 0.03f, 10, 10},       // exact multiples fire every frame (within 1 µs)
        {0.01f, 0.5f, 1, 10},         // 50 due, capped at 10
        {0.f, 0.2f, 7, 7},            // interval 0: once per frame
    };
    for (const Case& c : cases) {
        // Starts each case with a new director, so that no timer from the case before, whose
        // callback refers to that case's counter, can still run.
        engine::testing::resetDirector();
        Scene* scene = runScene();
        auto* node = Probe::create();
        scene->addChild(node);
        int fires = 0;
        node->schedule([&](float) { ++fires; }, c.interval, "tick");
        step(c.frames, c.dt);
        EXPECT_EQ(fires, c.expectedFires) << "interval " << c.interval << " dt " << c.dt;
    }
}

TEST_F(EngineTest, CappedTimerDropsTheBacklog) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    int fires = 0;
    node->schedule([&](float) { ++fires; }, 0.01f, "tick");
    // 0.5 s at 0.01 s makes 50 fires due; 10 happen and 40 are dropped. The next 0.01 s frame then
    // adds exactly one.
    step(1, 0.5f);
    EXPECT_EQ(fires, 10);
    step(1, 0.01f);
    EXPECT_EQ(fires, 11);  // the 40 dropped fires do not come back
}

TEST_F(EngineTest, ScheduleOnceFiresOnceAtTheDelay) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    std::vector<uint64_t> firedAt;
    node->scheduleOnce([&](float) { firedAt.push_back(director()->frameCount()); }, 0.5f, "once");
    // Runs twice as long as needed: at 60 frames a second 0.5 s ends on frame 30, and the other 30
    // frames would expose a second fire.
    step(60);
    EXPECT_EQ(firedAt, std::vector<uint64_t>{30});
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(EngineTest, TimerRescheduleUnscheduleAndUnscheduleAll) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    int a = 0, b = 0, replaced = 0;
    node->schedule([&](float) { ++replaced; }, 0.f, "a");
    node->schedule([&](float) { ++a; }, 0.f, "a");  // same key: replaces
    // Removes its own timer while it is being called, so b stays at 1 over two frames.
    node->schedule([&](float) {
        ++b;
        node->unschedule("b");  // from its own callback
    }, 0.f, "b");
    node->scheduleUpdate();
    step(2);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // Clears the keyed timers and the per-frame update together.
    node->unscheduleAllCallbacks();
    EXPECT_FALSE(node->isScheduled("a"));
    EXPECT_FALSE(node->isScheduledForUpdate());
    step();
    EXPECT_EQ(a, 2);
}

TEST_F(EngineTest, TimersAndUpdatesWaitOffStageResumeOnEnterAndStopAtCleanup) {
    Scene* scene = runScene();
    // Owns the node throughout, as it is taken off the stage twice and must survive without a
    // parent.
    RefPtr<Probe> node(Probe::create());
    int updates = 0, fires = 0;
    node->onUpdate = [&](float) { ++updates; };
    node->scheduleUpdate();  // registered in init-like fashion, before entering
    node->schedule([&](float) { ++fires; }, 0.f, "t");
    step(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(fires, 0);

    scene->addChild(node.get());
    step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(fires, 2);

    // Passing false skips cleanup, so the registrations stay and merely pause; entering again
    // resumes them without a new scheduleUpdate().
    node->removeFromParent(false);  // off stage, no cleanup: paused
    step();
    EXPECT_EQ(updates, 2);
    scene->addChild(node.get());
    step();
    EXPECT_EQ(updates, 3);

    node->removeFromParent();  // cleanup: gone for good
    scene->addChild(node.get());
    step();
    EXPECT_EQ(updates, 3);
    // Two fires from the first stay and one from the second; after the cleanup, returning to the
    // stage brings nothing back.
    EXPECT_EQ(fires, 3);
}

TEST_F(EngineTest, NodeRemovedByAnEarlierUpdateIsNotCalledLaterInThePass) {
    Scene* scene = runScene();
    auto* killer = Probe::create();
    auto* victim = Probe::create();
    scene->addChild(killer);
    scene->addChild(victim);
    int victimUpdates = 0;
    // Both have the same priority and killer registers first, so victim is removed before its turn
    // in the same pass.
    killer->onUpdate = [&](float) { victim->removeFromParent(); };
    victim->onUpdate = [&](float) { ++victimUpdates; };
    killer->scheduleUpdate();
    victim->scheduleUpdate();
    step();
    EXPECT_EQ(victimUpdates, 0);
}

TEST_F(EngineTest, NodeRemovedInItsOwnTimerStaysAliveUntilTheCallbackReturns) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    engine::testing::drainReleasePool();  // only the parent holds it now
    Weak<Node> weak(node);
    bool aliveAfterRemove = false;
    // The removal drops the parent's reference and cleans up the very timer that is calling.
    // Something must hold the node until the callback returns, and release it by the end of the
    // step. The pointer is captured by value, apart from the locals taken by reference.
    node->schedule([&, node](float) {
        node->removeFromParent();
        aliveAfterRemove = !weak.expired() && node->getParent() == nullptr;
    }, 0.f, "t");
    step();
    EXPECT_TRUE(aliveAfterRemove);
    EXPECT_TRUE(weak.expired());
}
