"""The pieces every layout script of this folder builds its templates from: nodes, images,
texts (from the language table or filled in by the code), buttons, the modal card, and the
writer that puts a template next to the others.

Not a layout itself: each <Name>_layout.py imports what it needs from here and keeps only its
own windows (and, where its screens have a house style, a thin wrapper with other defaults).
Units are the reference canvas (1080 x 1920, y up).
"""
import json
import os

TEMPLATES = os.path.dirname(os.path.abspath(__file__))

INK = "#3B2A22"
COCOA = "#5C3A2E"
CREAM = "#FFF4DC"
WHITE = "#FFFFFF"
BROWN = "#8B5A3C"
WHEAT = "#F3D9A4"
GREEN_EDGE = "#3E6E32"
SHADE = "#3B2A22B8"


def node(name, pos=None, size=None, anchor=None, pivot=None, comps=None, children=None, active=True, **kw):
    """A node; anchor sets both anchors, further keys (anchorMin, z, ...) are taken as they stand."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if anchor is not None:
        n["anchorMin"] = list(anchor)
        n["anchorMax"] = list(anchor)
    if pivot is not None:
        n["pivot"] = list(pivot)
    if pos is not None:
        n["pos"] = list(pos)
    if size is not None:
        n["size"] = list(size)
    n.update(kw)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, touch=False, **kw):
    """An image; it takes touches only with touch=True."""
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not touch:
        c["raycastTarget"] = False
    c.update(kw)
    return c


def text(value="", size=36, color=INK, align="middleCenter", bold=False, outline=None, width=3, fit_min=None,
         **kw):
    """A one-line text; with fit_min it shrinks (down to that size) and wraps to fit its box."""
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold,
         "raycastTarget": False, "wrap": False}
    if fit_min is not None:
        c["bestFit"] = True
        c["wrap"] = True
        c["minSize"] = fit_min
    if outline:
        c["outlineColor"] = outline
        c["outlineWidth"] = width
    c.update(kw)
    return c


def language(key):
    """The component that fills a node's text from the language table."""
    return {"type": "LanguageCompoment", "languageKey": key}


def keyed(name, key, pos, box, **kw):
    """A label whose text comes from the language table."""
    return node(name, pos=pos, size=box, comps=[text(**kw), language(key)])


def value(name, pos, box, **kw):
    """A text the window fills in."""
    return node(name, pos=pos, size=box, comps=[text(**kw)])


def button(name, pos, size, key, sprite="ui/button_green", edge=GREEN_EDGE, font=44, active=True, children=None,
           label_pos=(0, 5), inset=(40, 30), min_size=24):
    """A sliced sprite button with an outlined label from the language table, inset from its edges."""
    kids = [keyed("Label", key, label_pos, (size[0] - inset[0], size[1] - inset[1]), size=font, color=WHITE,
                  bold=True, outline=edge, width=4, bestFit=True, minSize=min_size)]
    kids += children or []
    return node(name, pos=pos, size=size, active=active,
                comps=[image(sprite, touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.94}],
                children=kids)


def video_button(name, pos, size, key, active=True, mark=64, gap=10, **kw):
    """A green button with a play mark in its upper left corner: it asks for a rewarded video."""
    play = node("Play", pos=[-size[0] / 2 + gap, size[1] / 2 - gap], size=[mark, mark], comps=[image("icon/video")])
    return button(name, pos, size, key, active=active, children=[play], **kw)


def close_cross(name="Close", pos=(400, 0)):
    """The red cross that closes a window."""
    return node(name, pos=pos, size=[104, 104],
                comps=[image("icon_redcross", touch=True), {"type": "Button", "pressScale": 0.9}])


def red_dot(name, pos, active=False, size=34):
    """A red dot: something here waits for the player."""
    return node(name, pos=pos, size=[size, size], active=active, comps=[image("ui/red_dot")])


def modal(name, window, card_size, children, extra_comps=None, *, note):
    """A window: a shade over the whole screen that takes every touch, and a card in its middle.
    note is the template's "_" line: which script wrote it."""
    comps = [window, image(color=SHADE, touch=True)] + (extra_comps or [])
    card = node("Panel", pos=[0, 0], size=card_size,
                comps=[image("ui/panel", touch=True, imageType="sliced")], children=children)
    return {"_": note, "name": name, "stretch": True, "components": comps, "children": [card]}


def note(script):
    """The "_" line of a template written by script."""
    return "Written by %s; edit that and run it." % script


def write(name, tree):
    """Writes tree as the template name ("PanelBill", "menu/PanelMenu") in this folder."""
    with open(os.path.join(TEMPLATES, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def read(name):
    """The template name as written."""
    with open(os.path.join(TEMPLATES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)
