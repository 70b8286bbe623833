// tovra::FindTreasureState: the screen on which the player opens a room's treasure box. Least
// form: a tap on the box area (anywhere above the bottom strip) opens it and closes with event
// 1; a tap on the bottom strip leaves the box shut and closes with event 2. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class FindTreasureState : public State {
public:
    enum Event : int { EVENT_OPENED = 1, EVENT_LEFT_SHUT = 2 };

    static FindTreasureState* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::FindTreasureState"; }

protected:
    FindTreasureState() = default;
};

}  // namespace tovra
