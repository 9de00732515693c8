#!/usr/bin/env bash
# Fails when a file under src/engine includes a project header from outside
# the engine: the engine must never depend on game code.
set -euo pipefail
src=${1:-src}
bad=$(grep -rnE '^\s*#\s*include\s+"' "$src/engine" | grep -vE '#\s*include\s+"engine/' || true)
if [[ -n "$bad" ]]; then
  echo "engine files include headers outside src/engine:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "engine layering ok"
