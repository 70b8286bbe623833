/*
 * Asks whether to climb to the next floor; both answers run through close, which animates the
 * buttons and window out, pops the state and, for yes, posts the event that starts the climb.
 */
#include "screen/dungeon/GoUpstairsDialog.h"

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

GoUpstairsDialog* GoUpstairsDialog::create(const std::string& textKey) {
    return engine::twoPhaseCreate(new GoUpstairsDialog(), [&](GoUpstairsDialog* s) { return s->init(textKey); });
}

bool GoUpstairsDialog::init(const std::string& key) {
    textKey = key;
    if (!YesNoDialog::init(false, MasterGameTextModel::get(key), true, GRAVITY_DEFAULT)) return false;
    AnimIn(nullptr);
    return true;
}

void GoUpstairsDialog::yes() { close(true); }

void GoUpstairsDialog::no() { close(false); }

void GoUpstairsDialog::close(bool goUp) {
    // Set before the animation starts, so a second tap during it can neither pop another state nor
    // post the event twice.
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    // goUp is captured by value because the callback can run after close has returned.
    AnimOut([goUp] {
        StateManager::getInstance()->popState();
        if (goUp) EventManager::getInstance()->setEvent(GO_UPSTAIRS_EVENT, 0);
    });
}

}  // namespace tovra
