#!/usr/bin/env bash
# Makes sure every Debian package the project needs is installed.
# As root it installs what is missing; otherwise it prints the apt-get line
# to run (with sudo, su or pkexec) and fails, so `make` stops before building.
#   tools/setup.sh [LIST]   (default tools/packages.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}
mapfile -t wanted < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

line="apt-get install -y ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Install them as root, then try again:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  echo "or, without sudo, with the root password or the desktop's password prompt:" >&2
  echo "  su -c 'apt-get update && $line'" >&2
  echo "  pkexec sh -c 'apt-get update && $line'" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends ${missing[*]}
