/*
 * A yes/no question built on ConfirmDialog: create passes the welcome text to init, which hands it
 * to the base dialog, and the constructor fixes the two answer codes.
 */
#include "screen/dungeon/DungeonShopOpenDialog.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

DungeonShopOpenDialog* DungeonShopOpenDialog::create(const std::string& welcomeText) {
    return engine::twoPhaseCreate(new DungeonShopOpenDialog(),
                                  [&](DungeonShopOpenDialog* d) { return d->init(welcomeText); });
}

bool DungeonShopOpenDialog::init(const std::string& welcomeText) {
    return ConfirmDialog::init(welcomeText, false, GRAVITY_LOWER);
}

}  // namespace tovra
