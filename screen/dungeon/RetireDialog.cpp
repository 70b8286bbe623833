/*
 * Asks whether to give up the run; both answers go through close(), which animates the dialog out,
 * acts on the answer and pops.
 */
#include "screen/dungeon/RetireDialog.h"

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

RetireDialog* RetireDialog::create() {
    return engine::twoPhaseCreate(new RetireDialog(), [](RetireDialog* d) { return d->init(); });
}

bool RetireDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_retire"), true, GRAVITY_DEFAULT)) return false;
    AnimIn({});
    return true;
}

void RetireDialog::yes() { close(true); }

void RetireDialog::no() { close(false); }

void RetireDialog::close(bool retire) {
    // Stops a second tap during the animation from popping twice.
    if (closing_) return;
    closing_ = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([retire] {
        if (retire) {
            // The result type is set before the event is posted, so whoever handles the event
            // finds it in place.
            DungeonManager::getInstance()->setResultType(RESULT_TYPE_RETIRED);
            EventManager::getInstance()->setEvent(GLOBAL_EVENT_RETIRED, 0);
        }
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
