"""The promotion layer's interface, shared by the main menu and the mission scene.

House ads for the maker's other games (a rotating tile, a banner strip, a
full-screen interstitial and the more-games panel), the screen of a rewarded
video, and the notice of a link that did not open. The pictures are made at
build time by tools/make_pictures.py; every id takes a prefix, so that a
scene can hold the panels beside its own.
"""
from make_mission_scene import CARD, DARK, INK, OLIVE, ORANGE, SAND, SHADE, full, label, node

# The maker's other games: (name, picture stem, package id, blurb).
GAMES = [
    ("SKY RAID", "sky_raid", "com.farshotgames.skyraid", "Fly low and strike fast."),
    ("DEEP PATROL", "deep_patrol", "com.farshotgames.deeppatrol", "Guard the harbour through the night."),
    ("TANK STORM", "tank_storm", "com.farshotgames.tankstorm", "Hold the dunes against armour."),
]
OPAQUE = [0.03, 0.04, 0.035, 0.97]


def popup(speed=5, start=0.7):
    """A card that grows into place when it is shown."""
    return {"type": "popup_scaling", "curve": "ease_in_out", "speed": speed, "initial_scale_factor": start,
            "final_scale_factor": 1}


def bound_button(name, caption, bindings, box, pos=(0, 0), anchor=(0.5, 0.5), color=ORANGE, ink=DARK, font=26,
                 ident=None, translate=True, comps=(), children=(), label_ident=None):
    """A button whose click runs these bindings, each (target, method[, arg])."""
    calls = []
    for b in bindings:
        call = {"target": b[0], "method": b[1]}
        if len(b) > 2:
            call["arg"] = b[2]
        calls.append(call)
    kids = [label("label", caption, font, (0, 0), anchor="stretch", color=ink, translate=translate, ident=label_ident)]
    return node(name, box, pos, anchor, [{"type": "Image", "color": color}, {"type": "Button", "on_click": calls},
                                         *comps], children=kids + list(children), ident=ident)


def also_on_click(button, target, method):
    """One more call for a button's click."""
    clicks = next(c for c in button["components"] if c["type"] == "Button")["on_click"]
    clicks.append({"target": target, "method": method})
    return button


def picture(name, box, sprite, pos=(0, 0), anchor=(0.5, 0.5), ident=None):
    return node(name, box, pos, anchor, [{"type": "Image", "color": [1, 1, 1, 1], "sprite": sprite,
                                          "raycast_target": False}], ident=ident)


def house_ad_tile(p):
    """The rotating tile of the maker's games, right of the main menu's buttons; it obeys the release gate."""
    tile = f"#{p}house_ad"
    return node("house_ad", (260, 330), (-30, -30), (1, 0.5), ident=f"{p}house_ad", comps=[
        {"type": "Image", "color": CARD},
        {"type": "custom_ad_static", "icon": f"#{p}house_ad_icon", "game_name": f"#{p}house_ad_name",
         "game_images": [f"ads/{stem}_icon" for _, stem, _, _ in GAMES],
         "game_names": [name for name, _, _, _ in GAMES], "games_links": [pkg for _, _, pkg, _ in GAMES]},
        {"type": "can_enable"}], children=[
        label("caption", "MORE FROM OUR STUDIO", 16, (240, 30), (0, -12), (0.5, 1), color=SAND),
        picture("icon", (170, 170), None, (0, 20), ident=f"{p}house_ad_icon"),
        label("name", GAMES[0][0], 24, (240, 36), (0, -85), ident=f"{p}house_ad_name", translate=False),
        bound_button("get", "GET IT", [(tile, "open_link")], (150, 48), (-25, 14), (0.5, 0), font=22),
        bound_button("ad", "AD", [(tile, "open_sponsored_link")], (56, 30), (-10, 22), (1, 0), color=[0, 0, 0, 0.5],
                     ink=SAND, font=14)])


def house_banner(p):
    """The ad service's banner, drawn here as the maker's own: a strip at the bottom that turns every 5 s."""
    strip = f"#{p}house_banner"
    banners = []
    for i, (name, stem, pkg, _) in enumerate(GAMES):
        banners.append(node(f"banner_{i}", (600, 90), ident=f"{p}banner_{i}", active=False, comps=[
            {"type": "Image", "color": [1, 1, 1, 1], "sprite": f"ads/{stem}_banner"},
            {"type": "Button", "on_click": [{"target": strip, "method": "open_link", "arg": pkg}]}], children=[
            node("plate", (300, 56), (14, 0), (0, 0.5), comps=[{"type": "Image", "color": [0, 0, 0, 0.35]}], children=[
                label("name", name, 30, (280, 50), (12, 0), (0, 0.5), color=INK, align="middle_left")]),
            node("play", (150, 46), (-16, 0), (1, 0.5), comps=[{"type": "Image", "color": ORANGE}],
                 children=[label("label", "PLAY FREE", 20, (0, 0), anchor="stretch", color=DARK)])]))
    return node("house_banner", (600, 90), (0, 0), (0.5, 0), ident=f"{p}house_banner", children=banners, comps=[
        {"type": "custom_banner_timer", "banners": [f"#{p}banner_{i}" for i in range(len(GAMES))]},
        {"type": "house_banner_slot", "banner_rotator": strip}])


def banner_placeholder(p):
    """House strips for a panel, shown when the ad service shows no banner of its own."""
    strips = []
    for i, (name, stem, pkg, _) in enumerate(GAMES[:2]):
        strips.append(node(f"strip_{i}", (600, 90), ident=f"{p}strip_{i}", active=False, comps=[
            {"type": "Image", "color": [1, 1, 1, 1], "sprite": f"ads/{stem}_banner"},
            {"type": "Button", "on_click": [{"target": f"#{p}store_banners", "method": "open_link", "arg": pkg}]}],
            children=[label("name", name, 30, (300, 50), (20, 0), (0, 0.5), color=INK, align="middle_left")]))
    return node("store_banners", (600, 90), (0, 0), (0.5, 0), ident=f"{p}store_banners", children=strips, comps=[
        {"type": "BannerHandlerScript", "Bannners_1": [f"#{p}strip_{i}" for i in range(len(strips))]},
        {"type": "open_adv_games"}])


def house_interstitial(p):
    """The full-screen house ad the ad service raises when it has no network interstitial."""
    root = f"#{p}house_interstitial"
    ads = []
    for i, (name, stem, pkg, blurb) in enumerate(GAMES):
        ads.append(full(f"ad_{i}", [{"type": "Image", "color": OPAQUE}], [
            node("card", (920, 640), comps=[{"type": "Image", "color": CARD}, popup()], children=[
                picture("art", (880, 420), f"ads/{stem}_art", (0, -20), (0.5, 1)),
                label("name", name, 44, (600, 60), (0, -152), color=SAND),
                label("blurb", blurb, 26, (700, 40), (0, -200)),
                bound_button("get", "GET IT", [(root, "open_game", pkg)], (240, 64), (-140, 30), (0.5, 0)),
                bound_button("close", "CLOSE", [(root, "close_btn")], (240, 64), (140, 30), (0.5, 0), color=OLIVE,
                             ink=INK),
                bound_button("privacy", "AD PRIVACY", [(root, "open_privacy")], (150, 34), (-12, 12), (1, 0),
                             color=[0, 0, 0, 0.5], ink=SAND, font=14),
                label("tag", "AD", 16, (60, 30), (12, -12), (0, 1), color=SAND)])], ident=f"{p}ad_{i}",
            active=False))
    return full("house_interstitial", [{"type": "Custom_Interstitial",
                                        "Ads": [f"#{p}ad_{i}" for i in range(len(GAMES))]}], ads,
                ident=f"{p}house_interstitial")


def more_games_panel(p, all_games_target):
    """The more-games pop-up: one of the maker's games per opening (the next one each time), a way to all of
    them, and a way out."""
    root = f"#{p}more_games_panel"
    games = []
    for i, (name, stem, pkg, blurb) in enumerate(GAMES):
        games.append(node(f"game_{i}", (840, 420), (0, 30), ident=f"{p}more_game_{i}", active=False, children=[
            picture("art", (600, 286), f"ads/{stem}_art", (0, 50)),
            label("name", name, 36, (600, 46), (0, -125), color=SAND),
            label("blurb", blurb, 22, (700, 32), (0, -162)),
            bound_button("get", "GET IT", [(root, "open_link", pkg)], (180, 56), (330, -140), font=22)]))
    return full("more_games_panel", [
        {"type": "Image", "color": OPAQUE}, {"type": "panel_switch"},
        {"type": "more_games", "games_panels": [f"#{p}more_game_{i}" for i in range(len(GAMES))]},
        {"type": "open_adv_games"}], [
        node("card", (900, 600), (0, 45), comps=[{"type": "Image", "color": CARD}, popup()], children=[
            label("title", "MORE GAMES", 40, (600, 60), (0, 255), color=SAND), *games,
            bound_button("all", "ALL OUR GAMES", [all_games_target], (300, 64), (-170, 40), (0.5, 0), color=OLIVE,
                         ink=INK, font=24),
            bound_button("close", "CLOSE", [(root, "close_panel")], (240, 64), (170, 40), (0.5, 0))])],
        ident=f"{p}more_games_panel", active=False)


def link_notice(p):
    """What the player reads when a link did not open; it goes by itself after a few seconds."""
    # It drops in from above the screen.
    return node("link_notice", (820, 80), (0, -24), (0.5, 1), ident=f"{p}link_notice", comps=[
        {"type": "link_notice", "panel": f"#{p}link_notice_panel", "message": f"#{p}link_notice_text"}], children=[
        node("panel", (0, 0), anchor="stretch", ident=f"{p}link_notice_panel", active=False,
             comps=[{"type": "Image", "color": [0.45, 0.1, 0.08, 0.95]},
                    {"type": "curveMove", "curve": "ease_in_out", "speed": 4, "quickSlideDistance": [0, 140, 0]}],
             children=[
                 label("text", "", 24, (-150, 0), (-60, 0), anchor="stretch", ident=f"{p}link_notice_text",
                       translate=False),
                 bound_button("ok", "OK", [(f"#{p}link_notice", "close")], (100, 50), (-14, 0), (1, 0.5),
                              font=22)])])


def rewarded_video_screen(p):
    """What plays while a rewarded video runs: over everything, with its progress."""
    return full("video_screen", [{"type": "rewarded_video_screen", "panel": f"#{p}video_panel",
                                  "progress": f"#{p}video_progress"}], [
        full("panel", [{"type": "Image", "color": [0, 0, 0, 1]}], [
            label("title", "SPONSORED VIDEO", 28, (600, 40), (0, -40), (0.5, 1), color=SAND),
            picture("art", (880, 420), "ads/deep_patrol_art", (0, 20)),
            label("note", "Your reward comes at the end of the video.", 24, (900, 40), (0, 110), (0.5, 0)),
            node("track", (880, 16), (0, 70), (0.5, 0), comps=[{"type": "Image", "color": [0.2, 0.2, 0.2, 1]}],
                 children=[node("fill", (0, 0), anchor="stretch", ident=f"{p}video_progress", comps=[
                     {"type": "Image", "color": ORANGE, "image_type": "filled", "fill_method": "horizontal",
                      "fill_origin": 0, "fill_amount": 0}])])], ident=f"{p}video_panel", active=False)])
