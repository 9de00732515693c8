#!/usr/bin/env bash
# Measures every level of the mission scene windowed under software GL, one
# process each (so each peak memory is that level's), to find the busiest:
#
#   tools/bench_levels.sh [build] [seconds of game time per level, default 60]
#
# Prints the bench lines of each level, then the level with the slowest
# tenth of seconds and the one with the highest peak memory.
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
levels=$(python3 - "$root/assets/scenes/assult_scene.json" <<'PY'
import json, re, sys
text = re.sub(r"^\s*//.*$", "", open(sys.argv[1]).read(), flags=re.M)
def find(o):
    if isinstance(o, dict):
        if o.get("type") == "game_starter":
            return len(o["env_array"]) - 1
        for v in o.values():
            n = find(v)
            if n: return n
    if isinstance(o, list):
        for v in o:
            n = find(v)
            if n: return n
    return 0
print(find(json.loads(text)))
PY
)
out=$(mktemp)
for level in $(seq 1 "$levels"); do
  echo "== level $level"
  "$build/bin/farshot" --bench --window --level "$level" --seconds "$seconds" 2>/dev/null |
    grep -E '^(frame cost|drawn):' | tee -a "$out" | sed "s/^/   /"
done
awk '/^frame cost/ {mem[++n] = $11} /^drawn/ {tenth[n] = $7} END {
  worst = 1; heavy = 1
  for (i = 1; i <= n; ++i) { if (tenth[i] < tenth[worst]) worst = i; if (mem[i] > mem[heavy]) heavy = i }
  printf "slowest drawing: level %d (slowest tenth %d fps); most memory: level %d (%d MiB)\n", worst, tenth[worst], heavy, mem[heavy]
}' "$out"
rm -f "$out"
