#!/usr/bin/env bash
# Sets up, builds and runs the desktop host (the main job). Extra arguments go to the host,
# e.g.  bash scripts/host.sh --device 1536x2048 --frames 300
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVRA_BENCH=OFF >/dev/null
cmake --build build/host --target tovra_host tovra_standins
exec build/host/platform/host/desktop/tovra_host --build-dir build/host "$@"
