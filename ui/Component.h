// common::Component: the base of presentation widgets with an in, idle and out state. Setting
// the state runs onEnterState() and then the state's animation; the base animations throw, so
// a component overrides the ones it uses.
#pragma once

#include "app/ViewBase.h"

namespace common {

class Component : public ViewBase {
public:
    enum State : int { IN = 0, IDLE = 1, OUT = 2 };

    virtual void animIn();
    virtual void animIdle();
    virtual void animOut();
    using ViewBase::init;
    // Node initialisation; keeps `flag`.
    virtual bool init(bool flag);
    virtual void setState(State s);
    virtual void onEnterState() {}

    State getState() const { return state; }
    bool getFlag() const { return flag; }

protected:
    Component() = default;

private:
    bool flag = false;
    State state = IN;
};

}  // namespace common
