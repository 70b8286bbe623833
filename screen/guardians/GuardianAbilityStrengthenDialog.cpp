#include "screen/guardians/GuardianAbilityStrengthenDialog.h"

#include "model/GuardianInfoModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GuardianAbilityStrengthenDialog* GuardianAbilityStrengthenDialog::create(const std::string& guardianId) {
    return engine::twoPhaseCreate(new GuardianAbilityStrengthenDialog(), [&](GuardianAbilityStrengthenDialog* d) { return d->init(guardianId); });
}

bool GuardianAbilityStrengthenDialog::init(const std::string& guardianId) {
    if (!initDialog(true)) return false;
    guardianId_ = guardianId;
    return tap_to_close::addCatcher(this);
}

void GuardianAbilityStrengthenDialog::update(float dt) {
    State::update(dt);
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
