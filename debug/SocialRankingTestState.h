// tovra::SocialRankingTestState: the friends-ranking test of the debug menu ("SocialRanking
// Test"): the coin ranking list with four made-up friends whose names try the row's width (a
// long Japanese name, a mixed one, a 25-letter Latin one and a short one). The close button
// (999) pops the running scene. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "debug/TestMenuState.h"

namespace tovra {

class SocialRankingPlayerModel;

class SocialRankingTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static constexpr int LIST_TYPE_COIN = 1;
    static SocialRankingTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::SocialRankingTestState"; }

    // The four entries, ranks 1 to 4.
    static std::vector<std::shared_ptr<SocialRankingPlayerModel>> sampleRows();

protected:
    SocialRankingTestState() = default;
};

}  // namespace tovra
