// tovra::ItemSharingTestState: the item-sharing test of the debug menu; its mode (0 the sharing
// confirmation, 1 the sharing list) says what a row opens. This form is its window with the close
// button (999: pops the running scene); its rows come with the test itself. Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class ItemSharingTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static ItemSharingTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::ItemSharingTestState"; }
    void setMode(int value) { mode = value; }
    int getMode() const { return mode; }

protected:
    ItemSharingTestState() = default;

private:
    int mode = 0;
};

}  // namespace tovra
