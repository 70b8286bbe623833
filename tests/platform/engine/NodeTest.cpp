/*
 * Checks the node tree by building small trees and comparing names, event strings, counts and
 * coordinates with values worked out beforehand. It covers ownership, child order, stage events,
 * transforms, cascading colour, default sizes, geometry helpers and rendering. Tests that need
 * running nodes start with runScene() and then advance time with step(); the render tests call
 * renderNow() and read back what was drawn or hooked. Event order is compared through the
 * fixture's shared log, which a test clears between phases so that each comparison covers one
 * phase.
 */
#include "EngineFixture.h"

#include <climits>
#include <cmath>

using namespace engine;
using namespace engine_test;

namespace {

// Flattens the children into names in their stored order, so one vector comparison checks the
// whole order.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

// Compares with a tolerance because the transforms go through float sines and cosines, which
// rarely land exactly on the round numbers expected.
void expectNear(const Vec2& a, const Vec2& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace

// Follows one node's count: 1 from create(), held by the release pool; 2 once RefPtr joins; 1
// after the pool drains; then reset() drops the last one and the node dies. The Weak handle adds
// nothing to the count, yet turns to null at that moment.
TEST_F(EngineTest, RefCountingPoolAndWeak) {
    Node* node = Node::create();
    EXPECT_EQ(node->refCount(), 1u);
    EXPECT_EQ(engine::testing::releasePoolSize(), 1u);
    RefPtr<Node> held(node);
    Weak<Node> weak(node);
    EXPECT_EQ(node->refCount(), 2u);
    engine::testing::drainReleasePool();
    EXPECT_EQ(node->refCount(), 1u);
    EXPECT_FALSE(weak.expired());
    held.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.get(), nullptr);
}

// Starts from a(1), b(-1), c(1), d(0), e(near INT_MAX), which sorts to b, d, a, c, e. Names with
// equal z keep arrival order, so a stands before c.
TEST_F(EngineTest, ChildOrderIsLocalZThenArrivalAndStaysStableOnReorder) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), INT_MAX - 100);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c", "e"}));

    // Moves c from z 1 to -1, where it ties with b. As b was added earlier, c lands behind it
    // rather than in front.
    parent->getChildByName("c")->setLocalZOrder(-1);  // ties keep the order of addition
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "c", "d", "a", "e"}));
    parent->reorderChild(parent->getChildByName("b"), 1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "d", "a", "b", "e"}));  // a arrived first
}

TEST_F(EngineTest, AddChildOverloadsTagsNamesAndLookups) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a);
    parent->addChild(b, 3, 7);
    parent->addChild(c, 2, std::string("main"));
    EXPECT_EQ(a->getTag(), -1);
    EXPECT_EQ(a->getName(), "");
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(parent->getChildByName("main"), c);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    // Shares tag 7 with b but sits at z 5 against b's 3, so the lookup meets b first.
    Node* twin = Node::create();
    parent->addChild(twin, 5, 7);
    EXPECT_EQ(parent->getChildByTag(7), b);  // first in child order
    // Takes out one match, not both: b goes, twin now answers to tag 7, and a, c and twin make the
    // count 3.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), twin);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(c->getParent(), parent);
}

// Entering and leaving run in whole-subtree phases: parent and child both get onEnter before
// either gets enterFinished, and both finish onExit before cleanup starts. Within a phase the
// parent comes first.
TEST_F(EngineTest, LifecycleEnterExitCleanupOnARunningParent) {
    Scene* scene = runScene();
    auto* parent = Probe::create(&log, "p");
    auto* child = Probe::create(&log, "c");
    // The parent is still off stage here, so the child does not run until the parent joins the
    // scene.
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"p.onEnter", "c.onEnter", "p.enterFinished", "c.enterFinished"}));
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);

    log.clear();
    // Gives cleanup something to stop: the delay lasts far beyond the test, so a count of 0 later
    // can come only from the removal.
    child->runAction(act::delay(10));
    scene->removeChild(parent, true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.exitStarted", "c.exitStarted", "p.onExit", "c.onExit", "p.cleanup",
                                             "c.cleanup"}));
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isRunning());

    log.clear();
    auto* again = Probe::create(&log, "x");
    scene->addChild(again);
    again->onEnter();  // entering twice is harmless
    EXPECT_TRUE(again->isRunning());
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(again->isRunning());
}

// The removal drops the last lasting reference while the node's own sequence is still being
// stepped. The instant call after it must run on a live node, and the node must be gone once the
// step is over.
TEST_F(EngineTest, NodeRemovedInsideItsOwnActionStepStaysAliveUntilTheStepReturns) {
    Scene* scene = runScene();
    auto* node = Probe::create();
    scene->addChild(node);
    // Without this the pool would still hold the node, and it would stay alive whether or not the
    // step protects it.
    engine::testing::drainReleasePool();
    Weak<Node> weak(node);
    bool aliveInside = false;
    bool ranAfterRemoval = false;
    // removeNode and the first call are instant, so both run in one step. The delay takes time, so
    // the sequence ends there and the last call must never be reached.
    node->runAction(act::sequence({act::removeNode(), act::call([&] {
                                       aliveInside = !weak.expired();
                                       ranAfterRemoval = true;
                                   }),
                                   act::delay(1), act::call([] { ADD_FAILURE() << "timed member after stop"; })}));
    step();
    EXPECT_TRUE(ranAfterRemoval);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(weak.expired());
    // Runs past the one-second delay, at 60 frames a second, to give a wrongly surviving sequence
    // the chance to fail the test.
    step(70);
}

// A local point is taken relative to the anchor, scaled and turned, then moved to the position.
// The anchor is at (50, 25) in a 100 x 50 node, so local (0, 0) gives (200 - 50, 300 - 25) = (150,
// 275).
TEST_F(EngineTest, TransformsFollowTheDocumentedFormula) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 300);
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(150, 275));

    node->setRotation(90);  // clockwise
    // The point lies (50, 0) from the anchor; a clockwise quarter turn makes that (0, -50), hence
    // (200, 250).
    expectNear(node->convertToWorldSpace(Vec2(100, 25)), Vec2(200, 250));
    node->setRotation(0);
    node->setScale(2.f, -1.f);
    // The offset (50, 25) scales to (100, -25), hence (300, 275).
    expectNear(node->convertToWorldSpace(Vec2(100, 50)), Vec2(300, 275));
    // The box is normalized: x runs from 100 to 300, and the height stays a positive 50 in spite
    // of the negative y scale.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), 100, 1e-3);
    EXPECT_NEAR(box.size.width, 200, 1e-3);
    EXPECT_NEAR(box.size.height, 50, 1e-3);

    node->setScale(1.f);
    node->setRotationX(180);  // orthographic flip of y
    expectNear(node->convertToWorldSpace(Vec2(0, 50)), Vec2(150, 275));
    // Also replaces the 180 degree x rotation set above; the width becomes 100 * cos 60 = 50.
    node->setRotation3D(Vec3(0, 60, 0));  // x squeezed by cos 60
    EXPECT_NEAR(node->getBoundingBox().size.width, 50, 1e-3);

    Node* ignoring = Node::create();
    ignoring->setContentSize(Size(100, 50));
    ignoring->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The position now places the lower left corner instead of the anchor, so local (0, 0) is at
    // (10, 20). The AR conversion still measures from the anchor, giving (10 + 50, 20 + 25) = (60,
    // 45).
    ignoring->setIgnoreAnchorPointForPosition(true);
    ignoring->setPosition(10, 20);
    expectNear(ignoring->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    expectNear(ignoring->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(60, 45));
}

TEST_F(EngineTest, WorldPositionsThroughARotatedScaledAndSkewedChain) {
    // root: at (100, 50), turned 90 degrees clockwise, scaled by 2: (x, y) -> (2y + 100, -2x + 50).
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setRotation(90);
    root->setScale(2);
    // child: 10 x 10 with anchor (0.5, 0) at (10, 0), x-skew 30 degrees, y scaled by 3:
    // q = (x - 5, y) -> (q.x + 3 sin 30 q.y + 10, 3 cos 30 q.y).
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0));
    child->setPosition(10, 0);
    child->setRotationSkewX(30);
    child->setScale(1, 3);
    root->addChild(child);
    struct Case {
        Vec2 local;
        Vec2 world;  // worked out by hand from the two maps above
    };
    // Second case traced: (4, 2) gives q = (-1, 2), the child maps it to (-1 + 3 + 10, 5.196) =
    // (12, 5.196), and the root to (110.392, 26).
    const Case cases[] = {
        {{0, 0}, {100, 40}},
        {{4, 2}, {110.392305f, 26}},
        {{10, 10}, {151.961524f, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.local.x << ", " << c.local.y);
        expectNear(child->convertToWorldSpace(c.local), c.world);
        expectNear(child->nodeToWorldTransform().apply(c.local), c.world);
        // Runs the chain backwards, so the inverse is held to the same hand-worked numbers as the
        // forward maps. The AR form differs by the anchor offset, 0.5 * 10 = 5 in unscaled local
        // x.
        expectNear(child->convertToNodeSpace(c.world), c.local);
        expectNear(child->convertToNodeSpaceAR(c.world), c.local - Vec2(5, 0));
    }
}

// Displayed values are a node's own value times the parent's displayed value over 255, in
// integers, and only where the parent cascades. For mid that is 200 * 128 / 255 = 100.
TEST_F(EngineTest, OpacityAndColourCascadeOnlyFromCascadingParents) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(200);
    EXPECT_EQ(mid->getDisplayedOpacity(), 200);
    root->setCascadeOpacityEnabled(true);  // updates the subtree at once
    EXPECT_EQ(mid->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);  // mid does not cascade
    mid->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), (200 * 128 / 255) * 255 / 255);
    root->setOpacity(0);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 0);
    // Switching off restores the subtree as well: mid shows its own 200 again, and since mid still
    // cascades, leaf shows 255 * 200 / 255 = 200.
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);

    root->setColor(Rgb(255, 0, 128));
    root->setCascadeColorEnabled(true);
    leaf->setColor(Rgb::Yellow);
    EXPECT_EQ(mid->getDisplayedColor(), Rgb(255, 0, 128));
    EXPECT_EQ(leaf->getDisplayedColor(), Rgb::Yellow);
    mid->setCascadeColorEnabled(true);
    // Colour multiplies per channel: yellow (255, 255, 0) under (255, 0, 128) leaves (255, 0, 0).
    EXPECT_EQ(leaf->getDisplayedColor(), Rgb(255, 0, 0));
}

TEST_F(EngineTest, LayerColorLayerAndSceneDefaults) {
    auto* view = View::create("My Game");
    view->setFrameSize(1080, 1920);
    view->setDesignResolution(640, 960, FitPolicy::FixedWidth);
    director()->setView(view);
    // The width is fixed at 640, so the height follows the frame's shape: 1920 * 640 / 1080 =
    // 1137.8, seen as 1138. The view is set before the nodes are created because their default
    // size is checked against it.
    EXPECT_EQ(director()->visibleSize(), Size(640, 1138));

    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    LayerColor* dim = LayerColor::create(Rgba(0, 0, 0, 128));
    LayerColor* sized = LayerColor::create(Rgba::Red, 20, 30);
    // The element type is spelled out because the three pointers have different types and a plain
    // braced list could not be deduced.
    for (Node* n : std::initializer_list<Node*>{scene, layer, dim}) {
        EXPECT_EQ(n->getContentSize(), Size(640, 1138));
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
    }
    EXPECT_EQ(dim->getOpacity(), 128);
    EXPECT_EQ(dim->getColor(), Rgb::Black);
    EXPECT_EQ(sized->getContentSize(), Size(20, 30));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
    // The anchor is (0.5, 0.5) but ignored for the position, so the layer's corner stays at the
    // origin.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    EXPECT_EQ(engine::testing::kindOf(dim), "LayerColor");
}

TEST_F(EngineTest, RectAndVectorHelpers) {
    const Rect a(0, 0, 10, 10), b(5, 5, 10, 10), far(20, 20, 1, 1);
    // The far edges count as inside, so the corner (10, 10) is contained.
    EXPECT_TRUE(a.containsPoint(Vec2(10, 10)));
    EXPECT_FALSE(a.containsPoint(Vec2(10.1f, 5)));
    EXPECT_TRUE(a.intersectsRect(b));
    EXPECT_FALSE(a.intersectsRect(far));
    EXPECT_EQ(a.intersection(b), Rect(5, 5, 5, 5));
    // Rectangles that do not meet give an empty default Rect, not one with negative sizes.
    EXPECT_EQ(a.intersection(far), Rect());
    EXPECT_EQ(a.unionWith(far), Rect(0, 0, 21, 21));
    EXPECT_FLOAT_EQ(b.midX(), 10);
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);
    EXPECT_EQ(Rgb::Yellow, Rgb(255, 255, 0));
    EXPECT_EQ(Rgb::Red, Rgb(255, 0, 0));
}

TEST_F(EngineTest, RenderHooksAndScissorStateAreLoggedInOrder) {
    Scene* scene = runScene();
    // Hides the fixture's string log inside this test.
    engine::testing::RenderLog log;
    // A clipping node in the style of a scroll view: set the scissor before the children, restore
    // it after; nested clips intersect with the enclosing one.
    struct Clip : Node {
        Rect rect;
        bool saved = false;
        Rect previous;
        bool previousEnabled = false;
        // Queues the hooks around the base visit instead of touching the renderer here, so they
        // run in draw order. The previous state is read inside the hook for the same reason: at
        // visit time an enclosing clip has queued its change but not applied it. The hooks capture
        // this, so the node must outlive the rendering.
        void visit(Renderer& r, const AffineTransform& t, uint32_t f) override {
            r.queueHook({[this](Renderer& rr) {
                             previousEnabled = rr.scissorEnabled();
                             previous = rr.scissorRect();
                             rr.setScissorEnabled(true);
                             rr.setScissorRect(previousEnabled ? rect.intersection(previous) : rect);
                         }, getName() + ".before"});
            Node::visit(r, t, f);
            r.queueHook({[this](Renderer& rr) {
                             if (previousEnabled) rr.setScissorRect(previous);
                             else rr.setScissorEnabled(false);
                         }, getName() + ".after"});
        }
    };
    auto* outer = new Clip;
    outer->setName("outer");
    outer->rect = Rect(0, 0, 100, 100);
    auto* inner = new Clip;
    inner->setName("inner");
    inner->rect = Rect(50, 50, 100, 100);
    outer->addChild(inner);
    scene->addChild(outer);
    // A node made with new starts with its creator's reference. It is given up only after addChild
    // has taken one, which leaves the parent as owner.
    inner->release();
    outer->release();

    director()->renderNow();
    EXPECT_EQ(log.hookNames(), (std::vector<std::string>{"outer.before", "inner.before", "inner.after", "outer.after"}));
    // Inner asks for (50, 50, 100, 100) but gets the part inside outer, (50, 50, 50, 50). The
    // third entry is inner restoring outer's rectangle; outer then turns the scissor off without
    // setting another.
    EXPECT_EQ(log.scissorRects(), (std::vector<Rect>{Rect(0, 0, 100, 100), Rect(50, 50, 50, 50), Rect(0, 0, 100, 100)}));
    EXPECT_FALSE(director()->renderer()->scissorEnabled());
}

TEST_F(EngineTest, DrawOrderUsesGlobalZThenTheInOrderWalkAndSkipsInvisibleSubtrees) {
    Scene* scene = runScene();
    auto* back = LayerColor::create(Rgba::Black);
    auto* front = LayerColor::create(Rgba::White);
    auto* hidden = LayerColor::create(Rgba::Red);
    auto* behindParent = LayerColor::create(Rgba::Yellow);
    scene->addChild(front, 1);
    scene->addChild(back, 0);
    scene->addChild(hidden, 2);
    // A negative local z places a child before its own parent in the walk, so it is drawn beneath
    // it.
    back->addChild(behindParent, -1);
    hidden->setVisible(false);
    auto nodes = director()->renderNow();
    EXPECT_EQ(nodes, (std::vector<const Node*>{behindParent, back, front}));
    // Global z is not inherited: back moves behind front in the list, while its child keeps global
    // z 0 and is still drawn first.
    back->setGlobalZOrder(5);
    nodes = director()->renderNow();
    EXPECT_EQ(nodes, (std::vector<const Node*>{behindParent, front, back}));
}
