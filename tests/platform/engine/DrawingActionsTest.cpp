// Progress, Bézier and frame actions.
#include <gtest/gtest.h>

#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Samples progress, path and frame actions part of the way through, not just at their ends. Each
// test puts one node in a running scene, advances it with fixed time steps and compares its state
// with values worked out by hand. Actions started on the same node run side by side, so their
// movements have to add up instead of overwriting each other.
class DrawingActionsTest : public DrawingTest {};

TEST_F(DrawingActionsTest, ProgressIsReadableMidway) {
    engine::ProgressBar* bar = engine::ProgressBar::create(engine::Sprite::create());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(engine::ProgressBar::create(nullptr), nullptr);
    show(bar);
    bar->setPercentage(20.f);
    bar->runAction(engine::act::progressTo(1.f, 60.f));
    step(5, 0.1f);
    // Half of the way from 20 to 60: 20 + 40 * 0.5 = 40.
    EXPECT_NEAR(bar->getPercentage(), 40.f, 1e-3f);
    step(5, 0.1f);
    EXPECT_NEAR(bar->getPercentage(), 60.f, 1e-3f);
    bar->runAction(engine::act::progressFromTo(0.4f, 100.f, 0.f));
    step(1, 0.1f);
    // The given start replaces the current 60: a quarter of 0.4 s has passed, so 100 - 100 * 0.25
    // = 75.
    EXPECT_NEAR(bar->getPercentage(), 75.f, 1e-3f);
}

TEST_F(DrawingActionsTest, BezierPathsAreRelativeAndStack) {
    engine::Node* node = engine::Node::create();
    show(node);
    node->setPosition(Vec2(100, 100));
    node->runAction(engine::act::bezierTo(1.f, Vec2(100, 200), Vec2(200, 200), Vec2(200, 100)));
    node->runAction(engine::act::moveBy(1.f, Vec2(0, 50)));
    step(5, 0.1f);
    // Half way: the cubic from (0,0) via (0,100), (100,100) to (100,0) is at (50, 75).
    EXPECT_NEAR(node->getPositionX(), 150.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100.f + 75.f + 25.f, 1e-3f);
    step(5, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 200.f, 1e-3f);
    // The curve ends level with its start, which leaves just the move's share: 100 + 0 + 50.
    EXPECT_NEAR(node->getPositionY(), 150.f, 1e-3f);
}

TEST_F(DrawingActionsTest, FramesShowInTurnAndTheLastStays) {
    engine::testing::declareImage("strip.png", 40, 10);
    engine::Texture* strip = director()->textureCache()->load("strip.png");
    std::vector<engine::RefPtr<engine::ImageFrame>> held;
    std::vector<engine::ImageFrame*> frames;
    for (int i = 0; i < 4; ++i) {
        // The second vector stores raw pointers, so this one keeps a reference to each frame for
        // the length of the test.
        held.emplace_back(engine::ImageFrame::create(strip, engine::Rect(i * 10.f, 0, 10, 10)));
        frames.push_back(held.back().get());
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(strip, engine::Rect(0, 0, 40, 10));
    show(sprite);
    auto shown = [&] { return int(sprite->getTextureRect().origin.x / 10.f); };

    sprite->runAction(engine::act::playFrames(engine::FrameSequence::create(frames, 0.1f, 2)));
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        step(1, 0.1f);
        seen.push_back(shown());
    }
    // Four frames of 0.1 s played twice fill the 8 steps. The first step already ends frame 0,
    // hence the 1 in front; the last one ends the action, which stays on 3 instead of wrapping to
    // 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 3}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);

    sprite->setTextureRect(engine::Rect(0, 0, 40, 10));
    sprite->runAction(engine::act::playFrames(engine::FrameSequence::create(frames, 0.05f, 1, true)));
    step(1, 0.1f);
    // 0.1 + 3 * 0.05 = 0.25 s, past the 0.2 s that one round of four 0.05 s frames takes.
    step(3, 0.05f);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 40, 10)) << "the original frame comes back";
}

}  // namespace
}  // namespace engine_test
