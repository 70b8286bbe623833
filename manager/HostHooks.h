// The desktop host's probe of the game server, looked up by name in the core library: one
// action sent through the request sender as a screen would send it (loading state on, error
// dialog off, no callback), so a host run shows the whole pipeline at work. Main thread only.
#pragma once

extern "C" {
void tovra_host_send_request(const char* path);
}
