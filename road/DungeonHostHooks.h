// The desktop host's look at the dungeon scene, looked up by name in the road library. Main
// thread only.
#pragma once

extern "C" {
// Sets up a sample run (the central tower's first floor, built from a sample start answer as
// the start action builds it) and replaces the running scene with the dungeon scene showing its
// first room, so that a screenshot shows the floor. Plain placeholder pictures stand in for the
// room art the package lacks. Returns one line on what it opened, or why it could not.
const char* tovra_host_open_sample_dungeon();
}
