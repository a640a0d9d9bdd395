#!/usr/bin/env python3
"""Writes the hair-plucking window's template next to this file: PanelPluck, the chef's face
with nine hairs around it (the window shows five to nine of them), the progress gauge and the
reward notice "PanelSuccess" that covers the card once the last hair is out.

Units are the reference canvas (1080 x 1920, y up). Each hair's pivot is its root, so its
rotation is the direction it is pulled; the face sprite is drawn at FACE units, and the roots
lie just inside the head's outline, clear of the chef's hat.
Run: python3 assets/templates/Pluck_layout.py
"""
import math

import functools

from layout_kit import BROWN, COCOA, CREAM, WHITE, close_cross, image, keyed, node, note, value, write
import layout_kit

NOTE = note("Pluck_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)

FACE = 800
SCALE = FACE / 640.0
# The head in the face sprite (640 units, y down): the ellipse's box.
HEAD_BOX = (40, 150, 560, 480)
HEAD_C = ((HEAD_BOX[0] + HEAD_BOX[2] / 2 - 320) * SCALE, (320 - (HEAD_BOX[1] + HEAD_BOX[3] / 2)) * SCALE)
HEAD_R = (HEAD_BOX[2] / 2 * SCALE, HEAD_BOX[3] / 2 * SCALE)
# Angles from the top of the head, clockwise, in degrees: four hairs on each side, one at the chin.
ANGLES = [62, 82, 102, 122, -62, -82, -102, -122, 180]


def hair(i, angle):
    a = math.radians(angle)
    inset = 0.95
    x = HEAD_C[0] + HEAD_R[0] * inset * math.sin(a)
    y = HEAD_C[1] + HEAD_R[1] * inset * math.cos(a)
    tip = node("Tip", pos=[56, 96], size=[96, 96], active=False, comps=[image("pluck/hint")])
    return node("Hair%d" % (i + 1), pos=[round(x, 1), round(y, 1)], size=[34, 160], pivot=[0.5, 0.0],
                rotation=-angle,
                comps=[image("pluck/hair", touch=True), {"type": "PluckHair", "outDis": 30, "tip": "Panel/Face/Hair%d/Tip" % (i + 1)}],
                children=[tip])


def panel_pluck():
    h = 1400
    top = h / 2
    hairs = [hair(i, a) for i, a in enumerate(ANGLES)]
    face = node("Face", pos=[0, 40], size=[FACE, FACE], comps=[image("pluck/face")], children=hairs)
    gauge = node("Gauge", pos=[0, -top + 210], size=[700, 56],
                 comps=[image("ui/bar_back", imageType="sliced")],
                 children=[node("Fill", stretch=True, comps=[image("ui/bar_fill", imageType="filled",
                                                                   fillMethod="horizontal", fillAmount=0)]),
                           value("Rate", (0, 0), (300, 56), size=36, color=WHITE, bold=True, outline=COCOA)])
    reward = node("PanelSuccess", stretch=True, active=False,
                  comps=[image("ui/panel", touch=True, imageType="sliced", color=CREAM),
                         {"type": "Button", "pressScale": 1}],
                  children=[
                      node("Glow", pos=[0, 160], size=[420, 420], comps=[image("fx/sparkle")]),
                      node("RewardIcon", pos=[0, 160], size=[240, 240], comps=[image("coin")]),
                      value("RewardNum", (0, -40), (600, 110), size=84, color=BROWN, bold=True, outline=WHITE,
                            width=5),
                      keyed("SuccessText", "ui_pluck_success", (0, -230), (820, 200), size=44, color=COCOA,
                            bold=True, wrap=True, bestFit=True, minSize=26),
                  ])
    children = [
        keyed("Title", "ui_pluck_title", (0, top - 110), (720, 90), size=52, color=BROWN, bold=True,
              bestFit=True, minSize=28),
        keyed("Hint", "ui_pluck_hint", (0, top - 195), (820, 70), size=36, color=COCOA, bestFit=True, minSize=22),
        face,
        gauge,
        reward,
        close_cross("Close", (420, top - 60)),
    ]
    window = {"type": "PanelPluck", "UIType": "PopUp", "collectChildren": True,
              "hairs": ["Panel/Face/" + hh["name"] for hh in hairs],
              "slider": "Panel/Gauge/Fill", "rate": "Panel/Gauge/Rate"}
    tree = modal("PanelPluck", window, (980, h), children)
    return tree


if __name__ == "__main__":
    write("PanelPluck", panel_pluck())
