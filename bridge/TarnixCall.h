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
    // `listenerClass` in slash form ("net/dravo/.../AuthorizeListener"), or null for a query
    // (or for a request that builds its Java arguments before the listener: createListener).
    TarnixCall(jobject service, const char* method, const char* signature, const char* listenerClass = nullptr);
    ~TarnixCall();
    TarnixCall(const TarnixCall&) = delete;
    TarnixCall& operator=(const TarnixCall&) = delete;

    explicit operator bool() const { return ready_; }
    JNIEnv* env() const { return info_.env; }
    jobject listener() const { return listener_; }

    // Finds the listener adapter's constructor and creates the listener; false (and the call
    // unusable) when either fails.
    bool createListener(const char* listenerClass);
    // A new object of `className` (slash form) through the constructor `signature`, released
    // with this call; null (and the call unusable) when the class, constructor or object is
    // unavailable.
    jobject newObject(const char* className, const char* signature, ...);
    // A new Java string of `value`, released with this call.
    jstring text(const std::string& value);
    // Keeps a local reference made by the caller (an argument object) until this call ends.
    jobject own(jobject ref);

    // False when the method threw.
    template <class... A>
    bool callVoid(A... args) {
        info_.env->CallVoidMethod(service_, info_.methodID, args...);
        return !settle();
    }
    template <class... A>
    bool callBool(A... args) {
        const jboolean r = info_.env->CallBooleanMethod(service_, info_.methodID, args...);
        return !settle() && r == JNI_TRUE;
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

// The synchronous queries the services share; each fetches the method anew and yields ""
// or false (or leaves `out` unchanged) when the service or the method is unavailable.
std::string queryString(jobject service, const char* method);  // "()Ljava/lang/String;"
bool queryFlag(jobject service, const char* method);            // "()Z"
void queryVoid(jobject service, const char* method);            // "()V"
// "sign" "(Ljava/lang/String;)Ljava/lang/String;": the signature ("" for a null one) into `out`.
void signText(jobject service, const std::string& text, std::string& out);

}  // namespace tarnix
