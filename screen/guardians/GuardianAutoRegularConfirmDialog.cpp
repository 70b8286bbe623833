/*
 * Both answers take one closing path: the buttons and the dialog animate out, and the callback
 * handed to AnimOut stores the answer as the state's event before popping the dialog.
 */
#include "screen/guardians/GuardianAutoRegularConfirmDialog.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

GuardianAutoRegularConfirmDialog* GuardianAutoRegularConfirmDialog::create() {
    return engine::twoPhaseCreate(new GuardianAutoRegularConfirmDialog());
}

bool GuardianAutoRegularConfirmDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_confirm_auto_regular"), true, GRAVITY_DEFAULT)) {
        return false;
    }
    AnimIn(nullptr);
    return true;
}

void GuardianAutoRegularConfirmDialog::yes() { close(EVENT_YES); }

void GuardianAutoRegularConfirmDialog::no() { close(EVENT_NO); }

void GuardianAutoRegularConfirmDialog::close(int event) {
    // The first answer wins. Without this guard a second tap during the closing animation would
    // start another AnimOut and pop once more.
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([this, event] {
        setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
