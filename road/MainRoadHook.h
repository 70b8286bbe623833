// The desktop host's main road (--main-road), looked up by name in the road library: once the
// signed-in player stands on the own home, it presses block 1 of the own tower and the entry
// window's OK button with the host finger, and follows the run start until the dungeon scene
// runs (or the road ends elsewhere: the title, or back home). It changes the game only through
// those two presses; a button it cannot find ends the road with a line naming it. Main thread
// only; the text is held until the next call.
#pragma once

#include <string>

class Button;

namespace tovra {
class HomeMainState;
}

namespace tovra::host_road {
class ScreenSettle;

// The own home's root state once it has stood alone on the stack and settled (ScreenSettle);
// story screens the arrival opened over it are closed first, each once it has settled, by
// pressing the button the run road answers them with (the host finger, which this steps;
// `text` then names the button and the screen, after the road's name). Null until then.
// `settle` counts the frames and belongs to the caller's road.
HomeMainState* settledHome(ScreenSettle& settle, std::string& text, const char* road);
// The own tower's block button (1 = the lowest) on the running home scene, if a finger can
// press it now; null otherwise.
Button* towerBlockButton(int block);
}  // namespace tovra::host_road

extern "C" {
// One step per frame; a line on what happened at this step, or "" when nothing did.
const char* tovra_host_main_road();
// True once the road has ended (reached the dungeon scene or stopped elsewhere).
int tovra_host_main_road_done();
}
