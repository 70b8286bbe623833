// tovra::EnemyCriticalAttackPhase: battle phase 3: an enemy's critical attack. Its presentation is not built
// yet: it passes through (entered, then on its first active frame exited with the next battle
// step requested). Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class EnemyCriticalAttackPhase : public PassThroughPhase {
public:
    using PassThroughPhase::PassThroughPhase;
};

}  // namespace tovra
