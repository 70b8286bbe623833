// The desktop host's monkey (--monkey), looked up by name in the road library. It only looks,
// never presses: what the screen on top offers a finger (every button a finger can press now,
// and where), the button that leads from that screen back toward the home as a player goes
// (a dialog's close, cancel or no, a question in a run answered as the run road answers it, a run
// given up through the floor's equipment sheet, its escape and the retire question), whether
// the home's root state stands on top, and the text of the message dialog on top (how the
// game shows an error). The host's monkey makes the touches. Main thread only; each text is
// held until the next call of the same hook.
#pragma once

#include <string>

class Button;

namespace tovra::host_road {
// The button that leads from the screen on top back toward the home, or null when the screen
// offers none yet; `what` names the way.
Button* monkeyEscapeButton(std::string& what);
}  // namespace tovra::host_road

extern "C" {
// "X Y\n" for every button a finger can press now on the screen on top (the whole scene when
// its root state is on top), at the point RoadTap aims at, in world coordinates, tree order.
const char* tovra_host_monkey_targets();
// "X Y what" of the button monkeyEscapeButton finds, or "".
const char* tovra_host_monkey_escape();
// 1 while a home scene's root state (any tower's) is the current state, else 0.
int tovra_host_monkey_at_home();
// The text of the error dialog that is the current state (a message dialog the request service
// opened for a failed request), or "" when none is: a hint or notice is no error.
const char* tovra_host_monkey_message();
// The player as the client's store holds it: "coins C; gems G; items N [master ids]; materials
// [id xN ...]; towers [T/ID cleared C, reached R; ...]" for the towers `towers` names ("T/ID"
// separated by spaces), in the local server's books' form.
const char* tovra_host_monkey_player_data(const char* towers);
}
