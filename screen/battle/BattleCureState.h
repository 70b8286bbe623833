// tovra::BattleCureState: the potion overlay of the battle screen. Least form: a full-screen
// backdrop that a tap closes, using no potion; the overlay's own choice of whom to cure comes
// with the battle phases. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class BattleState;

class BattleCureState : public State {
public:
    static BattleCureState* create(BattleState* battleState);

    using State::init;
    virtual bool init(BattleState* battleState);
    void update(float dt) override;

protected:
    BattleCureState() = default;

private:
    BattleState* battleState = nullptr;  // not owned: the screen below this overlay
};

}  // namespace tovra
