/*
 * Keeps the device and application texts that request headers need, and passes texts to the
 * signing service. setUp fetches them from the Java activity on the main thread, and later any
 * thread can read them through the getters. Until setUp or setValues has run, the getters return
 * empty texts, so one of them must come before the first request.
 */
#include "net/HttpHeaderUtil.h"

#include <mutex>

#include "bridge/KeywordFilter.h"
#include "platform/jni_host/JniHost.h"

namespace tovra {

namespace {

constexpr const char* kActivityClass = "net/corvane/tovra/TovraActivity";
// JNI signature of a method without parameters that returns a String; all five activity getters
// share it.
constexpr const char* kStringGetter = "()Ljava/lang/String;";

struct Texts {
    std::mutex mutex;
    std::string versionName, versionCode, osVersion, userAgent, clientKey;
};

// The local static is built on first use, which C++ makes thread-safe, so there is no start-up
// order to observe.
Texts& texts() {
    static Texts t;
    return t;
}

// Takes a pointer to member, so one function serves all the getters. It returns a copy made under
// the lock; a reference could be changed by setValues while the caller reads it.
std::string read(std::string Texts::*field) {
    std::lock_guard<std::mutex> lock(texts().mutex);
    return texts().*field;
}

}  // namespace

void HttpHeaderUtil::setUp() {
    // All five Java calls finish before setValues takes the lock, so readers do not wait for Java.
    const std::string name = jni_host::callStaticString(kActivityClass, "getAppVersionName", kStringGetter);
    const std::string code = jni_host::callStaticString(kActivityClass, "getAppVersionCode", kStringGetter);
    const std::string os = jni_host::callStaticString(kActivityClass, "getOsVersion", kStringGetter);
    const std::string agent = jni_host::callStaticString(kActivityClass, "getUserAgent", kStringGetter);
    // What the activity returns as its signature is stored as the client key, which becomes part
    // of each signed text.
    const std::string key = jni_host::callStaticString(kActivityClass, "getSignature", kStringGetter);
    setValues(name, code, os, agent, key);
    // The signing service is made here, on the main thread, before any request signs.
    tarnix::KeywordFilter::getInstance();
}

void HttpHeaderUtil::setValues(const std::string& versionName, const std::string& versionCode,
                               const std::string& osVersion, const std::string& userAgent,
                               const std::string& clientKey) {
    // One lock covers the five assignments, but each getter locks for itself, so two getter calls
    // around an update can return texts from different sets.
    std::lock_guard<std::mutex> lock(texts().mutex);
    texts().versionName = versionName;
    texts().versionCode = versionCode;
    texts().osVersion = osVersion;
    texts().userAgent = userAgent;
    texts().clientKey = clientKey;
}

std::string HttpHeaderUtil::getVersionName() { return read(&Texts::versionName); }
std::string HttpHeaderUtil::getVersionCode() { return read(&Texts::versionCode); }
std::string HttpHeaderUtil::getClientOsVersion() { return read(&Texts::osVersion); }
std::string HttpHeaderUtil::getUserAgent() { return read(&Texts::userAgent); }
std::string HttpHeaderUtil::getClientPrivateKey() { return read(&Texts::clientKey); }
std::string HttpHeaderUtil::getBuildNumberVersionCode() { return read(&Texts::versionName); }

std::string HttpHeaderUtil::scrambleWithUserPrivateKey(std::string text) {
    std::string signature;
    // The result comes back through the second argument; it starts empty and stays so if sign
    // writes nothing.
    tarnix::KeywordFilter::getInstance()->sign(text, signature);
    return signature;
}

}  // namespace tovra
