#!/usr/bin/env bash
# Fuzzes every target of a fuzz build (-DTOVRA_FUZZ=ON, clang) for a while, each starting from
# its checked-in corpus fuzz/corpus/<target> with its dictionary fuzz/dict/<target>.dict.
#   bash fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# New inputs go to BUILD_DIR/fuzz/work/<target>, never into the tree; findings (crash-, leak-,
# timeout-, oom- files) to BUILD_DIR/fuzz/findings, and any finding fails the run. Targets run
# side by side, FUZZ_JOBS at a time (default: half the processors). Scratch files go to
# /dev/shm when it is writable (the stores sync every write; a memory file system keeps that
# cheap). A line per target reports its executions, coverage and corpus.
# While fuzzing, ASan records no stack for each allocation (malloc_context_size=0: a sixth to a
# quarter more inputs a second for the store targets); a finding's inputs are then run once more
# with the full stacks into BUILD_DIR/fuzz/logs/<target>.replay.log. ASAN_OPTIONS of the caller
# come after ours and win.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
seconds=${2:?seconds per target}
shift 2
bin="$build/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$bin"/fuzz_*; do
    [ -x "$t" ] && targets+=("$(basename "$t")")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin (configure with -DTOVRA_FUZZ=ON)" >&2
  exit 1
fi
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
mkdir -p "$bin/findings" "$bin/logs"

run_one() {
  local name=$1 dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="fuzz/dict/$name.dict")
  mkdir -p "$bin/work/$name"
  if ASAN_OPTIONS="malloc_context_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" "$bin/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$bin/findings/$name-" "${dict[@]}" "$bin/work/$name" "fuzz/corpus/$name" \
      >"$bin/logs/$name.log" 2>&1; then
    local done_line execs
    done_line=$(grep -a -E '^#[0-9]+[[:space:]]+DONE' "$bin/logs/$name.log" | tail -1 || true)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$bin/logs/$name.log" | tail -1)
    echo "fuzz $name: ${execs:-?} executions; ${done_line#*DONE }"
  else
    echo "fuzz $name: FINDING (log $bin/logs/$name.log)"
    grep -a -E 'ERROR|runtime error|invariant broken|Test unit written' "$bin/logs/$name.log" | head -20
    local found
    for found in "$bin/findings/$name"-*; do
      [ -f "$found" ] && "$bin/$name" "$found" >>"$bin/logs/$name.replay.log" 2>&1
    done
    [ -f "$bin/logs/$name.replay.log" ] && echo "  full stacks: $bin/logs/$name.replay.log"
    return 1
  fi
}
export -f run_one
export bin seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
