#!/usr/bin/env bash
# The bot plays MISSIONS levels (1 to 10 in turn, ten to a run, several runs
# at once) in the sanitized build; any sanitizer report, or a run that does
# not end cleanly, fails the script.
#   tools/sanitize_bot.sh [BUILD_DIR] [MISSIONS] [RUNS_AT_ONCE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-sanitize}
missions=${2:-100}
at_once=${3:-4}
game="$build/bin/farshot"
[[ -x "$game" ]] || { echo "no $game: build with -DFARSHOT_SANITIZE=ON first" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null

work=$(mktemp -d /tmp/farshot-sanitize-bot.XXXXXX)
runs=$(((missions + 9) / 10))
run_one() {
  local k=$1 left=$((missions - 10 * $1))
  local last=$((left < 10 ? left : 10))
  local rc=0
  "$game" --headless --autoplay --levels "1-$last" --seed "$((k + 1))" --data-dir "$work/data$k" \
    --log-level warning >"$work/run$k.log" 2>&1 || rc=$?
  echo "$rc" >"$work/run$k.rc"
}
started=0
for ((k = 0; k < runs; ++k)); do
  run_one "$k" &
  if ((++started % at_once == 0)); then wait; fi
done
wait

failed=0
for ((k = 0; k < runs; ++k)); do
  if [[ $(cat "$work/run$k.rc") != 0 ]] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/run$k.log"; then
    echo "run $k (seed $((k + 1))): exit $(cat "$work/run$k.rc")" >&2
    grep -E -A30 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/run$k.log" | head -60 >&2 || true
    failed=1
  fi
done
played=$(cat "$work"/run*.log | grep -cE '^level [0-9]+: ' || true)
echo "sanitized bot: $played missions in $runs runs;" \
  "$(cat "$work"/run*.log | grep -cE '^level [0-9]+: won') won," \
  "$(cat "$work"/run*.log | grep -cE '^level [0-9]+: lost') lost," \
  "$(cat "$work"/run*.log | grep -cE '^level [0-9]+: not finished') not finished"
if ((failed == 0 && played == missions)); then
  rm -rf "$work"
  echo "no sanitizer report"
else
  echo "failed: logs kept in $work" >&2
  exit 1
fi
