#!/usr/bin/env bash
# Installs what the browser build needs: the desktop build's packages (for the
# build-time sound generators), emscripten and Chromium, and makes Debian's
# source packages reachable (a deb-src entry) so the libraries can be built
# for the browser from them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../setup.sh"

mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
command -v npm >/dev/null || missing+=(npm)

src_list=/etc/apt/sources.list.d/farshot-web-src.sources
need_src=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
fi
[[ ${#missing[@]} -eq 0 && $need_src -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "The browser build needs root once to install: ${missing[*]:-} ${need_src:+(and a deb-src entry)}" >&2
  exit 1
fi
if [[ $need_src -eq 1 ]]; then
  echo "Adding Debian's source packages to apt ($src_list)" >&2
  cat > "$src_list" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}" >&2
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends ${missing[*]}
fi
