// The close of the run's screens that are still plain: a full-screen tap catcher that sets
// event 1 on the state, and the per-frame check that pops the state on it. Main thread only.
#pragma once

#include "app/State.h"
#include "platform/engine/Types.h"

namespace tovra::tap_to_close {

constexpr int EVENT_CLOSE = 1;

// Adds the catcher over the state's children; false when it cannot be made.
bool addCatcher(State* state);
// Adds a catcher of one area of the screen (design pixels, origin at the bottom left) that
// sets `event` on the state; false when it cannot be made.
bool addArea(State* state, const engine::Rect& area, int event);
// Pops the state when its pending event is the tap; true when it did.
bool popOnTap(State* state);
// Pops the state with (event, value) as its closing pair when it is current.
void closeWith(State* state, int event, int value);
// On the tap, closes the state with (event, value); true when it did.
bool closeOnTap(State* state, int event, int value);

}  // namespace tovra::tap_to_close
