#include "screen/guardians/GuardianAbilityDetailDialog.h"

#include "model/GuardianInfoModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GuardianAbilityDetailDialog* GuardianAbilityDetailDialog::create(int abilityId, int level) {
    return engine::twoPhaseCreate(new GuardianAbilityDetailDialog(), [&](GuardianAbilityDetailDialog* d) { return d->init(abilityId, level); });
}

bool GuardianAbilityDetailDialog::init(int abilityId, int level) {
    if (!initDialog(true)) return false;
    abilityId_ = abilityId;
    level_ = level;
    return tap_to_close::addCatcher(this);
}

void GuardianAbilityDetailDialog::update(float dt) {
    State::update(dt);
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
