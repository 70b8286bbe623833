// tovra::DungeonPorterState: the visit of the dungeon porter, who carries items home for gems,
// opened by the dungeon scene in the porter's room. It says hello with a yes/no question,
// opens the porter's item list on yes, and pops itself with (0, 0) when the list closes or the
// player declined. Steps: 1 hello, 2 open the list, 3 end, 4 waiting. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class DungeonPorterState : public State {
public:
    enum Step : int { STEP_HELLO = 1, STEP_OPEN_LIST = 2, STEP_END = 3, STEP_WAITING = 4 };

    static DungeonPorterState* create();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonPorterState"; }

    int getStep() const { return step; }

protected:
    DungeonPorterState() = default;

private:
    int step = 0;
};

}  // namespace tovra
