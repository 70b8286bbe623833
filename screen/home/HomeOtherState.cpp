/*
 * Shows the "other" menu of the home screen as a full-screen window with a scrolling list of text
 * entries. setupItems pairs each text with an event number, the table sends that number back when
 * an entry is tapped, and update turns it into a new screen, a web view or the cache-clear
 * question. The cache clear is the one path that does not come back: it runs from the confirm
 * dialog through clearCache into a restart. leaving_ stops event handling both there and during
 * the closing animation.
 */
#include "screen/home/HomeOtherState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/GameOptionState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/LocalDataReset.h"
#include "screen/home/MigrationSelectState.h"
#include "screen/home/TextMenuWindow.h"
#include "screen/items/TextMenuTable.h"
#include "screen/shop/ConfirmRegisteredAgeDialog.h"
#include "screen/shop/GemHistoryDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/Window.h"

namespace tovra {

namespace {
// Null when the running scene is not a HomeScene, so each caller tests the result before using it.
HomeScene* homeScene() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

void push(State* state) {
    if (state != nullptr) StateManager::getInstance()->pushState(state, nullptr);
}
}  // namespace

HomeOtherState* HomeOtherState::create() { return engine::twoPhaseCreate(new HomeOtherState()); }

bool HomeOtherState::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->setTag(TAG_WINDOW);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(MasterGameTextModel::get("txt_other"), Window::LEFT, true);
    addChild(window_);
    // Must run before attach, which builds the table from items_.
    setupItems();
    const TextMenuWindow::Menu menu = TextMenuWindow::attach(
        window_, engine::Vec2(1, 96),
        engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_WINDOW_HEIGHT - 156), items_, TAG_MENU, true);
    // Without a table the menu would be empty, so init fails; the scroll pointer is stored without
    // such a check.
    if (menu.table == nullptr) return false;
    scroll_ = menu.scroll;
    menu_ = menu.table;
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

// Clears the list first, because onResume calls this again and the entries would otherwise double
// from six to twelve. The order of kEntries is the order in which the items are passed to the
// menu.
void HomeOtherState::setupItems() {
    items_.clear();
    static constexpr struct {
        const char* key;
        int event;
    } kEntries[] = {{"txt_news", EVENT_NEWS},         {"txt_option", EVENT_OPTION}, {"txt_gem_history", EVENT_GEM_HISTORY},
                    {"txt_license", EVENT_LICENSE}, {"txt_help", EVENT_HELP},     {"txt_cache_clear", EVENT_CACHE_CLEAR}};
    for (const auto& entry : kEntries) {
        items_.push_back(SortItemModel::create(MasterGameTextModel::get(entry.key), entry.event, false, true, ""));
    }
}

// Looks up the texts anew, so that list and header show what MasterGameTextModel returns now and
// not what it returned when the window was built.
void HomeOtherState::onResume() {
    State::onResume();
    setupItems();
    if (menu_ != nullptr) menu_->setModel(items_);
    if (window_ != nullptr) window_->setTextHeader(MasterGameTextModel::get("txt_other"), Window::LEFT, true);
}

void HomeOtherState::askCacheClear() {
    ConfirmDialog* confirm = ConfirmDialog::create(MasterGameTextModel::get("txt_cache_clear_confirm"), true,
                                                   GRAVITY_DEFAULT);
    if (confirm == nullptr) return;
    engine::Weak<HomeOtherState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent answer) {
        // Only an explicit yes goes on; any other answer leaves the data alone. The weak reference
        // covers the case that this state is gone by the time the answer arrives.
        if (HomeOtherState* s = self.get(); s != nullptr && answer.event == ConfirmDialog::EVENT_CONFIRM_YES) {
            s->clearCache();
        }
    });
}

// Blocks input on this state and on the home scene before the local data is wiped, so nothing can
// be tapped in between. leaving_ is not reset, as the restart follows directly.
void HomeOtherState::clearCache() {
    leaving_ = true;
    lockScreen(true);
    if (HomeScene* home = homeScene()) {
        home->lockScreen(true);
        home->setOperable(false);
        home->showUI(false);
    }
    LocalDataReset::clearAllAndRestart();
}

void HomeOtherState::update(float dt) {
    (void)dt;
    if (leaving_) return;
    switch (popEvent().event) {
        case EVENT_CLOSE:
            leaving_ = true;
            // The callback captures nothing of this state, so it needs no weak reference, unlike
            // the dialog callback above.
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_NEWS:
            WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_NEWS);
            break;
        case EVENT_OPTION:
            push(GameOptionState::create());
            break;
        case EVENT_AGE:
            push(ConfirmRegisteredAgeDialog::create());
            break;
        case EVENT_GEM_HISTORY:
            if (GemHistoryDialog* history = GemHistoryDialog::create()) {
                // The wallet and gem button is disabled while the history is open and enabled
                // again by the callback when it closes. This happens only once the dialog exists;
                // otherwise a failed create would leave the button disabled. The callback looks
                // the scene up again instead of keeping a pointer to it.
                if (HomeScene* home = homeScene()) home->setEnableWalletAndGemButton(false);
                StateManager::getInstance()->pushState(history, [](StateEvent) {
                    if (HomeScene* home = homeScene()) home->setEnableWalletAndGemButton(true);
                });
            }
            break;
        case EVENT_MIGRATION:
            push(MigrationSelectState::create());
            break;
        case EVENT_LICENSE:
            WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_LICENSE);
            break;
        case EVENT_HELP_FORM:
            WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_HELP);
            break;
        case EVENT_HELP:
            TextMenuWindow::openHelpBoard();
            break;
        case EVENT_CACHE_CLEAR:
            askCacheClear();
            break;
        default:
            break;
    }
}

}  // namespace tovra
