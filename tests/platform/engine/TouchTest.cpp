/*
 * Checks how the dispatcher hands touches to listeners: who is asked first, how claiming and
 * swallowing decide who hears the rest of a gesture, and what happens when nodes or listeners are
 * disabled or removed. The fixture runs a scene, and its helpers add nodes and listeners that
 * write to the inherited log, so a test can compare a whole sequence of calls. After touchDown,
 * touchMove and touchUp a test runs dispatchNow or step before it looks at the result; tap,
 * longPress and flick need no such call.
 */
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

class TouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }

    // A full-screen node with one listener that logs "<name>.<phase>".
    TouchListener* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = TouchListener::create();
        l->setSwallow(swallow);
        // The position is not looked at, so nodes need no size and the outcome depends on order,
        // claim and swallow alone.
        l->onBegan = [this, name, claim](Touch&) {
            log.push_back(name + ".began");
            return claim;
        };
        l->onMoved = [this, name](Touch&) { log.push_back(name + ".moved"); };
        l->onEnded = [this, name](Touch&) { log.push_back(name + ".ended"); };
        l->onCancelled = [this, name](Touch&) { log.push_back(name + ".cancelled"); };
        // Tied to the node, which gives the listener its place in the touch order and its
        // lifetime.
        node->eventDispatcher()->addListener(l, node);
        // Returned so that a test can disable or remove this listener later.
        return l;
    }
    Node* addNode(Node* parent, int z, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;
};

}  // namespace

TEST_F(TouchTest, OrderIsReverseDrawOrderIncludingGlobalZ) {
    Node* low = addNode(scene, 0, "low");
    Node* high = addNode(scene, 5, "high");
    Node* under = addNode(high, -1, "under");  // drawn before its parent
    Node* child = addNode(low, 0, "child");    // drawn after its parent
    // Listeners are added in an order that differs from the expected one, so a dispatcher that
    // went by registration would fail.
    for (Node* n : {low, high, under, child}) listen(n, n->getName(), false, false);
    // Drawing runs low, child, under, high; touches are offered in the reverse of that.
    EXPECT_EQ(engine::testing::touchOrder(), (std::vector<Node*>{high, under, child, low}));
    // Global z outranks the local order: low with 1 now comes before high, whose local z is 5. The
    // child does not follow its parent; it keeps global 0 and is still asked last.
    low->setGlobalZOrder(1);
    EXPECT_EQ(engine::testing::touchOrder(), (std::vector<Node*>{low, high, under, child}));
    child->setVisible(false);  // visibility is not tested
    EXPECT_EQ(engine::testing::touchOrder().size(), 4u);
}

TEST_F(TouchTest, BeganStopsAtASwallowingClaimerNonSwallowingClaimersShare) {
    Node* bottom = addNode(scene, 0, "bottom");
    Node* middle = addNode(scene, 1, "middle");
    Node* top = addNode(scene, 2, "top");
    listen(bottom, "bottom", true, true);
    listen(middle, "middle", true, false);
    listen(top, "top", false, true);  // refuses: swallow does not matter
    // top refuses and hears nothing after began. middle claims without swallowing, so bottom is
    // asked as well, and both then get the move and the end.
    engine::testing::touchDown(0, Vec2(1, 1));
    engine::testing::touchMove(0, Vec2(2, 2));
    engine::testing::touchUp(0, Vec2(3, 3));
    engine::testing::dispatchNow();
    EXPECT_EQ(log, (std::vector<std::string>{"top.began", "middle.began", "bottom.began", "middle.moved",
                                             "bottom.moved", "middle.ended", "bottom.ended"}));

    log.clear();
    // Highest z, claiming and swallowing: the three nodes below do not even get began.
    Node* blocker = addNode(scene, 3, "blocker");
    listen(blocker, "blocker", true, true);
    engine::testing::tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"blocker.began", "blocker.ended"}));
}

TEST_F(TouchTest, TwoIdenticalSwallowingListenersActAsOne) {
    Node* n = addNode(scene, 0, "n");
    // Both listeners sit on one node, so the order of adding decides, and the first one's swallow
    // keeps the touch from the second.
    listen(n, "first", true, true);
    listen(n, "second", true, true);
    engine::testing::tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"first.began", "first.ended"}));
}

TEST_F(TouchTest, OnlyRunningNodesInTheRunningSceneTakePart) {
    // Three listeners that would claim, each kept out for a different reason: a node that was
    // never entered, a node in another scene, and a disabled listener. None swallows, so a call
    // that slipped through could not hide another.
    RefPtr<Node> offStage(Node::create());
    listen(offStage.get(), "off", true, false);
    RefPtr<Scene> other(Scene::create());
    Node* elsewhere = addNode(other.get(), 0, "elsewhere");
    elsewhere->onEnter();  // running, but not in the running scene's tree
    listen(elsewhere, "elsewhere", true, false);
    Node* disabledNode = addNode(scene, 0, "disabled");
    listen(disabledNode, "disabled", true, false)->setEnabled(false);
    engine::testing::tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    // Balances the onEnter made by hand above, before the other scene is released.
    elsewhere->onExit();
}

TEST_F(TouchTest, GlobalSwitchDropsEventsInsteadOfQueueing) {
    Node* n = addNode(scene, 0, "n");
    listen(n, "n", true, false);
    director()->eventDispatcher()->setEnabled(false);
    engine::testing::tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    // Switched off through the director and on again through the node: the final tap works because
    // both lead to the same dispatcher.
    n->eventDispatcher()->setEnabled(true);
    // Gives an event kept from the disabled time two frames in which to show up.
    step(2);
    EXPECT_TRUE(log.empty());  // nothing was kept for later
    engine::testing::tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"n.began", "n.ended"}));
}

TEST_F(TouchTest, RemovedListenerGetsNoFurtherCallsAndAddedOnesWaitForTheNextEvent) {
    Node* top = addNode(scene, 1, "top");
    Node* bottom = addNode(scene, 0, "bottom");
    TouchListener* bottomListener = listen(bottom, "bottom", true, false);
    auto* l = TouchListener::create();
    // Changes the listeners in the middle of a dispatch: it removes one that has not been asked
    // yet and adds one on the node being served. Neither may be called for this touch.
    l->onBegan = [&](Touch&) {
        log.push_back("top.began");
        top->eventDispatcher()->removeListener(bottomListener);
        listen(top, "late", true, false);
        // Refusing lets the touch travel on, so only the removal keeps bottom from being asked.
        return false;
    };
    top->eventDispatcher()->addListener(l, top);
    engine::testing::touchDown(0, Vec2(1, 1));
    engine::testing::dispatchNow();
    EXPECT_EQ(log, std::vector<std::string>{"top.began"});
}

TEST_F(TouchTest, NodeRemovedInItsOwnCallbackStaysAliveUntilItReturns) {
    Node* n = addNode(scene, 0, "n");
    // Drops the pool's reference, leaving the scene as the node's owner; otherwise the node could
    // outlive the callback for the wrong reason.
    engine::testing::drainReleasePool();
    Weak<Node> weak(n);
    bool aliveInside = false;
    auto* l = TouchListener::create();
    l->onBegan = [&, n](Touch&) {
        // Takes away the parent's reference and then the listener whose callback is running. The
        // dispatcher has to hold the node until the callback returns, and weak expires once the
        // dispatch is over.
        n->removeFromParent();
        n->eventDispatcher()->removeListenersForTarget(n);
        aliveInside = !weak.expired() && n->getParent() == nullptr;
        return true;
    };
    n->eventDispatcher()->addListener(l, n);
    engine::testing::touchDown(0, Vec2(1, 1));
    engine::testing::dispatchNow();
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TouchTest, TouchCarriesIdsWorldAndViewLocations) {
    auto* view = View::create("t");
    // Frame and design size are equal, so no scaling mixes into the numbers. Only the direction of
    // y differs: view y = 960 - world y, so 20 becomes 940.
    view->setFrameSize(640, 960);
    view->setDesignResolution(640, 960, FitPolicy::FixedWidth);
    director()->setView(view);
    Node* n = addNode(scene, 0, "n");
    std::vector<std::string> seen;
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch& t) {
        seen.push_back("began " + std::to_string(t.id()));
        EXPECT_EQ(t.locationInView(), Vec2(t.location().x, 960 - t.location().y));
        return true;
    };
    l->onMoved = [&](Touch& t) {
        // Finger 0 is down as well; the values below belong to finger 1.
        if (t.id() != 1) return;
        // On the first move, the previous location and the start location are both the point of
        // touching down.
        EXPECT_EQ(t.previousLocation(), Vec2(10, 20));
        EXPECT_EQ(t.location(), Vec2(15, 30));
        EXPECT_EQ(t.startLocation(), Vec2(10, 20));
        EXPECT_EQ(t.previousLocationInView(), Vec2(10, 940));
        seen.push_back("moved 1");
    };
    l->onCancelled = [&](Touch& t) { seen.push_back("cancelled " + std::to_string(t.id())); };
    n->eventDispatcher()->addListener(l, n);
    engine::testing::touchDown(0, Vec2(1, 1));
    engine::testing::touchDown(1, Vec2(10, 20));
    engine::testing::touchMove(1, Vec2(15, 30));
    step();
    // Both fingers are still down, so each gets a cancel, in the order of their ids.
    engine::testing::cancelAllTouches();
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0", "began 1", "moved 1", "cancelled 0", "cancelled 1"}));
}

TEST_F(TouchTest, FindersAndTreeDump) {
    Node* a = addNode(scene, 0, "a");
    Node* deep = addNode(a, 0, "deep");
    deep->setTag(42);
    EXPECT_EQ(engine::testing::findByTag(42), deep);
    EXPECT_EQ(engine::testing::findByName("deep"), deep);
    EXPECT_EQ(engine::testing::findByName("none"), nullptr);
    const std::string dump = engine::testing::dumpTree(scene);
    EXPECT_NE(dump.find("Scene"), std::string::npos);
    // The search text asks for at least four spaces before a node two levels below the scene.
    EXPECT_NE(dump.find("    Node tag=42 name=\"deep\""), std::string::npos);
}

TEST_F(TouchTest, LongPressAndFlickDriveWholeGestures) {
    Node* n = addNode(scene, 0, "n");
    double downAt = -1, upAt = -1;
    int moves = 0;
    Vec2 end;
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch&) { downAt = director()->frameTime(); return true; };
    l->onMoved = [&](Touch&) { ++moves; };
    l->onEnded = [&](Touch& t) {
        upAt = director()->frameTime();
        end = t.location();
    };
    n->eventDispatcher()->addListener(l, n);
    engine::testing::longPress(Vec2(5, 5), 0.5f);
    // The lift waits for a frame, so the hold may exceed 0.5 s by up to one frame of 1/60 s.
    EXPECT_GE(upAt - downAt, 0.5 - 1e-6);
    EXPECT_LE(upAt - downAt, 0.5 + 1.0 / 60 + 1e-6);
    // The second argument is a distance, not a target: 100 - 80 = 20, with y unchanged.
    engine::testing::flick(Vec2(100, 100), Vec2(-80, 0));
    EXPECT_GT(moves, 0);
    EXPECT_EQ(end, Vec2(20, 100));
}

TEST_F(TouchTest, ListenersGoWithTheirNodeAndCanBeRemovedBySubtree) {
    EventDispatcher* dispatcher = director()->eventDispatcher();
    // Counted relative to this value, so listeners that already exist do not matter.
    const size_t before = dispatcher->listenerCount();
    {
        RefPtr<Node> temporary(Node::create());
        listen(temporary.get(), "temporary", true, false);
        EXPECT_EQ(dispatcher->listenerCount(), before + 1);
        // Must come before the block ends: a reference left in the pool would keep the node, and
        // with it the listener, alive past the scope.
        engine::testing::drainReleasePool();
    }
    EXPECT_EQ(dispatcher->listenerCount(), before);  // destroyed with its node

    Node* parent = addNode(scene, 0, "parent");
    Node* child = addNode(parent, 0, "child");
    listen(parent, "parent", true, false);
    listen(child, "child", true, false);
    dispatcher->removeListenersForTarget(parent);  // that node only by default
    EXPECT_EQ(engine::testing::touchOrder(), std::vector<Node*>{child});
    // Put back so that the removal by subtree has both a parent's and a child's listener to take
    // away.
    listen(parent, "parent", true, false);
    dispatcher->removeListenersForTarget(parent, true);
    EXPECT_TRUE(engine::testing::touchOrder().empty());
}
