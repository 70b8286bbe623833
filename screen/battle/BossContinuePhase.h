// tovra::BossContinuePhase: battle phase 8: the offer to continue a lost boss battle. It opens
// the continue dialog in its boss form and acts on the answer: 5 (paid) stands the fallen
// allies up, cures the whole party, saves the battle and plays the healing bars (the phase ends
// when a bar finishes); 3 (refused in a boss battle) ends the phase on the next frame, or, in a
// battle against a visited tower's owner, after the owner battle's lost result; 4 hands the run
// to the game-over screen and the phase stays active. Its durations are fixed. Main thread only.
#pragma once

#include <vector>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class BossContinuePhase final : public PhaseBase {
public:
    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onEnterComplete() override;
    void onExitComplete() override;

    const std::vector<int>& getTargets() const { return targets; }

private:
    void onAnswer(int event);

    std::vector<int> targets;
    // 0 idle, 1 play the healing, 2 the owner battle's result was shown, 3 refused.
    int continueStep = 0;
};

}  // namespace tovra
