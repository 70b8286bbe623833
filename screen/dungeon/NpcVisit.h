// tovra::npc_visit: what the visits of the dungeon's characters (shop keeper, buyer) share: the
// farewell text and the last step that says it. Main thread only.
#pragma once

#include <string>

class State;

namespace tovra::npc_visit {

// The steps of a visit: a dialog open is a step of waiting.
enum Step : int {
    STEP_WELCOME = 1,
    STEP_WELCOME_OPEN = 2,
    STEP_OPEN_LIST = 3,
    STEP_LIST_OPEN = 4,
    STEP_FAREWELL = 5,
    STEP_FAREWELL_OPEN = 6,
};

// Empty when the key is empty or the next floor is below 1; otherwise the key's game text with
// "#1#" replaced by the next floor.
std::string farewellText(const std::string& key, int nextFloor);

// With a farewell: shows it as a fast-typed story text and sets `step` to `openStep`; the visit
// pops when the text closes. Without one: pops the visit at once.
void sayFarewell(State* visit, const std::string& farewell, int& step, int openStep);

}  // namespace tovra::npc_visit
