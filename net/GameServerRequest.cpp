/*
 * Signs a request, sends it and sorts its answer. send() takes a copy of the hooks, then holds the
 * signing lock while setHeaders signs the body, the base class transfers it and the answer is
 * handled. An answer passes through handleJsonResponse to onSuccess or onError, which decide
 * whether the signature just sent becomes the one the next request quotes. The signature chain is
 * shared by all requests of the process, whereas each request works with its own copy of the
 * hooks.
 */
#include "net/GameServerRequest.h"

#include <cctype>
#include <mutex>

#include "Classes/Util/Converter.h"
#include "net/HttpHeaderUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"

namespace tovra {

namespace {

constexpr const char* kLogTag = "GameServerRequest";
constexpr const char* kServerTimestamp = "X-TOVRA-SERVER-TIMESTAMP";

// The signing lock and the signature chain. Both texts are touched only under the lock.
std::mutex signatureMutex;
// Signature of the request now being sent. It moves to lastSignature once an answer with a JSON
// object has come, so a failed transfer leaves the chain where it was.
std::string processingSignature;
std::string lastSignature;

// Guards installedHooks alone. It is separate from the signing lock, so setHooks need not wait for
// a running transfer.
std::mutex hooksMutex;
GameServerRequest::Hooks installedHooks;

// A server time must be a plain decimal number of seconds; anything else is not read.
bool readServerTime(const std::string& value, unsigned& out) {
    // Ten digits at most keep std::stoull from overflowing: even 9999999999 fits into 64 bits and
    // reaches the range check below.
    if (value.empty() || value.size() > 10) return false;
    for (char c : value)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const unsigned long long v = std::stoull(value);
    // The largest signed 32-bit value, 2147483647, still passes; 2147483648 is refused although it
    // has ten digits too.
    if (v > 0x7fffffffULL) return false;
    out = static_cast<unsigned>(Converter::toInt(value));
    return true;
}

}  // namespace

void GameServerRequest::setHooks(Hooks hooks) {
    std::lock_guard<std::mutex> lock(hooksMutex);
    installedHooks = std::move(hooks);
}

GameServerRequest::GameServerRequest(const std::string& url, const std::string& userId,
                                     const std::string& masterVersion, const std::string& uuid,
                                     const std::string& clientSessionId)
    : JsonHttpRequest(url),
      userId_(userId),
      masterVersion_(masterVersion),
      uuid_(uuid),
      clientSessionId_(clientSessionId) {}

void GameServerRequest::send() {
    {
        std::lock_guard<std::mutex> lock(hooksMutex);
        // Copied before the signing lock is taken, and the two locks are not held together. The
        // copy lets the hooks be replaced while this request is under way.
        hooks_ = installedHooks;
    }
    // Held until the answer is handled. The mutex is not recursive, so applyAnswer and
    // countryCode, which run under it, must not send another game-server request on the same
    // thread.
    std::lock_guard<std::mutex> lock(signatureMutex);
    // The body is signed and posted as one text: serialised once, not once for each.
    holdPostData();
    // Has to follow holdPostData, since the signature covers the text that getPostData returns.
    setHeaders();
    JsonHttpRequest::send();
    releasePostData();
}

void GameServerRequest::setHeaders() {
    addHeader("User-Agent", HttpHeaderUtil::getUserAgent());
    addHeader("Content-Type", "application/json");
    addHeader("X-TOVRA-OS", "android");
    addHeader("X-TOVRA-OS-VERSION", HttpHeaderUtil::getClientOsVersion());
    addHeader("X-TOVRA-CLIENT-VERSION", HttpHeaderUtil::getVersionCode());
    addHeader("X-TOVRA-USER", userId_);
    if (!masterVersion_.empty()) addHeader("X-TOVRA-MASTER-VERSION", masterVersion_);
    if (!clientSessionId_.empty()) addHeader("X-TOVRA-CLIENT-SID", clientSessionId_);
    if (!uuid_.empty()) addHeader("X-TOVRA-UUID", uuid_);

    // Read once, because the time in the signed text and the one in the timestamp header must be
    // the same.
    const std::string now = std::to_string(platform::now());
    // The order of the parts belongs to the signature: body, user id, client key, time, with no
    // separators.
    const std::string signature =
        HttpHeaderUtil::scrambleWithUserPrivateKey(getPostData() + userId_ + HttpHeaderUtil::getClientPrivateKey() + now);
    addHeader("X-TOVRA-SIGNATURE", signature);
    // Still the signature of an earlier request, or empty when no answer has moved the chain yet.
    addHeader("X-TOVRA-LAST-SIGNATURE", lastSignature);
    addHeader("X-TOVRA-CLIENT-TIMESTAMP", now);
    addHeader("X-TOVRA-REGION", getCountryCode());
    processingSignature = signature;
}

void GameServerRequest::handleJsonResponse(int code, std::string headers, std::shared_ptr<json_t> json) {
    // Comes before the outcome is decided, so an error answer also delivers its server time.
    parseHeaders(headers);
    // Every answer of the game server is an object: any other JSON value is no answer.
    const bool usable = json_is_object(json.get());
    if (usable && code >= 200 && code <= 399) {
        onSuccess(std::move(json));
    } else {
        if (!usable) {
            platform::log(platform::Priority::Warn, kLogTag, "%s: no usable answer (HTTP %d)",
                          getAction().c_str(), code);
            // With null, onError leaves the signature chain alone; a JSON array or number must not
            // count as an answer there.
            json = nullptr;  // handled as a body that is no JSON at all
        }
        onError(code, std::move(json));
    }
}

void GameServerRequest::parseHeaders(const std::string& headers) {
    if (headers.empty()) return;
    size_t start = 0;
    for (;;) {
        const size_t end = headers.find('\n', start);
        // Cuts at the line feed only; the carriage return of an HTTP line stays at the end and is
        // trimmed from the value later.
        const std::string line = headers.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t colon = line.find(':');
        if (!line.empty() && colon != std::string::npos) {
            std::string name;
            for (char c : line.substr(0, colon))
                if (!std::isspace(static_cast<unsigned char>(c))) name += c;
            // White space has been dropped from the name, but upper and lower case must match
            // exactly.
            if (name == kServerTimestamp) {
                const std::string value = trim(line.substr(colon + 1), " \t\v\r\n");
                unsigned serverTime = 0;
                if (readServerTime(value, serverTime) && hooks_.serverTime) {
                    // Captures the hook and the number rather than this, so the task does not
                    // depend on the request still being alive.
                    dispatch::main().async([sink = hooks_.serverTime, serverTime] { sink(serverTime); });
                }
            }
        }
        if (end == std::string::npos) break;
        // After a final line feed, start equals the text's length; substr then gives an empty
        // line, which is skipped, and the loop ends.
        start = end + 1;
    }
}

void GameServerRequest::onSuccess(std::shared_ptr<json_t> json) {
    // Moves the chain before the blocks are applied: the server has answered this signature even
    // if applying fails.
    lastSignature = processingSignature;
    // The hook gets its own shared reference, as json is still needed for the response. A missing
    // hook counts as not applied.
    const bool applied = hooks_.applyAnswer && hooks_.applyAnswer(userId_, json);
    if (applied) {
        setResponseJson(std::move(json));
    } else {
        platform::log(platform::Priority::Warn, kLogTag, "%s: the answer's blocks could not be applied",
                      getAction().c_str());
        // Any state but 2 makes HttpClient call onError; the synchronous path looks at nothing
        // else, so clearing the JSON would not be enough.
        setResponseState(5);
        setResponseJson(nullptr);
    }
}

void GameServerRequest::onError(int, std::shared_ptr<json_t> json) {
    if (!json) {
        setResponseJson(nullptr);
        return;
    }
    // The error body is kept so that the error callback can read it, and the chain moves on
    // because the server did answer with JSON.
    setResponseJson(std::move(json));
    lastSignature = processingSignature;
}

std::string GameServerRequest::getCountryCode() { return hooks_.countryCode ? hooks_.countryCode() : std::string(); }

std::string GameServerRequest::trim(const std::string& text, const std::string& set) {
    const size_t first = text.find_first_not_of(set);
    // A text made up only of characters from the set would otherwise reach substr with npos and
    // throw.
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

}  // namespace tovra
