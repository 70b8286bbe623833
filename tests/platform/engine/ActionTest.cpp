/*
 * Runs actions on nodes one frame at a time and checks the state the nodes end up in. runAction()
 * starts an action at once but applies nothing; each step() then advances it by the frame time,
 * until it ends and leaves the node's count of running actions. The tests set up a node, run an
 * action, step, and read back positions, opacity, callback counts or frame numbers. Leftover time
 * is carried over between the members of a sequence and between loops, so the size of a frame does
 * not change the totals.
 */
#include "EngineFixture.h"

#include <cmath>
#include <memory>

using namespace engine;
using namespace engine_test;

namespace {

// Puts one probe node on a running scene for each test. The base SetUp has to come before
// runScene(). The raw pointers own nothing; the scene holds the node.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Probe::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Probe* node = nullptr;
};

// Opacity seen by start() at runAction time, before any frame.
class StartProbe : public TimedAction {
public:
    // Both pointers are borrowed: seen and ts must outlive the action, which writes to them from
    // start() and update().
    explicit StartProbe(float d, int* seen, std::vector<float>* ts) : TimedAction(d), m_seen(seen), m_ts(ts) {}
    void start(Node* target) override {
        TimedAction::start(target);
        *m_seen = target->getOpacity();
    }
    void update(float t) override { m_ts->push_back(t); }
    Action* clone() const override { return nullptr; }

private:
    int* m_seen;
    std::vector<float>* m_ts;
};

}  // namespace

TEST_F(ActionTest, StartRunsInsideRunActionAndTheFirstAdvanceIsTheNextStep) {
    int seen = -1;
    std::vector<float> ts;
    node->setOpacity(77);
    auto* probe = new StartProbe(0.1f, &seen, &ts);
    probe->releaseLater();
    EXPECT_EQ(node->runAction(probe), probe);
    EXPECT_EQ(seen, 77);
    EXPECT_TRUE(ts.empty());
    step(1, 0.025f);
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_NEAR(ts[0], 0.25f, 1e-5);
    // Three of these five steps finish the action: the fractions are 0.25, 0.5, 0.75 and 1. The
    // last is compared without tolerance, so it has to be clamped to exactly 1.
    step(5, 0.025f);
    EXPECT_EQ(ts.back(), 1.f);
    EXPECT_EQ(ts.size(), 4u);  // completed at 0.1 s, then removed
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionRunFromACallFirstAdvancesNextFrame) {
    std::vector<uint64_t> frames;
    node->runAction(act::call([&] {
        // Added while frame 1 is being stepped, so its first advance is in frame 2. If it ran in
        // the same frame, a callback that keeps starting actions could hold that frame for ever.
        node->runAction(act::call([&] { frames.push_back(director()->frameCount()); }));
    }));
    step(3);
    EXPECT_EQ(frames, std::vector<uint64_t>{2});
}

TEST_F(ActionTest, SequenceKeepsOneClockAndCarriesLeftoverTime) {
    std::vector<std::pair<std::string, uint64_t>> fired;
    auto mark = [&](const std::string& name) {
        // name is copied because the callback runs after this parameter is gone; fired is captured
        // by reference and outlives the steps.
        return act::call([&, name] { fired.emplace_back(name, director()->frameCount()); });
    };
    // 0.3 + 0.45 + 0.3 = 1.05 s of chained delays: the totals land within one frame of the sum.
    node->runAction(act::sequence({act::delay(0.3f), mark("a"), act::delay(0.45f), mark("b"), act::delay(0.3f),
                                   mark("c")}));
    step(100, 0.1f);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], std::make_pair(std::string("a"), uint64_t{3}));
    EXPECT_EQ(fired[1], std::make_pair(std::string("b"), uint64_t{8}));   // 0.75 s: 7.5 frames
    EXPECT_EQ(fired[2], std::make_pair(std::string("c"), uint64_t{11}));  // 1.05 s: 10.5 frames
}

TEST_F(ActionTest, DelayThenCallAtSixtyFramesPerSecondFiresOnceAtHalfASecond) {
    int calls = 0;
    uint64_t at = 0;
    node->runAction(act::sequence({act::delay(0.5f), act::call([&] {
                                       ++calls;
                                       at = director()->frameCount();
                                   })}));
    // The half second has to be reached on frame 30 in spite of rounding in the summed frame
    // times, and the further 60 frames would expose a second call.
    step(90);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 30u);
}

TEST_F(ActionTest, MovesInAParallelGroupAddUpAndShorterMembersClamp) {
    node->setPosition(0, 0);
    // Each move adds its own share to the position rather than setting it, so the two do not
    // overwrite each other: after 0.05 s y has a quarter of 20 and x half of 10.
    node->runAction(act::parallel({act::moveBy(0.2f, Vec2(0, 20)), act::moveBy(0.1f, Vec2(10, 0))}));
    step(1, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
    step(1, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    step(2, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroDurationActsOnTheFirstStepAndToFormsCaptureAtStart) {
    node->setOpacity(255);
    node->setPosition(100, 0);
    node->runAction(act::fadeTo(0, 10));
    node->runAction(act::tintTo(0, Rgb::Red));
    node->runAction(act::moveTo(0.1f, Vec2(0, 0)));
    EXPECT_EQ(node->getOpacity(), 255);  // nothing applied inside runAction
    node->setPosition(200, 0);           // moveTo already turned into a delta of -100
    step(1, 0.1f);
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_EQ(node->getColor(), Rgb::Red);
    // 200 - 100: the distance fixed at the start is kept, so the node does not end at the 0 asked
    // for.
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4);
}

TEST_F(ActionTest, RotateToTakesTheShortWayRotateByIsRelativeScaleTo) {
    struct Case {
        float from, to, expected;
    };
    // The turn is reduced to at most 180 degrees but the result is not wrapped: 350 to 10 is -340,
    // taken as +20, giving 370. A half turn goes the positive way, so -180 ends at 180.
    const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, -180, 180}, {90, 90, 90}};
    for (const Case& c : cases) {
        node->setRotation(c.from);
        node->runAction(act::rotateTo(0.1f, c.to));
        step(1, 0.1f);
        EXPECT_NEAR(node->getRotation(), c.expected, 1e-3) << c.from << " -> " << c.to;
    }
    node->setRotation(10);
    node->runAction(act::rotateBy(0.2f, 360));
    step(1, 0.1f);
    EXPECT_NEAR(node->getRotation(), 190, 1e-3);
    step(1, 0.1f);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    node->runAction(act::scaleTo(0.1f, 2.f, -1.f));
    step(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), -1.f);
}

TEST_F(ActionTest, InstantKindsShowHidePlaceAndFadeInOut) {
    node->runAction(act::sequence({act::hide(), act::setPosition(Vec2(7, 8))}));
    step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    node->runAction(act::show());
    node->runAction(act::fadeOut(0.1f));
    step(1, 0.1f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(act::fadeIn(0.2f));
    step(1, 0.1f);
    // Half of 255 is 127.5, so the tolerance lets it round either way.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
}

TEST_F(ActionTest, SequenceListStopsAtTheFirstNull) {
    int calls = 0;
    Action* animation = act::delay(0.1f);
    Action* noCallback = nullptr;
    // The list ends at the null, so the call after it is dropped too and only the 0.1 s delay is
    // left.
    node->runAction(act::sequence({animation, noCallback, act::call([&] { ++calls; })}));
    EXPECT_NEAR(node->getActionByTag(-1)->duration(), 0.1f, 1e-6);
    step(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, StopDuringAStepRunsTheFollowingInstantsButNoTimedMember) {
    Action* seq = nullptr;
    // seq is captured by reference, since its value is known only once sequence() returns; it is
    // set before the first step runs the callback.
    seq = act::sequence({act::call([&] {
                             log.push_back("done");
                             node->stopAction(seq);
                         }),
                         act::call([&] { log.push_back("unlock"); }), act::delay(0.5f),
                         act::call([&] { log.push_back("late"); })});
    node->runAction(seq);
    step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"done", "unlock"}));
}

TEST_F(ActionTest, StoppedActionsGetNoFurtherUpdatesAndTagsFindThem) {
    int pending = 0;
    Action* a = act::sequence({act::delay(0.2f), act::call([&] { ++pending; })});
    a->setTag(464);
    node->runAction(a);
    node->runAction(act::repeatForever(act::delay(1)));
    EXPECT_EQ(node->getActionByTag(464), a);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    step(3);
    node->stopActionByTag(464);
    EXPECT_EQ(node->getActionByTag(464), nullptr);
    step(30);
    EXPECT_EQ(pending, 0);

    auto* child = Probe::create();
    node->addChild(child);
    child->runAction(act::repeatForever(act::delay(1)));
    node->stopAllActions();  // this node only; the child keeps its actions
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRunsInnerInstantsOncePerLoop) {
    int calls = 0;
    node->setPosition(0, 0);
    node->runAction(act::repeat(act::sequence({act::moveBy(0.1f, Vec2(1, 0)), act::call([&] { ++calls; })}), 10));
    // The ten loops last 1 s, which is four frames; the fifth shows that nothing runs after the
    // end. A frame can cross two or three loop ends and has to fire the call for each.
    step(5, 0.25f);  // 2.5 loops per frame, then done
    EXPECT_EQ(calls, 10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverRestartsWithTheLeftoverTimeAndStaysFlat) {
    int loops = 0;
    node->setPosition(0, 0);
    node->runAction(act::repeatForever(act::sequence({act::moveBy(0.1f, Vec2(1, 0)), act::call([&] { ++loops; })})));
    step(1, 0.25f);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-3);
    // Counted after the first restarts, so an object left behind by each later loop would raise
    // it.
    const size_t live = engine::testing::liveObjectCount();
    step(600, 1.f / 60.f);
    EXPECT_EQ(engine::testing::liveObjectCount(), live);
    // The total stands half a loop away from the nearest restart, so small rounding over 600
    // frames does not change the count.
    EXPECT_EQ(loops, 102);  // 10.25 s in all
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, OnTargetRunsOnTheOtherNode) {
    auto* other = Probe::create();
    scene->addChild(other);
    other->setPosition(0, 0);
    node->setPosition(0, 0);
    node->runAction(act::sequence({act::onTarget(other, act::moveBy(0.1f, Vec2(0, 50))), act::moveBy(0.1f, Vec2(5, 0))}));
    step(2, 0.1f);
    EXPECT_NEAR(other->getPositionY(), 50, 1e-4);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

TEST_F(ActionTest, ActionsOnANodeOffStageWaitUntilItEnters) {
    RefPtr<Probe> loose(Probe::create());
    loose->setPosition(0, 0);
    loose->runAction(act::moveBy(0.1f, Vec2(10, 0)));
    step(3, 0.1f);
    EXPECT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose.get());
    // The three steps off stage used up none of the 0.1 s, so this single step makes the whole
    // move.
    step(1, 0.1f);
    EXPECT_NEAR(loose->getPositionX(), 10, 1e-4);
}

// The runner retains the node and the action while the action runs, on stage or not: a node
// made and never shown, or one that left without cleanup, lives on for its actions (and one
// that comes back goes on with them), until they are stopped; stopping them lets it go.
TEST_F(ActionTest, TheRunnerRetainsTheNodeAndTheActionOnStageOrNot) {
    // The callback's copy of token lives as long as the action, so the weak pointer tells when the
    // action is freed without keeping it alive.
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> actionAlive = token;
    Weak<Probe> neverShown(Probe::create());
    neverShown->runAction(act::sequence({act::fadeIn(0.2f), act::call([token] { ++*token; })}));
    token.reset();
    // Releases the references that the create calls left to the pool, so that only the runner
    // keeps the node and its action.
    engine::testing::drainReleasePool();
    ASSERT_FALSE(neverShown.expired()) << "a node made and never shown was freed with its actions running";
    EXPECT_FALSE(actionAlive.expired());
    neverShown->stopAllActions();
    EXPECT_TRUE(neverShown.expired()) << "its stopped actions still hold it";
    EXPECT_TRUE(actionAlive.expired()) << "the stopped action is still held";

    int calls = 0;
    Weak<Probe> left(Probe::create());
    scene->addChild(left.get());
    engine::testing::drainReleasePool();
    left->runAction(act::sequence({act::delay(0.2f), act::call([&calls] { ++calls; })}));
    step(1, 0.1f);
    // false leaves the actions in place; half of the 0.2 s delay is still to run.
    left->removeFromParent(false);
    ASSERT_FALSE(left.expired()) << "a node that left without cleanup was freed with its actions running";
    step(3, 0.1f);
    EXPECT_EQ(calls, 0) << "off stage its actions wait";
    scene->addChild(left.get());
    step(2, 0.1f);
    EXPECT_EQ(calls, 1) << "back on stage its action went on";
    // Once finished, the action no longer holds the node, so leaving the scene drops the last
    // reference at once.
    left->removeFromParent(false);
    EXPECT_TRUE(left.expired()) << "its finished action still holds it";

    Weak<Probe> parent(Probe::create());
    Weak<Probe> child(Probe::create());
    parent->addChild(child.get());
    child->runAction(act::repeatForever(act::rotateBy(1.f, 90.f)));
    parent->runAction(act::fadeIn(1.f));
    engine::testing::drainReleasePool();
    ASSERT_FALSE(parent.expired());
    {
        // The caller of cleanup() holds the node: the runner's reference may be the last one.
        const RefPtr<Probe> held(parent.get());
        held->cleanup();  // the actions of the node and of its children stop
    }
    EXPECT_TRUE(parent.expired());
    EXPECT_TRUE(child.expired());
}

TEST_F(ActionTest, EaseMapsTheFractionOfAWholeSequence) {
    node->setPosition(0, 0);
    // The curve applies to the whole second, not to each move; with a curve per move the first
    // would be complete after 0.5 s.
    node->runAction(act::ease(EaseKind::QuadIn, act::sequence({act::moveBy(0.5f, Vec2(10, 0)), act::moveBy(0.5f, Vec2(0, 10))})));
    step(1, 0.5f);  // eased 0.25: a quarter of the sequence = half of the first move
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    step(1, 0.5f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);

    // An overshooting ease goes past the end and comes back; moves stay consistent.
    node->runAction(act::ease(EaseKind::BackOut, act::moveBy(1.f, Vec2(100, 0))));
    step(1, 0.5f);
    EXPECT_GT(node->getPositionX(), 10 + 100 * 0.875f);
    step(1, 0.5f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3);
}

TEST_F(ActionTest, AssertLogKeepsGoing) {
    assertLog("reverse() not supported in FadeTo");
    ASSERT_EQ(engine::testing::assertLogEntries().size(), 1u);
    EXPECT_EQ(engine::testing::assertLogEntries()[0], "reverse() not supported in FadeTo");
    // A kind that cannot be reversed gives null, so callers have to check the result.
    EXPECT_EQ(act::fadeTo(1, 0)->reverse(), nullptr);
}

TEST_F(ActionTest, ManyTargetsEachKeepTheirOwnActions) {
    // The runner finds a target's actions by its address: with thousands of targets every node
    // still gets exactly its own actions, stops only its own and leaves nothing behind.
    std::vector<Node*> nodes;
    // Nodes fall into three groups by i % 3: 0 also removes itself after 0.5 s, 1 has its actions
    // stopped before the first step, 2 moves undisturbed. The checks below take samples from these
    // groups.
    for (int i = 0; i < 3000; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(act::moveBy(1.f, Vec2(float(i), 0)));
        if (i % 3 == 0) n->runAction(act::sequence({act::delay(0.5f), act::removeNode()}));
        nodes.push_back(n);
    }
    for (int i = 1; i < 3000; i += 3) nodes[i]->stopAllActions();
    EXPECT_EQ(nodes[0]->numberOfRunningActions(), 2u);
    EXPECT_EQ(nodes[1]->numberOfRunningActions(), 0u);
    step(5, 0.1f);
    EXPECT_EQ(nodes[2]->numberOfRunningActions(), 1u);
    EXPECT_NEAR(nodes[2]->getPositionX(), 1.f, 1e-4f);
    EXPECT_NEAR(nodes[2999]->getPositionX(), 2999.f * 0.5f, 1e-2f);
    EXPECT_EQ(nodes[1]->getPositionX(), 0.f);
    // One frame past the 0.5 s delay, so rounding leaves no removal pending. The 1000 nodes at
    // multiples of 3 are gone from the scene, and their entries in nodes must not be used from
    // here on.
    step(1, 0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 1u + 2000u) << "the probe and the nodes not removed";
    step(5, 0.1f);
    EXPECT_EQ(nodes[2996]->numberOfRunningActions(), 0u);
    EXPECT_NEAR(nodes[2996]->getPositionX(), 2996.f, 1e-2f);
}
