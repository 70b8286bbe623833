// Signed game-server requests on the embedded JVM: the activity's header texts, the parent
// SDK stand-in's signature checked by the loopback server, the signature chain across
// requests, and the sender's check of the publisher login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "tests/support/PlainTitleRoot.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/HttpHeaderUtil.h"
#include "net/ServerSettings.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/jvm/StandIns.h"
#include "tests/support/SteppingScene.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;

constexpr const char* kClientKey = "client-secret-1";

class PipelineTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        jvmtest::setAnswer("TovraActivity.getSignature", kClientKey);
        tovra::HttpHeaderUtil::setUp();
        tovra::UserDataManager::getInstance();  // connects the requests to the player-data store
        server.setSigningRule(Server::hmacSha256Hex("stand-in-signing-key"), kClientKey);
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
    }
    void TearDown() override {
        settle();
        server.stop();
        tovra::ServerSettings::clear();
        jvmtest::clearAnswers();
        tovra::HttpHeaderUtil::setValues("", "", "", "", "");
        BridgeHost::TearDown();
    }
    // Frames until the requests are answered and the stand-ins hold no queued answer.
    void settle() { settleRequests(); }
    void send(const std::string& action, const std::string& uid = "u7") {
        auto request = std::make_shared<tovra::GameServerRequest>(server.baseUrl() + "game_client/api/" + action, uid,
                                                                  "", "", "");
        tovra::HttpClient::getInstance()->sendRequestAsync(request, nullptr, nullptr);
        settle();
    }

    Server server;
};

TEST_F(PipelineTest, HeaderTextsComeFromTheActivityOnce) {
    jvmtest::setAnswer("TovraActivity.getAppVersionName", "2.4.0");
    jvmtest::setAnswer("TovraActivity.getAppVersionCode", "240");
    jvmtest::setAnswer("TovraActivity.getOsVersion", nullptr);  // no value: stays empty
    jvmtest::setAnswer("TovraActivity.getUserAgent", "Agent/3");
    jvmtest::clearCalls();
    tovra::HttpHeaderUtil::setUp();
    EXPECT_EQ(tovra::HttpHeaderUtil::getVersionName(), "2.4.0");
    EXPECT_EQ(tovra::HttpHeaderUtil::getBuildNumberVersionCode(), "2.4.0");  // the name, not the code
    EXPECT_EQ(tovra::HttpHeaderUtil::getVersionCode(), "240");
    EXPECT_EQ(tovra::HttpHeaderUtil::getClientOsVersion(), "");
    EXPECT_EQ(tovra::HttpHeaderUtil::getUserAgent(), "Agent/3");
    EXPECT_EQ(tovra::HttpHeaderUtil::getClientPrivateKey(), kClientKey);
    std::vector<std::string> asked;
    for (const auto& c : jvmtest::callsOf("TovraActivity")) asked.push_back(c.substr(0, c.find(' ')));
    EXPECT_EQ(asked, (std::vector<std::string>{"getAppVersionName", "getAppVersionCode", "getOsVersion",
                                               "getUserAgent", "getSignature"}));
}

TEST_F(PipelineTest, SignsWithTheParentSdkAndChainsAnsweredRequests) {
    platform::testing::setWallClock(1700000042);
    send("first");
    Answer html = Answer::json("<html>maintenance</html>");
    html.contentType = "text/html";
    server.queueAnswer("second", html);
    send("second");
    // No answer at all (nothing listens there): the chain stays too.
    auto lost = std::make_shared<tovra::GameServerRequest>("https://127.0.0.1:1/game_client/api/lost", "u7", "", "", "");
    tovra::HttpClient::getInstance()->sendRequestAsync(lost, nullptr, nullptr);
    settle();
    EXPECT_EQ(lost->getResponseState(), 0);
    send("third");
    server.queueAnswer("fourth", Answer::errorList("20100104", 400));
    send("fourth");
    send("fifth");
    platform::testing::clearWallClock();

    const auto r = server.requests();
    ASSERT_EQ(r.size(), 5u);
    for (const auto& request : r) {
        ASSERT_TRUE(request.signatureValid.has_value());
        EXPECT_TRUE(*request.signatureValid) << request.action;
        EXPECT_FALSE(request.header("X-TOVRA-SIGNATURE").empty());
        EXPECT_EQ(request.header("User-Agent"), "Dalvik/2.1.0 (Linux; U; Android 13; TovraDesktopHost)");
        EXPECT_EQ(request.header("X-TOVRA-CLIENT-VERSION"), "1");
        EXPECT_EQ(request.header("X-TOVRA-REGION"), "JP");
        // The client key is signed, never sent.
        for (const auto& h : request.headers) EXPECT_EQ(h.value.find(kClientKey), std::string::npos) << h.name;
    }
    EXPECT_TRUE(r[0].hasHeader("X-TOVRA-LAST-SIGNATURE"));
    EXPECT_EQ(r[0].header("X-TOVRA-LAST-SIGNATURE"), "");
    EXPECT_EQ(r[1].header("X-TOVRA-LAST-SIGNATURE"), r[0].header("X-TOVRA-SIGNATURE"));
    // The second answer was not JSON: the chain stays where it was.
    EXPECT_EQ(r[2].header("X-TOVRA-LAST-SIGNATURE"), r[0].header("X-TOVRA-SIGNATURE"));
    EXPECT_EQ(r[3].header("X-TOVRA-LAST-SIGNATURE"), r[2].header("X-TOVRA-SIGNATURE"));
    // An error answer with JSON advances it.
    EXPECT_EQ(r[4].header("X-TOVRA-LAST-SIGNATURE"), r[3].header("X-TOVRA-SIGNATURE"));

    // The signed text of a request without parameters: "{}", uid, key and time, back to back.
    const auto signs = jvmtest::callsOf("KeywordFilter");
    ASSERT_FALSE(signs.empty());
    EXPECT_EQ(signs[0], std::string("sign [\"{}u7") + kClientKey + "1700000042\"]");
}

TEST_F(PipelineTest, AnUnverifiedLoginSendsNothingAndLeadsToTheTitle) {
    tovra::ScreenManager::getInstance()->init();
    test_support::usePlainTitleRoot();
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    ASSERT_NE(provider, nullptr);
    jvmtest::setAnswer("KivoWrapper.verifyKivoAuth", "fail:131584");
    provider->handleOnForeground();
    settle();
    ASSERT_FALSE(provider->isKivoVerified());

    // On an open scene, and on one that holds its screen lock while it sends (the warp map's
    // row, the way home from a visited tower): the dialog takes the player's tap either way.
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked scene" : "open scene");
        // A title scene has no blocker: the locked one is a game scene.
        engine::Scene* first = locked ? engine::Scene::create() : tovra::TitleScene::createScene();
        if (locked) {
            SceneBase* game = test_support::SteppingScene::create();
            StateManager::getInstance()->init(game, test_support::PlainTitleRoot::create(), 1);
            first->addChild(tovra::ScreenManager::getInstance()->createLayer(game));
        }
        engine::testing::setRunningScene(first);
        if (locked) StateManager::getInstance()->getScene()->lockScreen(true);
        int calls = 0;
        tovra::UserDataManager::getInstance()->requestGameServerAsync("mail/get", 1,
                                                                      [&calls](int, std::shared_ptr<json_t>) { ++calls; });
        State* dialog = StateManager::getInstance()->getCurrent();
        ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(dialog), nullptr);
        host_->stepFrames(30);
        ASSERT_TRUE(test_support::tap(dialog, tovra::MessageDialog::EVENT_CLOSE));
        for (int i = 0; i < 120 && engine::Director::instance()->runningScene() == first; ++i) host_->stepFrame();
        EXPECT_NE(engine::Director::instance()->runningScene(), first);
        settle();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(server.requestCount(), 0u);
    }

    // A new login makes the provider verified again.
    jvmtest::setAnswer("KivoWrapper.login", "never");
    provider->login(nullptr, nullptr);
    provider->endLoginFlow();
    tovra::TitleScene::setRootFactoryForTesting({});
}

}  // namespace
