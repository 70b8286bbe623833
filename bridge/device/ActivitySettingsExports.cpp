// Exports of the activity class for its start-up: the settings it asks the native side for, the
// start-up call that starts the audio kit and hands over the asset manager, and the crash-dump
// set-up. The identifiers and secrets come from tovra::ServiceSettings and are never logged.
#include <jni.h>

#include <csignal>
#include <cstdio>

#include "bridge/device/HockeyAppSetting.h"
#include "bridge/device/ServiceSettings.h"
#include "platform/audio/Kit.h"
#include "platform/base/CrashHandler.h"
#include "platform/files/PackageAssets.h"
#include "platform/jni_host/JniString.h"
#include "store/LocalStorageAndroid.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

jstring text(JNIEnv* env, const std::string& value) { return jni_host::newString(env, value); }

bool printDumpPath(const char* dumpPath, bool succeeded) {
    std::printf("Dump path: %s\n", dumpPath);
    std::fflush(stdout);
    return succeeded;
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getHockeyAppId(JNIEnv* env, jclass) {
    return text(env, tovra::HockeyAppSetting::getHockeyAppId());
}

JNIEXPORT jboolean JNICALL Java_net_corvane_tovra_TovraActivity_getEnableBreakpad(JNIEnv*, jclass) { return JNI_TRUE; }

JNIEXPORT jboolean JNICALL Java_net_corvane_tovra_TovraActivity_getEnableHockeyUpdate(JNIEnv*, jclass) {
    return tovra::HockeyAppSetting::getEnableHockeyUpdate() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getTarNixPaymentAppId(JNIEnv* env, jclass) {
    return text(env, "");
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getTarNixPaymentAppSecret(JNIEnv* env, jclass) {
    return text(env, "");
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getTarNixDevelopDomain(JNIEnv* env, jclass) {
    return text(env, "");
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getTarNixModerationAppId(JNIEnv* env, jclass) {
    return text(env, tovra::ServiceSettings::get(tovra::ServiceSettings::MODERATION_APP_ID));
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getTarNixModerationAppSecret(JNIEnv* env, jclass) {
    return text(env, tovra::ServiceSettings::get(tovra::ServiceSettings::MODERATION_APP_SECRET));
}

JNIEXPORT jboolean JNICALL Java_net_corvane_tovra_TovraActivity_isDevelopBuild(JNIEnv*, jclass) { return JNI_FALSE; }

// The last signed-in uid, "" when none.
JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getLastUid(JNIEnv* env, jclass) {
    return text(env, tovra::UserDefaultManager::getInstance()->getStringForKey(tovra::UserDefaultKeys::KEY_LAST_UID, ""));
}

// Starts the audio kit with the environment and the activity, then keeps the native asset
// manager behind the Java one (a handle that cannot be converted leaves the stored one).
JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_setupLocalStorage(JNIEnv* env, jclass, jobject activity,
                                                                             jobject assetManager) {
    audio::Config config;
    config.env = env;
    config.activity = activity;
    audio::Kit::init(config);
    if (platform::PackageAssets* assets = platform::PackageAssets::fromJava(env, assetManager)) {
        tovra::LocalStorageAndroid::setAssetManager(assets);
    }
}

// One in-process crash handler writing minidumps into the directory, installed at once.
JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_setUpBreakpad(JNIEnv* env, jclass, jstring directory) {
    platform::CrashHandler::install(jni_host::toString(env, directory), &printDumpPath);
}

// A fatal fault in native code, so that the crash handler writes a dump. Every build has it:
// the activity binds it whatever the core was built as.
JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_nativeCrash(JNIEnv*, jclass) { std::raise(SIGSEGV); }

}  // extern "C"
