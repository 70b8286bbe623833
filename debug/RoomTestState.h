// tovra::RoomTestState: a room view with three buttons that swap its event object: "reset"
// removes it, "spa" puts the spa in its place, "circle" the magic circle. It has no close
// button: it stays over the test menu that pushed it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class Room;

class RoomTestState : public State {
public:
    enum Event : int { EVENT_RESET = 1, EVENT_SPA = 2, EVENT_CIRCLE = 3 };

    static RoomTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::RoomTestState"; }
    Room* getRoom() const { return room; }

protected:
    RoomTestState() = default;

private:
    Room* room = nullptr;  // child
};

}  // namespace tovra
