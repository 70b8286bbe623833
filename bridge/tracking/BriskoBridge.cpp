/*
 * Passes analytics calls to static Java methods of one activity. Each method names its Java
 * counterpart and signature in a JavaStaticCall, then converts its texts through that same call
 * object and invokes it. Nothing is returned, so callers do not learn whether a call arrived.
 */
#include "bridge/tracking/BriskoBridge.h"

#include "bridge/device/JavaStaticCall.h"

namespace {
constexpr const char* kPublisherActivity = "com/marvex/KVARRO/KvarroActivity";
}  // namespace

BriskoBridge* BriskoBridge::getInstance() {
    // Made once and not deleted, so the pointer stays valid until the process ends.
    static BriskoBridge* instance = new BriskoBridge();
    return instance;
}

void BriskoBridge::login(const std::string& mid, bool guest, const std::string& profile) {
    tovra::JavaStaticCall call(kPublisherActivity, "briskoLogin", "(Ljava/lang/String;ZLjava/lang/String;)V");
    // The arguments must keep the order and types of the signature, where Z stands for a jboolean.
    call.callVoid(call.string(mid), static_cast<jboolean>(guest ? JNI_TRUE : JNI_FALSE), call.string(profile));
}

void BriskoBridge::updateProfile(const std::string& profile) {
    tovra::JavaStaticCall call(kPublisherActivity, "briskoUpdateProfile", "(Ljava/lang/String;)V");
    call.callVoid(call.string(profile));
}

void BriskoBridge::customEvent(const std::string& name, const std::string& json) {
    tovra::JavaStaticCall call(kPublisherActivity, "briskoCustomEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(name), call.string(json));
}

void BriskoBridge::setIgnorePauseBrisko() {
    tovra::JavaStaticCall call(kPublisherActivity, "setIgnorePauseBrisko", "()V");
    call.callVoid();
}
