#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) over every source file under src/
# that the build folder's compile database lists, JOBS files at a time. Each
# file's findings are printed together; any finding fails the run.
#   tools/run_tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
jobs=${2:-$(nproc)}
database=$build/compile_commands.json
[[ -f "$database" ]] || { echo "no $database: configure the build first (make configure)" >&2; exit 1; }

mapfile -t files < <(python3 -c '
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].startswith(sys.argv[2]):
        print(entry["file"])
' "$database" "$root/src/" | sort -u)
echo "clang-tidy: ${#files[@]} files under src/, $jobs at a time" >&2

tidy_one() {
  local out
  out=$(clang-tidy -p "$1" --quiet "$2" 2>&1) && return 0
  printf '%s\n' "$out"
  return 1
}
export -f tidy_one
if printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -I{} bash -c 'tidy_one "$1" "$2"' _ "$build" {}; then
  echo "clang-tidy: no findings" >&2
else
  echo "clang-tidy: findings above" >&2
  exit 1
fi
