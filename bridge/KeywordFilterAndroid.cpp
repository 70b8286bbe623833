#include "bridge/KeywordFilterAndroid.h"

#include "bridge/CallbackPair.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixJniHelper.h"
#include "bridge/TarnixServices.h"

namespace tarnix {

namespace {

#define TARNIX_MODERATION_LISTENER(name) "net/dravo/tarnix/moderation/jnibind/" name

CallbackPair<CallbackSlot<>> g_authorize;
CallbackPair<CallbackSlot<Xuid>> g_queryXuid;
CallbackPair<CallbackSlot<>> g_registerXuid;
CallbackPair<CallbackSlot<>> g_queryKeywordList;
CallbackSlot<ResultType> g_filter;

TarnixCall moderationCall(const char* method, const char* signature, const char* listener = nullptr) {
    return TarnixCall(getKeywordFilter(), method, signature, listener);
}

}  // namespace

bool KeywordFilterAndroid::getInstanceMethodInfo(jni_host::MethodInfo& info, jobject object, const char* name,
                                                 const char* signature) {
    return TarnixJniHelper::getInstanceMethodInfo(info, object, name, signature);
}

void KeywordFilterAndroid::authorize(const std::string& json, SuccessCallback success, FailureCallback failure) {
    TarnixCall call = moderationCall("authorize", "(Ljava/lang/String;Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
                                     TARNIX_MODERATION_LISTENER("AuthorizeListener"));
    if (!call) return;
    call.callVoid(call.text(json), call.listener());
    g_authorize.store(std::move(success), std::move(failure));
}

void KeywordFilterAndroid::queryXuid(XuidCallback success, FailureCallback failure, int type) {
    TarnixCall call = moderationCall("queryXuid", "(ILnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
                                     TARNIX_MODERATION_LISTENER("QueryXuidListener"));
    if (!call) return;
    call.callVoid(static_cast<jint>(type), call.listener());
    g_queryXuid.store(std::move(success), std::move(failure));
}

void KeywordFilterAndroid::registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) {
    TarnixCall call = moderationCall("registerXuid", 
                                     "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
                                     TARNIX_MODERATION_LISTENER("RegisterXuidListener"));
    if (!call) return;
    call.callVoid(call.text(xuid.xuid()), call.text(xuid.xappid()), call.listener());
    g_registerXuid.store(std::move(success), std::move(failure));
}

void KeywordFilterAndroid::sign(const std::string& text, std::string& out) {
    TarnixCall call = moderationCall("sign", "(Ljava/lang/String;)Ljava/lang/String;");
    if (!call) return;
    out = call.callString(call.text(text));
}

bool KeywordFilterAndroid::isAuthorized() {
    TarnixCall call = moderationCall("isAuthorized", "()Z");
    return call && call.callBool();
}

std::string KeywordFilterAndroid::uuid() {
    TarnixCall call = moderationCall("getUuid", "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

void KeywordFilterAndroid::resetAuthorization() {
    TarnixCall call = moderationCall("resetAuthorization", "()V");
    if (call) call.callVoid();
}

void KeywordFilterAndroid::enableCache(bool enabled) {
    TarnixCall call = moderationCall("setCacheEnabled", "(Z)V");
    if (call) call.callVoid(static_cast<jboolean>(enabled ? JNI_TRUE : JNI_FALSE));
}

void KeywordFilterAndroid::updateKeywordList(SuccessCallback success, FailureCallback failure) {
    TarnixCall call = moderationCall("queryKeywordList", "(Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
                                     TARNIX_MODERATION_LISTENER("QueryKeywordListListener"));
    if (!call) return;
    call.callVoid(call.listener());
    g_queryKeywordList.store(std::move(success), std::move(failure));
}

void KeywordFilterAndroid::filter(const std::string& text, FilterCallback completion) {
    TarnixCall call = moderationCall("filter",
                                     "(Ljava/lang/String;Lnet/dravo/tarnix/moderation/FilteringResultListener;)V",
                                     TARNIX_MODERATION_LISTENER("FilterListener"));
    if (!call) return;
    call.callVoid(call.text(text), call.listener());
    g_filter.store(std::move(completion));
}

}  // namespace tarnix

// ---- answers of the moderation listener adapters ----

extern "C" {

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_AuthorizeListener_nativeOnSuccess(JNIEnv*, jobject) {
    tarnix::answerSuccess(tarnix::g_authorize.success);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_AuthorizeListener_nativeOnFailure(JNIEnv* env, jobject,
                                                                                                 jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_authorize.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_QueryXuidListener_nativeOnSuccess(JNIEnv* env, jobject,
                                                                                                 jstring xuid, jstring xappid) {
    tarnix::g_queryXuid.success.answer([&] {
        return std::tuple<tarnix::Xuid>(tarnix::Xuid(tarnix::jstringToString(env, xuid), tarnix::jstringToString(env, xappid)));
    });
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_QueryXuidListener_nativeOnFailure(JNIEnv* env, jobject,
                                                                                                 jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_queryXuid.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_RegisterXuidListener_nativeOnSuccess(JNIEnv*, jobject) {
    tarnix::answerSuccess(tarnix::g_registerXuid.success);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_RegisterXuidListener_nativeOnFailure(JNIEnv* env, jobject,
                                                                                                    jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_registerXuid.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_QueryKeywordListListener_nativeOnSuccess(JNIEnv*, jobject) {
    tarnix::answerSuccess(tarnix::g_queryKeywordList.success);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_QueryKeywordListListener_nativeOnFailure(JNIEnv* env, jobject,
                                                                                                        jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_queryKeywordList.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_moderation_jnibind_FilterListener_nativeOnCompleted(JNIEnv*, jobject, jint result) {
    tarnix::g_filter.answer([&] { return std::tuple<tarnix::ResultType>(result); });
}

}  // extern "C"
