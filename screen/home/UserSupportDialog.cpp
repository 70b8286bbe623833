/*
 * Shows the support menu and, on leaving, restarts the game from the title instead of popping
 * itself. update handles the row events; askClear puts a confirmation in between, and only a yes
 * leads on to the reset. Both ways out set leaving_, play the out-animation, lock the screen and
 * then restart, in that order.
 */
#include "screen/home/UserSupportDialog.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/LocalDataReset.h"
#include "screen/home/TextMenuWindow.h"
#include "ui/ConfirmDialog.h"

namespace tovra {

UserSupportDialog* UserSupportDialog::create() { return engine::twoPhaseCreate(new UserSupportDialog()); }

bool UserSupportDialog::init() {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    const TextMenuWindow::Rows rows = {
        SortItemModel::create(MasterGameTextModel::get("txt_clear_user_data"), EVENT_CLEAR, false, true,
                              MasterGameTextModel::get("txt_clear_user_data_desc")),
        SortItemModel::create(MasterGameTextModel::get("txt_inquiry"), EVENT_INQUIRY, false, true, ""),
    };
    TextMenuWindow::Menu menu;
    // The heading and the upper separator stand a little above the menu's top (317 and 290).
    window_ = TextMenuWindow::buildSmall(this, rows, MENU_HEIGHT, MasterGameTextModel::get("txt_title_support"),
                                         static_cast<float>(MENU_HEIGHT + 125), MENU_HEIGHT + 98, &menu);
    if (window_ == nullptr) return false;
    menu_ = menu.table;
    AnimIn(nullptr);
    return true;
}

void UserSupportDialog::askClear() {
    ConfirmDialog* confirm =
        ConfirmDialog::create(MasterGameTextModel::get("txt_clear_user_data_confirm"), true, GRAVITY_DEFAULT);
    // leaving_ is still false here, so if the confirmation cannot be created the menu simply stays
    // usable.
    if (confirm == nullptr) return;
    engine::Weak<UserSupportDialog> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent answer) {
        UserSupportDialog* d = self.get();
        // Any answer but yes changes nothing, and the menu goes on handling events.
        if (d == nullptr || answer.event != ConfirmDialog::EVENT_CONFIRM_YES) return;
        // Set before the animation starts, so that update ignores a tap on close while the
        // clearing is under way.
        d->leaving_ = true;
        d->AnimOut([d] {
            d->lockScreen(true);
            LocalDataReset::clearAllAndRestart();
        });
    });
}

void UserSupportDialog::update(float) {
    if (leaving_) return;
    switch (popEvent().event) {
        case EVENT_CLOSE:
            leaving_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([this] {
                // Locked before the restart begins, so the lock is already in place during the
                // fade.
                lockScreen(true);
                TitleScene::restart(RESTART_FADE_SECONDS);
            });
            break;
        case EVENT_CLEAR:
            SE::play("se_click", 0.3f);
            askClear();
            break;
        case EVENT_INQUIRY:
            SE::play("se_click", 0.3f);
            // Leaves leaving_ untouched, so the rows keep working after the help board has been
            // opened.
            TextMenuWindow::openHelpBoard();
            break;
        default:
            break;
    }
}

}  // namespace tovra
