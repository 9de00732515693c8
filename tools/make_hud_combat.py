#!/usr/bin/env python3
"""Writes the combat HUD over the player's view, assets/templates/hud_combat.json.

The controls keep to the right-hand column and the left edge, clear of the weapon held at the
bottom right: WEAPON with the gun in hand and the ammunition under it, the scope, FIRE (repeats
while held) with the reload indicator in its place while a reload hides it, and on the left the
zoom strip between its - and + steps. The scope view is a round lens with a reticle; the hit
direction points to where the last hit came from. For a left-handed player the controls under the thumbs
(fire, the scope, the zoom strip and its steps) take their mirror places; with the colour-blind palette the
markers take its colours. The player template instances it and names its
buttons (tools/make_mission_scene.py places the player).

    tools/make_hud_combat.py            # writes the template
    tools/make_hud_combat.py --check    # fails when the committed file differs
"""
import json
import sys
from pathlib import Path

from make_mission_scene import INK, SAND, TRANSLATED, label, node, write_or_check

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "templates" / "hud_combat.json"
HEADER = ("// The combat controls over the player's view; the player template instances it.\n"
          "// Made by tools/make_hud_combat.py: change the tool, not this file.\n")

CLEAR = [0, 0, 0, 0]
FIRE_RED = [0.82, 0.16, 0.1, 0.85]
SCOPE_BLUE = [0.16, 0.36, 0.62, 0.85]
PANEL = [0.05, 0.06, 0.05, 0.55]
BRASS = "#d9b650"
BOTTOM_RIGHT, TOP_RIGHT, RIGHT, BOTTOM_LEFT = (1, 0), (1, 1), (1, 0.5), (0, 0)
# The colour-blind palette's colours for markers (safe_colour).
SAFE_YELLOW, SAFE_BLUE = [0.94, 0.89, 0.26, 1], [0.34, 0.71, 0.91, 1]
# Under the player's thumbs: mirrored across the screen for a left-handed player.
THUMB = {"type": "hand_side"}


def thumb(control):
    control["components"].append(dict(THUMB))
    return control


def safe(obj, colour):
    obj["components"].append({"type": "safe_colour", "safe": colour})
    return obj


def image(color, sprite=None, **extra):
    c = {"type": "Image", "color": color, **extra}
    if sprite:
        c["sprite"] = sprite
    return c


def picture(name, size, pos, sprite, color=INK, anchor=(0.5, 0.5), ident=None, active=True):
    return node(name, size, pos, anchor, [image(color, sprite, raycast_target=False)], ident=ident, active=active)


def band(name, anchor_min, anchor_max, size, pivot, color):
    """A plain area over part of its parent: anchors stretched, `size` added to their span."""
    return {"name": name, "components": [
        {"type": "RectTransform", "anchor_min": list(anchor_min), "anchor_max": list(anchor_max), "size": list(size),
         "pivot": list(pivot)}, image(color, raycast_target=False)]}


def bar(name, size, pos, color=(0, 0, 0, 1)):
    return node(name, size, pos, comps=[image(list(color), raycast_target=False)])


def round_button(name, caption, size, pos, anchor, color, comps=(), children=()):
    """A round control: a tinted disc with a light rim and its caption."""
    return node(name, (size, size), pos, anchor, [image(color, "disc"), {"type": "Button"}, *comps], children=[
        picture("rim", (size, size), (0, 0), "ring", [1, 1, 1, 0.55]),
        label("label", caption, 24, (size, 40)), *children])


def step_button(name, caption, pos):
    return node(name, (90, 56), pos, BOTTOM_LEFT, [image(PANEL), {"type": "Button"}],
                children=[label("label", caption, 34, (90, 56))])


def crosshair():
    """Four ticks round a gap and a dot: the aim point stays visible."""
    ticks = [bar(f"tick_{i}", size, pos, (1, 1, 1, 0.85)) for i, (size, pos) in enumerate(
        [((14, 3), (-15, 0)), ((14, 3), (15, 0)), ((3, 14), (0, -15)), ((3, 14), (0, 15))])]
    return node("non_scope", (0, 0), anchor="stretch", children=ticks + [bar("dot", (3, 3), (0, 0), (1, 1, 1, 0.9))])


def scope():
    """The lens: black round a circle of 800 with a darkening rim, a reticle with posts and mil dots."""
    black = [0, 0, 0, 1]
    kids = [
        band("left", (0, 0), (0.5, 1), (-400, 0), (0, 0.5), black),
        band("right", (0.5, 0), (1, 1), (-400, 0), (1, 0.5), black),
        band("top", (0, 0.5), (1, 1), (0, -400), (0.5, 1), black),
        band("bottom", (0, 0), (1, 0.5), (0, -400), (0.5, 0), black),
        picture("lens", (802, 802), (0, 0), "scope_mask", black),
    ]
    # Thin lines across the middle with a gap round the centre, thick posts toward the rim.
    for sign in (-1, 1):
        kids += [bar(f"line_h_{sign}", (340, 2), (sign * 210, 0)), bar(f"line_v_{sign}", (2, 340), (0, sign * 210)),
                 bar(f"post_h_{sign}", (150, 8), (sign * 325, 0)), bar(f"post_v_{sign}", (8, 150), (0, sign * 325))]
        for k in (1, 2, 3):
            kids += [bar(f"dot_h_{sign}_{k}", (6, 6), (sign * 60 * k, 0)),
                     bar(f"dot_v_{sign}_{k}", (6, 6), (0, sign * 60 * k))]
    kids.append(safe(bar("centre", (6, 6), (0, 0), (0.95, 0.12, 0.1, 1)), SAFE_YELLOW))
    root = node("scope", (0, 0), anchor="stretch", children=kids, active=False)
    root["tag"] = "zoom_panel"
    return root


def zoom_strip():
    """The zoom strip on the left, between its - (less) and + (more) steps."""
    strip = node("radial_zoom", (110, 360), (30, 170), BOTTOM_LEFT,
                 [image([1, 1, 1, 0.1]), {"type": "radial_slider_zoom", "_bar": "#radial_bar", "button": "#radial_knob"}],
                 children=[
                     node("bar", (0, 0), anchor="stretch", ident="radial_bar", comps=[image(
                         [1, 0.8, 0.3, 0.35], image_type="filled", fill_method="vertical", fill_origin=1,
                         fill_amount=0, raycast_target=False)]),
                     node("knob", (96, 14), (0, 173), ident="radial_knob",
                          comps=[image([1, 1, 1, 0.95], raycast_target=False)]),
                     label("hint", "ZOOM", 18, (110, 40), (0, -150), color=[1, 1, 1, 0.8])])
    return [thumb(strip), thumb(step_button("zoom_out", "-", (40, 540))), thumb(step_button("zoom_in", "+", (40, 104)))]


def weapon_button():
    """WEAPON with the gun in hand (its picture and name)."""
    return node("switch_btn", (190, 80), (-130, -30), TOP_RIGHT, [image(PANEL), {"type": "Button"}], children=[
        picture("icon", (150, 50), (0, 8), "weapon_sniper_rifle", SAND, ident="weapon_icon"),
        label("label", "WEAPON", 16, (190, 24), (0, -26), color=[1, 1, 1, 0.8])])


def ammunition():
    """Rounds ready, big, and what is left before a reload; the round icons below."""
    count = node("ammo", (220, 60), (-30, -122), TOP_RIGHT, [image(PANEL, raycast_target=False)], children=[
        # Not "rounds": a mounted post hides the round icons by that name and keeps its own count.
        label("rounds_ready", "0", 40, (110, 60), (-96, 0), (1, 0.5), ident="ammo_rounds", align="middle_right"),
        label("reserve", "/ 0", 24, (90, 60), (124, 0), (0, 0.5), ident="ammo_reserve", color=SAND,
              align="middle_left")])
    rounds = node("rounds", (200, 26), (-40, -190), TOP_RIGHT, [{
        "type": "clip_size_manager", "bullets": ["#round_frame"] + [f"#round_{i}" for i in range(1, 6)]}],
        children=[node("frame", (0, 0), anchor="stretch", ident="round_frame",
                       comps=[image([0, 0, 0, 0.3], raycast_target=False)])] +
        [node(f"round_{i}", (14, 20), (10 + 22 * (i - 1), 0), (0, 0.5), ident=f"round_{i}",
              comps=[image(BRASS, raycast_target=False)]) for i in range(1, 6)])
    return [count, rounds]


def fire_and_scope():
    fire = round_button("fire_btn", "FIRE", 170, (-40, -60), RIGHT, FIRE_RED, comps=[{"type": "continous_clicked"}])
    scope_button = round_button("zoom_btn", "SCOPE", 120, (-65, 100), RIGHT, SCOPE_BLUE)
    # Where FIRE is, while a reload hides it: a ring filling with the reload.
    reload = node("reloading", (170, 170), (-40, -60), RIGHT, ident="reloading", active=False, children=[
        picture("track", (170, 170), (0, 0), "disc", [0, 0, 0, 0.5]),
        node("progress", (170, 170), comps=[image([0.95, 0.8, 0.35, 0.9], "ring", image_type="filled",
                                                   fill_method="radial360", fill_origin=2, fill_amount=0,
                                                   raycast_target=False)], ident="reload_progress"),
        label("label", "RELOADING", 20, (170, 40), color=SAND)])
    return [thumb(fire), thumb(scope_button), thumb(reload)]


def hit_direction():
    """An arrow on a ring round the crosshair that turns toward the last hit's source."""
    arrow = safe(picture("arrow", (110, 55), (0, 190), "hit_arrow", [1, 0.2, 0.12, 1], ident="hit_arrow"), SAFE_YELLOW)
    return node("hit_direction", (0, 0), (0, 0), ident="hit_direction_pivot", children=[arrow], comps=[
        {"type": "hit_direction", "pivot": "#hit_direction_pivot", "arrow": "#hit_arrow"}])


def hit_marker():
    """Four diagonal ticks round the crosshair, shown by kind (body, head, kill) with a sound."""
    ticks = []
    for i, (x, y, turn) in enumerate([(-13, 13, -45), (13, 13, 45), (-13, -13, 45), (13, -13, -45)], start=1):
        tick = node(f"tick_{i}", (16, 3), (0, 0), ident=f"hit_tick_{i}", active=False,
                    comps=[image([1, 1, 1, 1], raycast_target=False)])
        tick["position"] = [x, y, 0]
        tick["rotation"] = [0, 0, turn]
        ticks.append(tick)
    return node("hit_marker", (60, 60), (0, 0), comps=[
        {"type": "AudioSource", "play_on_awake": False, "spatial_blend": 0},
        {"type": "hit_marker", "ticks": [f"#hit_tick_{i}" for i in range(1, 5)],
         "body_sound": "marker_body", "head_sound": "marker_head", "kill_sound": "marker_kill"}], children=ticks)


def hud():
    head_shot = node("head_shot", (360, 60), (0, 140), comps=[
        {"type": "diable_after", "disable_after": 1.5},
        {"type": "AudioSource", "play_on_awake": False, "spatial_blend": 0},
        {"type": "popup_scaling", "curve": "ease_in_out", "initial_scale_factor": 0.4, "final_scale_factor": 1,
         "is_sound_depended": True, "hit_sound": "popup_star"},
        {"type": "Text", "text": "HEAD SHOT", "font_size": 44, "alignment": "middle_center", "color": "#ff4030"},
        TRANSLATED, {"type": "safe_colour", "safe": SAFE_YELLOW}],
        active=False)
    return {"id": "hud_root", "name": "hud_combat", "components": [
        {"type": "Canvas", "sort_order": 1},
        {"type": "combat_hud", "rounds_text": "#ammo_rounds", "reserve_text": "#ammo_reserve",
         "reload_indicator": "#reloading", "reload_progress": "#reload_progress", "weapon_icon": "#weapon_icon",
         "weapon_sprites": ["weapon_sniper_rifle", "weapon_auto_rifle", "weapon_machine_gun", "weapon_launcher"]}],
        "children": [crosshair(), scope(), hit_direction(), head_shot, hit_marker(), *zoom_strip(), weapon_button(), *ammunition(),
                     *fire_and_scope()]}


def main():
    return write_or_check(OUT, HEADER + json.dumps(hud(), indent=1) + "\n", "make_hud_combat.py", __doc__)


if __name__ == "__main__":
    sys.exit(main())
