// Calls into the stand-in activity shared by the tests on the embedded JVM.
#pragma once

#include <string>
#include <vector>

#include "platform/jni_host/JniHost.h"

namespace jvmtest {

inline constexpr const char* kActivity = "net.corvane.tovra.TovraActivity";

// The activity's keysUserDefault(prefix): the settings keys starting with the prefix.
inline std::vector<std::string> keysUserDefault(const std::string& prefix) {
    std::vector<std::string> out;
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, kActivity, "keysUserDefault", "(Ljava/lang/String;)[Ljava/lang/String;"))
        return out;
    JNIEnv* e = info.env;
    jni_host::LocalRef<jclass> cls(e, info.classID);
    jni_host::LocalRef<jstring> p(e, jni_host::newString(e, prefix));
    jni_host::LocalRef<jobjectArray> arr(
        e, static_cast<jobjectArray>(e->CallStaticObjectMethod(cls.get(), info.methodID, p.get())));
    for (jsize i = 0; arr && i < e->GetArrayLength(arr.get()); ++i) {
        jni_host::LocalRef<jstring> s(e, static_cast<jstring>(e->GetObjectArrayElement(arr.get(), i)));
        if (s) out.push_back(jni_host::toString(e, s.get()));
    }
    return out;
}

}  // namespace jvmtest
