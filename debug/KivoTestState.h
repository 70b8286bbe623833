// tovra::KivoTestState: the publisher-platform test of the debug menu. This form is its window
// with the close button (999: pops the running scene); its rows come with the test itself. Main
// thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class KivoTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static KivoTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::KivoTestState"; }

protected:
    KivoTestState() = default;
};

}  // namespace tovra
