// A few rendered pixels of the home field views: blocks above the climbable part drawn in full
// colour, a decoration only where its block's picture is opaque, and the balcony's night
// overlay darkening the sky.
#include <gtest/gtest.h>

#include "manager/DungeonManager.h"
#include "platform/base/Clock.h"
#include "platform/engine/Capture.h"
#include "platform/engine/LayerColor.h"
#include "tests/view/home/HomeViewFixture.h"
#include "ui/CommonButton.h"
#include "view/BalconyOutside.h"
#include "view/Tower.h"

namespace home_view_test {
namespace {

class HomeRenderTest : public HomeViewFixture {
protected:
    // Takes y in scene coordinates, counted up from the bottom, and turns it into an image row
    // counted down from the top of a 960-pixel-high capture: y = 0 reads row 959, y = 630 reads
    // row 329.
    static engine::Rgba at(const engine::Image& image, int x, int y) { return image.pixel(x, 960 - 1 - y); }
};

TEST_F(HomeRenderTest, HighBlocksInFullColourAndDecorationsOnlyWhereTheBlockIsOpaque) {
    png("image/home/tower/tower_1_1.png", 200, 90);
    png("image/home/tower/tower_1_2.png", 200, 75);
    png("image/home/tower/tower_0_1.png", 200, 90);
    // The plain base: opaque on its left half only.
    package->writePng("image/home/tower/tower_0_2.png", 200, 75, [](int x, int) {
        // Alpha 0 on the right half is what the decoration is tested against: one picture gives
        // both an opaque and a transparent sample in the same block.
        return x < 100 ? engine::Rgba(255, 255, 255, 255) : engine::Rgba(0, 0, 0, 0);
    });
    png("image/decoration/w8_s.png", 200, 75, engine::Rgba(255, 0, 0, 255));
    // Sits behind the tower at z -1, so a pixel nothing covers reads exactly (0, 0, 80), which
    // tells it apart from undrawn black.
    root->addChild(engine::LayerColor::create(engine::Rgba(0, 0, 80, 255)), -1);

    auto* tower = tovra::Tower::create(tovra::TOWER_TYPE_CENTRAL, 1);
    tower->setTowerCount(24);
    // Blocks 23 and 24 (indices 22, 23) on the screen.
    place(tower, {320, 600 - tower->getBlock(22)->getPositionY()});
    tower->setDecorationAt(23, 8);
    frames(1);
    const engine::Image image = engine::testing::captureToImage();
    const int high = 600 + 30;
    const engine::Rgba block23 = at(image, 320, high);
    EXPECT_EQ(block23.r, 255);
    EXPECT_EQ(block23.g, 255);
    EXPECT_EQ(block23.b, 255);
    // Block 22 stands at y = 600, so adding the distance between the two blocks gives block 23's
    // height on the screen, and 30 more lands inside its picture.
    const int decorated = int(600 + tower->getBlock(23)->getPositionY() - tower->getBlock(22)->getPositionY()) + 30;
    // The samples lie 50 pixels either side of the tower's centre line at x = 320, where the base
    // changes from opaque to transparent.
    const engine::Rgba left = at(image, 270, decorated);
    const engine::Rgba right = at(image, 370, decorated);
    // Pure red multiplied by the white base stays red, so red must be high and green low.
    EXPECT_GT(left.r, 200) << "the decoration multiplies the opaque base";
    EXPECT_LT(left.g, 100);
    EXPECT_EQ(right.r, 0) << "nothing where the base is transparent";
    EXPECT_EQ(right.b, 80);
}

TEST_F(HomeRenderTest, TheNightOverlayDarkensTheBalconySky) {
    png("image/home/common/home_sky.png", 2, 600);
    for (int i = 1; i <= 3; ++i) png("image/home/common/home_cloud0" + std::to_string(i) + ".png", 2, 2);
    setFade(true);
    tovra::DungeonManager::getInstance()->setRequireBossBackground(false);
    setenv("TZ", "UTC", 1);
    // The C library takes up a changed TZ at this call; with UTC the hours below mean the same on
    // any machine.
    tzset();
    constexpr int64_t kDay = 1798243200;  // 2026-12-26 00:00 UTC
    platform::testing::setWallClock(kDay + 12 * 3600);
    struct Case {
        int hour;
        engine::Rgba pixel;
    };
    Case cases[] = {{12, {}}, {2, {}}};
    for (Case& c : cases) {
        // The wall clock stays pinned at noon for both cases, so this time alone sets them apart:
        // for hour 2 it lies ten hours before the pinned clock.
        user()->updateTimestampDifference(unsigned(kDay + c.hour * 3600));
        auto* balcony = tovra::BalconyOutside::create(tovra::TOWER_TYPE_CENTRAL, 1);
        place(balcony, {0, 0});
        seconds(0.4f);
        balcony->updateDelta(1.f / 60);
        frames(1);
        c.pixel = at(engine::testing::captureToImage(), 320, 700);
        // Takes this case's balcony away before the next one is built, so the second capture holds
        // a single balcony.
        balcony->removeFromParent();
    }
    platform::testing::clearWallClock();
    // Runs after the real clock is back and passes that clock's own reading, so the ten-hour
    // offset of the last case does not reach later tests.
    user()->updateTimestampDifference(unsigned(platform::now()));
    const auto brightness = [](const engine::Rgba& p) { return p.r + p.g + p.b; };
    EXPECT_GT(brightness(cases[0].pixel), 0);
    EXPECT_LT(brightness(cases[1].pixel), brightness(cases[0].pixel)) << "night is darker than noon";
}

}  // namespace
}  // namespace home_view_test
