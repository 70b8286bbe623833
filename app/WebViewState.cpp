/*
 * Shows a web page as a pushed state, with a footer strip holding a close button and a spinner
 * while the page loads. The static push functions make the state, give it its URL and push it; two
 * content types open a provider's board instead and push nothing. The end of the entrance opens
 * the page. Page reports and the close button then become pending events that update() acts on,
 * and each way out goes through eventClose().
 */
#include "app/WebViewState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/Config.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bridge/device/WebView.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/tracking/BriskoBridge.h"
#include "master/MasterGameTextModel.h"
#include "master/WebViewListModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/LoadingSpinner.h"
#include "ui/MessageDialog.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr float kSpinnerFadeSeconds = 0.3f;

// The lambda runs later on the main queue and captures only the pointer, so `board` must point to
// text that outlives this call, such as a constant.
void openBoard(const char* board) {
    dispatch::main().async([board] {
        BriskoBridge::getInstance()->setIgnorePauseBrisko();
        if (const auto provider = vek::KivoAuthProvider::getKivoProvider()) provider->showBoardTerm(board);
    });
}

}  // namespace

bool WebViewState::pushWebViewState(ContentType type) { return pushWebViewState(type, Callback()); }

// Returns true only when a page state was pushed. For the two board types the callback is dropped
// without being called, so a caller must not wait for it.
bool WebViewState::pushWebViewState(ContentType type, Callback callback) {
    if (type == CONTENT_TYPE_BUSINESS_RULES) {
        openBoard(BOARD_BUSINESS_RULES);
        return false;
    }
    if (type == CONTENT_TYPE_FUNDS_SETTLEMENT) {
        openBoard(BOARD_FUNDS_SETTLEMENT);
        return false;
    }
    WebViewState* page = create();
    if (!page) return false;
    // Set after create(), because init() clears url_, and before the push, because show() reads
    // url_ once the entrance ends.
    page->setContentType(type);
    StateManager::getInstance()->pushState(page, Z_ORDER, std::move(callback));
    return true;
}

bool WebViewState::pushWebViewState(const std::string& url) {
    WebViewState* page = create();
    if (!page) return false;
    page->setUrl(url);
    StateManager::getInstance()->pushState(page, Z_ORDER, Callback());
    return true;
}

WebViewState* WebViewState::create() { return engine::twoPhaseCreate(new WebViewState()); }

bool WebViewState::init() {
    if (!State::init()) return false;
    WebView* web = WebView::getInstance();
    web->setWhiteDomains(WebViewListModel::getWhiteDomains());
    web->setBlackDomains(WebViewListModel::getBlackDomains());

    ScreenManager* screen = ScreenManager::getInstance();
    engine::LayerColor* backdrop = screen->createLayerColor(engine::Rgba{0, 0, 0, 255});
    if (!backdrop) return false;
    addChild(backdrop);
    url_.clear();
    body_.clear();
    isPost_ = false;

    const engine::Rect r = screen->getFullScreenRect();
    footer_ = engine::Node::create();
    if (!footer_) return false;
    footer_->setContentSize(r.size);
    footer_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    footer_->setPosition(r.maxX() * 0.5f, r.maxY() * 0.5f);
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE, 0);
    if (!close) return false;
    close->setName("close");
    close->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centres the button in the strip: with minY 0 it sits at half of FOOTER_HEIGHT.
    close->setPosition(r.maxX() * 0.5f, (r.minY() + FOOTER_HEIGHT) * 0.5f);
    footer_->addChild(close, 1);
    close_ = close;
    const int lineWidth = static_cast<int>(r.size.width);
    engine::Sprite* line = engine::Sprite::create();
    if (!line) return false;
    line->setTextureRect(engine::Rect(0.f, 0.f, static_cast<float>(lineWidth), 2.f));
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(0.f, r.minY() * 0.5f + FOOTER_HEIGHT);
    line->setColor(engine::Rgb{96, 96, 96});
    footer_->addChild(line, 90);
    addChild(footer_, 1);

    spinner_ = LoadingSpinner::create();
    if (!spinner_) return false;
    // The spinner starts at opacity 0 so that the fade-in shows; cascading passes the fade on to
    // its child nodes.
    spinner_->setCascadeOpacityEnabled(true);
    spinner_->setOpacity(0);
    spinner_->setPosition(320.f, 480.f);
    addChild(spinner_, 10001);
    spinner_->runAction(act::fadeIn(kSpinnerFadeSeconds));

    // Needed before setContentType(), which builds several URLs from endpoint_.
    setEndpoint(Config::WEB_STATIC_ENDPOINT);
    AnimIn([this] { show(); });
    return true;
}

// Parts are joined with no separator, so endpoint_ must end in a slash: the licence page is
// endpoint_ followed directly by "static/html/license.html". An unlisted type leaves the URL
// empty.
void WebViewState::setContentType(ContentType type) {
    const std::string maker = Config::WEB_MAKER_SITE;
    switch (type) {
        case CONTENT_TYPE_POLICY: url_ = endpoint_ + "web/html/policies.html"; break;
        case CONTENT_TYPE_BUSINESS_RULES: url_ = maker + "aos_shoumetsu.html"; break;
        case CONTENT_TYPE_TERMS:
        case CONTENT_TYPE_FUNDS_SETTLEMENT: url_ = maker + "terms.html"; break;
        case CONTENT_TYPE_NEWS: url_ = Config::NEWS_URL; break;
        case CONTENT_TYPE_SEARCH: url_ = Config::WEB_SEARCH_URL; break;
        case CONTENT_TYPE_HELP:
            url_ = std::string(Config::WEB_HELP_SITE) + "?action=inquiry_form";
            isPost_ = true;
            break;
        case CONTENT_TYPE_LICENSE: url_ = endpoint_ + "static/html/license.html"; break;
        case CONTENT_TYPE_PAYMENT_LAW: url_ = maker + "gem.html"; break;
        case CONTENT_TYPE_MIGRATION_HELP: url_ = endpoint_ + "web/html/migration.html"; break;
        default: url_.clear(); break;
    }
}

// The event is written in a main-queue step, not inside the web view's call. The weak reference is
// resolved only there, so a report that arrives after the state is gone does nothing.
std::function<void()> WebViewState::reportHandler(int event) {
    engine::Weak<WebViewState> self(this);
    return [self, event] {
        dispatch::main().async([self, event] {
            if (WebViewState* state = self.get()) state->setEvent(event, 0);
        });
    };
}

void WebViewState::show() {
    WebView* web = WebView::getInstance();
    // The web view is a shared instance, so an empty function replaces a start callback set
    // earlier. All three callbacks are in place before show(), so no early report is missed.
    web->setPageStartedCallback([] {});
    web->setPageFinishedCallback(reportHandler(EVENT_PAGE_FINISHED));
    web->setPageErrorCallback(reportHandler(EVENT_PAGE_FAILED));
    web->show(url_.c_str(), 0, FOOTER_HEIGHT, 0, 0);
}

void WebViewState::startCallback() {}
void WebViewState::finishedCallback() { reportHandler(EVENT_PAGE_FINISHED)(); }
void WebViewState::errorCallback() { reportHandler(EVENT_PAGE_FAILED)(); }

// The value is also kept for the error dialog that update() may make later; 0 there means leave
// the dialog's order alone.
void WebViewState::setButtonGlobalZOrder(int z) {
    buttonGlobalZ_ = z;
    if (close_) close_->setGlobalZOrder(float(z));
}

void WebViewState::fadeSpinner() {
    if (!spinner_) return;
    // Stops a fade-in still under way, which would otherwise change the opacity together with the
    // fade-out.
    spinner_->stopAllActions();
    spinner_->runAction(act::fadeOut(kSpinnerFadeSeconds));
}

// A report that comes during the entrance stays pending, as popEvent() then yields event 0, which
// falls to the default case.
void WebViewState::update(float) {
    switch (popEvent().event) {
        case EVENT_PAGE_FAILED: {
            fadeSpinner();
            WebView::getInstance()->dismiss();
            MessageDialog* message =
                MessageDialog::create(MasterGameTextModel::get("txt_network_error_common"), true, Gravity(0));
            // Without a dialog there is no answer to wait for, so the page closes at once.
            if (!message) {
                eventClose();
                break;
            }
            if (buttonGlobalZ_ != 0) message->setScreenButtonGlobalZOrder(buttonGlobalZ_);
            engine::Weak<WebViewState> self(this);
            // Runs after the dialog is popped and this state is current again, so the exit starts
            // with this state on top.
            StateManager::getInstance()->pushState(message, Z_ORDER_MESSAGE, [self](StateEvent) {
                if (WebViewState* state = self.get()) state->eventClose();
            });
            break;
        }
        case EVENT_PAGE_FINISHED: fadeSpinner(); break;
        case EVENT_CLOSE: eventClose(); break;
        default: break;
    }
}

void WebViewState::eventClose() {
    // Set once and not cleared here: a second close request would otherwise start another exit and
    // pop twice.
    if (closing_) return;
    closing_ = true;
    WebView::getInstance()->dismiss();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
