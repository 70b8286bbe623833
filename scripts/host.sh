#!/usr/bin/env bash
# Sets up, builds and runs the desktop host. With no arguments it plays the main job: the
# sign-in and one whole run to the results and home, with pictures of the first floor, a
# battle and the results in build/host/run-*.png. Extra arguments go to the host instead,
# e.g.  bash scripts/host.sh --seed 7   or   bash scripts/host.sh --home-only --frames 300
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_BENCH=OFF >/dev/null
cmake --build build/host --target tovra_host tovra_standins
# With no arguments: the main job, one whole run, with its pictures beside the build.
if [ "$#" -eq 0 ]; then set -- --run-shots build/host/run; fi
exec build/host/platform/host/desktop/tovra_host --build-dir build/host "$@"
