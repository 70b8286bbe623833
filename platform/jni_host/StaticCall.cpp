/*
 * Wraps a static Java call into one C++ call per return type. Each public function opens its
 * variadic arguments and passes them to invoke() with a lambda that picks the matching JNI call.
 * invoke() does the shared work: lookup, ownership of the class reference, clearing a thrown
 * exception and choosing the fallback.
 */
#include "platform/jni_host/StaticCall.h"

#include <cstdarg>

#include "platform/jni_host/JniString.h"
#include "platform/jni_host/LocalRef.h"
#include "platform/jni_host/MethodInfo.h"

namespace jni_host {

namespace {
// Runs `call(env, cls, id, args)` when the method exists; `fallback` otherwise or on a throw.
template <class R, class Call>
R invoke(const char* className, const char* name, const char* sig, va_list args, R fallback,
         Call call) {
    MethodInfo info;
    if (!staticMethod(info, className, name, sig)) return fallback;
    // Takes ownership straight after the lookup succeeds, so both returns below delete the class
    // reference.
    LocalRef<jclass> cls(info.env, info.classID);
    R result = call(info.env, info.classID, info.methodID, args);
    // What JNI returns after a throw has no meaning, so the result is dropped for the fallback.
    if (clearException(info.env, name)) return fallback;
    return result;
}
}  // namespace

// The compiler does not check the arguments against `sig`: a "J" parameter needs a jlong, since a
// plain int would be read at the wrong width.
void callStaticVoid(const char* className, const char* name, const char* sig, ...) {
    va_list args;
    va_start(args, sig);
    // invoke() needs a value to return, so the void call uses a dummy int.
    invoke<int>(className, name, sig, args, 0, [](JNIEnv* e, jclass c, jmethodID m, va_list a) {
        e->CallStaticVoidMethodV(c, m, a);
        return 0;
    });
    va_end(args);
}

std::string callStaticString(const char* className, const char* name, const char* sig, ...) {
    va_list args;
    va_start(args, sig);
    std::string out = invoke<std::string>(
        className, name, sig, args, std::string(), [](JNIEnv* e, jclass c, jmethodID m, va_list a) {
            // The reference is deleted when the lambda ends, after toString() has copied the
            // characters.
            LocalRef<jstring> s(e, static_cast<jstring>(e->CallStaticObjectMethodV(c, m, a)));
            // Reading the string with an exception pending is not allowed; invoke() clears it
            // after this early return.
            if (e->ExceptionCheck()) return std::string();
            return toString(e, s.get());
        });
    va_end(args);
    return out;
}

bool callStaticBool(const char* className, const char* name, const char* sig, ...) {
    va_list args;
    va_start(args, sig);
    bool out = invoke<bool>(className, name, sig, args, false,
                            [](JNIEnv* e, jclass c, jmethodID m, va_list a) {
                                return e->CallStaticBooleanMethodV(c, m, a) == JNI_TRUE;
                            });
    va_end(args);
    return out;
}

// A Java result of 0 and a failed call look the same to the caller.
int32_t callStaticInt(const char* className, const char* name, const char* sig, ...) {
    va_list args;
    va_start(args, sig);
    int32_t out = invoke<int32_t>(className, name, sig, args, 0,
                                  [](JNIEnv* e, jclass c, jmethodID m, va_list a) {
                                      return static_cast<int32_t>(e->CallStaticIntMethodV(c, m, a));
                                  });
    va_end(args);
    return out;
}

int64_t callStaticLong(const char* className, const char* name, const char* sig, ...) {
    va_list args;
    va_start(args, sig);
    int64_t out = invoke<int64_t>(className, name, sig, args, 0,
                                  [](JNIEnv* e, jclass c, jmethodID m, va_list a) {
                                      return static_cast<int64_t>(e->CallStaticLongMethodV(c, m, a));
                                  });
    va_end(args);
    return out;
}

}  // namespace jni_host
