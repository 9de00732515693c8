#!/usr/bin/env python3
"""Fails when a sound that tools/make_sounds.py makes is played by nothing.

A clip counts as used when a shipped data file under assets/ holds its name
as a whole string value (a clip field, a list of clips) or the game's code
under src/ names it in a string literal. Every clip is made at every build,
so one that nothing plays is dead weight: play it somewhere or remove its
recipe.

    tools/check_sounds_used.py [--root DIR]
"""
import argparse
import importlib.util
import json
import re
import sys
from pathlib import Path

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def clip_names(root):
    found = importlib.util.spec_from_file_location("make_sounds", root / "tools" / "make_sounds.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return set(module.CLIPS)


def strings_in_json(value, out):
    if isinstance(value, str):
        out.add(value)
    elif isinstance(value, list):
        for v in value:
            strings_in_json(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.add(k)
            strings_in_json(v, out)


def data_strings(root):
    found = set()
    for path in sorted((root / "assets").rglob("*.json")):
        text = re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M)
        try:
            strings_in_json(json.loads(text), found)
        except json.JSONDecodeError as e:
            sys.exit(f"{path}: not JSON ({e})")
    return found


def code_strings(root):
    found = set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            found.update(LITERAL.findall(path.read_text()))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent))
    root = Path(parser.parse_args().root)
    used = data_strings(root) | code_strings(root)
    unused = sorted(clip_names(root) - used)
    if unused:
        print("sounds made but played by nothing (play them or remove their recipes from tools/make_sounds.py): "
              + ", ".join(unused), file=sys.stderr)
        return 1
    print(f"every generated sound is played ({len(clip_names(root))} clips)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
