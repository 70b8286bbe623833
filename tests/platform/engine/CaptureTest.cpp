// Screen capture: rendered in the requesting frame, completed on the next, a real PNG.
#include <gtest/gtest.h>

#include "platform/base/LogRecorder.h"
#include "tests/platform/engine/DrawingFixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Checks what a screen capture holds and when its callback runs. A request made inside a scene's
// update has to draw that same frame, after the updates, while its callback waits for the
// following one. The tests step frames by hand, let the callback store its arguments in locals,
// then read the PNG back from the reported path. A file that cannot be written still has to reach
// the callback, with false and the path.
class CaptureTest : public DrawingTest {};

TEST_F(CaptureTest, RendersTheRequestingFrameAndCompletesOnTheNext) {
    engine::Scene* scene = runScene();
    engine::Sprite* marker = engine::Sprite::create();
    marker->setTextureRect(engine::Rect(0, 0, 64, 64));
    // With a zero anchor the 64 x 64 marker spans the whole default view from its origin, so the
    // pixel read at (32, 32) belongs to it.
    marker->setAnchorPoint(Vec2::Zero);
    marker->setColor(engine::Rgb(0, 0, 255));
    scene->addChild(marker);

    struct Result {
        int calls = 0;
        bool ok = false;
        std::string path;
    } result;
    Probe* screen = Probe::create();
    scene->addChild(screen);
    screen->scheduleUpdate();
    screen->onUpdate = [&](float) {
        // The probe updates in each frame; this guard limits it to one request, made in the second
        // of the two frames stepped below.
        if (director()->frameCount() != 2) return;
        // The screen changes what shows, then asks for the picture in the same update.
        marker->setColor(engine::Rgb(255, 0, 0));
        engine::captureScreen(
            [&](bool ok, const std::string& path) {
                ++result.calls;
                result.ok = ok;
                result.path = path;
            },
            "shot.png");
        EXPECT_EQ(result.calls, 0) << "never inline";
    };
    step(2);
    EXPECT_EQ(result.calls, 0) << "the completion is posted to the next frame";
    // Green comes after the capture and before its callback: a picture drawn late would be green,
    // one drawn ahead of the update blue.
    marker->setColor(engine::Rgb(0, 255, 0));
    step();
    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.path, (root / "writable" / "shot.png").string());
    const auto image = engine::Image::readPng(result.path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 64);
    EXPECT_TRUE(near(image->pixel(32, 32), engine::Rgba(255, 0, 0, 255))) << "drawn after that frame's updates";
}

TEST_F(CaptureTest, FailureReportsFalseWithTheIntendedPath) {
    runScene();
    platform::testing::LogRecorder log;
    log.setEcho(false);
    bool called = false;
    // Starts as the opposite of the expected result, so the check fails unless the callback really
    // delivers false.
    bool ok = true;
    std::string path;
    const std::string target = (root / "no-such-dir" / "shot.png").string();
    engine::captureScreen([&](bool o, const std::string& p) { called = true, ok = o, path = p; }, target);
    step(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
    EXPECT_EQ(path, target);
    EXPECT_TRUE(log.contains(target));
}

TEST_F(CaptureTest, CaptureScaleChangesThePictureSize) {
    useView(40, 30);
    runScene();
    engine::testing::setCaptureScale(2.f);
    std::string path;
    engine::captureScreen([&](bool, const std::string& p) { path = p; }, "big.png");
    step(2);
    const auto image = engine::Image::readPng(path);
    ASSERT_TRUE(image);
    // The 40 x 30 view at scale 2 gives 80 x 60; the fixture's TearDown puts the scale back to 1.
    EXPECT_EQ(image->width(), 80);
    EXPECT_EQ(image->height(), 60);
}

}  // namespace
}  // namespace engine_test
