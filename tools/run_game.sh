#!/usr/bin/env bash
# Starts the game: in a window when a display is there, otherwise the
# self-playing bot plays level 1 headless (fixed 1/60 s steps, at most five
# minutes of game time) and prints the mission's result.
set -euo pipefail
build=${1:-build}
shift || true
game="$build/bin/farshot"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "No display found: the bot plays level 1 headless." >&2
exec "$game" --headless --autoplay --scene assult_scene --level 1 --fixed-dt 0.0166666667 --seconds 300 \
  --log-level warning "$@"
