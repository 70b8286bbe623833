// The desktop host's probes of the game server, looked up by name in the road library. Main
// thread only.
#pragma once

extern "C" {
// One action sent through the request sender as a screen would send it (loading state on,
// error dialog off, no callback), so a host run shows the whole pipeline at work.
void tovra_host_send_request(const char* path);
// The game friends the sign-in stored: "<count> cached".
const char* tovra_host_describe_friends();
}
