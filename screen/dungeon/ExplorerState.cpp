#include "screen/dungeon/ExplorerState.h"

#include "app/BGM.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ExplorerState* ExplorerState::create() { return engine::twoPhaseCreate(new ExplorerState()); }

bool ExplorerState::init() { return true; }

void ExplorerState::onPause(State* coveringState) {
    State::onPause(coveringState);
    // The battle screen plays its own music over the floor's.
    if (coveringState != nullptr && coveringState->getName() == "tovra::BattleState") return;
    BGM::setVolume(COVERED_VOLUME, VOLUME_FADE);
}

void ExplorerState::onResume() {
    State::onResume();
    BGM::resumeVolume(VOLUME_FADE);
}

}  // namespace tovra
