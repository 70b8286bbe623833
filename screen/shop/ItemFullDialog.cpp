#include "screen/shop/ItemFullDialog.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

ItemFullDialog* ItemFullDialog::create() {
    return engine::twoPhaseCreate(new ItemFullDialog(), [](ItemFullDialog* d) { return d->init(); });
}

bool ItemFullDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_item_over"), true, GRAVITY_DEFAULT)) return false;
    AnimIn(nullptr);
    return true;
}

void ItemFullDialog::yes() { close(EVENT_YES); }

void ItemFullDialog::no() { close(EVENT_NO); }

void ItemFullDialog::close(int answer) {
    if (closing) return;
    closing = true;
    if (yesButton) yesButton->animOut();
    if (noButton) noButton->animOut();
    AnimOut([this, answer] {
        setEvent(answer, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
