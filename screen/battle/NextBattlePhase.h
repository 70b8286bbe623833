// tovra::NextBattlePhase: battle phase 10: the next wave of a sequential boss battle. Its presentation is not built
// yet: it passes through (entered, then on its first active frame exited with the next battle
// step requested). Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class NextBattlePhase : public PassThroughPhase {
public:
    using PassThroughPhase::PassThroughPhase;
};

}  // namespace tovra
