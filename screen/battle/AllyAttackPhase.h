// tovra::AllyAttackPhase: battle phase 1: one attack of a party member (the avatar or a
// guardian ally) as the battle manager computed it: the skill flash and the attack pose, the hit
// effects on every target enemy and the combo label, the damage numbers and the enemy bars
// running down, then the deaths of the enemies the attack killed. It changes no battle value;
// when everything has played it asks for the next battle step.
//
// Sub-steps (each started once, on the frame after it was asked for): 1 flash and pose, 2 hit
// effects, 3 damage, 4 deaths and the end. Only the leading hit's effects (the first of the
// list) and the enemy bars move it on. An attack event without hits goes straight to sub-step
// 4; an effect that cannot be made counts as ended. Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace engine {
class Node;
}

namespace tovra {

class AllyAttackPhase final : public PhaseBase {
public:
    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;

    int getCurrentStep() const { return currentStep; }

private:
    void preAttack();
    void attacking();
    void postAttack();

    int currentStep = 0;
    int nextStep = 0;
    engine::Node* attackerNode = nullptr;  // the dungeon scene's figure; not owned
    int pendingHpBars = 0;
};

}  // namespace tovra
