// tovra::AttackEffectTestState: a room view under a text-menu window ("BattleEffect") whose
// first three rows play the hit effect of the equipment types 1 to 3 (rows -1, -2, -3; each
// play advances the hit ratio 1, 2, 3, 4, 5, 1, ...) and whose other rows play the common
// effect of a skill of the skill master (the row's event is the skill id). Its close (-100)
// pops it. Effects are added at (320, 640), z order 100: hit effects stay until their own
// actions end, skill effects remove themselves. Main thread only.
#pragma once

#include "app/State.h"
#include "debug/TestMenuWindow.h"

namespace tovra {

class AttackEffectTestState : public State {
public:
    static constexpr int EVENT_CLOSE = -100;

    static AttackEffectTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::AttackEffectTestState"; }
    // Plays the hit effect of equipment type -event at the current ratio, then advances it.
    void emitAttackEffect(int event);
    int getRatio() const { return ratio; }
    // The three hit-effect rows, with the events of the first equipment type's row and on
    // (-1 here, 1 in the battle-effect menu) counting away from zero.
    static TestMenuWindow::Rows attackEffectRows(int firstEvent);

protected:
    AttackEffectTestState() = default;

private:
    int ratio = 1;
};

}  // namespace tovra
