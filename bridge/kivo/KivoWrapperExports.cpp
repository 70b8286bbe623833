// The native methods of "net.corvane.KivoWrapper": the publisher SDK's settings and answers.
// Java texts are copied at once (their references live only during the call); the answer is
// then handed to the main-thread queue, where the provider and the stored callbacks see it,
// so no game code runs on the wrapper's thread and nothing is thrown back into Java.
#include <jni.h>
#include <jansson.h>

#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "app/SceneBase.h"
#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KIVOConfig.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/kivo/KivoAuthProviderShop.h"
#include "bridge/kivo/KivoWrapper.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Queue.h"
#include "platform/jni_host/JniHost.h"
#include "store/SharedJson.h"

namespace vek {

jobject getKivoWrapper() {
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, kKivoWrapperClass, "getInstance", "()Lnet/corvane/KivoWrapper;")) return nullptr;
    jni_host::LocalRef<jclass> cls(info.env, info.classID);
    jobject wrapper = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    if (jni_host::clearException(info.env, "KivoWrapper.getInstance")) return nullptr;
    return wrapper;
}

}  // namespace vek

namespace {

using vek::KivoAuthProvider;

KivoAuthProvider::Slots& slots() { return KivoAuthProvider::slots(); }

std::string text(JNIEnv* env, jstring s) { return jni_host::toString(env, s); }

// Runs `step` with the shared provider on the main thread; dropped when there is none.
template <class Step>
void withProvider(Step step) {
    dispatch::main().async([step = std::move(step)]() mutable {
        std::shared_ptr<KivoAuthProvider> provider = KivoAuthProvider::getKivoProvider();
        if (provider) step(*provider);
    });
}

// A lifecycle answer of the login screen (kind, status, text), handed to the provider.
void forwardGameEvent(void (KivoAuthProvider::*handler)(int, int, const std::string&), JNIEnv* env, jint kind,
                      jint status, jstring value) {
    withProvider([handler, kind, status, v = text(env, value)](KivoAuthProvider& p) { (p.*handler)(kind, status, v); });
}

// A friends answer: the failure slot for a non-zero code, else the success slot.
void answerFriends(tarnix::CallbackSlot<std::string>& success, tarnix::CallbackSlot<int, std::string>& failure,
                   JNIEnv* env, jint code, jstring message, jstring json) {
    if (code != 0) {
        failure.answer([&] { return std::tuple<int, std::string>(code, text(env, message)); });
    } else {
        success.answer([&] { return std::tuple<std::string>(text(env, json)); });
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_setupKIVO(JNIEnv*, jclass) {
    vek::AuthFactory::useProvider(vek::AuthFactory::ProviderKIVO);
    vek::AuthFactory::getFactory()->getAuthProvider();
    // Scenes coming back to the foreground re-verify the login through the provider.
    SceneBase::setAuthVerifier([] {
        if (const auto provider = KivoAuthProvider::getKivoProvider()) provider->handleOnForeground();
    });
}

JNIEXPORT jstring JNICALL Java_net_corvane_KivoWrapper_getKivoAppId(JNIEnv* env, jclass) {
    return jni_host::newString(env, vek::KIVOConfig::appID);
}

JNIEXPORT jstring JNICALL Java_net_corvane_KivoWrapper_getKivoConfigKey(JNIEnv* env, jclass) {
    return jni_host::newString(env, vek::KIVOConfig::configKey());
}

JNIEXPORT jint JNICALL Java_net_corvane_KivoWrapper_getKivoTimeout(JNIEnv*, jclass) {
    return static_cast<jint>(vek::KIVOConfig::defaultTimeout * 1000);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGameStart(JNIEnv* env, jclass, jint kind, jint status,
                                                                     jstring data) {
    forwardGameEvent(&KivoAuthProvider::onGameStart, env, kind, status, data);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGameExit(JNIEnv* env, jclass, jint kind, jint status,
                                                                    jstring message) {
    forwardGameEvent(&KivoAuthProvider::onGameExit, env, kind, status, message);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGamePause(JNIEnv* env, jclass, jint kind, jint status,
                                                                     jstring message) {
    forwardGameEvent(&KivoAuthProvider::onGamePause, env, kind, status, message);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGameRestart(JNIEnv* env, jclass, jint kind, jint status,
                                                                       jstring message) {
    forwardGameEvent(&KivoAuthProvider::onGameRestart, env, kind, status, message);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGameResume(JNIEnv*, jclass, jint, jint, jstring) {}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoNoticeResult(JNIEnv*, jclass, jint, jint, jstring, jstring) {}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoVerifyAuth(JNIEnv* env, jclass, jint code, jstring message) {
    slots().verify.answer([&] { return std::tuple<int, std::string>(code, text(env, message)); });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGetMyProfile(JNIEnv* env, jclass, jint code, jstring json) {
    const std::string profile = code == 0 ? text(env, json) : std::string();
    // The cache is updated before the callback runs: both happen on the main thread, in order.
    if (code == 0) withProvider([profile](KivoAuthProvider& p) { p.parseProfileModel(profile); });
    slots().profile.answer([&] { return std::tuple<std::string>(profile); });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGetProfiles(JNIEnv* env, jclass, jint code, jstring json) {
    slots().profiles.answer([&] { return std::tuple<std::string>(code == 0 ? text(env, json) : std::string()); });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGetMyFriends(JNIEnv* env, jclass, jint code,
                                                                        jstring message, jstring json) {
    answerFriends(slots().friendsSuccess, slots().friendsFailure, env, code, message, json);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGetMyGameFriends(JNIEnv* env, jclass, jint code,
                                                                            jstring message, jstring json) {
    answerFriends(slots().gameFriendsSuccess, slots().gameFriendsFailure, env, code, message, json);
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoGetRankingScoreList(JNIEnv* env, jclass, jstring json) {
    slots().rankingSuccess.answer([&] { return std::tuple<std::string>(text(env, json)); });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoSendMessage(JNIEnv* env, jclass, jint code, jstring message) {
    slots().message.answer(
        [&] { return std::tuple<bool, std::string, std::string>(code != 0, std::string(), text(env, message)); });
}

// The guest login's answer: code 0 is success, any other code the failure (code, message).
JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoLeadLogin(JNIEnv* env, jclass, jint code, jstring message) {
    if (code == 0) {
        slots().loginSuccess.answer([] { return std::tuple<>(); });
    } else {
        slots().loginFailure.answer([&] { return std::tuple<int, std::string>(code, text(env, message)); });
    }
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoInAppBillingResult(JNIEnv* env, jclass, jint status,
                                                                              jint code, jstring message) {
    slots().purchase.answer([&] { return std::tuple<int, int, std::string>(status, code, text(env, message)); });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoStoreProductList(JNIEnv* env, jclass, jstring json) {
    slots().storeList.answer([&] {
        std::vector<vek::ProductMap> list;
        vek::KivoAuthProviderShop::jsonToProductList(text(env, json), list);
        return std::tuple<std::vector<vek::ProductMap>>(std::move(list));
    });
}

JNIEXPORT void JNICALL Java_net_corvane_KivoWrapper_onKivoUpdateGameToken(JNIEnv* env, jclass, jstring token) {
    slots().gameToken.answer([&] { return std::tuple<std::string>(text(env, token)); });
}

}  // extern "C"
