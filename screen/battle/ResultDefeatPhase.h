// tovra::ResultDefeatPhase: battle phase 5, a lost battle. It shows "you lose" with the turn
// penalty (the room's "penalty_turns" plus the battle's), takes the penalty and the potions
// used, counts the defeat, stores the forced game over after a boss battle or a duel, and
// then: from the third defeat in a row (not a boss battle, turns left) it suggests retiring
// (yes sets the dungeon scene's forced-escape guide); otherwise it shows the lose tips of the
// floor when the master data has some. The defeat's room is cleared and the run auto-saved
// (not in the duel tower, where the room keeps its event), and with guardian allies their
// stamina cost is shown. The phase never becomes active: it exits at the end of that chain.
// Main thread only.
#pragma once

#include <functional>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class ResultDefeatPhase final : public PhaseBase {
public:
    enum Tag : int { TAG_LABEL_LOSE = 811, TAG_PENALTY = 812 };

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override { (void)dt; }
    void onExitComplete() override;

private:
    // The closing: the room cleared, the labels faded out, the stamina shown.
    void closing();

    std::function<void()> afterPenalty;
    std::function<void()> clearRoom;
    std::function<void()> finishStamina;
};

}  // namespace tovra
