/*
 * Builds a two-row debug menu through the base class's initMenu and turns each row's event into
 * one static call on the tracking bridge, keeping no state between taps.
 */
#include "debug/PartyTrackTestState.h"

#include "bridge/tracking/PartyTrackBridge.h"
#include "manager/UserDataManager.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

PartyTrackTestState* PartyTrackTestState::create() { return engine::twoPhaseCreate(new PartyTrackTestState()); }

bool PartyTrackTestState::init() {
    return initMenu("Partytrack API", EVENT_CLOSE, Close::PopScene,
                    {TestMenuWindow::row("Set UserId", EVENT_SET_USER_ID),
                     TestMenuWindow::row("Send Payment", EVENT_SEND_PAYMENT)});
}

void PartyTrackTestState::onMenuEvent(int event, int value) {
    (void)value;
    if (event == EVENT_SET_USER_ID) {
        // Read at the tap and not in init, so the uid is the current one even if the menu has been
        // open for a while.
        vek::PartyTrackBridge::setUserId(UserDataManager::getInstance()->getUid());
    } else if (event == EVENT_SEND_PAYMENT) {
        vek::PartyTrackBridge::sendPayment(105.0f, "JPN", "test");
    }
}

}  // namespace tovra
