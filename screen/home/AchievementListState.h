// tovra::AchievementListState: the achievement list. This form keeps what it was opened with and
// closes on a tap with the screen's plain close; the screen itself is built over it. Main thread
// only.
#pragma once

#include "app/State.h"

namespace tovra {

class AchievementListState : public State {
public:
    static AchievementListState* create();
    bool init() override;
    void update(float dt) override;

protected:
    AchievementListState() = default;
};

}  // namespace tovra
