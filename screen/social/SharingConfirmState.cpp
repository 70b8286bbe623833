/*
 * Builds a window holding a scrolling friend table, an optional stone counter and two round
 * buttons, then turns a button press into a single closing sequence. The window is made first
 * because the scroll view and the counter are its children, and the table sits in the scroll
 * layer. Button presses come back as events that update takes up, and both answers go through
 * closeWith. The result is set and the state popped in the callback given to AnimOut.
 */
#include "screen/social/SharingConfirmState.h"

#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendListTable.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

SharingConfirmState* SharingConfirmState::create(const Friends& friends, bool showStones, int stones) {
    return engine::twoPhaseCreate(new SharingConfirmState(),
                                  [&](SharingConfirmState* s) { return s->init(friends, showStones, stones); });
}

bool SharingConfirmState::init(const Friends& friends, bool showStones, int stones) {
    if (!State::init()) return false;
    dialogWindow = Window::create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), 600.f));
    if (dialogWindow == nullptr) return false;
    dialogWindow->setPosition(engine::Vec2(320.f, 520.f));
    dialogWindow->addLine(60);
    dialogWindow->setTextHeader(MasterGameTextModel::get("txt_stone_share_confirm"), Window::LEFT, true);
    addChild(dialogWindow);
    setWindow(dialogWindow);

    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(1.f, 66.f));
    scrollView->setContentSize(engine::Size(dialogWindow->getSize().width - 2.f, 470.f));
    dialogWindow->addChild(scrollView);

    // The counter is optional twice over: the opener may not want it, and a failed creation does
    // not fail the dialog, so getStoneCounter can return null.
    if (showStones) {
        stoneCounter = MoneyPanel::create(MoneyPanel::POWER, stones, MoneyPanel::CENTER, true, "");
        if (stoneCounter != nullptr) {
            stoneCounter->setPosition(engine::Vec2(306.f, 35.f));
            dialogWindow->addChild(stoneCounter);
        }
    }

    // Taken once the scroll view has its position, size and parent, because the table receives
    // this rectangle at creation.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);
    table = FriendListTable::create(clip, 4);
    if (table == nullptr) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    table->setData(friends);
    scrollView->getScrollLayer()->addChild(table);
    // The scroll size comes from the table's content size, so setData has to run first, and
    // scrollToTop follows the new size.
    scrollView->setScrollSize(table->getContentSize());
    scrollView->scrollToTop();

    yesButton = CircleButton::create(0, EVENT_YES);
    noButton = CircleButton::create(1, EVENT_NO);
    // closeWith uses both buttons without a null check, so init must fail if either is missing.
    if (yesButton == nullptr || noButton == nullptr) return false;
    yesButton->setPosition(engine::Vec2(420.f, 120.f));
    noButton->setPosition(engine::Vec2(220.f, 120.f));
    addChild(yesButton);
    addChild(noButton);
    yesButton->animIn();
    noButton->animIn();

    SE::play("se_open", 0.2f);
    AnimIn([] {});
    return true;
}

void SharingConfirmState::closeWith(bool yes) {
    // The flag is never reset: further presses while the window animates out cannot start a second
    // close or pop another state.
    if (closing) return;
    closing = true;
    SE::play("se_close", 0.2f);
    yesButton->animOut();
    noButton->animOut();
    AnimOut([this, yes] {
        // The event has to be set before popState ends this state; on a no, nothing is set.
        if (yes) setEvent(EVENT_YES, 0);
        StateManager::getInstance()->popState();
    });
}

void SharingConfirmState::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
    case EVENT_YES: closeWith(true); break;
    case EVENT_NO: closeWith(false); break;
    default: break;
    }
}

}  // namespace tovra
