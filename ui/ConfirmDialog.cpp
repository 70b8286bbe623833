/*
 * Shows a yes/no question that animates in during init and sends both answers down one closing
 * path, which ends by popping the state.
 */
#include "ui/ConfirmDialog.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

ConfirmDialog* ConfirmDialog::create(const std::string& text, bool backdrop, Gravity gravity) {
    return engine::twoPhaseCreate(new ConfirmDialog(),
                                  [&](ConfirmDialog* d) { return d->init(text, backdrop, gravity); });
}

bool ConfirmDialog::init(const std::string& text, bool backdrop, Gravity gravity) {
    if (!YesNoDialog::init(backdrop, text, true, gravity)) {
        return false;
    }
    AnimIn(nullptr);
    return true;
}

void ConfirmDialog::yes() { close(yesAnswer); }

void ConfirmDialog::no() { close(noAnswer); }

void ConfirmDialog::close(int answer) {
    // Further taps while the out animation runs would otherwise answer again and pop one state too
    // many.
    if (closing) return;
    closing = true;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([this, answer] {
        // Must come before popState(), after which this dialog may no longer exist.
        setEvent(answer, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
