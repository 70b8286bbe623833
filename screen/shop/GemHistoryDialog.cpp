/*
 * Shows the two gem balances and requests history pages, both through asynchronous queries behind
 * a loading screen. init builds the window and leaves the balance query to the AnimIn callback,
 * while update turns queued events into closing or page requests. The answers hold the dialog and
 * the loading screen by weak reference, so either may be gone when they arrive. The requesting
 * flag guards page requests only and lets one run at a time.
 */
#include "screen/shop/GemHistoryDialog.h"

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kWidth = 612.f;
constexpr float kHeight = 350.f;

// Null means that no loading screen was pushed; the queries go ahead without one.
LoadingState* pushLoading() {
    LoadingState* loading = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    if (loading != nullptr) StateManager::getInstance()->pushState(loading, nullptr);
    return loading;
}

void showMessage(const std::string& text) {
    if (MessageDialog* dialog = MessageDialog::create(text, true, GRAVITY_DEFAULT)) {
        StateManager::getInstance()->pushState(dialog, nullptr);
    }
}

// Closes the loading screen and shows the message once it has gone.
void failWith(const engine::Weak<LoadingState>& loading, const std::string& message) {
    LoadingState* l = loading.get();
    // With no loading screen left there is nothing to wait for, so the message is pushed at once.
    if (l == nullptr) {
        showMessage(message);
        return;
    }
    // The callback is set before done, so it is in place however soon the loading screen finishes.
    // It holds its own copy of the text, because the caller's string may not live that long.
    l->setCallback([message](State::StateEvent) { showMessage(message); });
    l->done();
}

}  // namespace

GemHistoryDialog* GemHistoryDialog::create() { return engine::twoPhaseCreate(new GemHistoryDialog()); }

bool GemHistoryDialog::init() {
    if (!initDialog(true)) return false;
    setLayoutForKivo();
    // setLayoutForKivo returns nothing and stops early without a window, so its success is read
    // from the three pointers.
    return historyWindow != nullptr && chargedLabel != nullptr && freeLabel != nullptr;
}

void GemHistoryDialog::setLayoutForKivo() {
    historyWindow = Window::create(engine::Size(kWidth, kHeight));
    if (historyWindow == nullptr) return;
    historyWindow->setPosition(320.f, 480.f);
    historyWindow->setTextHeader(MasterGameTextModel::get("txt_gem_history"), Window::CENTER, true);
    addChild(historyWindow);
    setWindow(historyWindow);

    // Top to bottom in the window's centre, under the header.
    float y = kHeight - Window::TEXT_HEADER_HEIGHT - 40.f;
    // Each call lowers the shared y by 40, so the order of the calls is the order on screen and
    // the fourth row sits 120 below the first. Tag 0 marks a heading, which is left untagged.
    auto row = [&](const std::string& text, int tag) {
        DefaultLabel* label = DefaultLabel::create(text, 28.f);
        label->setColor(ColorCode::TEXT);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(kWidth / 2.f, y);
        if (tag != 0) label->setTag(tag);
        historyWindow->addChild(label);
        y -= 40.f;
        return label;
    };
    row(MasterGameTextModel::get("txt_purchase_balance"), 0);
    chargedLabel = row("", TAG_CHARGED);
    row(MasterGameTextModel::get("txt_present_total"), 0);
    freeLabel = row("", TAG_FREE);
    historyWindow->addCloseButtonWithBorder(EVENT_CLOSE);

    // The animation may end after the dialog has gone, so the callback checks the weak reference
    // instead of using this.
    engine::Weak<GemHistoryDialog> self(this);
    AnimIn([self] {
        if (GemHistoryDialog* dialog = self.get()) dialog->updateBalanceForKivo();
    });
}

void GemHistoryDialog::showBalance(const std::map<std::string, std::int64_t>& balance) {
    auto amount = [&](const char* name) {
        const auto found = balance.find(name);
        // The braced zero gives both branches the same 64-bit type.
        return found == balance.end() ? std::int64_t{0} : found->second;
    };
    chargedLabel->setString(Converter::toMoney(amount("charged")));
    freeLabel->setString(Converter::toMoney(amount("free")));
}

void GemHistoryDialog::updateBalanceForKivo() {
    engine::Weak<LoadingState> loading(pushLoading());
    engine::Weak<GemHistoryDialog> self(this);
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    // Without a provider no query can run: the loading screen is closed again and both amounts
    // stay empty.
    if (provider == nullptr) {
        if (LoadingState* l = loading.get()) l->done();
        return;
    }
    provider->queryBalance(
        [self, loading](std::map<std::string, std::int64_t> balance) {
            // The amounts are set before the loading screen is told to close, so they are already
            // there when it goes.
            if (GemHistoryDialog* dialog = self.get()) dialog->showBalance(balance);
            if (LoadingState* l = loading.get()) l->done();
        },
        [loading](int code, const std::string& message) {
            (void)message;
            failWith(loading, MasterErrorTextModel::get(code));
        });
}

// The offset counts entries, not pages. pageStep is added to page only when the answer arrives, so
// page and history change together and a failure leaves both as they were.
void GemHistoryDialog::requestPage(int offset, int pageStep) {
    // Set before the query goes out, so further page events are ignored until it is answered. Both
    // outcomes clear it; otherwise paging would stay blocked.
    requesting = true;
    engine::Weak<LoadingState> loading(pushLoading());
    engine::Weak<GemHistoryDialog> self(this);
    tarnix::Payment::getInstance()->queryTransactionHistory(
        offset, PAGE_SIZE,
        [self, loading, pageStep](tarnix::TransactionHistory answer) {
            if (GemHistoryDialog* dialog = self.get()) {
                dialog->history = answer;
                dialog->page += pageStep;
                dialog->requesting = false;
            }
            if (LoadingState* l = loading.get()) l->done();
        },
        [self, loading](int code, std::string message) {
            (void)code;
            if (GemHistoryDialog* dialog = self.get()) dialog->requesting = false;
            failWith(loading, message);
        });
}

void GemHistoryDialog::update(float dt) {
    (void)dt;
    // One event is taken per call.
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        // The state is popped only from the AnimOut callback, so the closing animation can play
        // first.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_NEXT_PAGE:
        // From page 1 the next request starts at 1 * 10 + 10 = 20, and the previous one at 1 * 10
        // - 10 = 0.
        if (!requesting && history.hasMore()) requestPage(page * PAGE_SIZE + PAGE_SIZE, +1);
        break;
    case EVENT_PREVIOUS_PAGE:
        // Requiring page 1 or higher keeps the offset from going below 0.
        if (!requesting && page >= 1) requestPage(page * PAGE_SIZE - PAGE_SIZE, -1);
        break;
    default: break;
    }
}

}  // namespace tovra
