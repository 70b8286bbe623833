/*
 * Gives the confirm dialog its one fixed text; the yes and no events are already set by the
 * constructor.
 */
#include "screen/shop/ItemFullDialog.h"

#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ItemFullDialog* ItemFullDialog::create() {
    return engine::twoPhaseCreate(new ItemFullDialog(), [](ItemFullDialog* d) { return d->init(); });
}

bool ItemFullDialog::init() { return ConfirmDialog::init(MasterGameTextModel::get("txt_item_over"), true, GRAVITY_DEFAULT); }

}  // namespace tovra
