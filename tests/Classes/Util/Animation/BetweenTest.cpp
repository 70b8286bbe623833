// Property specs of Between: parsing, pairing of keys, the alpha conversion, start specs,
// the missing node, and the mapping of every easing code to its curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Action.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Easing.h"
#include "tests/Classes/Util/Animation/AnimTestFixture.h"

namespace {

using anim_test::AnimFixture;
using engine::Vec2;

constexpr float kTol = 1e-3f;

class BetweenTest : public AnimFixture {};

TEST_F(BetweenTest, XBeforeYIsOneMoveWithTheEasingOnBothAxes) {
    engine::Node* node = addNode();
    node->runAction(Between::to(node, "x:10, y:20", 0.5f, 12));
    run(0.25);
    // Quadratic out at t = 0.5 is 0.75 on both axes of the one move.
    EXPECT_NEAR(node->getPositionX(), 7.5f, kTol);
    EXPECT_NEAR(node->getPositionY(), 15.f, kTol);
    run(0.25);
    EXPECT_NEAR(node->getPositionX(), 10.f, kTol);
    EXPECT_NEAR(node->getPositionY(), 20.f, kTol);
}

TEST_F(BetweenTest, PairingNeedsTheFirstKeyFirst) {
    // Each unpaired move keeps the other axis at its value when the tween was built. Moving
    // the node before the tween starts shows the difference: one paired move still lands on
    // the target, two unpaired moves each carry the stale axis along.
    engine::Node* paired = addNode();
    engine::Node* unpaired = addNode();
    paired->setPosition(5.f, 5.f);
    unpaired->setPosition(5.f, 5.f);
    engine::Action* one = Between::to(paired, "x:10, y:20", 0.2f, 0);
    engine::Action* two = Between::to(unpaired, "y:20, x:10", 0.2f, 0);
    paired->setPosition(100.f, 100.f);
    unpaired->setPosition(100.f, 100.f);
    paired->runAction(one);
    unpaired->runAction(two);
    run(0.3);
    EXPECT_NEAR(paired->getPositionX(), 10.f, kTol);
    EXPECT_NEAR(paired->getPositionY(), 20.f, kTol);
    // Moves to (5, 20) and to (10, 5), each turned into a delta from (100, 100).
    EXPECT_NEAR(unpaired->getPositionX(), 10.f - 95.f, kTol);
    EXPECT_NEAR(unpaired->getPositionY(), 20.f - 95.f, kTol);
}

TEST_F(BetweenTest, RelativeMovesScalesAndRotations) {
    struct Case {
        const char* spec;
        Vec2 startPos;
        float startScaleX, startRotation;
        Vec2 pos;
        float scaleX, scaleY, rotation;
    };
    const Case cases[] = {
        {"+x:+15, +y:0, scale:2", {1, 1}, 1, 0, {16, 1}, 2, 2, 0},
        {"scaleY:0.6", {0, 0}, 3, 0, {0, 0}, 1.0f, 0.6f, 0},    // x scale reset to 1
        {"scaleX:2, scaleY:0.5", {0, 0}, 1, 0, {0, 0}, 2, 0.5f, 0},
        {"+x:5", {2, 3}, 1, 0, {7, 3}, 1, 1, 0},                 // lone +x moves by (5, 0)
        {"+y:-4", {2, 3}, 1, 0, {2, -1}, 1, 1, 0},               // lone +y moves by (0, -4)
        {"x:7", {2, 3}, 1, 0, {7, 3}, 1, 1, 0},                  // lone x keeps y
        {"y:9", {2, 3}, 1, 0, {2, 9}, 1, 1, 0},                  // lone y keeps x
        {"rotate:90", {0, 0}, 1, 30, {0, 0}, 1, 1, 90},
        {"+rotate:360", {0, 0}, 1, 30, {0, 0}, 1, 1, 390},
        {" \tx : 10 ,\ny:\r20\v ", {0, 0}, 1, 0, {10, 20}, 1, 1, 0},  // blanks trimmed
        {"colour:3, x:abc, y:+4", {6, 6}, 1, 0, {0, 4}, 1, 1, 0},     // unknown key; no number is 0
        {"x:1,,y:2,", {0, 0}, 1, 0, {1, 2}, 1, 1, 0},                 // empty entries skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        engine::Node* node = addNode();
        node->setPosition(c.startPos);
        node->setScale(c.startScaleX, 1.f);
        node->setRotation(c.startRotation);
        node->runAction(Between::to(node, c.spec, 0.2f, 12));
        run(0.3);
        EXPECT_NEAR(node->getPositionX(), c.pos.x, kTol);
        EXPECT_NEAR(node->getPositionY(), c.pos.y, kTol);
        EXPECT_NEAR(node->getScaleX(), c.scaleX, kTol);
        EXPECT_NEAR(node->getScaleY(), c.scaleY, kTol);
        EXPECT_NEAR(node->getRotation(), c.rotation, kTol);
    }
}

TEST_F(BetweenTest, AlphaIsAFractionOf255KeptToItsLowByte) {
    struct Case {
        const char* spec;
        int opacity;
    };
    const Case cases[] = {{"alpha:0.8", 204}, {"alpha:212", 44}, {"alpha:1", 255},
                          {"alpha:0", 0},     {"alpha:0.5", 127}, {"alpha:2", 254}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        engine::Node* node = addNode();
        node->setOpacity(100);
        node->runAction(Between::to(node, c.spec, 0.1f, 0));
        run(0.2);
        EXPECT_EQ(node->getOpacity(), c.opacity);
    }
}

TEST_F(BetweenTest, TweenAppliesTheStartSpecAtOnce) {
    engine::Node* node = addNode();
    engine::Action* action =
        Between::tween(node, "scale:1, alpha:1", "scale:0.5, alpha:0, x:3, y:4, rotate:10", 0.3f, 12);
    // Applied while building, before the action runs.
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_FLOAT_EQ(node->getRotation(), 10.f);
    node->runAction(action);
    run(0.15);
    EXPECT_GT(node->getScale(), 0.5f);
    EXPECT_LT(node->getScale(), 1.f);
    run(0.2);
    EXPECT_FLOAT_EQ(node->getScale(), 1.f);
    EXPECT_EQ(node->getOpacity(), 255);

    // Start keys that only make sense as targets are ignored.
    engine::Node* other = addNode();
    other->setScale(2.f);
    other->runAction(Between::tween(other, "", "+x:5, scaleX:4, +rotate:9", 0.1f, 0));
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(other->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(other->getRotation(), 0.f);
}

TEST_F(BetweenTest, FromJumpsToTheSpecAndAnimatesBack) {
    engine::Node* node = addNode();
    node->setPosition(10.f, 20.f);
    node->setScale(2.f);
    node->setOpacity(200);
    node->runAction(Between::from(node, "x:0, alpha:0, scale:1, rotate:45", 0.2f, 0));
    EXPECT_EQ(node->getPosition(), Vec2(0, 20));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1.f);
    run(0.3);
    EXPECT_NEAR(node->getPositionX(), 10.f, kTol);
    EXPECT_NEAR(node->getPositionY(), 20.f, kTol);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_NEAR(node->getScale(), 2.f, kTol);
    EXPECT_NEAR(node->getRotation(), 0.f, kTol);
}

TEST_F(BetweenTest, AMissingNodeGivesAnInstantNoOp) {
    engine::Node* runner = addNode();
    bool reached = false;
    runner->runAction(engine::act::sequence({
        Between::to(nullptr, "x:100, alpha:0", 5.f, 12),
        Between::tween(nullptr, "scale:1", "scale:0", 5.f, 42),
        Between::from(nullptr, "x:3", 5.f, 0),
        Between::show(nullptr),
        Between::hide(nullptr),
        Between::remove(nullptr),
        Between::tintTo(nullptr, 5.f, 1, 2, 3),
        engine::act::call([&] { reached = true; }),
    }));
    run(0.02);
    EXPECT_TRUE(reached);
    EXPECT_EQ(runner->getPosition(), Vec2(0, 0));
    EXPECT_EQ(runner->getOpacity(), 255);
}

TEST_F(BetweenTest, ActionsAreTargetedAtTheirNodeWhereverTheyRun) {
    engine::Node* runner = addNode();
    engine::Node* target = addNode();
    runner->runAction(engine::act::sequence({
        Between::to(target, "x:30", 0.1f, 0),
        Between::tintTo(target, 0.1f, engine::Rgb(10, 20, 30)),
        Between::hide(target),
        Between::delay(Between::show(target), 0.1f),
    }));
    run(0.15);
    EXPECT_NEAR(target->getPositionX(), 30.f, kTol);
    EXPECT_EQ(runner->getPositionX(), 0.f);
    run(0.1);
    EXPECT_EQ(target->getColor(), engine::Rgb(10, 20, 30));
    EXPECT_FALSE(target->isVisible());
    run(0.15);
    EXPECT_TRUE(target->isVisible());

    runner->runAction(Between::remove(target));
    run(0.02);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(BetweenTest, EveryEasingCodeFollowsTheCurveItNames) {
    // Which curve each code selects; the curves themselves are pinned by the engine's easing
    // tests. Elastic curves take the tween's duration (1 s here) as their period.
    using engine::EaseKind;
    struct Case {
        int code;
        EaseKind kind;
    };
    const Case cases[] = {
        {11, EaseKind::QuadIn},    {12, EaseKind::QuadOut},    {13, EaseKind::QuadInOut},
        {21, EaseKind::ElasticIn}, {22, EaseKind::ElasticOut}, {23, EaseKind::ElasticInOut},
        {31, EaseKind::ExpoIn},    {32, EaseKind::ExpoOut},    {33, EaseKind::ExpoIn},  // no in-out: as 31
        {41, EaseKind::BackIn},    {42, EaseKind::BackOut},    {43, EaseKind::BackInOut},
        {51, EaseKind::BounceIn},  {52, EaseKind::BounceOut},  {53, EaseKind::BounceInOut},
        {61, EaseKind::QuartIn},   {62, EaseKind::QuartOut},   {63, EaseKind::QuartInOut},
        // Anything else is linear.
        {0, EaseKind::Linear},     {10, EaseKind::Linear},     {34, EaseKind::Linear},
        {99, EaseKind::Linear},    {-12, EaseKind::Linear},
    };
    const double samples[] = {0.2, 0.3, 0.5, 0.7, 0.9, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const bool elastic = c.kind == EaseKind::ElasticIn || c.kind == EaseKind::ElasticOut ||
                             c.kind == EaseKind::ElasticInOut;
        const float param = elastic ? 1.0f : engine::defaultEaseParam(c.kind);
        engine::Node* node = addNode();
        node->runAction(Between::to(node, "x:1000", 1.0f, c.code));
        double at = 0;
        for (double t : samples) {
            run(t - at);
            at = t;
            EXPECT_NEAR(node->getPositionX(), 1000.0 * engine::easeValue(c.kind, static_cast<float>(t), param), 0.05)
                << "t = " << t;
        }
    }
}

TEST_F(BetweenTest, ElasticPeriodFollowsTheDuration) {
    // Over 2 s, code 22 uses period 2: half way the curve is 2^-5 sin((0.5 - 0.5) 2π/2) + 1 = 1,
    // where the default period 0.3 would overshoot by about 1.6 %.
    engine::Node* node = addNode();
    node->runAction(Between::to(node, "x:1000", 2.0f, 22));
    run(1.0);
    EXPECT_NEAR(node->getPositionX(), 1000.0, 0.05);
    const auto choice = Between::easeFor(22, 2.0f);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->kind, engine::EaseKind::ElasticOut);
    EXPECT_FLOAT_EQ(choice->param, 2.0f);
    EXPECT_FALSE(Between::easeFor(0, 1.f).has_value());
}

TEST_F(BetweenTest, GetEasingReturnsTheActionItselfForLinearCodes) {
    engine::Action* move = engine::act::moveBy(1.f, Vec2(1, 0));
    EXPECT_EQ(Between::getEasing(move, 1.f, 0), move);
    EXPECT_EQ(Between::getEasing(move, 1.f, 70), move);
    EXPECT_NE(Between::getEasing(move, 1.f, 12), move);
}

}  // namespace
