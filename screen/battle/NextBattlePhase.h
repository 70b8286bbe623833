// tovra::NextBattlePhase: battle phase 10: the next wave of a sequential boss battle. A white
// cover (tag 56 on the dungeon scene, over everything) hides the room from the first frame
// while the room view swaps in the wave's figures and the battle manager gets the new enemies;
// after 0.6 s the white fades out over 0.3 s, the enemy labels and bars are made, and the phase
// asks for the next step (the battle manager then chooses the command phase). Its durations
// are fixed (no fast-forward). Main thread only.
#pragma once

#include "screen/battle/PhaseBase.h"

namespace tovra {

class NextBattlePhase final : public PhaseBase {
public:
    static constexpr int TAG_FLASH = 56;

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;
};

}  // namespace tovra
