// tovra::PartyTrackTestState: the ad-conversion tracker test of the debug menu. This form is its
// window with the close button (999: pops the running scene); its rows come with the test itself.
// Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class PartyTrackTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static PartyTrackTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::PartyTrackTestState"; }

protected:
    PartyTrackTestState() = default;
};

}  // namespace tovra
