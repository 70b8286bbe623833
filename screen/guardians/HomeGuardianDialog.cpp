/*
 * Builds the guardian menu window and turns a tap on a row or the close button into a single
 * change of state. init lays out the window, its rows and the counter, then starts the opening
 * animation. update takes one event per call and hands the three known ones to leaveFor, which
 * plays the closing animation first and changes the state only when it ends. The leaving flag
 * makes the first choice final.
 */
#include "screen/guardians/HomeGuardianDialog.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/FastScrollView.h"
#include "screen/guardians/GuardianDeckSelectState.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/home/TextMenuWindow.h"
#include "screen/items/TextMenuTable.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace tovra {

HomeGuardianDialog* HomeGuardianDialog::create() { return engine::twoPhaseCreate(new HomeGuardianDialog()); }

// The event numbers given to the rows here are the ones update switches on, so a new row needs a
// case there and a branch in leaveFor. init fills the list before it attaches the table to the
// window.
void HomeGuardianDialog::setupItems() {
    items = {SortItemModel::create(MasterGameTextModel::get("txt_guardian_attendant"), EVENT_DECKS, false, true, ""),
             SortItemModel::create(MasterGameTextModel::get("txt_guardian_list"), EVENT_LIST, false, true, "")};
}

bool HomeGuardianDialog::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    dialogWindow = Window::create(engine::Size(584.f, 348.f));
    if (!dialogWindow) return false;
    dialogWindow->setPosition(engine::Vec2(320.f, 455.f));
    dialogWindow->setTag(1);
    dialogWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    dialogWindow->setTextHeader(MasterGameTextModel::get("txt_guardian"), Window::LEFT, true);
    addChild(dialogWindow);
    setupItems();
    const TextMenuWindow::Menu attached =
        TextMenuWindow::attach(dialogWindow, engine::Vec2(1.f, 96.f), engine::Size(584.f, 192.f), items, 2, true);
    scrollView = attached.scroll;
    menu = attached.table;
    if (!scrollView || !menu) return false;
    scrollView->setEnableScroll(false);  // the two rows fill the view exactly
    UserDataManager* users = UserDataManager::getInstance();
    GuardiansRegularManager::getInstance()->sync(users->getGuardiansInfo(false));
    counter = Number::createWithBorder(false);
    if (!counter) return false;
    counter->setAlign(Number::RIGHT);
    counter->setPosition(engine::Vec2(560.f, 152.f));
    counter->setScale(0.9f);
    const int owned = users->getGuardianCount();
    const int maximum = users->getMaxGuardianCount();
    counter->setString(std::to_string(owned) + "/" + std::to_string(maximum));
    // Red starts at equality: 49/50 is white, 50/50 is red.
    counter->setColor(owned >= maximum ? ColorCode::RED : ColorCode::WHITE);
    dialogWindow->addChild(counter, 5);
    setWindow(dialogWindow);
    AnimIn(nullptr);
    return true;
}

void HomeGuardianDialog::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
    case EVENT_DECKS:
    case EVENT_LIST: leaveFor(pending.event); break;
    default: break;
    }
}

void HomeGuardianDialog::leaveFor(int event) {
    if (leaving) return;
    leaving = true;
    // The closure holds a counted reference, so the dialog outlives its closing animation even if
    // the stack drops it meanwhile.
    engine::RefPtr<HomeGuardianDialog> self(this);
    AnimOut([self, event] {
        StateManager* states = StateManager::getInstance();
        // If another state has become current during the animation, nothing is done; otherwise
        // that state would be replaced or popped instead of this menu.
        if (states->getCurrent() != self.get()) return;
        State* next = nullptr;
        if (event == EVENT_DECKS) next = GuardianDeckSelectState::create();
        if (event == EVENT_LIST) next = GuardianListState::createList();
        if (next) {
            states->setState(next, [](StateEvent) {});
        } else {
            // Reached for the close event and also when the chosen screen could not be created, so
            // the menu never stays behind with leaving set.
            states->popState();
        }
    });
}

}  // namespace tovra
