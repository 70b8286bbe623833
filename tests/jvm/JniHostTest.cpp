// The JNI helper on the embedded JVM: lookup by dotted or slashed names, skipped calls with
// their empty results, string conversion, and environments of other threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/host/EmbeddedJvm.h"
#include "platform/jni_host/JniHost.h"

namespace {

class JniHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(platform::EmbeddedJvm::start({}), nullptr); }
    // Answers scripted by other tests would change what the activity says.
    void SetUp() override { jni_host::callStaticVoid("platform.testing.TestControl", "reset", "()V"); }
    JNIEnv* e() { return jni_host::env(); }
};

TEST_F(JniHostTest, LooksUpStaticMethodsByDottedOrSlashedNames) {
    for (const char* cls : {"net.corvane.tovra.TovraActivity", "net/corvane/tovra/TovraActivity"}) {
        jni_host::MethodInfo info;
        ASSERT_TRUE(jni_host::staticMethod(info, cls, "getAppVersionCode", "()Ljava/lang/String;")) << cls;
        EXPECT_EQ(info.env, e());
        jni_host::LocalRef<jclass> c(info.env, info.classID);
        jni_host::LocalRef<jstring> s(info.env,
                                      static_cast<jstring>(info.env->CallStaticObjectMethod(c.get(), info.methodID)));
        EXPECT_EQ(jni_host::toString(info.env, s.get()), "1");
    }
    // Instance methods and constructors.
    jni_host::MethodInfo ctor;
    ASSERT_TRUE(jni_host::method(ctor, "java.lang.StringBuilder", "<init>", "(Ljava/lang/String;)V"));
    jni_host::LocalRef<jclass> c(e(), ctor.classID);
    jni_host::LocalRef<jstring> seed(e(), jni_host::newString(e(), "ab"));
    jni_host::LocalRef<jobject> sb(e(), e()->NewObject(c.get(), ctor.methodID, seed.get()));
    jni_host::MethodInfo len;
    ASSERT_TRUE(jni_host::method(len, "java/lang/StringBuilder", "length", "()I"));
    jni_host::LocalRef<jclass> c2(e(), len.classID);
    EXPECT_EQ(e()->CallIntMethod(sb.get(), len.methodID), 2);
}

TEST_F(JniHostTest, FailedLookupsAreSkippedAndLeaveTheThreadUsable) {
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    };
    const Case cases[] = {
        {"net.corvane.tovra.TovraActivity", "noSuchMethod", "()Ljava/lang/String;"},
        {"net.corvane.tovra.TovraActivity", "getAppVersionCode", "()I"},  // wrong signature
        {"com/marvex/KVARRO/NoSuchActivity", "briskoLogin", "(Ljava/lang/String;ZLjava/lang/String;)V"},
        {"", "x", "()V"},
    };
    for (const auto& c : cases) {
        jni_host::MethodInfo info;
        EXPECT_FALSE(jni_host::staticMethod(info, c.cls, c.name, c.sig)) << c.cls << "." << c.name;
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_FALSE(e()->ExceptionCheck()) << "a failed lookup must not leave an exception pending";
        EXPECT_FALSE(jni_host::method(info, c.cls, c.name, c.sig));
        EXPECT_FALSE(e()->ExceptionCheck());
    }
    EXPECT_EQ(jni_host::callStaticString("net.corvane.tovra.TovraActivity", "nothing", "()Ljava/lang/String;"), "");
    EXPECT_EQ(jni_host::callStaticInt("net.corvane.tovra.TovraActivity", "nothing", "()I"), 0);
    EXPECT_EQ(jni_host::callStaticLong("net.corvane.tovra.TovraActivity", "nothing", "()J"), 0);
    EXPECT_FALSE(jni_host::callStaticBool("net.corvane.tovra.TovraActivity", "nothing", "()Z"));
    // A Java exception thrown by the call itself is cleared too, and the fallback returned.
    jni_host::LocalRef<jstring> bad(e(), jni_host::newString(e(), "not a number"));
    EXPECT_EQ(jni_host::callStaticInt("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", bad.get()), 0);
    EXPECT_FALSE(e()->ExceptionCheck());
    // And the thread still calls Java normally.
    jni_host::LocalRef<jstring> good(e(), jni_host::newString(e(), "-42"));
    EXPECT_EQ(jni_host::callStaticInt("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", good.get()), -42);
    EXPECT_EQ(jni_host::callStaticLong("java/lang/Long", "parseLong", "(Ljava/lang/String;)J",
                                       jni_host::LocalRef<jstring>(e(), jni_host::newString(e(), "4294967301")).get()),
              4294967301LL) << "the helper does not narrow longs";
}

TEST_F(JniHostTest, WithoutAVmEveryLookupFails) {
    JavaVM* vm = jni_host::javaVM();
    jni_host::setJavaVM(nullptr);
    jni_host::MethodInfo info;
    EXPECT_EQ(jni_host::env(), nullptr);
    EXPECT_FALSE(jni_host::staticMethod(info, "net.corvane.tovra.TovraActivity", "getAppVersionCode",
                                        "()Ljava/lang/String;"));
    EXPECT_EQ(jni_host::callStaticString("net.corvane.tovra.TovraActivity", "getAppVersionCode",
                                         "()Ljava/lang/String;"),
              "");
    jni_host::setJavaVM(vm);
}

TEST_F(JniHostTest, StringsConvertBothWays) {
    struct Case {
        std::string in;
        jsize javaLength;
        std::string back;  // the modified UTF-8 the helper hands back
    };
    const Case cases[] = {
        {"", 0, ""},
        {"ascii", 5, "ascii"},
        {"\xE3\x82\xBF\xE3\x83\xAF\xE3\x83\xBC", 3, "\xE3\x82\xBF\xE3\x83\xAF\xE3\x83\xBC"},  // "タワー"
        // U+1F600 becomes a surrogate pair in Java, and comes back as two 3-byte sequences.
        {"\xF0\x9F\x98\x80", 2, "\xED\xA0\xBD\xED\xB8\x80"},
        {std::string("a\0b", 3), 3, std::string("a\xC0\x80" "b", 4)},
        {"bad\xFF", 4, "bad\xEF\xBF\xBD"},  // malformed byte -> U+FFFD
        {"cut\xE3\x82", 4, "cut\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        jni_host::LocalRef<jstring> s(e(), jni_host::newString(e(), c.in));
        ASSERT_TRUE(s);
        EXPECT_EQ(e()->GetStringLength(s.get()), c.javaLength);
        EXPECT_EQ(jni_host::toString(e(), s.get()), c.back);
        // What comes back goes in again unchanged.
        jni_host::LocalRef<jstring> again(e(), jni_host::newString(e(), c.back));
        EXPECT_EQ(e()->GetStringLength(again.get()), c.javaLength);
    }
    EXPECT_EQ(jni_host::toString(e(), nullptr), "");
    EXPECT_EQ(jni_host::toString(nullptr, nullptr), "");
    EXPECT_EQ(jni_host::newString(nullptr, "x"), nullptr);
}

TEST_F(JniHostTest, OtherThreadsAreAttachedAndDetachedAtExit) {
    for (int round = 0; round < 3; ++round) {
        std::string version;
        bool sameEnv = false, differs = false;
        JNIEnv* mainEnv = e();
        std::thread([&] {
            JNIEnv* env = jni_host::env();
            sameEnv = env && env == jni_host::env();
            differs = env != mainEnv;
            version = jni_host::callStaticString("net/corvane/tovra/TovraActivity", "getAppVersionCode",
                                                 "()Ljava/lang/String;");
        }).join();
        EXPECT_TRUE(sameEnv);
        EXPECT_TRUE(differs);
        EXPECT_EQ(version, "1");
    }
    // The detached threads are gone from the VM's view: their Java threads have ended.
    jni_host::MethodInfo info;
    ASSERT_TRUE(jni_host::staticMethod(info, "java.lang.Thread", "activeCount", "()I"));
    jni_host::LocalRef<jclass> c(info.env, info.classID);
    const jint before = info.env->CallStaticIntMethod(c.get(), info.methodID);
    std::thread([] { jni_host::env(); }).join();
    EXPECT_LE(info.env->CallStaticIntMethod(c.get(), info.methodID), before);
}

TEST_F(JniHostTest, LocalRefReleasesOnScopeExitAndMoves) {
    jni_host::LocalRef<jstring> outer;
    {
        jni_host::LocalRef<jstring> s(e(), jni_host::newString(e(), "x"));
        EXPECT_EQ(e()->GetObjectRefType(s.get()), JNILocalRefType);
        outer = std::move(s);
        EXPECT_FALSE(s);
    }
    ASSERT_TRUE(outer);
    EXPECT_EQ(jni_host::toString(e(), outer.get()), "x");
    jstring raw = outer.release();
    EXPECT_FALSE(outer);
    e()->DeleteLocalRef(raw);
}

}  // namespace
