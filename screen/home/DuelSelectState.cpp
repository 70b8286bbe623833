/*
 * Shows the offered rival parties as a scrolling table in a full-screen window and hands the
 * player's pick to the duel manager. init builds the window, scroll view and table, then reload
 * fills them; resuming fills them again. A row's tap arrives as an event in update, and choose
 * turns its integer back into the party's own id before the screen animates out and pops itself.
 * When the manager offers no party, reload also adds a close button as the way out.
 */
#include "screen/home/DuelSelectState.h"

#include <vector>

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "Classes/Util/Converter.h"
#include "manager/DuelManager.h"
#include "model/DuelPartyModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/DuelSelectListTable.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {
constexpr const char* kTitle = "対戦相手をえらびましょう";
constexpr const char* kNote = "相手を選ぶと、自動的にバトル画面に進みます。";
constexpr float kListTop = 776.f;
}  // namespace

DuelSelectState* DuelSelectState::create() {
    return engine::twoPhaseCreate(new DuelSelectState());
}

bool DuelSelectState::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = Window::createFullScreen();
    if (!window_) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->addLine(static_cast<int>(kListTop));
    window_->addFooterLine();
    addChild(window_);

    titleLabel_ = DefaultLabel::create(kTitle, 28.f);
    if (!titleLabel_) return false;
    titleLabel_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    titleLabel_->setPosition(engine::Vec2(20.f, 823.f));
    titleLabel_->setColor(ColorCode::TEXT);
    window_->addChild(titleLabel_, 10);
    // The note is optional: unlike the title, its failure does not stop the screen from being
    // made.
    if (DefaultLabel* note = DefaultLabel::create(kNote, 24.f)) {
        note->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        note->setPosition(engine::Vec2(20.f, 48.f));
        note->setColor(ColorCode::TEXT);
        window_->addChild(note, 10);
    }

    scrollView_ = vantor::FastScrollView::create();
    if (!scrollView_) return false;
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(engine::Vec2(0.f, 96.f));
    scrollView_->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_ITEMLIST_HEIGHT));
    window_->addChild(scrollView_);
    table_ = DuelSelectListTable::create();
    if (!table_) return false;
    // The clipping rectangle is computed here from the scroll view, so this follows its placement,
    // sizing and attachment to the window.
    table_->setClippingArea(ScrollViewClip::sceneRect(scrollView_));
    table_->setScroll(scrollView_);
    table_->prepare();
    scrollView_->getScrollLayer()->addChild(table_);

    setWindow(window_);
    reload(true);
    AnimIn(nullptr);
    return true;
}

void DuelSelectState::onEnter() { State::onEnter(); }

void DuelSelectState::onExit() { State::onExit(); }

void DuelSelectState::onResume() {
    State::onResume();
    reload(true);
}

// The table is rebuilt first because the scroll height is read from it: a table 1500 high gives a
// scroll area of 1500. The width stays that of the view, so the list has no sideways travel.
void DuelSelectState::reload(bool scrollToTop) {
    if (!table_ || !scrollView_) return;
    table_->reload();
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, table_->getContentSize().height));
    if (scrollToTop) scrollView_->scrollToTop();
    updateCloseButton();
}

engine::Node* DuelSelectState::getCloseButton() const {
    return closeShown_ && window_ ? window_->getCloseButton() : nullptr;
}

void DuelSelectState::updateCloseButton() {
    // reload comes here each time, and `closeShown_` keeps a second button from being added.
    if (closeShown_ || !window_ || !DuelManager::getInstance()->getParty().empty()) return;
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    closeShown_ = true;
}

void DuelSelectState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_SELECT:
        choose(pending.value);
        break;
    case EVENT_CLOSE:
        // Close counts only once its button has been added; otherwise the event is ignored and the
        // list stays open.
        if (!closeShown_) break;
        setEvent(EVENT_CLOSE, 0);  // the opener learns that no rival was chosen
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    default:
        break;
    }
}

// Matches by number and returns the text: for a party stored as "00123" the row posts 123, the
// comparison succeeds and "00123" is selected, not "123". The first match wins; with no match the
// plain decimal text is used.
void DuelSelectState::choose(int rival) {
    DuelManager* duel = DuelManager::getInstance();
    // The row posts the id as an integer; the party keeps it as text, which is what goes back.
    std::string userId = std::to_string(rival);
    for (const auto& party : duel->getParty()) {
        if (party && Converter::toInt(party->getUserId()) == rival) {
            userId = party->getUserId();
            break;
        }
    }
    // The manager holds both the rival and the new duel state before the closing animation starts,
    // so they are in place when the screen is popped.
    duel->selectDuelParty(userId);
    duel->setState(DuelManager::DUEL_STATE_SELECTED);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
