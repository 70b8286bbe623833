/*
 * Offers the profile edits as menu rows and hands over to the dialog of the chosen row. init sizes
 * the window to the rows the player is entitled to, update turns a tap into an event, and
 * replaceWith builds the next dialog only after the out-animation. leaving_ is set once and never
 * cleared, so the first choice or close wins.
 */
#include "screen/home/UserSettingSelectDialog.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TextMenuWindow.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserHeadressEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "screen/home/UserTitleEditDialog.h"
#include "screen/items/TextMenuTable.h"

namespace tovra {

UserSettingSelectDialog* UserSettingSelectDialog::create(int equipmentPresetId) {
    return engine::twoPhaseCreate(new UserSettingSelectDialog(),
                                  [&](UserSettingSelectDialog* d) { return d->init(equipmentPresetId); });
}

bool UserSettingSelectDialog::init(int equipmentPresetId) {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    presetId_ = equipmentPresetId;
    UserDataManager* user = UserDataManager::getInstance();
    TextMenuWindow::Rows rows = {
        SortItemModel::create(MasterGameTextModel::get("txt_change_name"), EVENT_NAME, false, true, ""),
        SortItemModel::create(MasterGameTextModel::get("txt_change_face"), EVENT_FACE, false, true, ""),
        SortItemModel::create(MasterGameTextModel::get("txt_change_cap"), EVENT_HEADDRESS, user->isHeaddressNew(),
                              true, ""),
    };
    if (user->hasTitle()) {
        rows.push_back(SortItemModel::create(MasterGameTextModel::get("txt_change_title"), EVENT_TITLE,
                                             user->isTitleNew(), true, ""));
    }
    // The menu is as tall as its rows, three or four of them. The heading and the upper separator
    // are placed 122 and 96 above that height, so both move up when the title row is present.
    const int h = static_cast<int>(TextMenuTable::ROW_HEIGHT) * static_cast<int>(rows.size());
    TextMenuWindow::Menu menu;
    window_ = TextMenuWindow::buildSmall(this, rows, h, MasterGameTextModel::get("txt_edit"),
                                         static_cast<float>(h + 122), h + 96, &menu);
    if (window_ == nullptr) return false;
    menu_ = menu.table;
    AnimIn(nullptr);
    return true;
}

void UserSettingSelectDialog::replaceWith(int event) {
    leaving_ = true;
    // Copied so that the callback captures plain values and does not depend on this menu still
    // existing.
    const int presetId = presetId_;
    AnimOut([event, presetId] {
        UserDataManager* user = UserDataManager::getInstance();
        State* next = nullptr;
        switch (event) {
            case EVENT_NAME: {
                UserNameDialog* dialog = UserNameDialog::create();
                // setName must follow create, because the name dialog's init clears its present
                // name. It is what lets that dialog recognise an unchanged name, and it is skipped
                // while the player has no name.
                if (dialog != nullptr && !user->getName().empty()) dialog->setName(user->getName());
                next = dialog;
                break;
            }
            case EVENT_FACE:
                next = UserFaceEditDialog::create();
                break;
            case EVENT_HEADDRESS:
                next = UserHeadressEditDialog::create(presetId, user->getPlayerModel(presetId));
                break;
            case EVENT_TITLE:
                next = UserTitleEditDialog::create(user->getUserInfo());
                break;
            default:
                break;
        }
        StateManager* states = StateManager::getInstance();
        // setState puts the new dialog in this menu's place instead of on top of it, so closing
        // that dialog does not bring the menu back.
        if (next != nullptr) {
            states->setState(next, nullptr);
        } else {
            states->popState();  // a dialog that could not be built: back to the sheet
        }
    });
}

void UserSettingSelectDialog::update(float dt) {
    (void)dt;
    // Checked before popEvent, so a second tap during the out-animation can neither start another
    // dialog nor pop the stack twice.
    if (leaving_) return;
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            leaving_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_NAME:
        case EVENT_FACE:
        case EVENT_HEADDRESS:
        case EVENT_TITLE:
            SE::play("se_click", 0.3f);
            replaceWith(e.event);
            break;
        default:
            break;
    }
}

}  // namespace tovra
