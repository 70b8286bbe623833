// SafetyFadeTo, HierarchyFadeTo and HierarchyTintTo: clamping, missing targets, start values
// taken at start, subtree behaviour and the unsupported reverse.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Animation/HierarchyFadeTo.h"
#include "Classes/Util/Animation/HierarchyTintTo.h"
#include "Classes/Util/Animation/SafetyFadeTo.h"
#include "platform/engine/EngineTesting.h"
#include "tests/Classes/Util/Animation/AnimTestFixture.h"

namespace {

using anim_test::AnimFixture;

class FadeActionsTest : public AnimFixture {};

TEST_F(FadeActionsTest, SafetyFadeClampsOvershootInsteadOfWrapping) {
    struct Case {
        int from, to;
        float t;
        int expected;
    };
    const Case cases[] = {
        {0, 255, 1.2f, 255},   // would be 306
        {255, 0, 1.3f, 0},     // would be -76
        {0, 255, -0.1f, 0},    // an anticipating curve below its start
        {100, 200, 0.5f, 150},
        {200, 100, 0.25f, 175},
        {10, 20, 1.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to << " at " << c.t);
        engine::Node* node = addNode();
        SafetyFadeTo* fade = SafetyFadeTo::create(1.f, static_cast<uint8_t>(c.to));
        ASSERT_NE(fade, nullptr);
        fade->_update(node, c.t, static_cast<uint8_t>(c.from));
        EXPECT_EQ(node->getOpacity(), c.expected);
    }
}

TEST_F(FadeActionsTest, AlphaUnderBackOutNeverWrapsAround) {
    // "alpha:1" with back-out easing overshoots past 255 near its end; the opacity must rise
    // and then stay at full, never fall back to a small wrapped value.
    engine::Node* node = addNode();
    node->setOpacity(0);
    node->runAction(Between::to(node, "alpha:1", 0.5f, 42));
    int previous = 0;
    for (int frame = 0; frame < 60; ++frame) {
        run(0.01);
        EXPECT_GE(node->getOpacity(), previous) << "frame " << frame;
        previous = node->getOpacity();
    }
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(FadeActionsTest, SafetyFadeReadsItsStartAtStartAndToleratesNoTarget) {
    SafetyFadeTo* orphan = SafetyFadeTo::create(1.f, 0);
    orphan->update(0.5f);  // never started: nothing to change, nothing to crash

    engine::Node* node = addNode();
    SafetyFadeTo* fade = SafetyFadeTo::create(1.f, 0);
    node->setOpacity(200);  // after creation, before the start
    node->runAction(fade);
    EXPECT_EQ(fade->getFromOpacity(), 200);
    run(0.5);
    EXPECT_NEAR(node->getOpacity(), 100, 1);

    SafetyFadeTo* copy = fade->clone();
    EXPECT_FLOAT_EQ(copy->duration(), 1.f);
    EXPECT_EQ(copy->getToOpacity(), 0);
}

TEST_F(FadeActionsTest, ReverseIsNotSupported) {
    engine::testing::clearAssertLog();
    EXPECT_EQ(SafetyFadeTo::create(1.f, 3)->reverse(), nullptr);
    EXPECT_EQ(HierarchyFadeTo::create(1.f, 3)->reverse(), nullptr);
    EXPECT_EQ(HierarchyTintTo::create(1.f, 1, 2, 3)->reverse(), nullptr);
    const auto& log = engine::testing::assertLogEntries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("reverse() not supported in FadeTo"), std::string::npos);
    EXPECT_NE(log[1].find("reverse() not supported in FadeTo"), std::string::npos);
    EXPECT_NE(log[2].find("reverse() not supported in HierarchyTintTo"), std::string::npos);
}

TEST_F(FadeActionsTest, HierarchyFadeTakesTheWholeSubtreeToTheTarget) {
    engine::Node* top = addNode();
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    top->addChild(a);
    top->addChild(b);
    a->addChild(grandchild);
    a->setOpacity(100);
    grandchild->setOpacity(50);
    top->runAction(HierarchyFadeTo::create(1.f, 0));
    run(0.01);
    // Descendants step from their own present opacity, so each has started down from where
    // it was, not from the top node's start.
    EXPECT_EQ(top->getOpacity(), 252);
    EXPECT_LT(a->getOpacity(), 100);
    EXPECT_GT(a->getOpacity(), 90);
    EXPECT_LT(grandchild->getOpacity(), 50);
    EXPECT_GT(grandchild->getOpacity(), 40);
    run(0.49);
    EXPECT_NEAR(top->getOpacity(), 127, 1);
    run(0.51);
    for (engine::Node* n : {top, a, b, grandchild}) EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(FadeActionsTest, HierarchyTintUsesTheTopStartColourAndSkipsCascadingNodes) {
    engine::Node* top = addNode();
    engine::Node* child = engine::Node::create();
    engine::Node* cascading = engine::Node::create();
    engine::Node* below = engine::Node::create();
    top->addChild(child);
    top->addChild(cascading);
    cascading->addChild(below);
    top->setColor(engine::Rgb(0, 0, 0));
    child->setColor(engine::Rgb(255, 255, 255));
    cascading->setColor(engine::Rgb(9, 9, 9));
    cascading->setCascadeColorEnabled(true);
    top->runAction(HierarchyTintTo::create(1.f, 200, 100, 50));
    run(0.5);
    // Every tinted node goes from the top node's black, whatever its own colour was.
    EXPECT_EQ(top->getColor(), engine::Rgb(100, 50, 25));
    EXPECT_EQ(child->getColor(), engine::Rgb(100, 50, 25));
    run(0.6);
    EXPECT_EQ(top->getColor(), engine::Rgb(200, 100, 50));
    EXPECT_EQ(child->getColor(), engine::Rgb(200, 100, 50));
    EXPECT_EQ(cascading->getColor(), engine::Rgb(9, 9, 9));
    EXPECT_EQ(below->getColor(), engine::Rgb(200, 100, 50));
}

}  // namespace
