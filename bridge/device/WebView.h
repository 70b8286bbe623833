// WebView: the native front of the in-app web browser the game activity lays over the game. It
// opens a page on a rectangle or inside margins (optionally with a POST body), closes it, hands
// the activity the allowed and refused domains, and relays the page events the activity reports
// back to the one screen that shows web pages.
//
// A page's message (the native bridge event) is outside input: it reaches the screen only when
// the page showing is on the allowed-domain list and not on the refused list, its host compared
// exactly or on a "." boundary (never as a substring); otherwise it is dropped and logged
// without its content. The page showing is what the activity reports ("getWebViewUrl"), or the
// page last opened when the activity cannot tell.
//
// One instance, made on first getInstance (no lock). The callback slots are plain statics: the
// activity's events call them on the thread they arrive on; dismiss() empties them first, so no
// event reaches a screen that has gone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

class WebView : public engine::RefCounted {
public:
    using Callback = std::function<void()>;
    using BridgeCallback = std::function<void(const std::string&)>;

    static WebView* getInstance();
    ~WebView() override;

    // The rectangle's values are truncated toward zero.
    void show(const char* url, engine::Vec2 position, engine::Size size);
    void show(const char* url, int left, int top, int right, int bottom);
    void post(const char* url, std::string body, int left, int top, int right, int bottom);
    void dismiss();
    void goBack();

    void setPageStartedCallback(Callback f);
    void setPageFinishedCallback(Callback f);
    void setPageErrorCallback(Callback f);
    void setDismissCallback(Callback f);
    void setNativeBridgeCallback(BridgeCallback f);

    void setWhiteDomains(const std::vector<std::string>& domains);
    void setBlackDomains(const std::vector<std::string>& domains);

    // The activity's events (called by the exports).
    static void pageStarted();
    static void pageFinished();
    static void pageError();
    static void dismissed();
    // True when the bridge callback is set (so the export reads the text).
    static bool wantsNativeBridge();
    static void nativeBridge(const std::string& text);

    // Whether a message from the page at `url` may reach the screen under the present lists.
    static bool isAllowedSender(const std::string& url);
    // The lower-case host of a URL with a scheme ("" when it has none).
    static std::string hostOf(const std::string& url);

private:
    WebView() = default;
};
