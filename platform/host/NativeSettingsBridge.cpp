// Natives of platform.testing.NativeSettings: the stand-in activity's settings reset and key
// listing act on the engine's settings store.
#include <jni.h>

#include <string>
#include <vector>

#include "platform/files/Settings.h"
#include "platform/jni_host/JniString.h"
#include "platform/jni_host/LocalRef.h"

extern "C" {

// Lets Java code list and remove entries of the engine's settings store by key prefix, converting
// strings between the two sides and leaving the work to the store.
JNIEXPORT jobjectArray JNICALL Java_platform_testing_NativeSettings_keysWithPrefix(JNIEnv* env, jclass,
                                                                                 jstring prefix) {
    std::vector<std::string> keys =
        engine::Settings::instance().keysWithPrefix(jni_host::toString(env, prefix));
    jni_host::LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    // FindClass and NewObjectArray return null with a Java exception pending, so returning at once
    // lets the caller receive that exception.
    if (!stringClass) return nullptr;
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(keys.size()), stringClass.get(), nullptr);
    if (!out) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The reference is scoped to one turn of the loop, so a long key list does not pile up
        // local references.
        jni_host::LocalRef<jstring> s(env, jni_host::newString(env, keys[i]));
        env->SetObjectArrayElement(out, static_cast<jsize>(i), s.get());
    }
    return out;
}

JNIEXPORT jboolean JNICALL Java_platform_testing_NativeSettings_removeKeysWithPrefix(JNIEnv* env, jclass,
                                                                                   jstring prefix) {
    return engine::Settings::instance().removeKeysWithPrefix(jni_host::toString(env, prefix)) ? JNI_TRUE
                                                                                           : JNI_FALSE;
}

}  // extern "C"
