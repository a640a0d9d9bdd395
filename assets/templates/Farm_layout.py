#!/usr/bin/env python3
"""Writes the farm's window templates next to this file: PanelFramHome (the backyard's
overlay: quick sow and the money tree's gauge), PanelSeedTime (planting charges for a video),
PanelSeedStore with its SeedItem cells (the seed vendor's cart).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table (no
text is baked in); cards are laid out for the longest of the three languages.
Run: python3 assets/templates/Farm_layout.py
"""
import functools

from layout_kit import (BROWN, COCOA, INK, WHITE, button, close_cross, image, keyed, node, note, value, video_button,
                        write)
import layout_kit

NOTE = note("Farm_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)


def red_dot(name, pos):
    return node(name, pos=list(pos), size=[44, 44], comps=[image("ui/red_dot")], active=False)


def overlay_button(name, pos, label_key, children):
    """A round button of the farm overlay with its name under it."""
    return node(name, pos=list(pos), size=[150, 150],
                comps=[image("ui/circle_back", touch=True), {"type": "Button", "pressScale": 0.92}],
                children=children + [
                    keyed("Label", label_key, (0, -100), (190, 44), size=30, color=WHITE, bold=True, outline=INK,
                          width=3, bestFit=True, minSize=18)])


def panel_fram_home():
    time = overlay_button("Time", (-425, -400), "ui_farm_time", [
        node("Icon", pos=[0, 12], size=[110, 110], comps=[image("farm/charge")]),
        node("CountBack", pos=[0, -50], size=[130, 46], comps=[image("home/currency_pill", imageType="sliced")],
             children=[value("Count", (0, 0), (120, 42), size=30, color=WHITE, bold=True, outline=INK, width=3)]),
        red_dot("TimeRed", (58, 58)),
    ])
    tree = overlay_button("Addup", (-225, -400), "ui_farm_addup", [
        node("Tree", pos=[0, 14], size=[100, 118],
             comps=[image("farm/tree", preserveAspect=True),
                    {"type": "Animator", "clips": [{"name": "Home_Award", "kind": "sway", "bool": "Home_Award",
                                                    "amplitude": 8}]}]),
        node("GaugeBack", pos=[0, -52], size=[130, 30], comps=[image("ui/bar_back", imageType="sliced")],
             children=[node("Gauge", size=[122, 24], comps=[image("ui/bar_fill", imageType="filled",
                                                                  fillMethod="horizontal", fillAmount=0)])]),
        red_dot("TreeRed", (58, 58)),
    ])
    return {"_": NOTE, "name": "PanelFramHome", "stretch": True,
            "components": [{"type": "PanelFramHome", "UIType": "GameUI", "collectChildren": True}],
            "children": [time, tree]}


def panel_seed_time():
    h = 900
    top = h / 2
    children = [
        keyed("Title", "ui_seedtime_title", (0, top - 80), (680, 80), size=54, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross(pos=(400, top - 50)),
        node("Icon", pos=[0, top - 270], size=[230, 230], comps=[image("farm/charge")]),
        keyed("Text", "ui_seedtime_text", (0, -40), (800, 170), size=38, wrap=True, bestFit=True, minSize=24),
        video_button("Get", (0, -top + 130), (520, 140), "ui_seedtime_get"),
    ]
    return modal("PanelSeedTime", {"type": "PanelSeedTime", "UIType": "PopUp", "collectChildren": True}, (900, h),
                 children)


def seed_cell(k):
    """One seed of the cart: picture, name, growing time, worth, price and Buy; "Sold" over it."""
    coin = node("PriceBack", pos=[0, -130], size=[240, 56], comps=[image("home/currency_pill", imageType="sliced")],
                children=[node("Coin", pos=[-92, 0], size=[50, 50], comps=[image("coin")]),
                          value("Price", (22, 0), (170, 50), size=32, color=WHITE, bold=True, outline=INK, width=3)])
    sale = node("Sale", size=[280, 420], children=[
        coin,
        button("Buy", (0, -200), (230, 90), "ui_seedstore_buy", font=36),
    ])
    sold = node("Sold", pos=[0, -170], size=[250, 110], active=False,
                comps=[image("ui/panel", imageType="sliced", color="#A89F91")],
                children=[keyed("Label", "ui_seedstore_sold", (0, 0), (230, 90), size=40, color=WHITE, bold=True,
                                outline=INK, width=3, bestFit=True, minSize=22)])
    x = -300 + 300 * ((k - 1) % 3)
    y = 190 - 500 * ((k - 1) // 3)
    return node("SeedItem%d" % k, pos=[x, y], size=[280, 480],
                comps=[{"type": "SeedItem"}, image("ui/panel", imageType="sliced", color="#FBE9C6")], children=[
                    node("Icon", pos=[0, 150], size=[120, 120], comps=[image("crop_0_seed")]),
                    value("Name", (0, 60), (260, 50), size=30, color=COCOA, bold=True, bestFit=True, minSize=18),
                    value("Time", (0, 10), (260, 44), size=26, color=BROWN, bestFit=True, minSize=16),
                    value("Worth", (0, -40), (260, 44), size=26, color=BROWN, bestFit=True, minSize=16),
                    sale, sold,
                ])


def panel_seed_store():
    h = 1220
    top = h / 2
    children = [
        keyed("Title", "ui_seedstore_title", (0, top - 80), (700, 80), size=54, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross("Quit", pos=(430, top - 50)),
        node("Seeds", pos=[0, 0], size=[900, 1000], children=[seed_cell(k) for k in range(1, 7)]),
    ]
    return modal("PanelSeedStore", {"type": "PanelSeedStore", "UIType": "PopUp", "collectChildren": True}, (980, h),
                 children)


if __name__ == "__main__":
    write("PanelFramHome", panel_fram_home())
    write("PanelSeedTime", panel_seed_time())
    write("PanelSeedStore", panel_seed_store())
