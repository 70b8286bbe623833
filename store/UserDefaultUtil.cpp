/*
 * Calls two static Java methods of the activity class through JNI, and clears a pending Java
 * exception after each call.
 */
#include "store/UserDefaultUtil.h"

#include "platform/jni_host/JniHost.h"

namespace tovra {

namespace {
constexpr const char* kActivityClass = "net/corvane/tovra/TovraActivity";
}

void UserDefaultUtil::reset(const std::string& prefix) {
    jni_host::MethodInfo info;
    // The descriptor must match the Java method exactly: one String in, nothing returned.
    if (!jni_host::staticMethod(info, kActivityClass, "resetUserDefault", "(Ljava/lang/String;)V")) return;
    JNIEnv* env = info.env;
    jni_host::LocalRef<jclass> cls(env, info.classID);
    jni_host::LocalRef<jstring> jprefix(env, jni_host::newString(env, prefix));
    env->CallStaticVoidMethod(info.classID, info.methodID, jprefix.get());
    jni_host::clearException(env, "resetUserDefault");
}

std::vector<std::string> UserDefaultUtil::keys(const std::string& prefix) {
    std::vector<std::string> out;
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, kActivityClass, "keysUserDefault",
                                "(Ljava/lang/String;)[Ljava/lang/String;")) {
        return out;
    }
    JNIEnv* env = info.env;
    jni_host::LocalRef<jclass> cls(env, info.classID);
    jni_host::LocalRef<jstring> jprefix(env, jni_host::newString(env, prefix));
    jni_host::LocalRef<jobjectArray> array(
        env, static_cast<jobjectArray>(env->CallStaticObjectMethod(info.classID, info.methodID, jprefix.get())));
    // The exception check comes first, because JNI forbids calls such as GetArrayLength while one
    // is pending.
    if (jni_host::clearException(env, "keysUserDefault") || !array) return out;
    const jsize count = env->GetArrayLength(array.get());
    for (jsize i = 0; i < count; ++i) {
        // Declared inside the loop so each element's reference ends with its pass; a long array
        // could otherwise fill the local reference table.
        jni_host::LocalRef<jstring> element(env, static_cast<jstring>(env->GetObjectArrayElement(array.get(), i)));
        // Null elements are skipped, so the result can be shorter than count.
        if (!element) continue;
        out.push_back(jni_host::toString(env, element.get()));
    }
    return out;
}

}  // namespace tovra
