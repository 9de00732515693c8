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

from levels import LEVELS, skies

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

# The behaviours of each soldier template that carry the spawn id (its route and attack point).
SPAWN_ID_FIELDS = {
    "enemy_level_soldier": ["enemy_movement2", "enemy_attacking_1"],
    "enemy_wave_soldier": ["enemy_movement_wave", "enemy_attacking_1"],
    "enemy_active_soldier": ["enemy_attacking_active_sol"],
    "enemy_boat_gunner": ["enemy_attacking_wave"],
}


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
        self.groups = []         # the wave manager's groups, shown one by one
        self.towers = []         # templates the wave manager places at the tower places
        self.components = []     # more components on the environment itself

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

    def ground(self, terrain, floor=FLOOR, centre_z=20):
        """Hills around a flat play area, and the floor that soldiers walk on."""
        self.add({"name": "ground", "position": [0, 0, centre_z],
                  "components": [{"type": "MeshRenderer", "mesh": f"terrain:{terrain}"}]})
        self.add({"name": "floor", "position": [0, -0.5, centre_z],
                  "components": [{"type": "BoxCollider", "size": [floor, 1, floor], "walkable": True}]})
        self.floor = (floor, centre_z)

    def on_floor(self, what, points):
        """Points a navigation agent starts from or heads for must lie on the
        floor: off it there is no navigation mesh, and the agent never moves."""
        size, centre_z = self.floor
        reach = size / 2 - 2.0  # the mesh keeps the agent radius off the floor's edge
        for p in points:
            if abs(p[0]) > reach or abs(p[2] - centre_z) > reach:
                raise SystemExit(f"{self.name}: the {what} {tuple(p)} lies off the walkable floor "
                                 f"({size} m square around z = {centre_z})")

    def post(self):
        """The firing post, and a little cover and clutter in front of it for depth."""
        self.prop("firing_post", POST, tag="Untagged")
        rng = self.rng
        for x in (-9, 7):
            self.prop("sandbags", (x + rng.uniform(-1, 1), 0, POST[2] + rng.uniform(14, 18)), rng.uniform(-20, 20))
        for x in (-16, 13):
            self.prop("crate", (x, 0, POST[2] + rng.uniform(18, 24)), rng.uniform(0, 90))
        self.rock((rng.uniform(16, 22), 0.3, POST[2] + 26), (2.4, 1.4, 2.0), 5)

    def points(self, starts, wander, attacks, humvee_starts, humvee_ends, heli_starts, towers,
               player_start=None, firing=()):
        """Start points and the point lists every spawn id needs.

        wander and attacks have one entry per spawn id: the start points take
        the first ids, soldiers placed in groups the ones after. An attack point
        is behind low cover; `firing` adds firing positions for the
        navigation-mesh soldiers alone: ((x, y, z), None) behind a blocker, or
        ((x, y, z), (side x, y, z)) at a pillar with the side to step out to."""
        self.on_floor("humvee start point", humvee_starts)
        self.on_floor("humvee end point", humvee_ends)
        kids = self.children
        for i, p in enumerate(starts):
            kids.append({"id": f"start_{i}", "name": f"start_{i}", "position": r3(p)})
        # Close behind the parapet, so that it stays below the view.
        start = player_start or (POST[0], POST_TOP, POST[2] + 1.0)
        kids.append({"id": "player_start", "name": "player_start", "position": r3(start)})

        # Wander positions: the reservation list and one route per spawn id.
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
            if holder == "dest_pos":
                for i, (p, side) in enumerate(firing):
                    fid = f"firing_{i}"
                    props = {"type": "target_properties", "is_blocker": side is None, "is_pillar": side is not None}
                    spot = {"id": fid, "name": fid, "position": r3(p), "components": [props]}
                    if side is not None:
                        props["pillar_new_destination"] = f"#{fid}_side"
                        spot["children"] = [{"id": f"{fid}_side", "name": "side",
                                             "position": r3([side[k] - p[k] for k in range(3)])}]
                    spots.append(spot)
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

    def group(self, soldiers, vehicles=()):
        """A group of soldiers (template, spawn id, position, yaw) that the
        wave manager shows later; vehicles are other objects of the group."""
        index = len(self.groups)
        kids = []
        for template, spawn_id, pos, yaw in soldiers:
            obj = {"instance": template, "position": r3(pos), "rotation": [0, round(yaw, 1), 0]}
            behaviours = SPAWN_ID_FIELDS[template]
            if spawn_id is not None:
                obj["set"] = {b: {"my_spawn_id_is": spawn_id} for b in behaviours}
            kids.append(obj)
        kids.extend(vehicles)
        self.groups.append({"id": f"group_{index}", "name": f"group_{index}", "active": False, "children": kids})

    def path(self, tag, points, origin=(0, 0, 0)):
        """A ride's waypoints (or an advance's stand points): (position, speed_giver fields)."""
        kids = []
        for i, (p, giver) in enumerate(points):
            kids.append({"name": f"point_{i + 1}", "position": r3([p[k] - origin[k] for k in range(3)]),
                         "components": [{"type": "speed_giver", **giver}]})
        self.add({"name": tag, "tag": tag, "position": r3(origin), "children": kids})

    def vehicle(self, parts):
        """The parts of the player's vehicle: they join it at start (go_into_heli)."""
        for part in parts:
            part.setdefault("layer", 8)  # the player's own layer: no shot or soldier's sight stops on it
            part.setdefault("components", []).append({"type": "go_into_heli"})
            self.add(part)

    def write(self, look, level_elements, is_static=True):
        self.children.extend(self.groups)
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
                 "start_effects_type": "random_after", "random_after_no": len(LEVELS),
                 "public_seq_array": skies(self.name), "fog_value": "use_fog",
                 "fog_intial_value": look["fog"][0], "fog_final_value": look["fog"][1], "dir_light": "#sun"},
                {"type": "Wave_manager", "wave": [f"#{g['id']}" for g in self.groups], "tower": self.towers,
                 "tower_pos": [f"#tower_pos_{i}" for i in range(self.tower_count)]},
                {"type": "env_component_toner"},
                *self.components,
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
            "fog": [0.004, 0.006], "sun": ([35, -60, 0], [1.0, 0.97, 0.9, 1])}
    return b.write(look, level_elements=[0, 0])




def snow_base():
    """A snowbound base in the mountains: barracks and cabins behind a ring of
    walls, a radar mast, fuel tanks on skids, old tracks through the snow."""
    b = Battlefield("env_snowbase", 43)
    rng = b.rng
    b.ground("seed=31,size=440,height=46,roughness=0.55,flat=90,cells=64,ground=3")
    b.post()
    # The base: a wall with a gate toward the post, barracks and cabins inside.
    for x in range(-32, 33, 4):
        if abs(x) > 6:
            b.prop("wall", (x, 0, 56), 0, color="#d8dde2")
    for z in range(60, 92, 4):
        b.prop("wall", (-34, 0, z), 90, color="#d8dde2")
        b.prop("wall", (34, 0, z), 90, color="#d8dde2")
    b.prop("barracks", (-16, 0, 78), 0)
    b.prop("barracks", (14, 0, 82), 0)
    b.prop("cabin", (-24, 0, 64), 90)
    b.prop("watchtower", (26, 0, 64), -10)
    cover = [(-24, 22), (-10, 28), (4, 22), (18, 30), (-18, 42), (10, 44), (26, 44)]
    for i, (x, z) in enumerate(cover):
        b.prop("barrier" if i % 3 == 1 else "sandbags", (x, 0, z), rng.uniform(-15, 15))
    for (x, z) in [(-6, 36), (16, 38), (-28, 48), (2, 60)]:
        b.barrel((x, 0, z))
    for (x, z) in [(-12, 50), (20, 52)]:
        b.prop("crate", (x, 0, z), rng.uniform(0, 90))
        b.prop("crate", (x + 1.1, 0, z + 0.3), rng.uniform(0, 90))
    for i in range(6):
        x, z = rng.uniform(-40, 40), rng.uniform(8, 70)
        if min((x - cx) ** 2 + (z - cz) ** 2 for cx, cz in cover) < 40:
            continue
        s_ = rng.uniform(1.4, 2.6)
        b.rock((x, s_ * 0.2, z), (s_, s_ * 0.6, s_), 110 + i, color="#c9ced4")
    # Around it: the radar mast, tanks, tents, tracks in the snow, pines on the slopes.
    looks = b.looks_rng
    b.scenery("radio_mast", (-44, 0, 98), 0)
    for (x, z) in [(40, 96), (48, 88)]:
        b.scenery("fuel_tank", (x, 0, z), 90)
    for (x, z, yaw) in [(-46, 60, 20), (-50, 72, 35), (46, 50, -20)]:
        b.scenery("tent", (x, 0, z), yaw)
    for (x0, z0, x1, z1) in [(-4, -10, -2, 54), (2, -10, 4, 54), (-30, 100, 30, 104)]:
        length = math.hypot(x1 - x0, z1 - z0)
        b.add({"name": b._name("track"), "position": r3(((x0 + x1) / 2, 0.012, (z0 + z1) / 2)),
               "rotation": [0, round(math.degrees(math.atan2(x1 - x0, z1 - z0)), 1), 0],
               "scale": [0.08, 1, length / 10],
               "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#b9c0c8"}}]})
    for (cx, cz) in [(-52, 20), (-56, 44), (54, 26), (58, 70), (-30, 118), (20, 120), (62, 110)]:
        for _ in range(4):
            b.scenery("pine", (cx + looks.uniform(-6, 6), 0, cz + looks.uniform(-6, 6)), looks.uniform(0, 360),
                      scale=round(looks.uniform(0.8, 1.3), 2))
    starts = spread_starts(rng, 6, 24, 60, 76)
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             humvee_starts=[(-70, 0, 100), (70, 0, 96)], humvee_ends=[(-8, 0, 40), (10, 0, 36)],
             # Clear of the walls and the barracks: the paratroopers land in sight of the post.
             heli_starts=[(-40, HELI_HEIGHT, 96), (44, HELI_HEIGHT, 100)],
             towers=[((-20, 0, 70), 180), ((20, 0, 72), 180), ((0, 0, 88), 180)])
    look = {"skies": ["snowfall", "overcast", "mountain_clear"],
            "ambient": [[0.74, 0.77, 0.82, 1], [0.66, 0.68, 0.72, 1], [0.66, 0.72, 0.82, 1]],
            "fog": [0.005, 0.008], "sun": ([30, -50, 0], [0.95, 0.97, 1.0, 1])}
    return b.write(look, level_elements=[0, 0])

# ---- Levels that move the player, and compounds with their own kind of enemy --------------

def ellipse(cx, cz, rx, rz, count, y, start_deg=-90.0):
    """Points round an ellipse, counter-clockwise seen from above, from start_deg."""
    pts = []
    for k in range(count):
        a = math.radians(start_deg + 360.0 * k / count)
        pts.append((cx + rx * math.cos(a), y, cz + rz * math.sin(a)))
    return pts


def heli_rig(template, pos, yaw, overrides=None):
    """A placed helicopter under a rig of its own: brought down, it takes its rig with it."""
    heli = {"instance": template, "rotation": [0, yaw, 0]}
    if overrides:
        heli["set"] = overrides
    return {"name": f"{template}_rig", "position": r3(pos), "children": [heli]}


def waypoint(speed=6, **flags):
    return {"speed": speed, **flags}


def water(b, centre, size, y=0.3, color="water"):
    """A still water surface: the plane mesh is 10 m square."""
    b.add({"name": b._name("water"), "position": r3((centre[0], y, centre[1])),
           "scale": [size[0] / 10, 1, size[1] / 10],
           "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": color}}]})


def river(b, points, width):
    """A winding river: one water strip along each leg of the polyline."""
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        b.add({"name": b._name("river"), "position": r3(((x0 + x1) / 2, 0.06, (z0 + z1) / 2)),
               "rotation": [0, round(yaw, 1), 0], "scale": [width / 10, 1, (length + width * 0.6) / 10],
               "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "water"}}]})


def wander_and_attack(rng, at, cover_offset=(0, 0, 1.4)):
    """A soldier's two wander points around `at`, and its attack point behind the cover there."""
    x, y, z = at
    route = [(x + rng.uniform(-5, 5), y, z + rng.uniform(-4, 4)), (x + rng.uniform(-5, 5), y, z + rng.uniform(-4, 4))]
    attack = (x + cover_offset[0], y + cover_offset[1], z + cover_offset[2])
    return route, attack


def trees(b, count, x_range, z_range, keep_out, model="pine"):
    rng = b.rng
    placed = 0
    while placed < count:
        x, z = rng.uniform(*x_range), rng.uniform(*z_range)
        if keep_out(x, z):
            continue
        b.prop(model, (x, 0, z), rng.uniform(0, 360), tag="Untagged", collider=False)
        placed += 1


class Stations:
    """Spawn ids in order: each with its wander route and attack point (and a start point for the first ones)."""

    def __init__(self):
        self.starts, self.wander, self.attacks = [], [], []

    def start(self, at, route, attack):
        assert len(self.starts) == len(self.wander), "start points take the first spawn ids"
        self.starts.append(at)
        return self.add(route, attack)

    def add(self, route, attack):
        self.wander.append(route)
        self.attacks.append(attack)
        return len(self.wander) - 1


def valley_ride():
    """A helicopter ride round a river valley: the gunship flies in, then loops
    the valley while groups come out of the villages and the woods below."""
    b = Battlefield("env_valley", 51)
    rng = b.rng
    b.ground("seed=33,size=480,height=48,roughness=0.5,flat=125,cells=64,ground=0", floor=240, centre_z=0)
    river(b, [(-30, -130), (-18, -80), (6, -40), (14, 0), (-4, 40), (-20, 80), (-8, 130)], 12)
    for (x, z, yaw) in [(8, -38, 60), (10, 2, 90)]:
        b.prop("pier", (x, -0.3, z), yaw, tag="Untagged")  # footbridges
    # Two villages and a fuel depot on the valley floor.
    cover = []
    for (x, z, yaw) in [(-48, 22, 80), (-38, 38, 95), (-58, 44, 70), (46, -18, -90), (56, 0, -80), (40, 50, 180)]:
        b.prop("house", (x, 0, z), yaw)
    b.prop("barracks", (-30, 0, 60), 20)
    b.prop("watchtower", (58, 0, -34), 0)
    for (x, z) in [(20, 58), (26, 62)]:
        b.add({"instance": "fuel_tank", "position": [x, 0, z], "rotation": [0, 15, 0]})
    for (x, z) in [(-34, 12), (-22, 30), (30, -10), (50, 22), (-10, 58), (24, 40), (-44, -20), (0, -52), (36, -46)]:
        b.prop("sandbags", (x, 0, z), rng.uniform(-30, 30))
        cover.append((x, z))
    for (x, z) in [(-26, 18), (34, 4), (16, 52), (-8, -30)]:
        b.barrel((x, 0, z))
    trees(b, 40, (-115, 115), (-115, 115),
          lambda x, z: math.hypot(x / 95, z / 90) < 1.08 or abs(x - 14 * math.sin(z / 40)) < 10)
    for i in range(8):
        x, z = rng.uniform(-70, 70), rng.uniform(-70, 70)
        s_ = rng.uniform(2, 4)
        b.rock((x, s_ * 0.2, z), (s_, s_ * 0.7, s_), 70 + i)
    # The loop, 26 m above the floor, flown twice: the last waypoint of the
    # second lap is the fuel limit, the ride must have cleared the valley by then.
    loop = ellipse(0, 0, 88, 82, 12, 26.0)
    flags = {2: {"can_alert": True}, 5: {"interjection_point": True, "speed": 5}, 7: {"can_alert": True},
             9: {"interjection_point": True, "speed": 5}}
    laps = [(p, waypoint(**flags.get(i + 1, {}))) for i, p in enumerate(loop)] * 2
    laps[-1] = (laps[-1][0], waypoint(can_fail_level=True))
    b.path("heli_wandering_pos", laps,
           origin=(0, 26, 0))
    b.add({"name": "lookingpos", "tag": "lookingpos", "position": [0, 26, 0]})
    player_start = (loop[0][0], 26.0, loop[0][2] - 14)
    # Stations: two soldiers placed with the battlefield, then the groups' soldiers.
    st = Stations()
    for (x, z) in [(-8, -40), (10, -46)]:
        route, attack = wander_and_attack(rng, (x, 0, z), (-8 - x, 0, -52 - z + 1.4) if x < 0 else (26 - x, 0, -45 - z))
        st.start((x, 0, z), route, attack)
    # A group heads out of cover near the waypoint after the one that shows it.
    spots = [(40, -40), (58, 14), (34, 46), (-12, 62), (-46, 34), (-40, -24)]
    kinds = ["enemy_wave_soldier", "enemy_active_soldier", "enemy_wave_soldier",
             "enemy_active_soldier", "enemy_wave_soldier", "enemy_active_soldier"]
    for g, ((gx, gz), kind) in enumerate(zip(spots, kinds)):
        soldiers = []
        near = sorted(cover, key=lambda c: (c[0] - gx) ** 2 + (c[1] - gz) ** 2)[:2]
        for k in range(3 + g % 2):
            at = (gx + rng.uniform(-6, 6), 0, gz + rng.uniform(-6, 6))
            cx, cz = near[k % 2]
            route, _ = wander_and_attack(rng, at)
            # Behind the cover, on the side away from the valley's middle where the ride circles.
            d = math.hypot(cx, cz) or 1
            attack = (cx + 1.4 * cx / d + rng.uniform(-0.6, 0.6), 0, cz + 1.4 * cz / d)
            sid = st.add(route, attack)
            soldiers.append((kind, sid, at, rng.uniform(0, 360)))
        vehicles = []
        if g == 3:  # a gunship with its paratroopers comes out over the barracks
            vehicles.append(heli_rig("enemy_heli", (-20, HELI_HEIGHT, 40), 160))
        b.group(soldiers, vehicles)
    b.points(st.starts, st.wander, st.attacks,
             humvee_starts=[(-90, 0, 90)], humvee_ends=[(-40, 0, 40)],
             heli_starts=[(-30, HELI_HEIGHT, 50), (40, HELI_HEIGHT, 10)],
             towers=[((0, 0, 0), 0)], player_start=player_start)
    # The player's gunship: cabin and rotor join the ride; a wingman lifts off the pad behind.
    b.vehicle([{"name": "gunship_cabin", "components": [{"type": "MeshRenderer", "mesh": "model:gunship_cabin",
                                                          "cast_shadows": False}]},
               {"name": "gunship_rotor", "position": [0, 3.2, -0.3],
                "components": [{"type": "MeshRenderer", "mesh": "model:rotor", "cast_shadows": False},
                               {"type": "rotate", "rotate_along": "y", "speed": 13}]}])
    b.prop("helipad", (-22, 0, -112), 0, tag="Untagged", collider=False)
    b.add({"instance": "escort_helicopter", "position": [-22, 1.3, -112]})
    b.add({"name": "helipad_floor", "position": [-22, 0.1, -112],
           "components": [{"type": "BoxCollider", "size": [14, 0.2, 14]}]})
    # Clouds drift in over the valley, one every 20 s.
    b.add({"name": "cloud_maker", "position": [0, 52, 0],
           "components": [{"type": "Spawner", "ObjectSpawn": "cloud", "TimeSpawn": 20, "ObjectCount": 1000,
                           "Radiun": 120}]})
    b.components.append({"type": "wave_caller", "min_enemies": 1, "delay": 3})
    look = {"skies": ["clear_day", "mountain_clear", "overcast"],
            "ambient": [[0.6, 0.68, 0.74, 1], [0.6, 0.68, 0.78, 1], [0.6, 0.62, 0.66, 1]],
            "fog": [0.002, 0.003], "sun": ([42, 20, 0], [1.0, 0.96, 0.88, 1])}
    return b.write(look, level_elements=[0, 0], is_static=False)


BAY = {"name": "env_bay", "seed": 61, "terrain": "seed=14,size=480,height=32,roughness=0.5,flat=132,cells=56,ground=0",
       "water": "water", "shore": "sand", "house": "house", "crane": True, "trees": [("tree", 30)],
       "look": {"skies": ["clear_day", "dusk", "overcast"],
                "ambient": [[0.6, 0.67, 0.74, 1], [0.66, 0.52, 0.46, 1], [0.62, 0.64, 0.66, 1]],
                "fog": [0.002, 0.003], "sun": ([38, 150, 0], [1.0, 0.95, 0.86, 1])}}
JUNGLE = {"name": "env_jungle", "seed": 61, "terrain": "seed=52,size=480,height=40,roughness=0.6,flat=132,cells=64,ground=4",
          "water": "#4f6e58", "shore": "#6b5a3c", "house": "stilt_hut", "crane": False,
          "trees": [("palm", 40), ("tree", 50)],
          "look": {"skies": ["jungle_haze", "overcast", "dusk"],
                   "ambient": [[0.6, 0.68, 0.58, 1], [0.56, 0.62, 0.56, 1], [0.66, 0.54, 0.44, 1]],
                   "fog": [0.004, 0.006], "sun": ([55, 120, 0], [1.0, 0.95, 0.8, 1])}}


def bay_ride(theme=BAY):
    """A boat ride round a bay: island towers in the middle, gunners on the
    shores, piers and a village by the water."""
    b = Battlefield(theme["name"], theme["seed"])
    rng = b.rng
    b.ground(theme["terrain"], floor=240, centre_z=0)
    water(b, (0, 0), (300, 300), color=theme["water"])
    # Shores: raised ground round the north, east and west of the bay.
    shores = [((0, 92), (150, 30), 0), ((92, 10), (30, 120), 0), ((-92, 10), (30, 120), 0)]
    for (c, size, yaw) in shores:
        b.add({"name": b._name("shore"), "tag": "blocker", "position": [c[0], 0.6, c[1]], "rotation": [0, yaw, 0],
               "scale": [size[0], 1.2, size[1]],
               "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": theme["shore"]}},
                              {"type": "BoxCollider", "size": [1, 1, 1]}]})
    SH = 1.2  # shore height
    for (x, z, yaw) in [(-30, 96, 180), (-8, 100, 180), (24, 98, 170), (96, 30, -90), (-96, -20, 90)]:
        b.prop(theme["house"], (x, SH, z), yaw)
    for (x, z, yaw) in [(-40, 76, 0), (30, 76, 0), (76, -30, 90)]:
        b.prop("pier", (x, 0.2, z), yaw, tag="Untagged")
    if theme["crane"]:
        b.prop("crane", (50, SH, 92), 0, tag="Untagged")
    cover = []
    for (x, z) in [(-50, 80), (-20, 80), (10, 80), (40, 80), (80, 40), (80, 0), (80, -36), (-80, 40), (-80, 0),
                   (-80, -36)]:
        b.prop("sandbags", (x, SH, z), rng.uniform(-20, 20) + (90 if abs(x) > 60 else 0))
        cover.append((x, z))
    for (x, z) in [(-34, 84), (84, 18), (-84, 20)]:
        b.barrel((x, SH, z))
    for model, count in theme["trees"]:
        trees(b, count, (-125, 125), (-60, 125), lambda x, z: abs(x) < 78 and z < 78, model=model)
    # The loop on the water round the islands.
    loop = ellipse(0, 6, 56, 52, 10, 0.45)
    # The lookouts on the islands see the boat set off (waypoint 1) and again half-way round.
    flags = {1: {"can_alert": True}, 3: {"interjection_point": True, "speed": 5}, 6: {"can_alert": True},
             7: {"interjection_point": True, "speed": 5}}
    b.path("boat_wandering_pos", [(p, waypoint(**flags.get(i + 1, {}))) for i, p in enumerate(loop)],
           origin=(0, 0.45, 6))
    player_start = (loop[0][0], 0.45, loop[0][2] - 10)
    st = Stations()
    # Two soldiers on the east shore, in sight as the boat sets off.
    for (x, z) in [(82, -44), (80, -20)]:
        route, attack = wander_and_attack(rng, (x, SH, z), (80 - x, 0, -36 - z) if z < -30 else (80 - x, 0, 0 - z))
        st.start((x, SH, z), route, attack)
    spots = [(84, -30), (84, 8), (40, 86), (-44, 86), (-84, 30), (-84, -28)]
    for g, (gx, gz) in enumerate(spots):
        soldiers = []
        near = sorted(cover, key=lambda c: (c[0] - gx) ** 2 + (c[1] - gz) ** 2)[:2]
        for k in range(3):
            at = (gx + rng.uniform(-4, 4), SH, gz + rng.uniform(-4, 4))
            cx, cz = near[k % 2]
            d = math.hypot(cx, cz - 6) or 1
            attack = (cx + 1.3 * cx / d + rng.uniform(-0.5, 0.5), SH, cz + 1.3 * (cz - 6) / d)
            route, _ = wander_and_attack(rng, at)
            kind = "enemy_boat_gunner" if k < 2 else "enemy_active_soldier"
            soldiers.append((kind, st.add(route, attack), at, rng.uniform(0, 360)))
        b.group(soldiers)
    b.towers = ["island_tower", "island_tower"]
    b.points(st.starts, st.wander, st.attacks,
             humvee_starts=[(0, SH, 100)], humvee_ends=[(0, SH, 90)],
             heli_starts=[(-20, HELI_HEIGHT, 90), (20, HELI_HEIGHT, 90)],
             towers=[((-22, 0.3, 14), 150), ((24, 0.3, -2), 210), ((4, 0.3, 30), 180)], player_start=player_start)
    b.vehicle([{"name": "patrol_boat", "components": [{"type": "MeshRenderer", "mesh": "model:patrol_boat",
                                                        "cast_shadows": False}]}])
    b.components.append({"type": "wave_caller", "min_enemies": 1, "delay": 3})
    return b.write(theme["look"], level_elements=[0, 0], is_static=False)


def village_look(b):
    """The village's sun-bleached houses: no more than the street holds."""
    return {"skies": ["desert_haze", "clear_day", "dusk"],
            "ambient": [[0.78, 0.7, 0.58, 1], [0.62, 0.66, 0.7, 1], [0.66, 0.5, 0.44, 1]],
            "fog": [0.002, 0.003], "sun": ([50, -35, 0], [1.0, 0.95, 0.84, 1])}


def city_night(b):
    """A city block at night: the road down the street, lamps along the kerbs,
    lit windows, and the glow of the town beyond."""
    looks = b.looks_rng
    b.add({"name": "pavement", "position": [0, 0.005, 55], "scale": [7, 1, 22],  # the plane mesh is 10 m square
           "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#55585c"}}]})
    for z in range(-40, 151, 10):
        b.scenery("road", (0, 0.01, z), 0, shadow=False)
    for z in range(-30, 141, 22):
        for side in (-1, 1):
            b.scenery("lamp_post", (side * 10, 0, z + 11), 90 - 90 * side, shadow=False)
    # A second row of blocks behind the street's, and towers of the town on the skyline.
    for z in range(-20, 141, 26):
        for side in (-1, 1):
            b.scenery("apartment_block", (side * (38 + looks.uniform(0, 6)), 0, z), 90 * side,
                      scale=[1, round(looks.uniform(1.2, 2.2), 2), 1])
    for i in range(9):
        x = -120 + 30 * i + looks.uniform(-8, 8)
        b.scenery("apartment_block", (x, 0, 230 + looks.uniform(0, 40)), 180, shadow=False,
                  scale=[1.4, round(looks.uniform(2.5, 4.5), 2), 1.2])
    return {"skies": ["night", "night", "dusk"],
            "ambient": [[0.36, 0.4, 0.55, 1], [0.42, 0.42, 0.5, 1], [0.55, 0.42, 0.42, 1]],
            "fog": [0.004, 0.006], "sun": ([35, 150, 0], [0.55, 0.62, 0.8, 1])}


VILLAGE = {"name": "env_village", "seed": 71, "terrain": "seed=8,size=440,height=22,roughness=0.5,flat=110,cells=56,ground=1",
           "houses": ("house", "barracks"), "wall": None, "far": ("watchtower", (-6, 0, 140)),
           "cover": ("sandbags", "crate"), "look": village_look}
CITY = {"name": "env_city", "seed": 71, "terrain": "seed=19,size=440,height=16,roughness=0.45,flat=120,cells=56,ground=2",
        "houses": ("apartment_block", "warehouse"), "wall": "concrete_dark", "far": ("control_tower", (-6, 0, 150)),
        "cover": ("barrier", "crate"), "look": city_night}


def village_assault(theme=VILLAGE):
    """An assault up a street: the player runs from cover to cover, one stand
    point per wave, and the next group waits further up the street."""
    b = Battlefield(theme["name"], theme["seed"])
    rng = b.rng
    b.ground(theme["terrain"], floor=200, centre_z=30)
    # Houses along both sides of the street, walls between them.
    small, large = theme["houses"]
    for z in range(-30, 131, 22):
        for side in (-1, 1):
            b.prop(small if (z // 22) % 3 else large, (side * (17 + rng.uniform(0, 3)), 0, z), 90 * side)
    for z in range(-20, 131, 22):
        for side in (-1, 1):
            b.prop("wall", (side * 11.5, 0, z), 90, color=theme["wall"])
    far_model, far_at = theme["far"]
    b.prop(far_model, far_at, 0)
    # Cover in the street: the player's stand points behind some, the enemies' behind others.
    stands = [-22, 8, 38, 68, 98]
    for z in stands:
        b.prop("sandbags", (0, 0, z + 2.2), 0)
    enemy_cover = []
    low, box = theme["cover"]
    for z in range(28, 140, 15):
        x = rng.choice((-7, -4, 4, 7))
        if any(abs(z - s) < 6 for s in stands):
            continue
        b.prop(low if z % 2 else box, (x, 0, z), rng.uniform(-15, 15))
        enemy_cover.append((x, z))
    for (x, z) in [(5, 20), (-6, 52), (6, 84), (-5, 112)]:
        b.barrel((x, 0, z))
    b.prop("jeep", (6, 0, 46), 160)
    b.prop("jeep", (-7, 0, 104), 20)
    # The view turns all the way round at every stand point: a soldier the advance has passed can still be faced.
    b.path("player_move_points", [((0, 0, z), {}) for z in stands], origin=(0, 0, -40))
    st = Stations()
    for x in (-5, 5):
        at = (x, 0, 44 + rng.uniform(-3, 3))
        cx, cz = min(enemy_cover, key=lambda c: (c[0] - x) ** 2 + (c[1] - 44) ** 2)
        route, _ = wander_and_attack(rng, at)
        st.start(at, route, (cx, 0, cz + 1.4))
    for g in range(4):
        z0 = 66 + 28 * g
        soldiers = []
        for k in range(4):
            at = (rng.choice((-8, -3, 3, 8)) + rng.uniform(-1, 1), 0, z0 + rng.uniform(0, 10))
            cx, cz = min(enemy_cover, key=lambda c: (c[0] - at[0]) ** 2 + (c[1] - at[2]) ** 2 + (0 if c[1] > z0 - 8 else 1e4))
            route, _ = wander_and_attack(rng, at)
            kind = "enemy_active_soldier" if k == 3 and g % 2 else "enemy_level_soldier"
            soldiers.append((kind, st.add(route, (cx + rng.uniform(-0.5, 0.5), 0, cz + 1.4)), at, 180))
        b.group(soldiers)
    b.points(st.starts, st.wander, st.attacks,
             humvee_starts=[(0, 0, 126)], humvee_ends=[(0, 0, 108)],
             heli_starts=[(-20, HELI_HEIGHT, 150), (20, HELI_HEIGHT, 150)],
             towers=[((0, 0, 150), 180)], player_start=(0, 0, -40))
    b.components.append({"type": "wave_caller", "min_enemies": 1, "delay": 2})
    look = theme["look"](b)
    return b.write(look, level_elements=[0, 0])


def tower_compound():
    """A walled compound under watchtowers, its radio mast the prize; a
    transport drops paratroopers over the yard."""
    b = Battlefield("env_compound", 81)
    rng = b.rng
    b.ground("seed=27,size=420,height=38,roughness=0.5,flat=92,cells=60,ground=2")
    b.post()
    for x in range(-36, 37, 4):
        if abs(x) > 5:
            b.prop("wall", (x, 0, 44), 0)
        b.prop("wall", (x, 0, 100), 0)
    for z in range(48, 100, 4):
        b.prop("wall", (-38, 0, z), 90)
        b.prop("wall", (38, 0, z), 90)
    b.prop("barracks", (-22, 0, 90), 0)
    b.prop("house", (24, 0, 88), 0)
    b.add({"name": "radio_mast", "tag": "Enemy", "position": [10, 0, 80],
           "components": [{"type": "MeshRenderer", "mesh": "model:radio_mast"},
                          {"type": "BoxCollider", "center": [0, 11, 0], "size": [3, 22, 3]},
                          {"type": "enemy_damage_manager", "total_health": 400}]})
    b.prop("helipad", (-18, 0, 64), 0, tag="Untagged", collider=False)
    b.add({"instance": "parked_helicopter", "position": [-18, 0.2, 64], "rotation": [0, 30, 0]})
    cover = [(-20, 24), (-6, 30), (8, 22), (22, 30), (-26, 54), (0, 56), (26, 52), (-8, 74), (18, 70)]
    for (x, z) in cover:
        b.prop("sandbags", (x, 0, z), rng.uniform(-15, 15))
    for (x, z) in [(-14, 36), (14, 40), (30, 64), (-30, 72)]:
        b.barrel((x, 0, z))
    trees(b, 16, (-80, 80), (-20, 120), lambda x, z: abs(x) < 44 and z > 0 or abs(x) < 12)
    # The towers the wave manager puts up: three of these four places.
    towers = [((-28, 0, 58), 180), ((28, 0, 60), 180), ((-4, 0, 94), 180), ((32, 0, 94), 195)]
    b.towers = ["watch_post", "watch_post", "watch_post"]
    # A transport hovers over the yard with the paratroopers it dropped.
    paras = [(-12, 0, 30), (2, 0, 36), (16, 0, 28)]  # the open ground before the wall, in sight of the post
    for i, p in enumerate(paras):
        b.add({"instance": "enemy_paratrooper", "id": f"para_{i}", "position": r3(p), "rotation": [0, 180, 0]})
    b.add(heli_rig("enemy_transport", (3, 58, 36), 200,
                   {"heli_controller": {"enemy_in_tower": [f"#para_{i}" for i in range(len(paras))]}}))
    starts = [(-24, 0, 60), (-8, 0, 66), (8, 0, 64), (24, 0, 66)]
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             humvee_starts=[(-60, 0, 101)], humvee_ends=[(-10, 0, 40)],
             heli_starts=[(-40, HELI_HEIGHT, 96), (40, HELI_HEIGHT, 96)], towers=towers)
    look = {"skies": ["mountain_clear", "overcast", "dusk"],
            "ambient": [[0.6, 0.68, 0.78, 1], [0.6, 0.62, 0.66, 1], [0.6, 0.5, 0.5, 1]],
            "fog": [0.003, 0.005], "sun": ([40, -40, 0], [1.0, 0.97, 0.9, 1])}
    return b.write(look, level_elements=[1, 1])


def depot_yard(b):
    """Barracks and container stacks."""
    rng = b.rng
    b.prop("barracks", (-8, 0, 84), 0)
    b.prop("barracks", (22, 0, 84), 0)
    for (x, z, n) in [(40, 60, 2), (-54, 70, 1), (48, 92, 3)]:
        for level in range(n):
            b.prop("container", (x, 2.6 * level, z), 90, color=rng.choice(["barrel_red", "concrete"]))


def refinery_plant(b):
    """Storage tanks, a pipe bridge over the loading columns, a flare stack and
    a cracking tower; the columns carry the pipes the soldiers fight under."""
    looks = b.looks_rng
    for (x, z) in [(-8, 86), (16, 88)]:
        b.add({"instance": "fuel_tank", "position": [x, 0, z], "rotation": [0, 90, 0], "scale": [1.6, 1.6, 1.6]})
    for (x, z) in [(44, 62), (-54, 72), (50, 94)]:
        b.add({"instance": "fuel_tank", "position": [x, 0, z], "rotation": [0, 0, 0]})
    for y, color in [(4.6, "#8f8a80"), (5.3, "#b0503a")]:
        b.add({"name": b._name("pipe"), "position": [1, y, 60], "rotation": [0, 0, 90], "scale": [0.6, 44, 0.6],
               "components": [{"type": "MeshRenderer", "mesh": "cylinder:8", "material": {"color": color}}]})
    for (x, z, h) in [(-70, 110, 34), (70, 120, 28)]:
        b.add({"name": b._name("stack"), "position": [x, h / 2, z], "scale": [2.2, h, 2.2],
               "components": [{"type": "MeshRenderer", "mesh": "cylinder:10", "material": {"color": "#9a9a94"}}]})
    b.add({"name": "cracking_tower", "position": [-30, 14, 120], "scale": [7, 28, 7],
           "components": [{"type": "MeshRenderer", "mesh": "cylinder:12", "material": {"color": "#b8b4aa"}}]})
    b.add({"name": "flare", "position": [-70, 35, 110],
           "components": [{"type": "ParticleEmitter", "burst": 0, "rate": 14, "lifetime": [0.6, 1.1], "speed": [1.5, 3],
                           "direction": [0, 1, 0], "spread": 20, "size": [1.2, 2.4], "color": "#ffa040e0",
                           "end_color": "#ff602000", "blend": "add"}]})
    for x in range(-80, 81, 16):
        b.scenery("lamp_post", (x + looks.uniform(-1, 1), 0, 28), 0, shadow=False)


DEPOT = {"name": "env_depot", "seed": 91, "terrain": "seed=41,size=420,height=20,roughness=0.45,flat=100,cells=56,ground=0",
         "yard": depot_yard, "blocker": "sandbags", "trees": 14,
         "look": {"skies": ["clear_day", "overcast", "dusk"],
                  "ambient": [[0.62, 0.66, 0.7, 1], [0.62, 0.64, 0.66, 1], [0.64, 0.5, 0.46, 1]],
                  "fog": [0.002, 0.004], "sun": ([45, 35, 0], [1.0, 0.96, 0.88, 1])}}
REFINERY = {"name": "env_refinery", "seed": 91,
            "terrain": "seed=63,size=440,height=24,roughness=0.5,flat=104,cells=56,ground=1",
            "yard": refinery_plant, "blocker": "barrier", "trees": 4,
            "look": {"skies": ["dusk", "desert_haze", "overcast"],
                     "ambient": [[0.68, 0.52, 0.44, 1], [0.76, 0.68, 0.56, 1], [0.6, 0.6, 0.62, 1]],
                     "fog": [0.004, 0.006], "sun": ([18, 60, 0], [1.0, 0.72, 0.5, 1])}}


def depot(theme=DEPOT):
    """A yard on the navigation mesh: soldiers walk between reserved
    positions and fight from low cover and loading-dock pillars while traffic
    drives the roads through it."""
    b = Battlefield(theme["name"], theme["seed"])
    rng = b.rng
    b.ground(theme["terrain"])
    b.post()
    # Roads: one across the yard, one down its west side.
    for z in range(-60, 121, 10):
        b.prop("road", (-32, 0, z), 0, tag="Untagged", collider=False)
    for x in range(-80, 81, 10):
        b.prop("road", (x, 0.01, 34), 90, tag="Untagged", collider=False)
    theme["yard"](b)
    # The loading dock's columns, and the low cover of the yard.
    pillars = [(-14, 60), (-4, 60), (6, 60), (16, 60)]
    for (x, z) in pillars:
        b.prop("pillar", (x, 0, z), 0)
    blockers = [(-22, 48), (0, 46), (22, 48), (-12, 72), (12, 72)]
    for (x, z) in blockers:
        b.prop(theme["blocker"], (x, 0, z), rng.uniform(-10, 10))
    for (x, z) in [(-6, 40), (30, 50), (-26, 66)]:
        b.barrel((x, 0, z))
    trees(b, theme["trees"], (-90, 90), (-30, 120), lambda x, z: abs(x) < 60 and z > -10)
    firing = [((x, 0, z + 1.3), None) for (x, z) in blockers] + \
             [((x, 0, z + 1.2), (x + (2.0 if i % 2 else -2.0), 0, z + 0.2)) for i, (x, z) in enumerate(pillars)]
    starts = [(-20, 0, 78), (-4, 0, 92), (12, 0, 80), (28, 0, 74), (-30, 0, 90)]
    wander = [[(x + rng.uniform(-6, 6), 0, z + rng.uniform(-8, 0)), (x + rng.uniform(-6, 6), 0, z + rng.uniform(-14, -6))]
              for (x, _, z) in starts]
    attacks = [min(((bx, 0, bz + 1.3) for bx, bz in blockers), key=lambda a: (a[0] - x) ** 2 + (a[2] - z) ** 2)
               for (x, _, z) in starts]
    b.points(starts, wander, attacks,
             humvee_starts=[(-32, 0, 101)], humvee_ends=[(-30, 0, 20)],
             heli_starts=[(-40, HELI_HEIGHT, 100), (40, HELI_HEIGHT, 100)],
             towers=[((0, 0, 100), 180)], firing=firing)
    # Traffic: two cars up and down the west road, one along the cross road.
    for name, route in [("car_west", [(-34, 0, -50), (-34, 0, 110)]), ("car_east", [(-30, 0, 100), (-30, 0, -40)]),
                        ("car_cross", [(-70, 0, 32), (70, 0, 32)])]:
        ids = []
        for i, p in enumerate(route):
            ids.append(f"{name}_{i}")
            b.add({"id": f"{name}_{i}", "name": f"{name}_{i}", "position": r3(p)})
        yaw = math.degrees(math.atan2(route[1][0] - route[0][0], route[1][2] - route[0][2]))
        b.add({"instance": "traffic_car", "position": r3(route[0]), "rotation": [0, round(yaw, 1), 0],
               "set": {"moving_car_script": {"position": [f"#{i}" for i in ids]}}})
    return b.write(theme["look"], level_elements=[2, 2, 2, 2, 2])


def hilltop_valley(b):
    """Roads up the valley to the post, fuel tanks by them, a barracks and a house."""
    for z in range(0, 111, 10):
        b.prop("road", (-18 + z * 0.1, 0, z), 6, tag="Untagged", collider=False)
        b.prop("road", (22 - z * 0.12, 0.01, z), -7, tag="Untagged", collider=False)
    for (x, z, yaw) in [(-30, 46, 0), (34, 58, 20), (-2, 84, 90)]:
        b.add({"instance": "fuel_tank", "position": [x, 0, z], "rotation": [0, yaw, 0]})
    b.prop("barracks", (-40, 0, 88), 10)
    b.prop("house", (40, 0, 84), -15)
    return "sandbags"


def airfield_apron(b):
    """A runway across the field, taxiways to the hangars, parked jets, the tower."""
    looks = b.looks_rng
    b.add({"name": "runway", "position": [0, 0.01, 64], "scale": [30, 1, 3.2],  # the plane mesh is 10 m square
           "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#4a4d50"}}]})
    for x in range(-140, 141, 14):
        b.add({"name": b._name("runway_mark"), "position": [x, 0.02, 64], "scale": [0.6, 1, 0.08],
               "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#e8e4d8"}}]})
    for x in (-14, 12):
        b.add({"name": b._name("taxiway"), "position": [x, 0.015, 96], "scale": [1.2, 1, 6],
               "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#55585c"}}]})
    b.prop("hangar", (-40, 0, 118), 0)
    b.prop("hangar", (38, 0, 122), 0)
    b.prop("control_tower", (62, 0, 88), 0)
    for (x, z, yaw) in [(-40, 100, 180), (-12, 104, 170), (40, 104, 190)]:
        b.scenery("jet", (x, 0.8, z), yaw, scale=2.2)
    for (x, z, yaw) in [(-30, 46, 0), (34, 58, 20)]:
        b.add({"instance": "fuel_tank", "position": [x, 0, z], "rotation": [0, yaw, 0]})
    for x in range(-60, 61, 12):
        b.scenery("fence", (x + looks.uniform(-0.3, 0.3), 0, 140), 0, shadow=False)
    return "barrier"


HILLTOP = {"name": "env_hilltop", "seed": 101,
           "terrain": "seed=5,size=460,height=44,roughness=0.55,flat=105,cells=64,ground=1", "field": hilltop_valley,
           "trees": ("pine", 20),
           "look": {"skies": ["desert_haze", "dusk", "clear_day"],
                    "ambient": [[0.78, 0.7, 0.58, 1], [0.66, 0.5, 0.44, 1], [0.62, 0.66, 0.7, 1]],
                    "fog": [0.002, 0.003], "sun": ([40, 10, 0], [1.0, 0.94, 0.82, 1])}}
AIRFIELD = {"name": "env_airfield", "seed": 101,
            "terrain": "seed=44,size=480,height=30,roughness=0.5,flat=130,cells=64,ground=0", "field": airfield_apron,
            "trees": ("tree", 10),
            "look": {"skies": ["clear_day", "overcast", "dusk"],
                     "ambient": [[0.62, 0.66, 0.72, 1], [0.6, 0.62, 0.66, 1], [0.66, 0.52, 0.46, 1]],
                     "fog": [0.0025, 0.0035], "sun": ([42, -30, 0], [1.0, 0.96, 0.88, 1])}}


def hilltop(theme=HILLTOP):
    """A gun post over open ground: the player mans a two-weapon mount,
    machine gun and homing missiles, against humvees and gunships coming on."""
    b = Battlefield(theme["name"], theme["seed"])
    rng = b.rng
    b.ground(theme["terrain"])
    b.post()
    # The mount goes under the player's view; the rifles and their buttons are put away.
    b.add({"instance": "weapon_mount", "components": [{"type": "mounted_post", "hide_buttons": [
        "fire_btn", "zoom_btn", "zoom_in", "zoom_out", "switch_btn", "rounds", "radial_zoom"]}]})
    cover_model = theme["field"](b)
    cover = [(-22, 26), (-6, 32), (10, 28), (24, 34), (-14, 50), (14, 52)]
    for (x, z) in cover:
        b.prop(cover_model, (x, 0, z), rng.uniform(-15, 15))
    for (x, z) in [(-8, 44), (20, 46), (-26, 62)]:
        b.barrel((x, 0, z))
    model, count = theme["trees"]
    trees(b, count, (-90, 90), (-20, 130), lambda x, z: abs(x) < 34 and z < 110, model=model)
    starts = spread_starts(rng, 6, 24, 56, 76)
    wander, attacks = routes_and_attacks(rng, starts, cover)
    b.points(starts, wander, attacks,
             humvee_starts=[(-14, 0, 101), (10, 0, 101), (-40, 0, 100)],
             humvee_ends=[(-14, 0, 44), (12, 0, 40), (-30, 0, 50)],
             heli_starts=[(-36, HELI_HEIGHT, 96), (36, HELI_HEIGHT, 100)],
             towers=[((0, 0, 90), 180)])
    # The mount's guns stop simple soldiers and vehicles; the vehicles come on a timetable.
    b.components.append({"type": "vehicle_caller"})
    return b.write(theme["look"], level_elements=[1, 1, 1, 1, 1, 1])


# Each battlefield and the kind of level it is (README and docs/data.md name them).
BATTLEFIELDS = {
    "env_desert": (desert, "post"),
    "env_harbour": (harbour, "post"),
    "env_pass": (mountain_pass, "post"),
    "env_snowbase": (snow_base, "post"),
    "env_valley": (valley_ride, "helicopter ride"),
    "env_bay": (bay_ride, "boat ride"),
    "env_jungle": (lambda: bay_ride(JUNGLE), "boat ride"),
    "env_village": (village_assault, "assault chain"),
    "env_city": (lambda: village_assault(CITY), "assault chain"),
    "env_compound": (tower_compound, "tower compound"),
    "env_depot": (depot, "navigation-mesh compound"),
    "env_refinery": (lambda: depot(REFINERY), "navigation-mesh compound"),
    "env_hilltop": (hilltop, "mounted launcher post"),
    "env_airfield": (lambda: hilltop(AIRFIELD), "mounted launcher post"),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when the committed files differ")
    args = parser.parse_args()
    stale = []
    for name, (make, _kind) in BATTLEFIELDS.items():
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
