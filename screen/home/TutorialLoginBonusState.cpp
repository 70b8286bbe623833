/*
 * Lays out the login-bonus calendar and plays today's reward notice over it. init builds the
 * window, turns each non-null master item into a shared row in days_, and hands the rows to the
 * table in the scroll view. Once the window has animated in, showToday looks up today's row and
 * pushes the notice; the callback given with it changes that same row and has the table stamp the
 * cell. update turns the button events into the web page or the close.
 */
#include "screen/home/TutorialLoginBonusState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterLoginBonusItemModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TutorialLoginBonusDetailDialog.h"
#include "screen/shop/LoginBonusTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

TutorialLoginBonusState* TutorialLoginBonusState::create(int day) {
    return engine::twoPhaseCreate(new TutorialLoginBonusState(), [&](TutorialLoginBonusState* s) { return s->init(day); });
}

// Stops with false when the base, window, scroll view or table cannot be made; a title label or
// details button that fails is just left out.
bool TutorialLoginBonusState::init(int day) {
    if (!State::init()) return false;
    day_ = day;
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addLine(776);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);

    auto title = [this](const char* key, float y, const engine::Rgb& colour) {
        if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(key), 32.f)) {
            label->setPosition(305.f, y);
            label->setColor(colour);
            window_->addChild(label);
        }
    };
    title("txt_login_bonus_title", 843.f, ColorCode::TEXT);
    title("txt_login_bonus_title_sub", 803.f, ColorCode::YELLOW);

    if (MessageButton* detail = MessageButton::create(MasterGameTextModel::get("txt_login_bonus_detail"), EVENT_DETAIL,
                                                      0, engine::Size(210.f, 55.f), false)) {
        detail->setFontSize(24);
        detail->setPosition(490.f, 50.f);
        detail->setTag(DETAIL_BUTTON_TAG);
        window_->addChild(detail);
    }

    for (const auto& item : MasterLoginBonusItemModel::getSortedModels()) {
        // showToday reads row->item without a check, so no row may hold a null item.
        if (item == nullptr) continue;
        auto row = std::make_shared<LoginBonusModelStruct>();
        row->item = item;
        // Strictly less: with day_ 3, days 1 and 2 start as received and day 3 does not, so its
        // stamp can wait for the notice to close.
        row->received = item->getReceiveDays() < day_;
        days_.push_back(std::move(row));
    }

    scroll_ = vantor::FastScrollView::create();
    if (scroll_ == nullptr) return false;
    scroll_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll_->setPosition(1.f, 96.f);
    scroll_->setContentSize(engine::Size(610.f, 680.f));
    window_->addChild(scroll_);
    table_ = LoginBonusTable::create(ScrollViewClip::sceneRect(scroll_));
    if (table_ == nullptr) return false;
    table_->setPosition(0.f, 0.f);
    table_->setScroll(scroll_);
    table_->prepare();
    table_->setData(days_);
    scroll_->getScrollLayer()->addChild(table_);
    // The height is read from the table, so this stays after setData has given it the rows.
    scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
    scroll_->scrollToTop();

    setWindow(window_);
    SE::play("se_open", 0.2f);
    engine::Weak<TutorialLoginBonusState> self(this);
    AnimIn([self] {
        if (TutorialLoginBonusState* s = self.get()) s->showToday();
    });
    return true;
}

void TutorialLoginBonusState::showToday() {
    std::shared_ptr<LoginBonusModelStruct> today;
    for (const auto& row : days_) {
        // The first row wins if the master table holds the day twice.
        if (row->item->getReceiveDays() == day_) {
            today = row;
            break;
        }
    }
    if (today == nullptr) return;
    TutorialLoginBonusDetailDialog* notice = TutorialLoginBonusDetailDialog::create(today);
    if (notice == nullptr) return;
    engine::Weak<TutorialLoginBonusState> self(this);
    // The callback ignores the notice's event, so the row counts as received however the notice
    // ends. It holds this state only weakly, because the calendar may be gone by then.
    StateManager::getInstance()->pushState(notice, [self, today](StateEvent) {
        TutorialLoginBonusState* s = self.get();
        if (s == nullptr) return;
        today->received = true;
        if (s->table_ != nullptr) s->table_->checkAt(s->day_);
    });
}

void TutorialLoginBonusState::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
        case EVENT_DETAIL:
            WebViewState::pushWebViewState(MasterGameTextModel::get("txt_login_bonus_detail_url"));
            break;
        case EVENT_CLOSE:
            // A second close event during the out animation would otherwise pop one state too
            // many.
            if (closing_) break;
            closing_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        default:
            break;
    }
}

}  // namespace tovra
