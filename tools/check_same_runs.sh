#!/usr/bin/env bash
# One seed, one run: the bot plays the same levels headless several times at
# once, each in a fresh folder, and every run must print the same results and
# write the same state trace (--trace, a fingerprint of the world each game
# second). Every other run changes how the allocator hands out memory, so
# anything that orders by address (or reads the clock, or waits on a thread)
# parts the runs.
#
#   tools/check_same_runs.sh FARSHOT [RUNS, default 4] [farshot options, default --levels 79-80 --seed 1]
set -euo pipefail
game=$1
runs=${2:-4}
shift $(($# >= 2 ? 2 : 1))
options=("$@")
[[ ${#options[@]} -gt 0 ]] || options=(--levels 79-80 --seed 1)
work=$(mktemp -d "${TMPDIR:-/tmp}/farshot-same-runs-XXXXXX")
trap 'rm -rf "$work"' EXIT

for run in $(seq 1 "$runs"); do
  tunables=""
  ((run % 2 == 0)) && tunables="glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0"
  mkdir "$work/$run"
  GLIBC_TUNABLES=$tunables "$game" --autoplay --headless --log-level error --data-dir "$work/$run" \
    --trace "$work/$run.trace" "${options[@]}" >"$work/$run.out" 2>"$work/$run.err" &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
if ((failed)); then
  echo "FAILED: a run did not finish:" >&2
  cat "$work"/*.err >&2
  exit 1
fi

cat "$work/1.out"
for run in $(seq 2 "$runs"); do
  if ! cmp -s "$work/1.out" "$work/$run.out" || ! cmp -s "$work/1.trace" "$work/$run.trace"; then
    echo "FAILED: run $run parted from run 1 (${options[*]}):" >&2
    diff "$work/1.out" "$work/$run.out" >&2 || true
    diff "$work/1.trace" "$work/$run.trace" | head -6 >&2 || true
    exit 1
  fi
done
echo "$runs runs alike: $(grep -c '^frame' "$work/1.trace") trace lines, $(tail -1 "$work/1.trace")"
