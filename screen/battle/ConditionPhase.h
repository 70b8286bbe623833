// tovra::ConditionPhase: battle phase 9, where the timed conditions on the fighters act. Its
// turn presentation is not built yet: it passes through (entered, then on its first active
// frame exited with the next battle step requested). startBattle shows the icons of the
// conditions a resumed battle already holds; endBattle removes every condition and hides the
// party's icons when a battle ends or the next one is prepared. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class BattleConditionModel;

class ConditionPhase : public PassThroughPhase {
public:
    using Conditions = std::vector<std::shared_ptr<BattleConditionModel>>;

    using PassThroughPhase::PassThroughPhase;

    void startBattle();
    void endBattle();

private:
    Conditions allyConditions;
    Conditions enemyConditions;
};

}  // namespace tovra
