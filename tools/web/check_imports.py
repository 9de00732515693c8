#!/usr/bin/env python3
"""Fails the browser build when its program calls a function nobody defines.

The browser build goes without Recast/Detour (no source package of it can be
fetched here): its calls into those libraries stay unresolved, behind a guard
that never reaches them. Any other unresolved name is a real link error.

    check_imports.py farshot.js
"""
import re
import sys

# Mangled names whose first identifier is one of Recast's (rc...) or Detour's (dt...).
NAVIGATION = re.compile(r"^_ZN?K?\d+(rc|dt)[A-Z]")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    missing = sorted(set(re.findall(r"missing function: ([A-Za-z0-9_$]+)", text)))
    others = [name for name in missing if not NAVIGATION.match(name)]
    if others:
        print(f"{sys.argv[1]}: {len(others)} functions are called but defined nowhere:", file=sys.stderr)
        for name in others:
            print(f"  {name}", file=sys.stderr)
        sys.exit(1)
    if missing:
        print(f"browser build: {len(missing)} Recast/Detour functions left out (no navigation meshes)")


if __name__ == "__main__":
    main()
