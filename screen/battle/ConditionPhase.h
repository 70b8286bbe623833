// tovra::ConditionPhase: battle phase 9, where the timed conditions on the fighters act.
//
// Step 1 (start): conditions with turn count 0 show their start effect over the victim's bar
// and then their icon, the party's opening message follows (1.2 x ratio s), then the enemies'
// (0.7 x ratio s). The master row fetched for the first new condition serves every new
// condition of the same step, of either side. Step 2 (execute): triggered conditions count a
// turn and act (kind 1 takes hit points, shown as numbers, bars, an ally's fall or an enemy's
// death; kind 2 shows its effect in the turn it cost its victim an action); conditions past
// their duration lose their icon and are removed, a party member's with a closing message
// naming it. Step 3 ends the phase once the main sequence and every counted animation are
// over, or on the next frame when there is nothing to show. Unlike the attack phases, this one
// changes battle values (the damage, the removals).
//
// A condition whose skill has no master row shows nothing, deals nothing and never expires
// (endBattle removes it with the others), as the headless battle driver treats it.
//
// startBattle shows the icons of the conditions a resumed battle already holds; endBattle
// removes every condition and hides the party's icons when a battle ends or the next one is
// prepared. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class BattleConditionModel;

class ConditionPhase final : public PhaseBase {
public:
    using Conditions = std::vector<std::shared_ptr<BattleConditionModel>>;

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;

    void startBattle();
    void endBattle();

    float withRatio(float x) const { return ratio * x; }
    // A developer's hook: looks up the condition's master row and shows nothing; a null
    // condition or one without a row is ignored. Nothing calls it in play.
    void debug(const std::shared_ptr<BattleConditionModel>& condition) const;
    int getCurrentStep() const { return currentStep; }
    int getPendingAnimations() const { return pendingAnimations; }

private:
    void startCondition();
    void executeCondition();

    int currentStep = 0;
    int nextStep = 0;
    int queuedStep = 0;
    Conditions allyConditions;
    Conditions enemyConditions;
    int pendingAnimations = 0;
};

}  // namespace tovra
