#!/usr/bin/env python3
"""Writes the staff and decoration screens' templates next to this file: PanelStaff,
StaffItem, PanelStaffDescribe, PanelStaffCloth, PanelRenovation, DecorationPartItem,
DecorationItem and PanelDecoration.

Units are the reference canvas (1080 x 1920, y up). Each window dims the restaurant behind
it and stands in a cream panel; texts come from the language table (LanguageCompoment) or
from the code. Run: python3 assets/templates/ShopScreens_layout.py
"""
from layout_kit import BROWN, COCOA, INK, WHITE, image, language, node, write
import layout_kit

LEAF = "#4E8A3E"
DIM = "#3B2A22B0"
ROLES = ["ui_role_waiter", "ui_role_chef", "ui_role_cashier", "ui_role_cleaner", "ui_role_washer",
         "ui_role_greeter"]


def text(value="", size=32, color=COCOA, align="middleCenter", bold=False, outline=None, **kw):
    return layout_kit.text(value, size, color, align, bold, outline, **kw)


def label(name, k, pos, size, font=32, color=COCOA, align="middleCenter", bold=False, outline=None, pivot=None,
          **kw):
    kw.setdefault("wrap", True)  # best fit shrinks a text that would need a second line
    return node(name, pos=pos, size=size, pivot=pivot,
                comps=[text(size=font, color=color, align=align, bold=bold, outline=outline, bestFit=True,
                            minSize=16, **kw), language(k)])


def value(name, pos, size, font=32, color=COCOA, align="middleCenter", bold=False, outline=None, active=True,
          pivot=None, **kw):
    kw.setdefault("wrap", True)
    return node(name, pos=pos, size=size, active=active, pivot=pivot,
                comps=[text(size=font, color=color, align=align, bold=bold, outline=outline, bestFit=True,
                            minSize=16, **kw)])


def button(name, sprite, pos, size, children=None, press=0.94, extra=None, active=True):
    return node(name, pos=pos, size=size, active=active,
                comps=[image(sprite, touch=True, imageType="sliced"), {"type": "Button", "pressScale": press}]
                + (extra or []), children=children)


def close(name, pos):
    return node(name, pos=pos, size=[96, 96],
                comps=[image("shop/close", touch=True), {"type": "Button", "pressScale": 0.9}])


def dim():
    return image(color=DIM, touch=True)


def ribbon(k, y):
    return node("Ribbon", pos=[0, y], size=[560, 120], comps=[image("ui/button_yellow", imageType="sliced")],
                children=[label("Title", k, [0, 6], [500, 90], font=52, color=WHITE, bold=True, outline=BROWN)])


def window(name, ui_type, props, children, comment):
    comp = {"type": name, "UIType": ui_type, "collectChildren": True}
    comp.update(props)
    return {"_": comment + " Written by ShopScreens_layout.py; edit the layout there and re-run it.",
            "name": name, "stretch": True, "components": [comp, dim()], "children": children}


def panel(size, pos, children):
    return node("Panel", pos=pos, size=size, comps=[image("ui/panel", touch=True, imageType="sliced")],
                children=children)


def burst(name, pos, size, sprite="ui/star", count=14):
    return node(name, pos=pos, size=size, active=False, comps=[
        {"type": "ParticleBurst", "sprite": sprite, "count": count, "size": 44, "speedMin": 260, "speedMax": 520,
         "spread": 360, "gravity": -300, "lifetime": 0.9, "endScale": 0.3, "spin": 180, "fade": True,
         "playOnEnable": True}])


# ---------------------------------------------------------------------------------------------
# Staff

def staff_list():
    counts = []
    for k, role in enumerate(ROLES):
        counts.append(node("Role%d" % k, pos=[-390 + k * 156, 0], size=[146, 150],
                           comps=[image("staff_Bg%d" % k, imageType="sliced")], children=[
            node("Icon", pos=[0, 30], size=[70, 70], comps=[image("staff_icon%d_1" % k, preserveAspect=True)]),
            label("Name", role, [0, -22], [136, 34], font=24, color=WHITE, bold=True, outline=COCOA),
            value("Count", [0, -56], [136, 40], font=30, color=WHITE, bold=True, outline=COCOA),
        ]))
    lst = node("List", pos=[0, -120], size=[940, 1290], comps=[
        {"type": "RectMask"},
        {"type": "LoopScrollRect", "content": "Panel/List/Content", "vertical": True, "horizontal": False,
         "movementType": "elastic", "cellSize": [920, 210], "spacing": 14, "padding": [10, 10, 8, 8]},
        image(color="#00000000", touch=True)],
        children=[node("Content", size=[940, 0])])
    body = panel([1000, 1660], [0, -60], [
        ribbon("ui_staff_title", 820),
        close("Quit", [440, 790]),
        node("Counts", pos=[0, 640], size=[940, 150], children=counts),
        lst,
    ])
    props = {"content": "Panel/List/Content", "loopScroll": "Panel/List",
             "staffNum": ["Panel/Counts/Role%d/Count" % k for k in range(len(ROLES))]}
    return window("PanelStaff", "Normal", props, [body],
                  "The staff list: every member by role with a head count per role.")


def staff_item():
    p = "%s"
    comp = {"type": "StaffItem", "nameText": "Name", "dutyText": "Duty", "levelText": "LevelObj/Level",
            "lockObj": "Photo/Lock", "levelObj": "LevelObj", "scoreText": "Score/Value", "icon": "Photo/Icon",
            "typeIcon": "Photo/TypeIcon", "outLine": "OutLine", "bg": "Photo/Bg", "border": "Photo/Border",
            "recruit": "Recruit", "way": "Way", "wayIcon": "Way/Icon", "wayText": "Way/Value", "maxObj": "Max"}
    del p
    return {
        "_": "A cell of the staff list. Written by ShopScreens_layout.py.",
        "name": "StaffItem", "size": [920, 210],
        "components": [comp, image("shop/row", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.98}],
        "children": [
            node("Photo", pos=[-355, 0], size=[180, 180], children=[
                node("Bg", size=[170, 170], comps=[image("staff_Bg0", imageType="sliced")]),
                node("Icon", size=[150, 150], comps=[image("staff_fwy_fw1", preserveAspect=True)]),
                node("Border", size=[186, 186], comps=[image("staff_border0")]),
                node("Lock", size=[170, 170], comps=[image("shop/locked_photo")]),
                node("TypeIcon", pos=[62, -62], size=[64, 64], comps=[image("staff_icon0_0")]),
            ]),
            value("Name", [-240, 52], [380, 56], font=40, bold=True, align="middleLeft", pivot=[0, 0.5]),
            value("Duty", [-240, 2], [430, 40], font=24, color=BROWN, align="middleLeft", pivot=[0, 0.5]),
            node("LevelObj", pos=[-240, -56], size=[130, 50], pivot=[0, 0.5],
                 comps=[image("shop/tag_honey", imageType="sliced")],
                 children=[value("Level", [0, 0], [120, 44], font=30, color=WHITE, bold=True, outline=BROWN)]),
            node("Recruit", pos=[-240, -56], size=[170, 50], pivot=[0, 0.5], active=False,
                 comps=[image("shop/tag_leaf", imageType="sliced")],
                 children=[label("Text", "ui_staff_recruit", [0, 0], [160, 44], font=26, color=WHITE, bold=True,
                                 outline=LEAF)]),
            node("Score", pos=[-20, -56], size=[190, 50], pivot=[0, 0.5], children=[
                node("Star", pos=[-70, 0], size=[46, 46], comps=[image("ui/star")]),
                value("Value", [20, 0], [120, 44], font=30, bold=True, align="middleLeft"),
            ]),
            # At the top level the price's place says so.
            node("Max", pos=[330, -40], size=[230, 70], active=False,
                 comps=[image("shop/tag_honey", imageType="sliced")],
                 children=[label("Text", "ui_common_max", [0, 0], [210, 56], font=30, color=WHITE, bold=True,
                                 outline=BROWN)]),
            node("Way", pos=[330, -40], size=[230, 70], comps=[image("shop/tag_cream", imageType="sliced")], children=[
                node("Icon", pos=[-78, 0], size=[56, 56], comps=[image("coin", preserveAspect=True)]),
                value("Value", [22, 0], [150, 56], font=30, bold=True),
            ]),
            node("Arrow", pos=[420, 40], size=[44, 44], comps=[image("shop/chevron")]),
            node("OutLine", stretch=True, active=False, comps=[image("shop/outline", imageType="sliced")]),
        ],
    }


def stat(name, k, y, value_name, next_name=None):
    kids = [label("Label", k, [-390, 0], [230, 56], font=30, color=BROWN, align="middleLeft", pivot=[0, 0.5]),
            value(value_name, [-140, 0], [540 if not next_name else 330, 56], font=32, bold=True, align="middleLeft",
                  pivot=[0, 0.5])]
    if next_name:
        nxt = value(next_name, [260, 0], [150, 56], font=32, color=LEAF, bold=True, align="middleLeft",
                    pivot=[0, 0.5])
        nxt["children"] = [node("Arrow", pos=[-30, 0], size=[40, 40], anchor=[0, 0.5], comps=[image("shop/chevron")])]
        kids.append(nxt)
    return node(name, pos=[0, y], size=[820, 64], comps=[image("shop/row", imageType="sliced")], children=kids)


def staff_describe():
    body = panel([940, 1480], [0, -20], [
        close("Quit", [410, 690]),
        node("StaffObj", pos=[0, 470], size=[320, 320], children=[
            node("Bg", size=[290, 290], comps=[image("staff_Bg0", imageType="sliced")]),
            node("Icon", size=[250, 250], comps=[image("staff_fwy_fw1", preserveAspect=True)]),
            node("PhotoBorder", size=[316, 316], comps=[image("staff_border0")]),
            node("TypeIcon", pos=[110, -110], size=[90, 90], comps=[image("staff_icon0_0")]),
            burst("BorderFx", [0, 0], [320, 320], "ui/ring", 10),
        ]),
        value("Name", [0, 275], [800, 70], font=52, bold=True),
        node("LevelPill", pos=[0, 210], size=[180, 54], comps=[image("shop/tag_honey", imageType="sliced")], children=[
            value("Level", [0, 0], [170, 48], font=32, color=WHITE, bold=True, outline=BROWN)]),
        node("NotOwn", pos=[0, 210], size=[300, 54], comps=[image("shop/tag_stone", imageType="sliced")], children=[
            label("Text", "ui_staffd_notown", [0, 0], [280, 48], font=30, color=WHITE, bold=True, outline=COCOA)]),
        value("Describe", [0, 140], [820, 80], font=26, color=BROWN, wrap=True, italic=True),
        stat("DutyRow", "ui_staffd_duty", 60, "Duty"),
        stat("ServeRow", "ui_staffd_service", -14, "Serve", "NextServe"),
        stat("WorkRow", "ui_staffd_effect", -88, "Work", "NextWork"),
        stat("SpeedRow", "ui_staffd_speed", -162, "Speed"),
        value("Collect", [0, -250], [820, 60], font=32, color=BROWN, bold=True, richText=True),
        button("Upgrade", "ui/button_green", [0, -390], [460, 150], extra=[{"type": "HoldRepeat"}], children=[
            value("BtnText", [0, 28], [420, 56], font=44, color=WHITE, bold=True, outline=LEAF),
            node("coin", pos=[0, -30], size=[300, 50], children=[
                node("Icon", pos=[-90, 0], size=[48, 48], comps=[image("coin", preserveAspect=True)]),
                value("Price", [30, 0], [220, 48], font=34, bold=True, color=WHITE, outline=LEAF),
            ]),
            node("ad", pos=[0, -30], size=[300, 50], active=False, children=[
                node("Icon", size=[70, 50], comps=[image("shop/video", preserveAspect=True)]),
            ]),
        ]),
        button("Cloth", "ui/button_yellow", [0, -580], [340, 110], children=[
            label("Text", "ui_staffd_cloth", [0, 5], [300, 70], font=38, color=WHITE, bold=True, outline=BROWN)]),
        burst("UpgradeFx", [0, 470], [320, 320]),
    ])
    # The new-staff card over the portrait: a tap (or a few seconds) puts it away; the window's
    # buttons stay uncovered.
    get = node("PanelGet", pos=[0, 400], size=[680, 560], active=False,
               comps=[image("shop/card", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 1}],
               children=[
        node("Shine", pos=[0, 50], size=[480, 480], comps=[image("shop/shine")]),
        node("StaffCloth", pos=[0, 50], size=[260, 340], comps=[image("cloth_fwy_fw1_0", preserveAspect=True)]),
        label("Text", "ui_staffd_new", [0, -215], [620, 80], font=48, color=WHITE, bold=True, outline=BROWN),
        burst("Fx", [0, 50], [400, 400], "ui/star", 20),
    ])
    props = {"icon": "Panel/StaffObj/Icon", "nameText": "Panel/Name", "describeText": "Panel/Describe",
             "dutyText": "Panel/DutyRow/Duty", "levelText": "Panel/LevelPill/Level",
             "serveText": "Panel/ServeRow/Serve", "workText": "Panel/WorkRow/Work",
             "speedText": "Panel/SpeedRow/Speed", "priceText": "Panel/Upgrade/coin/Price",
             "btnText": "Panel/Upgrade/BtnText", "nextServeText": "Panel/ServeRow/NextServe",
             "nextWorkText": "Panel/WorkRow/NextWork", "collectText": "Panel/Collect",
             "photoBorder": "Panel/StaffObj/PhotoBorder", "typeIcon": "Panel/StaffObj/TypeIcon",
             "upgradeObj": "Panel/UpgradeFx", "borderObj": "Panel/StaffObj/BorderFx", "notOwn": "Panel/NotOwn",
             "staffObj": "Panel/StaffObj", "staffCloth": "PanelGet/StaffCloth"}
    return window("PanelStaffDescribe", "PopUp", props, [body, get],
                  "A staff member's values, the hire or upgrade button and the outfits.")


def staff_cloth():
    items = []
    for i in range(2):
        items.append(node("Item%d" % i, pos=[-190 + 380 * i, -230], size=[320, 340],
                          comps=[image("shop/row", touch=True, imageType="sliced"),
                                 {"type": "Button", "pressScale": 0.96},
                                 {"type": "ClothItem", "icon": "Panel/Item%d/Icon" % i,
                                  "bonus": "Panel/Item%d/Bonus/Value" % i, "lockObj": "Panel/Item%d/Lock" % i}],
                          children=[
            node("Icon", pos=[0, 30], size=[220, 220], comps=[image("cloth_fwy_fw1_0_icon", preserveAspect=True)]),
            node("Bonus", pos=[0, -125], size=[280, 50], children=[
                label("Label", "ui_staffd_service", [-50, 0], [180, 46], font=26, color=BROWN, align="middleRight"),
                value("Value", [96, 0], [90, 46], font=30, color=LEAF, bold=True, align="middleLeft"),
            ]),
            # Rounded like the card it shades, as a locked decoration's card is.
            node("Lock", stretch=True, active=False, comps=[image("shop/card_lock", imageType="sliced")], children=[
                node("Icon", pos=[0, 30], size=[110, 110], comps=[image("icon/lock")]),
                label("Text", "ui_cloth_locked", [0, -70], [280, 50], font=30, color=WHITE, bold=True, outline=INK),
            ]),
        ]))
    # The card ends just below the outfits (it stands 60 higher than the window's middle).
    body = panel([900, 880], [0, 60], [
        ribbon("ui_cloth_title", 420),
        close("Close", [400, 390]),
        # The spot's shadow lies at the foot of its box; the preview stands on it, its head clear of the ribbon.
        node("Spot", pos=[0, 178], size=[260, 300], comps=[image("shop/spot")]),
        node("StaffParent", pos=[0, 60], size=[260, 300]),
        # The chosen outfit's mark: the window puts it at this place in the chosen cell, on the
        # corner of its picture, clear of the figure.
        node("gou", pos=[112, 132], size=[84, 84], active=False, comps=[image("shop/check")]),
    ] + items)
    props = {"items": ["Panel/Item0", "Panel/Item1"], "gou": "Panel/gou", "staffParent": "Panel/StaffParent"}
    return window("PanelStaffCloth", "PopUp", props, [body], "The outfits of one staff member.")


# ---------------------------------------------------------------------------------------------
# Decorations

def renovation():
    tabs = []
    for i, (name, k, icon) in enumerate([("ToggleDoor", "m_menkou", "menkou"), ("ToggleHouse", "m_datang", "datang"),
                                          ("ToggleKitchen", "m_chufang", "chufang")]):
        tabs.append(node(name, pos=[-310 + 310 * i, 0], size=[290, 110], comps=[
            image("shop/tab_off", touch=True, imageType="sliced"),
            {"type": "Toggle", "isOn": i == 0, "group": "Panel/Tabs", "graphic": "Panel/Tabs/%s/On" % name}],
            children=[
                node("On", stretch=True, active=i == 0, comps=[image("shop/tab_on", imageType="sliced")]),
                node("Icon", pos=[-95, 0], size=[76, 76], comps=[image(icon)]),
                label("Label", k, [35, 0], [180, 60], font=32, color=COCOA, bold=True),
            ]))
    lst = node("List", pos=[0, -95], size=[940, 1340], comps=[
        {"type": "RectMask"},
        {"type": "LoopScrollRect", "content": "Panel/List/Content", "vertical": True, "horizontal": False,
         "movementType": "elastic", "cellSize": [940, 350], "spacing": 14, "padding": [0, 0, 6, 6]},
        image(color="#00000000", touch=True)],
        children=[node("Content", size=[940, 0])])
    body = panel([1000, 1660], [0, -60], [
        ribbon("ui_reno_title", 820),
        close("Quit", [440, 790]),
        node("Tabs", pos=[0, 650], size=[940, 110], comps=[{"type": "ToggleGroup", "allowSwitchOff": False}],
             children=tabs),
        lst,
    ])
    props = {"content": "Panel/List/Content", "loopScroll": "Panel/List",
             "toggles": ["Panel/Tabs/ToggleDoor", "Panel/Tabs/ToggleHouse", "Panel/Tabs/ToggleKitchen"]}
    return window("PanelRenovation", "Normal", props, [body],
                  "The decoration slots of one area, each a strip of its candidates.")


def part_item():
    return {
        "_": "A slot of the renovation list: its name and a strip of candidates. Written by ShopScreens_layout.py.",
        "name": "DecorationPartItem", "size": [940, 350],
        "components": [{"type": "DecorationPartItem", "content": "Strip/Content", "typeName": "Header/TypeName",
                        "scroll": "Strip"}, image("shop/row", imageType="sliced")],
        "children": [
            node("Header", pos=[-450, 145], size=[400, 50], pivot=[0, 0.5],
                 comps=[image("shop/tag_honey", imageType="sliced")],
                 children=[value("TypeName", [0, 0], [380, 44], font=30, color=WHITE, bold=True, outline=BROWN)]),
            node("Strip", pos=[0, -20], size=[920, 290], comps=[
                {"type": "RectMask"},
                {"type": "ScrollRect", "content": "Strip/Content", "horizontal": True, "vertical": False,
                 "movementType": "elastic"},
                image(color="#00000000", touch=True)],
                children=[node("Content", pos=[0, 0], size=[0, 280], anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                               pivot=[0, 0.5], comps=[{"type": "HorizontalLayoutGroup", "spacing": 12,
                                                       "padding": [10, 10, 0, 0], "childAlignment": "middleLeft",
                                                       "fitWidth": True}])]),
        ],
    }


def deco_item():
    states = ["States/Own", "States/Using", "States/Price", "States/Lock"]
    return {
        "_": "A candidate decoration in a slot's strip. Written by ShopScreens_layout.py.",
        "name": "DecorationItem", "size": [200, 280],
        "components": [{"type": "DecorationItem", "nameText": "Name", "icon": "Icon", "price": "States/Price/Value",
                        "stateObjs": states, "outlineObj": "OutLine"},
                       image("shop/card", touch=True, imageType="sliced"), {"type": "ScrollHelper"}],
        "children": [
            # The name has two lines: a long one ("Cast Iron Front Windows") wraps instead of shrinking.
            node("Icon", pos=[0, 60], size=[150, 136], comps=[image("deco_od_door_01_icon", preserveAspect=True)]),
            value("Name", [0, -44], [190, 64], font=24, bold=True, lineSpacing=0.9),
            node("States", stretch=True, children=[
                node("Own", pos=[0, -110], size=[170, 40], active=False,
                     comps=[image("shop/tag_cream", imageType="sliced")],
                     children=[label("Text", "ui_deco_own", [0, 0], [160, 36], font=24, color=BROWN, bold=True)]),
                node("Using", pos=[0, -110], size=[170, 40], active=False,
                     comps=[image("shop/tag_leaf", imageType="sliced")],
                     children=[label("Text", "ui_deco_using", [0, 0], [160, 36], font=24, color=WHITE, bold=True)]),
                node("Price", pos=[0, -110], size=[184, 40], active=False,
                     comps=[image("shop/tag_cream", imageType="sliced")], children=[
                         node("Icon", pos=[-68, 0], size=[36, 36], comps=[image("coin", preserveAspect=True)]),
                         value("Value", [16, 0], [140, 36], font=26, bold=True)]),
                node("Lock", stretch=True, active=False, comps=[image("shop/card_lock", imageType="sliced")], children=[
                    node("Icon", pos=[0, 60], size=[80, 80], comps=[image("icon/lock")]),
                    node("Tag", pos=[0, -110], size=[170, 40], comps=[image("shop/tag_stone", imageType="sliced")],
                         children=[label("Text", "ui_deco_lock", [0, 0], [160, 36], font=24, color=WHITE,
                                         bold=True)])]),
            ]),
            node("OutLine", stretch=True, active=False, comps=[image("shop/outline", imageType="sliced")]),
        ],
    }


def decoration():
    """One card for every state: the price over the "Buy" button, the use button, the in-use
    tag or the two unlock conditions, each close under the effect row."""
    cond = lambda name, y: node(name, pos=[0, y], size=[760, 60], children=[
        node("Mark", pos=[-340, 0], size=[50, 50], comps=[image("icon_greencross")]),
        value("Text", [-300, 0], [660, 56], font=30, align="middleLeft", pivot=[0, 0.5])])
    body = panel([900, 1040], [0, 0], [
        close("Quit", [390, 470]),
        node("IconBg", pos=[0, 270], size=[380, 380], comps=[image("ui/circle_back")], children=[
            node("Icon", size=[300, 300], comps=[image("deco_od_door_01_icon", preserveAspect=True)])]),
        value("Name", [0, 40], [800, 70], font=48, bold=True),
        value("Describe", [0, -30], [780, 80], font=26, color=BROWN, wrap=True, italic=True),
        node("ScoreRow", pos=[0, -120], size=[780, 64], comps=[image("shop/row", imageType="sliced")], children=[
            label("Label", "ui_deco_score", [-370, 0], [300, 56], font=30, color=BROWN, align="middleLeft",
                  pivot=[0, 0.5]),
            value("Score", [0, 0], [340, 56], font=34, bold=True, align="middleLeft", pivot=[0, 0.5])]),
        node("EffectRow", pos=[0, -194], size=[780, 64], comps=[image("shop/row", imageType="sliced")], children=[
            label("Label", "ui_deco_effect", [-370, 0], [300, 56], font=30, color=BROWN, align="middleLeft",
                  pivot=[0, 0.5]),
            value("Affect", [-60, 0], [340, 56], font=28, align="middleLeft", pivot=[0, 0.5]),
            value("AffectScore", [300, 0], [120, 56], font=34, color=LEAF, bold=True)]),
        node("States", pos=[0, -350], size=[800, 300], children=[
            node("Own", stretch=True, active=False, children=[
                button("Use", "ui/button_yellow", [0, -20], [380, 130], children=[
                    label("Text", "ui_deco_use", [0, 5], [340, 90], font=46, color=WHITE, bold=True,
                          outline=BROWN)])]),
            node("Using", stretch=True, active=False, children=[
                node("Tag", pos=[0, -20], size=[380, 110], comps=[image("shop/tag_leaf", imageType="sliced")],
                     children=[node("Check", pos=[-130, 0], size=[70, 70], comps=[image("shop/check")]),
                               label("Text", "ui_deco_using", [40, 0], [260, 80], font=42, color=WHITE, bold=True,
                                     outline=LEAF)])]),
            # The price stands on the card, in the colour that says whether the player can pay;
            # the window puts the coin right before its digits.
            node("Price", stretch=True, active=False, children=[
                node("PriceRow", pos=[0, 65], size=[400, 50], children=[
                    node("Icon", pos=[-100, 0], size=[48, 48], comps=[image("coin", preserveAspect=True)]),
                    value("Price", [30, 0], [300, 48], font=36, bold=True)]),
                button("Buy", "ui/button_green", [0, -45], [420, 124], children=[
                    label("Text", "ui_deco_buy", [0, 4], [380, 84], font=46, color=WHITE, bold=True,
                          outline=LEAF)])]),
            node("Lock", stretch=True, active=False, children=[
                label("Title", "ui_deco_unlock", [0, 80], [760, 56], font=32, color=BROWN, bold=True),
                cond("Cond0", 10),
                cond("Cond1", -60),
            ]),
        ]),
    ])
    props = {"nameText": "Panel/Name", "icon": "Panel/IconBg/Icon", "price": "Panel/States/Price/PriceRow/Price",
             "priceIcon": "Panel/States/Price/PriceRow/Icon",
             "stateObjs": ["Panel/States/Own", "Panel/States/Using", "Panel/States/Price", "Panel/States/Lock"],
             "describe": "Panel/Describe", "scoreText": "Panel/ScoreRow/Score", "affectText": "Panel/EffectRow/Affect",
             "affectScoreText": "Panel/EffectRow/AffectScore",
             "unlockConditionText": "Panel/States/Lock/Cond0/Text",
             "unlockConditionImage": "Panel/States/Lock/Cond0/Mark",
             "unlock1ConditionText": "Panel/States/Lock/Cond1/Text",
             "unlock1ConditionImage": "Panel/States/Lock/Cond1/Mark"}
    return window("PanelDecoration", "PopUp", props, [body],
                  "One decoration: score, effect, and its price, use or unlock conditions.")


if __name__ == "__main__":
    write("PanelStaff", staff_list())
    write("StaffItem", staff_item())
    write("PanelStaffDescribe", staff_describe())
    write("PanelStaffCloth", staff_cloth())
    write("PanelRenovation", renovation())
    write("DecorationPartItem", part_item())
    write("DecorationItem", deco_item())
    write("PanelDecoration", decoration())
