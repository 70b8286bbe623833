// tovra::BossContinuePhase: battle phase 8: the offer to continue a lost boss battle. Its presentation is not built
// yet: it passes through (entered, then on its first active frame exited with the next battle
// step requested). Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class BossContinuePhase : public PassThroughPhase {
public:
    using PassThroughPhase::PassThroughPhase;
};

}  // namespace tovra
