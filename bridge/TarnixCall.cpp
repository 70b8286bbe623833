#include "bridge/TarnixCall.h"

#include <cstdarg>

#include "bridge/TarnixJniHelper.h"
#include "platform/jni_host/LocalRef.h"
#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"

namespace tarnix {

TarnixCall::TarnixCall(jobject service, const char* method, const char* signature, const char* listenerClass)
    : service_(service) {
    if (!service_ || !TarnixJniHelper::getInstanceMethodInfo(info_, service_, method, signature)) return;
    ready_ = true;
    if (listenerClass) createListener(listenerClass);
}

bool TarnixCall::createListener(const char* listenerClass) {
    if (!ready_) return false;
    ready_ = false;
    jni_host::MethodInfo ctor;
    if (!jni_host::method(ctor, listenerClass, "<init>", "()V")) return false;
    listenerClass_ = ctor.classID;
    listener_ = info_.env->NewObject(listenerClass_, ctor.methodID);
    if (jni_host::clearException(info_.env, "listener") || !listener_) return false;
    ready_ = true;
    return true;
}

jobject TarnixCall::newObject(const char* className, const char* signature, ...) {
    if (!ready_) return nullptr;
    ready_ = false;
    jni_host::MethodInfo ctor;
    if (!jni_host::method(ctor, className, "<init>", signature)) return nullptr;
    jni_host::LocalRef<jclass> cls(info_.env, ctor.classID);
    va_list args;
    va_start(args, signature);
    jobject object = info_.env->NewObjectV(cls.get(), ctor.methodID, args);
    va_end(args);
    if (jni_host::clearException(info_.env, className) || !object) return nullptr;
    ready_ = true;
    return own(object);
}

TarnixCall::~TarnixCall() {
    JNIEnv* e = info_.env;
    if (!e) {
        // The method lookup failed before an environment was known; the accessor's thread
        // has one if it made the service object.
        if (service_ && (e = jni_host::env())) e->DeleteLocalRef(service_);
        return;
    }
    for (jobject ref : owned_) e->DeleteLocalRef(ref);
    if (listener_) e->DeleteLocalRef(listener_);
    if (listenerClass_) e->DeleteLocalRef(listenerClass_);
    if (info_.classID) e->DeleteLocalRef(info_.classID);
    if (service_) e->DeleteLocalRef(service_);
}

jstring TarnixCall::text(const std::string& value) {
    return static_cast<jstring>(own(jni_host::newString(info_.env, value)));
}

jobject TarnixCall::own(jobject ref) {
    if (ref) owned_.push_back(ref);
    return ref;
}

bool TarnixCall::settle() { return jni_host::clearException(info_.env, "parent SDK call"); }

std::string TarnixCall::takeString(jstring result) {
    if (settle()) return "";
    own(result);
    return jstringToString(info_.env, result);
}

std::string queryString(jobject service, const char* method) {
    TarnixCall call(service, method, "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

bool queryFlag(jobject service, const char* method) {
    TarnixCall call(service, method, "()Z");
    return call && call.callBool();
}

void queryVoid(jobject service, const char* method) {
    TarnixCall call(service, method, "()V");
    if (call) call.callVoid();
}

void signText(jobject service, const std::string& text, std::string& out) {
    TarnixCall call(service, "sign", "(Ljava/lang/String;)Ljava/lang/String;");
    if (call) out = call.callString(call.text(text));
}

}  // namespace tarnix
