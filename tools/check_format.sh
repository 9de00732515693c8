#!/usr/bin/env bash
# The C++ files under src/, tests/ and bench/ against .clang-format:
#   tools/check_format.sh          lists the files that drift; fails if any do
#   tools/check_format.sh --fix    rewrites them in place
set -euo pipefail
cd "$(dirname "$0")/.."
files() { git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h'; }
if [[ "${1:-}" == "--fix" ]]; then
  files | xargs -0 clang-format -i
  exit 0
fi
# One run over every file: each drifting line is an error naming its file.
mapfile -t drifting < <(files | xargs -0 clang-format --dry-run --Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [[ ${#drifting[@]} -gt 0 ]]; then
  echo "${#drifting[@]} files drift from .clang-format (make format mends them):" >&2
  printf '  %s\n' "${drifting[@]}" >&2
  exit 1
fi
echo "format: every file under src/, tests/ and bench/ follows .clang-format" >&2
