/*
 * Offers the way to the shop through a yes/no window, where both answers run the same closing
 * steps and differ in the event left for the opener.
 */
#include "screen/home/GoGuardianSummonDialog.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

GoGuardianSummonDialog* GoGuardianSummonDialog::create() { return engine::twoPhaseCreate(new GoGuardianSummonDialog()); }

bool GoGuardianSummonDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_enter_shortage_guardian"), true, GRAVITY_DEFAULT)) {
        return false;
    }
    AnimIn(nullptr);
    return true;
}

void GoGuardianSummonDialog::yes() { close(true); }

void GoGuardianSummonDialog::no() { close(false); }

void GoGuardianSummonDialog::close(bool goShop) {
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([this, goShop] {
        // The event is set before the pop, since popping ends this dialog and hands its result to
        // the opener's callback.
        if (goShop) setEvent(EVENT_GO_SHOP, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
