// tovra::BattleEffectTestState: a full-screen text-menu window ("BattleEffect") of the three
// hit-effect rows (events 1 to 3) with a close button posting -1. Its per-frame step does
// nothing, so neither the rows nor the close button have an effect; no screen opens it.
// Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class BattleEffectTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = -1;

    static BattleEffectTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::BattleEffectTestState"; }

protected:
    BattleEffectTestState() = default;
};

}  // namespace tovra
