#!/usr/bin/env python3
"""Writes the dish screens' templates next to this file: the menu (PanelMenu) with its rows
(DishItem), the dish window (PanelDish), the recipe shop (PanelShop) with its cards
(ShopItem), the description of a recipe not owned (PanelDishInfo), the recipe unlock window (PanelDishUnlock) and the new-recipe window
(PanelDishLock).

Units are the reference canvas (1080 x 1920, y up). Every window covers the screen with a
dim backdrop that takes the touches, so nothing behind it reacts. Texts come from the
language table (LanguageCompoment) or from the code; labels shrink to fit (bestFit) so the
longest of the three languages stays inside its box (wrapping onto a second line when it must).
Run: python3 assets/templates/menu/menu_layout.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # the shared layout_kit
from layout_kit import BROWN, COCOA, INK, WHITE, image, language, node, note  # noqa: E402
import layout_kit  # noqa: E402

DIM = "#3B2A22B8"
PRICE = "#94572F"  # the payable price colour the code sets; the template starts with it


def text(value="", size=32, color=INK, align="middleCenter", bold=False, outline=None, width=3, fit=True, **kw):
    """A text that (unless fit=False) shrinks until it fits its box, on one line or, when it must, two."""
    return layout_kit.text(value, size, color, align, bold, outline, width, fit_min=max(12, size // 2) if fit else None,
                           **kw)


def write(name, root):
    root["_"] = note("menu_layout.py")
    layout_kit.write("menu/" + name, root)


def label(name, k, pos, size, font=30, color=BROWN, align="middleCenter", bold=False, anchor=None, pivot=None,
          outline=None):
    return node(name, pos=pos, size=size, anchor=anchor, pivot=pivot,
                comps=[text(size=font, color=color, align=align, bold=bold, outline=outline), language(k)])


def value(name, pos, size, font=34, color=INK, align="middleCenter", anchor=None, pivot=None, bold=True, **kw):
    return node(name, pos=pos, size=size, anchor=anchor, pivot=pivot,
                comps=[text(size=font, color=color, align=align, bold=bold, **kw)])


def button(name, sprite, pos, size, children, anchor=None, pivot=None, extra=None, sliced=True):
    comps = [image(sprite, touch=True, **({"imageType": "sliced"} if sliced else {})),
             {"type": "Button", "pressScale": 0.94}]
    comps += extra or []
    return node(name, pos=pos, size=size, anchor=anchor, pivot=pivot, comps=comps, children=children)


def close_button(name="Quit"):
    return button(name, "menu/close", [-8, -8], [104, 104], [], anchor=[1, 1], pivot=[0.5, 0.5], sliced=False)


def backdrop():
    return node("Mask", stretch=True, comps=[image(color=DIM, touch=True)])


def frame(size, pos=(0, 0), children=None):
    return node("Frame", pos=list(pos), size=size, comps=[image("ui/panel", touch=True, imageType="sliced")],
                children=children)


def header(k=None, width=600, value_name=None):
    """The ribbon across a frame's top edge with the window's title."""
    if value_name:
        title = value(value_name, [0, 6], [width - 90, 84], font=46, color=WHITE, outline=COCOA)
    else:
        title = node("Title", pos=[0, 6], size=[width - 90, 84],
                     comps=[text(size=50, color=WHITE, bold=True, outline=COCOA, width=4), language(k)])
    return node("Header", pos=[0, 0], size=[width, 120], anchor=[0.5, 1],
                comps=[image("menu/header", imageType="sliced")], children=[title])


def stars_row(prefix, pos, star, spacing, anchor=None, pivot=None, slots=True, name="Stars"):
    """Five star slots and the five stars the code switches on (star i at level >= i)."""
    width = star + spacing * 4
    back = [node("Slot%d" % i, pos=[-width / 2 + star / 2 + spacing * i, 0], size=[star, star],
                 comps=[image("menu/star_off")]) for i in range(5)] if slots else []
    lit = [node("Star%d" % i, pos=[-width / 2 + star / 2 + spacing * i, 0], size=[star, star],
                comps=[image("ui/star")]) for i in range(5)]
    return node(name, pos=pos, size=[width, star], anchor=anchor, pivot=pivot, children=back + lit), [
        prefix + name + "/Star%d" % i for i in range(5)]


def stat(name, k, pos, size, value_name, font=30, anchor=None, pivot=None):
    """A well with a label on the left and a value on the right."""
    w, h = size
    return node(name, pos=pos, size=size, anchor=anchor, pivot=pivot,
                comps=[image("menu/well", imageType="sliced")],
                children=[
                    label("Label", k, [16, 0], [w * 0.52, h - 8], font=font - 4, align="middleLeft",
                          anchor=[0, 0.5], pivot=[0, 0.5]),
                    value(value_name, [-16, 0], [w * 0.44, h - 8], font=font, align="middleRight",
                          anchor=[1, 0.5], pivot=[1, 0.5]),
                ])


# ---- the menu ----------------------------------------------------------------------------

TABS = [  # (dishSystem, text key) in toggles order; "All" is index 8, shown first
    ("ChuanCai", "ui_menu_tab_chuancai"), ("HuiCai", "ui_menu_tab_huicai"),
    ("JiangZeCai", "ui_menu_tab_jiangzecai"), ("JiuShui", "ui_menu_tab_jiushui"),
    ("LuCai", "ui_menu_tab_lucai"), ("MinYueCai", "ui_menu_tab_minyuecai"),
    ("XiangCai", "ui_menu_tab_xiangcai"), ("ZhuShi", "ui_menu_tab_zhushi"), ("All", "ui_menu_tab_all"),
]
TAB_W, TAB_GAP = 200, 10
ROW_W, ROW_H = 920, 236


def menu_tabs():
    order = [8] + list(range(8))  # "All" on the left
    tabs = []
    for place, index in enumerate(order):
        system, k = TABS[index]
        path = "Frame/Tabs/Bar/" + system
        tabs.append(node(system, pos=[TAB_GAP + place * (TAB_W + TAB_GAP) + TAB_W / 2, 0], size=[TAB_W, 96],
                         anchor=[0, 0.5],
                         comps=[image(color="#00000000", touch=True),
                                {"type": "Toggle", "group": "Frame/Tabs/Bar", "graphic": path + "/On",
                                 "offGraphic": path + "/Off", "isOn": system == "All"},
                                {"type": "MenuToggle", "dishSystem": system, "toggle": path}],
                         children=[
                             node("Off", stretch=True, comps=[image("menu/tab_off", imageType="sliced")]),
                             node("On", stretch=True, comps=[image("menu/tab_on", imageType="sliced")]),
                             node("Label", size=[TAB_W - 24, 80],
                                  comps=[text(size=32, color=COCOA, bold=True), language(k)]),
                         ]))
    width = TAB_GAP + len(TABS) * (TAB_W + TAB_GAP)
    bar = node("Bar", anchor=[0, 0.5], pivot=[0, 0.5], pos=[0, 0], size=[width, 100],
               comps=[{"type": "ToggleGroup", "allowSwitchOff": False}], children=tabs)
    return node("Tabs", anchor=[0.5, 1], pivot=[0.5, 1], pos=[0, -96], size=[940, 112],
                comps=[image(color="#00000000", touch=True), {"type": "RectMask"},
                       {"type": "ScrollRect", "content": "Frame/Tabs/Bar", "horizontal": True, "vertical": False,
                        "movementType": "elastic"}],
                children=[bar]), ["Frame/Tabs/Bar/" + s for s, _ in TABS]


def panel_menu():
    tabs, toggles = menu_tabs()
    list_view = node("List", anchorMin=[0, 0], anchorMax=[1, 1], pos=[0, -100], size=[-60, -300],
                     comps=[image(color="#00000000", touch=True), {"type": "RectMask"},
                            {"type": "LoopScrollRect", "content": "Frame/List/Content", "horizontal": False,
                             "vertical": True, "cellSize": [ROW_W, ROW_H], "spacing": 16,
                             "padding": [0, 0, 8, 16]}],
                     children=[node("Content", anchor=[0.5, 1], pivot=[0.5, 1], size=[ROW_W, 0])])
    root = {
        "name": "PanelMenu", "stretch": True,
        "components": [{"type": "PanelMenu", "UIType": "Normal", "collectChildren": True,
                        "content": "Frame/List/Content", "loopScroll": "Frame/List", "toggles": toggles,
                        "toggleRect": "Frame/Tabs/Bar"}],
        "children": [backdrop(), frame([1000, 1700], (0, -40), [header("ui_menu_title"), close_button(), tabs,
                                                                 list_view])],
    }
    write("PanelMenu", root)


def dish_item():
    # The empty star slots belong to the owned layout: a dish not owned shows its lock there.
    stars, star_paths = stars_row("", [-24, -30], 42, 46, anchor=[1, 1], pivot=[1, 1], slots=False)
    slots = stars_row("", [-24, -30], 42, 46, anchor=[1, 1], pivot=[1, 1], name="StarSlots")[0]
    slots["children"] = [c for c in slots["children"] if c["name"].startswith("Slot")]
    cols = [(230, -104), (575, -104), (230, -176), (575, -176)]
    owned = node("Owned", stretch=True, children=[
        slots,
        stat("Price", "ui_dish_price", [cols[0][0], cols[0][1]], [330, 60], "Value", anchor=[0, 1], pivot=[0, 0.5]),
        stat("Cost", "ui_dish_cost", [cols[1][0], cols[1][1]], [330, 60], "Value", anchor=[0, 1], pivot=[0, 0.5]),
        stat("Score", "ui_dish_score", [cols[2][0], cols[2][1]], [330, 60], "Value", anchor=[0, 1], pivot=[0, 0.5]),
        stat("Sold", "ui_dish_sales", [cols[3][0], cols[3][1]], [330, 60], "Value", anchor=[0, 1], pivot=[0, 0.5]),
    ])
    # A row not owned lies grey over the warm one.
    locked = node("Locked", stretch=True, active=False, children=[
        node("Back", stretch=True, comps=[image("menu/row_locked", imageType="sliced")]),
        node("Describe", pos=[230, -140], size=[660, 110], anchor=[0, 1], pivot=[0, 0.5],
             comps=[text(size=28, color=COCOA, align="middleLeft", wrap=True, fit=False)]),
        node("Tag", pos=[-24, 0], size=[230, 56], anchor=[1, 1], pivot=[1, 1], children=[
            node("Lock", pos=[0, -28], size=[52, 52], anchor=[0, 1], pivot=[0, 0.5], comps=[image("menu/lock")]),
            label("Label", "ui_dish_locked", [60, -28], [170, 48], font=28, color=BROWN, align="middleLeft",
                  anchor=[0, 1], pivot=[0, 0.5], bold=True),
        ]),
    ])
    root = {
        "name": "DishItem", "size": [ROW_W, ROW_H], "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
        "components": [image("menu/row", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.98},
                       {"type": "DishItem", "nameText": "Name", "dishImage": "IconBack/Icon",
                        "soldText": "Owned/Price/Value", "buyText": "Owned/Cost/Value",
                        "scoreText": "Owned/Score/Value", "saleText": "Owned/Sold/Value",
                        "stars": star_paths, "describe": "Locked/Describe", "stateObj": ["Owned", "Locked"]}],
        "children": [
            locked,
            node("IconBack", pos=[20, 0], size=[190, 190], anchor=[0, 0.5], pivot=[0, 0.5],
                 comps=[image("ui/circle_back")],
                 children=[node("Icon", size=[160, 160], comps=[image(preserveAspect=True)])]),
            node("Name", pos=[230, -44], size=[430, 60], anchor=[0, 1], pivot=[0, 0.5],
                 comps=[text(size=40, color=COCOA, align="middleLeft", bold=True)]),
            owned, stars,
        ],
    }
    write("DishItem", root)


# ---- the dish window -----------------------------------------------------------------------

def panel_dish():
    stars, star_paths = stars_row("Frame/", [0, -470], 64, 72, anchor=[0.5, 1])
    rows = []
    top = -690
    for i, (name, k, now, nxt) in enumerate([("Price", "ui_dish_price", "Now", "Next"),
                                             ("Score", "ui_dish_score", "Now", "Next"),
                                             ("Cost", "ui_dish_cost", "Now", None),
                                             ("Sold", "ui_dish_sales", "Now", None)]):
        children = [
            label("Label", k, [24, 0], [260, 60], font=32, align="middleLeft", anchor=[0, 0.5], pivot=[0, 0.5]),
            value(now, [300, 0], [190, 60], font=38, anchor=[0, 0.5], pivot=[0, 0.5], align="middleLeft"),
        ]
        rows.append(node(name, pos=[0, top - i * 92], size=[780, 80], anchor=[0.5, 1],
                         comps=[image("menu/well", imageType="sliced")], children=children))
    nxt = node("Next", stretch=True, children=[
        label("Heading", "ui_dish_next", [240, top + 62], [260, 44], font=28, color="#3E6E32", bold=True,
              anchor=[0.5, 1]),
        node("ArrowPrice", pos=[70, top], size=[48, 40], anchor=[0.5, 1], comps=[image("menu/arrow")]),
        value("NextPrice", [240, top], [260, 60], font=38, color="#3E6E32", anchor=[0.5, 1]),
        node("ArrowScore", pos=[70, top - 92], size=[48, 40], anchor=[0.5, 1], comps=[image("menu/arrow")]),
        value("NextScore", [240, top - 92], [260, 60], font=38, color="#3E6E32", anchor=[0.5, 1]),
    ])
    upgrade = button("Upgrade", "ui/button_green", [0, 110], [480, 150], [
        node("Label", pos=[0, 30], size=[420, 56],
             comps=[text(size=40, color=WHITE, bold=True, outline="#3E6E32", width=3), language("ui_dish_upgrade")]),
        node("CostPill", pos=[0, -30], size=[300, 58], comps=[image("menu/pill", imageType="sliced")], children=[
            node("Coin", pos=[10, 0], size=[48, 48], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("coin")]),
            value("Cost", [20, 0], [220, 50], font=36, color=PRICE),
        ]),
    ], anchor=[0.5, 0], extra=[{"type": "HoldRepeat", "delay": 0.4, "interval": 0.25}])
    top_mark = node("Max", pos=[0, 130], size=[480, 110], anchor=[0.5, 0], active=False,
                    comps=[image("menu/pill", imageType="sliced")],
                    children=[node("Label", size=[440, 80], comps=[text(size=44, color="#C8864B", bold=True,
                                                                        outline=COCOA), language("ui_common_max")])])
    children = [header(width=620, value_name="Name"), close_button(),
                node("IconBack", pos=[0, -250], size=[280, 280], anchor=[0.5, 1], comps=[image("ui/circle_back")],
                     children=[node("Icon", size=[230, 230], comps=[image(preserveAspect=True)])]),
                stars,
                node("Describe", pos=[0, -560], size=[780, 96], anchor=[0.5, 1],
                     comps=[text(size=30, color=COCOA, wrap=True, fit=False)])] + rows + [nxt, upgrade, top_mark]
    root = {
        "name": "PanelDish", "stretch": True,
        "components": [{"type": "PanelDish", "UIType": "PopUp", "collectChildren": True,
                        "nameText": "Frame/Header/Name", "describeText": "Frame/Describe", "stars": star_paths,
                        "buyText": "Frame/Cost/Now", "saleText": "Frame/Sold/Now", "priceText": "Frame/Price/Now",
                        "nextPriceText": "Frame/Next/NextPrice", "scoreText": "Frame/Score/Now",
                        "nextScoreText": "Frame/Next/NextScore", "upgradeText": "Frame/Upgrade/CostPill/Cost",
                        "dishIcon": "Frame/IconBack/Icon"}],
        "children": [backdrop(), frame([900, 1260], (0, -20), children)],
    }
    write("PanelDish", root)


# ---- the description of a recipe not owned (over the shop or the unlock window) ----------

def panel_dish_info():
    stars, star_paths = stars_row("Frame/", [0, -150], 52, 60, anchor=[0.5, 1])
    rows = [stat(n, k, [0, -250 - i * 84], [700, 72], "Value", font=32, anchor=[0.5, 1])
            for i, (n, k) in enumerate([("Type", "ui_shop_type"), ("Price", "ui_dish_price"),
                                        ("Cost", "ui_dish_cost"), ("Score", "ui_dish_score"),
                                        ("Upgrade", "ui_shop_upgrade_cost")])]
    # The whole screen is the button that closes it: the panel itself takes no touches.
    panel = node("Frame", size=[780, 680], comps=[image("ui/panel", imageType="sliced")],
                 children=[value("Name", [0, -70], [700, 70], font=44, color=COCOA, anchor=[0.5, 1]), stars] + rows)
    mask = node("Mask", stretch=True, comps=[image(color="#3B2A2266", touch=True), {"type": "Button", "pressScale": 1}])
    root = {"name": "PanelDishInfo", "stretch": True,
            "components": [{"type": "PanelDishInfo", "UIType": "PopUp", "collectChildren": True,
                            "nameText": "Frame/Name", "typeText": "Frame/Type/Value",
                            "soldText": "Frame/Price/Value", "buyText": "Frame/Cost/Value",
                            "scoreText": "Frame/Score/Value", "saleText": "Frame/Upgrade/Value",
                            "stars": star_paths}],
            "children": [mask, panel]}
    write("PanelDishInfo", root)


# ---- the recipe shop ----------------------------------------------------------------------

CARD_W, CARD_H = 296, 520


def shop_item():
    buy = button("Buy", "ui/button_yellow", [0, 70], [252, 104], [
        node("CostIcon", pos=[20, 2], size=[54, 54], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("coin")]),
        value("Cost", [28, 2], [160, 60], font=36, color=PRICE),
    ], anchor=[0.5, 0])
    own = node("Own", pos=[0, 70], size=[252, 90], anchor=[0.5, 0], active=False,
               comps=[image("menu/pill", imageType="sliced")], children=[
                   node("Check", pos=[12, 0], size=[60, 60], anchor=[0, 0.5], pivot=[0, 0.5],
                        comps=[image("menu/owned")]),
                   label("Label", "ui_shop_owned", [36, 0], [160, 60], font=34, color="#3E6E32", bold=True),
               ])
    root = {
        "name": "ShopItem", "size": [CARD_W, CARD_H],
        "components": [image("menu/card", imageType="sliced"),
                       {"type": "ShopItem", "dishIcon": "IconBack/DishIcon", "nameText": "Name", "ownObj": "Own",
                        "buyObj": "Buy", "costIcon": "Buy/CostIcon", "costText": "Buy/Cost",
                        "sprite": ["menu/btn_money", "ui/button_yellow"], "btnBg": "Buy"}],
        "children": [
            node("IconBack", pos=[0, -150], size=[230, 230], anchor=[0.5, 1], comps=[image("ui/circle_back")],
                 children=[node("DishIcon", size=[200, 200],
                                comps=[image(touch=True, preserveAspect=True), {"type": "Button", "pressScale": 0.95}])]),
            node("Name", pos=[0, -318], size=[272, 90], anchor=[0.5, 1],
                 comps=[text(size=32, color=COCOA, bold=True, wrap=True)]),
            buy, own,
        ],
    }
    write("ShopItem", root)


def panel_shop():
    items = []
    for i in range(6):
        col, row = i % 3, i // 3
        items.append({"template": "menu/ShopItem", "name": "Item%d" % i,
                      "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                      "pos": [(col - 1) * (CARD_W + 16), -150 - CARD_H / 2 - row * (CARD_H + 20)]})
    update = button("Update", "ui/button_yellow", [-220, 120], [400, 150], [
        node("Label", pos=[0, 30], size=[360, 56],
             comps=[text(size=38, color=COCOA, bold=True), language("ui_shop_update")]),
        node("PricePill", pos=[0, -30], size=[170, 56], comps=[image("menu/pill", imageType="sliced")], children=[
            node("Money", pos=[10, 0], size=[46, 46], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("money")]),
            value("Price", [22, 0], [100, 50], font=36, color=PRICE),
        ]),
    ], anchor=[0.5, 0])
    ad = button("AdUpdate", "ui/button_green", [220, 120], [400, 150], [
        node("Video", pos=[22, 0], size=[72, 72], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("menu/video")]),
        node("Label", pos=[40, 0], size=[270, 100],
             comps=[text(size=36, color=WHITE, bold=True, outline="#3E6E32", wrap=True), language("ui_shop_adupdate")]),
    ], anchor=[0.5, 0])
    count = value("CountDown", [0, 250], [800, 56], font=34, color=BROWN, anchor=[0.5, 0])
    children = [header("ui_shop_title"), close_button()] + items + [count, update, ad]
    props = {"type": "PanelShop", "UIType": "Normal", "collectChildren": True,
             "items": ["Frame/Item%d" % i for i in range(6)], "countDown": "Frame/CountDown",
             "priceText": "Frame/Update/PricePill/Price"}
    root = {"name": "PanelShop", "stretch": True, "components": [props],
            "children": [backdrop(), frame([1000, 1620], (0, -20), children)]}
    write("PanelShop", root)


# ---- the recipe unlock window --------------------------------------------------------------

def panel_dish_unlock():
    get = button("Get", "ui/button_green", [0, 120], [500, 150], [
        node("Label", pos=[0, 30], size=[440, 56],
             comps=[text(size=40, color=WHITE, bold=True, outline="#3E6E32"), language("ui_dishunlock_get")]),
        node("CostPill", pos=[0, -30], size=[300, 58], comps=[image("menu/pill", imageType="sliced")], children=[
            node("CostIcon", pos=[10, 0], size=[48, 48], anchor=[0, 0.5], pivot=[0, 0.5], comps=[image("coin")]),
            value("Cost", [20, 0], [220, 50], font=36, color=PRICE),
        ]),
    ], anchor=[0.5, 0])
    children = [
        header("ui_dishunlock_title", width=780), close_button("Close"),
        node("IconBack", pos=[0, -270], size=[300, 300], anchor=[0.5, 1], comps=[image("ui/circle_back")],
             children=[node("DishIcon", size=[250, 250],
                            comps=[image(touch=True, preserveAspect=True), {"type": "Button", "pressScale": 0.95}])]),
        value("Name", [0, -460], [760, 70], font=46, color=COCOA, anchor=[0.5, 1]),
        node("Text", pos=[0, -570], size=[760, 110], anchor=[0.5, 1],
             comps=[text(size=32, color=BROWN, wrap=True, fit=False), language("ui_dishunlock_text")]),
        get,
    ]
    props = {"type": "PanelDishUnlock", "UIType": "PopUp", "collectChildren": True,
             "m_DishName": "Frame/Name", "m_DishIcon": "Frame/IconBack/DishIcon",
             "m_DishCost": "Frame/Get/CostPill/Cost", "m_CostIcon": "Frame/Get/CostPill/CostIcon"}
    root = {"name": "PanelDishUnlock", "stretch": True, "components": [props],
            "children": [backdrop(), frame([900, 1000], (0, 0), children)]}
    write("PanelDishUnlock", root)


# ---- the new-recipe window ------------------------------------------------------------------

def panel_dish_lock():
    rows = []
    for i, (n, k, v, rich) in enumerate([("Quality", "ui_dishlock_quality", "Value", True),
                                         ("Score", "ui_dish_score", "Value", False),
                                         ("Cost", "ui_dish_cost", "Value", False),
                                         ("Price", "ui_dish_price", "Value", False)]):
        row = stat(n, k, [0, -560 - i * 86], [720, 74], v, font=34, anchor=[0.5, 1])
        if rich:  # the coloured quality names: white and yellow need an edge on the cream panel
            row["children"][1]["components"][0].update({"richText": True, "outlineColor": INK, "outlineWidth": 3})
        rows.append(row)
    effects = node("Effects", pos=[0, -300], size=[10, 10], anchor=[0.5, 1], children=[
        node("Sparkles", comps=[{"type": "ParticleBurst", "sprite": "menu/sparkle", "count": 18, "size": 56,
                                 "speedMin": 350, "speedMax": 800, "gravity": 500, "lifetime": 1.0}]),
        node("Confetti", comps=[{"type": "ParticleBurst", "sprite": "menu/confetti", "count": 24, "size": 30,
                                 "speedMin": 300, "speedMax": 900, "gravity": 1200, "lifetime": 1.2,
                                 "spin": 540}]),
    ])
    sure = button("sure", "ui/button_green", [0, 110], [420, 130], [
        node("Label", size=[380, 90], comps=[text(size=44, color=WHITE, bold=True, outline="#3E6E32"),
                                             language("ui_common_ok")])], anchor=[0.5, 0])
    children = [
        node("Rays", pos=[0, -300], size=[560, 560], anchor=[0.5, 1],
             comps=[image("menu/rays"), {"type": "Animator", "clips": [{"name": "turn", "kind": "spin",
                                                                         "amplitude": 1, "period": 12}]}]),
        node("Icon", pos=[0, -300], size=[120, 120], anchor=[0.5, 1], comps=[image()]),
        effects,
        header("ui_dishlock_title", width=620),
        value("Name", [0, -480], [760, 70], font=48, color=COCOA, anchor=[0.5, 1]),
    ] + rows + [
        node("Describe", pos=[0, -930], size=[760, 100], anchor=[0.5, 1],
             comps=[text(size=30, color=BROWN, wrap=True, fit=False)]),
        sure,
    ]
    root = {"name": "PanelDishLock", "stretch": True,
            "components": [{"type": "PanelDishLock", "UIType": "PopUp", "collectChildren": True,
                            "m_DishName": "Frame/Name", "m_ScoreLabel": "Frame/Score/Value",
                            "m_CostLabel": "Frame/Cost/Value", "m_QualityLabel": "Frame/Quality/Value",
                            "m_PriceLabel": "Frame/Price/Value", "m_DescribeLabel": "Frame/Describe",
                            "m_DishIcon": "Frame/Icon"}],
            "children": [backdrop(), frame([900, 1260], (0, -20), children)]}
    write("PanelDishLock", root)


def main():
    panel_menu()
    dish_item()
    panel_dish()
    shop_item()
    panel_shop()
    panel_dish_info()
    panel_dish_unlock()
    panel_dish_lock()


if __name__ == "__main__":
    main()
