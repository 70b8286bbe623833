// The publisher SDK's Java wrapper "net.corvane.KivoWrapper" as native code reaches it: its
// instance (a local reference the caller releases), or null when the class or its static
// getInstance is missing. Its answers come back through the native methods exported in
// KivoWrapperExports.cpp.
#pragma once

#include <jni.h>

namespace vek {

inline constexpr const char* kKivoWrapperClass = "net/corvane/KivoWrapper";

jobject getKivoWrapper();

}  // namespace vek
