// tovra::DungeonPorterState: the porter's screen, where the player chooses carried items to send
// home. Least form: a tap closes it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class DungeonPorterState : public State {
public:
    static DungeonPorterState* create();

    bool init() override;
    void update(float dt) override;

protected:
    DungeonPorterState() = default;
};

}  // namespace tovra
