// The process's Java VM and the JNI environment of the calling thread. Without a VM every
// lookup fails, so every call into Java is skipped and getters stay "", 0 or false.
#pragma once

#include <jni.h>

namespace jni_host {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment (JNI 1.4). A thread that is not attached yet is attached,
// and detached again when it exits. Null when no VM is set or the attach fails.
JNIEnv* env();

}  // namespace jni_host
