// The home controller's server actions against the loopback game server: the hearts of a visit
// ("bookmark/add", "bookmark/delete"), the invitation list ("invitation/invited_list"), the mail
// box ("mail/get") and the ticket offer ("shop/ticket"), and the arrival's login bonus
// ("login_bonus/receive"); a failure leaves the home as it was, unlocked, and an answer that
// cannot be read goes back to the title.
#include <gtest/gtest.h>

#include "app/TitleScene.h"
#include "bridge/kivo/AuthFactory.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "tests/support/Taps.h"
#include "tests/support/WaitSupport.h"
#include "ui/CommonButton.h"
#include "screen/home/MailListState.h"
#include "screen/home/TutorialLoginBonusState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/social/InvitationListState.h"
#include "ui/MessageDialog.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;
using Server = platform::testing::GameServerFixture;

class HomeBookmarkTest : public HomeSceneFixture, public SceneServer {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        SceneServer::start();
    }
    void TearDown() override {
        SceneServer::stop();
        HomeSceneFixture::TearDown();
    }
    // Presses the home's button (of the controller or the field) posting `event`. The ticket
    // offer (15) has none: the entry window's ticket button hands it on as it closes; the
    // invitation guardian's tap area (13) shows only with an invitation reward waiting.
    // The mail balloon (3) shows with mail waiting only.
    static ::testing::AssertionResult press(HomeMainState* state, int event) {
        if (event == HomeMainState::EVENT_TICKET_SHOP || event == HomeMainState::EVENT_INVITATION ||
            event == HomeMainState::EVENT_MAIL_BALLOON) {
            state->setEvent(event, 7);  // as the entry window, the guardian's tap area or the balloon posts it
            return ::testing::AssertionSuccess();
        }
        // The hearts' slide and the home's run-in end before a finger comes.
        for (int i = 0; i < 120 && (state->getLockCount() != 0 || !engine::Director::instance()->eventDispatcher()->isEnabled()); ++i)
            frames(1);
        return test_support::tap(StateManager::getInstance()->getScene(), event);
    }
    // Frames with the requests they wait for, until `done`, or n of them when given
    // (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int n = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }, n);
    }
};

TEST_F(HomeBookmarkTest, HeartsFollowTheServersAnswer) {
    run(visitScene());
    HomeMainState* state = root();
    CommonButton* add = state->getAddBookmarkButton();
    CommonButton* remove = state->getRemoveBookmarkButton();
    frames(30);

    // A failure changes nothing.
    server.queueAnswer("bookmark/add", Server::Answer::errorList("E_BOOKMARK"));
    ASSERT_TRUE(press(state, HomeMainState::EVENT_ADD_BOOKMARK));
    pump([&] { return server.requests().size() >= 1 && dynamic_cast<tovra::MessageDialog*>(StateManager::getInstance()->getCurrent()); });
    ASSERT_EQ(server.requests().back().action, "bookmark/add");
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
    pump([] { return false; }, 30);
    engine::testing::tap(engine::Vec2(320, 480));
    pump([&] { return StateManager::getInstance()->getCurrent() == state; });
    EXPECT_TRUE(add->isVisible());
    pump([] { return false; }, 30);  // the message's exit

    ASSERT_TRUE(press(state, HomeMainState::EVENT_ADD_BOOKMARK));
    pump([&] { return remove->isVisible(); });
    EXPECT_EQ(server.requests().back().action, "bookmark/add");
    EXPECT_FALSE(add->isVisible());
    EXPECT_TRUE(remove->isVisible());

    ASSERT_TRUE(press(state, HomeMainState::EVENT_REMOVE_BOOKMARK));
    pump([&] { return add->isVisible(); });
    EXPECT_EQ(server.requests().back().action, "bookmark/delete");
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
    pump([] { return false; }, 30);
    EXPECT_EQ(state->getLockCount(), 0);
}

TEST_F(HomeBookmarkTest, ServerBackedScreensOpenOnlyOnSuccess) {
    struct Case {
        const char* action;
        int event;
        std::string body;  // the answer that opens the screen
        std::function<bool(State*)> opened;
    };
    const std::vector<Case> cases = {
        {"invitation/invited_list", HomeMainState::EVENT_INVITATION, "{}",
         [](State* s) {
             auto* list = dynamic_cast<tovra::InvitationListState*>(s);
             return list && !list->isFeature();
         }},
        {"mail/get", HomeMainState::EVENT_MAIL_BALLOON, R"({"mail_tabs": []})",
         [](State* s) {
             auto* mails = dynamic_cast<tovra::MailListState*>(s);
             // The device's own mails go under category 3.
             return mails && mails->getMailTabs().count(3) == 1;
         }},
        {"shop/ticket", HomeMainState::EVENT_TICKET_SHOP, R"({"ticket": {"id": 5, "gems": 30}})",
         [](State* s) { return dynamic_cast<tovra::ShopItemBuyDialog*>(s) != nullptr; }},
    };
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    HomeMainState* state = root();
    frames(30);
    auto current = [] { return StateManager::getInstance()->getCurrent(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A failure: the sender's error dialog, then the home as it was.
        server.queueAnswer(c.action, Server::Answer::errorList("E_FAIL"));
        ASSERT_TRUE(press(state, c.event));
        pump([&] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr; });
        ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(current()), nullptr);
        EXPECT_EQ(server.requests().back().action, c.action);
        pump([] { return false; }, 30);
        engine::testing::tap(engine::Vec2(320, 480));
        pump([&] { return current() == state; });
        pump([] { return false; }, 30);
        EXPECT_EQ(current(), state);
        EXPECT_EQ(state->getLockCount(), 0);
        // Success opens the screen.
        server.queueAnswer(c.action, Server::Answer::json(c.body));
        ASSERT_TRUE(press(state, c.event));
        pump([&] { return c.opened(current()); });
        ASSERT_TRUE(c.opened(current()));
        pump([] { return false; }, 30);
        // The opened screens close each in their own way; here only the opening is under test.
        closeTop(0, 0);
        pump([&] { return current() == state; });
        pump([] { return false; }, 30);
        EXPECT_EQ(state->getLockCount(), 0);
    }
}

TEST_F(HomeBookmarkTest, UnreadableAnswersOpenNothingAndLeadToTheTitle) {
    struct Case {
        const char* action;
        int event;
        bool visit;
    };
    const std::vector<Case> cases = {{"bookmark/add", HomeMainState::EVENT_ADD_BOOKMARK, true},
                                     {"invitation/invited_list", HomeMainState::EVENT_INVITATION, false},
                                     {"mail/get", HomeMainState::EVENT_MAIL_BALLOON, false},
                                     {"shop/ticket", HomeMainState::EVENT_TICKET_SHOP, false}};
    auto current = [] { return StateManager::getInstance()->getCurrent(); };
    for (const Case& c : cases) {
        for (bool cut : {false, true}) {
            SCOPED_TRACE(std::string(c.action) + (cut ? " cut" : " malformed"));
            if (c.visit) {
                run(visitScene());
            } else {
                run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
            }
            HomeMainState* state = root();
            frames(30);
            const size_t before = server.requests().size();
            server.queueAnswer(c.action, cut ? Server::Answer::cut(Server::Answer::json(R"({"ticket": {"id": 5}})"))
                                             : Server::Answer::json("{\"ticket\": {"));
            ASSERT_TRUE(press(state, c.event));
            pump([&] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr; });
            ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(current()), nullptr);
            ASSERT_EQ(server.requests().size(), before + 1);
            EXPECT_EQ(server.requests().back().action, c.action);
            // Nothing opened under the error and the hearts are as they were.
            EXPECT_EQ(StateManager::getInstance()->getScene()->getStack().back(), state);
            if (c.visit) {
                EXPECT_TRUE(state->getAddBookmarkButton()->isVisible());
            }
            pump([] { return false; }, 30);
            engine::testing::tap(engine::Vec2(320, 480));
            pump([] { return dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr; });
            EXPECT_NE(dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()), nullptr);
        }
    }
}

TEST_F(HomeBookmarkTest, LoginBonusOnlyAfterSignInAndOnlyWhenWaiting) {
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        bool waiting;
        bool asks;
    };
    const Case cases[] = {
        {"sign-in, bonus waiting", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_PRIOR_NOTICE); }, true, true},
        {"title picture, bonus waiting", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_LOGIN); }, true, true},
        {"nothing waiting", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_PRIOR_NOTICE); }, false, false},
        {"back from a run", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, true, false},
        {"after a warp", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_WARP); }, true, false},
        {"visit", [] {
             return HomeScene::createOtherTowerScene(
                 "p7", HomeScene::MOVE_TYPE_PRIOR_NOTICE,
                 tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
                 HomeScene::MOVE_EVENT_NONE);
         }, true, false},
    };
    auto current = [] { return StateManager::getInstance()->getCurrent(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user()->setHasLoginBonus(c.waiting);
        const size_t before = server.requests().size();
        if (c.asks) server.queueAnswer("login_bonus/receive", Server::Answer::json(R"({"user_login_bonus": {"progress": 3}})"));
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        pump([] { return false; }, 200);
        if (!c.asks) {
            EXPECT_EQ(server.requests().size(), before);
            EXPECT_EQ(user()->getHasLoginBonus(), c.waiting);
            EXPECT_EQ(current(), root());
            continue;
        }
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(server.requests().back().action, "login_bonus/receive");
        auto* bonus = dynamic_cast<tovra::TutorialLoginBonusState*>(current());
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->getDay(), 3);
        EXPECT_FALSE(user()->getHasLoginBonus());
        closeTop(0, 0);
        EXPECT_EQ(current(), root());
        EXPECT_EQ(home->getLockCount(), 0);
        EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    }
    // A refused, unreadable or cut answer shows the sender's routing and nothing more; the bonus
    // stays waiting.
    for (auto answer : {Server::Answer::errorList("E_LOGIN_BONUS"), Server::Answer::json(R"({"user_login_bonus": )"),
                        Server::Answer::cut(Server::Answer::json(R"({"user_login_bonus": {"progress": 3}})"))}) {
        user()->setHasLoginBonus(true);
        server.queueAnswer("login_bonus/receive", answer);
        HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_PRIOR_NOTICE));
        pump([] { return false; }, 200);
        EXPECT_EQ(server.requests().back().action, "login_bonus/receive");
        EXPECT_EQ(dynamic_cast<tovra::TutorialLoginBonusState*>(current()), nullptr);
        EXPECT_TRUE(user()->getHasLoginBonus());
        EXPECT_EQ(home->getSurplusUnlockCount(), 0);
    }
    user()->setHasLoginBonus(false);
}

}  // namespace
}  // namespace home_scene_test
