/*
 * Builds a tower owner's record and has the owner's player model levelled by the tower height.
 */
#include "model/TowerOwnerModel.h"

#include "model/PlayerModel.h"
#include "rules/TowerType.h"

namespace tovra {

std::shared_ptr<TowerOwnerModel> TowerOwnerModel::create(int maxHeight, std::shared_ptr<PlayerModel> player,
                                                         std::int32_t availableAt, int guestCount, int clearedFloor,
                                                         int reachedFloor) {
    std::shared_ptr<TowerOwnerModel> model(new TowerOwnerModel());
    model->maxHeight_ = maxHeight;
    model->player_ = std::move(player);
    model->availableAt_ = availableAt;
    model->guestCount_ = guestCount;
    model->clearedFloor_ = clearedFloor;
    model->reachedFloor_ = reachedFloor;
    // Must follow the assignments, as it reads the player and height.
    model->updatePlayerLevel();
    return model;
}

void TowerOwnerModel::updatePlayerLevel() {
    // Changes the shared player object itself. The setters do not run this, so call it again after
    // replacing the player or height.
    if (player_ && maxHeight_ >= 2) player_->updateStatusFromTowerInfo(TOWER_TYPE_PLAYER, maxHeight_, 1);
}

}  // namespace tovra
