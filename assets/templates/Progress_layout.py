#!/usr/bin/env python3
"""Writes the goal windows' templates next to this file: PanelTask (the current task as a
window), PanelTaskBar (the same, as the bar the home screen carries), PanelAchievement (the
seven-day challenge with its ranking popups) and AchievementItem (one row of its list).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table or
from the window's code (no text is baked in); every box is sized for the longest of the
three languages, with best-fit where a text may run long.
Run: python3 assets/templates/Progress_layout.py
"""
import functools

from layout_kit import (COCOA, GREEN_EDGE, INK, SHADE, WHEAT, WHITE, close_cross, image, keyed, node, note, red_dot,
                        text, value)
import layout_kit

PAPER = "#FBE9C6"
HONEY_EDGE = "#9A5B12"
STONE = "#A89F91"
# The goal windows' buttons: a smaller label, a little further from the edges.
LABEL = dict(label_pos=(0, 4), inset=(36, 26), min_size=20)
button = functools.partial(layout_kit.button, font=40, **LABEL)
video_button = functools.partial(layout_kit.video_button, mark=56, gap=8, font=34, **LABEL)


def write(name, root):
    layout_kit.write(name, dict({"_": note("Progress_layout.py"), "name": name}, **root))


def bar(name, pos, size):
    """A progress bar: a track and a horizontally filled face the window sets."""
    return node(name + "Back", pos=pos, size=size, comps=[image("ui/bar_back", imageType="sliced")],
                children=[node(name, stretch=True, comps=[image("ui/bar_fill", imageType="filled",
                                                                fillMethod="horizontal", fillAmount=0)])])


# ---- tasks --------------------------------------------------------------------------------

# "Go" and "Get" share a place; the window shows the one that applies.
def task_window():
    w, h = 900, 700
    card = node("Panel", size=[w, h], comps=[image("ui/panel", touch=True, imageType="sliced")], children=[
        keyed("Title", "ui_task_title", (0, h / 2 - 70), (600, 80), size=52, bold=True, color=COCOA),
        close_cross("Quit", (w / 2 - 40, h / 2 - 40)),
        node("Icon", pos=[-w / 2 + 110, 110], size=[130, 130], comps=[image("home/task")]),
        value("Describe", (70, 110), (620, 150), size=40, bold=True, align="middleLeft", wrap=True, bestFit=True,
              minSize=24),
        # The done mark closes the bar, inside the card.
        bar("Bar", (-40, -20), (680, 56)),
        value("Rate", (-40, -20), (660, 56), size=36, bold=True, color=WHITE, outline=COCOA, richText=True),
        node("Check", pos=[366, -20], size=[96, 96], active=False, comps=[image("ui/check")]),
        keyed("RewardLabel", "ui_task_reward", (-200, -120), (300, 60), size=36, color=COCOA, align="middleRight",
              bestFit=True, minSize=20),
        node("RewardIcon", pos=[-10, -120], size=[72, 72], comps=[image("coin")]),
        value("Reward", (150, -120), (240, 60), size=40, bold=True, color=COCOA, align="middleLeft"),
        button("Go", (0, -250), (360, 120), "ui_task_go", active=False),
        button("Get", (0, -250), (360, 120), "ui_task_get", sprite="ui/button_yellow", edge=HONEY_EDGE,
               active=False),
    ])
    write("PanelTask", {"stretch": True,
                        "components": [{"type": "PanelTask", "UIType": "PopUp", "collectChildren": True},
                                       image(color=SHADE, touch=True)],
                        "children": [card]})


def task_bar():
    w, h = 780, 120
    root = {
        "stretch": True,
        "components": [{"type": "PanelTask", "UIType": "Fixed", "collectChildren": True, "embedded": True},
                       image("home/currency_pill", touch=True, imageType="sliced")],
        "children": [
            node("Icon", pos=[8, 0], size=[96, 96], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("home/task")]),
            value("Describe", (112, 22), (340, 50), size=30, bold=True, color=WHITE, outline=COCOA, width=3,
                  align="middleLeft", bestFit=True, minSize=18),
            node("RewardIcon", pos=[482, 22], size=[48, 48], anchor=[0, 0.5], comps=[image("coin")]),
            value("Reward", (510, 22), (84, 44), size=26, bold=True, color=WHITE, outline=COCOA, align="middleLeft",
                  bestFit=True, minSize=14),
            bar("Bar", (112, -28), (290, 30)),
            value("Rate", (452, -28), (120, 40), size=28, bold=True, color=WHITE, outline=COCOA, align="middleLeft",
                  richText=True),
            # The done mark closes the bar, clear of the reward's amount above it.
            node("Check", pos=[424, -28], size=[44, 44], anchor=[0, 0.5], active=False, comps=[image("ui/check")]),
            button("Go", (-98, 0), (176, 92), "ui_task_go", font=34, active=False),
            button("Get", (-98, 0), (176, 92), "ui_task_get", sprite="ui/button_yellow", edge=HONEY_EDGE, font=34,
                   active=False),
        ]}
    # The bar's children sit against its left and right edges.
    for child in root["children"]:
        if child["name"] in ("BarBack", "Describe", "Rate", "Reward"):
            child.update({"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]})
        if child["name"] in ("Go", "Get"):
            child.update({"anchorMin": [1, 0.5], "anchorMax": [1, 0.5]})
    write("PanelTaskBar", root)


# ---- achievements ---------------------------------------------------------------------------

def achievement_item():
    w, h = 920, 230
    write("AchievementItem", {
        "size": [w, h],
        "components": [{"type": "AchievementItem"}, image("ui/panel", imageType="sliced", color=PAPER)],
        "children": [
            value("Name", (-170, 66), (540, 56), size=36, bold=True, color=COCOA, align="middleLeft", bestFit=True,
                  minSize=20),
            bar("Bar", (-150, 4), (580, 44)),
            value("Progress", (-150, 4), (560, 44), size=28, bold=True, color=WHITE, outline=COCOA),
            node("TimeIcon", pos=[-420, -62], size=[40, 40], comps=[image("ach/clock")]),
            value("TimeLeft", (-160, -62), (480, 44), size=26, color=COCOA, align="middleLeft"),
            node("RewardIcon", pos=[110, -62], size=[52, 52], comps=[image("coin")]),
            value("RewardNum", (190, -62), (110, 44), size=28, bold=True, color=COCOA, align="middleLeft", bestFit=True,
                  minSize=16),
            node("ScoreIcon", pos=[110, 66], size=[48, 48], comps=[image("ui/star")]),
            value("Score", (190, 66), (110, 44), size=28, bold=True, color=COCOA, align="middleLeft"),
            button("Going", (350, 4), (180, 96), "ui_ach_item_go", font=34, active=False),
            button("OnGoing", (350, 4), (180, 96), "ui_ach_item_ongoing", sprite="ui/button_yellow",
                   edge=HONEY_EDGE, font=28, active=False),
            button("Get", (350, 46), (180, 80), "ui_ach_item_get", sprite="ui/button_yellow", edge=HONEY_EDGE,
                   font=30, active=False),
            video_button("DoubleGet", (350, -50), (180, 80), "ui_ach_item_double", active=False),
            node("Complete", pos=[350, 4], size=[180, 96], active=False, children=[
                node("Mark", pos=[-60, 0], size=[72, 72], comps=[image("ui/check")]),
                keyed("Label", "ui_ach_item_complete", (36, 0), (120, 60), size=32, bold=True, color=GREEN_EDGE,
                      bestFit=True, minSize=18),
            ]),
        ]})


def tab(name, key, x):
    return node(name, pos=[x, 0], size=[300, 100],
                comps=[image("ui/button_yellow", touch=True, imageType="sliced", color="#FFFFFFB0"),
                       {"type": "Toggle", "group": "Panel/Tabs", "graphic": "Panel/Tabs/%s/On" % name}],
                children=[
                    node("On", stretch=True, active=False, comps=[image("ui/button_green", imageType="sliced")]),
                    keyed("Label", key, (0, 4), (260, 70), size=36, bold=True, color=WHITE, outline=COCOA, width=4,
                          bestFit=True, minSize=18),
                    red_dot("Red", (130, 36)),
                ])


def popup_card(name, size, children, active=False):
    return node(name, size=size, active=active, comps=[image("ui/panel", touch=True, imageType="sliced")],
                children=children)


def achievement_window():
    w, h = 1000, 1680
    top = h / 2
    # The rules run to five lines at large text in the longest language; the card ends there.
    rules = popup_card("selection", (860, 620), [
        keyed("Title", "ui_ach_rules_title", (0, 225), (700, 80), size=48, bold=True, color=COCOA),
        keyed("Text", "ui_ach_rules_text", (0, 50), (740, 240), size=34, color=INK, wrap=True, bestFit=True,
              minSize=20, align="upperLeft"),
        value("RuleRank", (0, -105), (740, 60), size=38, bold=True, color=COCOA),
        button("Sure", (0, -210), (320, 110), "ui_ach_sure"),
    ])
    notice = popup_card("awarding1", (860, 620), [
        node("Trophy", pos=[0, 160], size=[200, 200], comps=[image("ach/trophy")]),
        keyed("Text", "ui_ach_settle_text", (0, -30), (740, 160), size=38, bold=True, color=COCOA, wrap=True,
              bestFit=True, minSize=20),
        button("See", (0, -210), (380, 120), "ui_ach_see"),
    ])
    effects = node("Effects", pos=[0, 200], size=[10, 10], children=[
        node("Burst%d" % i, pos=[x, 0], size=[10, 10], comps=[{
            "type": "ParticleBurst", "sprite": "ui/star", "count": 18, "size": 44, "speedMin": 260,
            "speedMax": 520, "direction": 90, "spread": 140, "gravity": 600, "lifetime": 1.4,
            "playOnEnable": False}]) for i, x in enumerate((-260, 0, 260))])
    result = popup_card("awarding2", (860, 1040), [
        keyed("Title", "ui_ach_result_title", (0, 440), (700, 80), size=50, bold=True, color=COCOA),
        node("Medal", pos=[0, 270], size=[200, 200], comps=[image("ach/medal")]),
        value("EntryNum", (0, 120), (740, 56), size=36, color=INK),
        value("Rank", (0, 50), (740, 64), size=44, bold=True, color=COCOA),
        value("Evaluate", (0, -60), (740, 120), size=34, color=INK, wrap=True, bestFit=True, minSize=18),
        node("PrizeIcon", pos=[-70, -190], size=[96, 96], comps=[image("coin")]),
        value("Prize", (70, -190), (220, 70), size=44, bold=True, color=COCOA, align="middleLeft"),
        button("Reward", (0, -400), (380, 120), "ui_ach_reward", sprite="ui/button_yellow", edge=HONEY_EDGE),
        effects,
    ])
    # The popups shade the window below its header; "Quit" stays at hand (a ranking whose
    # prize is left uncollected is announced again on the next opening).
    popup = node("bg", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], pos=[0, 0], size=[0, 1460], active=False,
                 comps=[image(color=SHADE, touch=True)], children=[rules, notice, result])
    header_y = top - 70
    countdown = node("Countdown", pos=[-130, top - 290], size=[660, 70],
                     comps=[image("ui/panel", imageType="sliced", color=WHEAT)],
                     children=[value("Time%d" % i, (0, 0), (630, 60), size=32, bold=True, color=COCOA, bestFit=True,
                                     minSize=18) for i in range(3)])
    # One countdown per tab; they read the same, so one shows.
    for hidden in countdown["children"][1:]:
        hidden["active"] = False
    card = node("Panel", size=[w, h], comps=[image("ui/panel", touch=True, imageType="sliced")], children=[
        keyed("Title", "ui_ach_title", (0, header_y), (700, 90), size=54, bold=True, color=COCOA, bestFit=True,
              minSize=28),
        close_cross("Quit", (w / 2 - 40, top - 40)),
        node("ScoreBox", pos=[-250, top - 180], size=[420, 80], comps=[image("ui/panel", imageType="sliced",
                                                                             color=WHEAT)], children=[
            node("Star", pos=[-170, 0], size=[60, 60], comps=[image("ui/star")]),
            keyed("Label", "ui_ach_score", (-40, 0), (180, 60), size=32, color=COCOA, align="middleLeft",
                  bestFit=True, minSize=18),
            value("ScoreText", (120, 0), (140, 60), size=38, bold=True, color=COCOA, align="middleLeft"),
        ]),
        node("RankBox", pos=[250, top - 180], size=[420, 80], comps=[image("ui/panel", imageType="sliced",
                                                                           color=WHEAT)], children=[
            keyed("Label", "ui_ach_lastrank", (-70, 0), (240, 60), size=32, color=COCOA, align="middleLeft",
                  bestFit=True, minSize=18),
            value("LastRank", (120, 0), (140, 60), size=38, bold=True, color=COCOA, align="middleLeft"),
        ]),
        button("Rule", (340, top - 290), (240, 84), "ui_ach_rule", sprite="ui/button_yellow", edge=HONEY_EDGE,
               font=32),
        countdown,
        node("Tabs", pos=[0, top - 410], size=[940, 100], comps=[{"type": "ToggleGroup"}], children=[
            tab("operate", "ui_ach_tab_operate", -315), tab("promote", "ui_ach_tab_promote", 0),
            tab("incentive", "ui_ach_tab_incentive", 315)]),
        node("List", pos=[0, -225], size=[940, 1170], comps=[
            image(color="#00000000", touch=True), {"type": "RectMask"},
            {"type": "LoopScrollRect", "content": "Panel/List/Content", "horizontal": False, "vertical": True,
             "movementType": "clamped", "spacing": 16, "padding": [10, 10, 10, 10]}],
             children=[node("Content", anchor=[0.5, 1], pivot=[0.5, 1], pos=[0, 0], size=[940, 0])]),
    ])
    write("PanelAchievement", {"stretch": True,
                               "components": [{"type": "PanelAchievement", "UIType": "PopUp",
                                               "collectChildren": True},
                                              image(color=SHADE, touch=True)],
                               "children": [card, popup]})


def marquee():
    """The home screen's ranking marquee, under the entry buttons."""
    copy = lambda name: node(name, pos=[0, 0], size=[600, 50], anchor=[0, 0.5], pivot=[0, 0.5],
                             comps=[text(size=30, bold=True, color=WHITE, outline=COCOA, align="middleLeft")])
    write("AchievementMarquee", {
        "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -500], "size": [760, 60],
        "components": [{"type": "TextScrolling", "strip": "Strip", "text1": "Strip/Text1", "text2": "Strip/Text2",
                        "scrollSpeed": 50}],
        "children": [node("Strip", stretch=True,
                          comps=[image("home/currency_pill", imageType="sliced"), {"type": "RectMask"}],
                          children=[copy("Text1"), copy("Text2")])]})


def main():
    marquee()
    task_window()
    task_bar()
    achievement_item()
    achievement_window()


if __name__ == "__main__":
    main()
