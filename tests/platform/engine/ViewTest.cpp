/*
 * Checks how a view fits a design size to the device's frame and converts pixels to design units.
 * The policy fixes one side, the other follows from the frame's proportions, and a change of
 * screen size repeats the fit.
 */
#include "EngineFixture.h"

using namespace engine;
using namespace engine_test;

TEST_F(EngineTest, DesignResolutionRoundsTheAdjustedSideUp) {
    struct Case {
        float w, h;
        FitPolicy policy;
        Size expected;
    };
    // Fixed height keeps 960 and derives the width: 960 * 1536 / 2048 = 720.
    const Case cases[] = {
        {1080, 1920, FitPolicy::FixedWidth, Size(640, 1138)},   // 1137.78 rounds up
        {1536, 2048, FitPolicy::FixedHeight, Size(720, 960)},
        {640, 960, FitPolicy::FixedWidth, Size(640, 960)},      // exact: no spurious round-up
        {640, 960, FitPolicy::FixedHeight, Size(640, 960)},
        {1080, 1920, FitPolicy::FixedHeight, Size(540, 960)},
    };
    for (const Case& c : cases) {
        auto* view = View::create("My Game");
        view->setFrameSize(c.w, c.h);
        view->setDesignResolution(640, 960, c.policy);
        EXPECT_EQ(view->designResolution(), c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(view->visibleSize(), c.expected);
        EXPECT_EQ(view->visibleOrigin(), Vec2(0, 0));
    }
}

TEST_F(EngineTest, TouchPixelsMapToDesignUnits) {
    auto* view = View::create("My Game");
    EXPECT_EQ(view->title(), "My Game");
    view->setFrameSize(1080, 1920);
    view->setDesignResolution(640, 960, FitPolicy::FixedWidth);
    director()->setView(view);
    EXPECT_EQ(director()->view(), view);
    EXPECT_EQ(director()->winSize(), Size(640, 1138));
    // Pixel y grows downward and world y upward, so pixel row 0 is the top, 1138.
    const Vec2 world = view->pixelToWorld(Vec2(540, 0));  // top centre of the device
    EXPECT_NEAR(world.x, 320, 1e-3);
    EXPECT_NEAR(world.y, 1138, 1e-3);
    // View y keeps growing downward and is not rounded: 1920 * 640 / 1080 = 1137.78.
    const Vec2 inView = view->pixelToView(Vec2(1080, 1920));
    EXPECT_NEAR(inView.x, 640, 1e-3);
    EXPECT_NEAR(inView.y, 1137.78, 1e-2);

    struct App : Application {};
    App app;
    // 640 * 2048 / 1536 = 853.33, rounded up to 854.
    app.onScreenSizeChanged(1536, 2048);  // the view follows and refits
    EXPECT_EQ(view->frameSize(), Size(1536, 2048));
    EXPECT_EQ(view->designResolution(), Size(640, 854));
}
