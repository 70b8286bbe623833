// tovra::SocialRankingTestState: the friends-ranking list test of the debug menu. This form is its
// window with the close button (999: pops the running scene); its rows come with the test itself.
// Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class SocialRankingTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static SocialRankingTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::SocialRankingTestState"; }

protected:
    SocialRankingTestState() = default;
};

}  // namespace tovra
