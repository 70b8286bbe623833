// The desktop host's asset update, looked up by name in the core library: the start-up asset
// steps the title screen runs (local definition, the server's definition, the list, the
// download), driven to the end on the calling thread by running the main queue. The argument
// is the player-data reply's "assets_version" object as JSON text. Returns the progress lines
// (files, bytes, rate) and a last line with the outcome. Main thread only.
#pragma once

extern "C" {
const char* tovra_host_update_assets(const char* assetsVersionJson);
}
