// tovra::WebViewState: the built-in web pages (terms, help, news ...) as a state over the
// current screen. pushWebViewState pushes the page of a kind and calls the callback when the
// player closes it. Until the web-view bridge exists the page has no content: it is a
// full-screen state that a tap closes.
#pragma once

#include <functional>

#include "app/State.h"

namespace tovra {

class WebViewState : public State {
public:
    enum ContentType : int { CONTENT_TYPE_NEWS = 3 };

    // Event of the tap that closes the page.
    static constexpr int EVENT_CLOSE = 1;

    // Pushes the page on the current stack; false (and nothing is called) when it cannot be
    // made.
    static bool pushWebViewState(ContentType type, std::function<void()> onClosed);

    static WebViewState* create(ContentType type);
    virtual bool init(ContentType type);
    void update(float dt) override;

    ContentType getContentType() const { return type_; }

protected:
    WebViewState() = default;

private:
    ContentType type_ = CONTENT_TYPE_NEWS;
};

}  // namespace tovra
