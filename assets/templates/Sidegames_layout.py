#!/usr/bin/env python3
"""Writes the side games' templates next to this file: BallonScene (balloon darts) with its Dart,
and MazeScene (the maze ball). Each scene is made on top of the restaurant: its own canvas over
the restaurant and its windows, under the video's loading window and the tips.

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table (no text
is baked in); every card is laid out for the longest of the three languages.
Run: python3 assets/templates/Sidegames_layout.py
"""
import functools
import math

from layout_kit import BROWN, COCOA, INK, SHADE, WHITE, image, keyed, node, note, value
import layout_kit

NOTE = note("Sidegames_layout.py")
# The side games' buttons: the label keeps further from the sides.
LABEL = dict(inset=(60, 30), min_size=22)
button = functools.partial(layout_kit.button, **LABEL)
video_button = functools.partial(layout_kit.video_button, **LABEL)


# An icon and its number side by side in the middle of their row.
ROW = {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "middleCenter"}


def close_cross(pos):
    return layout_kit.close_cross("Close", pos)


def round_button(name, pos, sprite):
    return node(name, pos=pos, size=[120, 120],
                comps=[image(sprite, touch=True), {"type": "Button", "pressScale": 0.9}])


def card(name, size, children, active=True):
    """A modal panel: a shade over the whole screen that takes every touch, and a card. The window
    shows one panel at a time (all hidden in the template)."""
    return node(name, stretch=True, active=active, comps=[image(color=SHADE, touch=True)], children=[
        node("Card", pos=[0, 0], size=size, comps=[image("ui/panel", touch=True, imageType="sliced")],
             children=children)])


def hidden(n):
    """The node switched off in the template (the window shows it)."""
    return {"name": n["name"], "active": False, **{k: v for k, v in n.items() if k != "name"}}


def hud(title_key, left_name):
    """The top bar while playing: the game's title, the score, what is left and the cross that
    leaves the round (shown by the window while no panel shows)."""
    def box(name, label_key, value_name, x):
        return node(name, pos=[x, -40], size=[300, 130], comps=[image("ui/panel", imageType="sliced",
                                                                      color="#FFF4DCE0")],
                    children=[keyed("Label", label_key, (0, 30), (270, 50), size=30, color=BROWN, bold=True,
                                    bestFit=True, minSize=18),
                              value(value_name, (0, -22), (270, 66), size=54, bold=True, color=COCOA)])
    return node("Top", anchor=[0.5, 1], pivot=[0.5, 1], pos=[0, -60], size=[1000, 300], children=[
        keyed("Title", title_key, (0, 90), (740, 90), size=64, color=WHITE, bold=True, outline=COCOA, width=5,
              bestFit=True, minSize=34),
        hidden(layout_kit.close_cross("Leave", (440, 90))),
        box("ScoreBox", "ui_game_score", "score", -190),
        box("LeftBox", "ui_game_left", left_name, 190),
    ])


def buy_panel(title_key, rules_key, icon):
    return card("panelBuy", [920, 1000], [
        keyed("Title", title_key, (0, 410), (700, 90), size=56, color=COCOA, bold=True, bestFit=True, minSize=30),
        close_cross((410, 450)),
        node("Icon", pos=[0, 250], size=[200, 200], comps=[image(icon, preserveAspect=True)]),
        keyed("Rules", rules_key, (0, 90), (800, 120), size=36, wrap=True, bestFit=True, minSize=22),
        round_button("Minus", (-230, -60), "game/minus"),
        node("NumBack", pos=[0, -60], size=[260, 130], comps=[image("home/currency_pill", imageType="sliced")],
             children=[value("numText", (0, 0), (220, 110), size=72, bold=True, color=WHITE, outline=INK,
                             width=4)]),
        round_button("Plus", (230, -60), "game/plus"),
        # The coin and the price side by side in the middle (the window fits the price's width).
        node("Cost", pos=[0, -200], size=[420, 90], comps=[ROW], children=[
            node("CoinIcon", size=[86, 86], comps=[image("coin")]),
            value("costText", (0, 0), (300, 80), size=50, bold=True, color=COCOA, align="middleLeft"),
        ]),
        button("Buy", (0, -370), (440, 140), "ui_game_buy", sprite="ui/button_yellow", edge=BROWN),
    ], active=False)


def revive_panel(text_key, ad_key, icon):
    return card("paneladBuy", [920, 860], [
        node("Icon", pos=[0, 270], size=[180, 180], comps=[image(icon, preserveAspect=True)]),
        keyed("Text", text_key, (0, 110), (800, 120), size=42, bold=True, color=COCOA, wrap=True, bestFit=True,
              minSize=24),
        keyed("ScoreLabel", "ui_game_score", (-150, -20), (300, 70), size=40, color=BROWN, bold=True,
              align="middleRight", bestFit=True, minSize=22),
        value("scoreText", (130, -20), (200, 80), size=60, bold=True, color=COCOA, align="middleLeft"),
        video_button("AdBuy", (0, -170), (560, 140), ad_key),
        button("EndGame", (0, -330), (420, 120), "ui_game_end", sprite="ui/button_yellow", edge=BROWN, font=40),
    ], active=False)


def result_panel(extra=None):
    gauge = node("Gauge", pos=[0, 40], size=[760, 64], comps=[image("ui/bar_back", imageType="sliced")], children=[
        node("slider", stretch=True, comps=[image("ui/bar_fill", imageType="filled", fillMethod="horizontal",
                                                  fillOrigin=0, fillAmount=0)]),
    ] + [node("Mark%d" % i, pos=[-380 + 760 * i / 5, 0], size=[6, 64], comps=[image(color="#5C3A2E80")])
         for i in range(1, 5)])
    children = [
        keyed("Title", "ui_game_final", (0, 350), (760, 90), size=56, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        value("resultText", (0, 210), (500, 150), size=120, bold=True, color=WHITE, outline=COCOA, width=6),
        gauge,
        node("Reward", pos=[0, -90], size=[420, 110], comps=[ROW], children=[
            node("rewardIcon", size=[100, 100], comps=[image("coin", preserveAspect=True)]),
            value("rewardText", (0, 0), (200, 90), size=60, bold=True, color=COCOA, align="middleLeft"),
        ]),
        # In the reward's place when the score pays nothing.
        hidden(keyed("NoReward", "ui_game_noreward", (0, -90), (760, 100), size=46, color=BROWN, bold=True,
                     bestFit=True, minSize=26)),
        # The buttons shown (one without the video) side by side in the middle.
        node("btns", pos=[0, -290], size=[860, 150], active=False,
             comps=[{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "middleCenter"}], children=[
                 button("Result", (0, 0), (390, 140), "ui_game_result", sprite="ui/button_yellow", edge=BROWN),
                 video_button("Upgrade", (0, 0), (390, 140), "ui_game_upgrade"),
             ]),
    ] + (extra or [])
    return card("panelResult", [920, 860], children, active=False)


def write(name, tree):
    layout_kit.write(name, dict(tree, **{"_": NOTE}))


def scene_root(name, level_after, window):
    """Over the restaurant (canvas 100) and under the loading window (300) and the tips (400)."""
    return {"name": name, "pos": [540, 960], "size": [1080, 1920],
            "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 150},
                           {"type": "SideGameScene", "levelAfter": level_after}],
            "children": [window]}


# ---- balloon darts ----------------------------------------------------------------------

def ballon_positions():
    """21 places on the disk: one in the middle, eight on the inner ring, twelve on the outer."""
    places = [(0, 0)]
    for count, radius, turn in ((8, 185, 22.5), (12, 320, 0)):
        for i in range(count):
            a = math.radians(turn + 360 * i / count)
            places.append((round(radius * math.sin(a)), round(radius * math.cos(a))))
    return places


def ballon(i, pos):
    return node("Ballon%d" % i, pos=pos, size=[120, 170],
                comps=[image("ballon0"), {"type": "CircleCollider2D", "radius": 50, "offset": [0, 21]},
                       {"type": "Ballon", "image": "PanelBallon/Board/Disk/Ballon%d" % i,
                        "animator": "PanelBallon/Board/Disk/Ballon%d/Pop" % i}],
                children=[node("Pop", pos=[0, 21], size=[10, 10],
                               comps=[{"type": "ParticleBurst", "sprite": "darts/scrap", "count": 14, "size": 30,
                                       "speedMin": 250, "speedMax": 520, "spread": 360, "gravity": -600,
                                       "lifetime": 0.25, "endScale": 0.4, "spin": 360, "fade": True}])])


def ballon_scene():
    places = ballon_positions()
    board = node("Board", pos=[0, 60], size=[820, 820], children=[
        node("Disk", size=[820, 820], comps=[image("darts/disk")],
             children=[ballon(i + 1, p) for i, p in enumerate(places)]),
        node("Throw", size=[0, 0], children=[
            node("AimLine", size=[16, 100], active=False, comps=[image("darts/aimline", imageType="sliced")]),
            node("Aim", size=[140, 140], active=False, comps=[image("darts/aim")]),
        ]),
    ])
    mgr = {"type": "DartMgr", "diskRotateSpeed": -30, "border": 380, "dartAngleBorder": 30, "moveTime": 0.3,
           "dartInitPos": [0, -760], "aim": "PanelBallon/Board/Throw/Aim",
           "aimLine": "PanelBallon/Board/Throw/AimLine", "disk": "PanelBallon/Board/Disk",
           "touchPad": "PanelBallon/TouchPad", "scoreText": "PanelBallon/Top/ScoreBox/score",
           "dartNumText": "PanelBallon/Top/LeftBox/dartNum",
           "ballons": ["PanelBallon/Board/Disk/Ballon%d" % (i + 1) for i in range(len(places))]}
    window = node("PanelBallon", stretch=True,
                  comps=[{"type": "PanelBallon", "UIType": "Normal", "collectChildren": True,
                          "sliderBorder": [0, 0.2, 0.4, 0.6, 0.8, 1.0]},
                         image("darts/back"), mgr],
                  children=[
                      node("TouchPad", stretch=True, comps=[{"type": "TouchArea"}]),
                      hud("ui_dart_title", "dartNum"),
                      board,
                      keyed("Hint", "ui_dart_rules", (0, -880), (960, 70), size=34, color=WHITE, bold=True,
                            outline=COCOA, width=3, bestFit=True, minSize=20),
                      buy_panel("ui_dart_buy_title", "ui_dart_rules", "darts/stand"),
                      revive_panel("ui_dart_revive", "ui_dart_adbuy", "darts/dart"),
                      result_panel(),
                  ])
    return scene_root("BallonScene", 2, window)


def dart():
    return {"name": "Dart", "size": [60, 140], "pivot": [0.5, 1], "components": [image("darts/dart")]}


# ---- maze ball ----------------------------------------------------------------------------

# The window onto the maze: as tall as the maze's floor, inset from the screen's sides, centred
# between the top bar (down to y 645) and the hint at the bottom, in a wooden frame whose band
# covers the view's edges (the maze's outer walls and the cut ends of the walls scrolled past
# lie under it).
MAZE_VIEW = (1000, 1080)
MAZE_FRAME_OVER = 14  # the frame's reach outside the view (its band is twice that)
MAZE_HINT_Y = -850
MAZE_VIEW_Y = -75


def maze_scene():
    view = node("View", pos=[0, MAZE_VIEW_Y], size=list(MAZE_VIEW),
                comps=[{"type": "RectMask"}, {"type": "MazeBuilder", "content": "PanelMaze/View/Content",
                                              "ball": "PanelMaze/View/Ball"}],
                children=[
                    node("Content", anchor=[0, 0.5], pivot=[0, 0.5], pos=[0, 0], size=[3380, 1040]),
                    node("Hit", size=[110, 110], active=False, comps=[image("maze/hit")]),
                    node("Ball", size=[64, 64],
                         comps=[{"type": "CircleCollider2D", "radius": 28}, {"type": "Rigidbody2D", "continuous": True},
                                {"type": "Ball", "maze": "PanelMaze/View/Content", "viewport": "PanelMaze/View",
                                 "image": "PanelMaze/View/Ball/Image", "hit": "PanelMaze/View/Hit",
                                 "touchPad": "PanelMaze/TouchPad", "scoreText": "PanelMaze/Top/ScoreBox/score",
                                 "dartNumText": "PanelMaze/Top/LeftBox/ballNum"}],
                         children=[node("Image", size=[72, 72], comps=[image("maze/ball")])]),
                ])
    frame = node("Frame", pos=[0, MAZE_VIEW_Y],
                 size=[MAZE_VIEW[0] + 2 * MAZE_FRAME_OVER, MAZE_VIEW[1] + 2 * MAZE_FRAME_OVER],
                 comps=[image("maze/frame", imageType="sliced")])
    success = node("PanelSuccess", stretch=True, active=False,
                   comps=[image("ui/panel", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 1}],
                   children=[
                       node("Flag", pos=[0, 140], size=[240, 240], comps=[image("maze/goal")]),
                       keyed("Text", "ui_maze_success", (0, -80), (800, 110), size=64, bold=True, color=COCOA,
                             bestFit=True, minSize=30),
                       node("Stars", pos=[0, -220], size=[300, 100], children=[
                           node("Star%d" % i, pos=[(i - 2) * 100, 0], size=[90, 90], comps=[image("maze/star")])
                           for i in range(1, 4)]),
                   ])
    window = node("PanelMaze", stretch=True,
                  comps=[{"type": "PanelMaze", "UIType": "Normal", "collectChildren": True,
                          "ball": "PanelMaze/View/Ball"},
                         image("maze/back")],
                  children=[
                      node("TouchPad", stretch=True, comps=[{"type": "TouchArea"}]),
                      hud("ui_maze_title", "ballNum"),
                      view,
                      frame,
                      keyed("Hint", "ui_maze_rules", (0, MAZE_HINT_Y), (960, 110), size=34, color=WHITE, bold=True,
                            outline=COCOA, width=3, wrap=True, bestFit=True, minSize=20),
                      buy_panel("ui_maze_buy_title", "ui_maze_rules", "maze/stand"),
                      revive_panel("ui_maze_revive", "ui_maze_adbuy", "maze/ball"),
                      result_panel([success]),
                  ])
    return scene_root("MazeScene", 1, window)


if __name__ == "__main__":
    write("BallonScene", ballon_scene())
    write("Dart", dart())
    write("MazeScene", maze_scene())
