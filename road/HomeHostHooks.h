// Read-only descriptions of the sign-in for the desktop host, which looks them up by name in the
// road library and prints them as the frames run. They never change the game's state. The text
// is held by the core until the next call; main thread only.
#pragma once

extern "C" {
// "step 25 (asset download)" while a title scene runs, "home, move type 1" on the home scene,
// "" otherwise.
const char* tovra_host_describe_title();
// The title's progress bar in percent while it is shown, else -1.
int tovra_host_title_progress();
// "own tower" while the home scene shows the player's own tower, "tower type T of OWNER" (or
// "... visited", another player's) for another, "" when no home scene runs.
const char* tovra_host_describe_home();
}
