// tovra::RoomTestScene: a room view with four global buttons that drop coins from the room's
// enemy spot ($10, $100, $1000 and a random 10 to 199). Its per-frame step reads the global
// mailbox and empties it in every frame, whatever it held. It has no close control: it stays
// until something replaces it. Main thread only.
#pragma once

#include "app/LayerBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class Room;

class RoomTestScene : public LayerBase {
public:
    enum Event : int { EVENT_10 = 107, EVENT_100 = 108, EVENT_1000 = 109, EVENT_RANDOM = 110 };

    static engine::Scene* createScene();
    static RoomTestScene* create();
    bool init() override;
    void update(float dt) override;
    Room* getRoom() const { return room; }
    // The coins an event drops (the random button draws 10 to 199); 0 for other events.
    static int coinsFor(int event);

protected:
    RoomTestScene() = default;

private:
    Room* room = nullptr;  // child
};

}  // namespace tovra
