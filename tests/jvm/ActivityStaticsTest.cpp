// The stand-in activity answers every static the core calls under its exact name and
// signature, and records the arguments in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/jvm/StandIns.h"

namespace {

constexpr const char* kActivity = "net.corvane.tovra.TovraActivity";

class ActivityStaticsTest : public jvmtest::BridgeHost {};

TEST_F(ActivityStaticsTest, EveryStaticIsFoundAndRecordsItsArguments) {
    JNIEnv* e = jni_host::env();
    // The wrappers made here must stay in scope until the case loop has ended: the table's lambdas
    // capture them by reference and call get() only when they run.
    auto s = [&](const char* text) { return jni_host::LocalRef<jstring>(e, jni_host::newString(e, text)); };
    auto u = s("https://example.test/a?b=1");
    auto body = s("x=1");
    auto json = s("[\"example.test\"]");
    // These three UTF-8 bytes form one non-ASCII character. Records are expected to hold it
    // unescaped, while the address openUrlScheme opens has it percent-encoded as %E3%82%BF.
    auto t = s("\xE3\x82\xBF");
    // The loop passes name and sig back into call, so the method looked up and the one expected in
    // the record can't drift apart. The recorded field holds just the argument array.
    struct Case {
        const char* name;
        const char* sig;
        std::function<void(const char*, const char*)> call;
        const char* recorded;
    };
    // Text that is itself JSON is recorded as one string, so the quotes in ["example.test"] come
    // back escaped, and a null argument comes back as a bare null. The float parameter of
    // sendPayment is passed as a jdouble, the type a float takes when promoted in a variadic call;
    // 1.5 is exact in both types, so it is recorded as 1.5.
    const Case cases[] = {
        {"showWebView", "(Ljava/lang/String;IIII)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, u.get(), 1, 2, 300, 400); },
         "[\"https://example.test/a?b=1\",1,2,300,400]"},
        {"showWebViewWithMargins", "(Ljava/lang/String;IIII)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, u.get(), 5, 6, 7, 8); },
         "[\"https://example.test/a?b=1\",5,6,7,8]"},
        {"postWebViewWithMargins", "(Ljava/lang/String;Ljava/lang/String;IIII)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, u.get(), body.get(), 1, 2, 3, 4); },
         "[\"https://example.test/a?b=1\",\"x=1\",1,2,3,4]"},
        {"dismissWebView", "()V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g); }, "[]"},
        {"setWhiteDomains", "(Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, json.get()); }, "[\"[\\\"example.test\\\"]\"]"},
        {"setBlackDomains", "(Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, nullptr); }, "[null]"},
        {"pickImageFromGalleryForAvatar", "()V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g); }, "[]"},
        {"pickImageFromGalleryForWallpaper", "()V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g); }, "[]"},
        {"pickImageFromGalleryForPicture", "()V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g); }, "[]"},
        {"showLocalNotification", "(Ljava/lang/String;II)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, t.get(), 3600, 12); }, "[\"\xE3\x82\xBF\",3600,12]"},
        {"cancelLocalNotification", "(I)V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, 12); }, "[12]"},
        {"openUrl", "(Ljava/lang/String;)V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, u.get()); },
         "[\"https://example.test/a?b=1\"]"},
        {"openUrlScheme", "(Ljava/lang/String;Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, body.get(), t.get()); },
         "[\"x=1\",\"\xE3\x82\xBF\",\"x=1%E3%82%BF\"]"},  // scheme, parameter, the address opened
        {"copyToPasteboard", "(Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, t.get()); }, "[\"\xE3\x82\xBF\"]"},
        {"shareMedia", "(Ljava/lang/String;)V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, body.get()); },
         "[\"x=1\"]"},
        {"setUserId", "(Ljava/lang/String;)V", [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, body.get()); },
         "[\"x=1\"]"},
        {"sendPayment", "(FLjava/lang/String;Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, jdouble(1.5f), t.get(), body.get()); },
         "[1.5,\"\xE3\x82\xBF\",\"x=1\"]"},
        {"addTDEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [&](const char* n, const char* g) { jni_host::callStaticVoid(kActivity, n, g, json.get(), body.get(), t.get()); },
         "[\"[\\\"example.test\\\"]\",\"x=1\",\"\xE3\x82\xBF\"]"},
        {"hasKIVO", "()Z", [&](const char* n, const char* g) { EXPECT_FALSE(jni_host::callStaticBool(kActivity, n, g)); }, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jvmtest::clearCalls();
        c.call(c.name, c.sig);
        // The whole list is compared, so a missing call fails and so does an extra one. For the
        // cancelLocalNotification row the list must be the single entry "cancelLocalNotification
        // [12]".
        EXPECT_EQ(jvmtest::callsOf("TovraActivity"), std::vector<std::string>{std::string(c.name) + " " + c.recorded});
    }
    // Scripted only after the loop, because the hasKIVO row expects false while no answer is set.
    // Answers are keyed by class and method name, joined with a dot.
    jvmtest::setAnswer("TovraActivity.hasKIVO", "true");
    EXPECT_TRUE(jni_host::callStaticBool(kActivity, "hasKIVO", "()Z"));
}

TEST_F(ActivityStaticsTest, TheWebViewShowsUntilDismissed) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> url(e, jni_host::newString(e, "https://example.test/"));
    jni_host::callStaticVoid(kActivity, "showWebView", "(Ljava/lang/String;IIII)V", url.get(), 0, 0, 10, 10);
    EXPECT_EQ(jni_host::callStaticString(kActivity, "shownWebViewUrl", "()Ljava/lang/String;"), "https://example.test/");
    jni_host::callStaticVoid(kActivity, "dismissWebView", "()V");
    EXPECT_EQ(jni_host::callStaticString(kActivity, "shownWebViewUrl", "()Ljava/lang/String;"), "");
}

}  // namespace
