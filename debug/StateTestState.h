// tovra::StateTestState: the developer test menu, root state of StateTestScene. A full-screen
// text-menu window ("State") of 46 rows; a tap on a row sets the row's event on the state on
// top, and the per-frame step opens that row's screen, dialog or test state with fabricated
// data, pushed with an empty callback so that the menu stays as it was when it closes. The
// three ending rows replace the running scene instead. Event 999 (the window's close) pops the
// running scene; events above 999 and the rows that do nothing are ignored.
// Main thread only.
#pragma once

#include <vector>

#include "debug/TestMenuState.h"

namespace tovra {

class StateTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    // The row events that open nothing, and the one with no row.
    static constexpr int EVENT_RAID_SCORE = 42;
    static constexpr int EVENT_APP_CRASH = 47;
    static constexpr int EVENT_WITHOUT_ROW = 27;

    static StateTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::StateTestState"; }

    // The menu's rows in display order.
    static TestMenuWindow::Rows menuRows();

protected:
    StateTestState() = default;

    void onMenuEvent(int event, int value) override;

private:
    void open(int event);
    void push(State* state);
};

}  // namespace tovra
