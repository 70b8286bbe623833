/*
 * Wraps the lookup, the call and the cleanup of one static Java method. The constructor fills
 * info_ or leaves it blank, and the later steps test found() before they touch JNI, so callers may
 * chain string() and a call without checking first.
 */
#include "bridge/device/JavaStaticCall.h"

#include "platform/jni_host/JniString.h"

namespace tovra {

JavaStaticCall::JavaStaticCall(const char* className, const char* method, const char* signature)
    : method_(method) {
    if (!jni_host::staticMethod(info_, className, method, signature)) info_ = jni_host::MethodInfo{};
}

JavaStaticCall::~JavaStaticCall() {
    if (!info_.env) return;
    for (jobject ref : locals_) {
        if (ref) info_.env->DeleteLocalRef(ref);
    }
    if (info_.classID) info_.env->DeleteLocalRef(info_.classID);
}

jstring JavaStaticCall::string(const std::string& text) {
    if (!found()) return nullptr;
    jstring s = jni_host::newString(info_.env, text);
    locals_.push_back(s);
    return s;
}

std::string JavaStaticCall::callString() {
    if (!found()) return "";
    auto* result = static_cast<jstring>(info_.env->CallStaticObjectMethod(info_.classID, info_.methodID));
    // Cleared before the result is converted, since most JNI functions must not run while an
    // exception is pending.
    clearException();
    locals_.push_back(result);
    return jni_host::toString(info_.env, result);
}

bool JavaStaticCall::callBool() {
    if (!found()) return false;
    const jboolean result = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID);
    // Read before clearException() wipes it; the value returned by a call that threw means
    // nothing.
    const bool threw = info_.env->ExceptionCheck();
    clearException();
    return !threw && result == JNI_TRUE;
}

void JavaStaticCall::clearException() { jni_host::clearException(info_.env, method_); }

}  // namespace tovra
