// Anything the scheduler can step once per frame: nodes, and plain objects such as the game's
// application or sound manager. Destroying an Updatable unregisters it, so the scheduler never
// holds a dangling target.
#pragma once

namespace engine {

class Updatable {
public:
    virtual ~Updatable();
    virtual void update(float dt) = 0;
};

}  // namespace engine
