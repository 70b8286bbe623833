#!/usr/bin/env bash
# Every hook the road library exports for the desktop host (tovra_host_*) is looked up by the
# host (platform/host/desktop): a hook nobody calls is equipment nobody runs.
#   bash tests/road/hooks-have-callers.sh ROAD_LIBRARY SOURCE_DIR
set -euo pipefail
road=$1 src=$2
hooks=$(nm -D --defined-only "$road" | awk '{print $3}' | grep '^tovra_host_' | sort -u || true)
[ -n "$hooks" ] || { echo "no tovra_host_ hook among the exports of $road"; exit 1; }
uncalled=0
for hook in $hooks; do
  if ! grep -rqw --include='*.cpp' --include='*.h' "$hook" "$src/platform/host/desktop"; then
    echo "$road exports $hook, which the host never looks up"
    uncalled=1
  fi
done
[ "$uncalled" = 0 ] || exit 1
echo "$(wc -w <<<"$hooks") hooks of the road library, each looked up by the host"
