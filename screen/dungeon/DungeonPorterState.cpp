#include "screen/dungeon/DungeonPorterState.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

DungeonPorterState* DungeonPorterState::create() { return engine::twoPhaseCreate(new DungeonPorterState()); }

}  // namespace tovra
