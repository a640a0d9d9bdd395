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


HAIR = (30, 136)  # a hair's box; its pivot is its root
TIP_SIDE = 70    # how far beside the hair's middle its hint shows


def hair(i, angle):
    a = math.radians(angle)
    inset = 0.93
    x = HEAD_C[0] + HEAD_R[0] * inset * math.sin(a)
    y = HEAD_C[1] + HEAD_R[1] * inset * math.cos(a)
    # The hint beside the hair's middle, on its upper side (the side hairs lean outwards, so
    # past the hair's end it would stand off the card); the chin's on its right.
    side = -TIP_SIDE if 0 < angle < 180 else TIP_SIDE
    tip = node("Tip", pos=[side, 0], size=[96, 96], active=False, comps=[image("pluck/hint")])
    return node("Hair%d" % (i + 1), pos=[round(x, 1), round(y, 1)], size=list(HAIR), pivot=[0.5, 0.0],
                rotation=-angle,
                comps=[image("pluck/hair", touch=True), {"type": "PluckHair", "outDis": 30, "tip": "Panel/Face/Hair%d/Tip" % (i + 1)}],
                children=[tip])


def panel_pluck():
    h = 1300
    top = h / 2
    hairs = [hair(i, a) for i, a in enumerate(ANGLES)]
    face = node("Face", pos=[0, 20], size=[FACE, FACE], comps=[image("pluck/face")], children=hairs)
    gauge = node("Gauge", pos=[0, -top + 100], size=[700, 56],
                 comps=[image("ui/bar_back", imageType="sliced")],
                 children=[node("Fill", stretch=True, comps=[image("ui/bar_fill", imageType="filled",
                                                                   fillMethod="horizontal", fillAmount=0)]),
                           value("Rate", (0, 0), (300, 56), size=36, color=WHITE, bold=True, outline=COCOA)])
    # The reward notice over the whole card: the chef, pleased, above the reward and the words.
    reward = node("PanelSuccess", stretch=True, active=False,
                  comps=[image("ui/panel", touch=True, imageType="sliced", color=CREAM),
                         {"type": "Button", "pressScale": 1}],
                  children=[
                      node("Chef", pos=[0, top - 270], size=[280, 280], comps=[image("figure/chef", preserveAspect=True)]),
                      node("Glow", pos=[0, 20], size=[400, 400], comps=[image("fx/sparkle")]),
                      node("RewardIcon", pos=[0, 20], size=[240, 240], comps=[image("coin")]),
                      value("RewardNum", (0, -225), (600, 110), size=84, color=BROWN, bold=True, outline=WHITE,
                            width=5),
                      keyed("SuccessText", "ui_pluck_success", (0, -top + 220), (820, 200), size=44, color=COCOA,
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
