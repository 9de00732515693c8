#!/usr/bin/env bash
# Runs every fuzz target for SECONDS on its corpus: the seed files from
# assets/ (and tests/fuzz/seeds/) plus whatever earlier runs found, kept in
# BUILD_DIR/corpus/. A crash, a hang (an input taking over 10 s) or running
# out of memory fails the script; the input is kept in BUILD_DIR/artifacts/.
#   tools/run_fuzz.sh [BUILD_DIR] [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}
shift 2 || shift $# || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(scene template language promo_answer)

seeds_of() {
  case $1 in
    scene) echo "$root/assets/scenes" ;;
    template) echo "$root/assets/templates" ;;
    language) echo "$root/assets/languages" ;;
    promo_answer) echo "$root/tests/fuzz/seeds/promo_answer" ;;
  esac
}

export FARSHOT_ASSETS="$root/assets"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
status=0
for t in "${targets[@]}"; do
  program="$build/bin/fuzz_$t"
  [[ -x "$program" ]] || { echo "no $program (configure with -DFARSHOT_FUZZ=ON)" >&2; exit 1; }
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  dict=()
  [[ $t == scene || $t == template ]] && dict=(-dict="$root/tests/fuzz/json.dict")
  log="$build/fuzz_$t.log"
  echo "fuzz_$t: ${seconds} s" >&2
  if "$program" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/artifacts/${t}-" -print_final_stats=1 "$corpus" "$(seeds_of "$t")" >"$log" 2>&1; then
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')
    echo "fuzz_$t: $runs runs, no crash or hang" >&2
  else
    echo "fuzz_$t FAILED: see $log and $build/artifacts/" >&2
    grep -E -A25 'ERROR: |==[0-9]+== ERROR|deadly signal|timeout' "$log" | head -50 >&2 || true
    status=1
  fi
done
exit $status
