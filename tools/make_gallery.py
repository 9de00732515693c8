#!/usr/bin/env python3
"""Takes the gallery's screenshots under Xvfb and writes docs/gallery/looks.md.

Each shot is a name, a caption and how to take it: the scene viewer
(build/bin/render_shot: fixed 1/60 s frames, timed messages to tagged
objects) or the game itself (build/bin/farshot, e.g. the bot playing).

    tools/make_gallery.py                    # every shot into docs/gallery/
    tools/make_gallery.py --only fight_desert explosion_barrel
    tools/make_gallery.py --build /path/to/other/build --out docs/gallery/before
                                             # the same shots of another build

The index shows a shot beside its older picture in docs/gallery/before/ when
there is one, so a change of looks can be seen side by side.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GALLERY = ROOT / "docs" / "gallery"


def viewer(*args):
    return ("render_shot", list(args))


def game(*args):
    return ("farshot", list(args))


def mission(level, frame, *sends, camera=None, spawns=()):
    """The mission viewer after START, at a frame, with timed messages FRAME:TAG:MESSAGE[:NUMBER];
    `camera` (X,Y,Z,PITCH,YAW,FOV) looks from elsewhere, `spawns` (FRAME:TEMPLATE:X,Y,Z) copy templates."""
    args = ["--scene", "assult_scene", "--level", str(level), "--start", "--frame", str(frame)]
    for s in sends:
        args += ["--send", s]
    if camera:
        args += ["--camera", camera, "--hide", "hud_combat"]
    for s in spawns:
        args += ["--spawn", s]
    return viewer(*args)


# (name, caption, how). Keep names stable: the before/ pictures go by them.
SHOTS = [
    ("desert", "The desert compound from the firing post (level 1).", mission(1, 90)),
    ("harbour", "The harbour from the firing post (level 2).", mission(2, 90)),
    ("pass", "The mountain pass from the firing post (level 4).", mission(4, 90)),
    ("village", "The village street from the first stand point of the advance (level 3).", mission(3, 40)),
    ("compound", "The tower compound: watchtowers, paratroopers, the radio mast (level 5).", mission(5, 60)),
    ("valley", "The river valley from the gunship's cabin (level 7).", mission(7, 420)),
    ("depot", "The navigation-mesh depot with its loading dock and traffic (level 8).", mission(8, 60)),
    ("bay", "The bay from the patrol boat: island towers and the fishing village (level 10).", mission(10, 40)),
    ("hilltop", "The hilltop mount over the valley road (level 11).", mission(11, 60)),
    ("snowbase", "The snowbound base from the firing post (level 14).", mission(14, 60)),
    ("refinery", "The oil refinery: tanks, the pipe bridge and the flare stack (level 16).", mission(16, 60)),
    ("airfield", "The airfield from the mount: runway, hangars and the tower (level 20).", mission(20, 60)),
    ("jungle", "The jungle lagoon from the patrol boat: huts on stilts, island towers (level 22).", mission(22, 40)),
    ("city", "The city block at night from the first stand point (level 23).", mission(23, 60)),
    ("desert_inside", "The desert compound from among its cover.", mission(1, 60, camera="-4,3,8,4,12,55")),
    ("harbour_inside", "The harbour between the container rows.", mission(2, 60, camera="6,3,14,3,-10,55")),
    ("pass_inside", "The pass from the middle of the field.", mission(3, 60, camera="4,3,10,3,8,55")),
    ("rifle", "The sniper rifle in the gun view.", mission(1, 40)),
    ("auto_rifle", "The automatic rifle.", mission(1, 120, "20:Player:SwitchGun:2")),
    ("machine_gun", "The machine gun.", mission(1, 120, "20:Player:SwitchGun:3")),
    ("launcher", "The rocket launcher.", mission(1, 120, "20:Player:SwitchGun:4")),
    ("muzzle_flash", "The machine gun firing: muzzle flash, smoke and the tracer.",
     mission(1, 47, "20:Player:SwitchGun:3", "45:Player:Shoot")),
    ("soldiers_scoped", "Soldiers through the scope at 80 m: dark uniforms, red bands, their shadows.",
     mission(1, 120, "20:Player:Zoom")),
    ("impacts", "Where shots land: dust on sandbags, sparks off a barrel, splinters from crates, blood.",
     mission(1, 54, camera="6,2.2,12,6,0,40",
             spawns=("50:impact_dirt:4.2,0.6,19.6", "50:impact_metal:8.8,0.6,21.7", "50:impact_wood:8.2,0.7,32.4",
                     "50:blood_effect:3,0,27"))),
    ("vehicles", "A humvee and a gunship dropping paratroopers over the pass (level 4).",
     mission(4, 100, camera="2,4,6,6,0,50", spawns=("40:enemy_heli:-8,9,50", "40:enemy_humvee:7,0,28"))),
    ("barrel_blast", "A barrel going up: fire, smoke and debris.",
     mission(1, 112, "100:explosion_barrel:explode_barrel")),
    ("barrel_smoke", "The same blasts half a second later: smoke and falling debris.",
     mission(1, 135, "100:explosion_barrel:explode_barrel")),
    ("vehicle_blast", "Level 6: a humvee and a gunship destroyed by an air strike.",
     mission(6, 312, "300:Enemy:damage_is:4000", "300:Enemy:explode",
             spawns=("40:enemy_heli:-8,30,70", "40:enemy_humvee:7,0,40"))),
    ("wreck", "A burning humvee wreck a few seconds on.",
     mission(6, 200, camera="2,4,6,6,0,50", spawns=("40:humvee_wreck:6,0,26",))),
    ("fight_desert", "The bot fighting on level 1: hit markers, muzzle smoke, enemy fire.",
     game("--autoplay", "--level", "1", "--seed", "7", "--fixed-dt", "0.0166667", "--screenshot-frame", "300")),
    ("fight_harbour", "The bot fighting on level 2.",
     game("--autoplay", "--level", "2", "--seed", "7", "--fixed-dt", "0.0166667", "--screenshot-frame", "200")),
    ("menu", "The main menu (its music plays here).", game("--scene", "main_menu", "--screenshot-frame", "30")),
]


def take(build, name, how, out_png, log):
    tool, args = how
    exe = Path(build) / "bin" / tool
    if not exe.exists():
        sys.exit(f"make_gallery.py: {exe} is missing (make build first)")
    env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"), ALSOFT_DRIVERS="null")
    with tempfile.TemporaryDirectory() as data:
        if tool == "render_shot":
            cmd = [str(exe), *args, "--out", str(out_png)]
        else:
            cmd = [str(exe), "--data-dir", data, *args, "--screenshot", str(out_png)]
        done = subprocess.run(cmd, cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=600)
    log.write(f"== {name}: {' '.join(cmd)}\n{done.stdout}\n")
    return done.returncode == 0 and out_png.exists()


def write_index(out_dir):
    before = GALLERY / "before"
    lines = ["# Gallery", "",
             "Screenshots of the game under Xvfb (Mesa llvmpipe), made by `tools/make_gallery.py`;",
             "run it again after a change of looks. Older pictures of the same shots, where kept, are in",
             "`before/` and shown on the left.", ""]
    for name, caption, _ in SHOTS:
        png = out_dir / f"{name}.png"
        if not png.exists():
            continue
        lines += [f"## {name}", "", caption, ""]
        old = before / f"{name}.png"
        if old.exists() and out_dir != before:
            lines += ["| before | after |", "|---|---|",
                      f"| ![{name} before](before/{name}.png) | ![{name}]({name}.png) |", ""]
        else:
            lines += [f"![{name}]({name}.png)", ""]
    (out_dir / "looks.md").write_text("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build"), help="build folder with bin/farshot, bin/render_shot")
    parser.add_argument("--out", default=str(GALLERY), help="folder of the pictures")
    parser.add_argument("--only", nargs="*", help="shots to take (default: all)")
    parser.add_argument("--list", action="store_true", help="print the shots' names")
    args = parser.parse_args()
    if args.list:
        print("\n".join(name for name, _, _ in SHOTS))
        return 0
    names = {name for name, _, _ in SHOTS}
    unknown = [n for n in args.only or [] if n not in names]
    if unknown:
        sys.exit(f"make_gallery.py: no shot named {', '.join(unknown)} (see --list)")
    out_dir = Path(args.out).resolve()
    out_dir.mkdir(parents=True, exist_ok=True)
    failed = []
    log_path = Path(tempfile.gettempdir()) / "farshot-gallery.log"
    with open(log_path, "w") as log:
        for name, _, how in SHOTS:
            if args.only and name not in args.only:
                continue
            ok = take(args.build, name, how, out_dir / f"{name}.png", log)
            print(f"{'wrote' if ok else 'FAILED'} {out_dir / name}.png")
            if not ok:
                failed.append(name)
    if out_dir == GALLERY.resolve() or out_dir.parent == GALLERY.resolve():
        write_index(out_dir if out_dir != (GALLERY / "before").resolve() else GALLERY.resolve())
    if failed:
        print(f"make_gallery.py: failed shots (see {log_path}): {', '.join(failed)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
