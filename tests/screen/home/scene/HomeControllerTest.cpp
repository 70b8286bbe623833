// The home controller: the pending events and the screens they open, the global mailbox, the
// day-change reload, the hearts of a visit and the add-floor screen's close.
#include <gtest/gtest.h>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "app/EventManager.h"
#include "app/TitleScene.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "screen/home/AchievementListState.h"
#include "screen/home/AddTowerState.h"
#include "screen/home/GoGuardianSummonDialog.h"
#include "screen/home/EventScheduleListState.h"
#include "screen/home/EventTowerListState.h"
#include "screen/home/HomeMenuWindow.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/WarpzoneState.h"
#include "screen/items/EquipmentState.h"
#include "screen/shop/ShopItemListState.h"
#include "store/UserSettingManager.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "tests/support/Taps.h"
#include "road/RoadTap.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;

class HomeControllerTest : public HomeSceneFixture, public SceneServer {
protected:
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        mastertest::installShared("game_text", R"({
            "txt_date_changed": {"id": "txt_date_changed", "text_ja": "A new day"}})");
    }
    // The schedule list and the achievements fetch on their first frame: a loopback server
    // answers them.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        SceneServer::start();
    }
    void TearDown() override {
        SceneServer::stop();
        HomeSceneFixture::TearDown();
    }
    // Presses the home's button (of the controller or its field) posting `event`, then lets
    // the screen it opens fetch and come in.
    static void press(int event) {
        waitForButton(event);
        ASSERT_TRUE(test_support::tap(StateManager::getInstance()->getScene(), event));
        settle();
    }
    // The home's run-in (on arrival or on resuming) ends before a finger comes: frames until
    // the button posting `event` shows on the screen (5 s at most).
    static void waitForButton(int event) {
        for (int i = 0; i < 300; ++i) {
            Button* b = tovra::RoadTap::find(StateManager::getInstance()->getScene(), event);
            if (b && engine::testing::visibleWorldRect(b).size.width > 0.f && root()->getLockCount() == 0) return;
            frames(1);
        }
    }
    // Closes the top screen by its own close button posting `event` (the warp map and the
    // board zoom the field back out as they go), then lets the home's UI fade back in.
    static void closeByButton(int event) {
        for (int i = 0; i < 60 && top()->isAnimating(); ++i) frames(1);
        ASSERT_TRUE(test_support::tap(top(), event));
        for (int i = 0; i < 200 && top() != root(); ++i) frames(1);
        frames(35);
    }
    // Set-up: the home's pending event as its screen's opener hands it on (the subject being
    // what follows), e.g. the schedule list the menu's row opens.
    static void post(int event) {
        root()->setEvent(event, 0);
        settle();
    }
    // Frames with the requests they wait for.
    static void settle() {
        for (int i = 0; i < 40; ++i) {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }
    }
};

TEST_F(HomeControllerTest, EventsOpenTheirScreens) {
    struct Case {
        int event;
        int value;
        std::function<bool(State*)> opened;
        bool tapped = true;  // by the home's button; otherwise posted, for the reason given
    };
    const std::vector<Case> cases = {
        {HomeMainState::EVENT_MENU, 0, [](State* s) { return dynamic_cast<tovra::HomeMenuWindow*>(s) != nullptr; }},
        // The menu's schedule row hands 2 on as the menu closes (below); the home's own event
        // icon opens the featured popup instead.
        {HomeMainState::EVENT_SCHEDULE, 41,
         [](State* s) {
             auto* list = dynamic_cast<tovra::EventScheduleListState*>(s);
             return list && list->getFeaturedId() == 41;
         },
         false},
        {HomeMainState::EVENT_ADD_FLOOR, 0,
         [](State* s) {
             auto* add = dynamic_cast<tovra::AddTowerState*>(s);
             return add && add->getAddType() == 1;
         }},
        // Before the shop, whose close here skips its zoom back.
        {HomeMainState::EVENT_WARP, 0, [](State* s) { return dynamic_cast<tovra::WarpzoneState*>(s) != nullptr; }},
        {HomeMainState::EVENT_BOARD, 0, [](State* s) { return dynamic_cast<tovra::NoticeBoardState*>(s) != nullptr; }},
        // The add-floor button's touch area covers the middle of the shop's (a fault left to
        // the add-floor button's own mend): posted as the shop's button does.
        {HomeMainState::EVENT_SHOP, 0,
         [](State* s) {
             auto* shop = dynamic_cast<tovra::ShopItemListState*>(s);
             return shop && !shop->getJumpToLuckyBox() && !shop->getJumpToGuardianBox();
         },
         false},
        // The balloon shows for an achievement due only: posted as it does.
        {HomeMainState::EVENT_ACHIEVEMENT_BALLOON, 0,
         [](State* s) { return dynamic_cast<tovra::AchievementListState*>(s) != nullptr; }, false},
    };
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        if (c.tapped) {
            press(c.event);
        } else {
            root()->setEvent(c.event, c.value);  // no home button a player can press posts it: see the case
            settle();
        }
        EXPECT_TRUE(c.opened(top()));
        EXPECT_EQ(root()->getLockCount(), 0);
        if (c.event == HomeMainState::EVENT_WARP || c.event == HomeMainState::EVENT_BOARD) {
            closeByButton(1);
        } else {
            closeTop(tovra::AddTowerState::EVENT_CANCEL, 0);
        }
        EXPECT_EQ(top(), root());
        EXPECT_EQ(home->getLockCount(), 0);
    }
    // The menu closed with 7 opens the schedule list.
    press(HomeMainState::EVENT_MENU);
    closeTop(7, 0);
    settle();
    EXPECT_NE(dynamic_cast<tovra::EventScheduleListState*>(top()), nullptr);
    closeTop(0, 0);
    // The schedule list closed with 5 or 4 opens the shop on that box.
    for (auto [closeEvent, lucky] : {std::pair{5, true}, std::pair{4, false}}) {
        post(HomeMainState::EVENT_SCHEDULE);
        // The shop is checked before its list request (no server here) closes it again.
        top()->setEvent(closeEvent, 12);  // the list's close pair for a box row (set-up)
        StateManager::getInstance()->popState();
        frames(1);
        auto* shop = dynamic_cast<tovra::ShopItemListState*>(top());
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getJumpToLuckyBox(), lucky);
        EXPECT_EQ(shop->getJumpToGuardianBox(), !lucky);
        EXPECT_EQ(shop->getJumpBoxId(), 12);
        closeTop(0, 0);
    }
    // Any other close leaves the home as it was.
    post(HomeMainState::EVENT_SCHEDULE);
    closeTop(9, 0);
    EXPECT_EQ(top(), root());
    // The schedule list closed with 6 opens the warp map on its event.
    post(HomeMainState::EVENT_SCHEDULE);
    closeTop(6, 0);
    // It opens its event tower list at once.
    EXPECT_NE(dynamic_cast<tovra::EventTowerListState*>(top()), nullptr);
    tovra::WarpzoneState* warp = nullptr;
    for (State* s : StateManager::getInstance()->getScene()->getStack()) {
        if (auto* w = dynamic_cast<tovra::WarpzoneState*>(s)) warp = w;
    }
    ASSERT_NE(warp, nullptr);
    EXPECT_TRUE(warp->getJumpToEvent());
}

TEST_F(HomeControllerTest, GlobalMailboxCodes) {
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tovra::EventManager* mailbox = tovra::EventManager::getInstance();
    for (int code : {1, 53}) {
        mailbox->setEvent(code, 0);  // as the arrival posts them (first launch, forced board)
        frames(2);
        EXPECT_EQ(int(mailbox->getEvent().event), 0) << code;
        EXPECT_NE(dynamic_cast<tovra::NoticeBoardState*>(top()), nullptr) << code;
        closeTop(0, 0);
    }
    mailbox->setEvent(2, 0);  // the board's refresh, as a notice update posts it
    frames(1);
    EXPECT_EQ(int(mailbox->getEvent().event), 0);
    EXPECT_EQ(top(), root());
    // Codes of other pollers stay (49 and 54 are the scene's own).
    for (int code : {3, 77}) {
        mailbox->setEvent(code, 0);  // codes of other screens' pollers
        frames(2);
        EXPECT_EQ(int(mailbox->getEvent().event), code);
        mailbox->clear();
    }
}

TEST_F(HomeControllerTest, DayChangeLeadsToTheTitleAndRunsNothingOfTheTap) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    user()->updateReloadTimestamp(user()->getCurrentTimestamp() - 2 * 86400);
    press(HomeMainState::EVENT_MENU);
    auto* dialog = dynamic_cast<tovra::MessageDialog*>(top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "A new day");
    // The menu did not open; closing the dialog leads to the title.
    closeTop(0, 0);
    EXPECT_TRUE(home->isLock());
    frames(90);
    EXPECT_NE(dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()), nullptr);
    user()->updateReloadTimestamp(0);
}

TEST_F(HomeControllerTest, HeartsSlideOutAndBackShowingTheBookmark) {
    run(visitScene());
    HomeMainState* state = root();
    CommonButton* add = state->getAddBookmarkButton();
    CommonButton* remove = state->getRemoveBookmarkButton();
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
    press(HomeMainState::EVENT_BOARD);
    EXPECT_FLOAT_EQ(add->getPositionX(), HomeMainState::HEART_HIDDEN_X);
    EXPECT_FALSE(add->isVisible());
    closeTop(0, 0);
    EXPECT_FLOAT_EQ(add->getPositionX(), HomeMainState::HEART_X);
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
}

TEST_F(HomeControllerTest, FiguresOpenTheirSheets) {
    run(visitScene());
    press(HomeMainState::EVENT_OWNER_FIGURE);
    auto* sheet = dynamic_cast<tovra::EquipmentState*>(top());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getMode(), tovra::EquipmentState::MODE_OTHER);
    EXPECT_EQ(sheet->getPlayer()->getId(), "p7");
    // The home's click, then the sheet's own opening sound.
    const auto& played = tovra::SE::playedForTesting();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2].name, "se_click");
    EXPECT_EQ(lastSound(), "se_open@0.20");
    closeTop(0, 0);
    // The own tower has no owner's figure to answer.
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    waitForButton(HomeMainState::EVENT_MENU);
    EXPECT_EQ(tovra::RoadTap::find(StateManager::getInstance()->getScene(), HomeMainState::EVENT_OWNER_FIGURE), nullptr);
    root()->setEvent(HomeMainState::EVENT_OWNER_FIGURE, 0);  // nor does a stray pair open anything
    settle();
    EXPECT_EQ(top(), root());
    // A boss without its character row is the default figure.
    run(HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE));
    // This fixture's event tower has no event row, so no boss figure stands on it to be
    // tapped: posted as its tap area does.
    post(HomeMainState::EVENT_BOSS_FIGURE);
    sheet = dynamic_cast<tovra::EquipmentState*>(top());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getMode(), tovra::EquipmentState::MODE_EVENT_TOWER_BOSS);
    EXPECT_NE(sheet->getPlayer(), nullptr);
}

TEST_F(HomeControllerTest, AddFloorCancelResumesAtOnce) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    press(HomeMainState::EVENT_ADD_FLOOR);
    EXPECT_TRUE(root()->isAddFloorPending());
    EXPECT_FALSE(home->getIsUIShown());
    closeTop(tovra::AddTowerState::EVENT_CANCEL, 0);
    EXPECT_FALSE(root()->isAddFloorPending());
    EXPECT_TRUE(home->getIsUIShown());
    EXPECT_EQ(top(), root());
    EXPECT_EQ(root()->getLockCount(), 0);
}

TEST_F(HomeControllerTest, MusicDucksUnderCoveringScreensButTheWarpMap) {
    audio::testing::Script::stream("sound/bgm_home.ogg");
    audio::Kit::init(audio::Config{});
    tovra::UserSettingManager::getInstance()->setBGM(true);
    tovra::BgmManager* music = tovra::BgmManager::getInstance();
    music->resetForTesting();
    // Frames with the music's own step, as the application runs it.
    const auto play = [](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            tovra::BGM::update(view_test::kFrame);
        }
    };
    const auto volume = [music] { return music->getPlayingSound() ? music->getPlayingSound()->getVolume() : -1.f; };

    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tovra::BGM::play("bgm_home", true, 0.f);
    play(30);
    const float full = volume();
    EXPECT_FLOAT_EQ(full, tovra::BGM::getVolume("bgm_home"));
    // A covering screen ducks it.
    waitForButton(HomeMainState::EVENT_BOARD);
    ASSERT_TRUE(test_support::tap(StateManager::getInstance()->getScene(), HomeMainState::EVENT_BOARD));
    play(40);
    ASSERT_NE(dynamic_cast<tovra::NoticeBoardState*>(top()), nullptr);
    EXPECT_FLOAT_EQ(volume(), 0.25f);
    closeByButton(1);
    play(40);
    EXPECT_FLOAT_EQ(volume(), full);
    // The warp map plays its own sounds over the music at its volume.
    waitForButton(HomeMainState::EVENT_WARP);
    ASSERT_TRUE(test_support::tap(StateManager::getInstance()->getScene(), HomeMainState::EVENT_WARP));
    play(40);
    ASSERT_NE(dynamic_cast<tovra::WarpzoneState*>(top()), nullptr);
    EXPECT_FLOAT_EQ(volume(), full);

    music->resetForTesting();
    audio::Kit::shutdown();
    audio::testing::Script::reset();
}

TEST_F(HomeControllerTest, GuardianSummonDialogAnswers) {
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    for (auto [button, answer] : {std::pair{tovra::YesNoDialog::EVENT_YES, 100}, std::pair{tovra::YesNoDialog::EVENT_NO, 0}}) {
        int received = -1;
        auto* dialog = tovra::GoGuardianSummonDialog::create();
        ASSERT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, [&](State::StateEvent closed) { received = closed.event; });
        frames(40);
        ASSERT_TRUE(test_support::tap(dialog, button));
        frames(60);
        EXPECT_EQ(received, answer) << button;
        EXPECT_EQ(top(), root());
    }
}

TEST_F(HomeControllerTest, ReviewPageOpensOnlyOverSafeSchemes) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://store.example/app", true}, Case{"market://details?id=x", true},
                          Case{"http://store.example/app", false}, Case{"javascript:alert(1)", false},
                          Case{"file:///etc/passwd", false}, Case{"", false}}) {
        EXPECT_EQ(HomeMainState::isStoreUrl(c.url), c.opens) << c.url;
    }
}

}  // namespace
}  // namespace home_scene_test

