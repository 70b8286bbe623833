// tovra::ResultCompletePhase: battle phase 6, after a won battle. It shows the summary window
// (the enemies defeated, coins, experience, levels and turns gained), waits for a tap anywhere
// (global event 20), then opens what follows certain battles: the photo shoot after a boss of
// the central or of an event tower, the result window of a battle against a visited tower's
// owner, the status-point screen when the avatar gained levels. Then the battle screen animates
// out and the next battle step (the end) is requested.
//
// A 20 left in the mailbox by the win phase's tap catcher is cleared on entering, so only a tap
// on the summary's own catcher closes it; a tap before the window has come in still counts once
// it is ready. Main thread only.
#pragma once

#include <string>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class ResultCompletePhase final : public PhaseBase {
public:
    enum Tag : int { TAG_WINDOW = 1000, TAG_TAP_CATCHER = 2000 };
    static constexpr int EVENT_TAP = 20;

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;

    int getStep() const { return step; }
    // The summary text of the battle just won.
    static std::string summaryText(int turns, int experience, int coins, int levels);

private:
    bool isClosing = false;
    bool isReady = false;
    int step = 0;
};

}  // namespace tovra
