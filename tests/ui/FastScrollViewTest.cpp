// vantor::FastScrollView: drag, release glide, spring-back, content changes, the one-finger
// rule and the clipping of nested views (read back from the headless renderer's log); and
// vantor::UIUtil::getGlobalBoundingRect.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScreenManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Layer.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/engine/View.h"
#include "ui/FastScrollView.h"
#include "ui/UIUtil.h"
#include "tests/support/ImmediateTouches.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using vantor::FastScrollView;

constexpr float kTol = 1e-2f;

class FastScrollViewTest : public ::testing::Test, protected test_support::ImmediateTouches {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        engine::View* view = engine::View::create("scroll test");
        view->setFrameSize(640.f, 960.f);
        engine::Director::instance()->setView(view);
        scene = engine::Scene::create();
        engine::testing::setRunningScene(scene);
        // A 400 x 300 view centred at (320, 480): its rectangle is (120, 330, 400, 300).
        scroll = makeView(scene, Vec2(320, 480), Size(400, 300), Size(400, 1000));
    }
    void TearDown() override { engine::testing::resetDirector(); }

    static FastScrollView* makeView(engine::Node* parent, Vec2 pos, Size size, Size content) {
        FastScrollView* v = FastScrollView::create();
        v->setContentSize(size);
        v->setPosition(pos);
        parent->addChild(v);
        v->setScrollSize(content);
        v->scrollToTop();
        return v;
    }
    float layerY() const { return scroll->getScrollLayer()->getPositionY(); }
    float layerX() const { return scroll->getScrollLayer()->getPositionX(); }
    static void seconds(double s) {
        engine::testing::stepFrames(static_cast<int>(s * 100.0 + 0.5), 0.01f);
    }
    bool gliding() const {
        return scroll->getScrollLayer()->getActionByTag(FastScrollView::SCROLL_ACTION_TAG) != nullptr;
    }

    engine::Scene* scene = nullptr;
    FastScrollView* scroll = nullptr;
};

TEST_F(FastScrollViewTest, StartsAtTheTopAndDragsWithTheFinger) {
    EXPECT_EQ(scroll->getViewRect(), Rect(120, 330, 400, 300));
    EXPECT_FLOAT_EQ(layerY(), 300.f - 1000.f);
    const Vec2 p(320, 480);
    down(p);
    EXPECT_TRUE(scroll->isTouching());
    move(p + Vec2(0, 50));  // finger up: content up
    EXPECT_FLOAT_EQ(layerY(), -650.f);
    move(p + Vec2(0, -120));  // drags are not limited at the ends
    EXPECT_FLOAT_EQ(layerY(), -820.f);
    EXPECT_FLOAT_EQ(layerX(), 0.f);
}

TEST_F(FastScrollViewTest, AReleaseGlidesTenTimesAFastLastStep) {
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, 10));
    move(p + Vec2(0, 30));  // last step 20
    up(p + Vec2(0, 30));
    EXPECT_FALSE(scroll->isTouching());
    EXPECT_FLOAT_EQ(layerY(), -670.f);
    ASSERT_TRUE(gliding());
    seconds(0.4);
    // Exponential out at half time: 1 - 2^-5 of the 200-unit glide.
    EXPECT_NEAR(layerY(), -670.f + 200.f * (1.f - 1.f / 32.f), kTol);
    seconds(0.4);
    EXPECT_NEAR(layerY(), -470.f, kTol);
}

TEST_F(FastScrollViewTest, ASlowLastStepStaysWhereItIs) {
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, 50));
    move(p + Vec2(0, 64));  // last step 14
    up(p + Vec2(0, 64));
    seconds(0.9);
    EXPECT_NEAR(layerY(), -636.f, kTol);
}

TEST_F(FastScrollViewTest, DraggedPastAnEndItSpringsBack) {
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, -100));  // content 100 past its top
    up(p + Vec2(0, -100));
    EXPECT_FLOAT_EQ(layerY(), -800.f);
    seconds(0.4);
    EXPECT_GT(layerY(), -800.f);
    EXPECT_LT(layerY(), -700.f);
    seconds(0.4);
    EXPECT_NEAR(layerY(), -700.f, kTol);

    // And past the bottom end (a fast upward fling beyond y = 0).
    down(p);
    move(p + Vec2(0, 600));
    move(p + Vec2(0, 700));
    up(p + Vec2(0, 700));
    seconds(0.85);
    EXPECT_NEAR(layerY(), 0.f, kTol);
}

TEST_F(FastScrollViewTest, AShortContentNeitherDragsNorGlides) {
    scroll->setScrollSize(Size(400, 200));
    scroll->scrollToTop();
    const float top = layerY();
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, 40));
    move(p + Vec2(0, 90));
    up(p + Vec2(0, 90));
    EXPECT_FLOAT_EQ(layerY(), top);
    EXPECT_FALSE(gliding());
}

TEST_F(FastScrollViewTest, DraggingCanBeSwitchedOff) {
    scroll->setEnableScroll(false);
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, 60));
    up(p + Vec2(0, 60));
    EXPECT_FLOAT_EQ(layerY(), -700.f);
    EXPECT_FALSE(gliding());
}

TEST_F(FastScrollViewTest, OnlyFirstFingerTouchesInsideTheVisibleViewAreClaimed) {
    engine::Touch second(1, Vec2(320, 480), 960.f);
    EXPECT_FALSE(scroll->onTouchBegan(second));
    engine::Touch outside(0, Vec2(100, 480), 960.f);  // left of x = 120
    EXPECT_FALSE(scroll->onTouchBegan(outside));
    engine::Touch inside(0, Vec2(121, 331), 960.f);
    EXPECT_TRUE(scroll->onTouchBegan(inside));
    scroll->setVisible(false);
    EXPECT_FALSE(scroll->onTouchBegan(inside));
    scroll->setVisible(true);

    // A second finger dragging through the dispatcher moves nothing.
    down(Vec2(320, 480), 1);
    move(Vec2(320, 600), 1);
    up(Vec2(320, 600), 1);
    EXPECT_FLOAT_EQ(layerY(), -700.f);
}

TEST_F(FastScrollViewTest, ANewTouchStopsARunningGlide) {
    const Vec2 p(320, 480);
    down(p);
    move(p + Vec2(0, 30));
    move(p + Vec2(0, 60));
    up(p + Vec2(0, 60));
    seconds(0.1);
    ASSERT_TRUE(gliding());
    const float stoppedAt = layerY();
    down(p);
    EXPECT_FALSE(gliding());
    seconds(0.5);
    EXPECT_FLOAT_EQ(layerY(), stoppedAt);
    up(p);
}

TEST_F(FastScrollViewTest, HorizontalDragGlideAndClamp) {
    FastScrollView* h = makeView(scene, Vec2(320, 150), Size(400, 200), Size(1000, 200));
    h->setScrollDirection(FastScrollView::HORIZONTAL);
    h->scrollToTop();
    EXPECT_EQ(h->getScrollLayer()->getPosition(), Vec2(0, 0));
    const Vec2 p(320, 150);
    down(p);
    move(p + Vec2(-100, 0));  // finger left: content left
    EXPECT_FLOAT_EQ(h->getScrollLayer()->getPositionX(), -100.f);
    move(p + Vec2(-130, 0));  // last step 30 to the left: glide 300 further left
    up(p + Vec2(-130, 0));
    seconds(0.85);
    EXPECT_NEAR(h->getScrollLayer()->getPositionX(), -430.f, kTol);
    // A fling far past the end clamps at W - S.
    down(p);
    move(p + Vec2(-100, 0));
    move(p + Vec2(-200, 0));
    up(p + Vec2(-200, 0));
    seconds(0.85);
    EXPECT_NEAR(h->getScrollLayer()->getPositionX(), 400.f - 1000.f, kTol);
}

TEST_F(FastScrollViewTest, ShrinkingTheContentKeepsItsTopInPlace) {
    struct Case {
        float startY, newHeight;
        float y;          // where the layer ends
        bool animated;    // a scroll-to action runs
    };
    const Case cases[] = {
        {-700, 800, -500, false},  // at the top: the new top, still at the view's top
        {-300, 800, -100, false},  // scrolled: the top stays where it was
        {-650, 1200, -650, false}, // growing moves nothing
        {0, 400, 0, true},         // the top would land above the view: scroll to y 0
        {-200, 300, 0, false},     // as tall as the view: back to the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startY << " -> " << c.newHeight);
        scroll->setScrollSize(Size(400, 1000));
        scroll->getScrollLayer()->setPosition(Vec2(0, c.startY));
        scroll->setScrollSize(Size(400, c.newHeight));
        EXPECT_EQ(gliding(), c.animated);
        if (c.animated) seconds(1.05);
        EXPECT_NEAR(layerY(), c.y, kTol);
        EXPECT_EQ(scroll->getScrollSize(), Size(400, c.newHeight));
    }
}

TEST_F(FastScrollViewTest, ScrollToPointAnimatesWithAnEaseInOut) {
    scroll->scrollToPoint(Vec2(0, -100), true);
    ASSERT_TRUE(gliding());
    seconds(0.5);
    EXPECT_NEAR(layerY(), -400.f, kTol);  // in-out of rate 2 is half way at half time
    seconds(0.55);
    EXPECT_NEAR(layerY(), -100.f, kTol);
    scroll->scrollToPoint(Vec2(0, -300), false);
    EXPECT_FLOAT_EQ(layerY(), -300.f);
}

TEST_F(FastScrollViewTest, NestedViewsClipToTheIntersectionAndRestoreTheOuterClip) {
    // An inner view inside the outer one's content, sticking out of it on the right.
    FastScrollView* inner =
        makeView(scroll->getScrollLayer(), Vec2(400, 850), Size(200, 100), Size(200, 500));
    const Rect innerRect = inner->getViewRect();
    ASSERT_EQ(innerRect, Rect(420, 430, 200, 100));
    // A second inner view far below the outer one's rectangle: no overlap, the clip stays.
    FastScrollView* apart =
        makeView(scroll->getScrollLayer(), Vec2(100, 100), Size(50, 50), Size(50, 200));
    ASSERT_FALSE(apart->getViewRect().intersectsRect(Rect(120, 330, 400, 300)));
    engine::testing::RenderLog log;
    engine::Director::instance()->renderNow();

    std::vector<bool> switches;
    for (const auto& e : log.entries()) {
        if (e.kind == engine::testing::RenderLog::Entry::Kind::ScissorEnabled) switches.push_back(e.enabled);
    }
    const Rect outer(120, 330, 400, 300);
    const std::vector<Rect> expectedRects = {
        outer,                            // the outer view switches clipping on
        outer.intersection(innerRect),    // the inner one narrows it
        outer,                            // and restores the outer clip
        outer,                            // the disjoint one leaves it, then restores it
    };
    EXPECT_EQ(log.scissorRects(), expectedRects);
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine::Director::instance()->renderer()->scissorEnabled());
}

TEST_F(FastScrollViewTest, AnInvisibleViewDrawsNothingAndClipsNothing) {
    scroll->setVisible(false);
    engine::testing::RenderLog log;
    engine::Director::instance()->renderNow();
    EXPECT_TRUE(log.entries().empty());
}

TEST(UIUtilTest, GlobalBoundingRectAddsAncestorPositionsLessTheirAnchorOffsets) {
    engine::testing::resetDirector();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* outer = engine::Node::create();  // anchor applied, offset by 0.5 x 100
    outer->setContentSize(Size(100, 40));
    outer->setAnchorPoint(Vec2(0.5f, 0.5f));
    outer->setPosition(Vec2(200, 300));
    outer->setScale(3.f);  // ancestors' scale is not applied
    engine::Layer* ignoring = engine::Layer::create();  // ignores its anchor for position
    ignoring->setPosition(Vec2(10, 20));
    engine::Node* leaf = engine::Node::create();
    leaf->setContentSize(Size(30, 10));
    leaf->setPosition(Vec2(5, 6));
    scene->addChild(outer);
    outer->addChild(ignoring);
    ignoring->addChild(leaf);
    const Rect r = vantor::UIUtil::getGlobalBoundingRect(leaf);
    EXPECT_EQ(r, Rect(5 + 10 + 200 - 50, 6 + 20 + 300 - 20, 30, 10));
    EXPECT_EQ(vantor::UIUtil::getGlobalBoundingRect(nullptr), Rect());
    engine::testing::resetDirector();
}

}  // namespace
