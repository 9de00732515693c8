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

from levels import LEVELS, check, table
from make_battlefields import BATTLEFIELDS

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


# The languages, in the order of their numbers (the stored "language_selected").
LANGUAGES = [("english", "en"), ("french", "fr"), ("german", "de"), ("spanish", "es"), ("russian", "ru"),
             ("arabic", "ar")]
TRANSLATED = {"type": "Langauge_Changer_UI_Text"}
# The colour-blind palette's colour for the player's health and the markers (safe_colour).
SAFE_BLUE = [0.34, 0.71, 0.91, 1]


def safe(obj, colour=SAFE_BLUE):
    obj["components"].append({"type": "safe_colour", "safe": colour})
    return obj


def mirrored(obj, text=None, place=True):
    """For a left-handed player the object takes its mirror place across the screen (hand_side); `text` is
    what its label reads then."""
    side = {"type": "hand_side"}
    if text:
        side["mirrored_text"] = text
    if not place:
        side["mirror_place"] = False
    obj["components"].append(side)
    return obj


def interstitial_caps():
    """How often an interstitial may show: never during play or on the failure panel, one per 3 missions."""
    return {"name": "ad_caps", "components": [{"type": "interstitial_caps", "missions_between": 3, "on_pause": False,
                                               "on_failure": False}]}


def language_manager():
    """The one localisation manager; it must come before every label of its scene (it survives scene changes)."""
    return {"name": "languages", "components": [{
        "type": "Language_Changer_Manager", "languageFiles": [name for name, _ in LANGUAGES],
        "language_codes": [code for _, code in LANGUAGES]}]}


def text(value, size, color=INK, align="middle_center"):
    return {"type": "Text", "text": value, "font_size": size, "alignment": align, "color": color}


def texts(value, size, color=INK, align="middle_center", translate=True):
    """A label's components: its text is the key of its translation, unless code writes the label."""
    words = translate and any(ch.isalpha() for ch in value)
    return [text(value, size, color, align)] + ([TRANSLATED] if words else [])


def label(name, value, size, box, pos=(0, 0), anchor=(0.5, 0.5), color=INK, align="middle_center", ident=None,
          translate=True):
    return node(name, box, pos, anchor, texts(value, size, color, align, translate), ident=ident)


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


# A card grows into place when it is shown (a pop-up that also completes while the game is paused).
POPUP = {"type": "popup_scaling", "curve": "ease_in_out", "speed": 5, "initial_scale_factor": 0.7,
         "final_scale_factor": 1}


def slide_in(obj, distance, speed=3.0):
    """The object slides into its place each time it is shown, from `distance` (canvas units) away (curveMove)."""
    obj["components"].append({"type": "curveMove", "curve": "ease_in_out", "speed": speed,
                              "quickSlideDistance": [distance[0], distance[1], 0]})
    return obj


def reward_pop(ok):
    """A reward's card grows from small; its OK shows once it is halfway."""
    return {"type": "popup_scaling_disable", "curve": "overshoot", "speed": 3, "initial_scale_factor": 0.3,
            "final_scale_factor": 1, "next_obj": [ok]}


def shade_fading_in(color=SHADE):
    """A pop-up's backdrop, darkening from clear to its colour as the card grows."""
    return [{"type": "Image", "color": color},
            {"type": "curve_fadeout_image", "curve": "ease_in_out", "speed": 5, "initial_offset": 0,
             "final_offset": color[3]}]


def card(name, size, title, children, ident, active=False, title_color=SAND, pop=POPUP, backdrop=SHADE):
    """A pop-up card on a backdrop that fades in; `pop` is its growth (None: the caller gives it its motion).
    A modal one (a question, a notice) hides what lies under it once shown (MODAL)."""
    inner = [label("title", title, 40, (size[0] - 40, 60), (0, size[1] / 2 - 50), color=title_color)] + children
    comps = [{"type": "Image", "color": CARD}] + ([pop] if pop else [])
    return full(name, shade_fading_in(backdrop), [node("card", size, comps=comps, children=inner)], ident=ident,
                active=active)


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
                {"type": "Button", "on_click": [{"target": "#starter", "method": "start_the_game"}], "focus_first": True}],
                children=[full("label", texts("START", 38, DARK))], ident="start_button"),
            escape(button("home", "HOME", "home_btn_pressed", (120, 44), (16, -16), (0, 1), color=OLIVE, ink=INK,
                          font=20))])],
        ident="start_panel")


# The supplies stand above the strip the ad banner takes at the bottom (90 high) while a panel shows.
SUPPLY_BOTTOM = 100


def supply(name, caption, method, sprite, x, count_ident=None):
    """A supply's button: its icon, its name (two lines where a language needs them) and what is left, on a badge
    at the icon's corner."""
    kids = [icon("icon", sprite, (46, 46), (10, 0), (0, 0.5)),
            label("label", caption, 16, (116, 64), (-8, 0), (1, 0.5), align="middle_right")]
    if count_ident:
        kids.append(node("count", (30, 24), (2, -2), (0, 1), [{"type": "Image", "color": PANEL}], children=[
            label("value", "0", 18, (0, 0), anchor="stretch", ident=count_ident)]))
    return node(name, (180, 64), (x, SUPPLY_BOTTOM), (0, 0),
                [{"type": "Image", "color": OLIVE}, {"type": "Button", "on_click": [{"target": "#gui", "method": method}]}],
                children=kids, ident=name)


def hud():
    """The HUD proper: health, armour, kills and what is left to fight, supplies and rockets, pause."""
    top_left = (0, 1)
    return full("ingame_penel", [], [
        node("health", (330, 40), (30, -30), top_left, [{"type": "Image", "color": PANEL}], children=[
            safe(icon("icon", "icon_health", (30, 30), (6, 0), (0, 0.5), color=[0.95, 0.3, 0.25, 1])),
            node("bar", (280, 28), (42, 0), (0, 0.5), comps=[{"type": "Image", "color": [0.2, 0.05, 0.04, 0.8]}],
                 children=[safe(node("fill", (0, 0), anchor="stretch", comps=[
                     {"type": "Image", "color": [0.78, 0.15, 0.12, 0.95], "image_type": "filled",
                      "fill_method": "horizontal", "fill_origin": 0, "fill_amount": 1}], ident="health_bar"))]),
            label("value", "100", 24, (90, 40), (-10, 0), (1, 0.5), ident="health_value", align="middle_right"),
            label("caption", "HEALTH", 16, (120, 40), (52, 0), (0, 0.5), align="middle_left")]),
        node("armour", (330, 30), (30, -76), top_left, [{"type": "Image", "color": [0.2, 0.3, 0.45, 0.6]}],
             ident="armour", active=False, children=[
                 label("caption", "ARMOUR", 18, (120, 30), (10, 0), (0, 0.5), align="middle_left"),
                 label("value", "0", 22, (90, 30), (-10, 0), (1, 0.5), ident="armour_value", align="middle_right")]),
        node("kills", (240, 50), (0, -30), (0.5, 1), [{"type": "Image", "color": PANEL}], children=[
            icon("icon", "icon_crosshair", (34, 34), (10, 0), (0, 0.5), color=SAND),
            label("caption", "KILLS", 18, (140, 50), (52, 0), (0, 0.5), color=SAND, align="middle_left"),
            label("count", "0", 32, (90, 50), (-14, 0), (1, 0.5), ident="kills", align="middle_right")]),
        node("left", (240, 36), (0, -84), (0.5, 1), [
            {"type": "Image", "color": PANEL},
            {"type": "enemies_left", "soldiers_text": "#soldiers_left", "vehicles_text": "#vehicles_left",
             "vehicles": "#vehicles_left_box"}], children=[
            label("caption", "LEFT", 14, (84, 36), (10, 0), (0, 0.5), color=SAND, align="middle_left"),
            icon("soldier", "icon_soldier", (24, 24), (96, 0), (0, 0.5)),
            label("soldiers", "0", 22, (40, 36), (124, 0), (0, 0.5), ident="soldiers_left", align="middle_left"),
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
        node("rocket_count_left", (180, 40), (580, SUPPLY_BOTTOM + 70), (0, 0), [{"type": "Image", "color": PANEL}],
             ident="rocket_count_left", active=False, children=[
                 icon("icon", "icon_rocket", (28, 28), (10, 0), (0, 0.5)),
                 label("count", "0", 24, (0, 0), anchor="stretch", ident="rocket_count")]),
        node("out_of_rockets", (360, 60), (0, 150), comps=[{"type": "Image", "color": [0.6, 0.1, 0.08, 0.8]}],
             ident="out_of_rockets", active=False,
             children=[label("text", "OUT OF ROCKETS", 28, (360, 60))]),
        # The first level's hint, gone after a few seconds of play (and with the HUD).
        tips(),
    ], ident="ingame_penel")


def focus_first(button_node):
    """The button a pad's highlight starts on when its panel opens (of those shown)."""
    next(c for c in button_node["components"] if c["type"] == "Button")["focus_first"] = True
    return button_node


def pause_panel():
    """RESUME, the settings (over this panel, back to it), RESTART and HOME."""
    resume = focus_first(escape(button("resume", "RESUME", "resume_pressed", (300, 66), (0, 95))))
    settings = button("settings", "SETTINGS", "open_over", (300, 66), (0, 15), color=OLIVE, ink=INK,
                      arg={"object": "#pause_panel"})
    next(c for c in settings["components"] if c["type"] == "Button")["on_click"][0]["target"] = "#setting_menu_panel"
    return card("pause_panel", (460, 500), "PAUSED", [
        resume, settings,
        button("restart", "RESTART", "restart_btn_pressed", (300, 66), (0, -65), color=OLIVE, ink=INK),
        button("home", "HOME", "home_btn_pressed", (300, 66), (0, -145), color=OLIVE, ink=INK)],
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
    panel = card(name, (620, 470), title, kids + list(extra) + buttons, ident=ident, title_color=color, pop=None)
    pop_up(panel["children"][0], "popup_appear")
    # The card slides in from the left, easing into place; the won card tells the HUD at 40 %.
    panel["children"][0]["components"].append(
        {"type": "curveMove", "curve": "ease_in_out", "speed": 2.5, "quickSlideDistance": [-260, 0, 0],
         "effect_completed_msg": name == "level_success_panel"})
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
        rate_us_popup(),
        card("rate_us_check", (520, 260), "DO YOU LIKE IT?", [
            button("yes", "YES", "yes_or_no", (200, 64), (-120, -60), arg=1),
            button("no", "NO", "yes_or_no", (200, 64), (120, -60), arg=0, color=OLIVE, ink=INK)],
            ident="rate_us_check", backdrop=MODAL),
        card("share_us_panel", (520, 260), "SHARE FOR 100 COINS", [
            button("share", "SHARE", "share_game", (200, 64), (-120, -60)),
            escape(button("close", "CLOSE", "share_close_btn", (200, 64), (120, -60), color=OLIVE, ink=INK))],
            ident="share_us_panel", backdrop=MODAL),
        card("share_added_coins", (520, 240), "100 COINS ADDED", [
            escape(button("ok", "OK", "ok_pressed_share_added_coins", (200, 64), (0, -50), ident="share_added_ok"))],
            ident="share_added_coins", pop=reward_pop("#share_added_ok"), backdrop=MODAL),
        card("doubled_panel", (520, 260), "COINS DOUBLED", [
            icon("coin", "icon_coin", (48, 48), (-110, 10), color=SAND),
            label("amount", "0", 48, (300, 70), (30, 10), ident="double_coins_text"),
            escape(button("ok", "OK", "ok_pressed_doubled", (200, 64), (0, -75), ident="doubled_ok"))],
            ident="doubled_panel", pop=reward_pop("#doubled_ok"), backdrop=MODAL),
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


# What hints and tips keep off: the HUD's panels and buttons, the mini map and the combat controls.
KEEP_CLEAR = ["#ingame_penel", "#player/hud_combat"]

TIPS = ["Take out every soldier to win the level.", "Each head shot earns 5 more coins.",
        "Only a rocket stops a humvee.", "An air strike brings down every helicopter in the sky.",
        "Low on health? A med kit heals you at once."]


def tips():
    """The first level's tip panel under what is left to fight: one tip of several (show_random_texts), and a
    call to arms that pulses once."""
    tip = label("tip", TIPS[0], 22, (540, 70), ident="tip_text")
    tip["components"].insert(2, {"type": "show_random_texts", "texts": TIPS, "my_text": "#tip_text"})
    engage = label("engage", "ENGAGE!", 40, (300, 60), (0, -80), color=[0.95, 0.78, 0.3, 1])
    engage["components"] += [{"type": "Animation", "clips": ["ui/new_level"]},
                             {"type": "on_enable_anim", "anim_name": "new_level"}]
    # Narrow enough to sit between the mini map and the ammunition; it steps aside where a screen's shape
    # brings them closer.
    return node("tips_panel", (560, 70), (0, -134), (0.5, 1),
                [{"type": "Image", "color": [0, 0, 0, 0.45]}, {"type": "diable_after", "disable_after": 8},
                 {"type": "clear_of_controls", "keep_clear": KEEP_CLEAR}],
                ident="tips_panel", active=False, children=[tip, engage])


def rate_us_popup():
    """Rate (the store page, and the HUD stops asking), share for coins, or close."""
    panel = card("rate_us_panel", (560, 300), "ENJOYING THE FIGHT?", [
        node("rate", (220, 64), (-120, -40), comps=[
            {"type": "Image", "color": ORANGE},
            {"type": "Button", "on_click": [{"target": "#rate_us_panel", "method": "rate_us_ingame_pressed"}]}],
            children=[label("label", "RATE US", 30, (0, 0), anchor="stretch", color=DARK)]),
        button("share", "SHARE +100", "share_game", (220, 64), (120, -40), color=OLIVE, ink=INK, font=24),
        escape(node("close", (200, 50), (0, -110), comps=[
            {"type": "Image", "color": [0, 0, 0, 0.4]},
            {"type": "Button", "on_click": [{"target": "#rate_us_panel", "method": "close_ingame_pressed"}]}],
            children=[label("label", "NOT NOW", 22, (0, 0), anchor="stretch", color=SAND)]))],
        ident="rate_us_panel", backdrop=MODAL)
    panel["components"].append({"type": "rate_us_panel"})
    return panel


def won_panel(buttons):
    """The won mission's results: its title pulses and a cheer blinks as it shows (Success_animator), and a
    rewarded video offers the mission's coins once more."""
    panel = results("level_success_panel", "MISSION ACCOMPLISHED", [0.95, 0.78, 0.3, 1],
                    [("COINS", "won_coins", "icon_coin"), ("KILLS", "won_kills", "icon_soldier"),
                     ("HEAD SHOTS", "won_heads", "icon_crosshair")], buttons, ident="level_success_panel")
    inner = panel["children"][0]
    title = next(c for c in inner["children"] if c["name"] == "title")
    title["id"] = "won_title"
    title["components"].append({"type": "Animator", "controller": "results_title"})
    cheer = label("cheer", "WELL DONE, SNIPER!", 22, (400, 30), (0, 122), color=SAND, ident="won_cheer")
    cheer["active"] = False
    cheer["components"].append({"type": "BlinkingText"})
    video = node("double_coins", (380, 52), (0, -102), ident="double_coins", comps=[
        {"type": "Image", "color": [0.2, 0.45, 0.3, 1]},
        {"type": "Button", "on_click": [{"target": "#double_coins", "method": "double_coins_pressed"}]},
        {"type": "reward_video_interface", "is_double_coins": True}],
        children=[label("label", "WATCH A VIDEO: DOUBLE COINS", 20, (0, 0), anchor="stretch", color=INK)])
    inner["children"] += [cheer, video]
    panel["components"].append({"type": "Success_animator", "anim": ["#won_title"], "level_obj": "#won_cheer",
                                "disable": ["#tips_panel"]})
    return panel


def gui():
    from settings_panel import settings_panel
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
            subtitles(),
            start_panel(),
            full("tutorial_panel", ident="tutorial_panel", active=False),
            pause_panel(),
            settings_panel(in_mission=True),
            won_panel(won_buttons),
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


def announcer_lines():
    """The lines the announcer speaks, by clip, as the sounds tool speaks them."""
    from make_sounds import LINES
    text = (ROOT / "assets" / "templates" / "interactive_sound.json").read_text()
    used = json.dumps(json.loads(text[text.index("{"):]))
    return {clip: line for clip, line in LINES.items() if f'"{clip}"' in used}


def subtitles():
    """The announcer's lines written out over the supplies while the player's subtitles setting is on."""
    lines = announcer_lines()
    return node("subtitles", (960, 52), (0, 190), (0.5, 0), ident="subtitles", comps=[
        {"type": "announcer_subtitles", "clips": list(lines), "lines": list(lines.values()),
         "panel": "#subtitle_panel", "line_text": "#subtitle_line"}], children=[
        node("panel", (0, 0), anchor="stretch", ident="subtitle_panel",
             comps=[{"type": "Image", "color": [0, 0, 0, 0.62], "raycast_target": False}],
             children=[label("line", "", 28, (-24, 0), anchor="stretch", ident="subtitle_line",
                             translate=False)])])


def with_loading_panel(gui_root):
    """The loading screen the restart, home and next buttons go through; it hides the HUD's panels."""
    hidden = ["#ingame_penel", "#pause_panel", "#level_success_panel", "#level_fail_panel", "#start_panel"]
    hud = next(c for c in gui_root["components"] if c["type"] == "InGameGUI")
    hud["loading_obj"] = "#loading_obj"
    gui_root["children"].append(full("loading_obj", [
        {"type": "Image", "color": [0.05, 0.07, 0.06, 1]},
        {"type": "loading_text", "loading_string": "#loading_string", "percentage_loaded": "#loading_percent",
         "loading_bar": "#loading_bar", "objs": hidden}], [
        label("loading", "LOADING ...", 48, (600, 70), (0, 40), color=SAND, ident="loading_string", translate=False),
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
    def hint(name, caption, box, pos, anchor, arrow, arrow_pos, left_handed=None, left_arrow=None):
        """Mirrored for a left-handed player, with its text (`left_handed`) and arrow (`left_arrow`) then."""
        back = {"type": "Image", "color": [0, 0, 0, 0.55], "raycast_target": False}
        text = label("text", caption, 26, (box[0] - 20, box[1]))
        if left_handed:
            mirrored(text, left_handed, place=False)
        return mirrored(node(name, box, pos, anchor, [back], ident=name, active=False, children=[
            text, mirrored(label("arrow", arrow, 40, (80, 50), arrow_pos, color=ORANGE), left_arrow)]))
    gui_root = next(o for o in objects if o.get("id") == "gui")
    panel = next(o for o in gui_root["children"] if o.get("id") == "tutorial_panel")
    panel["tag"] = "tutorial"
    panel["components"].append({"type": "tutorial", "move_tut_panel": "#move_tut_panel",
                                "zoom_btn_panel": "#zoom_btn_panel", "shoot_tut_panel": "#shoot_tut_panel"})
    panel["children"] = [
        hint("move_tut_panel", "Drag on the left half of the screen to look around", (600, 70), (-320, -80),
             (0.5, 0.5), "\u25c0  \u25b6", (0, -60), "Drag on the right half of the screen to look around"),
        # Left of the scope button, above the supplies bar.
        hint("zoom_btn_panel", "Press the scope button to zoom", (460, 70), (-390, 120), (1, 0), "\u25b6", (255, 0),
             left_arrow="\u25c0"),
        hint("shoot_tut_panel", "Press FIRE to shoot", (340, 70), (-40, 300), (1, 0), "\u25bc", (85, -60))]
    objects.append({"name": "tut_manager", "tag": "tut_manager", "components": [{
        "type": "tut_manager", "should_show_help": True, "enemy_hint_obj": "#soldier_mark",
        "hint_flyer": "#hint_flyer"}]})
    objects += soldier_marks()
    gui_root["children"].append(first_hints())
    return objects


def soldier_marks():
    """What the hint manager copies for each soldier of levels 1 to 3: a turning marker over the head, and a
    spark that flies out from the camera to it."""
    # Its origin is the point's tip, just over the head: far away or through a wide view it grows from there
    # (keep_screen_size), so it never shrinks to a dot nor covers the soldier.
    mark = {"id": "soldier_mark", "name": "soldier_mark", "active": False,
            "components": [{"type": "look_at_player"}, {"type": "Arrow_disable"},
                           {"type": "keep_screen_size", "height": 2.5, "min_share": 0.05}], "children": [
                safe({"name": "diamond", "position": [0, 1.57, 0], "rotation": [0, 0, 45], "scale": [1.3, 1.3, 0.08],
                      "components": [{"type": "MeshRenderer", "mesh": "box", "material": "#ffb41e"}]}),
                safe({"name": "point", "position": [0, 0.32, 0], "rotation": [0, 0, 45], "scale": [0.45, 0.45, 0.08],
                      "components": [{"type": "MeshRenderer", "mesh": "box", "material": "#ffb41e"}]})]}
    flyer = {"id": "hint_flyer", "name": "hint_flyer", "active": False, "scale": [0.12, 0.12, 0.12],
             "components": [{"type": "MeshRenderer", "mesh": "sphere:4,6", "material": "#ffd060"},
                            {"type": "remove_parent"}, {"type": "enable_after"}, {"type": "hint_mover", "speed": 90}]}
    return [mark, flyer]


def first_hints():
    """Level 1's hints for look, zoom and fire, each beside its control and gone once the player has done it."""
    def hint(name, caption, box, pos, anchor, pivot=None, arrow=False):
        kids = [label("text", caption, 22, (box[0] - 16, box[1]))]
        if arrow:  # placed and turned toward the control by first_time_hints
            kids.append(label("arrow", "\u25b6", 26, (30, 30), color=ORANGE, translate=False))
        return node(name, box, pos, anchor, [{"type": "Image", "color": [0, 0, 0, 0.6], "raycast_target": False}],
                    ident=name, active=False, pivot=pivot, children=kids)
    return node("first_hints", (0, 0), anchor="stretch", comps=[{
        "type": "first_time_hints", "level": 1, "look_hint": "#look_hint", "zoom_hint": "#zoom_hint",
        "fire_hint": "#fire_hint", "zoom_target": "#player/hud_combat/zoom_btn",
        "fire_target": "#player/hud_combat/fire_btn", "keep_clear": KEEP_CLEAR + ["#tips_panel"],
        "gap": 30}], children=[
        # The look finger's half is mirrored for a left-handed player.
        mirrored(hint("look_hint", "\u25c0  DRAG TO LOOK AROUND  \u25b6", (420, 56), (410, 440), (0, 0), (0.5, 0.5))),
        # Beside their buttons as the HUD lays them out: left of the scope button, left of fire (above it
        # stands the scope button), or wherever is clear.
        hint("zoom_hint", "ZOOM IN", (150, 50), (0, 0), (0, 0), (1, 0.5), arrow=True),
        hint("fire_hint", "FIRE", (150, 50), (0, 0), (0, 0), (1, 0.5), arrow=True)])


def weapon_badge():
    """Over the mission's store: the weapon the player took into the mission (store_item_open shows its name)."""
    names = [None, "SNIPER RIFLE", "AUTOMATIC RIFLE", "MACHINE GUN", "ROCKET LAUNCHER"]
    items = [None] + [label(f"weapon_{n}", names[n], 26, (0, 0), anchor="stretch", color=SAND,
                            ident=f"badge_weapon_{n}") for n in range(1, len(names))]
    for item in items[1:]:
        item["active"] = False
    return node("weapon_badge", (460, 48), (0, -40), (0.5, 1), comps=[
        {"type": "Image", "color": [0, 0, 0, 0.5]},
        {"type": "store_item_open", "items": [None] + [f"#badge_weapon_{n}" for n in range(1, len(names))],
         "items_upgrade": [], "items_button": []}], children=items[1:])


# The mini map's square on the 1280 x 800 canvas: top left, beside the zoom strip and under the health bar,
# clear of the weapon, the scope and FIRE on the right, and of the scope when a left-handed player has it on
# the left.
MAP_LEFT, MAP_TOP, MAP_SIDE = 200, 118, 179.2


def mini_map():
    """A top-down camera 150 m over the player (about 300 m of ground in view), in a small square at the left."""
    viewport = [round(MAP_LEFT / 1280, 4), round(1 - (MAP_TOP + MAP_SIDE) / 800, 4), MAP_SIDE / 1280, MAP_SIDE / 800]
    return {"name": "mini_map", "position": [0, 150, 0], "rotation": [90, 0, 0], "components": [
        {"type": "Camera", "field_of_view": 90, "near_clip": 10, "far_clip": 400, "depth": 2, "culling_mask": -513,
         "clear_flags": "solid_color", "background": "#1b2418", "viewport": viewport},
        {"type": "Mini_map_follow", "player": "#player", "frame": "#mini_map_frame"}]}


def mini_map_frame():
    """The mini map's border, on the HUD over the camera's square."""
    edge = [0.86, 0.82, 0.66, 0.9]
    bars = [node(f"edge_{i}", size, pos, anchor, [{"type": "Image", "color": edge, "raycast_target": False}])
            for i, (size, pos, anchor) in enumerate([((0, 3), (0, 0), (0.5, 1)), ((0, 3), (0, 0), (0.5, 0)),
                                                       ((3, 0), (0, 0), (0, 0.5)), ((3, 0), (0, 0), (1, 0.5))])]
    for bar, (w, h) in zip(bars, [(180, 3), (180, 3), (3, 180), (3, 180)]):
        bar["components"][0]["size"] = [w, h]
    frame = node("mini_map_frame", (179, 179), (MAP_LEFT, -MAP_TOP), (0, 1), children=bars, ident="mini_map_frame")
    frame["children"].append(node("caption", (56, 22), (3, -3), (0, 1), [{"type": "Image", "color": [0, 0, 0, 0.55]}],
                                  children=[label("text", "MAP", 15, (0, 0), anchor="stretch", color=SAND)]))
    # The player, at the middle of the map, heading up.
    frame["children"].append(safe(label("you", "\u25b2", 18, (24, 24), color=[0.95, 0.3, 0.2, 1])))
    return frame


def with_promotion(gui_root):
    """The house ads, the banner, the rewarded video's screen, the link notice and the scope's fade."""
    from promo_panels import banner_placeholder, house_banner, house_interstitial, link_notice, rewarded_video_screen
    fade = {"name": "scope_fade", "tag": "fade", "components": [
        {"type": "Animation", "clips": ["ui/scope_fade"]}, {"type": "fade", "anim_name": "scope_fade"}],
        "children": [full(f"shade_{i}", [{"type": "Image", "color": [0, 0, 0, 0.35], "raycast_target": False}],
                          active=False) for i in (1, 2, 3)]}
    store = next(o for o in gui_root["children"] if o.get("id") == "store")
    slide_in(next(c for c in store["children"] if c["name"] == "card"), (0, -600))
    store["children"] += [banner_placeholder(""), weapon_badge()]
    gui_root["children"].insert(0, fade)
    ingame = next(o for o in gui_root["children"] if o.get("id") == "ingame_penel")
    ingame["children"].append(mini_map_frame())
    from settings_panel import language_list
    # The settings' language list is a modal screen: over the banner.
    gui_root["children"] += [house_banner(""), language_list(), link_notice(""), house_interstitial(""),
                             rewarded_video_screen("")]
    return gui_root


def promotion():
    """The store links and the share the HUD's rate-us, more-games and share buttons send to."""
    return [{"name": "links", "components": [{"type": "links", "plate_form": "android"}]},
            {"name": "share", "components": [{"type": "Share"}]}]


def vehicle_rig():
    """The player's vehicle on a ride: empty until a battlefield's parts join it."""
    return {"name": "player_vehicle", "tag": "player_heli",
            "components": [{"type": "ride_vehicle", "turn_speed": 45, "bank": 0.25, "max_bank": 12}]}


def with_kill_effect(objects):
    """The kill effect's fade over the HUD and its controller (started only by scene data)."""
    gui_root = next(o for o in objects if o.get("id") == "gui")
    gui_root["children"].append(full("kill_fade", [
        {"type": "Image", "color": [0, 0, 0, 0.8], "raycast_target": False},
        {"type": "curve_fadeout_image", "initial_offset": 0, "final_offset": 0.8, "speed": 2}],
        ident="kill_fade", active=False))
    objects.append({"name": "kill_effect", "components": [{"type": "enemy_effect_controller",
                                                           "fade_in_object": "#kill_fade"}]})
    return objects


def scene():
    env_array = table("battlefield")
    levels = len(LEVELS)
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
        {"instance": "interactive_sound", "id": "announcer",
         "set": {"interactive_sound_player": {"subtitles": "#subtitles"}}},
        {"instance": "ingame_music", "id": "music"},
        {"id": "starter", "name": "game_starter", "components": [{
            "type": "game_starter", "env_array": env_array, "env_array_pos": ["#env_origin"] * (levels + 1),
            "prefabs_enemy_objs": ["enemy_level_soldier", "enemy_soldier", "enemy_nav_soldier"], "player": "#player",
            "start_panel": "#start_panel", "tips_panel": "#tips_panel", "tutorial_panel": "#tutorial_panel",
            "level_show_text": "#level_number"}]},
        {"id": "spawner", "name": "enemy_spawner", "tag": "enemy_spawner", "components": [{
            "type": "enemy_spawner",
            # Index 0 is unused: levels count from 1.
            "number_of_waves": table("waves"), "max_number_of_waves": table("wave_size"),
            "number_of_helis": table("helis"), "number_of_humvees": table("humvees"),
            "min_enemies": 1,
            "enemy_soldier_prefab": "enemy_level_soldier", "heli_prefab": "enemy_heli", "humvee_prefab": "enemy_humvee"}]},
        {"name": "supplies", "tag": "store_item_controller",
         "components": [{"type": "store_item_controller", "jet": "air_strike_jet"}]},
        # Every mission starts with no golden bullet in flight.
        {"name": "golden_bullet_setter", "components": [{"type": "golden_bullet_setter"}]},
        {"name": "rocket_impact", "tag": "rocket_damage_controller",
         "components": [{"type": "rocket_damage_controller", "explosion": "explosion_effect",
                         "min_explode_distance": 5, "max_explode_distance": 15}]},
        with_promotion(with_store_panel(with_loading_panel(gui()))),
        *promotion(),
        vehicle_rig(),
        interstitial_caps(),
        {"name": "golden_bullet_reset", "components": [{"type": "golden_bullet_setter"}]},
        {"name": "sky_drift", "components": [{"type": "sky_box_rotation"}]},
        mini_map(),
        # The HUD keeps out of the golden bullet's camera.
        {"name": "kill_camera_hud", "components": [
            {"type": "hide_during_kill_camera", "hidden": ["#ingame_penel", "#player/hud_combat"]}]},
        # The frames-per-second corner, shown while the stored "show_fps" is 1 (F3 switches it).
        {"name": "frame_rate_counter", "components": [{"type": "FrameRateCounter"}]},
    ]
    return {"name": "assult_scene", "settings": {"render": {"sky": "clear_day"}},
            "objects": [language_manager(), *with_kill_effect(with_tutorial(objects))]}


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
    problems = check(LEVELS, BATTLEFIELDS)
    if problems:
        print("tools/levels.py: " + "; ".join(problems), file=sys.stderr)
        return 1
    return write_or_check(SCENE, HEADER + json.dumps(scene(), indent=1) + "\n", "make_mission_scene.py", __doc__)


if __name__ == "__main__":
    sys.exit(main())
