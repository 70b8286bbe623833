// Conversions between std::string (UTF-8) and Java strings.
#pragma once

#include <jni.h>

#include <string>

namespace jni_host {

// The string's modified-UTF-8 bytes, copied as they are. A null string, or one whose
// characters cannot be obtained, gives "".
std::string toString(JNIEnv* env, jstring str);

// A new local Java string from UTF-8 text. Characters outside the Basic Multilingual Plane
// become surrogate pairs; malformed bytes become U+FFFD. Null when no env or out of memory.
jstring newString(JNIEnv* env, const std::string& text);

}  // namespace jni_host
