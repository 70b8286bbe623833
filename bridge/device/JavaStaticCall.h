// tovra::JavaStaticCall: one call of a static Java method as the bridges make it: the method
// is looked up by class path, name and signature first (a missing one makes the call a no-op
// that the caller can see), texts become new Java strings, and every local reference made here
// (the class, the strings) is released when the object goes away. A Java exception the call
// throws is cleared. Use on one thread, for one call.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "platform/jni_host/MethodInfo.h"

namespace tovra {

class JavaStaticCall {
public:
    JavaStaticCall(const char* className, const char* method, const char* signature);
    ~JavaStaticCall();
    JavaStaticCall(const JavaStaticCall&) = delete;
    JavaStaticCall& operator=(const JavaStaticCall&) = delete;

    // The method was found (and the call can be made).
    bool found() const { return info_.methodID != nullptr; }
    // A new Java string released with this object (null when the method was not found).
    jstring string(const std::string& text);
    // Arguments as JNI varargs (jint, jstring, a float widens as C varargs do); nothing
    // happens when the method was not found.
    template <class... Args>
    void callVoid(Args... args) {
        if (!found()) return;
        info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
        clearException();
    }
    // For ()Ljava/lang/String; methods: the result, or "" when not found.
    std::string callString();
    // For ()Z methods: the result, or false when not found (or when the call threw).
    bool callBool();

private:
    void clearException();

    const char* method_;
    jni_host::MethodInfo info_;
    std::vector<jobject> locals_;
};

}  // namespace tovra
