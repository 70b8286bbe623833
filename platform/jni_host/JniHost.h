// Umbrella header of the JNI helper: the VM and thread environments, method lookup, string
// conversion, local references and one-line static calls. Works from any thread.
#pragma once

#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"
#include "platform/jni_host/LocalRef.h"
#include "platform/jni_host/MethodInfo.h"
#include "platform/jni_host/StaticCall.h"
