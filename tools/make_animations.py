#!/usr/bin/env python3
"""Writes the soldier and gun clips of assets/animations/ from the pose tables
below, so that poses can be tuned here and regenerated.

    tools/make_animations.py            write the clips
    tools/make_animations.py --check    exit 1 when a committed clip differs

Conventions (the engine's): left-handed, Y up, +Z forward, +X right; Euler
degrees (x pitch, y yaw, z roll), applied roll, then pitch, then yaw. For
the figure's bones, which hang along -Y (limbs) or rise along +Y (spine):
  thigh x < 0 swings the leg forward, shin x > 0 bends the knee;
  upper arm x < 0 raises the arm forward, forearm x < 0 bends the elbow;
  upper_arm_l z < 0 / upper_arm_r z > 0 lift the arm out to the side;
  spine and head x > 0 lean forward; hips x tilts the whole body.

Every humanoid clip keys the rotation of all eleven bones and the position
of the hips, so clips never inherit limbs from the clip played before.
Standing poses are set on the ground by forward kinematics (the lower foot
touches y = 0); lying poses put the lowest point of the body on the ground.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "animations")

# bone, parent, offset from the parent's joint at rest (metres)
SKELETON = [
    ("hips", None, (0.0, 0.94, 0.0)),
    ("spine", "hips", (0.0, 0.10, 0.0)),
    ("head", "spine", (0.0, 0.55, 0.0)),
    ("upper_arm_l", "spine", (-0.22, 0.50, 0.0)),
    ("forearm_l", "upper_arm_l", (0.0, -0.30, 0.0)),
    ("upper_arm_r", "spine", (0.22, 0.50, 0.0)),
    ("forearm_r", "upper_arm_r", (0.0, -0.30, 0.0)),
    ("thigh_l", "hips", (-0.11, -0.02, 0.0)),
    ("shin_l", "thigh_l", (0.0, -0.45, 0.0)),
    ("thigh_r", "hips", (0.11, -0.02, 0.0)),
    ("shin_r", "thigh_r", (0.0, -0.45, 0.0)),
]
# Far ends of the segments that have no child bone (top of the head, hands, soles).
ENDS = {
    "head": (0.0, 0.28, 0.0),
    "forearm_l": (0.0, -0.28, 0.0),
    "forearm_r": (0.0, -0.28, 0.0),
    "shin_l": (0.0, -0.47, 0.0),
    "shin_r": (0.0, -0.47, 0.0),
}
PARENT = {b: p for b, p, _ in SKELETON}
OFFSET = {b: o for b, _, o in SKELETON}
BONES = [b for b, _, _ in SKELETON]
LYING_CLEARANCE = 0.10  # half the thickness of the figure's boxes


def path(bone):
    parts = []
    while bone:
        parts.append(bone)
        bone = PARENT[bone]
    return "/".join(reversed(parts))


# Quaternions (w, x, y, z) composed as the engine does: R = Ry * Rx * Rz.
def q_axis(deg, axis):
    h = math.radians(deg) / 2
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def q_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def q_euler(e):
    return q_mul(q_mul(q_axis(e[1], (0, 1, 0)), q_axis(e[0], (1, 0, 0))), q_axis(e[2], (0, 0, 1)))


def q_rotate(q, v):
    p = q_mul(q_mul(q, (0.0,) + tuple(v)), (q[0], -q[1], -q[2], -q[3]))
    return p[1:]


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def points(pose, hips_position):
    """World positions of every joint and segment end for a pose."""
    rot, pos, out = {}, {}, {}
    for bone in BONES:
        local = q_euler(pose.get(bone, (0, 0, 0)))
        parent = PARENT[bone]
        if parent is None:
            rot[bone], pos[bone] = local, hips_position
        else:
            rot[bone] = q_mul(rot[parent], local)
            pos[bone] = add(pos[parent], q_rotate(rot[parent], OFFSET[bone]))
        out[bone] = pos[bone]
        if bone in ENDS:
            out[bone + "_end"] = add(pos[bone], q_rotate(rot[bone], ENDS[bone]))
    return out


def grounded_hips(pose, offset, ground):
    hips = add(OFFSET["hips"], offset)
    if ground is None:
        return hips
    pts = points(pose, hips)
    if ground == "feet":
        low = min(pts["shin_l_end"][1], pts["shin_r_end"][1])
        return (hips[0], hips[1] - low, hips[2])
    low = min(p[1] for p in pts.values())
    return (hips[0], hips[1] - low + LYING_CLEARANCE, hips[2])


# --- Poses: dicts of bone -> Euler degrees; "hips_offset" moves the hips. ---

def pose(*parts, **bones):
    out = {}
    for p in parts:
        out.update(p)
    out.update(bones)
    return out


def mirror(p):
    """The same pose with left and right swapped (for the second half of a step)."""
    out = {}
    for k, v in p.items():
        if k.endswith("_l") or k.endswith("_r"):
            other = k[:-1] + ("r" if k.endswith("_l") else "l")
            out[other] = (v[0], -v[1], -v[2])
        elif k in ("hips", "spine", "head"):
            out[k] = (v[0], -v[1], -v[2])
        else:
            out[k] = v
    return out


RIFLE_LOW = {  # rifle held across the body at the waist
    "upper_arm_r": (-25, 0, 6), "forearm_r": (-75, 0, 0),
    "upper_arm_l": (-45, 28, 0), "forearm_l": (-65, 0, 0),
}
RIFLE_AIM = {  # rifle at the shoulder, pointing forward
    "upper_arm_r": (-62, -25, 0), "forearm_r": (-62, 0, 0),
    "upper_arm_l": (-82, 32, 0), "forearm_l": (-12, 0, 0),
    "head": (6, 8, 0),
}
RIFLE_PORT = {  # rifle carried high while running
    "upper_arm_r": (-35, 0, 10), "forearm_r": (-95, 0, 0),
    "upper_arm_l": (-55, 28, 0), "forearm_l": (-85, 0, 0),
}
STANCE = {"thigh_l": (-10, 0, -5), "thigh_r": (8, 0, 5), "shin_r": (6, 0, 0)}
KNEEL = {  # right knee on the ground, left foot planted in front
    "thigh_l": (-100, 0, -6), "shin_l": (100, 0, 0),
    "thigh_r": (-20, 0, 4), "shin_r": (110, 0, 0),
    "spine": (30, 0, 0),
}
ARMS_OUT = {"upper_arm_l": (-30, 0, -55), "forearm_l": (-20, 0, 0),
            "upper_arm_r": (-30, 0, 55), "forearm_r": (-20, 0, 0)}

WALK_CONTACT = {"thigh_l": (-25, 0, 0), "shin_l": (5, 0, 0), "thigh_r": (20, 0, 0), "shin_r": (15, 0, 0),
                "hips": (0, -5, 0), "spine": (5, 5, 0)}
WALK_PASS = {"thigh_l": (5, 0, 0), "shin_l": (5, 0, 0), "thigh_r": (-18, 0, 0), "shin_r": (55, 0, 0),
             "spine": (5, 0, 0)}
RUN_CONTACT = {"thigh_l": (-40, 0, 0), "shin_l": (35, 0, 0), "thigh_r": (25, 0, 0), "shin_r": (50, 0, 0),
               "hips": (0, -8, 0), "spine": (18, 8, 0)}
RUN_PASS = {"thigh_l": (-15, 0, 0), "shin_l": (25, 0, 0), "thigh_r": (-25, 0, 0), "shin_r": (105, 0, 0),
            "spine": (18, 0, 0)}

# Each clip: length, wrap, ground ("feet", "body" or None, per clip or per key)
# and keys (time, pose[, ground]).
HUMANOID = {
    "idle": dict(length=2.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW, spine=(2, 0, 0))),
        (1.0, pose(RIFLE_LOW, spine=(4, 0, 0), head=(3, 0, 0), upper_arm_l=(-47, 28, 0))),
        (2.0, pose(RIFLE_LOW, spine=(2, 0, 0))),
    ]),
    "idle_look": dict(length=3.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW)),
        (0.8, pose(RIFLE_LOW, head=(0, -60, 0), spine=(2, -15, 0))),
        (1.4, pose(RIFLE_LOW, head=(0, -60, 0), spine=(2, -15, 0))),
        (2.2, pose(RIFLE_LOW, head=(0, 60, 0), spine=(2, 15, 0))),
        (2.6, pose(RIFLE_LOW, head=(0, 60, 0), spine=(2, 15, 0))),
        (3.0, pose(RIFLE_LOW)),
    ]),
    "walk": dict(length=1.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW, WALK_CONTACT)),
        (0.25, pose(RIFLE_LOW, WALK_PASS)),
        (0.5, pose(RIFLE_LOW, mirror(WALK_CONTACT))),
        (0.75, pose(RIFLE_LOW, mirror(WALK_PASS))),
        (1.0, pose(RIFLE_LOW, WALK_CONTACT)),
    ]),
    "run": dict(length=0.66, wrap="loop", ground="feet", keys=[
        (0.0, pose(RIFLE_PORT, RUN_CONTACT)),
        (0.165, pose(RIFLE_PORT, RUN_PASS)),
        (0.33, pose(RIFLE_PORT, mirror(RUN_CONTACT))),
        (0.495, pose(RIFLE_PORT, mirror(RUN_PASS))),
        (0.66, pose(RIFLE_PORT, RUN_CONTACT)),
    ]),
    "crouch": dict(length=2.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW, KNEEL, head=(-20, 0, 0))),
        (1.0, pose(RIFLE_LOW, KNEEL, head=(-20, 10, 0), spine=(32, 0, 0))),
        (2.0, pose(RIFLE_LOW, KNEEL, head=(-20, 0, 0))),
    ]),
    "crouch_fire": dict(length=0.5, wrap="loop", ground="feet", keys=[
        (0.0, pose(KNEEL, RIFLE_AIM, spine=(22, 0, 0), head=(-12, 8, 0))),
        (0.06, pose(KNEEL, RIFLE_AIM, spine=(16, 0, 0), head=(-16, 8, 0), upper_arm_r=(-56, -25, 0))),
        (0.25, pose(KNEEL, RIFLE_AIM, spine=(21, 0, 0), head=(-12, 8, 0))),
        (0.5, pose(KNEEL, RIFLE_AIM, spine=(22, 0, 0), head=(-12, 8, 0))),
    ]),
    "stand_fire": dict(length=0.5, wrap="loop", ground="feet", keys=[
        (0.0, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
        (0.06, pose(STANCE, RIFLE_AIM, spine=(-4, 0, 0), head=(2, 8, 0), upper_arm_r=(-56, -25, 0))),
        (0.25, pose(STANCE, RIFLE_AIM, spine=(3, 0, 0))),
        (0.5, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
    ]),
    # One aimed shot that ends, so a clip-driven soldier fires each time it starts over.
    "fire_single": dict(length=1.2, wrap="once", ground="feet", keys=[
        (0.0, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
        (0.06, pose(STANCE, RIFLE_AIM, spine=(-4, 0, 0), head=(2, 8, 0), upper_arm_r=(-56, -25, 0))),
        (0.3, pose(STANCE, RIFLE_AIM, spine=(3, 0, 0))),
        (1.2, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
    ]),
    "aim": dict(length=2.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
        (1.0, pose(STANCE, RIFLE_AIM, spine=(5, 2, 0), head=(7, 9, 0))),
        (2.0, pose(STANCE, RIFLE_AIM, spine=(4, 0, 0))),
    ]),
    "hit_front": dict(length=0.6, wrap="once", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW)),
        (0.1, pose(ARMS_OUT, spine=(-28, 0, 0), head=(-30, 0, 0), thigh_l=(-15, 0, 0), shin_l=(20, 0, 0))),
        (0.35, pose(RIFLE_LOW, spine=(-10, 0, 0), head=(-8, 0, 0))),
        (0.6, pose(RIFLE_LOW)),
    ]),
    "hit_back": dict(length=0.6, wrap="once", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW)),
        (0.1, pose(spine=(32, 0, 0), head=(25, 0, 0), upper_arm_l=(30, 0, -30), upper_arm_r=(30, 0, 30),
                   thigh_r=(-20, 0, 0), shin_r=(25, 0, 0))),
        (0.35, pose(RIFLE_LOW, spine=(12, 0, 0), head=(8, 0, 0))),
        (0.6, pose(RIFLE_LOW)),
    ]),
    "reload": dict(length=1.6, wrap="once", ground="feet", keys=[
        (0.0, pose(RIFLE_LOW)),
        (0.35, pose(RIFLE_LOW, head=(28, 0, 0), spine=(8, 0, 0), upper_arm_l=(-5, 10, 0), forearm_l=(-40, 0, 0))),
        (0.8, pose(RIFLE_LOW, head=(28, 0, 0), spine=(8, 0, 0), upper_arm_l=(-15, 10, 0), forearm_l=(-30, 0, 0))),
        (1.2, pose(RIFLE_LOW, head=(20, 0, 0), spine=(6, 0, 0))),
        (1.6, pose(RIFLE_LOW)),
    ]),
    # Shot from the front: falls on its back.
    "death_front": dict(length=1.2, wrap="clamp_forever", keys=[
        (0.0, pose(RIFLE_LOW), "feet"),
        (0.25, pose(ARMS_OUT, spine=(-20, 0, 0), head=(-30, 0, 0), thigh_l=(-30, 0, 0), shin_l=(60, 0, 0),
                    thigh_r=(-25, 0, 0), shin_r=(55, 0, 0)), "feet"),
        (0.6, pose(ARMS_OUT, hips=(-45, 0, 0), spine=(-10, 0, 0), head=(-20, 0, 0), thigh_l=(-40, 0, 0),
                   shin_l=(70, 0, 0), thigh_r=(-35, 0, 0), shin_r=(65, 0, 0)), "body"),
        (1.0, pose(hips=(-88, 0, 0), head=(-10, 0, 0), upper_arm_l=(0, 0, -70), upper_arm_r=(0, 0, 70),
                   thigh_l=(-10, 0, -8), shin_l=(20, 0, 0), thigh_r=(-5, 0, 8), shin_r=(10, 0, 0)), "body"),
        (1.2, pose(hips=(-90, 0, 0), head=(-5, 20, 0), upper_arm_l=(0, 0, -75), upper_arm_r=(0, 0, 70),
                   thigh_l=(-8, 0, -8), shin_l=(15, 0, 0), thigh_r=(-4, 0, 8), shin_r=(8, 0, 0)), "body"),
    ]),
    # Shot from behind: falls on its face.
    "death_back": dict(length=1.2, wrap="clamp_forever", keys=[
        (0.0, pose(RIFLE_LOW), "feet"),
        (0.25, pose(spine=(30, 0, 0), head=(20, 0, 0), upper_arm_l=(20, 0, -20), upper_arm_r=(20, 0, 20),
                    thigh_l=(-35, 0, 0), shin_l=(70, 0, 0), thigh_r=(-30, 0, 0), shin_r=(65, 0, 0)), "feet"),
        (0.6, pose(hips=(45, 0, 0), spine=(20, 0, 0), upper_arm_l=(-60, 0, -20), upper_arm_r=(-60, 0, 20),
                   thigh_l=(-50, 0, 0), shin_l=(80, 0, 0), thigh_r=(-45, 0, 0), shin_r=(75, 0, 0)), "body"),
        (1.0, pose(hips=(88, 0, 0), head=(-20, -30, 0), upper_arm_l=(0, 0, -75), upper_arm_r=(5, 0, 40),
                   thigh_l=(2, 0, -8), thigh_r=(4, 0, 8), shin_r=(15, 0, 0)), "body"),
        (1.2, pose(hips=(90, 0, 0), head=(-20, -40, 0), upper_arm_l=(0, 0, -80), upper_arm_r=(5, 0, 35),
                   thigh_l=(2, 0, -8), thigh_r=(4, 0, 8), shin_r=(12, 0, 0)), "body"),
    ]),
    # Thrown up and back by a blast, turning over, landing face down.
    "blown_away": dict(length=1.6, wrap="clamp_forever", keys=[
        (0.0, pose(RIFLE_LOW), "feet"),
        (0.3, pose(ARMS_OUT, hips=(-60, 0, 0), thigh_l=(-20, 0, -30), thigh_r=(-20, 0, 30), shin_l=(40, 0, 0),
                   shin_r=(40, 0, 0), hips_offset=(0, 1.2, -1.5))),
        (0.6, pose(ARMS_OUT, hips=(-150, 0, 0), thigh_l=(-40, 0, -30), thigh_r=(-40, 0, 30), shin_l=(60, 0, 0),
                   shin_r=(60, 0, 0), hips_offset=(0, 1.6, -3.0))),
        (0.9, pose(ARMS_OUT, hips=(-240, 0, 0), thigh_l=(-20, 0, -20), thigh_r=(-20, 0, 20), shin_l=(30, 0, 0),
                   shin_r=(30, 0, 0), hips_offset=(0, 0.8, -4.2))),
        (1.2, pose(hips=(-270, 0, 0), upper_arm_l=(0, 0, -85), upper_arm_r=(0, 0, 85),
                   thigh_l=(2, 0, -15), thigh_r=(2, 0, 15), hips_offset=(0, 0, -5.0)), "body"),
        (1.6, pose(hips=(-270, 0, 0), head=(-20, 30, 0), upper_arm_l=(0, 0, -80), upper_arm_r=(5, 0, 70),
                   thigh_l=(2, 0, -15), thigh_r=(2, 0, 15), shin_l=(10, 0, 0), hips_offset=(0, 0, -5.0)), "body"),
    ]),
    # Hanging under a canopy: hands up on the risers, legs dangling.
    "parachute_fall": dict(length=2.0, wrap="loop", keys=[
        (0.0, pose(upper_arm_l=(-15, 0, -150), forearm_l=(-25, 0, 0), upper_arm_r=(-15, 0, 150),
                   forearm_r=(-25, 0, 0), thigh_l=(-20, 0, -4), shin_l=(25, 0, 0), thigh_r=(-8, 0, 4),
                   shin_r=(15, 0, 0), head=(-8, 0, 0))),
        (1.0, pose(upper_arm_l=(-15, 0, -148), forearm_l=(-28, 0, 0), upper_arm_r=(-15, 0, 148),
                   forearm_r=(-28, 0, 0), thigh_l=(-8, 0, -4), shin_l=(15, 0, 0), thigh_r=(-20, 0, 4),
                   shin_r=(25, 0, 0), head=(-8, 0, 0))),
        (2.0, pose(upper_arm_l=(-15, 0, -150), forearm_l=(-25, 0, 0), upper_arm_r=(-15, 0, 150),
                   forearm_r=(-25, 0, 0), thigh_l=(-20, 0, -4), shin_l=(25, 0, 0), thigh_r=(-8, 0, 4),
                   shin_r=(15, 0, 0), head=(-8, 0, 0))),
    ]),
    "wave": dict(length=1.0, wrap="loop", ground="feet", keys=[
        (0.0, pose(upper_arm_r=(0, 0, 150), forearm_r=(0, 0, -25), upper_arm_l=(0, 0, -5), head=(-5, 10, 0))),
        (0.5, pose(upper_arm_r=(0, 0, 150), forearm_r=(0, 0, 25), upper_arm_l=(0, 0, -5), head=(-5, 10, 0))),
        (1.0, pose(upper_arm_r=(0, 0, 150), forearm_r=(0, 0, -25), upper_arm_l=(0, 0, -5), head=(-5, 10, 0))),
    ]),
}

# Clips of a held weapon: the "gun" child's local position (metres, in the
# gun view) and rotation; x < 0 raises the muzzle.
REST = ((0, 0, 0), (0, 0, 0))
GUN = {
    "Idle": dict(length=2.0, wrap="loop", keys=[
        (0.0, REST), (1.0, ((0, -0.004, 0), (0.6, 0, 0.4))), (2.0, REST)]),
    # The kick of one shot; holds the rest pose after it, so cross-fading
    # to it again while it holds does not kick again.
    "Shoot": dict(length=0.3, wrap="clamp_forever", keys=[
        (0.0, REST), (0.04, ((0, 0.01, -0.07), (-9, 0, 1.5))), (0.3, REST)]),
    # Down out of view for the magazine, then back up.
    "Reload": dict(length=1.6, wrap="clamp_forever", keys=[
        (0.0, REST),
        (0.35, ((0.02, -0.16, -0.04), (32, -8, 22))),
        (0.8, ((0.02, -0.175, -0.04), (34, -8, 24))),
        (1.15, ((0.02, -0.16, -0.04), (32, -8, 22))),
        (1.6, REST)]),
    # Tilted to work the bolt: pulled back by 0.35 (the shell leaves), home by 0.6.
    "Bolt": dict(length=0.9, wrap="clamp_forever", keys=[
        (0.0, REST),
        (0.15, ((0.01, -0.02, -0.01), (4, 0, 18))),
        (0.35, ((0.015, -0.025, -0.05), (4, -3, 22))),
        (0.6, ((0.01, -0.02, 0.0), (3, 0, 18))),
        (0.9, REST)]),
    # Lowered across the body while running.
    "Run": dict(length=0.6, wrap="loop", keys=[
        (0.0, ((0.06, -0.14, -0.02), (38, -15, 28))),
        (0.3, ((0.065, -0.13, -0.02), (35, -14, 30))),
        (0.6, ((0.06, -0.14, -0.02), (38, -15, 28)))]),
}


# Clips that move the animated object itself (track path ""): keys of
# (time, position or None, Euler degrees or None, scale or None).
def look_at_origin(p):
    """Euler degrees that turn +Z from p toward the origin (pitch, yaw)."""
    d = (-p[0], -p[1], -p[2])
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return (pitch, yaw, 0)


# The golden bullet's camera, a child of the bullet: it swings from behind
# the bullet round to its side, always looking at it.
CAM_PATH = [(0.0, (0.0, 0.25, -1.6)), (1.0, (0.9, 0.3, -1.1)), (2.0, (1.4, 0.2, 0.0)), (2.9, (1.1, 0.15, 0.9))]
OWN = {
    "camera/cam_anim1": dict(length=2.9, wrap="clamp_forever",
                             keys=[(t, p, look_at_origin(p), None) for t, p in CAM_PATH]),
    # A gun mount swinging round into place when it is taken.
    "mount/start_anim": dict(length=1.0, wrap="clamp_forever",
                             keys=[(0.0, None, (0, -90, 0), None), (0.7, None, (0, 6, 0), None),
                                   (1.0, None, (0, 0, 0), None)]),
    # A level button that has just been unlocked pulses.
    "ui/new_level": dict(length=0.8, wrap="loop",
                         keys=[(0.0, None, None, (1, 1, 1)), (0.4, None, None, (1.15, 1.15, 1)),
                               (0.8, None, None, (1, 1, 1))]),
}

# Clips that switch children on and off (track path -> [(time, shown)]).
SWITCHES = {
    # The scope's fade: three dark layers go one after another, so the view clears in steps.
    "ui/scope_fade": dict(length=0.24, wrap="once", tracks={
        "shade_1": [(0.0, True), (0.18, False)], "shade_2": [(0.0, True), (0.12, False)],
        "shade_3": [(0.0, True), (0.06, False)]}),
}


def r(v):
    out = round(v, 4)
    return 0.0 if out == 0 else out


def vec(v):
    return [r(x) for x in v]


def compact(keys):
    """One key when every key holds the same value."""
    return keys[:1] if all(k[1] == keys[0][1] for k in keys) else keys


def humanoid_clip(desc):
    rotations = {b: [] for b in BONES}
    hips = []
    for key in desc["keys"]:
        t, p = key[0], dict(key[1])
        ground = key[2] if len(key) > 2 else desc.get("ground")
        offset = p.pop("hips_offset", (0, 0, 0))
        for b in BONES:
            rotations[b].append([r(t), vec(p.get(b, (0, 0, 0)))])
        hips.append([r(t), vec(grounded_hips(p, offset, ground))])
    tracks = [{"path": path(b), "rotation": compact(rotations[b])} for b in BONES]
    tracks[0]["position"] = compact(hips)
    return {"length": desc["length"], "wrap": desc["wrap"], "tracks": tracks}


def rest_clip():
    tracks = [{"path": path(b), "position": [[0.0, vec(OFFSET[b])]], "rotation": [[0.0, [0.0, 0.0, 0.0]]]}
              for b in BONES]
    return {"length": 1.0, "wrap": "clamp_forever", "tracks": tracks}


def gun_clip(desc):
    return {"length": desc["length"], "wrap": desc["wrap"], "tracks": [{
        "path": "gun",
        "position": compact([[r(t), vec(p)] for t, (p, _) in desc["keys"]]),
        "rotation": compact([[r(t), vec(e)] for t, (_, e) in desc["keys"]]),
    }]}


def own_clip(desc):
    track = {"path": ""}
    for i, channel in ((1, "position"), (2, "rotation"), (3, "scale")):
        keys = [[r(k[0]), vec(k[i])] for k in desc["keys"] if k[i] is not None]
        if keys:
            track[channel] = compact(keys)
    return {"length": desc["length"], "wrap": desc["wrap"], "tracks": [track]}

def switch_clip(desc):
    tracks = [{"path": path, "active": [[r(t), on] for t, on in keys]} for path, keys in desc["tracks"].items()]
    return {"length": desc["length"], "wrap": desc["wrap"], "tracks": tracks}


def text(clip, note):
    lines = ["// " + note, "{"]
    lines.append('  "length": %s,' % json.dumps(clip["length"]))
    lines.append('  "wrap": %s,' % json.dumps(clip["wrap"]))
    lines.append('  "tracks": [')
    for i, t in enumerate(clip["tracks"]):
        fields = ['"path": %s' % json.dumps(t["path"])]
        for ch in ("position", "rotation", "scale", "active"):
            if ch in t:
                fields.append('"%s": %s' % (ch, json.dumps(t[ch], separators=(", ", ": "))))
        lines.append("    {" + ", ".join(fields) + "}" + ("," if i + 1 < len(clip["tracks"]) else ""))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def outputs():
    note = "Generated by tools/make_animations.py: tune the pose tables there and run it."
    files = {"rest.json": text(rest_clip(), note + " The figure's rest layout.")}
    for name, desc in HUMANOID.items():
        files[name + ".json"] = text(humanoid_clip(desc), note)
    for name, desc in GUN.items():
        files[os.path.join("gun", name + ".json")] = text(gun_clip(desc), note)
    for name, desc in OWN.items():
        files[name + ".json"] = text(own_clip(desc), note)
    for name, desc in SWITCHES.items():
        files[name + ".json"] = text(switch_clip(desc), note)
    return files


def main(argv):
    check = "--check" in argv
    stale = []
    for rel, content in sorted(outputs().items()):
        target = os.path.join(OUT, rel)
        current = open(target).read() if os.path.exists(target) else None
        if current == content:
            continue
        if check:
            stale.append(rel)
        else:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w") as f:
                f.write(content)
            print("wrote", os.path.relpath(target, ROOT))
    if stale:
        print("out of date (run tools/make_animations.py):", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
