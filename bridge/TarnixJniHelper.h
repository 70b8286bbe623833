// JNI helpers of the parent-SDK bridge: instance-method lookup on a service object and the
// text rule at the border (Java to native).
#pragma once

#include <jni.h>

#include <string>

#include "platform/jni_host/MethodInfo.h"

namespace tarnix {

class TarnixJniHelper {
public:
    // Looks up `name`/`signature` on the class of `object` with the calling thread's
    // environment. The thread must already be attached to the VM (JNI 1.4): an unattached
    // thread, a null object or a missing method gives false and leaves `info` untouched (any
    // pending Java exception cleared). On success `info.classID` is a local reference the
    // caller releases.
    static bool getInstanceMethodInfo(jni_host::MethodInfo& info, jobject object, const char* name,
                                      const char* signature);
};

// The string's modified-UTF-8 bytes; a null string, or one whose characters cannot be
// obtained, gives "".
void jstringToString(JNIEnv* env, jstring javaString, std::string& out);
std::string jstringToString(JNIEnv* env, jstring javaString);

}  // namespace tarnix
