#!/usr/bin/env python3
"""Writes the boot and main menu scenes, assets/scenes/boot.json and main_menu.json.

The boot scene writes the first-run defaults, asks for ad consent once and
fills its loading bar while the main menu loads behind it. The main menu holds
every menu panel (main menu, settings, level selection, the weapon screen,
rate-us pop-ups, loading) laid out on the 1280 x 800 reference screen.

    tools/make_menu_scenes.py            # writes the scenes
    tools/make_menu_scenes.py --check    # fails when a committed file differs
"""
import argparse
import json
import sys
from pathlib import Path

from make_mission_scene import (CARD, DARK, INK, MODAL, OLIVE, ORANGE, SAND, SHADE, escape, full, icon,
                                focus_first, interstitial_caps, label, language_manager, node, shade_fading_in,
                                slide_in, text, texts)
from promo_panels import (also_on_click, bound_button, banner_placeholder, house_ad_tile, house_banner, house_interstitial,
                          link_notice, more_games_panel, popup, rewarded_video_screen)
from settings_panel import language_list, settings_panel
from store_panel import nec_panel, store_panel
from levels import LEVELS, LEVELS_IN_MISSION

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"
MADE_BY = "// Made by tools/make_menu_scenes.py: change the tool, not this file.\n"

MISSIONS = len(LEVELS) // LEVELS_IN_MISSION  # the mission scene's levels, forty to a mission
LEVEL_SPACING = 230
GREY = [0.3, 0.32, 0.3, 0.95]
NIGHT = [0.05, 0.07, 0.06, 1]
TRACK = [0.18, 0.2, 0.14, 1]
FILL = [0.54, 0.6, 0.32, 1]


def button(name, caption, target, method, box, pos=(0, 0), anchor=(0.5, 0.5), color=ORANGE, ink=DARK, arg=None,
           font=30, ident=None, comps=(), children=()):
    binding = {"target": target, "method": method}
    if arg is not None:
        binding["arg"] = arg
    kids = [label("label", caption, font, (0, 0), anchor="stretch", color=ink)]
    return node(name, box, pos, anchor,
                [{"type": "Image", "color": color}, {"type": "Button", "on_click": [binding]}, *comps],
                children=kids + list(children), ident=ident)


def menu_button(name, caption, method, box, pos=(0, 0), anchor=(0.5, 0.5), **kw):
    return button(name, caption, "#menu", method, box, pos, anchor, **kw)


def card(name, size, title, children, ident, active=False, pos=(0, 0), backdrop=SHADE):
    """A pop-up panel over the screen; a modal one (a question) hides what lies under it (MODAL)."""
    inner = [label("title", title, 40, (size[0] - 40, 60), (0, size[1] / 2 - 50), color=SAND)] + children
    return full(name, shade_fading_in(backdrop),
                [node("card", size, pos, comps=[{"type": "Image", "color": CARD}, popup()], children=inner)],
                ident=ident, active=active)


def frame_rate_counter():
    """The frames-per-second corner, shown while the stored "show_fps" is 1 (F3 switches it)."""
    return {"name": "frame_rate_counter", "components": [{"type": "FrameRateCounter"}]}


def camera(background, look=False):
    """The menus' camera; with `look` it turns on creation to the backdrop's point tagged "look"."""
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 7, -36], "rotation": [6, 0, 0],
            "components": [{"type": "Camera", "field_of_view": 55, "near_clip": 0.3, "far_clip": 900,
                            "background": background},
                           *([{"type": "lookat"}] if look else []),
                           {"type": "MenuGUI"},
                           # The menus' clicks: every button ends by sending "Click" here.
                           {"type": "AudioSource", "play_on_awake": False, "spatial_blend": 0},
                           {"type": "AudioPause", "isMusic": False},
                           {"type": "playFX", "click": "ui_click", "back_btn_sound": "ui_back",
                            "buy_btn_sound": "ui_buy", "play_sound": "ui_play", "purchase_sound": "ui_purchase",
                            "upgrade_sound": "ui_upgrade", "denied_sound": "ui_denied"},
                           {"type": "play_fx", "click_sound": "ui_click"}]}


def circling(cam, centre, degrees_per_frame):
    """The camera on a slow circle round the battlefield behind the menu."""
    return {"name": "camera_pivot", "position": centre,
            "components": [{"type": "rotate", "rotate_along": "y", "speed": degrees_per_frame}],
            "children": [dict(cam, position=[p - c for p, c in zip(cam["position"], centre)])]}


def coins(ident, pos):
    """The coin balance, top right."""
    return node("coins", (220, 56), pos, (1, 1), [{"type": "Image", "color": [0, 0, 0, 0.45]}], children=[
        icon("icon", "icon_coin", (34, 34), (10, 0), (0, 0.5), color=SAND),
        label("caption", "COINS", 18, (100, 56), (50, 0), (0, 0.5), color=SAND, align="middle_left"),
        node("value", (110, 56), (-14, 0), (1, 0.5), ident=ident, comps=[
            text("0", 30, INK, "middle_right"), {"type": "show_values", "value_type": "coins", "text": f"#{ident}"}])])


def bar(ident, size, pos=(0, 0)):
    """A horizontal progress bar: a dark track and its filled part."""
    return node(f"{ident}_track", size, pos, comps=[{"type": "Image", "color": TRACK}], children=[
        node("fill", (-8, -8), anchor="stretch", ident=ident, comps=[
            {"type": "Image", "color": ORANGE, "image_type": "filled", "fill_method": "horizontal",
             "fill_origin": 0, "fill_amount": 0}])])


# The boot scene.

def consent_dialog():
    return card("dialog", (760, 400), "YOUR PRIVACY", backdrop=MODAL, ident="dialog", children=[
        node("text", (660, 150), (0, 30), comps=texts(
            "We show house ads between missions. May we use your data to pick ads that suit you? "
            "You can play either way.", 26, INK)),
        button("accept", "ACCEPT", "#boot", "yes_consent", (260, 72), (-150, -120), arg=True),
        button("decline", "NO THANKS", "#boot", "yes_consent", (260, 72), (150, -120), arg=False,
               color=OLIVE, ink=INK)])


def boot_loading_panel():
    return full("loading_panel", [{"type": "fake_loading", "buttonToLoad": "#boot_bar",
                                   "preloadingscene_script": "#boot"}], [
        label("caption", "LOADING", 28, (400, 40), (0, -200), color=SAND),
        bar("boot_bar", (640, 34), (0, -250))], ident="loading_panel", active=False)


def boot_scene():
    ui = {"id": "boot", "name": "boot",
          "components": [{"type": "Canvas", "reference_resolution": [1280, 800]},
                         {"type": "preloadingscene", "loading_panel": "#loading_panel", "dialog": "#dialog",
                          "can_show_direct_rate_us": False, "date_checker": "#date_checker"}],
          "children": [
              icon("logo", "logo_emblem", (150, 150), (0, 250), color=SAND),
              label("title", "FARSHOT", 120, (900, 150), (0, 100), color=SAND),
              label("subtitle", "SNIPER OPERATIONS", 32, (900, 50), (0, 10), color=INK),
              boot_loading_panel(),
              consent_dialog()]}
    return {"name": "boot", "settings": {"render": {"sky": None, "fog": False}},
            "objects": [language_manager(), {"name": "game_data", "components": [{"type": "game_data"}]},
                        camera("#141a12"), ui, *promotion("boot"), frame_rate_counter()]}


# The main menu scene.

def main_panel():
    column = [("play", "PLAY", "play_btn_presssed", ORANGE, DARK), ("settings", "SETTINGS", "setting_btn_pressed",
                                                                    OLIVE, INK),
              ("store", "SUPPLIES", "store_open", OLIVE, INK), ("exit", "EXIT", "exit_rate", OLIVE, INK)]
    # Dark letters: the menu's sky is a bright sunset.
    title = label("title", "FARSHOT", 110, (900, 140), (20, -60), (0.5, 1), color=[0.2, 0.15, 0.1, 1])
    title["components"] += [{"type": "Animation", "clips": ["ui/new_level"], "clip": "ui/new_level",
                             "play_automatically": True},
                            {"type": "animation_acc_time", "animation_name": "new_level", "anim_com": "#menu_title"}]
    title["id"] = "menu_title"
    kids = [icon("logo", "logo_emblem", (120, 120), (-330, -70), (0.5, 1), color=[0.2, 0.15, 0.1, 1]),
            title,
            label("subtitle", "SNIPER OPERATIONS", 30, (900, 40), (20, -190), (0.5, 1), color=[0.25, 0.2, 0.14, 1]),
            coins("menu_coins", (-30, -30))]
    for i, (name, caption, method, color, ink) in enumerate(column):
        # Slower further down, so they arrive one after another.
        kids.append(slide_in(menu_button(name, caption, method, (360, 78 if i else 92),
                                         (0, 70 - 100 * i - (8 if i else 0)), color=color, ink=ink,
                                         font=34 if i else 42), (-700, 0), speed=3.2 - 0.4 * i))
    focus_first(next(k for k in kids if k["name"] == "play"))
    # The music icon wakes with the sound's state (its second choice wins): show the music's once it is up.
    also_on_click(next(k for k in kids if k["name"] == "settings"), "#music_icon", "sprite_swap")
    kids += promotion_column() + [slide_in(house_ad_tile(""), (340, 0), speed=2.5), *coins_video()]
    return full("main_menu_panel", children=kids, ident="main_menu_panel", active=False)


def promotion_column():
    """Rate us (more games once the player said no to rating), more games, share and privacy, left of the menu."""
    quiet = {"color": [0, 0, 0, 0.5], "ink": INK, "font": 20}
    # The dual-purpose button writes its own caption and takes over its click.
    rate = bound_button("rate", "RATE US", [], (220, 56), (0, 0), (0, 1), translate=False,
                        comps=[{"type": "rate_us_check"}], **quiet)
    more = bound_button("more", "MORE GAMES", [("#more_games_panel", "open_panel")], (220, 56), (0, 0), (0, 1),
                        comps=[{"type": "can_enable"}], **quiet)
    # Stacked, so that a button its gate hides leaves no gap.
    return [node("promotion_column", (220, 266), (40, 133), (0, 0.5), comps=[{"type": "ColumnLayout", "spacing": 14}],
                 pivot=(0, 1), children=[
                     rate, more, menu_button("share", "SHARE", "share_game", (220, 56), (0, 0), (0, 1), **quiet),
                     menu_button("privacy", "PRIVACY", "privacy", (220, 56), (0, 0), (0, 1), **quiet)])]


def coins_video():
    """A rewarded video that pays coins, under the balance; its reward shows on a small panel."""
    reward = card("video_reward", (520, 260), "FREE COINS", [
        node("amount", (300, 70), (0, 10), ident="video_reward_coins", comps=[text("0", 56, SAND)]),
        bound_button("ok", "OK", [("#coins_video", "panel_close_button")], (200, 64), (0, -80))],
        ident="video_reward")
    button = bound_button("coins_video", "WATCH A VIDEO: +25 COINS", [("#coins_video", "double_coins_pressed")],
                          (320, 56), (-30, -100), (1, 1), color=OLIVE, ink=INK, font=18, ident="coins_video",
                          comps=[{"type": "reward_video_interface", "is_any_panel_to_enable": True,
                                  "how_much_coins_to_give": 25, "panel_to_enable_for_reward": "#video_reward",
                                  "coins_text": "#video_reward_coins"}])
    return [button, reward]


def mission_list():
    """A button a mission, the chosen one marked; a locked mission says which win opens its first level."""
    kids = []
    for i in range(MISSIONS):
        x = -170 + 340 * i
        mark = node(f"mission_{i}_chosen", (300, 6), (0, 0), (0.5, 0), ident=f"mission_{i}_chosen",
                    comps=[{"type": "Image", "color": ORANGE, "raycast_target": False}], active=False)
        kids.append(menu_button(f"mission_{i}", f"MISSION {i + 1}", "mission_btn_pressed", (300, 64), (x, 0),
                                arg=i, font=28, ident=f"mission_{i}", color=OLIVE, ink=INK, children=[mark]))
        kids.append(node(f"mission_{i}_locked", (300, 64), (x, 0), ident=f"mission_{i}_locked", active=False,
                         comps=[{"type": "Image", "color": GREY}],
                         children=[label("label", f"MISSION {i + 1}", 24, (300, 34), (0, 12),
                                         color=[0.7, 0.7, 0.66, 1]),
                                   # "WIN LEVEL" and the number side by side, as on a locked level.
                                   node("unlock", (200, 24), (24, 4), (0.5, 0), texts("WIN LEVEL", 16, SAND,
                                                                                      "middle_right"), pivot=(1, 0)),
                                   node("unlock_level", (60, 24), (30, 4), (0.5, 0),
                                        [text(str(LEVELS_IN_MISSION * i), 16, SAND, "middle_left")], pivot=(0, 0))]))
    return node("missions", (700, 64), (0, -150), (0.5, 1), ident="missions", children=kids, comps=[
        {"type": "mission_sel_locking", "mission_unlocked": [f"#mission_{i}" for i in range(MISSIONS)],
         "mission_locked": [f"#mission_{i}_locked" for i in range(MISSIONS)],
         "chosen_marks": [f"#mission_{i}_chosen" for i in range(MISSIONS)]}])


def level_slot(mission, p):
    """Button p of a mission's list: level 40 x mission + p, open or locked."""
    n = LEVELS_IN_MISSION * mission + p
    x = 40 + LEVEL_SPACING * (p - 1)
    open_button = menu_button(f"level_{n}", str(n), "level_btn_pressed", (200, 220), arg=n, font=80,
                              ident=f"level_{n}", comps=[{"type": "Animator", "controller": "level_button"}],
                              children=[label("caption", "LEVEL", 24, (200, 40), (0, 18), (0.5, 0), color=DARK)])
    # A locked level says what opens it: winning the one before.
    locked = node(f"locked_{n}", (200, 220), ident=f"locked_{n}", active=False,
                  comps=[{"type": "Image", "color": GREY}], children=[
                      label("number", str(n), 64, (200, 100), (0, 34), color=[0.55, 0.56, 0.52, 1]),
                      label("caption", "LOCKED", 22, (200, 36), (0, 56), (0.5, 0), color=[0.7, 0.7, 0.66, 1]),
                      # "WIN LEVEL" and the number side by side, meeting just right of the middle.
                      node("unlock", (150, 30), (24, 20), (0.5, 0), texts("WIN LEVEL", 15, SAND, "middle_right"),
                           pivot=(1, 0)),
                      node("unlock_level", (60, 30), (30, 20), (0.5, 0), [text(str(n - 1), 15, SAND, "middle_left")],
                           pivot=(0, 0))])
    return node(f"slot_{n}", (200, 220), (x, 0), (0, 0.5), children=[open_button, locked])


def level_list(mission):
    """One mission's forty level buttons in a scrolled row."""
    width = 40 * 2 + LEVEL_SPACING * (LEVELS_IN_MISSION - 1) + 200
    content = node("content", (width, 240), (0, 0), (0, 0.5), ident=f"level_content_{mission}",
                   children=[level_slot(mission, p) for p in range(1, LEVELS_IN_MISSION + 1)])
    # Where the newest open level is brought to: the first button's middle, as the buttons are compared by
    # their middles.
    anchor = node("newest_level_place", (200, 220), (140, 0), (0, 0.5), ident=f"newest_level_place_{mission}",
                  pivot=(0.5, 0.5))
    viewport = node("viewport", (1180, 260), comps=[
        {"type": "Image", "color": [0, 0, 0, 0.3]},
        {"type": "ScrollRect", "content": f"#level_content_{mission}", "vertical": False},
        {"type": "LevelSelectionScroll", "Scroll_Type": "HORIZONTAL", "frames": 20,
         "Com1": f"#newest_level_place_{mission}", "panel": f"#level_content_{mission}"}], children=[anchor, content])
    never = [None]  # position 0 is no level
    first = LEVELS_IN_MISSION * mission
    return node(f"mission_{mission}_levels", (1180, 260), ident=f"mission_{mission}_levels", children=[viewport],
                comps=[{"type": "level_selection_locking",
                        "unlocked_levels": never + [f"#level_{first + p}" for p in range(1, LEVELS_IN_MISSION + 1)],
                        "locked_levels": never + [f"#locked_{first + p}" for p in range(1, LEVELS_IN_MISSION + 1)]}])


def level_lists():
    """The chosen mission's list shows; the other waits."""
    return node("levels", (1180, 260), (0, -20), ident="levels",
                children=[level_list(m) for m in range(MISSIONS)],
                comps=[{"type": "mission_level_lists", "lists": [f"#mission_{m}_levels" for m in range(MISSIONS)]}])


def level_selection_panel():
    return full("level_selection_panel", [{"type": "Image", "color": [0.04, 0.06, 0.05, 0.5]}], [
        label("title", "SELECT LEVEL", 52, (800, 70), (0, -60), (0.5, 1), color=SAND),
        coins("level_coins", (-30, -30)),
        slide_in(mission_list(), (0, 200)),
        slide_in(level_lists(), (900, 0), speed=2.5),
        escape(menu_button("back", "BACK", "back_of_level_selection_pressed", (240, 70), (60, 40), (0, 0),
                           color=OLIVE, ink=INK))], ident="level_selection_panel", active=False)


# The four weapons by number (0 is none), with the price written on each locked card.
WEAPONS = [None, ("SNIPER RIFLE", "Bolt action. One shot, one kill.", 0),
           ("AUTOMATIC RIFLE", "Quick follow-up shots at mid range.", 300),
           ("MACHINE GUN", "A long belt for crowded waves.", 800),
           ("ROCKET LAUNCHER", "Humvees and helicopters go down in one hit.", 2500)]
WEAPON_PICTURES = [None, "weapon_sniper_rifle", "weapon_auto_rifle", "weapon_machine_gun", "weapon_launcher"]
UPGRADES = [("clipsize", "CLIP SIZE"), ("damage", "DAMAGE"), ("stability", "STABILITY")]
UPGRADE_LEVELS = 5  # the bars fill 0.2 a level
UPGRADE_PRICES = [0, 0, 100, 200, 350, 500]  # price of reaching level i


def weapon_view(n):
    """Weapon n's card on the weapon screen: locked with its price, or owned with upgrade and equip."""
    name, blurb, price = WEAPONS[n]
    w = "#Weapon_Selection"
    locked = node("locked", (700, 110), (0, -120), ident=f"weapon_{n}_locked", active=False, children=[
        label("caption", "PRICE", 24, (160, 60), (-260, 0), color=SAND),
        icon("coin", "icon_coin", (40, 40), (-165, 0), color=SAND),
        label("price", str(price), 40, (200, 60), (-60, 0), ident=f"weapon_{n}_price"),
        focus_first(button("buy", "BUY", w, "buy_weapon", (220, 72), (170, 0), arg={"object": f"#weapon_{n}_price"}))])
    owned = node("owned", (700, 110), (0, -120), ident=f"weapon_{n}_owned", active=False, children=[
        button("upgrade", "UPGRADE", w, "upgrade_weapon", (200, 72), (-240, 0), arg=n, color=OLIVE, ink=INK, font=26),
        focus_first(button("equip", "EQUIP", f"#weapon_{n}", "btn_equip", (200, 72), (0, 0), ident=f"weapon_{n}_equip",
                           font=26)),
        node("equipped", (200, 72), (0, 0), ident=f"weapon_{n}_equipped", active=False,
             comps=[{"type": "Image", "color": [0, 0, 0, 0.35]}],
             children=[label("label", "EQUIPPED", 26, (0, 0), anchor="stretch", color=SAND)]),
        focus_first(menu_button("play", "PLAY", "play_game", (200, 72), (240, 0), ident=f"weapon_{n}_play", font=34))])
    kids = [label("title", name, 44, (700, 60), (0, 160), color=SAND),
            label("number", f"WEAPON {n} OF {len(WEAPONS) - 1}", 20, (700, 30), (0, 115), color=INK),
            icon("picture", WEAPON_PICTURES[n], (240, 70), (0, 68), color=SAND),
            label("blurb", blurb, 22, (640, 30), (0, 20), color=INK),
            weapon_levels(n), locked, owned,
            button("prev", "<", w, "prev_weapon_btn_click", (80, 120), (-440, 0), color=OLIVE, ink=INK, font=50),
            button("next", ">", w, "next_weapon_btn_click", (80, 120), (440, 0), arg=n + 1, color=OLIVE, ink=INK,
                   font=50)]
    # Each card slides in as it is shown, browsing included.
    return slide_in(node(f"weapon_{n}", (780, 420), (0, -10), ident=f"weapon_{n}", active=False, children=kids, comps=[
        {"type": "Image", "color": CARD},
        {"type": "guns", "this_weapon_no": n, "locked_obj": f"#weapon_{n}_locked", "unlocked_obj": f"#weapon_{n}_owned"},
        {"type": "equip_weapon_buttons", "equip_btn_obj": f"#weapon_{n}_equip",
         "equiped_btn_obj": f"#weapon_{n}_equipped", "play_button": f"#weapon_{n}_play"}]), (600, 0), speed=3.5)


def weapon_levels(n):
    """The weapon's upgrade levels as small display bars (bar_fill)."""
    kids = []
    for i, (attribute, caption) in enumerate(UPGRADES):
        ident = f"weapon_{n}_{attribute}_level"
        kids.append(node(attribute, (220, 40), (-230 + 230 * i, 0), comps=[
            {"type": "bar_fill", "inventory_name": attribute, "weapon_number": n, "initial_value": 1,
             "final_value": UPGRADE_LEVELS, "bar_image": f"#{ident}"}], children=[
            label("caption", caption, 16, (220, 20), (0, 10), (0.5, 1), color=SAND),
            bar(ident, (180, 14), (0, -8))]))
    return node("levels", (700, 40), (0, -38), children=kids)


def weapon_panel():
    """The weapon screen: one weapon at a time, bought, upgraded and equipped with coins."""
    views = [weapon_view(n) for n in range(1, len(WEAPONS))]
    return full("Weapon_Selection", [
        {"type": "Image", "color": [0.04, 0.06, 0.05, 0.55]},
        {"type": "weapon_selection", "guns": [None] + [f"#weapon_{n}" for n in range(1, len(WEAPONS))],
         "not_enough_coinobj": "#nec_panel", "main_menu_panel": "#level_selection_panel",
         "upgrade_panel": "#Weapon_Upgrade"}], [
        label("title", "ARMOURY", 52, (800, 70), (0, -50), (0.5, 1), color=SAND),
        coins("weapon_coins", (-30, -30)),
        node("scope_zoom", (260, 40), (40, -40), (0, 1), comps=[{"type": "test", "zoom_level_text": "#scope_zoom_value"}],
             children=[label("caption", "SCOPE", 20, (120, 40), (0, 0), (0, 0.5), color=SAND, align="middle_left"),
                       label("value", "10X", 26, (120, 40), (110, 0), (0, 0.5), ident="scope_zoom_value",
                             align="middle_left", translate=False)]),
        *views,
        escape(button("back", "BACK", "#Weapon_Selection", "back_pressed", (240, 70), (60, 40), (0, 0), color=OLIVE,
                      ink=INK)),
        menu_button("supplies", "SUPPLIES", "store_open", (240, 70), (-60, 40), (1, 0), color=OLIVE, ink=INK)],
        ident="Weapon_Selection", active=False)


def upgrade_row(n, attribute, caption, y):
    """One attribute's level and its next upgrade. The clip size shows its level as rounds (clip_size_controller),
    refreshed by the upgrade button; the others as a bar."""
    ident = f"upgrade_{n}_{attribute}"
    rounds = attribute == "clipsize"
    level = (clip_rounds(n, ident) if rounds else bar(f"{ident}_bar", (250, 30), (-60, 0)))
    buy = button("buy", "UPGRADE", f"#{ident}", "upgrade_pressed", (150, 60), (270, 0), ident=f"{ident}_button", font=22)
    if rounds:
        also_on_click(buy, f"#{ident}_rounds", "activate_blips")
    return node(attribute, (700, 80), (0, y), ident=ident, comps=[
        {"type": "inventory", "inventory_name": attribute, "weapon_number": n, "initial_value": 1,
         "final_value": UPGRADE_LEVELS, "upgrade_price_text": f"#{ident}_price", "upgrade_btn": f"#{ident}_button",
         "not_enough_coinobj": "#nec_panel", "bar_image": None if rounds else f"#{ident}_bar",
         "upgrade_prices": UPGRADE_PRICES}],
        children=[label("caption", caption, 24, (180, 60), (0, 0), (0, 0.5), color=SAND, align="middle_left"), level,
                  label("price", "", 28, (120, 60), (140, 0), ident=f"{ident}_price"), buy])


def clip_rounds(n, ident):
    """The clip-size level as rounds, one per level; the row's inventory sells the next one."""
    rounds = [node(f"round_{i}", (36, 26), (8 + 48 * (i - 1), 0), (0, 0.5), ident=f"{ident}_round_{i}", active=False,
                   comps=[{"type": "Image", "color": ORANGE}]) for i in range(1, UPGRADE_LEVELS + 1)]
    return node("rounds", (250, 30), (-60, 0), ident=f"{ident}_rounds", comps=[
        {"type": "Image", "color": TRACK},
        {"type": "clip_size_controller", "weapon_number": n, "initial_value": 1, "final_value": UPGRADE_LEVELS,
         "blips": [None] + [f"#{ident}_round_{i}" for i in range(1, UPGRADE_LEVELS + 1)],
         "upgrade_prices": UPGRADE_PRICES}], children=rounds)


def upgrade_panel():
    """The upgrade screen: one weapon's three bars. The bars find it by its name under the root."""
    views = []
    for n in range(1, len(WEAPONS)):
        rows = [upgrade_row(n, attribute, caption, 60 - 100 * i) for i, (attribute, caption) in enumerate(UPGRADES)]
        views.append(slide_in(node(f"upgrade_{n}", (780, 440), (0, -10), ident=f"upgrade_{n}", active=False,
                                   comps=[{"type": "Image", "color": CARD}],
                                   children=[label("title", WEAPONS[n][0], 44, (700, 60), (0, 170), color=SAND)] + rows),
                              (0, -500)))
    return full("Weapon_Upgrade", [
        {"type": "Image", "color": [0.04, 0.06, 0.05, 0.55]},
        {"type": "weapons_upgrade", "guns": [None] + [f"#upgrade_{n}" for n in range(1, len(WEAPONS))],
         "weapons_selection_panel": "#Weapon_Selection"}], [
        label("title", "UPGRADES", 52, (800, 70), (0, -50), (0.5, 1), color=SAND),
        coins("upgrade_coins", (-30, -30)),
        *views,
        escape(button("back", "BACK", "#Weapon_Upgrade", "back_pressed", (240, 70), (60, 40), (0, 0), color=OLIVE,
                      ink=INK))],
        ident="Weapon_Upgrade", active=False)


def rate_panels():
    return [
        card("want_to_rate", (560, 300), "ENJOYING FARSHOT?", [
            menu_button("yes", "YES", "yes_or_no", (220, 70), (-130, -70), arg=1),
            menu_button("no", "NO", "yes_or_no", (220, 70), (130, -70), arg=0, color=OLIVE, ink=INK)],
            ident="want_to_rate", backdrop=MODAL),
        with_component(card("rate_us_panel", (560, 300), "RATE US", [
            label("text", "Tell other snipers what you think.", 26, (480, 60), (0, 20)),
            # The exit's rate prompt: either way the game then closes.
            bound_button("rate", "RATE", [("#rate_us_panel", "rate_us_pressed")], (220, 70), (-130, -80), font=30),
            bound_button("quit", "QUIT", [("#rate_us_panel", "close_main_menu_pressed")], (220, 70), (130, -80),
                         color=OLIVE, ink=INK, font=30)],
            ident="rate_us_panel", backdrop=MODAL), {"type": "rate_us_panel"})]


def with_component(panel, component):
    panel["components"].append(component)
    return panel


PANELS = ["main_menu_panel", "setting_menu_panel", "level_selection_panel", "Weapon_Selection", "Weapon_Upgrade",
          "rate_us_panel", "want_to_rate", "store_panel", "nec_panel"]


def menu_loading_panel():
    """Shown while the mission loads; hides every other panel."""
    return full("loading_panel", [{"type": "Image", "color": NIGHT},
                                  {"type": "loading_text", "loading_string": "#menu_loading_string",
                                   "percentage_loaded": "#menu_loading_percent", "loading_bar": "#menu_loading_bar",
                                   "objs": [f"#{p}" for p in PANELS if p != "store_panel"] + ["#store"]}], [
        label("loading", "LOADING ...", 48, (600, 70), (0, 40), color=SAND, ident="menu_loading_string",
              translate=False),
        bar("menu_loading_bar", (640, 34), (0, -30)),
        label("percent", "0%", 28, (200, 40), (0, -80), ident="menu_loading_percent")],
        ident="loading_panel", active=False)


def backdrop():
    """A quiet battlefield behind the menu."""
    def model(name, pos, yaw=0, scale=None):
        o = {"name": name, "position": pos, "rotation": [0, yaw, 0],
             "components": [{"type": "MeshRenderer", "mesh": f"model:{name}"}]}
        if scale:
            o["scale"] = scale
        return o
    return {"name": "backdrop", "children": [
        {"name": "ground", "position": [0, 0, 40],
         "components": [{"type": "MeshRenderer", "mesh": "terrain:seed=9,size=420,height=14,flat=60,cells=48"}]},
        model("watchtower", [14, 0, 18], -20),
        model("house", [-16, 0, 30], 25),
        model("barracks", [4, 0, 52], 5),
        model("sandbags", [-3, 0, -12], 8),
        model("pine", [-30, 0, 14]), model("pine", [-24, 0, 44]), model("pine", [30, 0, 40]),
        model("tree", [24, 0, 6]), model("crate", [6, 0, -6], 30),
        # Where the menu's camera looks.
        {"name": "view_point", "tag": "look", "position": [0, 3.2, 30]}]}


def with_banner_placeholder(panel):
    """House strips under the store, for when it opens with no banner of the ad service's; the store's card
    slides up as it opens."""
    slide_in(next(c for c in panel["children"] if c["name"] == "card"), (0, -600))
    panel["children"].append(banner_placeholder(""))
    return panel


def promotion(scene):
    """Boot: the release-date gates and the country lookup (the testing mode moves the release year of
    `date_checker`), and the promotional fetchers, which last for the run. Menu: the store links and the share
    its rate-us, more-games, privacy and share buttons use, and the interstitials' caps."""
    if scene == "boot":
        return [{"id": "date_checker", "name": "date_checker", "components": [
            {"type": "read_date"}, {"type": "read_date_starter"}, {"type": "GeoData"}]},
            {"name": "promoters", "components": [
                {"type": "infinite_object"}, {"type": "remote_more_games", "account_name_is": 0},
                {"type": "remote_more_games_global", "account_name_is": 0}]}]
    return [{"name": "links", "components": [{"type": "links", "plate_form": "android"}]},
            {"name": "share", "components": [{"type": "Share"}]}, interstitial_caps()]


def main_menu_scene():
    refs = {p: f"#{p}" for p in PANELS}
    refs["store_panel"] = "#store"
    refs["loading_panel"] = "#loading_panel"
    ui = {"id": "menu", "name": "menu",
          "components": [{"type": "Canvas", "reference_resolution": [1280, 800]}, {"type": "main_menu_1", **refs},
                         {"type": "GameManager1"}],
          # The banner lies under the pop-ups, whose shade dims it, and over the screens.
          "children": [main_panel(), settings_panel(in_mission=False), level_selection_panel(), weapon_panel(),
                       upgrade_panel(),
                       # The language list is a modal screen of the settings: over the banner.
                       house_banner(""), language_list(),
                       with_banner_placeholder(store_panel("", "PLAY", "loading_panel")),
                       nec_panel(""), *rate_panels(), more_games_panel("", ("#menu", "more_game_pressed")),
                       menu_loading_panel(), house_interstitial(""), rewarded_video_screen(""), link_notice("")]}
    render = {"sky": "dusk", "ambient": "#6a6470", "fog": {"enabled": True, "color": "dusk_horizon", "density": 0.008},
              "sun": {"rotation": [18, -40, 0], "color": "#ffc890", "intensity": 0.9}}
    return {"name": "main_menu", "settings": {"render": render},
            "objects": [language_manager(), circling(camera("#202820", look=True), [0, 0, 30], 0.025), menu_music(),
                        backdrop(), ui, *promotion("main_menu"),
                        {"name": "sky_drift", "components": [{"type": "sky_box_rotation"}]}, frame_rate_counter()]}


def menu_music():
    """The menu's loop at the player's music volume; the music toggle mutes it, as in the mission."""
    return {"name": "menu_music", "components": [
        {"type": "AudioSource", "clip": "music_menu", "loop": True, "play_on_awake": False, "spatial_blend": 0},
        {"type": "AudioPause", "isMusic": True},
        {"type": "ingame_music", "clip1": "music_menu", "clip2": "music_menu"}]}


SCENE_MAKERS = {
    "boot": ("// The first scene: first-run defaults, the consent question, and the loading bar.\n", boot_scene),
    "main_menu": ("// The main menu: level selection, settings and the way into the mission.\n", main_menu_scene),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when a committed file differs")
    args = parser.parse_args()
    stale = 0
    for name, (header, make) in SCENE_MAKERS.items():
        path = SCENES / f"{name}.json"
        out = header + MADE_BY + json.dumps(make(), indent=1) + "\n"
        if not args.check:
            path.write_text(out)
        elif not path.exists() or path.read_text() != out:
            print(f"out of date (run tools/make_menu_scenes.py): {path.relative_to(ROOT)}", file=sys.stderr)
            stale += 1
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
