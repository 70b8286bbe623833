// tovra::BattleResultTestState: a full-screen text-menu window ("Battle Result Test") of every
// battle-result message of the master data ("%d:%s", the message cut to 18 display columns);
// a tap on a row pushes the battle result dialog of that message (the win dialog for a winning
// one, else the lose dialog) between two placeholder players. Its close (999) pops the running
// scene, not only this state. Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class BattleResultTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 999;
    static constexpr int MESSAGE_WIDTH = 18;

    static BattleResultTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::BattleResultTestState"; }
    static TestMenuWindow::Rows resultRows();
    // Pushes the result dialog of a battle-result id.
    static void openResult(int id);

protected:
    BattleResultTestState() = default;
};

}  // namespace tovra
