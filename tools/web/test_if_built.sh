#!/usr/bin/env bash
# The page test as part of `make test`: only where a browser build exists
# (made once by `make web`); it is brought up to date first. Exit 77 (a
# skipped test) otherwise.
#   tools/web/test_if_built.sh WEB_DIR
set -euo pipefail
web_dir=${1:?browser build folder}
if [[ ! -f "$web_dir/build.ninja" ]]; then
  echo "no browser build in $web_dir (make web makes one): skipped"
  exit 77
fi
NODE_PATH=/usr/share/nodejs cmake --build "$web_dir"
exec bash "$(dirname "$0")/run_test.sh" "$web_dir"
