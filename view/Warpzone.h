// tovra::Warpzone: the warp gate of the home field, a button that sets (7, 0) on the current
// state, with arrival and departure flashes. Main thread only.
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class CommonButton;

namespace engine {
class Action;
}

namespace tovra {

class Warpzone : public ViewBase {
public:
    static constexpr int GATE_EVENT = 7;
    static constexpr int START_EFFECT = 1;
    static constexpr int END_EFFECT = 18;

    static Warpzone* create();
    bool init() override;

    engine::Size getTextureContentSize() const;
    // The flash of effect `effectNumber` over the gate with its sound ("se_warp2" for the end
    // flash, "se_warp1" otherwise), then the flash's removal; without the effect's row only the
    // sound. The caller runs it.
    engine::Action* getWarpAction(int effectNumber);
    engine::Action* getStartAction() { return getWarpAction(START_EFFECT); }
    engine::Action* getEndAction() { return getWarpAction(END_EFFECT); }

    CommonButton* getGate() const { return gate; }

protected:
    Warpzone() = default;

private:
    CommonButton* gate = nullptr;  // a child
};

}  // namespace tovra
