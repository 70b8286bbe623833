// Jumps: the hop offset at chosen fractions, several hops in one action, and stacking with a
// move and with another jump.
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

class JumpActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
        node->setPosition(Vec2(100, 50));
    }
    // Steps to the chosen fraction of a 1 s action (in steps of 0.025 s).
    void stepTo(float& at, float fraction) {
        while (at + 1e-4f < fraction) {
            step(1, 0.025f);
            at += 0.025f;
        }
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

}  // namespace

TEST_F(JumpActionTest, OneHopRisesToItsHeightHalfWayAndLands) {
    node->runAction(act::jumpBy(1.f, Vec2(40, -20), 10.f, 1));
    struct Case { float t; float x; float y; };
    // y = 50 - 20t + 10·4t(1 - t).
    const Case cases[] = {{0.25f, 110, 50 - 5 + 7.5f}, {0.5f, 120, 50 - 10 + 10}, {0.75f, 130, 50 - 15 + 7.5f},
                          {1.f, 140, 30}};
    float at = 0.f;
    for (const Case& c : cases) {
        stepTo(at, c.t);
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-3f) << "t " << c.t;
        EXPECT_NEAR(node->getPositionY(), c.y, 1e-3f) << "t " << c.t;
    }
    step(3, 0.05f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionY(), 30.f, 1e-3f) << "nothing moves once landed";
}

TEST_F(JumpActionTest, SeveralHopsLandBetweenAndJumpToEndsAtThePosition) {
    node->runAction(act::jumpTo(1.f, Vec2(100, 50), 20.f, 4));  // in place: only the hops
    float at = 0.f;
    stepTo(at, 0.125f);
    EXPECT_NEAR(node->getPositionY(), 70.f, 1e-3f) << "top of the first hop";
    stepTo(at, 0.25f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f) << "landed between hops";
    stepTo(at, 0.375f);
    EXPECT_NEAR(node->getPositionY(), 70.f, 1e-3f) << "top of the second hop";
    stepTo(at, 0.6f);
    EXPECT_NEAR(node->getPositionY(), 50.f + 20.f * 4.f * 0.4f * 0.6f, 1e-3f);
    stepTo(at, 1.f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);

    // jumpTo turns the target into a delta when it starts, from wherever the node is then.
    node->setPosition(Vec2(0, 0));
    node->runAction(act::jumpTo(0.5f, Vec2(-30, 60), 5.f, 2));
    step(10, 0.05f);
    EXPECT_NEAR(node->getPositionX(), -30.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 60.f, 1e-3f);
}

TEST_F(JumpActionTest, StacksWithAMoveAndAnotherJump) {
    node->runAction(act::parallel({act::jumpBy(1.f, Vec2(0, 0), 10.f, 1), act::moveBy(1.f, Vec2(20, 0))}));
    node->runAction(act::jumpBy(0.5f, Vec2(0, 0), 4.f, 1));
    float at = 0.f;
    stepTo(at, 0.25f);
    // Big hop at t = 0.25 (7.5) plus the short hop at its middle (4), the move at a quarter.
    EXPECT_NEAR(node->getPositionX(), 105.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.f + 7.5f + 4.f, 1e-3f);
    stepTo(at, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 60.f, 1e-3f) << "the short hop has landed, the big one is at its top";
    stepTo(at, 1.f);
    EXPECT_NEAR(node->getPositionX(), 120.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);

    // Under an easing the hop follows the eased fraction, and its reverse travels back.
    Action* there = act::jumpBy(0.4f, Vec2(10, 0), 3.f, 2);
    node->runAction(act::sequence({there, there->reverse()}));
    step(16, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 120.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3f);
}
