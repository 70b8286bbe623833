// Method lookup by class name, method name and signature. Class names may be dotted
// ("net.corvane.tovra.TovraActivity") or slashed ("net/corvane/tovra/TovraActivity").
// A failed lookup clears the pending Java exception (so the thread stays usable), logs at
// debug level and returns false; the caller then skips the call.
// On success `classID` is a local reference the caller deletes after the call.
#pragma once

#include <jni.h>

#include <string>

namespace jni_host {

struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

bool staticMethod(MethodInfo& info, const char* className, const char* name, const char* sig);
// An instance method; also finds constructors ("<init>", "(...)V").
bool method(MethodInfo& info, const char* className, const char* name, const char* sig);

// A local reference to the class, or null (exception cleared). FindClass first, then the
// application class loader cached by cacheClassLoader.
jclass findClass(JNIEnv* env, const char* className);

// Caches the class loader of `activity`'s class (a global reference) for classes that
// FindClass cannot see from threads attached by native code.
void cacheClassLoader(JNIEnv* env, jobject activity);
void cacheClassLoader(jobject activity);

// Clears a pending Java exception, logging it at debug level with `what`; true if there was one.
bool clearException(JNIEnv* env, const char* what);

}  // namespace jni_host
