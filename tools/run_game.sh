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
# The game itself starts at the boot scene, which waits for a player's answer;
# the demo plays the demo battlefield unless told another scene.
for arg in "$@"; do
  [[ "$arg" == --scene || "$arg" == --scene=* ]] && exec "$game" --headless --demo "$@"
done
exec "$game" --headless --demo --scene demo "$@"
