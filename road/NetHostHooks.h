// Descriptions of the game-server traffic for the desktop host, which looks them up by name in
// the road library. Main thread only.
#pragma once

extern "C" {
// The requests completed since the last call, one line each ("mail/get: state 2, json, 8.1 ms"),
// "" when none. The first call starts the recording (nothing before it is kept).
const char* tovra_host_describe_requests();
}
