// tovra::EnemyAttackPhase: battle phase 2: an enemy's attack on the party as the battle manager
// computed it: the first-strike label, a skill flash on the monster with the skill's effects
// over the targets' bars (or a plain lunge), then for every member hit the bar running down, a
// damage or blood-defense effect and the number, a fallen ally dropping, and the scene shaking.
// It changes no battle value and asks for the next step when the last bar has finished.
//
// Sub-steps: 1 preAttack, 2 attacking, 4 onExit (3 is never asked for). The hits land through
// the instant action of getAttackedAction(), which the critical phase replaces. An attack event
// without hits goes straight to sub-step 4; an effect that cannot be made counts as ended.
// Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class EnemyAttackPhase : public PhaseBase {
public:
    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;
    // An instant action calling this object's attacked().
    virtual engine::Action* getAttackedAction();
    // After the operation above, so that the table keeps the base's slots and then its own: the
    // critical attack derives from this phase.
    virtual ~EnemyAttackPhase() = default;

    int getCurrentStep() const { return currentStep; }

protected:
    void preAttack();
    void spell();
    void attacking();
    void attacked();
    void postAttack() {}

    int currentStep = 0;
    int nextStep = 0;
    int hitCount = 0;
    int finishedHitCount = 0;
};

}  // namespace tovra
