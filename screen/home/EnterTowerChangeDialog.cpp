/*
 * Turns three events, the close and the two choices, into one exit. init builds a window with two
 * text rows whose models carry the event numbers, update takes a pending event each frame, and
 * leaveFor plays the out animation. The next screen is created after that animation and takes this
 * dialog's place through setState, while a close pops the dialog.
 */
#include "screen/home/EnterTowerChangeDialog.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianDeckSelectState.h"
#include "screen/items/EquipmentState.h"
#include "screen/home/TextMenuWindow.h"
#include "screen/items/TextMenuTable.h"
#include "ui/Window.h"

namespace tovra {

EnterTowerChangeDialog* EnterTowerChangeDialog::create() { return engine::twoPhaseCreate(new EnterTowerChangeDialog()); }

bool EnterTowerChangeDialog::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = Window::create(engine::Size(584.f, 348.f));
    if (!window_) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(MasterGameTextModel::get("txt_select_change"), Window::LEFT, true);
    addChild(window_);

    // The event given to a row is what update later receives from popEvent, so these numbers must
    // match the cases there.
    rows_ = {SortItemModel::create(MasterGameTextModel::get("txt_change_equipment"), EVENT_EQUIPMENT, false, true, ""),
             SortItemModel::create(MasterGameTextModel::get("txt_change_guardian"), EVENT_GUARDIAN, false, true, "")};
    const TextMenuWindow::Menu menu =
        TextMenuWindow::attach(window_, engine::Vec2(1.f, 96.f), engine::Size(584.f, 192.f), rows_, -1, true);
    scrollView_ = menu.scroll;
    menu_ = menu.table;
    if (!scrollView_ || !menu_) return false;
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void EnterTowerChangeDialog::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
    case EVENT_EQUIPMENT:
    case EVENT_GUARDIAN: leaveFor(pending.event); break;
    default: break;
    }
}

void EnterTowerChangeDialog::leaveFor(int event) {
    // The first event wins: a further close or choice that arrives while the window animates out
    // is dropped, so the stack changes once.
    if (leaving_) return;
    leaving_ = true;
    AnimOut([event] {
        // The exit's own close: covered meanwhile, the dialog is popped or replaced once it is
        // on top again.
        StateManager* states = StateManager::getInstance();
        // Null stands for the close and also for a chosen screen whose creation returned null;
        // both end in popState.
        State* next = nullptr;
        if (event == EVENT_EQUIPMENT) {
            next = EquipmentState::createHomePlayer(UserDataManager::getInstance()->getPlayerModel(-1));
        } else if (event == EVENT_GUARDIAN) {
            next = GuardianDeckSelectState::create();
        }
        if (next) {
            states->setState(next, [](StateEvent) {});
        } else {
            states->popState();
        }
    });
}

}  // namespace tovra
