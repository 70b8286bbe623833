#!/usr/bin/env bash
# --seed fixes every mode of the desktop host, not only the whole run and the monkey: the same
# seed twice side by side opens the same dungeon room and plays the same battle over it, frame
# for frame (the lines' wall times, ports and folders aside).
#   bash tests/host/seeded-modes.sh HOST BUILD_DIR
set -euo pipefail
host=$1 build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
play() { "$host" --build-dir "$build" --seed 7 --battle --frames 300 >"$out/$1.log" 2>"$out/$1-stderr.log"; }
play first & first=$!
play second & second=$!
wait "$first" || { tail -30 "$out/first.log" "$out/first-stderr.log"; echo "the first seeded host failed"; exit 1; }
wait "$second" || { tail -30 "$out/second.log" "$out/second-stderr.log"; echo "the second seeded host failed"; exit 1; }
# The dungeon's and the battle's lines with their frames, and the state stacks.
lines() { grep -a '^\[frame [0-9]*\] \(dungeon\|battle\|states\): ' "$1"; }
grep -aq '^\[frame [0-9]*\] dungeon: .*room (' "$out/first.log" ||
  { cat "$out/first.log"; echo "the seeded host opened no dungeon room"; exit 1; }
if ! diff <(lines "$out/first.log") <(lines "$out/second.log"); then
  echo "seed 7 opened two different dungeons (--battle)"
  exit 1
fi
echo "seed 7 twice: the same dungeon and battle, frame for frame ($(lines "$out/first.log" | wc -l) lines)"
