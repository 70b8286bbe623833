// The desktop host's asset set-up, looked up by name in the road library: what the phone's
// package gives the asset update (the package reader and a packaged asset definition), so the
// title screen's asset install and download run on the desktop as on the phone. The desktop
// package carries no asset set of its own: an empty one of version 1 is written when missing.
// Returns "" or the reason it failed. Main thread only, before the title reaches its asset step.
#pragma once

extern "C" {
const char* tovra_host_prepare_assets();
}
