/*
 * Forwards keyword filter operations to a Java service object and brings its answers back to C++
 * callbacks. A request names the Java method, its JNI signature and a listener class, and leaves
 * its callbacks in a file-level slot; the exported natives of that listener class, at the end,
 * answer from the same slot. An answer carries no request identity, so listener class and slot are
 * the whole link between the two halves. Plain queries such as isAuthorized() return their value
 * directly and use no slot.
 */
#include "bridge/KeywordFilterAndroid.h"

#include "bridge/CallbackPair.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixJniHelper.h"
#include "bridge/TarnixServices.h"

namespace tarnix {

namespace {

// The argument must be a string literal, since the two literals are joined at compile time:
// "AuthorizeListener" gives "net/dravo/tarnix/moderation/jnibind/AuthorizeListener". Its last part
// must match the class part of the Java_ exports below, which is how JNI finds the native methods
// by name.
#define TARNIX_MODERATION_LISTENER(name) "net/dravo/tarnix/moderation/jnibind/" name

// There is one pair per kind of request, not per call. The exports below can name these variables
// despite the unnamed namespace because they sit in the same translation unit.
CallbackPair<CallbackSlot<>> g_authorize;
CallbackPair<CallbackSlot<Xuid>> g_queryXuid;
CallbackPair<CallbackSlot<>> g_registerXuid;
CallbackPair<CallbackSlot<>> g_queryKeywordList;
// A single slot instead of a pair, because FilterListener reports one outcome through
// nativeOnCompleted and has no failure export.
CallbackSlot<ResultType> g_filter;

}  // namespace

bool KeywordFilterAndroid::getInstanceMethodInfo(jni_host::MethodInfo& info, jobject object, const char* name,
                                                 const char* signature) {
    return TarnixJniHelper::getInstanceMethodInfo(info, object, name, signature);
}

void KeywordFilterAndroid::authorize(const std::string& json, SuccessCallback success, FailureCallback failure) {
    // The lambda holds json by reference, so it has to run before request() returns and must not
    // be kept for later.
    request(getKeywordFilter(), "authorize", "(Ljava/lang/String;Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
            TARNIX_MODERATION_LISTENER("AuthorizeListener"), g_authorize, std::move(success), std::move(failure),
            [&](TarnixCall& c) { c.callVoid(c.text(json), c.listener()); });
}

void KeywordFilterAndroid::queryXuid(XuidCallback success, FailureCallback failure, int type) {
    request(getKeywordFilter(), "queryXuid", "(ILnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
            TARNIX_MODERATION_LISTENER("QueryXuidListener"), g_queryXuid, std::move(success), std::move(failure),
            [&](TarnixCall& c) { c.callVoid(static_cast<jint>(type), c.listener()); });
}

void KeywordFilterAndroid::registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) {
    // Both halves of the identifier are Java strings, so the signature cannot catch a swap: xuid()
    // has to go before xappid().
    request(getKeywordFilter(), "registerXuid",
            "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
            TARNIX_MODERATION_LISTENER("RegisterXuidListener"), g_registerXuid, std::move(success), std::move(failure),
            [&](TarnixCall& c) { c.callVoid(c.text(xuid.xuid()), c.text(xuid.xappid()), c.listener()); });
}

void KeywordFilterAndroid::sign(const std::string& text, std::string& out) { signText(getKeywordFilter(), text, out); }

bool KeywordFilterAndroid::isAuthorized() { return queryFlag(getKeywordFilter(), "isAuthorized"); }

std::string KeywordFilterAndroid::uuid() { return queryString(getKeywordFilter(), "getUuid"); }

void KeywordFilterAndroid::resetAuthorization() { queryVoid(getKeywordFilter(), "resetAuthorization"); }

void KeywordFilterAndroid::enableCache(bool enabled) {
    // No listener class is passed, as (Z)V has no listener parameter and nothing is answered
    // later.
    TarnixCall call(getKeywordFilter(), "setCacheEnabled", "(Z)V");
    if (call) call.callVoid(static_cast<jboolean>(enabled ? JNI_TRUE : JNI_FALSE));
}

void KeywordFilterAndroid::updateKeywordList(SuccessCallback success, FailureCallback failure) {
    // The Java method has another name than this one. Its success answer carries no value, so the
    // caller learns that the query succeeded but does not receive the list.
    request(getKeywordFilter(), "queryKeywordList", "(Lnet/dravo/tarnix/moderation/KeywordFilterListener;)V",
            TARNIX_MODERATION_LISTENER("QueryKeywordListListener"), g_queryKeywordList, std::move(success), std::move(failure),
            [](TarnixCall& c) { c.callVoid(c.listener()); });
}

void KeywordFilterAndroid::filter(const std::string& text, FilterCallback completion) {
    // Built by hand rather than through request(), which the other listener calls use with a
    // success and failure pair; here there is one completion to keep.
    TarnixCall call(getKeywordFilter(), "filter", "(Ljava/lang/String;Lnet/dravo/tarnix/moderation/FilteringResultListener;)V",
                    TARNIX_MODERATION_LISTENER("FilterListener"));
    // Without a usable call the completion is dropped without being run, and g_filter keeps what
    // it held.
    if (!call) return;
    call.callVoid(call.text(text), call.listener());
    // Stored after the Java call has been made, so this relies on the answer arriving later and
    // not from inside callVoid().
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
    // The strings are converted inside this native call because env and the two jstring references
    // are valid only until it returns.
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
