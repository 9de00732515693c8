#!/usr/bin/env python3
"""Makes the game's generated interface pictures at build time; none is committed.

The house ads (the maker's other games as icon, banner and full-screen art)
and the sound and music toggle icons, drawn as flat low-poly shapes in the
game's style. Writes <out>/<name>.png; a sprite field names a picture by its
path below <out> without the extension ("ads/sky_raid_icon").

    make_pictures.py --out build/pictures
"""
import argparse
import math
import struct
import sys
import zlib
from pathlib import Path


class Canvas:
    """RGBA pixels, top row first; shapes are filled by scanlines (no blending beyond alpha)."""

    def __init__(self, w, h, color=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.rows = [bytearray(bytes(color) * w) for _ in range(h)]

    def span(self, y, x0, x1, color):
        x0, x1 = max(0, int(round(x0))), min(self.w, int(round(x1)))
        if x1 <= x0 or not 0 <= y < self.h:
            return
        row = self.rows[y]
        a = color[3] / 255
        if a >= 1:
            row[x0 * 4:x1 * 4] = bytes(color) * (x1 - x0)
            return
        for x in range(x0, x1):
            i = x * 4
            for c in range(3):
                row[i + c] = int(row[i + c] * (1 - a) + color[c] * a)
            row[i + 3] = max(row[i + 3], color[3])

    def gradient(self, top, bottom, y0=0.0, y1=1.0):
        a, b = int(y0 * self.h), int(y1 * self.h)
        for y in range(a, b):
            t = (y - a) / max(1, b - a - 1)
            self.span(y, 0, self.w, tuple(int(top[c] + (bottom[c] - top[c]) * t) for c in range(4)))

    def polygon(self, points, color):
        """Points in pixels; even-odd fill at pixel centres."""
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))) + 1)):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, xs[i], xs[i + 1], color)

    def circle(self, cx, cy, r, color):
        for y in range(max(0, int(cy - r)), min(self.h, int(cy + r) + 1)):
            d = r * r - (y + 0.5 - cy) ** 2
            if d > 0:
                half = math.sqrt(d)
                self.span(y, cx - half, cx + half, color)

    def ring(self, cx, cy, r, width, color, start=0.0, end=360.0, steps=24):
        """A thick arc, as one polygon."""
        outer = [(cx + (r + width / 2) * math.cos(math.radians(a)), cy - (r + width / 2) * math.sin(math.radians(a)))
                 for a in (start + (end - start) * i / steps for i in range(steps + 1))]
        inner = [(cx + (r - width / 2) * math.cos(math.radians(a)), cy - (r - width / 2) * math.sin(math.radians(a)))
                 for a in (end - (end - start) * i / steps for i in range(steps + 1))]
        self.polygon(outer + inner, color)

    def png(self):
        raw = b"".join(b"\x00" + bytes(r) for r in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(
            b"IEND", b"")


def rgb(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def place(shape, cx, cy, s):
    """A shape drawn in a unit box around (0, 0), scaled by s and put at (cx, cy)."""
    return [(cx + x * s, cy + y * s) for x, y in shape]


# The three games the house ads promote, each a small scene in normalised coordinates.

def sky_raid(c):
    c.gradient(rgb("#1d3b6e"), rgb("#f0a35e"), 0, 0.75)
    c.gradient(rgb("#f0a35e"), rgb("#5a4a52"), 0.75, 1)
    c.circle(c.w * 0.78, c.h * 0.55, min(c.w, c.h) * 0.16, rgb("#ffd98a"))
    c.polygon([(0, c.h), (0, c.h * 0.8), (c.w * 0.2, c.h * 0.68), (c.w * 0.38, c.h * 0.82), (c.w * 0.6, c.h * 0.7),
               (c.w * 0.85, c.h * 0.84), (c.w, c.h * 0.74), (c.w, c.h)], rgb("#3b3440"))
    body = [(0.5, 0.0), (0.3, -0.04), (-0.34, -0.05), (-0.42, -0.2), (-0.5, -0.2), (-0.47, -0.03), (-0.5, 0.02),
            (-0.34, 0.05), (0.3, 0.04)]
    wing = [(0.06, 0.0), (-0.22, 0.2), (-0.3, 0.2), (-0.16, 0.0)]
    s = min(c.w * 0.55, c.h * 1.1)
    for shape in (body, wing):
        c.polygon(place(shape, c.w * 0.42, c.h * 0.4, s), rgb("#2a2f38"))


def deep_patrol(c):
    c.gradient(rgb("#7fb8d8"), rgb("#d9ecf2"), 0, 0.58)
    c.gradient(rgb("#2d6f8f"), rgb("#123a52"), 0.58, 1)
    for i in range(6):
        y = c.h * (0.66 + 0.06 * i)
        c.polygon([(c.w * (0.08 + 0.15 * i), y), (c.w * (0.2 + 0.15 * i), y - c.h * 0.02),
                   (c.w * (0.32 + 0.15 * i), y)], rgb("#5aa0c0"))
    boat = [(-0.5, 0.0), (0.45, 0.0), (0.32, 0.14), (-0.42, 0.14)]
    cabin = [(-0.2, 0.0), (-0.2, -0.14), (0.1, -0.14), (0.18, 0.0)]
    mast = [(-0.06, -0.14), (-0.06, -0.32), (-0.02, -0.32), (-0.02, -0.14)]
    s = min(c.w * 0.7, c.h * 1.4)
    for shape, colour in ((boat, "#e8e2d0"), (cabin, "#9aa6a8"), (mast, "#3a4246")):
        c.polygon(place(shape, c.w * 0.45, c.h * 0.55, s), rgb(colour))


def tank_storm(c):
    c.gradient(rgb("#6b3d2a"), rgb("#e0a060"), 0, 1)
    c.polygon([(0, c.h), (0, c.h * 0.62), (c.w * 0.3, c.h * 0.56), (c.w * 0.62, c.h * 0.64), (c.w, c.h * 0.58),
               (c.w, c.h)], rgb("#c98e52"))
    c.polygon([(0, c.h), (0, c.h * 0.8), (c.w * 0.45, c.h * 0.74), (c.w, c.h * 0.82), (c.w, c.h)], rgb("#a8703e"))
    s = min(c.w * 0.6, c.h * 1.2)
    body = [(-0.45, 0.0), (0.45, 0.0), (0.36, 0.14), (-0.38, 0.14)]
    turret = [(-0.2, 0.0), (-0.16, -0.12), (0.14, -0.12), (0.2, 0.0)]
    barrel = [(0.1, -0.09), (0.55, -0.11), (0.55, -0.07), (0.1, -0.05)]
    for shape, colour in ((body, "#3d4430"), (turret, "#4b5538"), (barrel, "#2e3324")):
        c.polygon(place(shape, c.w * 0.42, c.h * 0.66, s), rgb(colour))
    for i in range(5):
        c.circle(c.w * 0.42 + (i - 2) * 0.17 * s, c.h * 0.66 + 0.12 * s, 0.05 * s, rgb("#22261a"))


GAMES = {"sky_raid": sky_raid, "deep_patrol": deep_patrol, "tank_storm": tank_storm}
SIZES = {"icon": (256, 256), "banner": (640, 96), "art": (880, 420)}


# The sound and music toggle icons: white shapes, with a red stroke when off.

def speaker(c, s):
    c.polygon([(s * 0.18, s * 0.38), (s * 0.34, s * 0.38), (s * 0.54, s * 0.2), (s * 0.54, s * 0.8), (s * 0.34, s * 0.62),
               (s * 0.18, s * 0.62)], rgb("#f4efe0"))


def note(c, s):
    c.circle(s * 0.36, s * 0.7, s * 0.12, rgb("#f4efe0"))
    c.circle(s * 0.7, s * 0.62, s * 0.12, rgb("#f4efe0"))
    c.polygon([(s * 0.42, s * 0.7), (s * 0.42, s * 0.2), (s * 0.82, s * 0.12), (s * 0.82, s * 0.62), (s * 0.76, s * 0.62),
               (s * 0.76, s * 0.26), (s * 0.48, s * 0.32), (s * 0.48, s * 0.7)], rgb("#f4efe0"))


def waves(c, s):
    for r in (0.16, 0.28):
        c.ring(s * 0.56, s * 0.5, s * r, s * 0.06, rgb("#f4efe0"), -45, 45, 10)


def slash(c, s):
    c.polygon([(s * 0.14, s * 0.22), (s * 0.22, s * 0.14), (s * 0.86, s * 0.78), (s * 0.78, s * 0.86)],
              rgb("#e0483a"))


ICONS = {
    "icons/sound_on": (speaker, waves),
    "icons/sound_off": (speaker, slash),
    "icons/music_on": (note,),
    "icons/music_off": (note, slash),
}


def pictures():
    for game, draw in GAMES.items():
        for kind, (w, h) in SIZES.items():
            c = Canvas(w, h, (0, 0, 0, 255))
            draw(c)
            yield f"ads/{game}_{kind}", c
    for name, parts in ICONS.items():
        c = Canvas(96, 96)
        for part in parts:
            part(c, 96)
        yield name, c


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()
    for name, canvas in pictures():
        path = args.out / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(canvas.png())
    (args.out / "done").write_text("made by tools/make_pictures.py\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
