// The engine's plug-in layer as far as the Java side is concerned: the process's Java VM,
// handed over once by the game's start-up hook. The social-sharing plug-ins reach Java
// through it. Set once before the first frame; readable from any thread. Null until set
// (no VM: plug-ins that need Java report failure instead of calling it).
#pragma once

#include <jni.h>

namespace engine::plugins {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

}  // namespace engine::plugins
