"""The settings screen, shared by the main menu and the mission's pause panel.

Four pages behind tabs (controls, sound, display, game), one row a setting:
sliders with their value in per cent, two-choice switches, lists stepped with
arrows, the language list and the rebinding screen for keys and mouse inputs.
In the main menu the menu controller opens and closes it and owns the music
and sound toggles; in the mission it opens over the pause panel and returns
there (settings_return), and sound_toggles owns the toggles.
"""
from make_mission_scene import CARD, DARK, INK, MODAL, OLIVE, ORANGE, SAND, SHADE, escape, focus_first, full, label, \
    node, shade_fading_in
from promo_panels import bound_button, popup

PANEL = "#setting_menu_panel"
# Each language under its own name, by language number (the files' LANG names them the same way).
LANGUAGE_NAMES = ["English", "Fran\u00e7ais", "Deutsch", "Espa\u00f1ol", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
                  "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"]
TRACK = [0.18, 0.2, 0.14, 1]
FILL = [0.54, 0.6, 0.32, 1]
ROW_WIDTH, ROW_HEIGHT, ROW_STEP, FIRST_ROW = 860, 54, 58, 128
CARD_SIZE = (1000, 660)
# The actions of the rebinding screen, each with its caption (a key of the language files).
ACTIONS = [("fire", "FIRE"), ("scope", "SCOPE"), ("zoom_in", "ZOOM IN"), ("zoom_out", "ZOOM OUT"),
           ("next_weapon", "NEXT WEAPON"), ("reload", "RELOAD"), ("med_kit", "MED KIT"),
           ("air_strike", "AIR STRIKE"), ("hold_breath", "HOLD BREATH"), ("pause", "PAUSE")]


def caption(text, width=330):
    return label("caption", text, 24, (width, ROW_HEIGHT), (0, 0), (0, 0.5), color=SAND, align="middle_left")


def row(ident, y, children, comps=()):
    return node(ident, (ROW_WIDTH, ROW_HEIGHT), (0, y), comps=comps, ident=ident, children=children)


def slider(ident, text, component, y, **fields):
    """A slider with its value in per cent at its right; `component` stores and applies the setting."""
    return row(f"{ident}_row", y, [
        caption(text),
        node(ident, (360, 26), (-110, 0), (1, 0.5), ident=ident, comps=[
            {"type": "Image", "color": TRACK},
            {"type": "Slider", "fill_rect": f"#{ident}/fill_area/fill", "handle_rect": f"#{ident}/handle_area/handle",
             "on_value_changed": [{"target": f"#{ident}", "method": "on_slider_change"}]},
            {"type": component, "sen_slider": f"#{ident}", "value_text": f"#{ident}_value", **fields}], children=[
            node("fill_area", (-6, -6), anchor="stretch", children=[
                node("fill", (0, 0), anchor="stretch", comps=[{"type": "Image", "color": FILL}])]),
            node("handle_area", (-20, 0), anchor="stretch", children=[
                {"name": "handle", "position": [0, 0, 0], "components": [
                    {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 1], "size": [20, 16]},
                    {"type": "Image", "color": SAND}]}])]),
        label("value", "100%", 22, (90, ROW_HEIGHT), (0, 0), (1, 0.5), ident=f"{ident}_value", align="middle_right",
              translate=False)])


def choice_button(name, text, target, method, x, ident=None, color=ORANGE, ink=DARK, width=170, children=()):
    return bound_button(name, text, [(target, method)], (width, ROW_HEIGHT), (x, 0), (1, 0.5), color=color, ink=ink,
                        font=22, ident=ident, children=children)


def switch(setting, text, y, on="ON", off="OFF"):
    """Two choices for an on/off setting, the one in force lit (setting_switch)."""
    ident = f"{setting}_switch"
    return row(ident, y, [
        caption(text),
        choice_button("on", on, f"#{ident}", "turn_on", -190, ident=f"{ident}_on"),
        choice_button("off", off, f"#{ident}", "turn_off", 0, ident=f"{ident}_off", color=OLIVE, ink=INK)],
        comps=[{"type": "setting_switch", "setting": setting, "on_button": f"#{ident}_on",
                "off_button": f"#{ident}_off"}])


def stepper(setting, text, y):
    """A list stepped with arrows, the choice between them (setting_choice)."""
    ident = f"{setting}_choice"
    return row(ident, y, [
        caption(text),
        choice_button("previous", "\u25c0", f"#{ident}", "previous", -300, color=OLIVE, ink=INK, width=60),
        label("value", "", 24, (240, ROW_HEIGHT), (-60, 0), (1, 0.5), ident=f"{ident}_value"),
        choice_button("next", "\u25b6", f"#{ident}", "next", 0, color=OLIVE, ink=INK, width=60)],
        comps=[{"type": "setting_choice", "setting": setting, "value_text": f"#{ident}_value"}])


def toggle(text, setting, on_method, off_method, y, sprite, target):
    """The Music and Sound toggles: ON and OFF, the one in force lit (setting_toggle), and an icon beside the
    caption that shows the stored setting (sprite_swap / sprite_swap2)."""
    kind = text.lower()
    ident = f"{kind}_toggle"
    swap = "sprite_swap" if kind == "music" else "sprite_swap2"
    redraw = (f"#{kind}_icon", swap)
    return row(ident, y, [
        caption(text, 200),
        node("icon", (48, 48), (210, 0), (0, 0.5), ident=f"{kind}_icon", comps=[
            {"type": "Image", "color": [1, 1, 1, 1], "sprite": f"icons/{sprite}_on", "raycast_target": False},
            {"type": "sprite_switch", "image_1": f"icons/{sprite}_on", "image_2": f"icons/{sprite}_off"}]),
        bound_button("on", "ON", [(target, on_method), redraw], (170, ROW_HEIGHT), (-190, 0), (1, 0.5), font=22,
                     ident=f"{ident}_on"),
        bound_button("off", "OFF", [(target, off_method), redraw], (170, ROW_HEIGHT), (0, 0), (1, 0.5), color=OLIVE,
                     ink=INK, font=22, ident=f"{ident}_off")],
        comps=[{"type": "setting_toggle", "setting": setting, "on_button": f"#{ident}_on",
                "off_button": f"#{ident}_off"}])


def language_row(y):
    """The language in use under its own name; the button opens the list of languages."""
    return row("language_row", y, [
        caption("LANGUAGE"),
        bound_button("choose", LANGUAGE_NAMES[0], [(PANEL, "open_language_list")], (360, ROW_HEIGHT), (0, 0),
                     (1, 0.5), color=OLIVE, ink=INK, font=22, translate=False, label_ident="current_language_label")])


def network_row(y):
    """ON lets the game use the network (country lookup, promotional link, web pages); OFF stops all of it."""
    def choice(name, text, method, x, color, ink):
        return choice_button(name, text, "#network_row", method, x, color=color, ink=ink, children=[
            node("chosen", (170, 6), (0, 0), (0.5, 0), ident=f"network_{name}_mark", active=False,
                 comps=[{"type": "Image", "color": SAND}])])
    return row("network_row", y, [
        caption("NETWORK"),
        choice("on", "ON", "turn_network_on", -190, ORANGE, DARK),
        choice("off", "OFF", "turn_network_off", 0, OLIVE, INK)],
        comps=[{"type": "network_setting", "on_mark": "#network_on_mark", "off_mark": "#network_off_mark"}])


def keys_row(y):
    return row("keys_row", y, [
        caption("KEYS AND GAMEPAD"),
        bound_button("change", "CHANGE KEYS", [("#key_bindings_panel", "open_panel")], (360, ROW_HEIGHT), (0, 0),
                     (1, 0.5), color=OLIVE, ink=INK, font=22)])


def desktop_only(row_node):
    """A row only a desktop window has: hidden in the browser."""
    row_node["components"].append({"type": "desktop_only"})
    return row_node


def pages(toggles_target):
    """The rows of each page, top to bottom, by tab."""
    return [
        ("CONTROLS", [
            lambda y: slider("sensitivity_slider", "AIM SENSITIVITY", "sensitivity_value", y),
            lambda y: slider("scope_sensitivity_slider", "SCOPE SENSITIVITY", "look_factor_value", y,
                             setting="scope_sen_value"),
            lambda y: slider("horizontal_slider", "HORIZONTAL AIM", "look_factor_value", y, setting="sen_x_value"),
            lambda y: slider("vertical_slider", "VERTICAL AIM", "look_factor_value", y, setting="sen_y_value"),
            lambda y: switch("invert_y", "INVERT VERTICAL AIM", y),
            lambda y: switch("left_handed", "LEFT-HANDED CONTROLS", y),
            keys_row]),
        ("SOUND", [
            lambda y: slider("master_slider", "MASTER VOLUME", "master_volume_value", y),
            lambda y: slider("music_slider", "MUSIC VOLUME", "music_senstivity_value", y),
            lambda y: slider("sound_slider", "SOUND VOLUME", "sound_senstivity_value", y),
            lambda y: toggle("MUSIC", "Music", "music_clicked_on", "music_clicked_off", y, "music", toggles_target),
            lambda y: toggle("SOUND", "Sound", "sound_clicked_on", "sound_clicked_off", y, "sound", toggles_target),
            lambda y: switch("subtitles", "SUBTITLES", y)]),
        ("DISPLAY", [
            lambda y: switch("fullscreen", "WINDOW", y, "FULLSCREEN", "WINDOWED"),
            lambda y: desktop_only(stepper("resolution", "WINDOW SIZE", y)),
            lambda y: desktop_only(switch("vsync", "VSYNC", y)),
            lambda y: stepper("frame_cap", "FRAME CAP", y),
            lambda y: switch("show_fps", "FPS COUNTER", y)]),
        ("GAME", [
            language_row,
            lambda y: switch("colour_safe", "COLOUR-BLIND PALETTE", y),
            lambda y: switch("reduced_shake", "REDUCED CAMERA SHAKE", y),
            network_row]),
    ]


def language_list():
    """Every language under its own name, the one in use marked; a choice changes every label at once."""
    buttons = []
    for n, name in enumerate(LANGUAGE_NAMES):
        col, line = n % 2, n // 2
        buttons.append(bound_button(f"language_{n}", name, [(PANEL, "choose_language", n)], (300, 70),
                                    (-160 + 320 * col, 110 - 90 * line), color=OLIVE, ink=INK, font=28,
                                    ident=f"language_{n}", translate=False, children=[
                                        node("chosen", (300, 6), (0, 0), (0.5, 0), ident=f"language_{n}_mark",
                                             active=False, comps=[{"type": "Image", "color": ORANGE}])]))
    return full("language_list", [{"type": "Image", "color": MODAL}], [
        node("card", (720, 520), comps=[{"type": "Image", "color": CARD}, popup()], children=[
            label("title", "LANGUAGE", 40, (600, 60), (0, 210), color=SAND), *buttons,
            escape(bound_button("back", "BACK", [(PANEL, "close_language_list")], (240, 64),
                                (0, -200), color=OLIVE, ink=INK))])], ident="language_list", active=False)


def key_bindings_panel():
    """The rebinding screen: each action's keys and mouse inputs and its gamepad buttons; CHANGE waits for the
    next key or mouse input (the prompt over the screen), RESET brings back every default."""
    screen = "#key_bindings_panel"
    rows = []
    for i, (action, text) in enumerate(ACTIONS):
        y = 178 - 44 * i
        rows.append(node(f"binding_{action}", (920, 40), (0, y), children=[
            label("caption", text, 20, (270, 40), (0, 0), (0, 0.5), color=SAND, align="middle_left"),
            label("keys", "", 20, (300, 40), (280, 0), (0, 0.5), ident=f"binding_{action}_keys", align="middle_left"),
            label("pad", "", 20, (180, 40), (590, 0), (0, 0.5), ident=f"binding_{action}_pad", align="middle_left"),
            bound_button("change", "CHANGE", [(screen, "change", i)], (150, 38), (0, 0), (1, 0.5), color=OLIVE,
                         ink=INK, font=18)]))
    header = node("header", (920, 30), (0, 222), children=[
        label("action", "ACTION", 16, (270, 30), (0, 0), (0, 0.5), color=INK, align="middle_left"),
        label("keys", "KEYS AND MOUSE", 16, (300, 30), (280, 0), (0, 0.5), color=INK, align="middle_left"),
        label("pad", "GAMEPAD", 16, (180, 30), (590, 0), (0, 0.5), color=INK, align="middle_left")])
    prompt = full("binding_prompt", [{"type": "Image", "color": [0.02, 0.03, 0.02, 0.85]}], [
        node("card", (680, 280), comps=[{"type": "Image", "color": CARD}, popup()], children=[
            label("ask", "PRESS A KEY OR MOUSE BUTTON FOR", 26, (640, 50), (0, 80), color=SAND),
            label("action", "", 40, (640, 60), (0, 20), ident="binding_prompt_action", color=ORANGE),
            label("hint", "ESCAPE CANCELS", 18, (640, 30), (0, -30), color=INK),
            bound_button("cancel", "CANCEL", [(screen, "cancel")], (220, 56), (0, -90), color=OLIVE, ink=INK,
                         font=22)])], ident="binding_prompt", active=False)
    return full("key_bindings_panel", [
        {"type": "Image", "color": MODAL},
        {"type": "key_bindings_screen", "actions": [a for a, _ in ACTIONS], "captions": [t for _, t in ACTIONS],
         "key_texts": [f"#binding_{a}_keys" for a, _ in ACTIONS],
         "pad_texts": [f"#binding_{a}_pad" for a, _ in ACTIONS],
         "prompt": "#binding_prompt", "prompt_action": "#binding_prompt_action"},
        {"type": "panel_switch"}], [
        node("card", CARD_SIZE, (0, 40), comps=[{"type": "Image", "color": CARD}, popup()], children=[
            label("title", "KEYS AND GAMEPAD", 36, (900, 56), (0, 282), color=SAND),
            header, *rows,
            bound_button("reset", "RESET ALL", [(screen, "reset_all")], (240, 56), (-140, -290), color=OLIVE,
                         ink=INK, font=22),
            escape(bound_button("back", "BACK", [(screen, "close_panel")], (240, 56), (140, -290), color=OLIVE,
                                ink=INK, font=22))]),
        prompt], ident="key_bindings_panel", active=False)


def settings_panel(in_mission):
    """The screen: tabs over the pages, BACK under them. In the main menu the menu controller opens it and owns
    the toggles; in the mission it opens over the pause panel (settings_return) and owns them (sound_toggles)."""
    toggles_target = PANEL if in_mission else "#menu"
    back = (PANEL, "back_pressed") if in_mission else ("#menu", "back_of_setting_pressed")
    tabs, page_nodes = [], []
    all_pages = pages(toggles_target)
    tab_width = 220
    for i, (title, rows) in enumerate(all_pages):
        x = (i - (len(all_pages) - 1) / 2) * (tab_width + 10)
        tabs.append(bound_button(f"tab_{i}", title, [(PANEL, "show_page", i)], (tab_width, 54), (x, 212),
                                 color=OLIVE, ink=INK, font=22, ident=f"settings_tab_{i}"))
        page_nodes.append(node(f"page_{i}", (ROW_WIDTH, 460), (0, 0), ident=f"settings_page_{i}",
                               active=i == 0,
                               children=[make(FIRST_ROW - ROW_STEP * r) for r, make in enumerate(rows)]))
    focus_first(tabs[0])
    inner = [label("title", "SETTINGS", 40, (900, 56), (0, 282), color=SAND), *tabs, *page_nodes,
             escape(bound_button("back", "BACK", [back], (260, 56), (0, -288), color=OLIVE, ink=INK))]
    panel = full("setting_menu_panel", shade_fading_in(SHADE),
                 [node("card", CARD_SIZE, (0, 40), comps=[{"type": "Image", "color": CARD}, popup()],
                       children=inner)], ident="setting_menu_panel", active=False)
    panel["components"] += [
        {"type": "settings_pages", "pages": [f"#settings_page_{i}" for i in range(len(all_pages))],
         "tabs": [f"#settings_tab_{i}" for i in range(len(all_pages))]},
        {"type": "language_choice", "list_panel": "#language_list", "current_name": "#current_language_label",
         "language_buttons": [f"#language_{n}" for n in range(len(LANGUAGE_NAMES))],
         "chosen_marks": [f"#language_{n}_mark" for n in range(len(LANGUAGE_NAMES))]}]
    if in_mission:
        panel["components"] += [{"type": "settings_return"}, {"type": "sound_toggles"}]
    panel["children"].append(key_bindings_panel())
    return panel
