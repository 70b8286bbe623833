// The canned animations: end states, timings, the random shakes and the endless pulses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Recursive.h"
#include "app/RandomManager.h"
#include "platform/engine/Action.h"
#include "tests/Classes/Util/Animation/AnimTestFixture.h"

namespace {

using anim_test::AnimFixture;
using engine::Vec2;
using tovra::AnimationFactory;

// Absolute tolerance for scales, positions and durations; opacities are integers and are compared
// exactly.
constexpr float kTol = 1e-3f;

class AnimationFactoryTest : public AnimFixture {};

TEST_F(AnimationFactoryTest, EndStatesAndDurations) {
    // `seconds` is both the expected duration and the time to step; `scale` and `opacity` are the
    // values the node must rest at. `make` takes only a node, so factories with more parameters
    // have their own tests.
    struct Case {
        const char* name;
        engine::Action* (*make)(engine::Node*);
        float seconds;
        float scale;
        int opacity;
    };
    // fadeIn rests at 204 of 255, which is 80% and not full opacity.
    const Case cases[] = {
        {"dialogIn", AnimationFactory::dialogIn, 0.3f, 1.f, 255},
        {"dialogOut", AnimationFactory::dialogOut, 0.2f, 0.5f, 0},
        {"windowIn", AnimationFactory::windowIn, 0.3f, 1.f, 255},
        {"windowInQuick", AnimationFactory::windowInQuick, 0.3f, 1.f, 255},
        {"windowOut", AnimationFactory::windowOut, 0.1f, 0.3f, 0},
        {"windowOutQuick", AnimationFactory::windowOutQuick, 0.1f, 0.3f, 0},
        {"fadeIn", AnimationFactory::fadeIn, 0.3f, 1.f, 204},
        {"fadeOut", AnimationFactory::fadeOut, 0.2f, 1.f, 0},
        {"scaleIn", AnimationFactory::scaleIn, 0.2f, 1.f, 255},
        {"scaleOut", AnimationFactory::scaleOut, 0.1f, 0.f, 0},
        {"boundLabel", AnimationFactory::boundLabel, 0.7f, 1.f, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = addNode();
        engine::Action* action = c.make(node);
        EXPECT_NEAR(action->duration(), c.seconds, kTol);
        node->runAction(action);
        // Two frames more than the duration (0.3 s steps 32 frames), so the action has finished
        // and been removed when the running count is checked.
        run(c.seconds + 0.02);
        EXPECT_NEAR(node->getScale(), c.scale, kTol);
        EXPECT_EQ(node->getOpacity(), c.opacity);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// The start state must be set by the factory call itself: nothing is run and no frame is stepped
// before the checks. The two variants differ here, 0.5 against 0.2, though both end at scale 1
// after 0.3 s.
TEST_F(AnimationFactoryTest, WindowInStartsSmallAndInvisibleAtOnce) {
    engine::Node* node = addNode();
    engine::Action* action = AnimationFactory::windowIn(node);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    engine::Node* quick = addNode();
    AnimationFactory::windowInQuick(quick);
    EXPECT_FLOAT_EQ(quick->getScale(), 0.2f);
    (void)action;
}

TEST_F(AnimationFactoryTest, WindowOutAndWindowOutQuickAreTheSameAnimation) {
    engine::Node* a = addNode();
    engine::Node* b = addNode();
    a->runAction(AnimationFactory::windowOut(a));
    b->runAction(AnimationFactory::windowOutQuick(b));
    // Comparing after every frame catches a different curve that ends at the same values. Twelve
    // frames cover the 0.1 s animation and two frames beyond it.
    for (int i = 0; i < 12; ++i) {
        run(0.01);
        EXPECT_FLOAT_EQ(a->getScale(), b->getScale());
        EXPECT_EQ(a->getOpacity(), b->getOpacity());
    }
}

TEST_F(AnimationFactoryTest, DamageCountRisesSeventyAndFadesToFortyFour) {
    engine::Node* node = addNode();
    node->setPosition(5.f, 10.f);
    node->runAction(AnimationFactory::damageCount(node, 1.0f));
    run(1.05);
    // Started at y = 10, so a rise of 70 ends at 80, while x keeps its 5.
    EXPECT_NEAR(node->getPositionY(), 80.f, kTol);
    EXPECT_NEAR(node->getPositionX(), 5.f, kTol);
    EXPECT_EQ(node->getOpacity(), 44);
}

// The factors multiply the node's own scale: 0.5 × 1.2 = 0.6 at the peak and 0.5 × 1.0 = 0.5 at
// rest. A full pulse takes 1 s, so the third check, at 1.5 s, shows that it repeats.
TEST_F(AnimationFactoryTest, AttentionPulsesBetweenTheScaledValuesForever) {
    engine::Node* node = addNode();
    node->setScale(0.5f);
    node->runAction(AnimationFactory::attention(node, 1.0f, 1.2f, 1.0f));
    run(0.5);
    EXPECT_NEAR(node->getScale(), 0.6f, kTol);
    run(0.5);
    EXPECT_NEAR(node->getScale(), 0.5f, kTol);
    run(0.5);
    EXPECT_NEAR(node->getScale(), 0.6f, kTol);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(AnimationFactoryTest, NotifyWigglesAndComesBackToRestEachCycle) {
    engine::Node* node = addNode();
    node->runAction(AnimationFactory::notify());
    // The lowest angle is tracked because the node is back at 0 when the cycle ends, so the final
    // angle alone would not show that it moved.
    float lowest = 0.f;
    for (int i = 0; i < 200; ++i) {
        run(0.01);
        lowest = std::fmin(lowest, node->getRotation());
    }
    EXPECT_LT(lowest, -10.f);
    EXPECT_NEAR(node->getRotation(), 0.f, 0.01f);  // 2.0 s: end of the first cycle
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(AnimationFactoryTest, RandomAnimationsLeaveTheRulesDrawsAlone) {
    auto* random = tovra::RandomManager::getInstance();
    random->seed(11);
    const int expected[] = {random->getInt(0, 1000), random->getInt(0, 1000), random->getInt(0, 1000)};
    // Seeding again with 11 rewinds the generator, so the three draws after the shakes must equal
    // those taken before. One draw made by a shake from this generator would shift them.
    random->seed(11);
    engine::Node* node = addNode();
    node->runAction(AnimationFactory::shake(node, 5.f, 0.2f));
    AnimationFactory::shakeDamageCount(node, Vec2(0.f, 0.f), 8, 0.4f, 3.f);
    run(0.5);
    for (int want : expected) EXPECT_EQ(random->getInt(0, 1000), want);
}

TEST_F(AnimationFactoryTest, ShakeJumpsToTheAmplitudeAndSpringsBackToTheOrigin) {
    // The shakes draw from views(), so that is the generator to seed for a repeatable direction.
    tovra::RandomManager::getInstance()->views().seed(7);
    engine::Node* node = addNode();
    node->setPosition(30.f, 30.f);
    node->runAction(AnimationFactory::shake(node, 12.f, 0.5f));
    // Checked before any frame is stepped, so the jump is immediate. The distance is measured from
    // (0, 0), not from the earlier (30, 30): shake overwrites the node's position and ends at the
    // origin.
    EXPECT_NEAR(node->getPosition().length(), 12.f, 1e-3f);
    run(0.55);
    EXPECT_NEAR(node->getPositionX(), 0.f, kTol);
    EXPECT_NEAR(node->getPositionY(), 0.f, kTol);
}

TEST_F(AnimationFactoryTest, ShakeDamageCountVisitsCornersInCycleOrderThenReturns) {
    const Vec2 center(100.f, 200.f);
    const float amp = 10.f;
    // The centre plus or minus the amplitude on each axis, listed in the order the shake visits
    // them; the order check below relies on these indexes.
    const Vec2 corners[4] = {{110, 190}, {90, 210}, {110, 210}, {90, 190}};
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        tovra::RandomManager::getInstance()->views().seed(seed);
        engine::Node* node = addNode();
        node->setPosition(center);
        // Starts the shake on the node itself, unlike shake(), whose action the caller must run.
        // Eight hops in 0.8 s make 0.1 s each, so every run(0.1) below stops where a hop ends.
        AnimationFactory::shakeDamageCount(node, center, 8, 0.8f, amp);
        std::vector<int> visited;
        for (int hop = 0; hop < 8; ++hop) {
            run(0.1);
            // Stays -1 when the node is at none of the corners, which ends the test at that hop.
            int index = -1;
            for (int i = 0; i < 4; ++i) {
                if (node->getPosition().distance(corners[i]) < 1e-3f) index = i;
            }
            ASSERT_NE(index, -1) << "hop " << hop;
            visited.push_back(index);
        }
        for (size_t i = 1; i < visited.size(); ++i) {
            // After corners 0..2 the next one follows; after corner 3 the start is redrawn.
            if (visited[i - 1] < 3) {
                // A start at corner 2 gives 2, 3 and then any corner, for example 1, 2, 3. The
                // step after corner 3 is random, so it is not checked.
                EXPECT_EQ(visited[i], visited[i - 1] + 1);
            }
        }
        run(0.85);
        EXPECT_NEAR(node->getPosition().distance(center), 0.f, kTol);
    }
}

// Callers may run the result without checking it, so a null node must still give a real action.
// All of them must finish within two frames, even attention, which is endless on a real node, and
// the ones asked to last 1 s.
TEST_F(AnimationFactoryTest, AMissingNodeGivesFiniteNoOps) {
    engine::Node* runner = addNode();
    for (engine::Action* action :
         {AnimationFactory::windowIn(nullptr), AnimationFactory::fadeOut(nullptr),
          AnimationFactory::damageCount(nullptr, 1.f), AnimationFactory::shake(nullptr, 3.f, 1.f),
          AnimationFactory::attention(nullptr, 1.f, 1.2f, 1.f)}) {
        ASSERT_NE(action, nullptr);
        runner->runAction(action);
    }
    // Returns no action to inspect; the call only has to get through a null node.
    AnimationFactory::shakeDamageCount(nullptr, Vec2(), 3, 1.f, 2.f);
    run(0.02);
    EXPECT_EQ(runner->numberOfRunningActions(), 0u);
}

// The grandchild shows that the calls go deeper than direct children. Only the resulting values
// are checked, not the order of the visits.
TEST_F(AnimationFactoryTest, RecursiveAppliesToEveryDescendantDepthFirst) {
    engine::Node* top = addNode();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    top->addChild(child);
    child->addChild(grandchild);
    Recursive::setOpacity(top, 40);
    Recursive::setColor(top, engine::Rgb(1, 2, 3));
    Recursive::setCascadeOpacityEnabled(top, true);
    Recursive::setCascadeColorEnabled(top, true);
    for (engine::Node* n : {top, child, grandchild}) {
        // Each level must report 40 even with cascading on, so getOpacity() gives the node's own
        // value, not one multiplied by its parent's.
        EXPECT_EQ(n->getOpacity(), 40);
        EXPECT_EQ(n->getColor(), engine::Rgb(1, 2, 3));
        EXPECT_TRUE(n->isCascadeOpacityEnabled());
        EXPECT_TRUE(n->isCascadeColorEnabled());
    }
    Recursive::setOpacity(nullptr, 1);  // no node: nothing
}

}  // namespace
