// tovra::ComponentsTestState: the component test of the debug menu (money panels, a dialog
// script). This form is its window with the close button (999: pops the running scene); its rows
// come with the test itself. Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class ComponentsTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static ComponentsTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::ComponentsTestState"; }

protected:
    ComponentsTestState() = default;
};

}  // namespace tovra
