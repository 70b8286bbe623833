#include "screen/dungeon/GoResultDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GoResultDialog* GoResultDialog::create(TowerType type, int condition) {
    return engine::twoPhaseCreate(new GoResultDialog(), [&](GoResultDialog* s) { return s->init(type, condition); });
}

bool GoResultDialog::init(TowerType type, int c) {
    if (!initDialog(true)) return false;
    towerType = type;
    condition = c;
    return tap_to_close::addCatcher(this);
}

void GoResultDialog::update(float dt) {
    (void)dt;
    if (tap_to_close::closeOnTap(this, tap_to_close::EVENT_CLOSE, 0)) DungeonScene::escapeToEnd();
}

}  // namespace tovra
