// The start-up hook: the system's entry into the Android process. The activity glue (on this
// machine, platform::Host) calls it once, with the JNI environment and the activity object,
// before launch and before the first frame. It prepares local storage and the request header
// values, creates the one GameApplication and hands the Java VM to the engine's plug-in layer.
#pragma once

#include <jni.h>

extern "C" void tovra_app_start(JNIEnv* env, jobject activity);
