#!/usr/bin/env bash
# The seeded whole runs' pinned figures (platform/host/desktop/run-figures.txt): for each pinned
# run its summary as the host prints it (floors, battles, turns and run coins, what the dialogs
# showed, the rooms met, answered and moved, the wallet before and after, the player's record,
# the checks and the run actions), the wall time left out. CI compares each run's summary with it
# exactly; a change to the rules or the local server changes the file in the same commit.
#
#   scripts/run-figures.sh check NAME LOG     the summary of LOG against the pinned NAME (diff, exit 1)
#   scripts/run-figures.sh write NAME LOG     LOG's summary becomes the pinned NAME
#   scripts/run-figures.sh regenerate [BUILD] plays every pinned run with BUILD's host (default
#                                             build/plain) and writes the file anew
set -euo pipefail
cd "$(dirname "$0")/.."
file=platform/host/desktop/run-figures.txt
# The pinned runs: NAME and the host's options.
runs=(
  "seed-7|--seed 7"
  "seed-11|--seed 11"
  "strong-yes|--seed 3 --run-monsters strong --continue yes"
  "strong-no|--seed 3 --run-monsters strong --continue no"
  "seed-7-ring|--seed 7 --run-ring"
  "strong-exact|--seed 3 --run-monsters strong --continue yes --run-gems 60"
  "seed-7-turn-bonus|--seed 7 --turn-bonus-coins 10"
)

# The summary lines of a run's log, as pinned.
figures() { sed -n '/^  run  /,/^  continue check/p' "$1" | grep -v '^  run time '; }
# The pinned lines of NAME.
pinned() { awk -v name="== $1" '$0 == name {on = 1; next} /^== / {on = 0} on' "$file"; }

write() {  # NAME LOG
  local name=$1 log=$2 tmp
  tmp=$(mktemp)
  [ -f "$file" ] && awk -v name="== $name" '$0 == name {skip = 1; next} /^== / {skip = 0} !skip' "$file" >"$tmp"
  { echo "== $name"; figures "$log"; } >>"$tmp"
  mv "$tmp" "$file"
}

case "${1:-}" in
  check)
    name=$2 log=$3
    [ -n "$(pinned "$name")" ] || { echo "no pinned figures for $name in $file" >&2; exit 1; }
    diff <(pinned "$name") <(figures "$log") ||
      { echo "the run $name ($log) parts from its pinned figures in $file (above: < pinned, > this run);" \
          "a change of the rules re-pins them with: bash scripts/run-figures.sh regenerate" >&2; exit 1; }
    ;;
  write)
    write "$2" "$3"
    ;;
  regenerate)
    build=${2:-build/plain}
    host="$build/platform/host/desktop/tovra_host"
    [ -x "$host" ] || { echo "no host at $host" >&2; exit 1; }
    echo "# The seeded whole runs' summaries, compared exactly by CI (see scripts/run-figures.sh)." >"$file"
    # Side by side (a seeded run waits for every answer, so the load changes no figure).
    pids=()
    for run in "${runs[@]}"; do
      name=${run%%|*}
      read -r -a options <<<"${run#*|}"
      log="$build/host-pin-$name.log"
      "$host" --build-dir "$build" "${options[@]}" >"$log" 2>"${log%.log}-stderr.log" & pids+=($!)
    done
    for i in "${!runs[@]}"; do
      name=${runs[$i]%%|*}
      log="$build/host-pin-$name.log"
      wait "${pids[$i]}" || { tail -30 "$log"; echo "the pinned run $name failed" >&2; exit 1; }
      write "$name" "$log"
      echo "pinned $name (${runs[$i]#*|})"
    done
    ;;
  *)
    sed -n '2,12p' "$0" >&2
    exit 2
    ;;
esac
