/*
 * Runs a widget's state changes: the new state is stored before the hook and the animation run, so
 * overrides of either already read it from getState().
 */
#include "ui/Component.h"

#include <stdexcept>

namespace common {

namespace {
[[noreturn]] void notImplemented() { throw std::logic_error("not implemented exception"); }
}  // namespace

void Component::animIn() { notImplemented(); }
void Component::animIdle() { notImplemented(); }
void Component::animOut() { notImplemented(); }

bool Component::init(bool newFlag) {
    if (!ViewBase::init()) {
        return false;
    }
    // Kept only once the node itself has initialised.
    flag = newFlag;
    return true;
}

void Component::setState(State s) {
    state = s;
    onEnterState();
    switch (s) {
    case IN: animIn(); break;
    case IDLE: animIdle(); break;
    case OUT: animOut(); break;
    }
}

}  // namespace common
