#!/usr/bin/env bash
# Fails when code writes a tag's text outside the two tag lists: the engine's
# (src/engine/scene/Tag.h) and the game's (src/core/Tags.h, registered by
# src/core/Tags.cpp). Everywhere else code names the declared constants and
# data files name tags by text. Engine tests declare tags of their own.
set -euo pipefail
root=${1:-.}
cd "$root"
pattern='Tag::declared\(|TagRegistry::add\(|Tag::find\("'
allowed='^(src/engine/scene/Tag\.(h|cpp)|src/core/Tags\.(h|cpp)|tests/engine/[^:]*):'
bad=$(grep -rnE "$pattern" src tests bench tools --include='*.cpp' --include='*.h' | grep -vE "$allowed" || true)
if [[ -n "$bad" ]]; then
  echo "tag texts outside the tag lists (use the constants of core/Tags.h):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "tag texts ok"
