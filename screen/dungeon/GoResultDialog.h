// tovra::GoResultDialog: at the goal of the run's last floor (or of a floor beyond which the
// story does not yet let the player go) asks whether to leave the tower. The question depends
// on the tower kind and the story limit; with a limit three more rows name it. Yes sets the
// run's result type to 0 and plays the dungeon scene's escape, whose end posts global event 13
// (end of run); the dialog then stays on the stack, hidden and locked, until the run ends
// under it. No pops. Main thread only.
#pragma once

#include <string>

#include "rules/TowerType.h"
#include "ui/YesNoDialog.h"

namespace tovra {

class GoResultDialog : public YesNoDialog {
public:

    // limit: 0, or the story condition that the floors above require.
    static GoResultDialog* create(TowerType type, int limit);
    // The question's text key for that tower kind and limit.
    static const char* questionKey(TowerType type, int limit);

    using YesNoDialog::init;
    virtual bool init(TowerType type, int limit);
    void yes() override;
    void no() override;
    std::string getName() const override { return "tovra::GoResultDialog"; }

    TowerType getTowerType() const { return towerType; }
    int getCondition() const { return condition; }

protected:
    GoResultDialog() = default;

private:
    TowerType towerType = TOWER_TYPE_NONE;
    int condition = 0;
    bool closing = false;
};

}  // namespace tovra
