#!/usr/bin/env python3
"""Takes the screenshots of docs/gallery/ and writes its page, docs/gallery/screens.md.

Each shot is a farshot run on a fresh data folder: its options, scripted input
(the events of docs/data-formats.md, "Scripted input", in the 1280 x 800
layout) and timed messages (--send), and the frame whose picture is kept. A
shot may first set the player's settings through the menu's settings screen
(`setup`: scripted input of a headless menu run in the same folder).
Add a shot by adding an entry to SHOTS. Pictures of the game before a change
can be kept beside the new ones in docs/gallery/before/ (take them with
--binary pointing at the older build and --out docs/gallery/before); the
index shows them side by side.

    tools/gallery.py                     # every shot, then the index
    tools/gallery.py --only scope hud    # some shots, then the index
    tools/gallery.py --list              # the shots' names
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GALLERY = ROOT / "docs" / "gallery"


@dataclass
class Shot:
    name: str
    title: str
    args: list
    frame: int
    events: list = field(default_factory=list)  # scripted input, reference units
    sends: list = field(default_factory=list)   # "FRAME:TAG:MESSAGE[:ARG]"
    group: str = "Screens"
    setup: list = field(default_factory=list)   # scripted input of the menu run before the shot


def tap(frame, x, y):
    return {"frame": frame, "tap": [x, y]}


MISSION = ["--scene", "assult_scene", "--level", "1", "--seed", "7"]
MENU = ["--scene", "main_menu", "--seed", "7"]
START = tap(3, 640, 310)  # the start panel's START
# The settings screen, once the main menu's buttons have slid in: its tabs, and a row's ON (rows 58 apart).
SETTINGS = tap(60, 640, 362)
TABS = {"controls": 295, "sound": 525, "display": 755, "game": 985}


def tab(frame, name):
    return tap(frame, TABS[name], 652)


def row_on(frame, row, off=False):
    return tap(frame, 985 if off else 795, 568 - 58 * row)


KEYS = tap(100, 890, 220)  # CHANGE KEYS, on the controls page
# Left-handed controls, the colour-blind palette and subtitles, set on the screen.
LEFT_HANDED_SAFE_SUBTITLED = [SETTINGS, row_on(100, 5), tab(110, "game"), row_on(130, 1), tab(140, "sound"),
                              row_on(160, 5)]

SHOTS = [
    Shot("boot_consent", "First start: the consent question over the title", ["--scene", "boot"], 40),
    Shot("menu_main", "The main menu", MENU, 40),
    Shot("menu_main_later", "The main menu four seconds later (the background moves)", MENU, 280),
    Shot("menu_settings", "Settings: the controls page", MENU, 100, [SETTINGS]),
    Shot("menu_settings_sound", "Settings: the sound page", MENU, 130, [SETTINGS, tab(100, "sound")]),
    Shot("menu_settings_music_off", "Settings after MUSIC OFF: the toggle shows its state", MENU, 150,
         [SETTINGS, tab(100, "sound"), row_on(120, 3, off=True)]),
    Shot("menu_settings_display", "Settings: the display page", MENU, 130, [SETTINGS, tab(100, "display")]),
    Shot("menu_settings_game", "Settings: the game page", MENU, 130, [SETTINGS, tab(100, "game")]),
    Shot("menu_keys", "The rebinding screen", MENU, 140, [SETTINGS, KEYS]),
    Shot("menu_keys_waiting", "The rebinding screen waiting for fire's new key", MENU, 170,
         [SETTINGS, KEYS, tap(140, 1025, 618)]),
    Shot("menu_gamepad", "The gamepad's highlight on the main menu (d-pad down twice)", MENU, 110,
         [{"frame": 60, "pad": "dpdown"}, {"frame": 80, "pad": "dpdown"}]),
    Shot("menu_levels", "Level selection on a fresh install", MENU, 80, [tap(10, 640, 470)]),
    Shot("menu_weapon_fresh", "The weapon screen on a fresh install", MENU, 110,
         [tap(10, 640, 470), tap(50, 140, 400)]),
    Shot("menu_not_enough_coins", "Buying a weapon without the coins", MENU, 150,
         [tap(10, 640, 470), tap(50, 140, 400), tap(90, 1080, 390), tap(120, 810, 280)]),
    # Through the boot scene, whose first-run defaults make the question come.
    Shot("menu_rate_question", "Leaving the menu the first time: the rate question", ["--scene", "boot"], 470,
         [tap(10, 490, 280), tap(450, 640, 162)]),
    Shot("mission_start", "Level 1 behind its start panel", MISSION, 20, group="Mission"),
    Shot("mission_hud", "The HUD in play", MISSION, 90, [START], group="Mission"),
    Shot("mission_scope", "Through the scope", MISSION, 150, [START, tap(60, 1155, 500)], group="Mission"),
    Shot("mission_reload", "The rifle reloading after its last round", MISSION, 200,
         [START, tap(40, 1155, 340), tap(140, 1155, 340)], group="Mission"),
    Shot("mission_hit_light", "A light hit (3 points) from the left", MISSION, 64, [START],
         ["60:Player:hit_from:-40,2,20", "60:Player:make_damage:3"], group="Mission"),
    Shot("mission_hit_heavy", "A heavy hit (30 points) from behind on the right", MISSION, 64, [START],
         ["60:Player:hit_from:30,2,-30", "60:Player:make_damage:30"], group="Mission"),
    Shot("mission_pause", "Paused", MISSION, 80, [START, tap(40, 1210, 730)], group="Mission"),
    Shot("mission_pause_settings", "The settings from the pause panel", MISSION, 110,
         [START, tap(40, 1210, 730), tap(70, 640, 415)], group="Mission"),
    Shot("mission_fps_counter", "The frames-per-second corner (F3)", MISSION, 90, [START, {"frame": 30, "key": "F3"}],
         group="Mission"),
    Shot("mission_left_handed", "Left-handed controls, the colour-blind palette and a subtitle", MISSION, 150, [START],
         group="Mission", setup=LEFT_HANDED_SAFE_SUBTITLED),
    Shot("mission_failed", "A failed mission", MISSION, 160, [START], ["60:Player:make_damage:200"],
         group="Mission"),
    Shot("mission_failed_store", "The store opened from the failure panel", MISSION, 200,
         [START, tap(170, 640, 230)], ["60:Player:make_damage:200"], group="Mission"),
    Shot("mission_failed_store_resume", "RESUME in that store: back to the results", MISSION, 240,
         [START, tap(170, 640, 230), tap(210, 770, 180)], ["60:Player:make_damage:200"], group="Mission"),
]


def farshot(binary):
    return Path(binary) if binary else ROOT / "build" / "bin" / "farshot"


def take(shot, binary, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    png = out_dir / f"{shot.name}.png"
    with tempfile.TemporaryDirectory(prefix="farshot-gallery-") as tmp:
        env = {**os.environ, "ALSOFT_DRIVERS": "null"}
        if shot.setup and not set_up(shot, binary, Path(tmp), env):
            return False
        cmd = [str(farshot(binary)), "--data-dir", tmp, *shot.args, "--screenshot", str(png),
               "--screenshot-frame", str(shot.frame), "--log-level", "warning"]
        if shot.events:
            script = Path(tmp) / "input.json"
            script.write_text(json.dumps({"units": "reference", "events": shot.events}))
            cmd += ["--input", str(script)]
        for s in shot.sends:
            cmd += ["--send", s]
        result = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, env=env)
    if result.returncode != 0:
        print(f"{shot.name}: farshot failed ({result.returncode}): {result.stderr.strip()}", file=sys.stderr)
        return False
    print(f"wrote {png.relative_to(ROOT) if png.is_relative_to(ROOT) else png}")
    return True


def set_up(shot, binary, data, env):
    """The shot's settings, pressed on the menu's settings screen in a headless run."""
    script = data / "setup.json"
    script.write_text(json.dumps({"units": "reference", "events": shot.setup}))
    last = max(e["frame"] for e in shot.setup)
    cmd = [str(farshot(binary)), "--headless", "--data-dir", str(data), *MENU, "--frames", str(last + 30),
           "--input", str(script), "--log-level", "warning"]
    result = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, env=env)
    if result.returncode != 0:
        print(f"{shot.name}: the settings run failed ({result.returncode}): {result.stderr.strip()}", file=sys.stderr)
    return result.returncode == 0


def write_index():
    lines = ["# Gallery", "",
             "Screenshots of the game under Xvfb at 1280 x 800, made by `tools/gallery.py` (regenerate them",
             "with it; each shot names the options, scripted input and messages that lead to it). Where an",
             "older picture is kept in `before/`, it stands beside the new one.", ""]
    for group in dict.fromkeys(s.group for s in SHOTS):
        lines += [f"## {group}", ""]
        for s in (s for s in SHOTS if s.group == group):
            if not (GALLERY / f"{s.name}.png").exists():
                continue
            lines += [f"### {s.title}", ""]
            if (GALLERY / "before" / f"{s.name}.png").exists():
                lines += ["| before | after |", "|---|---|",
                          f"| ![before](before/{s.name}.png) | ![after]({s.name}.png) |", ""]
            else:
                lines += [f"![{s.title}]({s.name}.png)", ""]
    (GALLERY / "screens.md").write_text("\n".join(lines))
    print(f"wrote {(GALLERY / 'screens.md').relative_to(ROOT)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", nargs="*", help="take only these shots")
    parser.add_argument("--list", action="store_true", help="print the shots' names")
    parser.add_argument("--binary", help="the farshot to run (default build/bin/farshot)")
    parser.add_argument("--out", help="where the pictures go (default docs/gallery)")
    args = parser.parse_args()
    if args.list:
        for s in SHOTS:
            print(f"{s.name:24} {s.title}")
        return 0
    names = {s.name for s in SHOTS}
    unknown = set(args.only or []) - names
    if unknown:
        print("no such shot: " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    chosen = [s for s in SHOTS if not args.only or s.name in args.only]
    out_dir = Path(args.out) if args.out else GALLERY
    ok = all([take(s, args.binary, out_dir) for s in chosen])
    if out_dir.resolve() == GALLERY.resolve():
        write_index()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
