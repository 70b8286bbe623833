#include "screen/home/OtherTowerRankingState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

OtherTowerRankingState* OtherTowerRankingState::create(Rows ranking, std::string ownerName, int rank) {
    return engine::twoPhaseCreate(new OtherTowerRankingState(), [&](OtherTowerRankingState* s) {
        return s->init(std::move(ranking), std::move(ownerName), rank);
    });
}

bool OtherTowerRankingState::init(Rows rows, std::string owner, int ownRank) {
    if (!initView(true)) return false;
    ranking = std::move(rows);
    ownerName = std::move(owner);
    rank = ownRank;
    return tap_to_close::addCatcher(this);
}

void OtherTowerRankingState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
