#!/usr/bin/env python3
"""Writes the mission's battlefields as environment templates.

Each battlefield is one object tree tagged "env": ground, buildings and cover,
explosive barrels, the player's firing post, the enemies' start points with a
wander route and an attack point for every start point, vehicle points, and
the level look (skies, ambient colours, fog).

    tools/make_battlefields.py            # writes assets/templates/env_*.json
    tools/make_battlefields.py --check    # fails when those files differ

The placement is seeded, so the output only changes when this file does.
"""
import argparse
import json
import math
import random
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MODELS = ROOT / "assets" / "models"
TEMPLATES = ROOT / "assets" / "templates"
HEADER = "// Made by tools/make_battlefields.py: change the tool, not this file.\n"

# The player's post stands here; the enemies come from +Z.
POST = (0.0, 0.0, -28.0)
POST_TOP = 4.25
FLOOR = 170.0  # edge of the walkable floor square
# Helicopters hover this high: their paratroopers' landing points sit this far below them
# (assets/templates/enemy_heli.json). Vehicle start points lie on the floor.
HELI_HEIGHT = 30.0


def model_bounds(name):
    """Axis-aligned bounds (centre, size) of a model's parts, rotations ignored."""
    text = (MODELS / f"{name}.json").read_text()
    parts = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))["parts"]
    lo = [math.inf] * 3
    hi = [-math.inf] * 3
    for p in parts:
        size = p.get("size", [1, 1, 1])
        pos = p.get("position", [0, 0, 0])
        for i in range(3):
            lo[i] = min(lo[i], pos[i] - size[i] / 2)
            hi[i] = max(hi[i], pos[i] + size[i] / 2)
    centre = [round((lo[i] + hi[i]) / 2, 3) for i in range(3)]
    extent = [round(hi[i] - lo[i], 3) for i in range(3)]
    return centre, extent


# What a shot meets on each model (the game takes everything else for dirt).
SURFACES = {"container": "metal", "crane": "metal", "barrel": "metal", "jeep": "metal", "crate": "wood",
            "watchtower": "wood", "pier": "wood", "tree": "wood", "pine": "wood"}
# Models whose shadow is a disc rather than their footprint: round things and trees (their crown).
ROUND_SHADOWS = {"barrel": 1.1, "tree": 0.55, "pine": 0.5, "palm": 0.45}


def blob_shadow(model, centre, size):
    """A soft dark patch under a prop: its footprint, or a disc for round things."""
    across, along, height = size[0] * 1.08, size[2] * 1.08, size[1]
    offset = [centre[0], centre[2]]
    box = model not in ROUND_SHADOWS
    if not box:
        across = along = round(max(size[0], size[2]) * ROUND_SHADOWS[model], 2)
    return {"type": "BlobShadow", "size": [round(across, 2), round(along, 2)], "offset": r3(offset),
            "box": box, "strength": 0.38, "height": round(min(height, 6.0), 2)}


def r3(v):
    return [round(float(x), 2) for x in v]


class Battlefield:
    def __init__(self, name, seed):
        self.name = name
        self.rng = random.Random(seed)
        self.children = []
        self.counts = {}
        # Decoration draws from its own generator: adding scenery never moves
        # the start points, routes and cover that come from `rng`.
        self.looks_rng = random.Random(seed * 7919 + 1)

    def _name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return f"{base}_{self.counts[base]}"

    def add(self, obj):
        self.children.append(obj)
        return obj

    def prop(self, model, pos, yaw=0.0, tag="blocker", color=None, scale=None, collider=True, shadow=True,
             surface=None):
        """A model with a box collider around it and its blob shadow on the ground."""
        obj = {"name": self._name(model), "tag": tag, "position": r3(pos), "rotation": [0, round(yaw, 1), 0]}
        if scale is not None:
            obj["scale"] = scale
        renderer = {"type": "MeshRenderer", "mesh": f"model:{model}"}
        if color:
            renderer["material"] = {"color": color}
        comps = [renderer]
        centre, size = model_bounds(model)
        if collider:
            comps.append({"type": "BoxCollider", "center": centre, "size": size})
        if shadow and pos[1] < 1:  # stacked and raised props lean on what is below them
            comps.append(blob_shadow(model, centre, size))
        surface = surface or SURFACES.get(model)
        if surface:
            comps.append({"type": "impact_surface", "kind": surface})
        obj["components"] = comps
        return self.add(obj)

    def rock(self, pos, size, seed, color="rock"):
        return self.add({
            "name": self._name("rock"), "tag": "blocker", "position": r3(pos),
            "rotation": [0, self.rng.randint(0, 359), 0], "scale": r3(size),
            "components": [{"type": "MeshRenderer", "mesh": f"rock:{seed}", "material": {"color": color}},
                           {"type": "SphereCollider", "radius": 0.5},
                           {"type": "BlobShadow", "size": [1.1, 1.1], "strength": 0.35, "height": 0.6,
                            "on": "world"}]})

    def scenery(self, model, pos, yaw=0.0, scale=None, color=None, shadow=True):
        """Decoration away from the fight: no collider, so neither shots, soldiers nor vehicles meet it."""
        return self.prop(model, pos, yaw, tag="Untagged", color=color, scale=scale, collider=False, shadow=shadow)

    def mesa(self, pos, size, seed, color="rock"):
        """A great rock on the horizon: a silhouette through the haze."""
        return self.add({"name": self._name("mesa"), "position": r3(pos),
                         "rotation": [0, self.looks_rng.randint(0, 359), 0],
                         "scale": r3(size),
                         "components": [{"type": "MeshRenderer", "mesh": f"rock:{seed}", "material": {"color": color}}]})

    def water(self, pos, size, shape="plane"):
        """A still water surface: a square plane (10 m a side before scaling) or a round pond."""
        mesh = "plane" if shape == "plane" else "cylinder:16"
        return self.add({"name": self._name("water"), "position": r3(pos), "scale": r3(size),
                         "components": [{"type": "MeshRenderer", "mesh": mesh, "material": {"color": "water"}}]})

    def barrel(self, pos):
        obj = self.prop("barrel", pos, self.rng.uniform(0, 360), tag="explosion_barrel")
        obj["components"].append({"type": "on_barrel_explode", "destroy_prefab": ["explosion_effect"]})
        return obj

    def ground(self, terrain, floor_color=None):
        """Hills around a flat play area, and the floor that soldiers walk on."""
        self.add({"name": "ground", "position": [0, 0, 20],
                  "components": [{"type": "MeshRenderer", "mesh": f"terrain:{terrain}"}]})
        self.add({"name": "floor", "position": [0, -0.5, 20],
                  "components": [{"type": "BoxCollider", "size": [FLOOR, 1, FLOOR], "walkable": True}]})

    def post(self):
        """The firing post, and a little cover and clutter in front of it for depth."""
        self.prop("firing_post", POST, tag="Untagged")
        rng = self.rng
        for x in (-9, 7):
            self.prop("sandbags", (x + rng.uniform(-1, 1), 0, POST[2] + rng.uniform(14, 18)), rng.uniform(-20, 20))
        for x in (-16, 13):
            self.prop("crate", (x, 0, POST[2] + rng.uniform(18, 24)), rng.uniform(0, 90))
        self.rock((rng.uniform(16, 22), 0.3, POST[2] + 26), (2.4, 1.4, 2.0), 5)

    def points(self, starts, wander, attacks, humvee_starts, humvee_ends, heli_starts, towers):
        """Start points and the point lists every start point needs."""
        kids = self.children
        for i, p in enumerate(starts):
            kids.append({"id": f"start_{i}", "name": f"start_{i}", "position": r3(p)})
        # Close behind the parapet, so that it stays below the view.
        kids.append({"id": "player_start", "name": "player_start", "position": [POST[0], POST_TOP, POST[2] + 1.0]})

        # Wander positions: the reservation list and one route per start point.
        wand_points = []
        routes = []
        for i, route in enumerate(wander):
            ids = []
            for j, p in enumerate(route):
                wid = f"wander_{i}_{j}"
                wand_points.append({"id": wid, "name": wid, "position": r3(p)})
                ids.append(f"#{wid}")
            routes.append({"id": f"route_{i}", "name": f"route_{i}",
                           "components": [{"type": "class_of_trans", "trasn": ids}]})
        kids.append({"name": "dest_wand", "tag": "dest_wand",
                     "components": [{"type": "position_distributor",
                                     "wandering_pos": [f"#{w['id']}" for w in wand_points]},
                                    {"type": "array_class_of_trans",
                                     "class_of_trans_array": [f"#route_{i}" for i in range(len(wander))]}],
                     "children": wand_points + routes})

        for holder in ("dest_pos", "dest_pos_active"):
            spots, lists = [], []
            for i, p in enumerate(attacks):
                aid = f"{holder}_{i}"
                # Every attack point is behind low cover: a soldier on the navigation mesh fires from it as from a blocker.
                spots.append({"id": aid, "name": aid, "position": r3(p),
                              "components": [{"type": "target_properties", "is_blocker": True}]})
                lists.append({"id": f"{holder}_list_{i}", "name": f"{holder}_list_{i}",
                              "components": [{"type": "class_of_trans", "trasn": [f"#{aid}"]}]})
            kids.append({"name": holder, "tag": holder,
                         "components": [{"type": "dest_positions", "dest_pos": [f"#{s['id']}" for s in spots],
                                         "array_class_of_trans": [f"#{l['id']}" for l in lists]}],
                         "children": spots + lists})

        for tag, pts in (("humvee_spawn_pos", humvee_starts), ("humvee_end_pos", humvee_ends),
                         ("heli_spawn_pos", heli_starts)):
            ids = [{"id": f"{tag}_{i}", "name": f"{tag}_{i}", "position": r3(p)} for i, p in enumerate(pts)]
            kids.append({"name": tag, "tag": tag,
                         "components": [{"type": "class_of_trans", "trasn": [f"#{x['id']}" for x in ids]}],
                         "children": ids})
        for i, (p, yaw) in enumerate(towers):
            kids.append({"id": f"tower_pos_{i}", "name": f"tower_pos_{i}", "position": r3(p),
                         "rotation": [0, yaw, 0]})
        self.start_count = len(starts)
        self.tower_count = len(towers)

    def write(self, look, level_elements, is_static=True):
        sun_rotation, sun_color = look["sun"]
        self.children.insert(0, {"id": "sun", "name": "sun", "rotation": sun_rotation,
                                 "components": [{"type": "Light", "color": sun_color, "intensity": 1.0}]})
        env = {
            "name": self.name,
            "tag": "env",
            "components": [
                {"type": "array_start_pos", "array_enemy_pos": [f"#start_{i}" for i in range(self.start_count)],
                 "level_elements": level_elements, "player_start_pos": "#player_start",
                 "should_not_fog": look.get("should_not_fog", False), "is_static": is_static},
                {"type": "env_start_meta", "skyboxes": look["skies"], "ambient_color": look["ambient"],
                 "start_effects_type": "random_after", "random_after_no": 10,
                 "public_seq_array": look["sequence"], "fog_value": "use_fog",
                 "fog_intial_value": look["fog"][0], "fog_final_value": look["fog"][1], "dir_light": "#sun"},
                {"type": "Wave_manager", "tower_pos": [f"#tower_pos_{i}" for i in range(self.tower_count)]},
                {"type": "env_component_toner"},
            ],
            "children": self.children,
        }
        return HEADER + json.dumps(env, indent=1) + "\n"


def spread_starts(rng, count, x_span, z_near, z_far):
    starts = []
    for i in range(count):
        x = -x_span + 2 * x_span * (i + 0.5) / count + rng.uniform(-3, 3)
        starts.append((x, 0, rng.uniform(z_near, z_far)))
    return starts


def routes_and_attacks(rng, starts, cover):
    """Two wander points near each start point; the attack point behind the nearest low cover."""
    wander = []
    for (x, _, z) in starts:
        wander.append([(x + rng.uniform(-7, 7), 0, z + rng.uniform(-6, 2)),
                       (x + rng.uniform(-7, 7), 0, z + rng.uniform(-10, -3))])
    attacks = []
    for (x, _, z) in starts:
        cx, cz = min(cover, key=lambda c: (c[0] - x) ** 2 + (c[1] - z) ** 2)
        attacks.append((cx + rng.uniform(-1, 1), 0, cz + 1.4))  # the side away from the player
    return wander, attacks


def desert():
    b = Battlefield("env_desert", 11)
    rng = b.rng
    b.ground("seed=4,size=420,height=18,roughness=0.5,flat=95,cells=56,ground=1")
    b.post()
    # The compound: a walled yard of houses and barracks with a watchtower.
    for x in range(-28, 29, 4):
        if abs(x) > 4:
            b.prop("wall", (x, 0, 48), 0)
    for z in range(52, 80, 4):
        b.prop("wall", (-30, 0, z), 90)
        b.prop("wall", (30, 0, z), 90)
    b.prop("barracks", (-14, 0, 70), 0)
    b.prop("barracks", (12, 0, 72), 0)
    b.prop("house", (-18, 0, 58), 90)
    b.prop("house", (20, 0, 60), 90)
    b.prop("watchtower", (0, 0, 78), 0)
    b.prop("jeep", (6, 0, 56), 35, collider=True)
    # Cover in front of the compound.
    cover = [(-22, 22), (-9, 28), (4, 20), (16, 30), (27, 24), (-3, 38), (12, 42)]
    for (x, z) in cover:
        b.prop("sandbags", (x, 0, z), rng.uniform(-12, 12))
    for (x, z) in [(-14, 35), (8, 33), (22, 40), (-26, 40)]:
        b.prop("crate", (x, 0, z), rng.uniform(0, 90))
        b.prop("crate", (x + 1.1, 0, z + 0.2), rng.uniform(0, 90))
    for (x, z) in [(-12, 24), (9, 22), (-4, 52), (18, 52), (-20, 66)]:
        b.barrel((x, 0, z))
    for (x, z) in [(-45, 30), (48, 44), (-52, 70), (40, 86), (-34, 92)]:
        b.prop("tree", (x, 0, z), rng.uniform(0, 360), tag="Untagged", collider=False)
    for i, (x, z, s) in enumerate([(-40, 10, 3), (38, 15, 4), (55, 60, 5), (-60, 55, 4)]):
        b.rock((x, 0.4, z), (s, s * 0.6, s), 30 + i)
    # The town behind the compound and its market outside the walls; an oasis
    # of palms on the right; ruins on the flanks; mesas on the horizon.
    b.scenery("dome_house", (-8, 0, 97), 0)
    b.scenery("dome_house", (24, 0, 104), 180)
    b.scenery("house", (-26, 0, 102), 10)
    for (x, z, yaw) in [(-37, 56, 90), (-37, 62, 90), (-37, 68, 90), (37, 64, -90), (37, 70, -90)]:
        b.scenery("awning", (x, 0, z), yaw)
    b.water((58, 0.03, 78), (16, 0.06, 11), shape="round")
    for (x, z) in [(-40, 20), (-45, 27), (48, 68), (64, 72), (52, 88), (68, 86), (42, 96), (-40, 90), (-52, 74)]:
        b.scenery("palm", (x, 0, z), b.looks_rng.uniform(0, 360))
    b.scenery("ruin", (-52, 0, 40), 20)
    b.scenery("ruin", (56, 0, 34), -35)
    for i, (x, z, w, h) in enumerate([(-150, 150, 46, 40), (-55, 178, 36, 34), (62, 182, 54, 38), (155, 146, 42, 44)]):
        b.mesa((x, h * 0.3, z), (w, h, w * 0.8), 90 + i, color="#b87a52")  # the rock mesh is centred
    starts = spread_starts(rng, 6, 24, 54, 74)
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             humvee_starts=[(-70, 0, 98), (70, 0, 98)], humvee_ends=[(-10, 0, 40), (12, 0, 36)],
             heli_starts=[(-45, HELI_HEIGHT, 100), (45, HELI_HEIGHT, 105)],
             towers=[((-24, 0, 76), 180), ((24, 0, 76), 180), ((0, 0, 86), 180)])
    look = {"skies": ["desert_haze", "clear_day", "dusk"],
            "ambient": [[0.78, 0.7, 0.58, 1], [0.62, 0.66, 0.7, 1], [0.66, 0.5, 0.44, 1]],
            "sequence": [0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 1],
            "fog": [0.002, 0.003], "sun": ([48, -25, 0], [1.0, 0.95, 0.84, 1])}
    return b.write(look, level_elements=[0, 0])


def harbour():
    b = Battlefield("env_harbour", 23)
    rng = b.rng
    b.ground("seed=9,size=420,height=4,roughness=0.4,flat=104,cells=48,ground=0")
    # Over the low ground past the quay; only the far hills rise through it, as a coast.
    b.add({"name": "sea", "position": [0, 0.7, 250], "scale": [42, 1, 31.6],  # the plane mesh is 10 m square
           "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "water"}}]})
    b.post()
    for i, x in enumerate(range(-40, 41, 20)):
        b.prop("pier", (x, -0.2, 86), 0, tag="Untagged")
    b.prop("crane", (-18, 0, 84), 0, tag="Untagged")
    b.prop("crane", (22, 0, 84), 0, tag="Untagged")
    colors = ["barrel_red", "[0.2, 0.38, 0.62]", "[0.25, 0.5, 0.3]", "[0.85, 0.5, 0.15]", "concrete"]
    palette = [c if not c.startswith("[") else json.loads(c) for c in colors]
    # Container rows: stacks of one to three.
    cover = []
    for row_z, xs in ((30, (-26, -12, 10, 24)), (50, (-30, -4, 18)), (66, (-20, 6, 30))):
        for x in xs:
            yaw = 90 if rng.random() < 0.5 else 0
            height = rng.choice((1, 1, 2, 3)) if row_z > 30 else 1
            for level in range(height):
                b.prop("container", (x, 2.6 * level, row_z), yaw, color=rng.choice(palette))
    # Soldiers fight from low cover only, so that they show when they rise to fire.
    # Placed in the lanes between the container rows, in sight of the post.
    for (x, z) in [(-18, 22), (2, 18), (16, 24), (-19, 40), (-1, 42), (19, 40)]:
        b.prop("sandbags", (x, 0, z), rng.uniform(-10, 10))
        cover.append((x, z))
    for (x, z) in [(-8, 40), (6, 44), (-22, 58), (26, 60), (0, 74)]:
        b.barrel((x, 0, z))
    for (x, z) in [(-6, 28), (30, 40), (-34, 42)]:
        b.prop("crate", (x, 0, z), rng.uniform(0, 90))
    b.prop("barracks", (-44, 0, 60), 90)
    b.prop("house", (44, 0, 50), 90)
    # The quay's concrete under the fight, a ship at the piers, sheds and
    # tanks on the flanks, lamps along the edge, a lighthouse off the point.
    b.add({"name": "quay", "position": [0, 0.01, 24], "scale": [17, 1, 13.6],
           "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#8f8d86"}}]})
    # Painted lanes between the container rows and along the quay's edge.
    for (x, z, length, across) in [(0, 80, 150, False), (-38, 36, 90, True), (38, 36, 90, True)]:
        size = [length / 10, 1, 0.05] if not across else [0.05, 1, length / 10]
        b.add({"name": b._name("quay_line"), "position": [x, 0.02, z], "scale": size,
               "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#d8b030"}}]})
    b.scenery("cargo_ship", (4, 0, 104), 0, shadow=False)
    b.scenery("lighthouse", (96, 0, 150), 0, shadow=False)
    b.scenery("warehouse", (-66, 0, 4), 90)
    b.scenery("warehouse", (68, 0, -2), -90)
    for z in (22, 40):
        b.scenery("fuel_tank", (-98, 0, z), 0)
    for x in (-60, -30, 30, 60):
        b.scenery("lamp_post", (x, 0, 82), 180)
    starts = spread_starts(rng, 6, 28, 56, 76)
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             # A humvee stops 5 to 14 m short of its end: off the end points' approaches
             # no container stack hides it whole.
             humvee_starts=[(-80, 0, 70), (80, 0, 70)], humvee_ends=[(-14, 0, 40), (14, 0, 40)],
             # Between the container stacks: both paratroopers land in sight of the post.
             heli_starts=[(-20, HELI_HEIGHT, 96), (7, HELI_HEIGHT, 96)],
             towers=[((-36, 0, 72), 180), ((36, 0, 72), 180), ((0, 0, 80), 180)])
    look = {"skies": ["clear_day", "overcast", "dusk"],
            "ambient": [[0.6, 0.66, 0.72, 1], [0.62, 0.64, 0.66, 1], [0.64, 0.5, 0.46, 1]],
            "sequence": [0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 1],
            "fog": [0.003, 0.005], "sun": ([40, 30, 0], [1.0, 0.96, 0.88, 1])}
    return b.write(look, level_elements=[0, 0])


def mountain_pass():
    b = Battlefield("env_pass", 37)
    rng = b.rng
    b.ground("seed=21,size=420,height=42,roughness=0.55,flat=78,cells=64,ground=2")
    b.post()
    b.prop("watchtower", (-22, 0, 62), 20)
    b.prop("watchtower", (24, 0, 58), -15)
    b.prop("barracks", (0, 0, 76), 0)
    b.prop("house", (-30, 0, 44), 70)
    cover = [(-20, 24), (-6, 30), (8, 22), (20, 32), (-12, 46), (12, 46)]
    for (x, z) in cover:
        b.prop("sandbags", (x, 0, z), rng.uniform(-15, 15))
    for (x, z) in [(-4, 40), (30, 42)]:
        b.prop("wall", (x, 0, z), rng.uniform(-10, 10))
        cover.append((x, z))
    for (x, z) in [(-16, 36), (4, 52), (18, 40), (-8, 64)]:
        b.barrel((x, 0, z))
    for (x, z) in [(10, 66), (-18, 70)]:
        b.prop("crate", (x, 0, z), rng.uniform(0, 90))
    for i in range(18):
        side = -1 if i % 2 else 1
        x = side * rng.uniform(36, 62)
        z = rng.uniform(-10, 110)
        b.prop("pine", (x, 0, z), rng.uniform(0, 360), tag="Untagged", collider=False)
    for i in range(9):
        x = rng.uniform(-34, 34)
        z = rng.uniform(10, 80)
        if min((x - cx) ** 2 + (z - cz) ** 2 for cx, cz in cover) < 30:
            continue
        s = rng.uniform(1.5, 3.2)
        b.rock((x, s * 0.2, z), (s, s * 0.7, s), 60 + i)
    # The outpost around the fight: cabins and a camp of tents at the back, a
    # radio mast, rail fences along the flanks.
    b.scenery("cabin", (-42, 0, 72), 30)
    b.scenery("cabin", (40, 0, 84), -20)
    for (x, z, yaw) in [(28, 96, 10), (36, 90, 25), (-30, 96, -10)]:
        b.scenery("tent", (x, 0, z), yaw)
    b.scenery("radio_mast", (-54, 0, 96), 0)
    for z in range(14, 66, 4):
        b.scenery("fence", (-35, 0, z), 90, shadow=False)
        b.scenery("fence", (35, 0, z), 90, shadow=False)
    # Pines in clumps just outside the fences and behind the barracks, and
    # patches of old snow on the field.
    looks = b.looks_rng
    for (cx, cz) in [(-42, 18), (-44, 48), (42, 30), (45, 58), (16, 92), (24, 84)]:
        for _ in range(3):
            b.scenery("pine", (cx + looks.uniform(-4, 4), 0, cz + looks.uniform(-4, 4)), looks.uniform(0, 360),
                      scale=round(looks.uniform(0.8, 1.25), 2))
    for _ in range(10):
        x, z = looks.uniform(-32, 32), looks.uniform(-10, 80)
        b.add({"name": b._name("snow"), "position": r3((x, 0.02, z)),
               "rotation": [0, round(looks.uniform(0, 360), 1), 0],
               "scale": r3((looks.uniform(2, 5), 0.02, looks.uniform(1.5, 3.5))),
               "components": [{"type": "MeshRenderer", "mesh": "cylinder:9", "material": {"color": "snow"}}]})
    starts = spread_starts(rng, 6, 22, 58, 72)
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             humvee_starts=[(0, 0, 100), (-14, 0, 98)], humvee_ends=[(-6, 0, 36), (8, 0, 34)],
             # Clear of the watchtowers and the house: the paratroopers land in sight of the post.
             heli_starts=[(-44, HELI_HEIGHT, 100), (48, HELI_HEIGHT, 104)],
             towers=[((-22, 5.2, 62), 180), ((24, 5.2, 58), 180), ((0, 0, 84), 180)])
    look = {"skies": ["mountain_clear", "overcast", "dusk"],
            "ambient": [[0.6, 0.68, 0.78, 1], [0.6, 0.62, 0.66, 1], [0.6, 0.5, 0.5, 1]],
            "sequence": [0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0],
            "fog": [0.004, 0.006], "sun": ([35, -60, 0], [1.0, 0.97, 0.9, 1])}
    return b.write(look, level_elements=[0, 0])


BATTLEFIELDS = {"env_desert": desert, "env_harbour": harbour, "env_pass": mountain_pass}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when the committed files differ")
    args = parser.parse_args()
    stale = []
    for name, make in BATTLEFIELDS.items():
        text = make()
        path = TEMPLATES / f"{name}.json"
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        print("out of date (run tools/make_battlefields.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
