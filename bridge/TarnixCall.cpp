#include "bridge/TarnixCall.h"

#include "bridge/TarnixJniHelper.h"
#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"

namespace tarnix {

TarnixCall::TarnixCall(jobject service, const char* method, const char* signature, const char* listenerClass)
    : service_(service) {
    if (!service_ || !TarnixJniHelper::getInstanceMethodInfo(info_, service_, method, signature)) return;
    if (listenerClass) {
        jni_host::MethodInfo ctor;
        if (!jni_host::method(ctor, listenerClass, "<init>", "()V")) return;
        listenerClass_ = ctor.classID;
        listener_ = info_.env->NewObject(listenerClass_, ctor.methodID);
        if (jni_host::clearException(info_.env, "listener") || !listener_) return;
    }
    ready_ = true;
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

}  // namespace tarnix
