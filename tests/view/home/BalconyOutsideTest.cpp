// The balcony landscape: heights by floor, the tower's own layout, the time-of-day tint on
// the server-corrected clock, the slides through the parallax ratios, the clouds that renew
// themselves, and the draw order under an event tower's boss background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/ColorCode.h"
#include "manager/DungeonManager.h"
#include "platform/base/Clock.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Parallax.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "tests/view/home/HomeViewFixture.h"
#include "view/BalconyOutside.h"
#include "view/LandscapeStrip.h"

namespace home_view_test {
namespace {

using tovra::BalconyOutside;

// Builds balcony landscapes for chosen tower types and floors and compares positions, tints, cloud
// counts and draw order with worked values. SetUp runs the home fixture first, then writes
// pictures whose sizes enter the expected numbers and sets tower id 1234, from which the layout is
// derived. The dungeon manager and the device and server clocks are shared by the whole process,
// so tests set them before a landscape is built or updated, and TearDown puts the clocks back. The
// tint test calls updateDelta by hand, while the slide and cloud tests let the engine step frames.
class BalconyOutsideTest : public HomeViewFixture {
protected:
    void SetUp() override {
        HomeViewFixture::SetUp();
        png("image/home/common/home_sky.png", 2, 600);
        // The widths here and in the next line matter: the layout test works with strips of 2 x
        // 1000 and 2 x 900 px, so another width changes its remainders.
        png("image/home/common/home_mountain.png", 1000, 200);
        png("image/home/common/home_grassland.png", 900, 150);
        png("image/home/common/bigtower01.png", 120, 100);
        png("image/home/common/bigtower02.png", 80, 57);
        for (int i = 1; i <= 3; ++i) png("image/home/common/home_cloud0" + std::to_string(i) + ".png", 200, 80);
        png("image/dungeon/balcony/balcony_ground.png", 800, 300);
        png("image/dungeon/balcony/balcony_obj1.png", 100, 100);
        tovra::DungeonManager::getInstance()->setTowerId("1234");
        tovra::DungeonManager::getInstance()->setRequireBossBackground(false);
        // Pins local time to UTC, and tzset makes the C library take it over, so that an hour
        // given to serverTimeAt is also the local hour on a machine in another zone.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        // The fake clock goes first: platform::now() then reads the real time, and handing that
        // same time in as the server's leaves no shift for the next test.
        platform::testing::clearWallClock();
        user()->updateTimestampDifference(unsigned(platform::now()));
        HomeViewFixture::TearDown();
    }
    BalconyOutside* balcony(tovra::TowerType type, int floor) {
        BalconyOutside* b = BalconyOutside::create(type, floor);
        // EXPECT and not ASSERT, because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(b, nullptr);
        place(b, {0, 0});
        return b;
    }
    // The device clock stays at 10:00 UTC of a fixed day; the server's clock says hh:mm.
    static void serverTimeAt(int hours, int minutes) {
        constexpr int64_t kDay = 1798243200;  // 2026-12-26 00:00 UTC
        // Device first, then server, because the difference is taken between the two. For 2:00 the
        // server gets kDay + 7200 against a device at kDay + 36000, a shift of -8 hours; 17:30
        // gives +7.5 hours.
        platform::testing::setWallClock(kDay + 10 * 3600);
        user()->updateTimestampDifference(unsigned(kDay + hours * 3600 + minutes * 60));
    }
    // Adds the parent's offset to the layer's own, so the result is the same whichever of the two
    // carries a slide. Holds while the parent is neither scaled nor turned.
    static engine::Vec2 inParallaxParent(const engine::Node* layer) {
        return layer->getParent()->getPosition() + layer->getPosition();
    }
};

TEST_F(BalconyOutsideTest, TheLandscapeSinksSixtyPixelsEveryThreeFloors) {
    struct Case {
        int floor, offset;
    };
    // The offset is 710 - 60 x (floor / 3) in whole numbers: floor 2 gives 710 - 0, floor 3 gives
    // 650 and floor 60 gives 710 - 1200 = -490, below zero.
    for (const Case& c : {Case{1, 710}, Case{2, 710}, Case{3, 650}, Case{60, -490}}) {
        EXPECT_EQ(BalconyOutside::heightOffsetOf(c.floor), c.offset);
        BalconyOutside* b = balcony(tovra::TOWER_TYPE_PLAYER, c.floor);
        for (engine::Node* layer : {b->getFarLayer(), b->getMiddleLayer(), b->getNearLayer()}) {
            EXPECT_EQ(inParallaxParent(layer), engine::Vec2(320, float(c.offset))) << c.floor;
        }
    }
}

TEST_F(BalconyOutsideTest, EachTowerHasItsOwnLayoutEveryTime) {
    BalconyOutside* first = balcony(tovra::TOWER_TYPE_PLAYER, 4);
    BalconyOutside* again = balcony(tovra::TOWER_TYPE_PLAYER, 4);
    // 1234 mod (2 x 1000 - 800), mod (2 x 900 - 800), mod 200.
    EXPECT_FLOAT_EQ(first->getMountains()->getPositionX(), -400 - 34.f);
    // The remainders are 1234 mod 1200 = 34 for the mountains, 1234 mod 1000 = 234 for the
    // grassland and 1234 mod 200 = 34 for the tower. The first two push the strips left from -400,
    // the last moves the tower right from 200.
    EXPECT_FLOAT_EQ(first->getGrassland()->getPositionX(), -400 - 234.f);
    EXPECT_FLOAT_EQ(first->getBigTower()->getPositionX(), 34 + 200.f);
    EXPECT_EQ(again->getMountains()->getPosition(), first->getMountains()->getPosition());
    EXPECT_EQ(again->getGrassland()->getPosition(), first->getGrassland()->getPosition());
    EXPECT_EQ(again->getBigTower()->getPosition(), first->getBigTower()->getPosition());
    // Nine pieces and the base, the base last.
    EXPECT_EQ(first->getBigTower()->getChildren().size(), 10u);
    // The list starts with the top piece: counted from 0 at y 289 in steps of 50, piece 8 stands
    // at 689.
    EXPECT_FLOAT_EQ(first->getBigTower()->getChildren().front()->getPositionY(), 289 + 8 * 50.f);

    tovra::DungeonManager::getInstance()->setTowerId("77");
    EXPECT_FLOAT_EQ(balcony(tovra::TOWER_TYPE_PLAYER, 4)->getMountains()->getPositionX(), -477.f);

    // Event towers: landscape without the big tower; central: ground and object; others: none.
    BalconyOutside* event = balcony(tovra::TOWER_TYPE_EVENT, 1);
    EXPECT_NE(event->getMountains(), nullptr);
    EXPECT_EQ(event->getBigTower(), nullptr);
    BalconyOutside* central = balcony(tovra::TOWER_TYPE_CENTRAL, 1);
    EXPECT_NE(central->getSky(), nullptr);
    EXPECT_EQ(central->getMountains(), nullptr);
    BalconyOutside* underground = balcony(tovra::TOWER_TYPE_UNDERGROUND, 1);
    EXPECT_EQ(underground->getSky(), nullptr);
    EXPECT_EQ(underground->getCloudCount(), 16);
}

TEST_F(BalconyOutsideTest, TimeOfDayTintFollowsTheServerClock) {
    setFade(false);
    BalconyOutside* plain = balcony(tovra::TOWER_TYPE_PLAYER, 1);
    serverTimeAt(2, 0);
    plain->updateDelta(0.5f);
    plain->updateDelta(2.0f);
    EXPECT_EQ(plain->getOverlay()->getOpacity(), 0);
    EXPECT_EQ(plain->getSky()->getColor(), engine::Rgb(255, 255, 255));

    setFade(true);
    BalconyOutside* b = balcony(tovra::TOWER_TYPE_PLAYER, 1);
    struct Case {
        const char* name;
        int hours, minutes;
    };
    // The expected values come from ColorCode at the same timestamp, so the loop proves which
    // clock and tables the view uses, not the colours themselves.
    for (const Case& c : {Case{"night", 2, 0}, Case{"dawn", 6, 30}, Case{"day", 12, 0}, Case{"dusk", 17, 30}}) {
        serverTimeAt(c.hours, c.minutes);
        // The first call after a second tints at once, whatever its dt.
        b->updateDelta(1.01f);
        const int64_t now = user()->getCurrentTimestamp();
        EXPECT_EQ(b->getOverlay()->getOpacity(), tovra::ColorCode::getFadeOpacityByTime(now)) << c.name;
        EXPECT_EQ(b->getOverlay()->getColor(), tovra::ColorCode::getFadeColorByTime(now)) << c.name;
        EXPECT_EQ(b->getSky()->getColor(), tovra::ColorCode::getSkyColorByTime(now)) << c.name;
    }
    // Within the second nothing changes; past it the new time shows.
    const engine::Rgb dusk = b->getOverlay()->getColor();
    serverTimeAt(2, 0);
    const int64_t night = user()->getCurrentTimestamp();
    // Guards the checks below: were the two colours equal, an update that came too early or not at
    // all would go unnoticed.
    ASSERT_NE(tovra::ColorCode::getFadeColorByTime(night), dusk);
    b->updateDelta(0.5f);
    EXPECT_EQ(b->getOverlay()->getColor(), dusk);
    b->updateDelta(0.6f);
    EXPECT_EQ(b->getOverlay()->getColor(), tovra::ColorCode::getFadeColorByTime(night));
    // Day and night differ: the device's own clock (10:00) would have shown day.
    EXPECT_NE(tovra::ColorCode::getFadeOpacityByTime(night), tovra::ColorCode::getFadeOpacityByTime(platform::now()));

    // The first tint also comes on a fresh landscape's first frame.
    BalconyOutside* fresh = balcony(tovra::TOWER_TYPE_UNDERGROUND, 1);
    // One sixtieth is far below a second, so the wait must not hold back the first update. An
    // underground landscape has no sky, so the tint must also work with the overlay alone.
    fresh->updateDelta(1.f / 60);
    EXPECT_EQ(fresh->getOverlay()->getOpacity(), tovra::ColorCode::getFadeOpacityByTime(user()->getCurrentTimestamp()));
}

TEST_F(BalconyOutsideTest, SlidesMoveTheLayersByTheirRatios) {
    BalconyOutside* b = balcony(tovra::TOWER_TYPE_PLAYER, 1);
    b->moveRight();
    seconds(0.35f);
    EXPECT_NEAR(inParallaxParent(b->getFarLayer()).x, 320 - 6.f, 1e-3f);
    EXPECT_NEAR(inParallaxParent(b->getMiddleLayer()).x, 320 - 12.f, 1e-3f);
    EXPECT_NEAR(inParallaxParent(b->getNearLayer()).x, 320 - 20.f, 1e-3f);
    b->moveLeft();
    // Two calls with no frame between them must add up: from 300 the near layer goes 2 x 20 px to
    // 340. If the second replaced the first, it would stop at 320.
    b->moveLeft();
    seconds(0.35f);
    EXPECT_NEAR(inParallaxParent(b->getNearLayer()).x, 340.f, 1e-3f);
    // It fades in from black on its first frames.
    EXPECT_EQ(b->getParallax()->getOpacity(), 255);
    EXPECT_EQ(b->getParallax()->getColor(), engine::Rgb(255, 255, 255));
}

TEST_F(BalconyOutsideTest, SixteenCloudsRemainThroughTenMinutes) {
    BalconyOutside* b = balcony(tovra::TOWER_TYPE_PLAYER, 1);
    EXPECT_EQ(b->getCloudCount(), 16);
    for (int minute = 0; minute < 10; ++minute) {
        seconds(60.f);
        EXPECT_EQ(b->getCloudCount(), 16) << minute;
    }
    for (engine::Node* holder : {b->getNearCloudHolder(), b->getFarCloudHolder()}) {
        for (engine::Node* cloud : holder->getChildren()) {
            // A renewal that started a new action while the old one still ran would show as two
            // here.
            EXPECT_EQ(cloud->numberOfRunningActions(), 1u);
            // Low clouds near, high clouds far.
            EXPECT_EQ(cloud->getPositionY() < 500, holder == b->getNearCloudHolder());
        }
    }
}

TEST_F(BalconyOutsideTest, UnderABossBackgroundTheLandscapeLiesBehindTheRoom) {
    tovra::DungeonManager::getInstance()->setRequireBossBackground(true);
    // The scene's black layer (-3), the landscape (-2), the boss picture (-1), the room (0).
    engine::LayerColor* black = engine::LayerColor::create(engine::Rgba(0, 0, 0, 255), 640, 960);
    black->setGlobalZOrder(-3);
    png("image/boss.png", 100, 100);
    png("image/room.png", 100, 100);
    engine::Sprite* boss = engine::Sprite::create("image/boss.png");
    boss->setGlobalZOrder(-1);
    engine::Sprite* room = engine::Sprite::create("image/room.png");
    // Added in the opposite order, so that only the global z can sort them.
    place(room, {320, 480});
    place(boss, {320, 480});
    BalconyOutside* b = balcony(tovra::TOWER_TYPE_EVENT, 1);
    place(black, {0, 0});
    seconds(0.4f);

    engine::Renderer renderer;
    root->visit(renderer, engine::AffineTransform::Identity, 0);
    const auto drawn = renderer.render();
    // A node that was not drawn gets drawn.size(), above any real index. With the room asserted as
    // drawn, the chain of less-than checks below also proves that the other nodes were drawn.
    auto indexOf = [&](const engine::Node* n) {
        return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
    };
    // The near holder may be empty; all 16 clouds then lie in the far one, so its first child
    // exists.
    const auto cloud = b->getNearCloudHolder()->getChildren().empty() ? b->getFarCloudHolder()->getChildren().front()
                                                                      : b->getNearCloudHolder()->getChildren().front();
    const auto mountain = b->getMountains()->getChildren().front();
    ASSERT_LT(indexOf(room), long(drawn.size()));
    EXPECT_LT(indexOf(black), indexOf(mountain));
    EXPECT_LT(indexOf(black), indexOf(cloud));
    EXPECT_LT(indexOf(mountain), indexOf(boss));
    EXPECT_LT(indexOf(cloud), indexOf(boss));
    EXPECT_LT(indexOf(b->getSky()), indexOf(boss));
    EXPECT_LT(indexOf(boss), indexOf(room));
    EXPECT_FLOAT_EQ(b->getOverlay()->getGlobalZOrder(), -2.f);
    // The flag lives in a process-wide manager and would otherwise outlast this test.
    tovra::DungeonManager::getInstance()->setRequireBossBackground(false);
}

}  // namespace
}  // namespace home_view_test
