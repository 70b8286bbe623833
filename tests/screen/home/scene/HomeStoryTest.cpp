// The home scene's story update: the update mark per tower kind, the one-shot story events (the
// guardian summon notice, the tower drama), the forced guides with their screen lock, and the
// invitation-reward guardian's walks.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "app/EventManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "platform/base/Clock.h"
#include "screen/home/EventScheduleListState.h"
#include "tests/support/JsonHelpers.h"
#include "ui/CircleButton.h"
#include "screen/guardians/UnlockGuardianSummonDialog.h"
#include "screen/home/AddTowerDramaState.h"
#include "screen/home/MailListState.h"
#include "screen/home/NoticeBoardState.h"
#include "model/MailCategoryStateModel.h"
#include "screen/shop/ShopItemListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/support/Taps.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "ui/CommonButton.h"
#include "ui/ScreenButton.h"
#include "ui/MessageDialog.h"
#include "ui/QuestDialog.h"
#include "view/Avatar.h"
#include "view/Warpzone.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;

class HomeStoryTest : public HomeSceneFixture {
protected:
    void TearDown() override {
        installStory("");
        HomeSceneFixture::TearDown();
    }
    // The own tower at story step 2 (6 floors), with step 1 stored as the last one seen.
    static void stepUp() {
        setTower(6, 1000);
        tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM, 1);
    }
    static int previousMain() {
        return tovra::UserDefaultManager::getInstance()->getIntegerForKey(tovra::UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM, 0);
    }
    // Steps frames until `done` holds or `limit` seconds of play have passed; answers `done`.
    template <typename Done>
    static bool playUntil(float limit, Done done) {
        for (float t = 0.f; !done() && t < limit; t += view_test::kFrame) frames(1);
        return done();
    }
    // Reads the drama on top to its end as a player does: once its story dialog is up, taps on the
    // dialog finish the typing, turn the pages and close the last one; then the drama fades out.
    static ::testing::AssertionResult readDrama(float limit) {
        const engine::Weak<State> drama(top());
        auto story = [] { return dynamic_cast<tovra::QuestDialog*>(top()); };
        if (!playUntil(2.f, [&story] { return story() != nullptr; })) return ::testing::AssertionFailure() << "the drama's story did not come up";
        // Each tap waits for the dialog's own entrance or exit to end, as a player's finger would.
        for (float t = 0.f; story() && t < limit; t += 0.5f) {
            if (!playUntil(1.f, [&story] { return !story() || !story()->isLock(); })) continue;
            if (!story()) break;
            auto r = test_support::tap(story(), tovra::QuestDialog::EVENT_TAP);
            if (!r) return r;
            seconds(0.5f);
        }
        if (!playUntil(limit, [&drama] { return drama.get() == nullptr || top() != drama.get(); })) {
            return ::testing::AssertionFailure() << "the drama is still on top";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(HomeStoryTest, UpdateMarkByTowerKind) {
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        bool kept;
    };
    const Case cases[] = {
        {"event", [] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); }, true},
        {"golden", [] { return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                                HomeScene::MOVE_EVENT_NONE); }, true},
        {"bonus 101", [] { return HomeScene::createBonusTowerScene(tovra::TowerType(101), HomeScene::MOVE_TYPE_DUNGEON,
                                                                   HomeScene::MOVE_EVENT_NONE); }, false},
        {"visit", [] { return visitScene(); }, false},
    };
    for (const Case& c : cases) {
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr) << c.name;
        home->setIsUpdateScenario(true);
        home->updateScenario();
        EXPECT_EQ(home->getIsUpdateScenario(), c.kept) << c.name;
    }
    // The own tower marks a risen story once: the arrival's update stores the step.
    stepUp();
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    EXPECT_TRUE(home->getIsUpdateScenario());
    EXPECT_EQ(previousMain(), 2);
    home->updateScenario();
    EXPECT_FALSE(home->getIsUpdateScenario());
}

TEST_F(HomeStoryTest, SummonNoticeOnceAndOnlyItsOwnCloseOpensTheShop) {
    installStory(R"("unlock_shop_guardian": {"id": "unlock_shop_guardian", "tower_type": 1, "target_scenario_id": 2})");
    for (int closing : {tovra::UnlockGuardianSummonDialog::EVENT_CLOSE, 0}) {
        stepUp();
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(dynamic_cast<tovra::UnlockGuardianSummonDialog*>(top()), nullptr) << closing;
        EXPECT_TRUE(home->getIsUIShown());
        frames(30);  // the notice's entrance
        if (closing == tovra::UnlockGuardianSummonDialog::EVENT_CLOSE) {
            // Its own close: the tap anywhere (its catcher posts 1), then its exit.
            ASSERT_TRUE(test_support::tap(top(), 1));
            for (int i = 0; i < 60 && dynamic_cast<tovra::UnlockGuardianSummonDialog*>(top()); ++i) frames(1);
        } else {
            top()->setEvent(closing, 0);  // a close other than its own (the stack cleared under it)
            StateManager::getInstance()->popState();
        }
        frames(1);  // the shop is checked before its list request (no server here) closes it again
        if (closing == tovra::UnlockGuardianSummonDialog::EVENT_CLOSE) {
            EXPECT_NE(dynamic_cast<tovra::ShopItemListState*>(top()), nullptr);
            closeTop(0, 0);
        } else {
            frames(39);
        }
        EXPECT_EQ(top(), root()) << closing;
        // The step was stored: a second update shows nothing.
        home->updateScenario();
        EXPECT_EQ(top(), root()) << closing;
    }
    // The notice's own tap closes it with its pair.
    stepUp();
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    int closedWith = -1;
    top()->setCallback([&closedWith](State::StateEvent e) { closedWith = e.event; });
    frames(30);
    engine::testing::tap(engine::Vec2(320.f, 480.f));
    frames(40);  // the notice's exit
    EXPECT_EQ(closedWith, tovra::UnlockGuardianSummonDialog::EVENT_CLOSE);
}

TEST_F(HomeStoryTest, TowerDramaHidesTheUiUntilItCloses) {
    installStory(R"("tower_drama_3": {"id": "tower_drama_3", "tower_type": 1, "target_scenario_id": 2, "event_arg1": "42"})");
    png("image/drama/d42.png", 40, 40);  // the picture of the drama rows' 42 (AddTowerTest's)
    stepUp();
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    auto* drama = dynamic_cast<tovra::AddTowerDramaState*>(top());
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->getDramaId(), 42);
    frames(40);
    EXPECT_EQ(home->getUINode()->getOpacity(), 0);
    closeTop(0, 0);
    EXPECT_EQ(top(), root());
    EXPECT_EQ(home->getUINode()->getOpacity(), 255);
    EXPECT_EQ(home->getLockCount(), 0);
}

TEST_F(HomeStoryTest, BalloonGuideHoldsItsLockAndOnlyItsButtonTakesTaps) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    frames(30);
    home->addForceBalloonTapGuide();
    home->addForceBalloonTapGuide();  // a second guide replaces the first with one lock in all
    EXPECT_EQ(home->getLockCount(), 1);
    EXPECT_TRUE(home->getIsBalloonGuideLocked());
    ASSERT_NE(home->getBalloonGuideButton(), nullptr);
    EXPECT_EQ(home->getBalloonGuideButton()->getLocalZOrder(), INT_MAX - 10);
    EXPECT_GT(home->getBalloonGuideButton()->getLocalZOrder(), home->getBlocker()->getLocalZOrder());
    // The menu under the lock does not answer; the guide's button does.
    engine::testing::tap(home->getMenuButton()->getPosition());
    frames(2);
    EXPECT_EQ(top(), root());
    EXPECT_TRUE(home->getIsBalloonGuideLocked());
    engine::testing::tap(engine::Vec2(100.f, 640.f));
    frames(1);
    EXPECT_FALSE(home->getIsBalloonGuideLocked());
    EXPECT_EQ(home->getBalloonGuideButton(), nullptr);
    EXPECT_EQ(home->getBalloonGuideFinger(), nullptr);
    EXPECT_EQ(home->getLockCount(), 0);
    EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    home->removeForceBalloonTapGuide();
    EXPECT_EQ(home->getSurplusUnlockCount(), 0);
}

// The balloon tap guide's tap is read by the home controller only while it is on top, and the
// guide's lock keeps every other screen from taps. A screen pushed over the guide (the drama of
// the same story update, the board the forced zoom opens a moment later) takes the player's
// taps with the guide set aside; once it closes the guide is back with its lock, and its tap
// opens the mail.
TEST_F(HomeStoryTest, BalloonGuideWaitsUnderAScreenPushedOverIt) {
    mastertest::installShared("tower_drama", R"({"42": {"id": 42, "text_ja": "The tower grows^Higher"}})");
    png("image/drama/d42.png", 40, 40);
    struct Case {
        const char* name;
        const char* row;  // the story row that pushes a screen at step 2
    };
    const Case cases[] = {
        {"drama", R"("tower_drama_3": {"id": "tower_drama_3", "tower_type": 1, "target_scenario_id": 2, "event_arg1": "42"})"},
        {"forced board",
         R"("tutorial_force_zoom_in_board": {"id": "tutorial_force_zoom_in_board", "tower_type": 1, "target_scenario_id": 2})"},
    };
    SceneServer net;
    net.start();
    user()->getMailCategoryState()->setUnreadNoticeCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        installStory(std::string(R"("unlock_balloon": {"id": "unlock_balloon", "tower_type": 1, "target_scenario_id": 1},
            "tutorial_force_balloon_tap_1": {"id": "tutorial_force_balloon_tap_1", "tower_type": 1, "target_scenario_id": 2},)") +
                     c.row);
        tovra::UserDefaultManager::getInstance()->setBoolForKey(tovra::UserDefaultKeys::TUTORIAL_BALLOON_TAP_PREFIX + "_1", true);
        stepUp();
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_TRUE(playUntil(3.f, [] { return top() != root(); }));
        EXPECT_FALSE(home->getIsBalloonGuideLocked());
        EXPECT_TRUE(home->getIsBalloonGuideWaiting());
        EXPECT_EQ(home->getBalloonGuideButton(), nullptr);
        if (dynamic_cast<tovra::AddTowerDramaState*>(top())) {
            ASSERT_TRUE(readDrama(10.f));
        } else {
            ASSERT_NE(dynamic_cast<tovra::NoticeBoardState*>(top()), nullptr);
            ASSERT_TRUE(playUntil(2.f, [] { return !top()->isLock(); }));  // its entrance
            ASSERT_TRUE(test_support::tap(top(), tovra::NoticeBoardState::EVENT_CLOSE));
        }
        ASSERT_TRUE(playUntil(3.f, [] { return top() == root(); }));
        EXPECT_TRUE(home->getIsBalloonGuideLocked());
        EXPECT_FALSE(home->getIsBalloonGuideWaiting());
        EXPECT_EQ(home->getLockCount(), 1);
        seconds(1.f);  // the finger fades in; the home's buttons run in
        ASSERT_TRUE(test_support::tap(home, HomeMainState::GLOBAL_BALLOON_GUIDE));
        frames(2);
        EXPECT_FALSE(home->getIsBalloonGuideLocked());
        EXPECT_EQ(home->getLockCount(), 0);
        EXPECT_EQ(home->getSurplusUnlockCount(), 0);
        // The balloon bursts, then the mail list comes up once the server has answered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!dynamic_cast<tovra::MailListState*>(top()) && std::chrono::steady_clock::now() < deadline) {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }
        ASSERT_NE(dynamic_cast<tovra::MailListState*>(top()), nullptr);
        closeTop(0, 0);
    }
    user()->getMailCategoryState()->setUnreadNoticeCount(0);
    net.stop();
}

TEST_F(HomeStoryTest, ForcedBoardAfterArrivalThenTheAddFloorGuide) {
    installStory(R"("tutorial_force_zoom_in_board": {"id": "tutorial_force_zoom_in_board", "tower_type": 1, "target_scenario_id": 2},
                    "tutorial_force_add_tower": {"id": "tutorial_force_add_tower", "tower_type": 1, "target_scenario_id": 2})");
    setTower(6, 1000);
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    EXPECT_TRUE(home->isLock());
    seconds(1.5f);
    EXPECT_EQ(top(), root());
    seconds(0.2f);
    EXPECT_NE(dynamic_cast<tovra::NoticeBoardState*>(top()), nullptr);
    EXPECT_FALSE(home->isLock());
    closeTop(0, 0);
    EXPECT_TRUE(home->getIsAddTowerGuide());
    ASSERT_NE(home->getAddTowerGuideFinger(), nullptr);
    home->removeForceAddTowerGuide();
    EXPECT_EQ(home->getAddTowerGuideFinger(), nullptr);
}

TEST_F(HomeStoryTest, BackToHomeFingerOncePerInstallation) {
    installStory(R"("tutorial_show_back_to_home_navi": {"id": "tutorial_show_back_to_home_navi", "tower_type": 1,
                                                        "target_scenario_id": 1})");
    setTower(3, 1000);
    auto back = [] {
        return run(HomeScene::createOtherTowerScene(
            "p7", HomeScene::MOVE_TYPE_DUNGEON,
            tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
            HomeScene::MOVE_EVENT_BACK_TO_HOME));
    };
    HomeScene* home = back();
    EXPECT_TRUE(home->getIsShowingBackToHome());
    ASSERT_NE(home->getBackToHomeFinger(), nullptr);
    EXPECT_EQ(home->getBackToHomeFinger()->getParent(), static_cast<engine::Node*>(home->getWarpzone()));
    home->removeBackToHomeGuide();
    EXPECT_EQ(home->getBackToHomeFinger(), nullptr);
    EXPECT_EQ(back()->getBackToHomeFinger(), nullptr);
}

TEST_F(HomeStoryTest, InvitationGuardianWalks) {
    struct Case {
        bool firstTime;
        float startDelay;
        int endState;
    };
    for (Case c : {Case{true, 0.5f, 6}, Case{false, 0.f, 4}}) {
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        auto* avatar = dynamic_cast<tovra::Avatar*>(home->getFieldNode()->getChildByTag(HomeScene::TAG_INVITATION_AVATAR));
        engine::Node* button = home->getFieldNode()->getChildByTag(HomeScene::TAG_INVITATION_BUTTON);
        ASSERT_NE(avatar, nullptr);
        home->walkInGuardian(c.firstTime);
        EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey(
            tovra::UserDefaultKeys::IS_FIRST_SHOW_INVITATION_AVATAR, true));
        EXPECT_TRUE(user()->getIsAvatarAlreadyShown());
        EXPECT_EQ(avatar->getState(), 17);
        // The first walk waits half a second at the edge; later ones start at once.
        seconds(0.4f);
        if (c.firstTime) {
            EXPECT_FLOAT_EQ(avatar->getPositionX(), -450.f);
        } else {
            EXPECT_GT(avatar->getPositionX(), -450.f);
        }
        seconds(c.startDelay + 1.f - 0.4f + 0.2f);
        EXPECT_NEAR(avatar->getPositionX(), -230.f, 0.01f);
        EXPECT_NE(avatar->getState(), c.endState) << c.firstTime;  // the pause before the greeting
        seconds(0.4f);
        EXPECT_EQ(avatar->getState(), c.endState) << c.firstTime;
        EXPECT_TRUE(button->isVisible());
        // Walking out leaves the player's tap recorded.
        home->walkOutGuardian();
        EXPECT_FALSE(button->isVisible());
        seconds(1.1f);
        EXPECT_FALSE(avatar->isVisible());
        EXPECT_TRUE(user()->getIsAvatarAlreadyTapped());
        user()->setIsAvatarAlreadyTapped(false);
        user()->setIsAvatarAlreadyShown(false);
    }
}

TEST_F(HomeStoryTest, EventPopupOnlyAfterSignIn) {
    platform::testing::setWallClock(1704500000);
    user()->updateTimestampDifference(1704500000u);
    const std::string schedules =
        R"({"event_schedules": {"e5": {"id": 5, "weekday": 127, "popup": true, "list_start_time": "1704000000",
            "list_end_time": "1705000000", "event_start_time": "1704000000", "event_end_time": "1705000000"}}})";
    tovra::EventScheduleManager::getInstance()->parseResponse(testsupport::parseJson(schedules));
    // The opened list asks the server for the schedules again; it answers the same ones.
    SceneServer net;
    net.start();
    ASSERT_NE(tovra::EventScheduleManager::getInstance()->getPopupModel(), nullptr);
    struct Case {
        const char* name;
        HomeScene::MoveType moveType;
        bool visit;
        bool fromTitle;
        bool opens;
    };
    const Case cases[] = {
        {"sign-in", HomeScene::MOVE_TYPE_PRIOR_NOTICE, false, true, true},
        {"sign-in with the title picture", HomeScene::MOVE_TYPE_LOGIN, false, true, true},
        {"made by another screen", HomeScene::MOVE_TYPE_PRIOR_NOTICE, false, false, false},
        {"back from a run", HomeScene::MOVE_TYPE_DUNGEON, false, true, false},
        {"after a warp", HomeScene::MOVE_TYPE_WARP, false, true, false},
        {"visit", HomeScene::MOVE_TYPE_PRIOR_NOTICE, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = c.visit ? HomeScene::createOtherTowerScene(
                                             "p7", c.moveType,
                                             tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0),
                                             {}, HomeScene::MOVE_EVENT_NONE)
                                       : HomeScene::createScene(c.moveType);
        // As the title's hand-over does, before the scene enters.
        auto* layer = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
        ASSERT_NE(layer, nullptr);
        if (c.fromTitle) layer->setAlreadyShownEventPopup(false);
        if (c.opens) net.server.queueAnswer("event_schedule/get", platform::testing::GameServerFixture::Answer::json(schedules));
        HomeScene* home = run(scene);
        auto* button = dynamic_cast<CircleButton*>(home->getChildByTag(HomeScene::TAG_EVENT_BUTTON));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParam(), 5);
        seconds(0.75f);
        EXPECT_EQ(top(), root());
        seconds(0.1f);
        // The list comes up once its own schedule request has answered.
        for (int i = 0; c.opens && i < 300 && !dynamic_cast<tovra::EventScheduleListState*>(top()); ++i) {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }
        EXPECT_EQ(dynamic_cast<tovra::EventScheduleListState*>(top()) != nullptr, c.opens);
        if (c.opens) {
            EXPECT_TRUE(home->getAlreadyShownEventPopup());
            closeTop(0, 0);
        }
        seconds(3.f);
        EXPECT_EQ(home->getLockCount(), 0);
        EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    }
    net.stop();
    tovra::EventScheduleManager::getInstance()->parseResponse(nullptr);
    platform::testing::clearWallClock();
}

// Last in the suite: it changes the event rows.
TEST_F(HomeStoryTest, OpenedEventWithAndWithoutDrama) {
    mastertest::installShared("game_text", R"json({
        "txt_event_tower_open_by_event_tower": {"id": "txt_event_tower_open_by_event_tower", "text_ja": "#1# opens (#2#)"}})json");
    mastertest::installShared("tower_drama", R"({"7": {"id": 7, "text_ja": "A gate stands^The way is open"}})");
    struct Case {
        const char* name;
        int arrivedFrom;  // the finished event tower
        int drama;        // of the follow-up row
        const char* message;
    };
    const Case cases[] = {
        {"drama", 1, 7, "Open Tower opens (Open Tower)"},
        {"quake", 1, 0, "Open Tower opens (Open Tower)"},
        {"no follow-up row", 2, 0, " opens ()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mastertest::installShared("event", R"({
            "1": {"id": 1, "priority": 1, "weekday": 127, "available": true, "ranking_type": 0},
            "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0, "required_event_id": 1,
                  "tower_drama_id": )" + std::to_string(c.drama) + "}}");
        HomeScene* home = run(HomeScene::createEventTowerScene(c.arrivedFrom, HomeScene::MOVE_TYPE_DUNGEON,
                                                               HomeScene::MOVE_EVENT_EVENT_TOWER_OPENED));
        ASSERT_NE(home, nullptr);
        if (c.drama >= 1) {
            auto* drama = dynamic_cast<tovra::AddTowerDramaState*>(top());
            ASSERT_NE(drama, nullptr);
            EXPECT_EQ(drama->getDramaId(), c.drama);
            frames(40);
            EXPECT_EQ(home->getUINode()->getOpacity(), 0);
            ASSERT_TRUE(readDrama(10.f));
            frames(40);
        } else {
            EXPECT_EQ(top(), root());
            EXPECT_TRUE(home->isLock());
            seconds(4.2f);
        }
        auto* message = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getText(), c.message);
        EXPECT_FALSE(home->isLock());
        closeTop(0, 0);
        EXPECT_EQ(top(), root());
        EXPECT_EQ(home->getUINode()->getOpacity(), 255);
        EXPECT_EQ(home->getLockCount(), 0);
        // The drama's close unlocks a scene it never locked: counted, and harmless.
        EXPECT_EQ(home->getSurplusUnlockCount(), c.drama >= 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace home_scene_test
