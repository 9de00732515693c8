"""The supplies store panel, shared by the main menu and the mission scene.

One page per supply behind a row of tabs; the tab numbers are the pages the
mission's HUD asks for (1 rockets, 2 med kits, 3 air strikes; 0 is no page).
"""
from make_mission_scene import CARD, DARK, INK, MODAL, OLIVE, ORANGE, SAND, escape, full, icon, label, node, text

# (page, tab caption, buy handler, counter shown, packs as (items, price)). A
# level pays about 60 to 300 coins at its first win: a player who buys nothing
# restocks a med kit or two and an air strike from one level's pay.
SUPPLIES = [
    (1, "ROCKETS", "buy_rocket_pack", "rocket", [(5, 40), (10, 70), (20, 120)]),
    (2, "MED KITS", "buy_medic_pack", "medic", [(1, 40), (3, 100), (5, 150)]),
    (3, "AIR STRIKES", "buy_air_strike_pack", "airstrike", [(1, 60), (3, 150), (5, 220)]),
]
PAGES = 4


def _button(name, caption, target, method, box, pos=(0, 0), anchor=(0.5, 0.5), color=ORANGE, ink=DARK, arg=None,
            font=28, ident=None, comps=(), children=()):
    binding = {"target": target, "method": method}
    if arg is not None:
        binding["arg"] = arg
    kids = [label("label", caption, font, (0, 0), anchor="stretch", color=ink)]
    return node(name, box, pos, anchor, [{"type": "Image", "color": color}, {"type": "Button", "on_click": [binding]},
                                         *comps], children=kids + list(children), ident=ident)


def _counter(ident, caption, value_type, pos, sprite):
    return node(f"{ident}_box", (180, 50), pos, comps=[{"type": "Image", "color": [0, 0, 0, 0.4]}], children=[
        icon("icon", sprite, (28, 28), (8, 0), (0, 0.5), color=SAND),
        label("caption", caption, 16, (100, 50), (42, 0), (0, 0.5), color=SAND, align="middle_left"),
        node("value", (70, 50), (-10, 0), (1, 0.5), ident=ident, comps=[
            text("0", 26, INK, "middle_right"), {"type": "show_values", "value_type": value_type,
                                                 "text": f"#{ident}"}])])


def _offer(p, page, i, items, price, handler, caption):
    ident = f"{p}offer_{page}_{i}"
    return _button(f"offer_{i}", "", f"#{p}store", handler, (220, 200), (-250 + 250 * i, 10), arg={"object": f"#{ident}"},
                   color=[0.2, 0.23, 0.17, 1], ink=INK, ident=ident,
                   comps=[{"type": "purchase_meta", "text_label": f"#{ident}_price", "number_of_items": items,
                           "price": price}],
                   children=[label("amount", f"\u00d7{items}", 54, (200, 70), (0, 40), color=SAND),
                             label("what", caption, 20, (200, 30), (0, -10), color=INK),
                             node("price_box", (180, 46), (0, 14), (0.5, 0), comps=[{"type": "Image", "color": ORANGE}],
                                  children=[label("price", str(price), 26, (0, 0), anchor="stretch", color=DARK,
                                                  ident=f"{ident}_price")])])


def store_panel(p, play_caption, loading_ident):
    """The store; p prefixes its ids, so that it fits into any scene file."""
    pages = [None] * PAGES
    highlights = [None] * PAGES
    kids = [label("title", "SUPPLIES", 44, (600, 60), (0, 230), color=SAND),
            _counter(f"{p}store_coins", "COINS", "coins", (-300, 170), "icon_coin"),
            _counter(f"{p}store_medic", "MED KITS", "medic", (-100, 170), "icon_med_kit"),
            _counter(f"{p}store_airstrike", "STRIKES", "airstrike", (100, 170), "icon_air_strike"),
            _counter(f"{p}store_rocket", "ROCKETS", "rocket", (300, 170), "icon_rocket")]
    for page, caption, handler, _, packs in SUPPLIES:
        x = -260 + 260 * (page - 1)
        highlights[page] = f"#{p}store_tab_{page}"
        kids.append(_button(f"tab_{page}", caption, f"#{p}store", "button_item_clicked", (240, 56), (x, 100),
                            arg=page, color=OLIVE, ink=INK, font=22, children=[
                                node("chosen", (240, 6), (0, 0), (0.5, 0), ident=f"{p}store_tab_{page}", active=False,
                                     pivot=(0.5, 0), comps=[{"type": "Image", "color": ORANGE}])]))
        pages[page] = f"#{p}store_page_{page}"
        kids.append(node(f"page_{page}", (760, 220), (0, -50), ident=f"{p}store_page_{page}", active=False,
                         children=[_offer(p, page, i, items, price, handler, caption)
                                   for i, (items, price) in enumerate(packs)]))
    kids += [escape(_button("back", "BACK", f"#{p}store", "back_pressed", (220, 64), (-130, -220), color=OLIVE,
                            ink=INK)),
             _button("play", play_caption, f"#{p}store", "play_btn_pressed", (220, 64), (130, -220))]
    panel = full("store_panel", [{"type": "Image", "color": MODAL},
                                 {"type": "store_selection", "nec_panel": f"#{p}nec_panel",
                                  "loading_panel": f"#{loading_ident}", "store_item": pages,
                                  "store_item_button": highlights, "panel_to_activate": 2}],
                 [node("card", (860, 540), comps=[{"type": "Image", "color": CARD}], children=kids)],
                 ident=f"{p}store", active=False)
    panel["tag"] = "store"
    return panel


def nec_panel(p):
    """The not-enough-coins notice; OK shows the panel that opened it again."""
    return full("nec_panel", [{"type": "Image", "color": MODAL}, {"type": "nec_selection"}], [
        node("card", (520, 240), comps=[{"type": "Image", "color": CARD}], children=[
            icon("coin", "icon_coin", (44, 44), (-215, 60), color=SAND),
            label("title", "NOT ENOUGH COINS", 36, (420, 60), (25, 60), color=SAND),
            label("text", "Win missions to earn more.", 24, (480, 40), (0, 5), color=INK),
            escape(_button("ok", "OK", f"#{p}nec_panel", "ok_pressed", (200, 64), (0, -70)))])],
        ident=f"{p}nec_panel", active=False)
