// tovra::Effect: the base of the short visual effects that are added where they should show and
// then started once. play(callback) starts the effect; the callback is an engine action (a call,
// usually) run when the effect's main animation is over, or null. Subclasses place it between
// their animation and their removal, so an effect played without a callback stays in place
// (the sequence stops at the missing action); play() passes a callback that does nothing, so
// the effect removes itself. Main thread only.
#pragma once

#include "platform/engine/Node.h"

namespace engine {
class Action;
}

namespace tovra {

class Effect : public engine::Node {
public:
    // The base frame delay of the sheets, 1/30 s.
    static constexpr float DEFAULT_DELAY_PER_UNIT = 1.0f / 30.0f;

    virtual void play();
    virtual void play(engine::Action* callback) = 0;
    // Removes the effect from its parent, with cleanup.
    virtual void remove();

protected:
    Effect() = default;
    // An action that calls remove() on this effect when reached.
    engine::Action* removeAction();
};

}  // namespace tovra
