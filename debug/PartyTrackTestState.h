// tovra::PartyTrackTestState: the ad-conversion tracker test of the debug menu ("Partytrack
// API"): "Set UserId" hands the player's uid to the tracker, "Send Payment" reports a sample
// payment (105.0, "JPN", "test"). The close button (999) pops the running scene. Main thread
// only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class PartyTrackTestState : public TestMenuState {
public:
    enum Event : int { EVENT_SET_USER_ID = 1, EVENT_SEND_PAYMENT = 2, EVENT_CLOSE = 999 };
    static PartyTrackTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::PartyTrackTestState"; }

protected:
    PartyTrackTestState() = default;
    void onMenuEvent(int event, int value) override;
};

}  // namespace tovra
