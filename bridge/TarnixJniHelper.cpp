#include "bridge/TarnixJniHelper.h"

#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"

namespace tarnix {

bool TarnixJniHelper::getInstanceMethodInfo(jni_host::MethodInfo& info, jobject object, const char* name,
                                            const char* signature) {
    JavaVM* vm = jni_host::javaVM();
    if (!vm || !object || !name || !signature) return false;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) return false;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) return false;
    jclass cls = env->GetObjectClass(object);
    if (!cls) {
        jni_host::clearException(env, "GetObjectClass");
        return false;
    }
    jmethodID id = env->GetMethodID(cls, name, signature);
    if (!id) {
        jni_host::clearException(env, name);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

void jstringToString(JNIEnv* env, jstring javaString, std::string& out) {
    out = jni_host::toString(env, javaString);
}

std::string jstringToString(JNIEnv* env, jstring javaString) { return jni_host::toString(env, javaString); }

}  // namespace tarnix
