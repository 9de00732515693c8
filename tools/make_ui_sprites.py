#!/usr/bin/env python3
"""Writes the interface's pictures, assets/ui/*.png: icons, the logo's emblem, the scope's mask and the
damage vignette.

Icons are white on transparent, so that an Image's colour tints them; shapes are drawn with 4 x 4
samples a pixel for smooth edges. Plain Python (zlib), no imaging library.

    tools/make_ui_sprites.py            # writes the pictures
    tools/make_ui_sprites.py --check    # fails when a committed picture differs
"""
import argparse
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UI = ROOT / "assets" / "ui"
SAMPLES = 4


# ---- shapes: inside tests on coordinates from 0 to 1 across the picture's width (y down) ----------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def polygon(*points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def capsule(ax, ay, bx, by, r):
    def inside(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + vx * t - x, ay + vy * t - y
        return px * px + py * py <= r * r
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


def star(cx, cy, r_out, r_in, points=5):
    corners = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(*corners)


# ---- the pictures ------------------------------------------------------------------------------

def coin():
    return minus(circle(0.5, 0.5, 0.46), ring(0.5, 0.5, 0.33, 0.38), star(0.5, 0.52, 0.22, 0.09))


def health():
    heart = union(circle(0.32, 0.38, 0.2), circle(0.68, 0.38, 0.2),
                  polygon((0.13, 0.45), (0.87, 0.45), (0.5, 0.9)))
    return heart


def med_kit():
    box = rounded(0.08, 0.2, 0.92, 0.88, 0.08)
    handle = minus(rounded(0.34, 0.08, 0.66, 0.3, 0.06), rect(0.42, 0.14, 0.58, 0.3))
    cross = union(rect(0.43, 0.34, 0.57, 0.76), rect(0.29, 0.48, 0.71, 0.62))
    return union(minus(box, cross), handle)


def air_strike():
    body = capsule(0.5, 0.1, 0.5, 0.84, 0.06)
    wings = polygon((0.5, 0.34), (0.06, 0.62), (0.06, 0.7), (0.5, 0.56), (0.94, 0.7), (0.94, 0.62))
    tail = polygon((0.5, 0.72), (0.3, 0.9), (0.3, 0.95), (0.5, 0.88), (0.7, 0.95), (0.7, 0.9))
    return union(body, wings, tail)


def rocket():
    body = rect(0.4, 0.3, 0.6, 0.78)
    nose = polygon((0.4, 0.3), (0.5, 0.06), (0.6, 0.3))
    fins = union(polygon((0.4, 0.6), (0.24, 0.86), (0.4, 0.8)), polygon((0.6, 0.6), (0.76, 0.86), (0.6, 0.8)))
    flame = polygon((0.44, 0.82), (0.5, 0.97), (0.56, 0.82))
    return union(body, nose, fins, flame)


def soldier():
    head = circle(0.5, 0.24, 0.14)
    body = rounded(0.24, 0.42, 0.76, 0.96, 0.16)
    return union(head, body)


def vehicle():
    body = rounded(0.06, 0.42, 0.94, 0.72, 0.06)
    cabin = polygon((0.3, 0.42), (0.38, 0.2), (0.7, 0.2), (0.78, 0.42))
    wheels = union(circle(0.26, 0.76, 0.12), circle(0.74, 0.76, 0.12))
    return minus(union(body, cabin, wheels), rect(0.42, 0.26, 0.66, 0.4))


def crosshair():
    return union(ring(0.5, 0.5, 0.3, 0.36), rect(0.47, 0.04, 0.53, 0.3), rect(0.47, 0.7, 0.53, 0.96),
                 rect(0.04, 0.47, 0.3, 0.53), rect(0.7, 0.47, 0.96, 0.53), circle(0.5, 0.5, 0.05))


def pause():
    return union(rounded(0.26, 0.2, 0.42, 0.8, 0.04), rounded(0.58, 0.2, 0.74, 0.8, 0.04))


def disc():
    """A round button's face."""
    return circle(0.5, 0.5, 0.48)


def thin_ring():
    """A round button's rim, and the reload indicator's track."""
    return ring(0.5, 0.5, 0.42, 0.48)


def emblem():
    """The logo's mark: a scope's reticle over a star, ringed."""
    return union(ring(0.5, 0.5, 0.4, 0.47), star(0.5, 0.52, 0.25, 0.1),
                 rect(0.485, 0.0, 0.515, 0.22), rect(0.485, 0.78, 0.515, 1.0),
                 rect(0.0, 0.485, 0.22, 0.515), rect(0.78, 0.485, 1.0, 0.515))


# Weapons side on, muzzle to the right, on a 3:1 picture (y runs 0 to 1/3).
def sniper_rifle():
    return union(rect(0.3, 0.15, 0.97, 0.18), polygon((0.02, 0.13), (0.32, 0.13), (0.32, 0.2), (0.16, 0.2),
                                                    (0.1, 0.27), (0.02, 0.27)),
                 rounded(0.34, 0.07, 0.62, 0.12, 0.02), rect(0.44, 0.11, 0.47, 0.15),
                 polygon((0.36, 0.19), (0.42, 0.19), (0.38, 0.27), (0.34, 0.27)))


def auto_rifle():
    return union(rect(0.26, 0.13, 0.88, 0.19), rect(0.86, 0.145, 0.98, 0.175),
                 polygon((0.04, 0.12), (0.28, 0.12), (0.28, 0.2), (0.14, 0.2), (0.08, 0.26), (0.04, 0.26)),
                 polygon((0.46, 0.19), (0.56, 0.19), (0.6, 0.31), (0.5, 0.31)),
                 polygon((0.32, 0.19), (0.38, 0.19), (0.35, 0.27), (0.3, 0.27)), rect(0.4, 0.09, 0.62, 0.13))


def machine_gun():
    return union(rect(0.2, 0.11, 0.78, 0.21), rect(0.76, 0.14, 0.98, 0.18), rect(0.78, 0.12, 0.82, 0.2),
                 polygon((0.02, 0.12), (0.22, 0.12), (0.22, 0.2), (0.08, 0.24), (0.02, 0.24)),
                 circle(0.42, 0.26, 0.065), polygon((0.58, 0.21), (0.62, 0.21), (0.7, 0.31), (0.66, 0.31)),
                 polygon((0.6, 0.21), (0.56, 0.31), (0.6, 0.31)))


def launcher():
    return union(rounded(0.08, 0.1, 0.9, 0.2, 0.02), rect(0.88, 0.085, 0.98, 0.215), rect(0.02, 0.09, 0.1, 0.21),
                 polygon((0.38, 0.2), (0.44, 0.2), (0.42, 0.29), (0.36, 0.29)),
                 polygon((0.56, 0.2), (0.62, 0.2), (0.6, 0.29), (0.54, 0.29)), rect(0.46, 0.05, 0.56, 0.1))


def hit_arrow():
    """A chevron pointing up (to where a hit came from once turned), on a 2:1 picture."""
    return polygon((0.5, 0.02), (0.98, 0.42), (0.82, 0.48), (0.5, 0.22), (0.18, 0.48), (0.02, 0.42))


# ---- soft pictures: alpha from a formula ----------------------------------------------------------

def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def scope_mask(x, y):
    """Black around a round aperture whose edge darkens inward: the lens's vignette."""
    r = math.hypot(x - 0.5, y - 0.5) * 2
    return 0.0, 0.0, 0.0, max(smoothstep(0.72, 0.985, r) * 0.85, smoothstep(0.985, 1.0, r))


def damage_vignette(x, y):
    """White at the edges, clear in the middle, stretched over the screen and tinted red."""
    r = math.hypot((x - 0.5) * 2, (y - 0.5) * 2) / math.sqrt(2)
    return 1.0, 1.0, 1.0, smoothstep(0.42, 1.0, r)


# name: (width, height, shape) for sampled shapes; (width, height, function) for soft pictures
SHAPES = {
    "icon_coin": (96, 96, coin), "icon_health": (96, 96, health), "icon_med_kit": (96, 96, med_kit),
    "icon_air_strike": (96, 96, air_strike), "icon_rocket": (96, 96, rocket), "icon_soldier": (96, 96, soldier),
    "icon_vehicle": (96, 96, vehicle), "icon_crosshair": (96, 96, crosshair), "icon_pause": (96, 96, pause),
    "logo_emblem": (192, 192, emblem), "disc": (128, 128, disc), "ring": (128, 128, thin_ring), "weapon_sniper_rifle": (240, 80, sniper_rifle),
    "weapon_auto_rifle": (240, 80, auto_rifle), "weapon_machine_gun": (240, 80, machine_gun),
    "weapon_launcher": (240, 80, launcher), "hit_arrow": (128, 64, hit_arrow),
}
SOFT = {"scope_mask": (512, 512, scope_mask), "damage_vignette": (256, 160, damage_vignette)}


def draw_shape(width, height, make):
    shape = make()
    rows = []
    step = 1.0 / (width * SAMPLES)
    for py in range(height):
        row = bytearray()
        for px in range(width):
            hits = 0
            for sy in range(SAMPLES):
                y = (py * SAMPLES + sy + 0.5) * step
                for sx in range(SAMPLES):
                    hits += shape((px * SAMPLES + sx + 0.5) * step, y)
            row += bytes((255, 255, 255, round(255 * hits / (SAMPLES * SAMPLES))))
        rows.append(bytes(row))
    return rows


def draw_soft(width, height, colour):
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            r, g, b, a = colour((px + 0.5) / width, (py + 0.5) / height)
            row += bytes(round(255 * v) for v in (r, g, b, a))
        rows.append(bytes(row))
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + r for r in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def pixels_of(path):
    """The unfiltered pixel rows of a picture this tool wrote (filter 0 on every row)."""
    data = path.read_bytes()
    pos, idat = 8, b""
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        kind = data[pos + 4:pos + 8]
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return zlib.decompress(idat)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when a committed picture differs")
    args = parser.parse_args()
    UI.mkdir(parents=True, exist_ok=True)
    stale = 0
    pictures = {n: (w, h, lambda m=m, w=w, h=h: draw_shape(w, h, m)) for n, (w, h, m) in SHAPES.items()}
    pictures.update({n: (w, h, lambda f=f, w=w, h=h: draw_soft(w, h, f)) for n, (w, h, f) in SOFT.items()})
    for name, (width, height, draw) in pictures.items():
        rows = draw()
        path = UI / f"{name}.png"
        if args.check:
            if not path.exists() or pixels_of(path) != b"".join(b"\0" + r for r in rows):
                print(f"out of date (run tools/make_ui_sprites.py): {path.relative_to(ROOT)}", file=sys.stderr)
                stale += 1
        else:
            path.write_bytes(png(width, height, rows))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
