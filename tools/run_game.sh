#!/usr/bin/env bash
# Starts the game: in a window when a display is there, otherwise the
# headless self-playing demo, which prints what happened.
set -euo pipefail
build=${1:-build}
shift || true
game="$build/bin/farshot"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "No display found: running the headless demo." >&2
exec "$game" --headless --demo "$@"
