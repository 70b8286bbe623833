// One-line calls of static Java methods: look up, call, release the class reference and clear
// any Java exception the call threw. A failed lookup skips the call and yields "", 0 or false.
// Arguments after `sig` are passed as JNI varargs (jint, jstring, jobject, ...).
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

namespace jni_host {

void callStaticVoid(const char* className, const char* name, const char* sig, ...);
// For methods returning String; the result's local reference is released.
std::string callStaticString(const char* className, const char* name, const char* sig, ...);
bool callStaticBool(const char* className, const char* name, const char* sig, ...);
int32_t callStaticInt(const char* className, const char* name, const char* sig, ...);
int64_t callStaticLong(const char* className, const char* name, const char* sig, ...);

}  // namespace jni_host
