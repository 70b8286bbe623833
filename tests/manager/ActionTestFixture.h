// The fixture of the server-action tests: the real store on SQLite files, the loopback HTTPS
// game server, a running title scene whose state stack shows the sender's loading state and
// error dialogs, and helpers that step frames until a callback ran and close dialogs as a
// player would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/PlainTitleRoot.h"
#include "bridge/kivo/AuthFactory.h"
#include "manager/UserDataManager.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/WaitSupport.h"
#include "ui/MessageDialog.h"

namespace tovra::testing {

class ActionFixture : public ::testing::Test {
protected:
    using Server = platform::testing::GameServerFixture;
    using Answer = Server::Answer;

    void SetUp() override {
        useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setBaseUrl(server.baseUrl());
        ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        engine::testing::resetDirector();
        // The chosen test device (640 x 960 unless a test chose another).
        test_support::startDeviceView("action test");
        test_support::usePlainTitleRoot();
        engine::testing::setRunningScene(TitleScene::createScene());
        m()->init(524288);
        m()->reset();
        m()->setUid("1234");
    }
    void TearDown() override {
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
        engine::testing::resetDirector();
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }

    // Frames (with the background work they wait for) until `done`, or `frames` of them when
    // given (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int frames = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            engine::testing::stepFrames(1);
        }, frames);
    }
    static bool dialogShown() { return dynamic_cast<MessageDialog*>(StateManager::getInstance()->getCurrent()); }
    // Waits for the sender's error dialog, lets it come in and taps it away.
    static void closeErrorDialog() {
        pump(dialogShown);
        ASSERT_TRUE(dialogShown());
        pump([] { return false; }, 30);
        engine::testing::tap(engine::Vec2(320, 480));
    }
    // The body of the last request, keys sorted.
    std::string lastBody() const {
        const auto requests = server.requests();
        return requests.empty() ? "<none>" : testsupport::dumpJson(testsupport::parseJson(requests.back().body));
    }
    std::string lastAction() const {
        const auto requests = server.requests();
        return requests.empty() ? "<none>" : requests.back().action;
    }
    static std::string sorted(const std::string& json) { return testsupport::dumpJson(testsupport::parseJson(json)); }

    Server server;
};

}  // namespace tovra::testing
