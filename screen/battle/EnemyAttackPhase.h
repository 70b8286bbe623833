// tovra::EnemyAttackPhase: battle phase 2: one attack of an enemy. Its presentation is not built
// yet: it passes through (entered, then on its first active frame exited with the next battle
// step requested). Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class EnemyAttackPhase : public PassThroughPhase {
public:
    using PassThroughPhase::PassThroughPhase;
};

}  // namespace tovra
