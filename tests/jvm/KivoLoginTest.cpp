// The publisher login end to end on the embedded JVM: the wrapper and parent-SDK stand-ins,
// scripted per test, and the loopback game server's check of the login.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"
#include "net/HttpHeaderUtil.h"
#include "net/ServerSettings.h"
#include "store/CipherSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/jvm/StandIns.h"
#include "tests/support/JsonHelpers.h"

namespace {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;
using vek::KivoAuthProvider;

constexpr const char* kXuid = "xuid-00000000-0000-4000-8000-000000000001";

class KivoLoginTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        tovra::HttpHeaderUtil::setUp();
        // A fatal assertion in SetUp keeps the test body from running, so no login is attempted
        // with incomplete settings.
        ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
        tovra::UserDataManager::getInstance();  // installs the provider's player-data seam
        // The server has to be running before its address and CA file are read and handed to the
        // settings.
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        provider = KivoAuthProvider::getKivoProvider();
        ASSERT_NE(provider, nullptr);
    }
    void TearDown() override {
        // Drains what is outstanding while the server and the settings still exist. Only then are
        // they taken down, with the base fixture last.
        settle();
        server.stop();
        tovra::ServerSettings::clear();
        jvmtest::clearAnswers();
        tovra::CipherSettings::clear();
        BridgeHost::TearDown();
    }
    // In this fixture settle() means settleRequests(), because a login may include a game-server
    // request as well as queued callbacks.
    void settle() { settleRequests(); }
    // Logs in and answers how it ended: "ok" or "fail <code> <message>".
    std::string login() {
        // Both callbacks write to this local by reference, so the login has to finish inside
        // settle(). If neither one runs, "none" is returned and the comparison fails.
        std::string outcome = "none";
        provider->login([&] { outcome = "ok"; },
                        [&](int code, std::string m) { outcome = "fail " + std::to_string(code) + " " + m; });
        settle();
        return outcome;
    }
    static std::vector<std::string> sdkCalls(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : jvmtest::callsOf("KeywordFilter")) {
            // rfind with position 0 is a starts-with test. The trailing space ends the method
            // name, so a longer name with the same beginning does not match.
            if (c.rfind(method + " ", 0) == 0) out.push_back(c);
        }
        return out;
    }
    // Counts over everything the server has received so far, not since the last login. A test with
    // more than one login must compare against an earlier count.
    size_t verifyRequests() const {
        const auto all = server.requests();
        return std::count_if(all.begin(), all.end(), [](const auto& r) { return r.action == "kivolib/api/verify"; });
    }

    Server server;
    std::shared_ptr<KivoAuthProvider> provider;
};

TEST_F(KivoLoginTest, AFirstLoginIsAuthorisedWithThePayloadAndNeverCheckedByTheServer) {
    // A null device id is what makes this a first login: the tokens go to the SDK as a payload and
    // the server check is skipped.
    jvmtest::setAnswer("KeywordFilter.getUuid", "~");  // no device id yet
    EXPECT_EQ(login(), "ok");
    EXPECT_TRUE(provider->isAuthorised());
    const auto authorize = sdkCalls("authorize");
    ASSERT_EQ(authorize.size(), 1u);
    // Skips the ten characters of "authorize " to reach the argument array. The first argument is
    // itself a JSON text, hence the second parse.
    auto args = testsupport::parseJson(authorize[0].substr(10));
    auto payload = testsupport::parseJson(json_string_value(json_array_get(args.get(), 0)));
    // Compared in the order in which the keys were written, with verify_token second. The server
    // body in the next test is compared in alphabetical order instead.
    EXPECT_EQ(testsupport::dumpJsonInOrder(payload.get()),
              "{\"access_token\":\"access-1\",\"verify_token\":\"verify-1\",\"country_code\":\"JP\","
              "\"language_code\":\"" + provider->getLanguageCode() + "\"}");
    // Without a device id the login does not ask the SDK for an identifier either; authorize alone
    // completes it.
    EXPECT_TRUE(sdkCalls("queryXuid").empty());
    EXPECT_EQ(verifyRequests(), 0u);

    std::string lead;
    provider->leadKivoLogin(nullptr, [&](int code, std::string m) { lead = std::to_string(code) + " " + m; });
    settle();
    EXPECT_EQ(lead, "-1 Not Implemented. Your device is Android");
}

TEST_F(KivoLoginTest, ALaterLoginIsCheckedByTheGameServerForTheSdkUser) {
    EXPECT_EQ(login(), "ok");
    const auto authorize = sdkCalls("authorize");
    ASSERT_EQ(authorize.size(), 1u);
    // The tokens are not given to the SDK on this path. They go to the game server in the request
    // body checked below.
    EXPECT_EQ(authorize[0].rfind("authorize [\"\",", 0), 0u) << authorize[0];
    // Fatal, because the next line takes the last element and an empty request list has none.
    ASSERT_EQ(verifyRequests(), 1u);
    const auto request = server.requests().back();
    // The user comes from the SDK's queryXuid answer and travels in a header, separate from the
    // tokens in the body.
    EXPECT_EQ(request.header("X-TOVRA-USER"), kXuid);
    auto body = testsupport::parseJson(request.body);
    EXPECT_EQ(testsupport::dumpJson(body),
              "{\"access_token\":\"access-1\",\"country_code\":\"JP\",\"language_code\":\"" +
                  provider->getLanguageCode() + "\",\"verify_token\":\"verify-1\"}");
    // A checked login stores the identifier in both places, as the current user and as the last
    // one.
    EXPECT_EQ(tovra::UserDataManager::getInstance()->getUid(), kXuid);
    EXPECT_EQ(tovra::UserDataManager::getInstance()->getLastUid(), kXuid);
}

TEST_F(KivoLoginTest, EachFailureEndsWithItsOutcome) {
    struct Case {
        std::string name;
        std::map<std::string, std::string> scripts;
        // Left empty, the server keeps its default answer; those rows fail in the SDK or in the
        // platform check.
        std::optional<Answer> server;
        std::string outcome;
        // True where the stored authorization has to be given up: the rows ending in 5001 and the
        // SDK's refusal with code 4. The other failures keep it.
        bool resetsAuthorization;
    };
    // Codes are partly translated. SDK code 3000 from queryXuid becomes 5001 but keeps its message
    // "gone", while code 7 passes through unchanged. On the server side 20100000 gives 5002, and
    // its neighbour 20100001 gives 5001.
    const std::vector<Case> cases = {
        {"server did not say OK", {}, Answer::json("{\"result\":\"NG\"}"), "fail 5001 Verify Deleted", true},
        {"error without entry", {}, Answer::json("{}", 500), "fail 5000 Verify Failed", false},
        {"service ended", {}, Answer::errorList("20100000"), "fail 5002 Service End", false},
        {"other server error", {}, Answer::errorList("20100001"), "fail 5001 Verify Deleted", true},
        {"identifier gone", {{"KeywordFilter.queryXuid", "fail:3000:gone"}}, {}, "fail 5001 gone", true},
        {"identifier failed", {{"KeywordFilter.queryXuid", "fail:7:busy"}}, {}, "fail 7 busy", false},
        {"no identifier", {{"KeywordFilter.queryXuid", "ok:~"}}, {}, "fail 5000 Verify Failed", false},
        {"authorisation refused", {{"KeywordFilter.authorize", "fail:4:denied"}}, {}, "fail 4 denied", true},
        {"authorisation failed", {{"KeywordFilter.authorize", "fail:9:later"}}, {}, "fail 9 later", false},
        {"platform check failed", {{"KivoWrapper.verifyKivoAuth", "fail:44:x"}}, {}, "fail 44 KIVO Login Failed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts and the call log carry over between rows. An old queryXuid failure would end a
        // later row too early, and old resets would be counted again.
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        for (const auto& [key, value] : c.scripts) jvmtest::setAnswer(key, value.c_str());
        if (c.server) server.queueAnswer("kivolib/api/verify", *c.server);
        EXPECT_EQ(login(), c.outcome);
        EXPECT_FALSE(provider->isAuthorised());
        // Exactly one reset where one is due, so a second reset for the same failure is caught as
        // well.
        EXPECT_EQ(sdkCalls("resetAuthorization").size(), c.resetsAuthorization ? 1u : 0u);
    }
}

TEST_F(KivoLoginTest, AnotherPlatformUserResetsTheAuthorisationAndIsAFirstLoginAgain) {
    ASSERT_EQ(login(), "ok");  // the stand-in's user mid-1, checked by the server
    jvmtest::clearCalls();
    // The profile is a JSON text inside the JSON answer, hence the double escaping. Its mid-2
    // differs from the cached mid-1, and this difference triggers the reset.
    jvmtest::setAnswer("KivoWrapper.login",
                       "ok:1|{\"accessToken\":\"access-2\",\"profileModel\":\"{\\\"mid\\\":\\\"mid-2\\\"}\"}");
    // The reset leaves the SDK without a device id, so the new user is a first login.
    jvmtest::setAnswer("KeywordFilter.getUuid", "~");
    // The first login already caused one check, so the test compares with this count rather than
    // with zero.
    const size_t checksBefore = verifyRequests();
    EXPECT_EQ(login(), "ok");
    // One local copy of the log, so that the two iterators below belong to the same vector and can
    // be compared.
    const auto calls = jvmtest::callsOf("KeywordFilter");
    const auto reset = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("resetAuthorization", 0) == 0; });
    const auto authorize = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("authorize", 0) == 0; });
    ASSERT_NE(reset, calls.end());
    ASSERT_NE(authorize, calls.end());
    // A smaller iterator means an earlier call. The old user's authorization must be gone before
    // the new user's request is made.
    EXPECT_LT(reset, authorize);
    EXPECT_NE(authorize->find("access-2"), std::string::npos);  // the first-login payload
    EXPECT_EQ(verifyRequests(), checksBefore);
    EXPECT_EQ(provider->getCachedMid(), "mid-2");
}

TEST_F(KivoLoginTest, MessagesAndBoardsReachTheWrapperAsJsonTexts) {
    std::string answer;
    // The quote inside the first recipient shows whether the list is properly escaped: it must
    // arrive as ["a\"1","b"]. The empty maps must arrive as "{}" and not as missing arguments.
    provider->sendMessage({"a\"1", "b"}, "tpl", {{"k", "v"}}, {}, {}, {}, [&](bool failed, std::string, std::string text) {
        answer = (failed ? "failed " : "sent ") + text;
    });
    provider->showBoardTerm("t9");
    provider->showBoardHelp();
    settle();
    EXPECT_EQ(answer, "sent sent");
    const auto calls = jvmtest::callsOf("KivoWrapper");
    auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
    const auto sent = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("sendMessage ", 0) == 0; });
    ASSERT_NE(sent, calls.end());
    // Skips the twelve characters of "sendMessage ".
    auto args = testsupport::parseJson(sent->substr(12));
    std::vector<std::string> texts;
    for (size_t i = 0; i < json_array_size(args.get()); ++i) texts.push_back(json_string_value(json_array_get(args.get(), i)));
    EXPECT_EQ(texts, (std::vector<std::string>{R"(["a\"1","b"])", "tpl", R"({"k":"v"})", "{}", "{}", "{}"}));
    // The two boards use different wrapper methods: the term board passes its identifier along,
    // the help board goes through the plain showBoard.
    EXPECT_TRUE(has("showBoardWithTermId [\"terms\",\"t9\",\"\"]"));
    EXPECT_TRUE(has("showBoard [\"help\",\"\",\"\"]"));
}

}  // namespace
