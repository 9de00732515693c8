#!/usr/bin/env bash
# Runs every benchmark program and prints medians over repeated runs, then
# the game's own measures: logic and physics of the bench level, with a
# crowd of 50 soldiers, drawing it in a window under software GL (a private
# Xvfb when there is no display), and the menu's memory, without and with a
# sound device.
set -euo pipefail
build=${1:-build}
status=0
for b in "$build"/bin/bench_*; do
  [[ -x "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_color=false \
       --benchmark_display_aggregates_only=true 2>&1 | grep -E '_median|^Benchmark|^-|ratio' || status=1
done
game="$build/bin/farshot"
if [[ -x "$game" ]] && grep -q -- '--bench' <<<"$("$game" --help 2>/dev/null)"; then
  run() {
    echo "== ${ALSOFT_DRIVERS:+ALSOFT_DRIVERS=$ALSOFT_DRIVERS }farshot $*"
    "$game" "$@" 2>/dev/null | grep -E '^(frame cost|first frame|soldiers|drawn):' || status=1
  }
  run --bench
  run --bench --soldiers 50
  run --bench --window
  run --bench --window --scene main_menu
  # With a sound device (OpenAL Soft's null output mixes in real time), as a
  # player's game runs: the mixer and the uploaded effects count in.
  ALSOFT_DRIVERS=null run --bench --window
  ALSOFT_DRIVERS=null run --bench --window --scene main_menu
fi
exit $status
