// tovra::BGMTestState: the music test of the debug menu. This form is its window with the close
// button (99: pops the state); its rows come with the test itself. Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class BGMTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 99;
    static BGMTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::BGMTestState"; }

protected:
    BGMTestState() = default;
};

}  // namespace tovra
