// tovra::GoResultDialog: ends the run at a goal (the last floor without a roof, an event
// tower's scenario stop): escaping through the magic circle, then the end of the run (global
// event 48 in the duel tower, else 13). Least form: it keeps the tower type and the scenario
// condition, and a tap closes it (event 1) and escapes. Main thread only.
#pragma once

#include "app/State.h"
#include "rules/TowerType.h"

namespace tovra {

class GoResultDialog : public State {
public:
    static GoResultDialog* create(TowerType type, int condition);

    using State::init;
    virtual bool init(TowerType type, int condition);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GoResultDialog"; }

    TowerType getTowerType() const { return towerType; }
    int getCondition() const { return condition; }

protected:
    GoResultDialog() = default;

private:
    TowerType towerType = TOWER_TYPE_NONE;
    int condition = 0;
};

}  // namespace tovra
