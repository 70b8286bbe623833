/*
 * Asks a yes/no question and leaves through one of two paths that share the closing flag. no()
 * animates out and pops at once; yes() first sends the delete request and does the same only from
 * its answer, so the dialog stays up while the request runs.
 */
#include "screen/guardians/GuardianDeckResetDialog.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/GuardianDeckManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"

namespace tovra {

GuardianDeckResetDialog* GuardianDeckResetDialog::create(const std::string& deckName) {
    return engine::twoPhaseCreate(new GuardianDeckResetDialog(),
                                  [&](GuardianDeckResetDialog* d) { return d->init(deckName); });
}

bool GuardianDeckResetDialog::init(const std::string& deckName) {
    if (!YesNoDialog::init(false, deckName + MasterGameTextModel::get("txt_reset_deck"), true, GRAVITY_DEFAULT)) {
        return false;
    }
    // A fully transparent layer goes behind the other children; the dialog opens even when it
    // can't be made.
    if (engine::LayerColor* catcher = ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 0))) {
        addChild(catcher, -1);
    }
    setWindow(dialog);
    AnimIn(nullptr);
    return true;
}

void GuardianDeckResetDialog::yes() {
    if (closing) return;
    // Set before the request goes out, so further taps on either button during the wait do
    // nothing.
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    // The answer may come after the dialog is gone; the weak handle then turns the callback into a
    // no-op.
    engine::Weak<GuardianDeckResetDialog> self(this);
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    decks->requestGuardianDeckDelete(decks->getCurrentEditDeckModel(), [self] {
        if (GuardianDeckResetDialog* dialog = self.get()) {
            dialog->AnimOut([] { StateManager::getInstance()->popState(); });
        }
    });
}

void GuardianDeckResetDialog::no() {
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
