// The desktop host's probes of the game server, looked up by name in the road library. Main
// thread only.
#pragma once

extern "C" {
// One action sent through the request sender as a screen would send it (loading state on,
// error dialog off, no callback), so a host run shows the whole pipeline at work.
void tovra_host_send_request(const char* path);
// Signs the sample player in as the title screen does: the publisher login, then the store's
// set-up and the user-data download, then the visitor list and the coin
// ranking the notice board reads.
void tovra_host_sign_in();
// Null while the sign-in runs (or before it started); then, once, its report: lines of
// "<block> <count> records" for every block of the answer (or the failure), then "" again.
const char* tovra_host_sign_in_report();
// The game friends the sign-in stored: "<count> cached".
const char* tovra_host_describe_friends();
}
