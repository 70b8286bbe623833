// The publisher wrapper on the embedded JVM: the wrapper's set-up makes the provider, requests
// reach the stand-in wrapper with their arguments, and each answer reaches the stored callback
// on the main thread, through the exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "platform/dispatch/Dispatch.h"
#include "tests/jvm/StandIns.h"

namespace {

using vek::KivoAuthProvider;

std::vector<std::string> g_seen;

// Running off the main thread changes the recorded text itself, so the ordinary comparisons of
// g_seen catch it.
void see(const std::string& what) { g_seen.push_back(dispatch::isMainThread() ? what : what + " (off main)"); }

class KivoWrapperTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        g_seen.clear();
        // Scripts and recorded calls are dropped after the base set-up, so the log holds just what
        // the test itself causes.
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
    }
    // May give a null pointer, which is why the tests assert on it before the first use.
    std::shared_ptr<KivoAuthProvider> provider() { return KivoAuthProvider::getKivoProvider(); }
};

TEST_F(KivoWrapperTest, SetUpMakesTheProviderAndEveryNativeBinds) {
    // Comes first because the calls below depend on it: an unbound native would make them fail for
    // a less obvious reason.
    EXPECT_EQ(jvmtest::unboundNatives({"net.corvane.KivoWrapper"}), "");
    ASSERT_NE(provider(), nullptr);
    EXPECT_EQ(provider()->getName(), "KIVO");
    // Read back from the Java class, which shows that the set-up values got there.
    EXPECT_EQ(jni_host::callStaticString("net.corvane.KivoWrapper", "appId", "()Ljava/lang/String;"), "KVARRO");
    EXPECT_EQ(jni_host::callStaticInt("net.corvane.KivoWrapper", "timeout", "()I"), 10000);
    EXPECT_EQ(provider()->getCountryCode(), "JP");
    jvmtest::setAnswer("KivoWrapper.getCountryCode", "~");
    // The second query sees the newly scripted null, so the country is asked for again and not
    // remembered from the first one.
    EXPECT_EQ(provider()->getCountryCode(), "");
}

TEST_F(KivoWrapperTest, AnswersReachTheirCallbacksOnTheMainThread) {
    auto p = provider();
    ASSERT_NE(p, nullptr);
    // Keyed by the wrapper's name: getGameFriendList() calls getMyGameFriends, and getFriendList()
    // calls getMyFriends. One failure among successes shows that the answers don't get mixed up.
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", "fail:7:busy");
    p->getFriendList(
        3, 4, [](std::string json) { see("friends " + json); },
        [](int code, std::string m) { see("friends fail " + std::to_string(code) + m); });
    p->getGameFriendList(
        1, 2, [](std::string json) { see("game friends " + json); },
        [](int code, std::string m) { see("game friends fail " + std::to_string(code) + " " + m); });
    // The null failure callback does not matter on success.
    p->getRankingScoreList(5, 6, 7, [](std::string json) { see("ranking " + json); }, nullptr);
    p->getProfiles({}, [](std::string json) { see("profiles " + json); });
    p->updateGameToken([](std::string token) { see("token " + token); });
    EXPECT_TRUE(g_seen.empty());  // nothing answers inside the request call
    settle();
    // Five requests were outstanding together. Each kind has its own stored callback, so none
    // displaces another, and the answers come in request order.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"friends {\"friends\":[]}", "game friends fail 7 busy",
                                                "ranking {\"ranking\":[]}", "profiles {\"profiles\":[]}",
                                                "token game-token-2"}));
    const auto calls = jvmtest::callsOf("KivoWrapper");
    auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
    EXPECT_TRUE(has("getMyFriends [3,4]"));
    EXPECT_TRUE(has("getRankingScoreList [5,6,7]"));
    // An empty list of identifiers is sent as the JSON text "[]", still as a single string
    // argument.
    EXPECT_TRUE(has("getProfiles [\"[]\"]"));
}

TEST_F(KivoWrapperTest, ProfileAnswersUpdateTheCacheOnlyOnSuccess) {
    auto p = provider();
    ASSERT_NE(p, nullptr);
    // This request has no failure callback. A failure calls the one it has with an empty text, so
    // a caller must expect that instead of a profile.
    jvmtest::setAnswer("KivoWrapper.getMyProfile", "fail:3");
    p->getMyProfile([](std::string json) { see("profile '" + json + "'"); });
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"profile ''"}));

    // Returns to the default answer, which carries the profile with mid-1.
    jvmtest::clearAnswers();
    g_seen.clear();
    // A second request before the first answer takes over both answers.
    p->getMyProfile([](std::string) { see("first"); });
    // Reads the cache from inside the callback, so the new profile must be stored before the
    // callback runs, not after it.
    p->getMyProfile([p](std::string) { see("second " + p->getCachedMid()); });
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"second mid-1", "second mid-1"}));
    EXPECT_EQ(p->getCachedDisplayName(), "Player One");
}

TEST_F(KivoWrapperTest, AFriendsFailureWithoutItsCallbackDoesNothing) {
    auto p = provider();
    ASSERT_NE(p, nullptr);
    jvmtest::setAnswer("KivoWrapper.getMyFriends", "fail:9:down");
    // Neither callback may run: the missing one is skipped, and the success callback does not
    // stand in for it.
    p->getFriendList(0, 0, [](std::string) { see("success"); }, nullptr);
    settle();
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(KivoWrapperTest, LoginFailuresReachTheLoginCallbackAndRestart102EndsQuietly) {
    auto p = provider();
    ASSERT_NE(p, nullptr);
    auto failed = [](int code, std::string m) { see("login fail " + std::to_string(code) + " " + m); };
    auto ok = [] { see("login ok"); };

    jvmtest::setAnswer("KivoWrapper.login.restart", "fail:5:again");
    p->login(ok, failed);
    // The flag is up as soon as login() returns, before any answer; the second login below depends
    // on that.
    EXPECT_TRUE(p->isLoginInProgress());
    // Uses the same failure callback as the first, so a second request that got through would show
    // as an extra entry in g_seen.
    p->login([] { see("second login"); }, failed);  // in progress: ignored
    settle();
    EXPECT_FALSE(p->isLoginInProgress());
    EXPECT_EQ(g_seen, (std::vector<std::string>{"login fail 5 again"}));

    // A restart of kind 102 only ends the login flow.
    g_seen.clear();
    // Puts the provider into a running login without asking the wrapper, so the restart below is
    // the one event that can end it.
    p->beginLoginFlow();
    JNIEnv* e = jni_host::env();
    // The wrapper object owns the local reference and must stay alive until the call below has
    // returned.
    jni_host::LocalRef<jstring> m(e, jni_host::newString(e, "restarted"));
    // Calls the Java method's native side directly. The first number is the kind; for 102 the code
    // 6 and the message are dropped and no callback runs.
    jni_host::callStaticVoid("net.corvane.KivoWrapper", "onKivoGameRestart", "(IILjava/lang/String;)V", 102, 6, m.get());
    settle();
    EXPECT_FALSE(p->isLoginInProgress());
    EXPECT_TRUE(g_seen.empty());

    g_seen.clear();
    // Removes the restart script, so that the login is answered by the plain failure set next.
    jvmtest::clearAnswers();
    jvmtest::setAnswer("KivoWrapper.login", "fail:12:closed");
    p->login(ok, failed);
    settle();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"login fail 12 closed"}));

    // A login answer whose platform verification fails keeps its tokens and reports the code.
    g_seen.clear();
    jvmtest::clearAnswers();
    jvmtest::setAnswer("KivoWrapper.verifyKivoAuth", "fail:44:invalid");
    p->login(ok, failed);
    settle();
    // The code 44 is passed on, but the wrapper's text "invalid" is replaced by a fixed message.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"login fail 44 KIVO Login Failed"}));
    // The tokens and the profile are stored from the login answer before the verification result
    // arrives, so they remain after the failure.
    EXPECT_EQ(p->getAccessToken(), "access-1");
    EXPECT_EQ(p->getCachedDisplayName(), "Player One");
}

TEST_F(KivoWrapperTest, AForegroundCheckCanEndTheVerifiedLogin) {
    auto p = provider();
    ASSERT_NE(p, nullptr);
    jvmtest::setAnswer("KivoWrapper.verifyKivoAuth", "fail:131584");
    // Scenes reach the check through their foreground hook.
    SceneBase* scene = SceneBase::create(false);
    ASSERT_NE(scene, nullptr);
    // Calls the scene's hook rather than the provider, so the path between the two is covered as
    // well.
    scene->verifyKivoAuthAsync();
    settle();
    EXPECT_FALSE(p->isKivoVerified());
    const auto calls = jvmtest::callsOf("KivoWrapper");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showNotice [true]"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "reset []"), calls.end());
    // The next login starts verified again.
    jvmtest::setAnswer("KivoWrapper.login", "never");
    p->login(nullptr, nullptr);
    EXPECT_TRUE(p->isKivoVerified());
    // The login gets no answer, so nothing else would end the flow and it would stay in progress.
    p->endLoginFlow();
}

}  // namespace
