// The request sender against the loopback game server: completions, the loading state, the
// error dialog and every row of the error routing, on a running scene stepped frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "app/WebViewState.h"
#include "bridge/kivo/AuthFactory.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "manager/UserDataManager.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/support/WaitSupport.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenButton.h"
#include "tests/support/PlainTitleRoot.h"
#include "tests/support/SteppingScene.h"

namespace tovra {
namespace {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;

struct Result {
    int calls = 0;
    int status = 99;
    std::string json;
    int decksSyncedBefore = -1;
};

class RequestSender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setBaseUrl(server.baseUrl());
        ServerSettings::setCaFile(server.caFile());
        // The publisher provider as the wrapper's set-up makes it; it counts as verified.
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        engine::testing::resetDirector();
        engine::View* view = engine::View::create("sender test");
        view->setFrameSize(640, 960);
        engine::Director::instance()->setView(view);
        ScreenManager::getInstance()->init();
        // A title scene steps its stack every frame; the routing's title switches replace it.
        test_support::usePlainTitleRoot();
        scene = TitleScene::createScene();
        engine::testing::setRunningScene(scene);
        root = current();
        manager()->setUid("u1");
    }
    void TearDown() override {
        server.releaseHeld();
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
        HttpClient::setObserver({});
        engine::testing::resetDirector();
    }
    static UserDataManager* manager() { return UserDataManager::getInstance(); }

    UserDataManager::Callback record(Result& r) {
        return [&r](int status, std::shared_ptr<json_t> json) {
            ++r.calls;
            r.status = status;
            char* text = json ? json_dumps(json.get(), JSON_COMPACT) : nullptr;
            r.json = text ? text : "";
            std::free(text);
            r.decksSyncedBefore = GuardianDeckManager::getInstance()->getSyncCount();
        };
    }
    // Frames (with the background work they wait for) until `done`, or `frames` of them when
    // given (testsupport::framesUntil).
    template <class Done>
    bool pump(Done done, int frames = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            engine::testing::stepFrames(1);
        }, frames);
    }
    void pumpFrames(int frames) {
        pump([] { return false; }, frames);
    }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    template <class T>
    static bool currentIs() {
        return dynamic_cast<T*>(current()) != nullptr;
    }
    static void tapScreen() { engine::testing::tap(engine::Vec2(320, 480)); }
    // A new title scene replaced the first one, without a transition.
    bool onTitle() const {
        engine::Scene* running = engine::Director::instance()->runningScene();
        return running && running != scene && !dynamic_cast<engine::FadeTransition*>(running);
    }
    static bool fadingToTitle() {
        return engine::Director::instance()->runningSceneIs<engine::FadeTransition>();
    }

    Server server;
    engine::Scene* scene = nullptr;
    State* root = nullptr;
};

TEST_F(RequestSender, SuccessWithLoadingCallsBackAfterTheLoadingStateClosed) {
    const int syncsBefore = GuardianDeckManager::getInstance()->getSyncCount();
    server.queueAnswer("deck/get", Answer::json("{\"user_guardian_decks\":[{\"data\":{\"guardian_deck_id\":2,\"name\":\"Mine\"}}],\"n\":1}"));
    Result r;
    bool loadingSeen = false;
    manager()->requestGameServerAsync("deck/get", 1, nullptr, record(r));
    loadingSeen = currentIs<LoadingState>();
    pump([&] { return r.calls > 0; });
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.json, "{\"user_guardian_decks\":[{\"data\":{\"guardian_deck_id\":2,\"name\":\"Mine\"}}],\"n\":1}");
    EXPECT_EQ(r.decksSyncedBefore, syncsBefore + 1);  // decks synchronised before the callback
    EXPECT_EQ(current(), root);
    ASSERT_EQ(GuardianDeckManager::getInstance()->getGuardianDecks().size(), 5u);
    EXPECT_EQ(GuardianDeckManager::getInstance()->getGuardianDeckModel(2)->getName(), "Mine");
    EXPECT_EQ(server.requests().back().target, "/game_client/api/deck/get");
}

// An answer that arrives while a notice or a second request's loading state covers the first
// one's: the first still closes, once it is on top again, and only then is its caller told; the
// screen takes touches again afterwards.
TEST_F(RequestSender, AnAnswerUnderACoverClosesTheLoadingStateOnceItIsOnTopAgain) {
    for (const bool underANotice : {true, false}) {
        SCOPED_TRACE(underANotice ? "covered by a notice" : "covered by a second loading state");
        TearDown();
        SetUp();
        server.queueAnswer("first", Answer::json("{\"n\":1}"));
        server.queueAnswer("second", Answer::json("{\"n\":2}"));
        Result first, second;
        manager()->requestGameServerAsync("first", 1, nullptr, record(first));
        State* firstLoading = current();
        ASSERT_TRUE(currentIs<LoadingState>());
        if (underANotice) {
            // A notice a timer opens while the request is out.
            StateManager::getInstance()->pushState(MessageDialog::create("A notice", Gravity(0)), {});
        } else {
            manager()->requestGameServerAsync("second", 1, nullptr, record(second));
        }
        State* cover = current();
        ASSERT_NE(cover, firstLoading);
        // Both answers are in; the first came while its loading state was covered.
        pumpFrames(30);
        if (underANotice) {
            EXPECT_EQ(current(), cover);
            EXPECT_EQ(first.calls, 0) << "told before its loading state left";
            tapScreen();
            pump([&] { return first.calls > 0; });
        } else {
            pump([&] { return first.calls > 0 && second.calls > 0; });
            EXPECT_EQ(second.calls, 1);
        }
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(first.json, "{\"n\":1}");
        EXPECT_EQ(current(), root) << "a loading state stayed up";
        const engine::testing::TouchOutcome touch = engine::testing::tapAt(engine::Vec2(320, 480));
        EXPECT_TRUE(touch.delivered) << "the screen takes no touches";
        EXPECT_EQ(touch.claimedBy, root);
    }
}

TEST_F(RequestSender, RecordsTheTimeoutFactor) {
    std::vector<long> timeouts;
    HttpClient::setObserver([&](const JsonHttpRequest& request, double) { timeouts.push_back(request.getTimeout()); });
    for (int t : {3, 0, 1, 2}) manager()->requestGameServerAsync("t", t, nullptr, nullptr, false, false);
    pump([&] { return timeouts.size() == 4; });
    EXPECT_EQ(timeouts, (std::vector<long>{30, 15, 15, 20}));
}

TEST_F(RequestSender, ParametersFormTheBody) {
    RequestParamMap params;
    params.emplace(RequestParam::createInt("floor", 3));
    Result r;
    manager()->requestGameServerAsync("p", 1, &params, record(r), false, false);
    pump([&] { return r.calls > 0; });
    EXPECT_EQ(server.requests().back().body, "{\"floor\":3}");
}

TEST_F(RequestSender, ARootPathSkipsTheApiPrefix) {
    Result r;
    manager()->requestGameServerAsyncFullAction("kivolib/api/verify", 1, nullptr, record(r), true, false, false);
    pump([&] { return r.calls > 0; });
    EXPECT_EQ(server.requests().back().target, "/kivolib/api/verify");
}

TEST_F(RequestSender, WithoutAScreenTheRequestGoesOutWithoutTheLoadingState) {
    // The first scene is not shown yet: no state to cover, so no loading state.
    engine::testing::resetDirector();
    StateManager::getInstance()->init(nullptr, nullptr, 0);
    Result r;
    manager()->requestGameServerAsync("early", 1, nullptr, record(r), true, false);
    pump([&] { return r.calls > 0; }, 10);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.status, 0);
}

// With no screen to show it on, a failure is routed without the error dialog, and none is made
// and left behind (its entrance, asked for as it is made, would keep it alive unshown).
TEST_F(RequestSender, WithoutAScreenAFailureIsRoutedWithoutMakingADialog) {
    engine::testing::resetDirector();
    StateManager::getInstance()->init(nullptr, nullptr, 0);
    engine::testing::drainReleasePool();
    const size_t alive = engine::testing::liveObjectCount();
    server.queueAnswer("early", Answer::errorList("12345"));
    Result r;
    manager()->requestGameServerAsync("early", 1, nullptr, record(r), true, true);
    pump([&] { return r.calls > 0; }, 10);
    EXPECT_EQ(r.status, 12345);
    engine::testing::drainReleasePool();
    EXPECT_EQ(engine::testing::liveObjectCount(), alive) << "a dialog made for no screen is still alive";
}

TEST_F(RequestSender, EachRequestGetsItsOwnAnswer) {
    server.queueAnswer("first", Answer::json("{\"n\":1}"));
    server.queueAnswer("second", Answer::json("{\"n\":2}"));
    Result first, second;
    manager()->requestGameServerAsync("first", 1, nullptr, record(first), true, true);
    manager()->requestGameServerAsync("second", 1, nullptr, record(second), false, true);
    pump([&] { return first.calls > 0 && second.calls > 0; });
    // The second completes while the first's loading state still fades out.
    EXPECT_EQ(first.json, "{\"n\":1}");
    EXPECT_EQ(second.json, "{\"n\":2}");
}

TEST_F(RequestSender, ServerClockFollowsTheAnswerHeader) {
    platform::testing::setWallClock(1700000000);
    server.setClock([] { return int64_t{1700001000}; });
    Result r;
    manager()->requestGameServerAsync("clock", 1, nullptr, record(r), false, false);
    pump([&] { return r.calls > 0; });
    EXPECT_EQ(manager()->getCurrentTimestamp(), 1700001000);
    // An unreadable header keeps the difference.
    Answer odd = Answer::json("{}");
    odd.timestampValue = "later";
    server.queueAnswer("clock", odd);
    Result again;
    manager()->requestGameServerAsync("clock", 1, nullptr, record(again), false, false);
    pump([&] { return again.calls > 0; });
    EXPECT_EQ(manager()->getCurrentTimestamp(), 1700001000);
    platform::testing::clearWallClock();
}

// Error answers with the dialog on: the error text, a tap, then the routing.
TEST_F(RequestSender, ErrorCodesRouteWhereTheTableSays) {
    enum class Then { Callback, Title, FadeTitle, NewsThenCallback };
    struct Case {
        std::string code;
        Then then;
    };
    const std::vector<Case> cases = {
        {"20100103", Then::FadeTitle}, {"20100108", Then::FadeTitle}, {"20100110", Then::FadeTitle},
        {"20100112", Then::FadeTitle}, {"20100113", Then::FadeTitle}, {"20100116", Then::FadeTitle},
        {"20300112", Then::FadeTitle}, {"20100000", Then::FadeTitle}, {"20100109", Then::NewsThenCallback},
        {"20100104", Then::Callback},  {"20100115", Then::Callback},  {"12345", Then::Callback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        DungeonManager::getInstance()->setIsInExpedition(true);
        server.queueAnswer("act", Answer::errorList(c.code, 400));
        Result r;
        manager()->requestGameServerAsync("act", 1, nullptr, record(r));
        pump([] { return currentIs<MessageDialog>(); });
        ASSERT_TRUE(currentIs<MessageDialog>());
        pumpFrames(30);  // the dialog's entrance
        tapScreen();
        if (c.then == Then::NewsThenCallback) {
            pump([] { return currentIs<WebViewState>(); });
            ASSERT_TRUE(currentIs<WebViewState>());
            EXPECT_EQ(r.calls, 0);
            pumpFrames(30);                                  // the page's entrance
            engine::testing::tap(engine::Vec2(320, 48));     // its close button, in the footer
        }
        pump([&] { return r.calls > 0 || fadingToTitle() || onTitle(); });
        switch (c.then) {
            case Then::Callback:
            case Then::NewsThenCallback:
                EXPECT_EQ(r.calls, 1);
                EXPECT_EQ(r.status, std::stoi(c.code));
                EXPECT_NE(r.json.find(c.code), std::string::npos);
                break;
            case Then::FadeTitle:
                EXPECT_TRUE(fadingToTitle());
                EXPECT_EQ(r.calls, 0);
                break;
            case Then::Title:
                EXPECT_TRUE(onTitle());
                break;
        }
        EXPECT_EQ(DungeonManager::getInstance()->getIsInExpedition(), c.code != "20300112");
    }
}

// A scene may keep its screen lock while its request is out (the warp map's row, the way home
// from a visited tower); that lock's blocker lies above every state pushed on the scene. The
// screens the request layer shows are raised above it: the error dialog, then on 20100109 the
// news page, closed by its button or, when the page fails to load, by its failure message. Each
// takes the player's tap, and the scene's lock stays the scene's to give back.
TEST_F(RequestSender, ItsScreensTakeTapsOverASceneLockedAcrossTheRequest) {
    for (bool pageFails : {false, true}) {
        SCOPED_TRACE(pageFails ? "the page fails" : "the page is closed");
        engine::Scene* game = engine::Scene::create();
        SceneBase* locked = test_support::SteppingScene::create();
        ASSERT_NE(locked, nullptr);
        ASSERT_NE(locked->getBlocker(), nullptr);
        State* plain = test_support::PlainTitleRoot::create();
        StateManager::getInstance()->init(locked, plain, 1);
        game->addChild(ScreenManager::getInstance()->createLayer(locked));
        engine::testing::setRunningScene(game);
        const engine::Node* blocker = locked->getBlocker();
        const auto tapReaches = [blocker](engine::Node* node) -> ::testing::AssertionResult {
            if (node == nullptr) return ::testing::AssertionFailure() << "no node to tap";
            const engine::testing::TouchOutcome touch = engine::testing::tapNode(node);
            if (!touch.delivered) return ::testing::AssertionFailure() << "the tap was not delivered (input off)";
            for (const engine::Node* n = touch.claimedBy; n != nullptr; n = n->getParent()) {
                if (n == node) return ::testing::AssertionSuccess();
            }
            const std::string taker = touch.claimedBy == nullptr   ? "nothing"
                                      : touch.claimedBy == blocker ? "the locked scene's blocker"
                                                                   : engine::testing::kindOf(touch.claimedBy);
            return ::testing::AssertionFailure() << "the tap on the " << engine::testing::kindOf(node) << " was taken by " << taker;
        };
        const auto catcherOf = [](State* dialog) { return dialog->getChildByTag(MessageDialog::TAG_SCREEN_BUTTON); };

        locked->lockScreen(true);
        server.queueAnswer("act", Answer::errorList("20100109", 400));
        Result r;
        manager()->requestGameServerAsync("act", 1, nullptr, record(r));
        pump([] { return currentIs<MessageDialog>(); });
        ASSERT_TRUE(currentIs<MessageDialog>());
        pumpFrames(30);  // the dialog's entrance
        ASSERT_TRUE(tapReaches(catcherOf(current())));
        pump([] { return currentIs<WebViewState>(); });
        auto* news = dynamic_cast<WebViewState*>(current());
        ASSERT_NE(news, nullptr);
        pumpFrames(30);  // the page's entrance
        if (pageFails) {
            news->errorCallback();  // set-up: the native view's report of a page that did not load
            pump([] { return currentIs<MessageDialog>(); });
            ASSERT_TRUE(currentIs<MessageDialog>());
            pumpFrames(30);
            ASSERT_TRUE(tapReaches(catcherOf(current())));
        } else {
            ASSERT_TRUE(tapReaches(news->getFooter()->getChildByName("close")));
        }
        pump([&] { return r.calls > 0; });
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.status, 20100109);
        EXPECT_EQ(current(), plain);
        EXPECT_TRUE(locked->isLock());
        locked->lockScreen(false);
    }
}

TEST_F(RequestSender, FailuresWithoutAnAnswerGoBackToTheTitle) {
    struct Case {
        const char* name;
        Answer answer;
    };
    Answer html = Answer::json("<html>oops</html>");
    html.contentType = "text/html";
    const std::vector<Case> cases = {{"not json with a success code", html},
                                     {"cut", Answer::cut(Answer::json("{\"a\":[1,2,3,4,5,6]}"))},
                                     // A block that is not a list of operations cannot be applied,
                                     // whether or not the store is open.
                                     {"blocks not applicable",
                                      Answer::blocks({{"user_info", "{\"operation\":\"update\",\"data\":{}}"}})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        server.queueAnswer("act", c.answer);
        Result r;
        manager()->requestGameServerAsync("act", 1, nullptr, record(r));
        pump([] { return currentIs<MessageDialog>(); });
        ASSERT_TRUE(currentIs<MessageDialog>());
        EXPECT_EQ(manager()->getLastResultCode(), -1);
        pumpFrames(30);
        tapScreen();
        pump([&] { return onTitle(); });
        EXPECT_TRUE(onTitle());
        EXPECT_EQ(r.calls, 0);
    }
}

TEST_F(RequestSender, WithoutTheDialogEveryFailureGoesToTheCaller) {
    server.queueAnswer("news", Answer::errorList("20100109", 400));
    Result news;
    manager()->requestGameServerAsync("news", 1, nullptr, record(news), false, false);
    pump([&] { return news.calls > 0; });
    EXPECT_EQ(news.status, 20100109);
    EXPECT_EQ(current(), root);

    const std::string closed = server.baseUrl();
    server.stop();
    Result none;
    manager()->requestGameServerAsync("gone", 1, nullptr, record(none), true, false);
    pump([&] { return none.calls > 0; });
    EXPECT_EQ(none.status, -1);
    EXPECT_EQ(none.json, "");
    EXPECT_EQ(current(), root);
}

TEST_F(RequestSender, UnreadableErrorListsGiveMinusOneWithTheirJson) {
    const std::vector<std::string> bodies = {
        "{\"error_list\":[\"20100109\"]}",           // first element not an object
        "{\"error_list\":{\"code\":\"20100109\"}}",  // not an array
        "{\"error_list\":[{\"code\":20100109}]}",    // code not text
        "{\"other\":1}",                             // no error list
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        server.queueAnswer("bad", Answer::json(body, 500));
        Result r;
        manager()->requestGameServerAsync("bad", 1, nullptr, record(r));
        pump([] { return currentIs<MessageDialog>(); });
        ASSERT_TRUE(currentIs<MessageDialog>());
        pumpFrames(30);
        tapScreen();
        pump([&] { return r.calls > 0; });
        EXPECT_EQ(r.status, -1);
        EXPECT_EQ(r.json, body);
    }
}

}  // namespace
}  // namespace tovra
