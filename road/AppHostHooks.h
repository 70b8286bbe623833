// Read-only descriptions of the running game for the desktop host, which looks them up by name
// in the road library and prints them as the frames run. They never change the game's state.
// The texts are held by the core until the next call of the same function; main thread only.
#pragma once

extern "C" {
// The design screen's origin, the device's origin and the full-screen rectangle, once launched.
const char* tovra_host_describe_screen();
// The scene layer driving the state stack, its current state and the number of states that
// state covers ("tovra::TitleScene: tovra::TitleState covering 0"), or "" before the stack
// is set up.
const char* tovra_host_describe_state_stack();
}
