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

void scriptWrapper(const char* key, const char* value) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> k(e, jni_host::newString(e, key));
    jni_host::LocalRef<jstring> v(e, jni_host::newString(e, value));
    jni_host::callStaticVoid("platform.testing.TestControl", "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                             k.get(), v.get());
}

}  // namespace

std::string LockedScreens::step(platform::Host& host, platform::testing::LockedScreenAnswers& server,
                                const std::string& step) {
    static const std::string kMaintenance = "maintenance:";
    if (step.rfind(kMaintenance, 0) == 0 && step.size() > kMaintenance.size()) {
        server.plant(step.substr(kMaintenance.size()), "maintenance");
        return "";
    }
    if (step == "login-invalid") {
        scriptWrapper("KivoWrapper.verifyKivoAuth", kLoginNoLongerValid);
        return "";
    }
    if (step == "resume") {
        if (host.inBackground()) return "the app is in the background already";
        host.enterBackground();
        host.enterForeground();
        return "";
    }
    return "no such host step (maintenance:ACTION, login-invalid, resume)";
}

}  // namespace platform::host
