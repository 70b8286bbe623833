// The Java stand-ins as the tests on the embedded JVM drive them: a booted host, scripted
// answers, the calls the stand-ins recorded, and frames stepped until every answer is in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Application.h"
#include "platform/host/Host.h"
#include "platform/jni_host/JniHost.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/support/WaitSupport.h"

namespace jvmtest {

inline constexpr const char* kTestControl = "platform.testing.TestControl";

inline void setAnswer(const std::string& key, const char* value) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> k(e, jni_host::newString(e, key));
    jni_host::LocalRef<jstring> v(e, value ? jni_host::newString(e, value) : nullptr);
    jni_host::callStaticVoid(kTestControl, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", k.get(), v.get());
}

inline void clearAnswers() { jni_host::callStaticVoid(kTestControl, "clearAnswers", "()V"); }
inline void clearCalls() { jni_host::callStaticVoid(kTestControl, "clearCalls", "()V"); }

// The recorded calls of stand-in class `cls` (simple name), as "method args-json".
inline std::vector<std::string> callsOf(const std::string& cls) {
    std::vector<std::string> out;
    const int n = jni_host::callStaticInt(kTestControl, "callCount", "()I");
    for (jint i = 0; i < n; ++i) {
        if (jni_host::callStaticString(kTestControl, "callClass", "(I)Ljava/lang/String;", i) != cls) continue;
        out.push_back(jni_host::callStaticString(kTestControl, "callMethod", "(I)Ljava/lang/String;", i) + " " +
                      jni_host::callStaticString(kTestControl, "callArgs", "(I)Ljava/lang/String;", i));
    }
    return out;
}

// The native methods of these classes the JVM could not bind, one per line ("" when all bound).
// The probe calls' answers are dropped from the main queue, so they reach no stored callback.
inline std::string unboundNatives(const std::vector<std::string>& classes) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jclass> str(e, e->FindClass("java/lang/String"));
    jni_host::LocalRef<jobjectArray> names(e, e->NewObjectArray(static_cast<jsize>(classes.size()), str.get(), nullptr));
    for (size_t i = 0; i < classes.size(); ++i) {
        jni_host::LocalRef<jstring> s(e, jni_host::newString(e, classes[i]));
        e->SetObjectArrayElement(names.get(), static_cast<jsize>(i), s.get());
    }
    std::string unbound = jni_host::callStaticString("platform.testing.NativeLinks", "unbound",
                                                     "([Ljava/lang/String;)Ljava/lang/String;", names.get());
    dispatch::testing::discardMain();
    return unbound;
}

// A host on the embedded JVM with an application that does nothing, for the bridge tests.
class BridgeHost : public ::testing::Test {
protected:
    class NullApp : public engine::Application {};

    void SetUp() override {
        platform::testing::HostOptions o;
        o.jvm = true;
        if (packagedPictures_ || testsupport::picturesByDefault()) {
            o.pictureSet = testsupport::pictureSetDir();
            o.pictureLinks = true;
        }
        o.startHook = [](JNIEnv*, jobject) {
            if (!engine::Application::instance()) new NullApp();
        };
        host_ = std::make_unique<platform::Host>(o);
        ASSERT_TRUE(host_->boot()) << host_->lastError();
    }
    void TearDown() override {
        settle();  // no answer of this test reaches the next one's callbacks
        host_.reset();
        delete engine::Application::instance();
    }

    static bool javaQuiet() { return jni_host::callStaticInt(kTestControl, "pendingCount", "()I") == 0; }
    // Frames until the stand-ins hold no queued answer and the main queue is empty.
    void settle() {
        if (!testsupport::waitUntil([] { return javaQuiet() && dispatch::testing::mainPending() == 0; },
                                    [this] { host_->stepFrame(); }))
            ADD_FAILURE() << "answers still arriving after " << testsupport::kWaitLimit.count() << " s";
    }
    // The same for answers that come over the network too: frames, each after the background
    // work, until no background task runs either.
    void settleRequests() {
        const auto quiet = [] {
            return dispatch::testing::backgroundPending() == 0 && javaQuiet() && dispatch::testing::mainPending() == 0;
        };
        if (!testsupport::waitUntil(quiet, [this] {
                dispatch::testing::waitBackgroundIdle();
                host_->stepFrame();
            }))
            ADD_FAILURE() << "answers still arriving after " << testsupport::kWaitLimit.count() << " s";
    }

    std::unique_ptr<platform::Host> host_;
    // Set before SetUp: the host's package holds the picture set, so screens take the sizes of
    // their real pictures (always so in a program with the PICTURES switch).
    bool packagedPictures_ = false;
};

}  // namespace jvmtest
