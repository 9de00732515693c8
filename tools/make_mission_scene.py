#!/usr/bin/env python3
"""Writes the mission scene, assets/scenes/assult_scene.json.

The scene holds every level: the player, the level tables of the mission start
and the wave spawner, and the in-mission interface (HUD, start, pause, results
and offer panels) laid out on the 1280 x 800 reference screen.

    tools/make_mission_scene.py            # writes the scene
    tools/make_mission_scene.py --check    # fails when the committed file differs
"""
import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENE = ROOT / "assets" / "scenes" / "assult_scene.json"
HEADER = ("// The mission: every level opens here; the level tables choose its battlefield and waves.\n"
          "// Made by tools/make_mission_scene.py: change the tool, not this file.\n")

LEVELS = 10
BATTLEFIELDS = ["env_desert", "env_harbour", "env_pass"]
GUNS = ["sniper_rifle", "auto_rifle", "machine_gun", "rocket_launcher"]

INK = [1, 1, 1, 1]
SAND = [0.86, 0.82, 0.66, 1]
CARD = [0.12, 0.15, 0.12, 0.92]
SHADE = [0.04, 0.06, 0.05, 0.6]
MODAL = [0.03, 0.04, 0.03, 1]
PANEL = [0, 0, 0, 0.45]
ORANGE = [0.85, 0.55, 0.12, 1]
OLIVE = [0.36, 0.42, 0.26, 0.95]
RED = [0.72, 0.16, 0.12, 1]
DARK = [0.1, 0.08, 0.04, 1]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    """Placed from an anchor point; the pivot is that same corner or edge unless told, so offsets run inward."""
    if anchor == "stretch":  # fills the parent, `size` gives the margins (negative) or growth
        r = {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": list(size)}
    else:
        r = {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor), "size": list(size),
             "pivot": list(pivot or anchor)}
    return r, [pos[0], pos[1], 0]


def node(name, size, pos=(0, 0), anchor=(0.5, 0.5), comps=(), children=(), ident=None, active=True, pivot=None):
    r, p = rect(size, pos, anchor, pivot)
    o = {"name": name, "position": p, "components": [r, *comps]}
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(value, size, color=INK, align="middle_center"):
    return {"type": "Text", "text": value, "font_size": size, "alignment": align, "color": color}


def label(name, value, size, box, pos=(0, 0), anchor=(0.5, 0.5), color=INK, align="middle_center", ident=None):
    return node(name, box, pos, anchor, [text(value, size, color, align)], ident=ident)


def button(name, caption, method, box, pos=(0, 0), anchor=(0.5, 0.5), color=ORANGE, ink=DARK, arg=None,
           font=30, ident=None, children=()):
    binding = {"target": "#gui", "method": method}
    if arg is not None:
        binding["arg"] = arg
    kids = [label("label", caption, font, (0, 0), anchor="stretch", color=ink)]
    return node(name, box, pos, anchor,
                [{"type": "Image", "color": color}, {"type": "Button", "on_click": [binding]}],
                children=kids + list(children), ident=ident)


def icon(name, sprite, size, pos=(0, 0), anchor=(0.5, 0.5), color=INK, ident=None):
    """A picture of assets/ui/ (white, tinted by `color`); it lets touches through."""
    return node(name, size, pos, anchor, [{"type": "Image", "color": color, "sprite": sprite, "raycast_target": False}],
                ident=ident)


def full(name, comps=(), children=(), ident=None, active=True):
    """A panel that fills the screen."""
    o = {"name": name, "components": list(comps)}
    if children:
        o["children"] = list(children)
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    return o


def card(name, size, title, children, ident, active=False, title_color=SAND, backdrop=SHADE):
    """A panel over the screen; a modal one (a question, a notice) hides what lies under it (MODAL)."""
    inner = [label("title", title, 40, (size[0] - 40, 60), (0, size[1] / 2 - 50), color=title_color)] + children
    return full(name, [{"type": "Image", "color": backdrop}],
                [node("card", size, comps=[{"type": "Image", "color": CARD}], children=inner)],
                ident=ident, active=active)


def escape(button_node):
    """Escape presses this button while it is the last one of its kind shown (util/escape_button)."""
    button_node["components"].append({"type": "escape_button"})
    return button_node


def start_panel():
    return full("start_panel", [{"type": "Image", "color": [0.04, 0.06, 0.05, 0.55]}], [
        node("card", (520, 330), comps=[{"type": "Image", "color": CARD}], children=[
            label("title", "LEVEL", 34, (480, 50), (0, 110), color=SAND),
            label("level_number", "1", 84, (480, 90), (0, 40), ident="level_number"),
            node("start_button", (300, 84), (0, -90), comps=[
                {"type": "Image", "color": ORANGE},
                {"type": "Button", "on_click": [{"target": "#starter", "method": "start_the_game"}]}],
                children=[full("label", [text("START", 38, DARK)])], ident="start_button"),
            escape(button("home", "HOME", "home_btn_pressed", (120, 44), (16, -16), (0, 1), color=OLIVE, ink=INK,
                          font=20))])],
        ident="start_panel")


def supply(name, caption, method, sprite, x, count_ident=None):
    kids = [icon("icon", sprite, (46, 46), (10, 0), (0, 0.5)),
            label("label", caption, 18, (116, 64), (-8, -4), (1, 0.5), align="middle_right")]
    if count_ident:
        kids.append(label("count", "0", 22, (44, 28), (-6, -4), (1, 1), ident=count_ident, align="middle_right"))
    return node(name, (180, 64), (x, 40), (0, 0),
                [{"type": "Image", "color": OLIVE}, {"type": "Button", "on_click": [{"target": "#gui", "method": method}]}],
                children=kids, ident=name)


def hud():
    """The HUD proper: health, armour, kills and what is left to fight, supplies and rockets, pause."""
    top_left = (0, 1)
    return full("ingame_penel", [], [
        node("health", (330, 40), (30, -30), top_left, [{"type": "Image", "color": PANEL}], children=[
            icon("icon", "icon_health", (30, 30), (6, 0), (0, 0.5), color=[0.95, 0.3, 0.25, 1]),
            node("bar", (280, 28), (42, 0), (0, 0.5), comps=[{"type": "Image", "color": [0.2, 0.05, 0.04, 0.8]}],
                 children=[node("fill", (0, 0), anchor="stretch", comps=[
                     {"type": "Image", "color": [0.78, 0.15, 0.12, 0.95], "image_type": "filled",
                      "fill_method": "horizontal", "fill_origin": 0, "fill_amount": 1}], ident="health_bar")]),
            label("value", "100", 24, (90, 40), (-10, 0), (1, 0.5), ident="health_value", align="middle_right"),
            label("caption", "HEALTH", 16, (120, 40), (52, 0), (0, 0.5), align="middle_left")]),
        node("armour", (330, 30), (30, -76), top_left, [{"type": "Image", "color": [0.2, 0.3, 0.45, 0.6]}],
             ident="armour", active=False, children=[
                 label("caption", "ARMOUR", 18, (120, 30), (10, 0), (0, 0.5), align="middle_left"),
                 label("value", "0", 22, (90, 30), (-10, 0), (1, 0.5), ident="armour_value", align="middle_right")]),
        node("kills", (240, 50), (0, -30), (0.5, 1), [{"type": "Image", "color": PANEL}], children=[
            icon("icon", "icon_crosshair", (34, 34), (10, 0), (0, 0.5), color=SAND),
            label("caption", "KILLS", 20, (100, 50), (52, 0), (0, 0.5), color=SAND, align="middle_left"),
            label("count", "0", 32, (90, 50), (-14, 0), (1, 0.5), ident="kills", align="middle_right")]),
        node("left", (240, 36), (0, -84), (0.5, 1), [
            {"type": "Image", "color": PANEL},
            {"type": "enemies_left", "soldiers_text": "#soldiers_left", "vehicles_text": "#vehicles_left",
             "vehicles": "#vehicles_left_box"}], children=[
            label("caption", "LEFT", 16, (60, 36), (10, 0), (0, 0.5), color=SAND, align="middle_left"),
            icon("soldier", "icon_soldier", (24, 24), (72, 0), (0, 0.5)),
            label("soldiers", "0", 22, (50, 36), (100, 0), (0, 0.5), ident="soldiers_left", align="middle_left"),
            node("vehicles", (80, 36), (-6, 0), (1, 0.5), ident="vehicles_left_box", children=[
                icon("vehicle", "icon_vehicle", (28, 28), (0, 0), (0, 0.5)),
                label("count", "0", 22, (44, 36), (0, 0), (1, 0.5), ident="vehicles_left", align="middle_right")])]),
        escape(node("pause_button", (80, 80), (-30, -30), (1, 1), [
            {"type": "Image", "color": [0.85, 0.88, 0.82, 0.3]},
            {"type": "Button", "on_click": [{"target": "#gui", "method": "paused_btn_pressed"}]}],
            children=[icon("icon", "icon_pause", (56, 56))], ident="pause_button")),
        # Supplies along the bottom, between the zoom strip and the weapon.
        supply("air_strike_button", "AIR STRIKE", "air_strike_pressed", "icon_air_strike", 200, "air_strike_count"),
        supply("medkit_button", "MED KIT", "medi_kit_pressed", "icon_med_kit", 390, "medi_kit_count"),
        supply("rocket_button", "ROCKETS", "rocket_kit_pressed", "icon_rocket", 580),
        node("rocket_count_left", (180, 40), (580, 110), (0, 0), [{"type": "Image", "color": PANEL}],
             ident="rocket_count_left", active=False, children=[
                 icon("icon", "icon_rocket", (28, 28), (10, 0), (0, 0.5)),
                 label("count", "0", 24, (0, 0), anchor="stretch", ident="rocket_count")]),
        node("out_of_rockets", (360, 60), (0, 150), comps=[{"type": "Image", "color": [0.6, 0.1, 0.08, 0.8]}],
             ident="out_of_rockets", active=False,
             children=[label("text", "OUT OF ROCKETS", 28, (360, 60))]),
        # The first level's hint, gone after a few seconds of play (and with the HUD).
        node("tips_panel", (760, 60), (0, -134), (0.5, 1),
             [{"type": "Image", "color": [0, 0, 0, 0.45]}, {"type": "diable_after", "disable_after": 8}],
             ident="tips_panel", active=False, children=[label(
                 "tip", "Drag on the left half to aim. Raise the scope, then fire.", 24, (760, 60))]),
    ], ident="ingame_penel")


def pause_panel():
    return card("pause_panel", (460, 420), "PAUSED", [
        escape(button("resume", "RESUME", "resume_pressed", (300, 70), (0, 60))),
        button("restart", "RESTART", "restart_btn_pressed", (300, 70), (0, -30), color=OLIVE, ink=INK),
        button("home", "HOME", "home_btn_pressed", (300, 70), (0, -120), color=OLIVE, ink=INK)],
        ident="pause_panel")


def pop_up(obj, sound, start=0.6):
    """Grows the object in from `start` with a sound (popup_scaling; its own 2D source plays it)."""
    obj["components"] += [
        {"type": "AudioSource", "play_on_awake": False, "spatial_blend": 0},
        {"type": "popup_scaling", "curve": "ease_in_out", "initial_scale_factor": start, "final_scale_factor": 1,
         "is_sound_depended": True, "hit_sound": sound}]
    return obj


def results(name, title, color, rows, buttons, ident, extra=()):
    """Rows of (caption, label id, icon or None) under the title, then the buttons."""
    kids = []
    for i, (caption, tid, sprite) in enumerate(rows):
        y = 70 - 56 * i
        if sprite:
            kids.append(icon(f"{tid}_icon", sprite, (36, 36), (-250, y), color=SAND))
        kids.append(label(caption.lower(), caption, 26, (220, 48), (-110, y), color=SAND, align="middle_left"))
        value = label(tid, "0", 32, (160, 48), (130, y), ident=tid, align="middle_right")
        kids.append(pop_up(value, "popup_coin", 0.3) if tid == "won_coins" else value)
    panel = card(name, (620, 470), title, kids + list(extra) + buttons, ident=ident, title_color=color)
    pop_up(panel["children"][0], "popup_appear")
    return panel


def failure_reason():
    """Why the mission was lost and a tip for the next try (filled by the HUD)."""
    return [label("reason", "", 30, (560, 50), (0, 90), ident="fail_reason"),
            node("tip_box", (560, 130), (0, -10), comps=[{"type": "Image", "color": [0, 0, 0, 0.3]}], children=[
                icon("icon", "icon_crosshair", (34, 34), (14, -14), (0, 1), color=SAND),
                label("tip", "", 22, (480, 120), (-14, 0), (1, 0.5), ident="fail_tip", color=SAND,
                      align="middle_left")])]


def offers():
    """Questions and notices over the results or the HUD: opaque, so nothing beneath reads through."""
    return [
        card("rate_us_panel", (520, 260), "ENJOYING THE FIGHT?", [
            button("rate", "RATE US", "rate_us_pressed", (220, 64), (-120, -60)),
            button("share", "SHARE +100", "share_game", (220, 64), (120, -60), color=OLIVE, ink=INK, font=24)],
            ident="rate_us_panel", backdrop=MODAL),
        card("rate_us_check", (520, 260), "DO YOU LIKE IT?", [
            button("yes", "YES", "yes_or_no", (200, 64), (-120, -60), arg=1),
            button("no", "NO", "yes_or_no", (200, 64), (120, -60), arg=0, color=OLIVE, ink=INK)],
            ident="rate_us_check", backdrop=MODAL),
        card("share_us_panel", (520, 260), "SHARE FOR 100 COINS", [
            button("share", "SHARE", "share_game", (200, 64), (-120, -60)),
            escape(button("close", "CLOSE", "share_close_btn", (200, 64), (120, -60), color=OLIVE, ink=INK))],
            ident="share_us_panel", backdrop=MODAL),
        card("share_added_coins", (520, 240), "100 COINS ADDED", [
            escape(button("ok", "OK", "ok_pressed_share_added_coins", (200, 64), (0, -50)))],
            ident="share_added_coins", backdrop=MODAL),
        card("doubled_panel", (520, 260), "COINS DOUBLED", [
            icon("coin", "icon_coin", (48, 48), (-110, 10), color=SAND),
            label("amount", "0", 48, (300, 70), (30, 10), ident="double_coins_text"),
            escape(button("ok", "OK", "ok_pressed_doubled", (200, 64), (0, -75)))],
            ident="doubled_panel", backdrop=MODAL),
        # Its OK hides it (a notice with no panel to return to).
        notice_card(),
    ]


def notice_card():
    panel = card("not_enough_panel", (520, 240), "NOT ENOUGH COINS", [
        label("text", "Win missions to earn more.", 24, (480, 40), (0, 5)),
        escape(node("ok", (200, 64), (0, -70), comps=[
            {"type": "Image", "color": ORANGE},
            {"type": "Button", "on_click": [{"target": "#not_enough_panel", "method": "ok_pressed"}]}],
            children=[label("label", "OK", 30, (0, 0), anchor="stretch", color=DARK)]))],
        ident="not_enough_panel", backdrop=MODAL)
    panel["components"].append({"type": "nec_selection"})
    return panel


def gui():
    won_buttons = [
        button("next", "NEXT", "next_button_pressed", (180, 66), (-200, -170)),
        button("restart", "RESTART", "restart_btn_pressed", (180, 66), (0, -170), color=OLIVE, ink=INK, font=24),
        button("home", "HOME", "home_btn_pressed", (180, 66), (200, -170), color=OLIVE, ink=INK)]
    lost_buttons = [
        button("restart", "RETRY", "restart_btn_pressed", (180, 66), (-200, -170)),
        button("buy", "SUPPLIES", "buy_button_pressed", (180, 66), (0, -170), color=OLIVE, ink=INK, font=24),
        button("home", "HOME", "home_btn_pressed", (180, 66), (200, -170), color=OLIVE, ink=INK)]
    refs = {
        "ingame_penel": "#ingame_penel", "pause_panel": "#pause_panel", "level_success_panel": "#level_success_panel",
        "level_fail_panel": "#level_fail_panel", "scrath_panel": "#scrath_panel",
        "not_enough_panel": "#not_enough_panel", "rate_us_panel": "#rate_us_panel",
        "rate_us_check": "#rate_us_check", "share_us_panel": "#share_us_panel",
        "share_added_coins": "#share_added_coins", "doubled_panel": "#doubled_panel",
        "out_of_rockets": "#out_of_rockets", "rocket_count_left": "#rocket_count_left", "armour_label": "#armour",
        "air_strike_count": "#air_strike_count", "medi_kit_count": "#medi_kit_count",
        "health_value_count": "#health_value", "enemies_killed_count": "#kills", "armour_value_count": "#armour_value",
        "game_end_total_coins": "#won_coins", "game_end_enimies_killed_count": "#won_kills",
        "game_end_headshot_count": "#won_heads", "double_coins_text": "#double_coins_text",
        "rocket_count": "#rocket_count", "health_img": "#health_bar",
        "fail_reason_text": "#fail_reason", "fail_tip_text": "#fail_tip"}
    return {
        "id": "gui", "name": "ingamegui", "tag": "ingamegui",
        "components": [{"type": "GameManager"}, {"type": "InGameGUI", **refs},
                       {"type": "Canvas", "reference_resolution": [1280, 800], "sort_order": 2}],
        "children": [
            hud(),
            start_panel(),
            full("tutorial_panel", ident="tutorial_panel", active=False),
            pause_panel(),
            results("level_success_panel", "MISSION ACCOMPLISHED", [0.95, 0.78, 0.3, 1],
                    [("COINS", "won_coins", "icon_coin"), ("KILLS", "won_kills", "icon_soldier"),
                     ("HEAD SHOTS", "won_heads", "icon_crosshair")], won_buttons, ident="level_success_panel"),
            results("level_fail_panel", "MISSION FAILED", [0.9, 0.35, 0.3, 1], [], lost_buttons,
                    ident="level_fail_panel", extra=failure_reason()),
            *offers(),
            node("scrath_panel", (900, 420), comps=[{"type": "Image", "color": [0, 0, 0, 0]},
                                                    {"type": "scratch_effect", "child_image": "#claw"}],
                 ident="scrath_panel", active=False, children=[
                     node("claw", (0, 0), anchor="stretch", ident="claw", comps=[
                         {"type": "Image", "color": [0.55, 0.04, 0.04, 0.75], "image_type": "filled",
                          "fill_method": "horizontal", "fill_amount": 0}])]),
        ]}


def with_loading_panel(gui_root):
    """The loading screen the restart, home and next buttons go through; it hides the HUD's panels."""
    hidden = ["#ingame_penel", "#pause_panel", "#level_success_panel", "#level_fail_panel", "#start_panel"]
    hud = next(c for c in gui_root["components"] if c["type"] == "InGameGUI")
    hud["loading_obj"] = "#loading_obj"
    gui_root["children"].append(full("loading_obj", [
        {"type": "Image", "color": [0.05, 0.07, 0.06, 1]},
        {"type": "loading_text", "loading_string": "#loading_string", "percentage_loaded": "#loading_percent",
         "loading_bar": "#loading_bar", "objs": hidden}], [
        label("loading", "LOADING ...", 48, (600, 70), (0, 40), color=SAND, ident="loading_string"),
        node("bar_track", (640, 34), (0, -30), comps=[{"type": "Image", "color": [0.18, 0.2, 0.14, 1]}], children=[
            node("bar", (-8, -8), anchor="stretch", ident="loading_bar", comps=[
                {"type": "Image", "color": ORANGE, "image_type": "filled", "fill_method": "horizontal",
                 "fill_amount": 0}])]),
        label("percent", "0%", 28, (200, 40), (0, -80), ident="loading_percent")], ident="loading_obj", active=False))
    return gui_root


def with_store_panel(gui_root):
    """The supplies store over the HUD: its buttons open it on a page, and it pauses the game while open."""
    from store_panel import nec_panel, store_panel
    hud = next(c for c in gui_root["components"] if c["type"] == "InGameGUI")
    hud["store_panel"] = "#store"
    gui_root["children"] += [store_panel("", "RESUME", "loading_obj"), nec_panel("")]
    return gui_root


def with_tutorial(objects):
    """The move, zoom and shoot hints in the tutorial panel, and the hint manager the mission start wakes.

    The hints let touches through to the combat HUD buttons they point at."""
    def hint(name, caption, box, pos, anchor, arrow, arrow_pos):
        back = {"type": "Image", "color": [0, 0, 0, 0.55], "raycast_target": False}
        return node(name, box, pos, anchor, [back], ident=name, active=False, children=[
            label("text", caption, 26, (box[0] - 20, box[1])),
            label("arrow", arrow, 40, (80, 50), arrow_pos, color=ORANGE)])
    gui_root = next(o for o in objects if o.get("id") == "gui")
    panel = next(o for o in gui_root["children"] if o.get("id") == "tutorial_panel")
    panel["tag"] = "tutorial"
    panel["components"].append({"type": "tutorial", "move_tut_panel": "#move_tut_panel",
                                "zoom_btn_panel": "#zoom_btn_panel", "shoot_tut_panel": "#shoot_tut_panel"})
    panel["children"] = [
        hint("move_tut_panel", "Drag on the left half of the screen to look around", (600, 70), (-320, -80),
             (0.5, 0.5), "<  >", (0, -60)),
        # Left of the scope button, above the supplies bar.
        hint("zoom_btn_panel", "Press the scope button to zoom", (460, 70), (-390, 120), (1, 0), ">", (255, 0)),
        hint("shoot_tut_panel", "Press FIRE to shoot", (340, 70), (-40, 300), (1, 0), "v", (85, -60))]
    objects.append({"name": "tut_manager", "tag": "tut_manager", "components": [{"type": "tut_manager"}]})
    return objects


def promotion():
    """The store links and the share the HUD's rate-us, more-games and share buttons send to."""
    return [{"name": "links", "components": [{"type": "links", "plate_form": "android"}]},
            {"name": "share", "components": [{"type": "Share"}]}]


def scene():
    env_array = [None] + [BATTLEFIELDS[(level - 1) % 3] for level in range(1, LEVELS + 1)]
    objects = [
        {"id": "env_origin", "name": "env_origin"},
        # Red at the screen's edges, clear in the middle; the player's health fits it to the screen.
        {"id": "damage_flash", "name": "damage_flash",
         "components": [{"type": "ScreenTexture", "texture": "damage_vignette", "color": [0.85, 0.06, 0.04, 0.5],
                         "position": [0, 0], "pixel_inset": [0, 0, 1280, 800]}]},
        {"instance": "player", "id": "player", "set": {
            "player_damage_controller": {"damage_shower_texture": "#damage_flash", "scraths": "#scrath_panel",
                                         "ingame_panel": "#ingame_penel"},
            "hud_combat/switch_btn:Button": {"on_click": [{"target": "#gui", "method": "switch_gun"}]},
            "DesktopControls": {"med_kit_button": "#medkit_button", "air_strike_button": "#air_strike_button",
                                "pause_button": "#pause_button", "ingame_panel": "#ingame_penel"},
            # The first alarm turns the music to the battle track.
            **{f"view/main_camera/gun_view/{gun}:Gun": {"ingame_music": "#music"} for gun in GUNS}}},
        {"instance": "interactive_sound", "id": "announcer"},
        {"instance": "ingame_music", "id": "music"},
        {"id": "starter", "name": "game_starter", "components": [{
            "type": "game_starter", "env_array": env_array, "env_array_pos": ["#env_origin"] * (LEVELS + 1),
            "prefabs_enemy_objs": ["enemy_level_soldier", "enemy_soldier", "enemy_nav_soldier"], "player": "#player",
            "start_panel": "#start_panel", "tips_panel": "#tips_panel", "tutorial_panel": "#tutorial_panel",
            "level_show_text": "#level_number"}]},
        {"id": "spawner", "name": "enemy_spawner", "tag": "enemy_spawner", "components": [{
            "type": "enemy_spawner",
            # Index 0 is unused: levels count from 1.
            "number_of_waves": [0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3],
            "max_number_of_waves": [0, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7],
            "number_of_helis": [0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1],
            "number_of_humvees": [0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1],
            "min_enemies": 2,
            "enemy_soldier_prefab": "enemy_level_soldier", "heli_prefab": "enemy_heli", "humvee_prefab": "enemy_humvee"}]},
        {"name": "supplies", "tag": "store_item_controller",
         "components": [{"type": "store_item_controller", "jet": "air_strike_jet"}]},
        # Every mission starts with no golden bullet in flight.
        {"name": "golden_bullet_setter", "components": [{"type": "golden_bullet_setter"}]},
        {"name": "rocket_impact", "tag": "rocket_damage_controller",
         "components": [{"type": "rocket_damage_controller", "explosion": "explosion_effect",
                         "min_explode_distance": 5, "max_explode_distance": 15}]},
        with_store_panel(with_loading_panel(gui())),
        *promotion(),
    ]
    return {"name": "assult_scene", "settings": {"render": {"sky": "clear_day"}}, "objects": with_tutorial(objects)}


def write_or_check(path, text, tool, doc):
    """A generator's command line: write `path`, or with --check fail when the committed file differs."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when the committed file differs")
    if not parser.parse_args().check:
        path.write_text(text)
        return 0
    if not path.exists() or path.read_text() != text:
        print(f"out of date (run tools/{tool}): {path.relative_to(ROOT)}", file=sys.stderr)
        return 1
    return 0


def main():
    return write_or_check(SCENE, HEADER + json.dumps(scene(), indent=1) + "\n", "make_mission_scene.py", __doc__)


if __name__ == "__main__":
    sys.exit(main())
