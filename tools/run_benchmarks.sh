#!/usr/bin/env bash
# Runs every benchmark program and prints medians over repeated runs.
set -euo pipefail
build=${1:-build}
status=0
for b in "$build"/bin/bench_*; do
  [[ -x "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_color=false \
       --benchmark_display_aggregates_only=true 2>&1 | grep -E '_median|^Benchmark|^-|ratio' || status=1
done
if [[ -x "$build/bin/farshot" ]] && "$build/bin/farshot" --help 2>/dev/null | grep -q -- '--bench'; then
  echo "== farshot --bench"
  "$build/bin/farshot" --bench || status=1
fi
exit $status
