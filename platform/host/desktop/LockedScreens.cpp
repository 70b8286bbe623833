#include "platform/host/desktop/LockedScreens.h"

#include "platform/gameserver/LockedScreenAnswers.h"
#include "platform/host/Host.h"
#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"
#include "platform/jni_host/LocalRef.h"
#include "platform/jni_host/StaticCall.h"

namespace platform::host {

namespace {

// The publisher's answer to a check of a login that is no longer valid.
constexpr const char* kLoginNoLongerValid = "fail:131584:the login is no longer valid";

constexpr const char* kLoginCheck = "KivoWrapper.verifyKivoAuth";
constexpr const char* kTestControl = "platform.testing.TestControl";

void scriptLoginCheck(const char* answer) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> key(e, jni_host::newString(e, kLoginCheck));
    if (!answer) {
        jni_host::callStaticVoid(kTestControl, "clearAnswer", "(Ljava/lang/String;)V", key.get());
        return;
    }
    jni_host::LocalRef<jstring> value(e, jni_host::newString(e, answer));
    jni_host::callStaticVoid(kTestControl, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", key.get(),
                             value.get());
}

}  // namespace

std::string LockedScreens::step(platform::Host& host, platform::testing::LockedScreenAnswers& server,
                                const std::string& step) {
    static const std::string kMaintenance = "maintenance:";
    if (step.rfind(kMaintenance, 0) == 0 && step.size() > kMaintenance.size()) {
        server.plant(step.substr(kMaintenance.size()), "maintenance");
        return "";
    }
    if (step == "login-lost") {
        if (host.inBackground()) return "the app is in the background already";
        // The wrapper reads its script when the check is asked, which the return to the
        // foreground does at once; the script is gone before its answer comes.
        scriptLoginCheck(kLoginNoLongerValid);
        host.enterBackground();
        host.enterForeground();
        scriptLoginCheck(nullptr);
        return "";
    }
    return "no such host step (maintenance:ACTION or login-lost)";
}

}  // namespace platform::host
