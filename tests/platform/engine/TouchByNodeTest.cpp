// Gestures aimed at a node: where the visible part of a node lies (clips, the screen, hidden
// ancestors), that the touch goes through the real dispatch, and who claimed it.
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;
namespace et = engine::testing;

namespace {

// Gives each test a running scene, boxes that record what reaches them, and clips given as plain
// rectangles. Entries for began and ended go into the inherited log, move positions into a
// separate list.
class TouchByNodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }

    // A box of `size` at `pos` (bottom-left) whose listener claims touches inside its area and
    // logs "<name>.<phase>@x,y".
    Node* box(Node* parent, const std::string& name, const Vec2& pos, const Size& size, bool claim = true,
              bool swallow = true) {
        Node* n = Node::create();
        n->setName(name);
        n->setPosition(pos);
        n->setContentSize(size);
        parent->addChild(n);
        auto* l = TouchListener::create();
        l->setSwallow(swallow);
        l->onBegan = [this, n, name, claim](Touch& t) {
            // Touches outside the box are refused without a log entry, so the log names just the
            // boxes that were hit. A box made with claim = false does log its began and then
            // refuses, which gets it no ended.
            if (!n->worldAreaRect().containsPoint(t.location())) return false;
            log.push_back(name + ".began@" + at(t.location()));
            return claim;
        };
        // Moves from all boxes share one list and stay out of the log, so a test can count steps
        // and still compare the log as a short sequence.
        l->onMoved = [this, name](Touch& t) { moves.push_back(t.location()); (void)name; };
        l->onEnded = [this, name](Touch& t) { log.push_back(name + ".ended@" + at(t.location())); };
        n->eventDispatcher()->addListener(l, n);
        return n;
    }
    // Fractions are cut off, so expected log entries hold whole numbers.
    static std::string at(const Vec2& p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    ClipNode* clipTo(Node* parent, const Rect& r) {
        // The stencil's box is the clip region. The clip node itself gets no position here, so r
        // and the children's positions are measured in the same space, and moving the clip later
        // moves both.
        Node* stencil = Node::create();
        stencil->setPosition(r.origin);
        stencil->setContentSize(r.size);
        ClipNode* clip = ClipNode::create(stencil);
        parent->addChild(clip);
        return clip;
    }

    Scene* scene = nullptr;
    std::vector<Vec2> moves;
};

}  // namespace

TEST_F(TouchByNodeTest, VisibleRectIsTheBoxCutByEveryClipAndTheScreen) {
    // Two nested clips; the box pokes out of both and out of the screen's right edge.
    ClipNode* outer = clipTo(scene, Rect(100, 100, 500, 300));
    outer->setPosition(Vec2(0, 0));
    ClipNode* inner = clipTo(outer, Rect(0, 150, 700, 400));
    Node* holder = Node::create();
    holder->setPosition(Vec2(400, 50));  // the parent's offset counts
    inner->addChild(holder);
    Node* n = box(holder, "n", Vec2(100, 100), Size(300, 200));  // world (500,150)-(800,350)
    struct Case {
        const char* what;
        std::function<void()> change;
        Rect expected;
    };
    // The cases build on one another, so their order matters. At first x runs from 500 to the
    // outer clip's edge at 600. Moved by -50, the box starts at 450 and the outer clip ends at
    // 550. With the outer clip inverted, the inner clip reaches 650, so the screen's edge at 640
    // is the limit, giving 190.
    const std::vector<Case> cases = {
        {"both clips and the screen", [] {}, Rect(500, 150, 100, 200)},
        // Moving the outer clip moves everything in it: the box is now (450,150)-(750,350).
        {"outer clip moved", [&] { outer->setPosition(Vec2(-50, 0)); }, Rect(450, 150, 100, 200)},
        {"inverted clip limits nothing", [&] { outer->setInverted(true); }, Rect(450, 150, 190, 200)},
        {"inner clip loses its stencil: nothing shows", [&] { inner->setStencil(nullptr); }, Rect()},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(et::visibleWorldRect(n), c.expected) << c.what;
    }
}

TEST_F(TouchByNodeTest, HiddenOffStageOrOffScreenNodesHaveNoVisibleRect) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* n = box(parent, "n", Vec2(10, 10), Size(50, 50));
    EXPECT_EQ(et::visibleWorldRect(n), Rect(10, 10, 50, 50));
    // Only the parent is hidden; the node's own flag is untouched.
    parent->setVisible(false);
    EXPECT_EQ(et::visibleWorldRect(n), Rect());
    parent->setVisible(true);
    // The box now spans x from -100 to -50, wholly left of the screen.
    n->setPosition(Vec2(-100, 10));
    EXPECT_EQ(et::visibleWorldRect(n), Rect());
    // At the origin with a size of 10 x 10 this node would be on screen if it were in the scene;
    // being outside the tree is what empties its rectangle.
    RefPtr<Node> offStage(Node::create());
    offStage->setContentSize(Size(10, 10));
    EXPECT_EQ(et::visibleWorldRect(offStage.get()), Rect());
    EXPECT_EQ(et::visibleWorldRect(nullptr), Rect());
}

TEST_F(TouchByNodeTest, TheScreenIsTheDevicesDesignArea) {
    // On a 9:16 device the design screen is 640 x 1138: a node above 960 is still on it.
    auto* view = View::create("My Game");
    view->setFrameSize(1080, 1920);
    // 640 * 1920 / 1080 = 1137.78, rounded up to 1138. The box from 1100 to 1200 therefore shows
    // its lowest 38 units, and the tap lands at their middle, 1100 + 19 = 1119, not at the box's
    // own centre of 1150, which is off the screen.
    view->setDesignResolution(640, 960, FitPolicy::FixedWidth);
    director()->setView(view);
    Node* n = box(scene, "n", Vec2(0, 1100), Size(100, 100));
    EXPECT_EQ(et::visibleWorldRect(n), Rect(0, 1100, 100, 38));
    const et::TouchOutcome outcome = et::tapNode(n);
    EXPECT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.at, Vec2(50, 1119));
    EXPECT_EQ(outcome.claimedBy, n);
}

TEST_F(TouchByNodeTest, TapReportsTheFirstClaimerInTouchOrder) {
    // The three boxes share one place and one z order, so the one added last is drawn on top and
    // is asked first: refuser, sharer, bottom.
    Node* bottom = box(scene, "bottom", Vec2(0, 0), Size(200, 200));
    Node* sharer = box(scene, "sharer", Vec2(0, 0), Size(200, 200), true, false);  // claims, lets through
    Node* refuser = box(scene, "refuser", Vec2(0, 0), Size(200, 200), false);
    (void)bottom;
    (void)refuser;
    et::TouchOutcome outcome = et::tapNode(bottom);
    EXPECT_TRUE(outcome.delivered);
    // The tap was aimed at bottom, and bottom claims it too, but the outcome names the first node
    // that claimed.
    EXPECT_EQ(outcome.claimedBy, sharer);
    EXPECT_EQ(log, (std::vector<std::string>{"refuser.began@100,100", "sharer.began@100,100",
                                             "bottom.began@100,100", "sharer.ended@100,100",
                                             "bottom.ended@100,100"}));

    // Where nothing claims, the tap is delivered and claimed by nobody.
    log.clear();
    // This point lies outside all three 200 x 200 boxes. Delivered means the touch was dispatched;
    // whether a node claimed it is a separate answer.
    outcome = et::tapAt(Vec2(400, 400));
    EXPECT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.claimedBy, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchByNodeTest, NothingIsDeliveredForAnUnseenNodeOrWhileInputIsOff) {
    ClipNode* clip = clipTo(scene, Rect(0, 0, 100, 100));
    // The box starts at x = 150 and the clip ends at 100, so there is no visible point to aim at.
    Node* hiddenByClip = box(clip, "clipped", Vec2(150, 0), Size(50, 50));
    Node* open = box(scene, "open", Vec2(300, 300), Size(50, 50));
    EXPECT_FALSE(et::tapNode(hiddenByClip).delivered);
    EXPECT_TRUE(log.empty());

    director()->eventDispatcher()->setEnabled(false);  // a screen lock
    et::TouchOutcome outcome = et::tapNode(open);
    EXPECT_FALSE(outcome.delivered);
    EXPECT_EQ(outcome.claimedBy, nullptr);
    director()->eventDispatcher()->setEnabled(true);

    director()->pause();  // the director drops queued input
    EXPECT_FALSE(et::tapNode(open).delivered);
    director()->resume();
    EXPECT_TRUE(log.empty());
    // A tap that works again shows that the earlier refusals came from the switch and the pause,
    // not from the node.
    EXPECT_EQ(et::tapNode(open).claimedBy, open);
}

TEST_F(TouchByNodeTest, LongPressHoldsForTheTimeGivenFromTheCentre) {
    // swallow is false here because the timing listener below sits on the same node and would
    // otherwise never be asked.
    Node* n = box(scene, "n", Vec2(100, 100), Size(200, 100), true, false);
    double downAt = -1;
    double upAt = -1;
    auto* timing = TouchListener::create();  // n's second listener: n's own lets the touch through
    timing->onBegan = [&](Touch&) { downAt = director()->frameTime(); return true; };
    timing->onEnded = [&](Touch&) { upAt = director()->frameTime(); };
    n->eventDispatcher()->addListener(timing, n);
    const et::TouchOutcome outcome = et::longPressNode(n, 0.5f);
    EXPECT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.at, Vec2(200, 150));
    EXPECT_EQ(outcome.claimedBy, n);
    // The finger can lift only on a frame, so the hold may run up to one frame of 1/60 s over the
    // time asked for, but not under it. The 1e-6 absorbs rounding in the clock values.
    EXPECT_GE(upAt - downAt, 0.5 - 1e-6);
    EXPECT_LE(upAt - downAt, 0.5 + 1.0 / 60 + 1e-6);
}

TEST_F(TouchByNodeTest, SwipeIsQuickDragIsSlowBothEndAtCentrePlusDelta) {
    Node* n = box(scene, "n", Vec2(100, 100), Size(200, 100));
    // 300 upward from the centre at y = 150 ends at 450, far above the box's top at 200. The ended
    // entry still arrives, because a claimed touch stays with its listener outside the box.
    const Vec2 delta(0, 300);
    et::TouchOutcome outcome = et::swipeNode(n, delta);
    EXPECT_EQ(outcome.at, Vec2(200, 150));
    EXPECT_EQ(outcome.claimedBy, n);
    ASSERT_FALSE(moves.empty());
    EXPECT_LE(moves.size(), 6u);
    EXPECT_EQ(log.back(), "n.ended@200,450");

    moves.clear();
    log.clear();
    outcome = et::dragNode(n, delta, 1.f);
    EXPECT_EQ(outcome.claimedBy, n);
    // An ASSERT, since the checks below index moves from its end and need at least two entries.
    ASSERT_GE(moves.size(), 60u);
    float longest = 0;
    // Spread evenly over 60 frames, 300 units make steps of 5, so the limit of 15 leaves room for
    // uneven steps.
    for (size_t i = 1; i < moves.size(); ++i) longest = std::max(longest, moves[i].distance(moves[i - 1]));
    EXPECT_LT(longest, 15.f);  // no step quick enough to make a scroll view glide
    EXPECT_EQ(moves.back(), moves[moves.size() - 2]) << "the finger rests before it lifts";
    EXPECT_EQ(log.back(), "n.ended@200,450");
}

TEST_F(TouchByNodeTest, FindNodeSearchesTheRunningScene) {
    Node* a = box(scene, "a", Vec2(0, 0), Size(1, 1));
    Node* b = box(a, "b", Vec2(0, 0), Size(1, 1));
    Node* c = box(scene, "c", Vec2(0, 0), Size(1, 1));
    auto named = [](const char* prefix) {
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test.
        return [prefix](const Node* n) { return n->getName().rfind(prefix, 0) == 0; };
    };
    EXPECT_EQ(et::findNode(named("b")), b);
    // Results come parent first, then its children, then the next sibling: b lies inside a and so
    // precedes c.
    EXPECT_EQ(et::findNodes([](const Node* n) { return !n->getName().empty(); }), (std::vector<Node*>{a, b, c}));
    EXPECT_EQ(et::findNode(named("z")), nullptr);
    // The search includes the scene itself, not just the nodes below it.
    EXPECT_EQ(et::findNode([](const Node* n) { return dynamic_cast<const Scene*>(n) != nullptr; }), scene);
}
