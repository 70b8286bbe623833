#include "screen/home/EnterTowerState.h"

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

EnterTowerState* EnterTowerState::create(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight,
                                         int enterCoins, int potionCoins, int startFloor, bool skipWindow,
                                         const std::string& towerId) {
    return engine::twoPhaseCreate(new EnterTowerState(), [&](EnterTowerState* s) {
        return s->init(std::move(player), towerType, towerHeight, enterCoins, potionCoins, startFloor, skipWindow,
                       towerId);
    });
}

bool EnterTowerState::init(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight, int enterCoins,
                           int potionCoins, int startFloor, bool skipWindow, const std::string& towerId) {
    if (!initView(true)) return false;
    player_ = std::move(player);
    towerType_ = towerType;
    towerHeight_ = towerHeight;
    enterCoins_ = enterCoins;
    potionCoins_ = potionCoins;
    startFloor_ = startFloor;
    skipWindow_ = skipWindow;
    towerId_ = towerId;
    return tap_to_close::addCatcher(this);
}

void EnterTowerState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_CANCEL, 0);
}

}  // namespace tovra
