#include "app/WebViewState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

bool WebViewState::pushWebViewState(ContentType type, std::function<void()> onClosed) {
    WebViewState* page = create(type);
    if (!page) return false;
    StateManager::getInstance()->pushState(page, [onClosed = std::move(onClosed)](StateEvent) {
        if (onClosed) onClosed();
    });
    return true;
}

WebViewState* WebViewState::create(ContentType type) {
    return engine::twoPhaseCreate(new WebViewState(), [type](WebViewState* s) { return s->init(type); });
}

bool WebViewState::init(ContentType type) {
    type_ = type;
    if (!initView(true)) return false;
    ScreenButton* close =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (!close) return false;
    addChild(close, 2);
    return true;
}

void WebViewState::update(float) {
    if (popEvent().event == EVENT_CLOSE) StateManager::getInstance()->popState();
}

}  // namespace tovra
