// tovra::LoadingState: the modal spinner shown while a server action runs. Type 1 sits at the
// screen centre (320, 480) over the background dimmed to opacity 127; type 0 at (320, 300)
// without dimming. It swallows every touch like any state on top. done() fades it out and
// pops it, which runs the callback its opener gave to StateManager::pushState.
// Not drawn yet: the spinner is a plain node until the engine draws sprites.
#pragma once

#include "app/State.h"

namespace engine {
class Node;
}

namespace tovra {

class LoadingState : public State {
public:
    enum Type : int { TYPE_DEFAULT = 0, TYPE_CENTER_DIMMED = 1 };

    // Null when the state cannot be made.
    static LoadingState* create(Type type);
    virtual bool init(Type type);

    // Fades out and pops, when it is the current state; otherwise (it was removed from the
    // stack already, or another state covers it) nothing happens.
    void done();

    Type getType() const { return type_; }
    engine::Node* getSpinner() const { return spinner_; }

protected:
    LoadingState() = default;

private:
    Type type_ = TYPE_DEFAULT;
    engine::Node* spinner_ = nullptr;  // held by the engine's child reference
};

}  // namespace tovra
