/*
 * Forwards page requests to the activity and brings its events back to callbacks. Outgoing calls
 * look up a static activity method and log when it is missing; incoming events enter through the
 * exports, go to the static WebView methods and end in the slots. The slots, the domain lists and
 * the last opened URL are statics outside the instance, so they outlive it. A page's message takes
 * a longer path: nativeBridge() finds the current page, hostOf() extracts its host, and
 * isAllowedSender() tests that against both lists.
 */
#include "bridge/device/WebView.h"

#include <jni.h>

#include <algorithm>
#include <cctype>

#include "Classes/Util/JSONEncoder.h"
#include "bridge/device/JavaStaticCall.h"
#include "platform/base/Log.h"
#include "platform/jni_host/JniString.h"

namespace {

constexpr const char* kActivity = "net/corvane/tovra/TovraActivity";
constexpr const char* kTag = "WebView";

WebView* gInstance = nullptr;

struct Slots {
    WebView::Callback started, finished, error, dismissed;
    WebView::BridgeCallback bridge;
};

Slots& slots() {
    static Slots s;
    return s;
}

// The allowed and refused domains as last handed to the activity, and the page last opened.
struct Senders {
    // Both lists hold names as normalDomain() leaves them; hostIn() relies on that for its plain
    // comparison.
    std::vector<std::string> white, black;
    std::string lastOpened;
};

Senders& senders() {
    static Senders s;
    return s;
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower() on a negative char value is undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "example.com", ".example.com" and "*.example.com" all name example.com and its subdomains.
std::string normalDomain(const std::string& domain) {
    std::string d = lower(domain);
    // One leading "*." goes first, then the dots at both ends, so "*.Example.com." becomes
    // "example.com" and "." becomes "".
    if (d.rfind("*.", 0) == 0) d.erase(0, 2);
    while (!d.empty() && d.front() == '.') d.erase(0, 1);
    while (!d.empty() && d.back() == '.') d.pop_back();
    return d;
}

bool hostIn(const std::string& host, const std::vector<std::string>& domains) {
    for (const std::string& domain : domains) {
        // An entry that normalised to nothing names no domain, so it matches no host.
        if (domain.empty()) continue;
        if (host == domain) return true;
        // For the domain "example.com" (11 characters), "play.example.com" (16) matches from index
        // 5 and has a '.' at index 4, so it passes; "badexample.com" (14) matches from index 3 but
        // has 'd' at index 2, so it fails. The size test comes first and keeps both indexes in
        // range.
        if (host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
            host[host.size() - domain.size() - 1] == '.')
            return true;
    }
    return false;
}

std::vector<std::string> normalDomains(const std::vector<std::string>& domains) {
    std::vector<std::string> out;
    for (const std::string& d : domains) out.push_back(normalDomain(d));
    return out;
}

void missing() { platform::log(platform::Priority::Debug, kTag, "getStaticMethodInfo missing."); }

// The page the web view shows, as the activity reports it; the page last opened otherwise.
std::string currentPage() {
    tovra::JavaStaticCall call(kActivity, "getWebViewUrl", "()Ljava/lang/String;");
    // When the activity has the method, its answer stands: an empty one is not replaced by
    // lastOpened, and isAllowedSender() then refuses the page.
    if (call.found()) return call.callString();
    return senders().lastOpened;
}

// Hands a domain list to the activity as one JSON array text.
void sendDomains(const char* method, const std::vector<std::string>& domains) {
    tovra::JavaStaticCall call(kActivity, method, "(Ljava/lang/String;)V");
    if (!call.found()) {
        platform::log(platform::Priority::Debug, kTag, "%s is missing", method);
        return;
    }
    call.callVoid(call.string(tovra::JSONEncoder::stringVectorToJSON(domains)));
}

void run(const WebView::Callback& callback) {
    if (callback) callback();
}

}  // namespace

WebView* WebView::getInstance() {
    if (!gInstance) gInstance = new WebView();
    return gInstance;
}

WebView::~WebView() {
    if (gInstance == this) gInstance = nullptr;
}

void WebView::show(const char* url, engine::Vec2 position, engine::Size size) {
    platform::log(platform::Priority::Debug, kTag, "WebView::show");
    tovra::JavaStaticCall call(kActivity, "showWebView", "(Ljava/lang/String;IIII)V");
    if (!call.found()) return missing();
    // Recorded only after the method is found, so a show that cannot happen leaves the earlier
    // page in place. A null url becomes "".
    senders().lastOpened = url ? url : "";
    call.callVoid(call.string(senders().lastOpened), static_cast<jint>(position.x), static_cast<jint>(position.y),
                  static_cast<jint>(size.width), static_cast<jint>(size.height));
}

// The signature equals that of the rectangle form, but the four ints are edges here, not position
// and size; swapping the two Java method names would still resolve and misplace the page.
void WebView::show(const char* url, int left, int top, int right, int bottom) {
    platform::log(platform::Priority::Debug, kTag, "WebView::show");
    tovra::JavaStaticCall call(kActivity, "showWebViewWithMargins", "(Ljava/lang/String;IIII)V");
    if (!call.found()) return missing();
    senders().lastOpened = url ? url : "";
    call.callVoid(call.string(senders().lastOpened), static_cast<jint>(left), static_cast<jint>(top),
                  static_cast<jint>(right), static_cast<jint>(bottom));
}

void WebView::post(const char* url, std::string body, int left, int top, int right, int bottom) {
    platform::log(platform::Priority::Debug, kTag, "WebView::post");
    tovra::JavaStaticCall call(kActivity, "postWebViewWithMargins", "(Ljava/lang/String;Ljava/lang/String;IIII)V");
    if (!call.found()) return missing();
    senders().lastOpened = url ? url : "";
    call.callVoid(call.string(senders().lastOpened), call.string(body), static_cast<jint>(left),
                  static_cast<jint>(top), static_cast<jint>(right), static_cast<jint>(bottom));
}

void WebView::dismiss() {
    platform::log(platform::Priority::Debug, kTag, "WebView::dismiss");
    // Emptied before the lookup, so the slots are cleared even when the activity method is
    // missing. The next screen must set its callbacks again, and the dismiss callback does not
    // hear of a close requested here. The domain lists stay as they are.
    slots() = Slots{};
    tovra::JavaStaticCall call(kActivity, "dismissWebView", "()V");
    if (!call.found()) return missing();
    call.callVoid();
}

void WebView::goBack() { platform::log(platform::Priority::Debug, kTag, "WebView::goBack"); }

void WebView::setPageStartedCallback(Callback f) { slots().started = std::move(f); }
void WebView::setPageFinishedCallback(Callback f) { slots().finished = std::move(f); }
void WebView::setPageErrorCallback(Callback f) { slots().error = std::move(f); }
void WebView::setDismissCallback(Callback f) { slots().dismissed = std::move(f); }
void WebView::setNativeBridgeCallback(BridgeCallback f) { slots().bridge = std::move(f); }

void WebView::setWhiteDomains(const std::vector<std::string>& domains) {
    // Replaces the whole list. The normalised copy serves isAllowedSender() and is stored even if
    // the activity lacks the method; the activity receives the names as the caller wrote them.
    senders().white = normalDomains(domains);
    sendDomains("setWhiteDomains", domains);
}

void WebView::setBlackDomains(const std::vector<std::string>& domains) {
    senders().black = normalDomains(domains);
    sendDomains("setBlackDomains", domains);
}

// Peels the URL from the outside in: scheme, then path, user info, port and trailing dots. An
// authority of "Play.Example.com.:8080" ends as "play.example.com".
std::string WebView::hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return "";
    std::string rest = url.substr(scheme + 3);
    // Cut before the '@' and ':' searches, so such characters in a path, query or fragment are not
    // taken for user info or a port.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest.erase(0, at + 1);
    // A bracketed IPv6 host contains colons itself, so it is handled before the port cut. The
    // brackets stay in the result, and a missing ']' gives "".
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string::npos ? "" : lower(rest.substr(0, close + 1));
    }
    rest = rest.substr(0, rest.find(':'));
    while (!rest.empty() && rest.back() == '.') rest.pop_back();
    return lower(rest);
}

bool WebView::isAllowedSender(const std::string& url) {
    const std::string host = hostOf(url);
    if (host.empty()) return false;
    // The refused list wins when both match: with "example.com" allowed and "ads.example.com"
    // refused, "play.example.com" passes and "ads.example.com" does not. An empty allowed list
    // lets no page through.
    return hostIn(host, senders().white) && !hostIn(host, senders().black);
}

void WebView::pageStarted() { run(slots().started); }
void WebView::pageFinished() { run(slots().finished); }
void WebView::pageError() { run(slots().error); }
void WebView::dismissed() { run(slots().dismissed); }

bool WebView::wantsNativeBridge() { return static_cast<bool>(slots().bridge); }

void WebView::nativeBridge(const std::string& text) {
    // Tested here as well as in the export, since this method is public and calling an empty
    // std::function throws.
    if (!slots().bridge) return;
    // Checked for each message against the page showing at that moment, because the view may have
    // moved on from the page it was opened with.
    if (!isAllowedSender(currentPage())) {
        platform::log(platform::Priority::Warn, kTag, "onNativeBridge: a message from a page outside the allowed domains was dropped");
        return;
    }
    slots().bridge(text);
}

// --- exports of the activity class -----------------------------------------------------------

extern "C" {

JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_onPageStarted(JNIEnv*, jclass) {
    platform::log(platform::Priority::Debug, kTag, "onPageStarted");
    WebView::pageStarted();
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_onPageFinished(JNIEnv*, jclass) {
    platform::log(platform::Priority::Debug, kTag, "onPageFinished");
    WebView::pageFinished();
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_onError(JNIEnv*, jclass) {
    platform::log(platform::Priority::Debug, kTag, "onError");
    WebView::pageError();
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_onWebViewDismiss(JNIEnv*, jclass) {
    platform::log(platform::Priority::Debug, kTag, "onWebViewDismiss");
    // Unlike dismiss(), this leaves the slots filled, so the callbacks remain set after a close
    // the activity reports by itself.
    WebView::dismissed();
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_TovraActivity_onNativeBridge(JNIEnv* env, jclass, jstring text) {
    platform::log(platform::Priority::Debug, kTag, "onNativeBridge");
    if (!WebView::wantsNativeBridge()) return;  // the text is not even read
    WebView::nativeBridge(jni_host::toString(env, text));
}

}  // extern "C"
