// The desktop host's look at the battle screen, looked up by name in the road library. Main
// thread only.
#pragma once

extern "C" {
// Makes the current room of the sample run (opened by tovra_host_open_sample_dungeon) a room of
// two sample monsters and pushes the battle screen over the dungeon scene, so that a screenshot
// shows the battle's command phase. Returns one line on what it opened, or why it could not.
const char* tovra_host_open_sample_battle();
}
