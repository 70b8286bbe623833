// The desktop host's shop road (--shop), looked up by name in the road library: once the
// signed-in player stands on the own home (story screens closed as the player's close would),
// it taps the flying shop as its button does, waits for the game server's shop list, chooses
// the first item sold for gems, confirms the buy dialog as its yes button does, closes the
// item-obtained notice and the shop, and reports the wallet before and after and what the home
// scene's gem counter shows. It changes the game only through those taps. Main thread only;
// the text is held until the next call.
#pragma once

extern "C" {
// One step per frame; a line on what happened at this step, or "" when nothing did.
const char* tovra_host_shop_road();
// True once the road has ended (back home after the purchase, or stopped elsewhere).
int tovra_host_shop_road_done();
}
