#include "screen/guardians/GuardianFaceEditDialog.h"

#include "model/GuardianInfoModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GuardianFaceEditDialog* GuardianFaceEditDialog::createDialog(std::shared_ptr<GuardianInfoModel> guardian) {
    return engine::twoPhaseCreate(new GuardianFaceEditDialog(), [&](GuardianFaceEditDialog* d) { return d->init(std::move(guardian)); });
}

bool GuardianFaceEditDialog::init(std::shared_ptr<GuardianInfoModel> guardian) {
    if (!initDialog(true)) return false;
    guardian_ = std::move(guardian);
    return tap_to_close::addCatcher(this);
}

void GuardianFaceEditDialog::update(float dt) {
    State::update(dt);
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
