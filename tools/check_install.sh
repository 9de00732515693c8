#!/usr/bin/env bash
# The installed game, as a player's desktop gets it:
#   1. `cmake --install` into a temporary prefix;
#   2. the desktop's own checkers pass on its .desktop and metainfo files
#      (each run when it is on the machine; tools/packages.txt installs both);
#   3. the metainfo's newest release is this version and the man page names
#      every option --help lists;
#   4. a copy of the prefix elsewhere (no source or build tree above it or
#      named in it) plays level 1 headless, with its data, sounds and
#      libraries all from that copy.
#   tools/check_install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/farshot-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
share="$work/prefix/share"
desktop="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"
man="$share/man/man6/farshot.6"
for f in "$work/prefix/bin/farshot" "$desktop" "$metainfo" "$man" "$share/farshot/assets/scenes/build.json" \
         "$share/farshot/sounds/manifest.json" "$share/farshot/pictures"; do
  [[ -e "$f" ]] || fail "the install has no $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -s "$icon" ]] || fail "the install has no ${size}x${size} icon"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  echo "desktop-file-validate: passed"
else
  echo "desktop-file-validate: not installed, skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate $metainfo"
else
  echo "appstreamcli: not installed, skipped"
fi

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "the metainfo's newest release is $newest, the game is $version: add its release notes"

# The player's copy: moved away from the prefix it was installed to, so
# nothing can come from a path the build wrote into it.
mv "$work/prefix" "$work/moved"
game="$work/moved/bin/farshot"
[[ "$("$game" --version)" == "farshot $version" ]] || fail "--version says '$("$game" --version)'"
missing=()
for option in $("$game" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "${option//-/\\\\-}" "$work/moved/share/man/man6/farshot.6" || missing+=("$option")
done
[[ ${#missing[@]} -eq 0 ]] || fail "the man page does not describe ${missing[*]}"
# ldd's answer is kept first: `ldd | grep -q` under pipefail fails at random
# when grep stops reading early and ldd dies of the broken pipe.
libraries=$(ldd "$game")
if grep -q -- "$build" <<<"$libraries"; then fail "the installed program loads libraries from the build tree"; fi
grep -q "libengine_core.so => $work/moved/.*/farshot/libengine_core.so" <<<"$libraries" ||
  fail "the installed program does not load its own libraries"

mkdir -p "$work/home"
out=$(cd "$work/home" && env -u FARSHOT_ASSETS -u FARSHOT_SOUNDS HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= \
        XDG_STATE_HOME= ALSOFT_DRIVERS=null "$game" --demo --seconds 60 2>&1) || fail "the installed game failed: $out"
grep -q "data $work/moved/share/farshot/assets, sounds $work/moved/share/farshot/sounds" <<<"$out" ||
  fail "the installed game did not use its own data: $out"
grep -q "^level 1: " <<<"$out" || fail "the installed game printed no result: $out"
[[ -s "$work/home/.local/state/farshot/farshot.log" ]] || fail "no log in the state folder"
[[ -s "$work/home/.local/share/farshot/prefs.sqlite" ]] || fail "no saved progress in the data folder"
echo "the installed game: $(grep '^level 1: ' <<<"$out")"
