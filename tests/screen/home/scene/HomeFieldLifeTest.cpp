// The home field's life and frame step: clouds and their shadows, fog, the earthquake, the
// flying shop's first flight with its propeller sound, tower growth, and the wallet-help and
// buy-gems global events.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "platform/base/Clock.h"
#include "manager/ScenarioManager.h"
#include "app/BGM.h"
#include "app/BgmManager.h"
#include "app/SeManager.h"
#include "store/UserSettingManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "platform/engine/RefCounted.h"
#include "screen/shop/GemListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "platform/dispatch/DispatchTesting.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"
#include "ui/UseGemPanel.h"
#include "view/FieldScrollNode.h"
#include "view/Shop.h"
#include "view/Tower.h"
#include "view/Warpzone.h"

namespace home_scene_test {
namespace {

using audio::testing::Recorder;
using tovra::HomeScene;

// Base for the tests that let the home field run. The fixture it extends builds the scene, while
// this class adds a repeatable random stream, a child count by layer tag and a coarse time step
// for simulating whole minutes cheaply.
class HomeFieldLifeTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // A fixed seed makes the draws from this generator the same in each run. It comes after
        // the base set-up, so draws made there don't shift the sequence the test body sees.
        tovra::RandomManager::getInstance()->views().seed(7);
    }
    // Tells a missing layer (-1) from an empty one (0). Tests use both: the central field has no
    // fog layer and gives -1, while fog that was cleared leaves its layer behind and gives 0.
    // Adding two counts is therefore only meaningful when both layers exist.
    static int childCount(HomeScene* home, int tag) {
        engine::Node* layer = home->getFieldNode()->getChildByTag(tag);
        return layer ? int(layer->getChildren().size()) : -1;
    }
    // Call this before reading the live object count; otherwise objects that merely wait in the
    // pool would be counted as alive.
    static void drainReleasePool() { engine::testing::drainReleasePool(); }
    // Steps `s` simulated seconds in half-second frames.
    static void fast(float s) { engine::testing::stepFrames(int(s * 2.f), 0.5f); }
};

TEST_F(HomeFieldLifeTest, CloudsRenewAndCastShadowsOnlyWhenNear) {
    // One row per kind of field: how many clouds it must hold at every check, front and back
    // together, and whether it has a shadow layer at all.
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        int clouds;
        bool shadows;
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and each scene is
    // created only when the loop reaches its row.
    const Case cases[] = {
        {"own", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, 8, true},
        {"central", [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); }, 16, false},
    };
    for (const Case& c : cases) {
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr) << c.name;
        auto clouds = [home] { return childCount(home, HomeScene::TAG_FRONT_CLOUDS) + childCount(home, HomeScene::TAG_BACK_CLOUDS); };
        // Counts clouds below y = 80 in both layers, adding each comparison as 0 or 1. With three
        // such clouds in front and two behind it gives 5, and five shadows are expected. It is
        // worked out anew at each check because the clouds' heights change as they are renewed.
        auto nearClouds = [home] {
            int n = 0;
            for (int tag : {HomeScene::TAG_FRONT_CLOUDS, HomeScene::TAG_BACK_CLOUDS}) {
                for (engine::Node* cloud : home->getFieldNode()->getChildByTag(tag)->getChildren()) n += cloud->getPositionY() < 80.f;
            }
            return n;
        };
        EXPECT_EQ(clouds(), c.clouds) << c.name;
        if (c.shadows) {
            EXPECT_EQ(childCount(home, HomeScene::TAG_CLOUD_SHADOWS), nearClouds()) << c.name;
        } else {
            // -1 demands that the layer was never made; an empty layer would give 0 and fail.
            EXPECT_EQ(childCount(home, HomeScene::TAG_CLOUD_SHADOWS), -1) << c.name;
            EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), -1) << c.name;
        }
        // Ten minutes: every cloud crossed the field several times and was renewed.
        // Objects alive (nodes and actions) stay flat; only the shadows' number varies a little.
        fast(60.f);
        // The baseline is taken after a first minute has passed, so that what the scene sets up
        // early on is not mistaken for growth later.
        drainReleasePool();
        // Kept as a signed long so that the later difference may fall below zero before its
        // absolute value is taken.
        const long objects = long(engine::testing::liveObjectCount());
        for (int minute = 0; minute < 10; ++minute) {
            fast(60.f);
            EXPECT_EQ(clouds(), c.clouds) << c.name << " minute " << minute;
            if (c.shadows) {
                EXPECT_EQ(childCount(home, HomeScene::TAG_CLOUD_SHADOWS), nearClouds()) << c.name;
            }
        }
        drainReleasePool();
        // The bound works in both directions. Eight clouds renewed three times make 24 renewals,
        // so losing even one object at each renewal would already go past 16.
        EXPECT_LE(std::labs(long(engine::testing::liveObjectCount()) - objects), 16) << c.name;
    }
}

TEST_F(HomeFieldLifeTest, FogRollsUntilClearedAndNeverReturns) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    home->resetFog();
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 5);
    // Ten minutes in 1200 frames: fog pieces that roll out of the field must be replaced one for
    // one to keep the count at five.
    fast(600.f);
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 5);
    home->clearFog();
    fast(3.5f);
    // The expected value is 0, not -1: clearing removes the five pieces but the layer itself
    // stays.
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 0);
    // Five more minutes show that no rolling step left running puts new pieces into the empty
    // layer.
    fast(300.f);
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 0);
}

TEST_F(HomeFieldLifeTest, QuakeEndsAtTheRestingPlace) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    tovra::SE::clearPlayedForTesting();
    // A counter instead of a flag, so that a callback run twice fails the test as well as one that
    // never runs. The other tests here count their callbacks in the same way.
    int done = 0;
    home->quake([&done] { ++done; });
    // Has to be an ASSERT: the next line calls front(), which is undefined on an empty list.
    ASSERT_FALSE(tovra::SE::playedForTesting().empty());
    EXPECT_EQ(tovra::SE::playedForTesting().front().name, "se_quake");
    seconds(1.5f);
    // The field must be off its resting place at 1.5 s. The callback is still pending at 3.5 s and
    // has run once by 5.5 s, when the position must equal the starting point exactly, with no
    // leftover offset.
    EXPECT_NE(home->getFieldNode()->getPosition(), engine::Vec2(320.f, 480.f));
    seconds(2.f);
    EXPECT_EQ(done, 0);
    seconds(2.f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(home->getFieldNode()->getPosition(), engine::Vec2(320.f, 480.f));
}

// Adds a scripted audio kit to the field tests. The recorder logs what the kit is asked to do, so
// tests can check which tracks were opened, which volumes were set and how many sounds are alive.
class HomeSoundTest : public HomeFieldLifeTest {
protected:
    // The kit stays up for the rest of the run: the sound-effect facade keeps its bank.
    static void SetUpTestSuite() {
        // A static function of the same name hides the base one, so the base suite set-up runs
        // only because it is called here.
        HomeFieldLifeTest::SetUpTestSuite();
        // The propeller and the three tracks are scripted before the kit starts, so they are known
        // by the time anything asks for them.
        audio::testing::Script::bankSound("se_propeller");
        for (const char* track : {"bgm_home", "bgm_home_intro", "bgm_home_ambient"}) {
            audio::testing::Script::stream(std::string("sound/") + track + ".ogg");
        }
        audio::Kit::init(audio::Config{});
    }
    void SetUp() override {
        HomeFieldLifeTest::SetUp();
        // Effects have to be on before the sound facade is initialised further down. With them off
        // the flight gets no sound object, as the end of NoPropellerOutlivesTheScene shows.
        tovra::UserSettingManager::getInstance()->setSE(true);
        tovra::SeManager::getInstance()->resetForTesting();
        // The bank under the name the asset lookup gives it (the packaged folder's when the
        // test wrote no file of its own).
        audio::testing::Script::bank(tovra::AssetPathLookup::getAssetPath("sound/default.ckb"));
        tovra::SE::init();
        frames(2);
        // Cleared last, so that events caused by loading the bank don't appear in what a test
        // reads.
        Recorder::clear();
    }
    // Both managers are singletons that outlive a test, so they are reset and effects switched off
    // before the base class takes down the rest.
    void TearDown() override {
        tovra::SeManager::getInstance()->resetForTesting();
        tovra::BgmManager::getInstance()->resetForTesting();
        tovra::UserSettingManager::getInstance()->setSE(false);
        installStory("");
        HomeFieldLifeTest::TearDown();
    }
    // Frames with the music's own step, as the application runs it.
    static void play(float s) {
        // The added half rounds to the nearest frame. 4.2f * 60 comes out slightly under 252 in
        // float and would be cut to 251 frames; with the half it gives 252.
        for (int i = 0; i < int(s * 60.f + 0.5f); ++i) {
            frames(1);
            tovra::BGM::update(view_test::kFrame);
        }
    }
    // The tracks opened so far, by name.
    static std::vector<std::string> tracks() {
        // Keeps the order of opening and any repeats, counted from the last Recorder::clear().
        // Comparing the whole list therefore also proves that no other track was opened in
        // between.
        std::vector<std::string> names;
        for (const auto& e : Recorder::of("openStream")) {
            // "sound/bgm_home.ogg" becomes "bgm_home.ogg". A name without a slash gives npos, and
            // npos + 1 wraps to 0, so the whole name is kept.
            const size_t slash = e.name.rfind('/');
            names.push_back(e.name.substr(slash + 1));
        }
        return names;
    }
    // Volumes in the order they were set, so a test can check the propeller's steps as a sequence
    // as well as its final level.
    static std::vector<double> propellerVolumes() {
        std::vector<double> v;
        for (const auto& e : Recorder::of("setVolume", "se_propeller")) v.push_back(e.value);
        return v;
    }
};

TEST_F(HomeSoundTest, FirstFlightLandsOnItsBaseAndReleasesItsSound) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    Recorder::clear();
    // Sounds are compared with a baseline instead of zero, because the kit is shared by the whole
    // suite.
    const int liveBefore = audio::testing::liveSoundCount();
    int done = 0;
    home->shopFirst([&done] { ++done; });
    ASSERT_NE(home->getFlightSound(), nullptr);
    EXPECT_EQ(home->getFlightSound()->getLoopCount(), -1);
    tovra::Shop* shop = home->getShop();
    // Marks of the flight: far until 5 s, near after; the sound ends at 13 s before the drop,
    // the landing at 13.5 s and the spring back at 14.1 s.
    seconds(4.9f);
    EXPECT_FLOAT_EQ(shop->getScale(), 0.3f);
    seconds(0.2f);
    EXPECT_EQ(shop->getLocalZOrder(), 100);
    // The steps add up to 12.9 s here, then 13.1 s and 14.2 s, which brackets the end of the sound
    // at 13 s and passes the spring back at 14.1 s. A change to one wait shifts all the later
    // checks.
    seconds(7.8f);
    EXPECT_NE(home->getFlightSound(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(home->getFlightSound(), nullptr);
    EXPECT_EQ(done, 0);
    seconds(1.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shop->getPosition(), engine::Vec2(230.f, -280.f));
    EXPECT_FLOAT_EQ(shop->getScale(), 1.f);
    const std::vector<double> volumes = propellerVolumes();
    // Must stop the test on failure, since the next lines index the list. Exactly three settings
    // are allowed, each louder than the one before.
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_NEAR(volumes[0], 0.001, 1e-6);
    EXPECT_NEAR(volumes[1], 0.01, 1e-6);
    EXPECT_NEAR(volumes[2], 0.04, 1e-6);
    // Being back at the baseline shows the sound was destroyed; a null getFlightSound() alone
    // would only show that the scene had let go of it.
    EXPECT_EQ(audio::testing::liveSoundCount(), liveBefore);
    EXPECT_EQ(home->getLockCount(), 0);
}

TEST_F(HomeSoundTest, NoPropellerOutlivesTheScene) {
    // The scene has two ways to own a propeller sound, the first flight and the hovering standby.
    // Each is cut off by a scene change while its sound is still alive.
    for (bool hovering : {false, true}) {
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        const int liveBefore = audio::testing::liveSoundCount();
        if (hovering) {
            home->shopStandby(HomeScene::SHOP_STATE_HOVERING);
            home->shopStandby(HomeScene::SHOP_STATE_HOVERING);  // the second frees the first
            EXPECT_EQ(audio::testing::liveSoundCount(), liveBefore + 1);
        } else {
            // The flight is started without a callback and stopped at 2 s, long before the 13 s at
            // which it would release the sound itself.
            home->shopFirst(nullptr);
            seconds(2.f);
            EXPECT_EQ(audio::testing::liveSoundCount(), liveBefore + 1);
        }
        // Replacing the running scene with an empty one, then stepping two frames, gives the old
        // scene time to be destroyed along with its sound.
        engine::testing::setRunningScene(engine::Scene::create());
        frames(2);
        EXPECT_EQ(audio::testing::liveSoundCount(), liveBefore) << hovering;
    }
    // With effects off there is no sound and the flight still ends.
    tovra::UserSettingManager::getInstance()->setSE(false);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    int done = 0;
    home->shopFirst([&done] { ++done; });
    EXPECT_EQ(home->getFlightSound(), nullptr);
    // Just past the 14.1 s spring back, so the flight keeps its usual length even though there is
    // no sound to pace it.
    seconds(14.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(HomeFieldLifeTest, TowerGrowthKeepsOrSlidesTheButtons) {
    setTower(12, 1000);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    seconds(1.f);
    const int heightBefore = home->getFieldScrollNode()->getHeight();
    const int blockHeight = home->getTower()->getBlockHeight();
    // Moves the field to a recognisable height; addTower must remember this 300 and hand it to the
    // scroll node as its current position.
    home->getFieldNode()->setPositionY(300.f);
    int done = 0;
    // The player's data grows first, because addTower is told only the kind of tower and not the
    // new height.
    setTower(15, 1000);
    home->addTower(tovra::TOWER_TYPE_PLAYER, [&done] { ++done; });
    EXPECT_TRUE(home->isLock());
    EXPECT_FLOAT_EQ(home->getMemorizedHeight(), 300.f);
    EXPECT_FLOAT_EQ(home->getFieldScrollNode()->getCurrentY(), 300.f);
    // One block more, and 80 less than the height the scene set at its construction.
    EXPECT_EQ(home->getFieldScrollNode()->getHeight(), heightBefore + blockHeight - 80);
    // Read while the tower is growing, then compared at 0.6 s and after the end. At 0.6 s the duel
    // tower's menu below is fully out at -240, so the same moment shows both behaviours.
    const float menuY = home->getChildByTag(HomeScene::TAG_MENU_BUTTON)->getPositionY();
    seconds(0.6f);
    EXPECT_FLOAT_EQ(home->getChildByTag(HomeScene::TAG_MENU_BUTTON)->getPositionY(), menuY);
    seconds(8.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(home->isLock());
    // Checked along with the lock itself: an unlock too many would leave isLock() false and go
    // unnoticed without this count.
    EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    EXPECT_FLOAT_EQ(home->getChildByTag(HomeScene::TAG_MENU_BUTTON)->getPositionY(), menuY);

    // Other kinds slide the menu out and back in.
    HomeScene* duel = run(HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE));
    ASSERT_NE(duel, nullptr);
    seconds(1.f);
    // The counter is shared by both halves of the test, so it starts again from zero for the duel
    // tower.
    done = 0;
    duel->addTower(tovra::TOWER_TYPE_DUEL, [&done] { ++done; });
    seconds(0.6f);
    EXPECT_FLOAT_EQ(duel->getChildByTag(HomeScene::TAG_MENU_BUTTON)->getPositionY(), -240.f);
    seconds(8.f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(duel->getChildByTag(HomeScene::TAG_MENU_BUTTON)->getPositionY(), 80.f);
    EXPECT_FALSE(duel->isLock());
}

TEST_F(HomeFieldLifeTest, WalletHelpAndBuyGemsHoldTheButtonsUntilClosed) {
    // The gem list asks the game server for its products: the loopback one refuses, so the list
    // fails the same way in every build and test order (not on a lookup of the default host).
    struct RefusingStore : SceneServer {
        RefusingStore() {
            start();
            server.queueAnswer("kivolib/api/product_list/get",
                               platform::testing::GameServerFixture::Answer::errorList("99999"));
        }
        // Runs on an early return from a failed ASSERT too, so the server doesn't stay up for the
        // tests that follow.
        ~RefusingStore() { stop(); }
    } store;
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    seconds(1.f);
    CommonButton* help = home->getWalletHelpButton();
    CommonButton* plus = home->getGemPanel()->getPlusButton();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(plus, nullptr);
    struct Case {
        int code;
        bool gemList;
    };
    for (Case c : {Case{HomeScene::EVENT_WALLET_HELP, false}, Case{49, true}}) {
        tovra::EventManager::getInstance()->setEvent(c.code, 0);  // a global event, as the screens post it
        frames(2);
        // A cleared event shows that the home scene consumed it within two frames. Code 77 near
        // the end is the counterpart: it must still be there after the same wait.
        EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 0) << c.code;
        if (c.gemList) {
            // The gem list, whose list fails here where no store answers: its error shows over
            // it, and closing the error closes the list.
            engine::Weak<tovra::GemListState> gems(nullptr);
            // The list is found among the scene's children, since its error dialog will cover it.
            // The weak pointer turns null when the list is destroyed, so its closing can be
            // checked without touching freed memory.
            for (engine::Node* child : StateManager::getInstance()->getScene()->getChildren()) {
                if (auto* g = dynamic_cast<tovra::GemListState*>(child)) gems = g;
            }
            // Each round lets background work finish and then steps one frame for its result to
            // arrive. The limit of 300 rounds turns a dialog that never shows into a failure
            // instead of a hang.
            for (int i = 0; i < 300 && dynamic_cast<tovra::MessageDialog*>(top()) == nullptr; ++i) {
                dispatch::testing::waitBackgroundIdle();
                frames(1);
            }
            // Exactly one product request is allowed, so a second one sent after the refusal would
            // fail here.
            int asked = 0;
            for (const auto& r : store.server.requests()) asked += r.action == "kivolib/api/product_list/get";
            EXPECT_EQ(asked, 1);
            ASSERT_NE(gems.get(), nullptr);
            EXPECT_EQ(gems->getOpenedBy(), 2);
            EXPECT_FALSE(help->getActive()) << c.code;
            EXPECT_FALSE(plus->getActive()) << c.code;
            frames(40);
            closeTop(0, 0);
            EXPECT_EQ(gems.get(), nullptr);
        } else {
            ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(top()), nullptr);
            EXPECT_FALSE(help->getActive()) << c.code;
            EXPECT_FALSE(plus->getActive()) << c.code;
            closeTop(0, 0);
        }
        // Reached from both branches: whichever screen the event opened, closing it must give both
        // buttons back.
        EXPECT_TRUE(help->getActive()) << c.code;
        EXPECT_TRUE(plus->getActive()) << c.code;
    }
    // Other codes stay for the controller.
    tovra::EventManager::getInstance()->setEvent(77, 5);  // a global code no button posts
    frames(2);
    EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 77);
    // The event manager is a singleton, so the event left there on purpose is removed before
    // another test can see it.
    tovra::EventManager::getInstance()->clear();

    // Coins and gems follow the player's data.
    user()->setTotalGems(321);
    frames(1);
    EXPECT_EQ(home->getShownGems(), 321);
}

}  // namespace
}  // namespace home_scene_test

namespace home_scene_test {
namespace {

TEST_F(HomeFieldLifeTest, WarpArrivalLandsTheShopAndGivesBackItsLock) {
    // One row per field that can be reached by warp, with the state the shop must settle in once
    // the arrival is over.
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        HomeScene::ShopState shop;
    };
    const Case cases[] = {
        {"central", [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_WARP); }, HomeScene::SHOP_STATE_HOVERING},
        {"underground", [] { return HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_WARP); }, HomeScene::SHOP_STATE_PARKED},
        {"visit", [] {
             return HomeScene::createOtherTowerScene(
                 "p7", HomeScene::MOVE_TYPE_WARP,
                 tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
                 HomeScene::MOVE_EVENT_NONE);
         }, HomeScene::SHOP_STATE_PARKED},
    };
    for (const Case& c : cases) {
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr) << c.name;
        // Already reset on entry although the arrival is still playing, so this getter can't tell
        // how the scene was reached. getEnteredMoveType() keeps that, as the sign-in test shows.
        EXPECT_EQ(home->getMoveType(), HomeScene::MOVE_TYPE_NONE) << c.name;
        EXPECT_TRUE(home->isLock()) << c.name;
        EXPECT_FALSE(home->getShop()->isVisible()) << c.name;
        EXPECT_FLOAT_EQ(home->getFieldNode()->getPositionY(), -1400.f) << c.name;
        // Gate at 0.6 s, camera and name bar, zoom out, after-arrival, run-in, unlock 1.4 s later.
        seconds(1.8f);
        // At 1.8 s the shop is visible but input is still locked; at 4.3 s the lock must be gone,
        // with no unlock beyond those that were due.
        EXPECT_TRUE(home->getShop()->isVisible()) << c.name;
        EXPECT_TRUE(home->isLock()) << c.name;
        seconds(2.5f);
        EXPECT_FALSE(home->isLock()) << c.name;
        EXPECT_EQ(home->getShopState(), c.shop) << c.name;
        EXPECT_EQ(home->getSurplusUnlockCount(), 0) << c.name;
        EXPECT_TRUE(home->getIsUIShown()) << c.name;
    }
}

TEST_F(HomeFieldLifeTest, DuelClearedFireworksThenCloudsFromTheEdge) {
    HomeScene* home = run(HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_DUEL_CLEARED));
    ASSERT_NE(home, nullptr);
    // Collects the nodes afresh on every call, because the list is empty until the fireworks end
    // and an earlier copy would stay empty.
    auto clouds = [home] {
        std::vector<engine::Node*> all;
        for (int tag : {HomeScene::TAG_FRONT_CLOUDS, HomeScene::TAG_BACK_CLOUDS}) {
            for (engine::Node* cloud : home->getFieldNode()->getChildByTag(tag)->getChildren()) all.push_back(cloud);
        }
        return all;
    };
    EXPECT_TRUE(clouds().empty());
    // Every burst, its pause and the closing two seconds, with room to spare.
    for (int i = 0; i < 120 && clouds().empty(); ++i) seconds(0.5f);
    // The wait above stops at the first half-second step that finds clouds, at most 60 s in. They
    // have hardly drifted by then, which the position check below depends on.
    ASSERT_EQ(clouds().size(), 8u);
    // They enter from the side opposite to the drift (the duel field drifts to +x).
    for (engine::Node* cloud : clouds()) EXPECT_LT(cloud->getPositionX(), -390.f);
}

TEST_F(HomeFieldLifeTest, SignInArrivalFadesTheCoverAndTitle) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_LOGIN));
    ASSERT_NE(home, nullptr);
    engine::Node* cover = home->getChildByTag(HomeScene::TAG_BLACK_COVER);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    seconds(0.4f);
    // The cover is only hidden, so the pointer taken earlier may still be used. The title picture
    // is removed from the scene, so it is looked up again by tag.
    EXPECT_FALSE(cover->isVisible());
    seconds(0.4f);
    EXPECT_EQ(home->getChildByTag(HomeScene::TAG_TITLE_PICTURE), nullptr);
    seconds(2.f);
    EXPECT_EQ(home->getLockCount(), 0);
    EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    EXPECT_EQ(home->getMoveType(), HomeScene::MOVE_TYPE_NONE);
    EXPECT_EQ(home->getEnteredMoveType(), HomeScene::MOVE_TYPE_LOGIN);
}

TEST_F(HomeFieldLifeTest, SkyTintsOnTheFirstFrameThenEachSecond) {
    // A night and a day moment of one day on the pinned clock.
    const int64_t base = 1704500000;
    // -1 means not found yet. The times searched are all positive, so the ASSERTs below need only
    // check for zero or more.
    int64_t night = -1, day = -1;
    // Samples one day every ten minutes, 144 times, and keeps the first moment with the full tint
    // of 90 and the first with none. Searching avoids tying the test to fixed hours or to a time
    // zone.
    for (int64_t t = base; t < base + 86400; t += 600) {
        if (night < 0 && tovra::ColorCode::getFadeOpacityByTime(t) == 90) night = t;
        if (day < 0 && tovra::ColorCode::getFadeOpacityByTime(t) == 0) day = t;
    }
    ASSERT_GE(night, 0);
    ASSERT_GE(day, 0);
    // Sets the wall clock and the user's timestamp difference from the same moment, so that time
    // read through either one agrees.
    auto pin = [](int64_t t) {
        platform::testing::setWallClock(t);
        user()->updateTimestampDifference(unsigned(t));
    };
    // With the fade setting off the tint must be 0 even at night, so that round checks that it
    // never appears.
    for (bool fade : {true, false}) {
        pin(night);
        setFade(fade);
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        const int tinted = fade ? 90 : 0;
        EXPECT_EQ(home->getSkyTint()->getOpacity(), tinted) << fade;
        EXPECT_EQ(home->getSkyFade()->getOpacity(), tinted) << fade;
        pin(day);
        seconds(0.5f);
        // Half a second after the clock jumps to day the old tint still stands; at 1.1 s the
        // once-a-second update has run and cleared it.
        EXPECT_EQ(home->getSkyTint()->getOpacity(), tinted) << fade;
        seconds(0.6f);
        EXPECT_EQ(home->getSkyTint()->getOpacity(), 0) << fade;
    }
    platform::testing::clearWallClock();
}

TEST_F(HomeSoundTest, FogClearingBringsTheShopTheGateAndTheMusic) {
    installStory(R"("event_clearing_fog_and_coming_shop": {"id": "event_clearing_fog_and_coming_shop", "tower_type": 1,
                                                           "target_scenario_id": 2},
                    "unlock_bgm_home_main": {"id": "unlock_bgm_home_main", "tower_type": 1, "target_scenario_id": 3})");
    tovra::BgmManager::getInstance()->resetForTesting();
    setTower(6, 1000);
    // The stored scenario number 1 is below both targets, 2 and 3, so the fog event and the music
    // unlock are both still to come when the scene opens.
    tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM, 1);
    Recorder::clear();
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 5);
    EXPECT_FALSE(home->getShop()->isVisible());
    EXPECT_FALSE(home->getChildByTag(HomeScene::TAG_MENU_BUTTON)->isVisible());
    EXPECT_TRUE(home->isLock());
    EXPECT_TRUE(tracks().empty());
    play(1.6f);
    EXPECT_TRUE(home->getShop()->isVisible());
    // The shop can be seen while it flies in but must not react yet; it becomes operable only once
    // the whole sequence is over.
    EXPECT_FALSE(home->getShop()->getOperable());
    EXPECT_EQ(tracks(), std::vector<std::string>{"bgm_home_intro.ogg"});
    ASSERT_FALSE(Recorder::of("setLoopCount", "bgm_home_intro.ogg").empty());
    EXPECT_EQ(Recorder::of("setLoopCount", "bgm_home_intro.ogg").back().value, 0);
    // The shop's flight, then the warp gate, then the home music and the menu back.
    play(14.f);
    // 15.6 s have passed and the intro is still the only track. The home music may start only in
    // the next 2.5 s, after the flight and the gate.
    EXPECT_EQ(tracks().size(), 1u);
    play(2.5f);
    EXPECT_EQ(tracks(), (std::vector<std::string>{"bgm_home_intro.ogg", "bgm_home.ogg"}));
    EXPECT_EQ(childCount(home, HomeScene::TAG_FOG), 0);
    EXPECT_TRUE(home->getWarpzone()->isVisible());
    EXPECT_FLOAT_EQ(home->getWarpzone()->getScale(), 1.f);
    EXPECT_TRUE(home->getShop()->getOperable());
    EXPECT_EQ(home->getShop()->getPosition(), engine::Vec2(230.f, -280.f));
    EXPECT_TRUE(home->getIsUIShown());
    EXPECT_EQ(home->getLockCount(), 0);
    EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    EXPECT_EQ(home->getFlightSound(), nullptr);
}

TEST_F(HomeSoundTest, CentralEarthquakeThenMessageThenHoveringShop) {
    mastertest::installShared("game_text", R"({
        "txt_earthquake_1": {"id": "txt_earthquake_1", "text_ja": "The ground shakes"},
        "txt_earthquake_2": {"id": "txt_earthquake_2", "text_ja": "Again"}})");
    setTower(3, 1000);
    // Asked from the manager instead of written as a number, so the story entry and the stored
    // progress below stay in line with whatever step this tower height gives.
    const int step = tovra::ScenarioManager::getInstance()->getCurrentScenarioNumber(tovra::TOWER_TYPE_CENTRAL, false);
    ASSERT_GE(step, 1);
    for (bool first : {true, false}) {
        const std::string id = std::string("event_earthquake_") + (first ? "1" : "2");
        // With step 4 the first round installs "event_earthquake_1" with tower_type 3 and
        // target_scenario_id 4, and the stored progress is then set to 3.
        installStory("\"" + id + "\": {\"id\": \"" + id + "\", \"tower_type\": 3, \"target_scenario_id\": " +
                     std::to_string(step) + "}");
        // Needed in each round: the scene saves the step it reached, as the last check shows, so
        // without this the second earthquake would find no new progress.
        tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM,
                                                                   step - 1);
        Recorder::clear();
        tovra::SE::clearPlayedForTesting();
        HomeScene* home = run(HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->isLock());
        EXPECT_FALSE(home->getShop()->isVisible());
        EXPECT_TRUE(tracks().empty());
        play(4.2f);
        EXPECT_EQ(home->getFieldNode()->getPosition(), engine::Vec2(320.f, 480.f));
        auto* message = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(message, nullptr) << first;
        EXPECT_EQ(message->getText(), first ? "The ground shakes" : "Again");
        // The lock is given back while the message is open, yet the music and the shop wait until
        // it is closed.
        EXPECT_FALSE(home->isLock());
        closeTop(0, 0);
        play(0.2f);
        EXPECT_EQ(tracks(), std::vector<std::string>{"bgm_home.ogg"});
        EXPECT_TRUE(home->getShop()->isVisible());
        EXPECT_EQ(home->getShopState(), HomeScene::SHOP_STATE_HOVERING);
        EXPECT_NE(home->getPropellerSound(), nullptr);
        EXPECT_EQ(home->getSurplusUnlockCount(), 0);
        // The step is now stored as seen, which keeps the same earthquake from playing at the next
        // visit.
        EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey(
                      tovra::UserDefaultKeys::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM, 0), step);
    }
}

}  // namespace
}  // namespace home_scene_test
