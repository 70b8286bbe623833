#include "screen/dungeon/GameResultDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GameResultDialog* GameResultDialog::create(std::shared_ptr<MasterTowerConfigModel> towerConfig, std::string towerName,
                                           bool newCoinRecord, bool newFloorRecord, bool cleared, bool retired,
                                           std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> opponent) {
    return engine::twoPhaseCreate(new GameResultDialog(), [&](GameResultDialog* s) {
        return s->init(std::move(towerConfig), std::move(towerName), newCoinRecord, newFloorRecord, cleared, retired,
                       std::move(player), std::move(opponent));
    });
}

bool GameResultDialog::init(std::shared_ptr<MasterTowerConfigModel> config, std::string name, bool coinRecord,
                            bool floorRecord, bool isCleared, bool isRetired, std::shared_ptr<PlayerModel> winner,
                            std::shared_ptr<PlayerModel> loser) {
    if (!initView(true)) return false;
    towerConfig = std::move(config);
    towerName = std::move(name);
    newCoinRecord = coinRecord;
    newFloorRecord = floorRecord;
    cleared = isCleared;
    retired = isRetired;
    player = std::move(winner);
    opponent = std::move(loser);
    return tap_to_close::addCatcher(this);
}

void GameResultDialog::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_OK, 0);
}

}  // namespace tovra
