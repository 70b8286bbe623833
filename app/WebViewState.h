// tovra::WebViewState: a web page inside the game. The activity's native web view is laid over
// the screen, leaving a 96-pixel footer strip with the close button uncovered; the state draws a
// black backdrop, the footer and a spinner that turns until the page has loaded. Terms,
// policies, news, help, licences, event pages and mail links all open through the three
// pushWebViewState overloads. Kinds 1 and 8 are boards of the publisher platform, not pages:
// they push nothing and never call the callback.
//
// Page reports (started, finished, failed) arrive on the activity's thread; the handlers only
// post a main-queue task that sets the event (2 finished, 3 failed) on this state, and a report
// that arrives after the state has gone is dropped. The allowed and refused domain lists reach
// the bridge before each page opens, so the bridge's host check decides which page may send
// messages. Main thread only (apart from the report handlers' hop).
#pragma once

#include <functional>
#include <string>

#include "app/State.h"

namespace engine {
class Node;
}

namespace tovra {

class LoadingSpinner;

class WebViewState : public State {
public:
    enum ContentType : int {
        CONTENT_TYPE_POLICY = 0,
        CONTENT_TYPE_BUSINESS_RULES = 1,
        CONTENT_TYPE_TERMS = 2,
        CONTENT_TYPE_NEWS = 3,
        CONTENT_TYPE_SEARCH = 4,
        CONTENT_TYPE_HELP = 5,
        CONTENT_TYPE_LICENSE = 6,
        CONTENT_TYPE_PAYMENT_LAW = 7,
        CONTENT_TYPE_FUNDS_SETTLEMENT = 8,
        CONTENT_TYPE_MIGRATION_HELP = 9,
    };

    // Events of the state (value 0).
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_PAGE_FINISHED = 2;
    static constexpr int EVENT_PAGE_FAILED = 3;
    // Z-orders of the page and of its error message.
    static constexpr int Z_ORDER = 10000;
    static constexpr int Z_ORDER_MESSAGE = 10010;
    // The height of the footer strip the native view leaves uncovered.
    static constexpr int FOOTER_HEIGHT = 96;
    // The publisher boards of kinds 1 and 8.
    static constexpr const char* BOARD_BUSINESS_RULES = "KVAPP_ebiz_rules";
    static constexpr const char* BOARD_FUNDS_SETTLEMENT = "KVARRO_sikin";

    // As the next one with an empty callback.
    static bool pushWebViewState(ContentType type);
    // Kinds 1 and 8 open their board (on the main queue) and return false; any other kind
    // pushes a page at z-order 10000 whose pop calls `callback`, and returns true (false when
    // the state cannot be made).
    static bool pushWebViewState(ContentType type, Callback callback);
    // A page of the address, with no callback.
    static bool pushWebViewState(const std::string& url);

    static WebViewState* create();
    bool init() override;
    void update(float dt) override;

    // Fills url (and isPost for the help form) from the kind; 10 or more leaves url empty.
    void setContentType(ContentType type);
    // Dismisses the native view, then the out-animation and the pop.
    void eventClose();
    // Registers the report handlers and opens the native view (the in-animation's completion).
    void show();
    void startCallback();
    void finishedCallback();
    void errorCallback();

    virtual std::string getUrl() const { return url_; }
    virtual bool getIsPost() const { return isPost_; }
    virtual std::string getBody() const { return body_; }
    virtual void setBody(const std::string& body) { body_ = body; }
    virtual std::string getEndpoint() const { return endpoint_; }
    virtual void setEndpoint(const std::string& endpoint) { endpoint_ = endpoint; }
    void setUrl(const std::string& url) { url_ = url; }

    // Lifts the close button, and the catcher of the failure message the page may show, to
    // global z-order `z`, as MessageDialog::setScreenButtonGlobalZOrder does: a page opened over
    // a scene that holds its screen lock takes its taps above that scene's blocker.
    void setButtonGlobalZOrder(int z);

    LoadingSpinner* getSpinner() const { return spinner_; }
    engine::Node* getFooter() const { return footer_; }

protected:
    WebViewState() = default;

private:
    void fadeSpinner();
    // Posts `event` to this state on the main queue; dropped once the state has gone.
    std::function<void()> reportHandler(int event);

    std::string url_;
    bool isPost_ = false;
    std::string body_;
    std::string endpoint_;
    LoadingSpinner* spinner_ = nullptr;  // held by the engine's child reference
    engine::Node* footer_ = nullptr;     // held by the engine's child reference
    engine::Node* close_ = nullptr;      // held by the footer's child reference
    int buttonGlobalZ_ = 0;
    bool closing_ = false;
};

}  // namespace tovra
