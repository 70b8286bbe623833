#include "screen/dungeon/GameResultDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

GameResultDialog* GameResultDialog::create(std::shared_ptr<MasterTowerConfigModel> config,
                                           const std::string& towerName, bool mostCoins, bool record, bool cleared,
                                           bool retired, std::shared_ptr<PlayerModel> winner,
                                           std::shared_ptr<PlayerModel> loser) {
    return engine::twoPhaseCreate(new GameResultDialog(), [&](GameResultDialog* s) {
        return s->init(config, towerName, mostCoins, record, cleared, retired, winner, loser);
    });
}

bool GameResultDialog::init(std::shared_ptr<MasterTowerConfigModel> c, const std::string& name, bool most,
                            bool rec, bool clear, bool retire, std::shared_ptr<PlayerModel> win,
                            std::shared_ptr<PlayerModel> lose) {
    if (!initDialog(true)) return false;
    config = std::move(c);
    towerName = name;
    mostCoins = most;
    record = rec;
    cleared = clear;
    retired = retire;
    winner = std::move(win);
    loser = std::move(lose);
    return tap_to_close::addCatcher(this);
}

void GameResultDialog::update(float dt) {
    (void)dt;
    tap_to_close::closeOnTap(this, tap_to_close::EVENT_CLOSE, 0);
}

}  // namespace tovra
