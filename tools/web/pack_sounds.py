#!/usr/bin/env python3
"""Converts the generated clips to Ogg Vorbis for the browser build.

The browser build has no libsndfile: it reads Ogg Vorbis with stb_vorbis, and
the download shrinks to about a tenth. Reads <sounds>/manifest.json (as
tools/make_sounds.py writes it), writes <out>/<name>.ogg and a manifest that
names those files, keeping every clip's length.

    pack_sounds.py SOUNDS_DIR OUT_DIR
"""
import concurrent.futures
import json
import os
import subprocess
import sys


def convert(source, target):
    done = subprocess.run(["sox", "-V1", source, "-C", "4", target], stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"sox could not convert {source}: {done.stderr.strip()}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sounds, out = sys.argv[1], sys.argv[2]
    with open(os.path.join(sounds, "manifest.json")) as f:
        manifest = json.load(f)
    os.makedirs(out, exist_ok=True)
    clips = manifest["clips"]
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for name, entry in clips.items():
            target = os.path.splitext(entry["file"])[0] + ".ogg"
            jobs[name] = pool.submit(convert, os.path.join(sounds, entry["file"]), os.path.join(out, target))
            entry["file"] = target
        for job in jobs.values():
            job.result()
    partial = os.path.join(out, "manifest.json.part")
    with open(partial, "w") as f:
        json.dump(manifest, f, indent=1)
    os.replace(partial, os.path.join(out, "manifest.json"))


if __name__ == "__main__":
    main()
