#!/usr/bin/env python3
"""Writes PanelRestaurant.json, the restaurant window's template, next to this file.

Units are the reference canvas (1080 x 1920, y up). A card over a dark shade that takes every
touch: the star badge and the level's name at the top, the restaurant's name field, the
income bonus and the offline hours, then what the next level demands (decoration, staff and
dish scores as bars, each with a button to go and raise it), and "Upgrade" at the bottom.
Texts come from the language table; the card is laid out for the longest of the three
languages. Run: python3 assets/templates/PanelRestaurant_layout.py
"""
import functools

from layout_kit import BROWN, COCOA, SHADE, WHEAT, WHITE, image, keyed, language, node, text, value, write
import layout_kit

button = functools.partial(layout_kit.button, label_pos=(0, 4), inset=(36, 26), min_size=20)


CARD_W, CARD_H = 960, 1560


def badge():
    """The level's stars (RestaurantLevel), the glow and the sparks of the star-up."""
    stars_bg = [node("Star%dBg" % i, pos=[-152 + i * 76, -96], size=[72, 72], comps=[image("level_1_bg")])
                for i in range(5)]
    stars = [node("Star%d" % i, pos=[-152 + i * 76, -96], size=[72, 72], active=(i == 0),
                  comps=[image("level_1")]) for i in range(5)]
    sparks = [node("Sparks%d" % i, pos=[x, -40], size=[20, 20],
                   comps=[{"type": "ParticleBurst", "sprite": "ui/star", "color": "#FFE27A", "count": 14,
                           "size": 46, "speedMin": 260, "speedMax": 520, "direction": 90, "spread": 150,
                           "gravity": -600, "lifetime": 0.9, "endScale": 0.3, "spin": 240, "fade": True}])
              for i, x in enumerate((-120, 120))]
    return node("Badge", pos=[0, CARD_H / 2 - 250], size=[420, 260],
                comps=[{"type": "RestaurantLevel", "icon": "Panel/Badge/Icon",
                        "levelIcons": ["Panel/Badge/Star%dBg" % i for i in range(5)],
                        "levelOnIcons": ["Panel/Badge/Star%d" % i for i in range(5)]},
                       {"type": "Animator", "enabled": False, "clips": [
                           {"name": "starup", "kind": "pulse", "amplitude": 0.12, "period": 0.3}]}],
                children=[
                    node("Dissolve", pos=[0, 20], size=[320, 320], active=False,
                         comps=[image("ui/ring", color="#FFE27ACC")]),
                    node("Icon", pos=[0, 44], size=[150, 150], comps=[image("home/level")]),
                ] + stars_bg + stars + sparks)


def info_box(name, key, value_name, x):
    return node(name, pos=[x, 0], size=[400, 150], comps=[image("ui/panel", imageType="sliced", color=WHEAT)],
                children=[
                    keyed("Label", key, (0, 36), (370, 50), size=32, color=COCOA, bold=True, bestFit=True,
                          minSize=20),
                    value(value_name, (0, -30), (370, 64), size=50, color=WHITE, bold=True, outline=BROWN,
                          width=4),
                ])


def condition(name, kind, sprite, key, y):
    path = "Panel/Conditions/" + name
    return node(name, pos=[0, y], size=[860, 150], comps=[
        image("ui/panel", imageType="sliced", color=WHEAT),
        {"type": "LevelCondition", "conditionType": kind, "slider": path + "/Bar/Fill",
         "rateText": path + "/Rate", "promote": path + "/Promote", "lightObj": path + "/Light"}],
        children=[
            node("Icon", pos=[-360, 0], size=[112, 112], comps=[image(sprite)]),
            keyed("Label", key, (-150, 34), (280, 50), size=32, color=COCOA, bold=True, align="middleLeft",
                  bestFit=True, minSize=20),
            # The score against the demand, right above the bar's end: red while short, green met.
            value("Rate", (130, 34), (260, 50), size=34, color=COCOA, bold=True, richText=True, align="middleRight"),
            node("Bar", pos=[-10, -26], size=[560, 42], comps=[image("ui/bar_back", imageType="sliced")],
                 children=[
                     node("Fill", stretch=True, comps=[image("ui/bar_fill", imageType="filled",
                                                             fillMethod="horizontal", fillAmount=0)]),
                 ]),
            button("Promote", (340, 0), (150, 92), "ui_rest_promote", sprite="ui/button_yellow", edge=BROWN,
                   font=32),
            node("Light", pos=[340, 0], size=[96, 96], active=False, comps=[image("icon_greencross")]),
        ])


def name_field():
    return node("Name", pos=[0, CARD_H / 2 - 560], size=[860, 96], children=[
        keyed("Label", "ui_rest_name", (-330, 0), (200, 60), size=34, color=COCOA, bold=True, align="middleRight",
              bestFit=True, minSize=20),
        node("NameField", pos=[110, 0], size=[620, 90],
             comps=[image("home/currency_pill", touch=True, imageType="sliced"),
                    {"type": "InputField", "textComponent": "Panel/Name/NameField/Text", "characterLimit": 16}],
             children=[value("Text", (0, 0), (570, 70), size=40, color=WHITE, bold=True)]),
    ])


def main():
    top = CARD_H / 2
    children = [
        keyed("Title", "ui_rest_title", (0, top - 70), (700, 80), size=52, color=COCOA, bold=True, bestFit=True,
              minSize=28),
        node("Quit", pos=[CARD_W / 2 - 70, top - 70], size=[104, 104],
             comps=[image("icon_redcross", touch=True), {"type": "Button", "pressScale": 0.9}]),
        badge(),
        value("LevelName", (0, top - 440), (820, 70), size=46, color=COCOA, bold=True, bestFit=True, minSize=24),
        name_field(),
        node("Info", pos=[0, top - 720], size=[860, 150], children=[
            info_box("Income", "ui_rest_income", "Account", -220),
            info_box("Offline", "ui_rest_offline", "OfflineHours", 220),
        ]),
        keyed("title", "ui_rest_next", (0, top - 845), (820, 56), size=40, color=COCOA, bold=True, bestFit=True,
              minSize=22),
        node("Conditions", pos=[0, top - 1110], size=[860, 480], children=[
            condition("Facility", "Facility", "home/renovation", "ui_rest_facility", 160),
            condition("Serve", "Serve", "home/staff", "ui_rest_service", 0),
            condition("Food", "Food", "home/menu", "ui_rest_food", -160),
        ]),
        node("MaxLevel", pos=[0, -top + 110], size=[820, 80], active=False,
             comps=[text(size=42, color=COCOA, bold=True, bestFit=True, minSize=22),
                    language("ui_rest_max")]),
        # Where "Upgrade" comes once every score is met, what it waits for.
        node("NotYet", pos=[0, -top + 110], size=[820, 80], active=False,
             comps=[text(size=38, color=BROWN, bold=True, bestFit=True, minSize=22), language("ui_rest_notyet")]),
        button("Upgrade", (0, -top + 110), (440, 130), "ui_rest_upgrade", font=48, active=False),
    ]
    card = node("Panel", pos=[0, 0], size=[CARD_W, CARD_H],
                comps=[image("ui/panel", touch=True, imageType="sliced")], children=children)
    root = {
        "_": "The restaurant window. Written by PanelRestaurant_layout.py; edit that and run it.",
        "name": "PanelRestaurant",
        "stretch": True,
        "components": [{
            "type": "PanelRestaurant", "UIType": "PopUp", "collectChildren": True,
            "level": "Panel/Badge", "inputField": "Panel/Name/NameField", "levelNameText": "Panel/LevelName",
            "offlineText": "Panel/Info/Offline/OfflineHours", "accountText": "Panel/Info/Income/Account",
            "conditions": ["Panel/Conditions/" + n for n in ("Facility", "Serve", "Food")],
            "anim": "Panel/Badge", "dissolve": "Panel/Badge/Dissolve",
            "particles": ["Panel/Badge/Sparks0", "Panel/Badge/Sparks1"],
        }, image(color=SHADE, touch=True)],
        "children": [card],
    }
    write("PanelRestaurant", root)


if __name__ == "__main__":
    main()
