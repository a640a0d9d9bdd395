#!/usr/bin/env python3
"""Writes PanelHome.json, the home screen's template, next to this file.

Units are the reference canvas (1080 x 1920, y up). The window fills the screen; only its
buttons and panels catch touches, so the restaurant below stays tappable and scrollable.

Layout: a top bar (star badge, both balances with their add buttons and gains, settings),
the area selector under it, a column of entry buttons on the left (sign-in, gift,
challenge, offer, privilege, the two boosts), the special-customer bell and the visitors'
side buttons on the right with the side games under them, the embedded task bar and the
bottom bar of the main screens. Run: python3 assets/templates/PanelHome_layout.py
"""
from layout_kit import COCOA, CREAM, INK, WHITE, image, language, node, write
import layout_kit

HONEY = "#F7B538"


def text(value="", size=30, color=WHITE, align="middleCenter", bold=True, outline=COCOA, width=3, **kw):
    """The home screen's texts: white and bold with a cocoa outline over the restaurant."""
    return layout_kit.text(value, size, color, align, bold, outline, width, **kw)


def red_dot(name):
    return layout_kit.red_dot(name, (40, 40))


# Round buttons in the top band stand this far apart; a caption's box is this wide less a gap,
# so captions never run into each other, also grown by the large text size.
ROW_STEP = 116
CAPTION_W = ROW_STEP - 8


def label(key, pos=(0, -70), size=(170, 40), font=26):
    """A caption under a round button, from the language table."""
    return node("Label", pos=list(pos), size=list(size),
                comps=[text(size=font), language(key)])


def narrow_caption(button):
    """A caption of a button in the top band's rows: as wide as the row's step allows."""
    button["children"][1]["size"] = [CAPTION_W, 40]
    button["children"][1]["components"][0].update(bestFit=True, minSize=16)
    return button


def round_button(name, sprite, pos, key=None, anchor=(0, 1), extra=None, active=True, size=112):
    children = [node("Icon", size=[size, size], comps=[image(sprite)])]
    if key:
        children.append(label(key, pos=(0, -size / 2 - 14)))
    children += extra or []
    return node(name, pos=list(pos), size=[size, size], anchor=list(anchor), active=active,
                comps=[image(color="#00000000", touch=True), {"type": "Button", "pressScale": 0.92}],
                children=children)


def red_point(kind, path, pos=(40, 40), anchor=None, wiggle=False, pulse=False):
    """A red dot that lights while its kind's rule holds (RedPointMgr). The component sits on
    an always-active holder so it can check itself; the dot is its child. `path` is the
    owning button's path from the window's root."""
    holder = "Red" + kind
    comp = {"type": "RedPointMgr", "redPoint": kind, "redPointObj": "%s/%s/Dot" % (path, holder)}
    dot_comps = [image("ui/red_dot")]
    if wiggle:
        comp["animator"] = "%s/%s/Dot" % (path, holder)
        dot_comps.append({"type": "Animator", "clips": [
            {"name": "wiggle", "kind": "wiggle", "amplitude": 14, "period": 0.5}]})
    if pulse:
        comp["pulse"] = True
    return node(holder, pos=list(pos), size=[34, 34], anchor=anchor, comps=[comp],
                children=[node("Dot", size=[34, 34], active=False, comps=dot_comps)])


def pill(name, pos, icon, text_name, add_name, gain_name, dot=None):
    """A balance: icon, amount, an add button (with a red dot of kind `dot`), and the +N
    that floats under it. The amount shrinks to fit, so the longest balance text
    ("888.8aa") shows whole left of the add button."""
    add_dot = [red_point(dot, "Top/%s/%s" % (name, add_name), pos=(22, 22))] if dot else []
    return node(name, pos=list(pos), size=[PILL_W, 84], anchor=[0, 1], pivot=[0, 1],
                comps=[image("home/currency_pill", imageType="sliced")],
                children=[
                    node("Icon", pos=[-12, 0], size=[84, 84], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image(icon)]),
                    node(text_name, pos=[76, 0], size=[PILL_W - 76 - 70, 60], anchor=[0, 0.5], pivot=[0, 0.5],
                         comps=[text("0", size=38, align="middleLeft", bestFit=True, minSize=20)]),
                    node(add_name, pos=[-6, 0], size=[58, 58], anchor=[1, 0.5], pivot=[1, 0.5],
                         comps=[image("ui/button_green", touch=True, imageType="sliced"),
                                {"type": "Button", "pressScale": 0.9}],
                         children=[node("Plus", size=[58, 58], comps=[text("+", size=44, outline="#3E6E32")])] + add_dot),
                    node(gain_name, pos=[76, -62], size=[200, 50], anchor=[0, 0.5], pivot=[0, 0.5],
                         comps=[text("+0", size=36, color=CREAM, align="middleLeft", outline=INK, width=4)]),
                ])


PILL_W = 290


def top_bar():
    stars = []
    for i in range(5):
        stars.append(node("Star%dBg" % i, pos=[112 + i * 38, 0], size=[40, 40], anchor=[0, 0.5],
                          comps=[image("level_1_bg")]))
    lit = []
    for i in range(5):
        lit.append(node("Star%d" % i, pos=[112 + i * 38, 0], size=[40, 40], anchor=[0, 0.5], active=(i == 0),
                        comps=[image("level_1")]))
    level = node("Level", pos=[20, -22], size=[318, 96], anchor=[0, 1], pivot=[0, 1],
                 comps=[image("home/currency_pill", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.95}],
                 children=[
                     node("LevelIcon", pos=[-8, 0], size=[104, 104], anchor=[0, 0.5], pivot=[0, 0.5],
                          comps=[image("home/level")]),
                     node("Badge", stretch=True, comps=[{
                         "type": "RestaurantLevel", "icon": "Top/Level/LevelIcon",
                         "levelIcons": ["Top/Level/Badge/Star%dBg" % i for i in range(5)],
                         "levelOnIcons": ["Top/Level/Badge/Star%d" % i for i in range(5)]}],
                          children=stars + lit),
                     red_point("Level", "Top/Level", pos=(-14, -14), anchor=[1, 1], pulse=True),
                 ])
    setting = round_button("Setting", "home/setting", pos=[-70, -74], anchor=[1, 1], size=100)
    return node("Top", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], pos=[0, 0], size=[0, 150], children=[
        node("Shade", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, 150],
             comps=[image(color="#5C3A2E")]),
        level,
        pill("Coin", [362, -28], "coin", "coinText", "coinAdd", "coinGain"),
        pill("Money", [664, -28], "money1", "moneyText", "moneyAdd", "moneyGain", dot="CurrencyMoney"),
        setting,
        selector(),
    ])


def selector():
    entries = []
    for area in ["menkou", "datang", "chufang", "houyuan"]:
        entries.append(node(area, size=[96, 118], active=False,
                            comps=[image(color="#00000000", touch=True), {"type": "Button", "pressScale": 0.9}],
                            children=[
                                node("Icon", pos=[0, 10], size=[92, 92], comps=[image(area)]),
                                node("Label", pos=[0, -50], size=[130, 30],
                                     comps=[text(size=22), language("m_" + area)]),
                            ]))
    return node("Select", pos=[20, -150], size=[190, 150], anchor=[0, 1], pivot=[0, 1],
                comps=[image("ui/panel", touch=True, imageType="sliced", color="#FFF4DCF0"),
                       {"type": "Button", "pressScale": 1.0}],
                children=[
                    node("SelectIcon", pos=[14, 12], size=[96, 96], anchor=[0, 0.5], pivot=[0, 0.5],
                         comps=[image("datang")]),
                    node("SelectText", pos=[86, 26], size=[150, 34], anchor=[0, 0], pivot=[0.5, 0.5],
                         comps=[text("", size=24, color=COCOA, outline=None, bestFit=True, minSize=16)]),
                    node("Entries", pos=[170, 0], size=[300, 130], anchor=[0, 0.5], pivot=[0, 0.5],
                         comps=[{"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "middleLeft"}],
                         children=entries),
                    node("SelectButton", pos=[-34, 0], size=[56, 56], anchor=[1, 0.5],
                         comps=[image("home/select_arrow", touch=True), {"type": "Button", "pressScale": 0.9}]),
                ])


def left_column():
    """Sign-in at the left edge and a row of entries under the selector, clear of the band
    where the rooms put their own buttons, idle arrows and bubbles (560..960 from the top)
    and of the tables below it."""
    x = 86
    sign = round_button("SignIn", "home/signin", [x, -400], "ui_home_signin", extra=[
        node("SignTag", pos=[98, 0], size=[96, 48],
             comps=[image("home/currency_pill", imageType="sliced")],
             children=[
                 node("IconHolder", pos=[-28, 0], size=[40, 40], scale=0.4,
                      children=[node("signIcon", size=[96, 96], comps=[image("coin")])]),
                 node("signCount", pos=[16, 0], size=[64, 36], comps=[text("", size=20, width=2)]),
             ]),
        red_point("SignIn", "SignIn", wiggle=True),
    ])
    award = round_button("Award", "home/award", [290, -400], None, extra=[
        node("AwardTime", pos=[0, -70], size=[CAPTION_W, 40], comps=[text("00:00", size=28, bestFit=True, minSize=16)]),
        node("AwardGet", pos=[0, -70], size=[CAPTION_W, 40], active=False,
             comps=[text(size=26, color="#FFE27A", bestFit=True, minSize=16), language("ui_home_award_get")]),
        red_dot("AwardRed"),
    ])
    award["components"].append({"type": "Animator", "clips": [
        {"name": "ready", "kind": "wiggle", "bool": "ready", "amplitude": 10, "period": 0.5, "target": "Icon"}]})
    achievement = narrow_caption(round_button("Achievement", "home/achievement", [410, -400], "ui_home_achievement",
                                              extra=[red_point("Achievement", "Achievement", wiggle=True)]))
    quota = narrow_caption(round_button("Quota", "home/quota", [530, -400], "ui_home_quota"))
    return [sign, award, achievement, quota]


def top_row():
    """The boosts and the privilege, to the right of the area selector (which opens to 555)."""
    vip = round_button("Vip", "home/vip", [998, -225], None, extra=[
        node("VipLabel", pos=[0, -68], size=[CAPTION_W, 40], comps=[text("", size=30, color="#FFE27A", bestFit=True,
                                                                  minSize=16)]),
        red_point("VIP", "Vip")])
    return [gain_item("Coinup", "home/coinup", "m_gain_coin", True, [766, -225]),
            gain_item("Speed", "home/speed", "m_gain_speed", False, [882, -225]),
            vip]


def gain_item(name, sprite, key, coin, pos):
    return node(name, pos=list(pos), size=[112, 112], anchor=[0, 1],
                comps=[image(color="#00000000", touch=True), {"type": "Button", "pressScale": 0.92},
                       {"type": "Animator", "clips": [
                           {"name": "Home_Award", "kind": "pulse", "amplitude": 0.06, "period": 1.4, "target": "Icon"}]},
                       {"type": "GainItem", "timeText": name + "/Time", "light": name + "/Light",
                        "anim": name, "redPoint": name + "/Red", "m_TitleStr": key, "m_IsGainCoin": coin}],
                children=[
                    node("Light", size=[150, 150], active=False, comps=[image("ui/ring", color="#FFE27ACC")]),
                    node("Icon", size=[112, 112], comps=[image(sprite)]),
                    node("Time", pos=[0, -68], size=[CAPTION_W, 40], comps=[text("", size=26, bestFit=True, minSize=14)]),
                    red_dot("Red"),
                ])


def right_column():
    """The special-customer bell and the visitors' buttons share the top band's right end
    with the left column's row: the restaurant's view below stays clear of buttons."""
    customer = node("Customer", pos=[-86, -400], size=[112, 112], anchor=[1, 1], active=False,
                    comps=[image("ui/circle_back", touch=True), {"type": "Button", "pressScale": 0.92},
                           {"type": "Animator", "clips": [{"name": "ring", "kind": "wiggle", "amplitude": 8, "period": 0.6,
                                                           "target": "CustomerBell"}]}],
                    children=[
                        node("CustomerIcon", size=[100, 100], comps=[image("headicon_101")]),
                        node("CustomerBell", pos=[40, 40], size=[56, 56], comps=[image("home/customer")]),
                        node("CustomerTimer", pos=[0, -74], size=[150, 40], active=False, comps=[text("05:00", size=28)]),
                    ])
    side = []
    for name, key in [("thief", "ui_home_thief"), ("caishen", "ui_home_caishen"), ("checker", "ui_home_checker"),
                      ("seed", "ui_home_seed")]:
        extra = []
        if name == "caishen":
            extra.append(node("caishenCount", pos=[0, 46], size=[100, 36],
                              comps=[image("home/currency_pill", imageType="sliced")],
                              children=[node("Amount", stretch=True, comps=[text("", size=24, color="#FFE27A", width=2)])]))
        b = round_button(name, "home/" + name, [0, 0], key, anchor=[1, 0.5], extra=extra, active=False)
        b["pivot"] = [1, 0.5]
        side.append(narrow_caption(b))
    # Visitors' buttons line up leftwards from the bell's place, the newest nearest the edge
    # (PanelHome lays them out); three places before the farm's.
    room_btns = node("RoomBtns", pos=[-30, -400], size=[3 * SIDE_STEP, 112], anchor=[1, 1], pivot=[1, 0.5],
                     children=side)
    return [customer, room_btns]


SIDE_STEP = ROW_STEP


def side_games():
    """The mini game sits in the top bar's second row right of where the area selector opens,
    the farm at the end of the row under it, before the visitors' buttons; the portal's two
    games, shown only with a portal address (this game has none), keep their place."""
    rope = round_button("Rope", "home/rope", [650, -225], "ui_home_rope")
    farm = round_button("Farm", "home/farm", [646, -400], "ui_home_farm")
    for b in (farm, rope):
        narrow_caption(b)
    return [
        farm,
        rope,
        round_button("Game1", "home/game1", [418, 560], "ui_home_games", anchor=[0, 0]),
        round_button("Game2", "home/game2", [584, 560], "ui_home_games", anchor=[0, 0]),
    ]


def bottom_bar():
    keys = [("Menu", "home/menu", "ui_home_menu"), ("Staff", "home/staff", "ui_home_staff"),
            ("Renovation", "home/renovation", "ui_home_renovation"), ("Shop", "home/shop", "ui_home_shop"),
            ("Mall", "home/mall", "ui_home_mall"), ("Task", "home/task", "ui_home_task")]
    buttons = []
    width = 1040 / len(keys)
    # Shop: the recipe shop has a new offer; Mall: a gift pack can be taken; Task: no dot,
    # its refresh shows the "task done" tip and redraws the task bar.
    dots = {"Shop": ("Shop", True), "Mall": ("Currency", True), "Task": ("Task", False)}
    for i, (name, sprite, key) in enumerate(keys):
        extra = [red_point(dots[name][0], "Bottom/" + name, pos=(44, 44), wiggle=dots[name][1])] if name in dots else []
        b = round_button(name, sprite, [20 + width * (i + 0.5), 22], key, anchor=[0, 0.5], size=120, extra=extra)
        b["children"][1]["pos"] = [0, -74]
        b["children"][1]["size"] = [width - 8, 40]
        b["children"][1]["components"][0].update(bestFit=True, minSize=16)
        buttons.append(b)
    return node("Bottom", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], pos=[0, 16], size=[-24, 210],
                comps=[image("ui/panel", touch=True, imageType="sliced", color="#FFF4DC")],
                children=buttons)


def task_bar():
    """The holder of the task bar; the task chain puts its bar (template PanelTaskBar) in it."""
    return node("PanelTask", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], pos=[0, 236], size=[780, 120],
                active=False)


def admob():
    return node("Admob", pos=[0, 200], size=[760, 120], active=False,
                comps=[image("ui/panel", imageType="sliced")],
                children=[node("Text", stretch=True,
                               comps=[text(size=36, color=COCOA, outline=None),
                                      {"type": "LanguageCompoment", "languageKey": "ui_home_admob"}])])


def main():
    children = [top_bar()] + top_row() + left_column() + right_column() + side_games() + [
        task_bar(), bottom_bar(), admob()]
    root = {
        "_": "The home screen over the restaurant. Written by PanelHome_layout.py; edit that and run it.",
        "name": "PanelHome",
        "stretch": True,
        "components": [{
            "type": "PanelHome", "UIType": "Fixed", "collectChildren": True,
            "restaurantLevel": "Top/Level/Badge", "panelTask": "PanelTask", "bottom": "Bottom",
            "signIcon": "SignIn/SignTag/IconHolder/signIcon", "signCount": "SignIn/SignTag/signCount",
            "caishenCount": "RoomBtns/caishen/caishenCount/Amount",
            "speedGainItem": "Speed", "coinGainItem": "Coinup",
            "scene": ["Top/Select/Entries/" + a for a in ["menkou", "datang", "chufang", "houyuan"]],
            "portalUrl": "",
        }, {"type": "CanvasGroup"}],
        "children": children,
    }
    write("PanelHome", root)


if __name__ == "__main__":
    main()
