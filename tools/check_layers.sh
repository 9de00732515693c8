#!/usr/bin/env bash
# Fails when a file under src/engine includes a project header from outside
# the engine (the engine must never depend on game code), or when a file
# under src/ includes another engine module's detail/ header (what a module
# keeps there is its own).
set -euo pipefail
src=${1:-src}
bad=$(grep -rnE '^\s*#\s*include\s+"' "$src/engine" | grep -vE '#\s*include\s+"engine/' || true)
if [[ -n "$bad" ]]; then
  echo "engine files include headers outside src/engine:" >&2
  echo "$bad" >&2
  exit 1
fi
foreign=$(grep -rnE '^\s*#\s*include\s+"engine/[a-z_]+/detail/' "$src" |
  awk -F: '{ n = split($1, path, "/"); mod = ""; for (i = 1; i < n; ++i) if (path[i] == "engine") mod = path[i + 1]
             match($0, /"engine\/[a-z_]+\//); inc = substr($0, RSTART + 8, RLENGTH - 9)
             if (mod != inc) print }' || true)
if [[ -n "$foreign" ]]; then
  echo "files include another module's detail/ headers:" >&2
  echo "$foreign" >&2
  exit 1
fi
echo "engine layering ok"
