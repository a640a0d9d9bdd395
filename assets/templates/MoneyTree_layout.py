#!/usr/bin/env python3
"""Writes the farm's two reward windows next to this file: PanelMoneyTree (the tree's gauge of
ripened crops and its shake for a video) and PanelGold (the gold-bean gamble).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table (no
text is baked in); cards are laid out for the longest of the three languages.
Run: python3 assets/templates/MoneyTree_layout.py
"""
import functools

from layout_kit import (BROWN, COCOA, INK, WHITE, button, close_cross, image, keyed, node, note, value, video_button,
                        write)
import layout_kit

NOTE = note("MoneyTree_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)


def panel_money_tree():
    """Two cards with one top: the full tree's, down to its shake button, and the shorter one
    while the gauge fills (the window shows one or the other); the rest sits over both."""
    h = 1060
    top = h / 2
    fill_bottom = -290
    full_bottom = -450  # 60 under the shake button, which stands close under the gauge
    gauge = node("GaugeBack", pos=[0, -170], size=[720, 70], comps=[image("ui/bar_back", imageType="sliced")],
                 children=[
                     node("MoneyTree", size=[700, 52], comps=[image("ui/bar_fill", imageType="filled",
                                                                    fillMethod="horizontal", fillAmount=0)]),
                     value("SliderLabel", (0, 0), (400, 60), size=40, color=WHITE, bold=True, outline=INK, width=2,
                           richText=True),
                 ])
    card = lambda name, bottom, active: node(name, pos=[0, (top + bottom) / 2], size=[940, top - bottom],
                                             active=active, comps=[image("ui/panel", touch=True, imageType="sliced")])
    children = [
        card("Panel", full_bottom, True),
        card("PanelFilling", fill_bottom, False),
        keyed("Title", "ui_tree_title", (0, top - 85), (680, 84), size=58, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross("Quit", pos=(400, top - 55)),
        node("Art", pos=[0, 235], size=[320, 320], comps=[image("tree/shake")]),
        value("Title1", (0, 20), (820, 80), size=46, color=COCOA, bold=True, wrap=True, bestFit=True, minSize=24),
        value("Title2", (0, -70), (820, 90), size=36, color=BROWN, wrap=True, bestFit=True, minSize=20),
        gauge,
        video_button("Get", (0, full_bottom + 130), (560, 140), "ui_tree_get"),
    ]
    return {"_": NOTE, "name": "PanelMoneyTree", "stretch": True,
            "components": [{"type": "PanelMoneyTree", "UIType": "PopUp", "collectChildren": True},
                           image(color=layout_kit.SHADE, touch=True)],
            "children": children}


def bean(name, label_name, level):
    return node(name, size=[230, 230], comps=[image("icon_goldbean_%d" % level)], children=[
        node(label_name + "Back", pos=[0, -140], size=[170, 56], comps=[image("home/currency_pill", imageType="sliced")],
             children=[value(label_name, (0, 0), (160, 50), size=34, color=WHITE, bold=True, outline=INK)])])


def panel_gold():
    h = 1280
    top = h / 2
    row = node("Layout", pos=[0, top - 380], size=[820, 300],
               comps=[{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "middleCenter"}],
               children=[bean("Gold1", "Gold1Label", 1),
                         node("Jiantou", size=[110, 80], comps=[image("gold/arrow")]),
                         bean("Gold2", "Gold2Label", 2)])
    worth = node("MoneyBack", pos=[0, -20], size=[400, 100], comps=[image("home/currency_pill", imageType="sliced")],
                 children=[node("MoneyIcon", pos=[-140, 0], size=[84, 84], comps=[image("money1")]),
                           value("MoneyLabel", (40, 0), (260, 90), size=56, color="#FFD77A", bold=True, outline=INK,
                                 width=4)])
    children = [
        keyed("Title", "ui_gold_title", (0, top - 85), (680, 84), size=58, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross("Close", pos=(400, top - 55)),
        row,
        keyed("Success", "ui_gold_success", (0, top - 180), (500, 70), size=46, color="#3E6E32", bold=True,
              outline=WHITE, width=4, bestFit=True, minSize=24),
        keyed("Fail", "ui_gold_fail", (0, top - 180), (500, 70), size=46, color="#C8323C", bold=True, outline=WHITE,
              width=4, bestFit=True, minSize=24),
        worth,
        value("TipLabel", (0, -160), (820, 130), size=36, color=BROWN, wrap=True, bestFit=True, minSize=20),
        button("Play", (-215, -top + 130), (380, 140), "ui_gold_play", font=48),
        button("Get", (215, -top + 130), (380, 140), "ui_gold_get", sprite="ui/button_yellow", edge=BROWN),
    ]
    tree = modal("PanelGold", {"type": "PanelGold", "UIType": "PopUp", "collectChildren": True}, (940, h), children)
    return tree


if __name__ == "__main__":
    write("PanelMoneyTree", panel_money_tree())
    write("PanelGold", panel_gold())
