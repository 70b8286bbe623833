// Taps on clickable props: what counts as a tap (first finger, down and up inside the collider,
// the same state on top, operable, visible, touchable) and what does not.
#include <gtest/gtest.h>

#include "platform/engine/EngineTesting.h"
#include "view/ClickableNode.h"
#include "tests/view/ViewFixture.h"

namespace {

using view_test::ViewFixture;

// A prop with a fixed 100 x 100 collider at the node's position; it counts its presses.
class CountingProp : public ClickableNode {
public:
    static CountingProp* create() {
        auto* node = new CountingProp();
        if (!node->init()) {
            delete node;
            return nullptr;
        }
        node->setTouchable(true);
        node->releaseLater();
        return node;
    }
    engine::Rect getCollider() const override {
        return engine::Rect(getPositionX(), getPositionY(), 100.f, 100.f);
    }
    void onPress(bool pressed) override { ++(pressed ? presses : taps); }
    int presses = 0;
    int taps = 0;
};

class ClickableNodeTest : public ViewFixture {
protected:
    CountingProp* prop() {
        auto* p = CountingProp::create();
        place(p, {200.f, 300.f});
        return p;
    }
    // A point inside the collider, in world units (the root state sits at the design origin).
    engine::Vec2 inside(const CountingProp* p) const { return p->getParent()->convertToWorldSpace({250.f, 350.f}); }
    engine::Vec2 outside(const CountingProp* p) const { return p->getParent()->convertToWorldSpace({50.f, 50.f}); }
};

TEST_F(ClickableNodeTest, BareNodeIsNotTouchableAndHitsNothing) {
    auto* bare = ClickableNode::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->getTouchable());
    EXPECT_EQ(bare->getCollider().size.width, 0.f);
}

TEST_F(ClickableNodeTest, TapInsideCountsOnceReleaseOutsideDoesNot) {
    auto* p = prop();
    down(inside(p));
    EXPECT_EQ(p->presses, 1);
    EXPECT_TRUE(p->isPressed());
    up(inside(p));
    EXPECT_EQ(p->taps, 1);
    EXPECT_FALSE(p->isPressed());

    down(inside(p));
    up(outside(p));
    EXPECT_EQ(p->presses, 2);
    EXPECT_EQ(p->taps, 1);
    EXPECT_FALSE(p->isPressed());

    down(outside(p));  // not claimed: nothing at all
    up(inside(p));
    EXPECT_EQ(p->presses, 2);
    EXPECT_EQ(p->taps, 1);
}

TEST_F(ClickableNodeTest, RefusedWhenSecondFingerHiddenInoperableOrUntouchable) {
    auto* p = prop();
    down(inside(p), 1);
    up(inside(p), 1);
    EXPECT_EQ(p->presses + p->taps, 0);

    struct Case {
        const char* what;
        void (*apply)(CountingProp*);
        void (*undo)(CountingProp*);
    };
    const Case cases[] = {
        {"hidden", [](CountingProp* n) { n->setVisible(false); }, [](CountingProp* n) { n->setVisible(true); }},
        {"inoperable", [](CountingProp* n) { n->setOperable(false); }, [](CountingProp* n) { n->setOperable(true); }},
        {"untouchable", [](CountingProp* n) { n->setTouchable(false); }, [](CountingProp* n) { n->setTouchable(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(p);
        down(inside(p));
        up(inside(p));
        EXPECT_EQ(p->presses + p->taps, 0);
        c.undo(p);
    }
    // Switched off during the press: the release is no tap.
    down(inside(p));
    p->setOperable(false);
    up(inside(p));
    p->setOperable(true);
    EXPECT_EQ(p->presses, 1);
    EXPECT_EQ(p->taps, 0);
}

TEST_F(ClickableNodeTest, StatePushedDuringThePressCancelsTheTap) {
    auto* p = prop();
    down(inside(p));
    auto* dialog = button_test::RecordingState::create();
    StateManager::getInstance()->pushState(dialog, nullptr);
    up(inside(p));
    EXPECT_EQ(p->taps, 0);
    StateManager::getInstance()->popState();
    down(inside(p));
    up(inside(p));
    EXPECT_EQ(p->taps, 1);
}

TEST_F(ClickableNodeTest, LeavingTheSceneDropsTheListenerForGood) {
    auto* p = prop();
    engine::RefPtr<CountingProp> keep(p);
    p->removeFromParent(false);
    root->addChild(p);
    down(inside(p));
    up(inside(p));
    EXPECT_EQ(p->presses + p->taps, 0);
}

// A press aimed at the prop's area (as the touch helpers and the host aim) lands inside its
// collider, also under a moved and scaled parent, where the node's own origin is the collider's
// bottom edge and its content size is nothing.
TEST_F(ClickableNodeTest, PressesAimedAtTheNodeLandInsideItsCollider) {
    auto* holder = engine::Node::create();
    holder->setPosition(40.f, 60.f);
    holder->setScale(0.5f);
    place(holder, {40.f, 60.f});
    auto* p = CountingProp::create();
    p->setPosition(200.f, 300.f);
    holder->addChild(p);

    const engine::Rect area = p->worldAreaRect();
    const engine::Vec2 corner = holder->convertToWorldSpace({200.f, 300.f});
    EXPECT_NEAR(area.origin.x, corner.x, 1e-3f);
    EXPECT_NEAR(area.origin.y, corner.y, 1e-3f);
    EXPECT_NEAR(area.size.width, 50.f, 1e-3f);
    EXPECT_NEAR(area.size.height, 50.f, 1e-3f);

    const engine::testing::TouchOutcome outcome = engine::testing::tapNode(p);
    EXPECT_EQ(outcome.claimedBy, p);
    EXPECT_EQ(p->taps, 1);
}

}  // namespace
