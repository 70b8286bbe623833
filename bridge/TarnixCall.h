// TarnixCall: one call of an instance method of a parent-SDK service, with the lookups and
// the clean-up every request and query shares.
//
// The constructor takes the service object (a local reference from one of the accessors,
// owned from then on), looks the method up on it and, for a request, finds the listener
// adapter's no-argument constructor and creates the listener. The call is usable only when
// every step succeeded; otherwise the caller stops and calls nothing. Java strings made with
// text() and every other local reference are released when the call object goes away. A Java
// exception thrown by the SDK method is cleared, so the thread stays usable.
//
// Threads: the thread that made it (attached to the VM); not shared.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/jni_host/MethodInfo.h"

namespace tarnix {

class TarnixCall {
public:
    // `listenerClass` in slash form ("net/dravo/.../AuthorizeListener"), or null for a query.
    TarnixCall(jobject service, const char* method, const char* signature, const char* listenerClass = nullptr);
    ~TarnixCall();
    TarnixCall(const TarnixCall&) = delete;
    TarnixCall& operator=(const TarnixCall&) = delete;

    explicit operator bool() const { return ready_; }
    JNIEnv* env() const { return info_.env; }
    jobject listener() const { return listener_; }

    // A new Java string of `value`, released with this call.
    jstring text(const std::string& value);
    // Keeps a local reference made by the caller (an argument object) until this call ends.
    jobject own(jobject ref);

    template <class... A>
    void callVoid(A... args) {
        info_.env->CallVoidMethod(service_, info_.methodID, args...);
        settle();
    }
    template <class... A>
    bool callBool(A... args) {
        const jboolean r = info_.env->CallBooleanMethod(service_, info_.methodID, args...);
        return !settle() && r == JNI_TRUE;
    }
    template <class... A>
    int32_t callInt(A... args) {
        const jint r = info_.env->CallIntMethod(service_, info_.methodID, args...);
        return settle() ? 0 : r;
    }
    // The returned text; a null result (or a thrown exception) gives "".
    template <class... A>
    std::string callString(A... args) {
        auto r = static_cast<jstring>(info_.env->CallObjectMethod(service_, info_.methodID, args...));
        return takeString(r);
    }
    // A local reference to the returned object (released with this call), or null.
    template <class... A>
    jobject callObject(A... args) {
        jobject r = info_.env->CallObjectMethod(service_, info_.methodID, args...);
        if (settle()) return nullptr;
        return own(r);
    }

private:
    bool settle();  // true (and cleared) when the call threw
    std::string takeString(jstring result);

    jni_host::MethodInfo info_;
    jobject service_ = nullptr;
    jobject listener_ = nullptr;
    jclass listenerClass_ = nullptr;
    std::vector<jobject> owned_;
    bool ready_ = false;
};

}  // namespace tarnix
