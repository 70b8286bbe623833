// KeywordFilter: the parent SDK's moderation service as the game sees it: authorisation of
// the installation, the cross-app user identifier, signing of texts with a key only the SDK
// holds, and the keyword list with its text check. The one implementation is
// KeywordFilterAndroid; screens and managers use this interface through getInstance().
//
// Requests answer only through their callbacks, on the main thread, after the call has
// returned; with the SDK missing they do nothing. Main thread only, except sign(), which the
// game-server requests call on their transfer thread; getInstance() may therefore run on two
// threads at once and makes exactly one instance.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "bridge/TarnixTypes.h"
#include "bridge/Xuid.h"

namespace tarnix {

class KeywordFilter {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(int, std::string)>;
    using XuidCallback = std::function<void(Xuid)>;
    using FilterCallback = std::function<void(ResultType)>;

    virtual ~KeywordFilter() = default;

    // `json` is a JSON object text, e.g. {"x_uid":"..."}.
    virtual void authorize(const std::string& json, SuccessCallback success, FailureCallback failure) = 0;
    virtual void queryXuid(XuidCallback success, FailureCallback failure, int type) = 0;
    virtual void registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) = 0;
    // The SDK's signature of `text` into `out` ("" when the SDK answers null); `out` is left
    // as it was when the SDK is unavailable.
    virtual void sign(const std::string& text, std::string& out) = 0;
    virtual bool isAuthorized() = 0;
    virtual std::string uuid() = 0;
    virtual void resetAuthorization() = 0;
    virtual void enableCache(bool enabled) = 0;
    virtual void updateKeywordList(SuccessCallback success, FailureCallback failure) = 0;
    // Checks `text` against the keyword list; every outcome arrives as a verdict (2 passes).
    virtual void filter(const std::string& text, FilterCallback completion) = 0;

    // The one instance, made on first use. dispose() deletes it (the stored callbacks of
    // pending requests survive); the next getInstance() makes a fresh one.
    static KeywordFilter* getInstance();
    static void dispose();
    static std::string version();

private:
    static std::atomic<KeywordFilter*> _instance;
};

}  // namespace tarnix
