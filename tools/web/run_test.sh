#!/usr/bin/env bash
# The browser build's test: serves build-web/page on a free port of
# 127.0.0.1, installs playwright-core (npm, pinned by the lock file) beside
# the build, and runs tools/web/test/ in Debian's headless Chromium.
# Screenshots go to $FARSHOT_SHOTS (default WEB_DIR/shots).
#   tools/web/run_test.sh WEB_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$(realpath "${1:?build folder}")
modules=$web_dir/web-test
mkdir -p "$modules"
if ! cmp -s "$here/test/package-lock.json" "$modules/package-lock.json"; then
  cp "$here/test/package.json" "$here/test/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error)
fi
export FARSHOT_SHOTS=${FARSHOT_SHOTS:-$web_dir/shots}
mkdir -p "$FARSHOT_SHOTS"

log=$(mktemp)
python3 "$here/serve.py" "$web_dir/page" 0 -q >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  grep -q '^http' "$log" && break
  sleep 0.1
done
FARSHOT_PAGE=$(head -1 "$log")
export FARSHOT_PAGE
NODE_PATH=$modules/node_modules node --test "$here/test/phone.test.cjs"
