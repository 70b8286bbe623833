/*
 * Lays out the sale dialog on the state it is given, with totals, buttons and an empty scroll
 * strip for the caller to fill, and asks the extra question for rare items. The pieces are handed
 * back as raw pointers in Parts, and the caller must check the result of build before using them.
 */
#include "screen/items/MultiSellConfirmFrame.h"

#include "app/ColorCode.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "ui/CircleButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

bool MultiSellConfirmFrame::build(State* state, const std::string& title, int yesEvent, int noEvent,
                                  std::int64_t coins, std::int64_t points, Parts& out) {
    out.window = WindowFactory::createGrayWindow(engine::Size(612.f, 340.f));
    if (out.window == nullptr) return false;
    out.window->setPosition(engine::Vec2(320.f, 458.f));
    for (int y : {270, 90}) {
        if (engine::Node* line = WindowFactory::createLine(y)) out.window->addChild(line);
    }
    if (DefaultLabel* text = DefaultLabel::create(title, 28.f)) {
        text->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        text->setPosition(engine::Vec2(20.f, 300.f));
        out.window->addChild(text);
    }
    out.coins = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::CENTER, true, "");
    out.points = MoneyPanel::create(MoneyPanel::BALL, 0, MoneyPanel::CENTER, true, "");
    out.no = CircleButton::create(CircleButton::NO, noEvent);
    out.yes = CircleButton::create(CircleButton::YES, yesEvent);
    out.stripView = vantor::FastScrollView::create();
    // The window is attached before the other parts are tested, so a false return from the next
    // check leaves it on the state.
    state->addChild(out.window, 0);
    state->setWindow(out.window);
    if (!out.coins || !out.points || !out.no || !out.yes || !out.stripView) return false;
    out.coins->setMoney(coins);
    out.points->setMoney(points);
    out.coins->setPosition(engine::Vec2(170.f, 50.f));
    out.points->setPosition(engine::Vec2(410.f, 50.f));
    out.window->addChild(out.coins);
    out.window->addChild(out.points);
    out.no->setPosition(engine::Vec2(220.f, 150.f));
    out.yes->setPosition(engine::Vec2(420.f, 150.f));
    // The buttons are children of the state, not of the window, so their positions are in the
    // state's coordinates and z 1 draws them above the window at 0.
    state->addChild(out.no, 1);
    state->addChild(out.yes, 1);
    out.no->animIn();
    out.yes->animIn();
    out.stripView->setScrollDirection(1);
    out.stripView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The strip stands on the lower line at 90 and, being 160 high, ends at 250, just under the
    // upper line at 270.
    out.stripView->setPosition(engine::Vec2(3.f, 90.f));
    out.stripView->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH) - 6.f, 160.f));
    out.window->addChild(out.stripView);
    return true;
}

// The callback runs only on an explicit yes; any other answer, or a dialog that could not be
// created, ends without it.
void MultiSellConfirmFrame::confirmRare(const std::string& warningKey, std::function<void()> confirmed) {
    ConfirmDialog* confirm = ConfirmDialog::create("", true, GRAVITY_DEFAULT);
    if (confirm == nullptr) return;
    confirm->getDialog()->addText(MasterGameTextModel::get(warningKey), ColorCode::RED);
    confirm->getDialog()->addText(MasterGameTextModel::get("txt_multisell_confirm"));
    // The callback is moved into the handler because the answer comes after this function has
    // returned.
    StateManager::getInstance()->pushState(confirm, [confirmed = std::move(confirmed)](State::StateEvent answer) {
        if (answer.event == ConfirmDialog::EVENT_CONFIRM_YES && confirmed) confirmed();
    });
}

}  // namespace tovra
