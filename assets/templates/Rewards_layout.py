#!/usr/bin/env python3
"""Writes the reward windows' templates next to this file: PanelAdGet (coins for a video when
a purchase runs short), PanelOffline (earnings while the game was closed), PanelBill with its BillItem cells (a
tapped table's bill), PanelGain (a boost for a video), PanelCustomers (special guests), and the other
reward windows as they are added.

Units are the reference canvas (1080 x 1920, y up). Each window is a modal card over a dark
shade that takes every touch; texts come from the language table (no text is baked in), and
every card is laid out for the longest of the three languages.
Run: python3 assets/templates/Rewards_layout.py
"""
import functools

from layout_kit import (BROWN, COCOA, GREEN_EDGE, INK, WHITE, button, close_cross, image, keyed, node, note, value,
                        video_button, write)
import layout_kit

NOTE = note("Rewards_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)


def shortcut(name, sprite, key):
    return node(name, size=[150, 170],
                comps=[image(color="#00000000", touch=True), {"type": "Button", "pressScale": 0.92}],
                children=[
                    node("Icon", pos=[0, 22], size=[118, 118], comps=[image(sprite)]),
                    keyed("Label", key, (0, -64), (160, 44), size=28, color=COCOA, bold=True, bestFit=True,
                          minSize=18),
                ])


def panel_ad_get():
    h = 1240
    top = h / 2
    offer = node("Offer", pos=[0, 40], size=[820, 250], comps=[image("ui/panel", imageType="sliced",
                                                                       color="#F3D9A4")],
                 children=[
                     keyed("CoinsLabel", "ui_adget_coins", (0, 84), (760, 56), size=34, color=COCOA, bold=True,
                           bestFit=True, minSize=22),
                     node("NumsBack", pos=[0, 8], size=[560, 92], comps=[image("home/currency_pill",
                                                                              imageType="sliced")],
                          children=[
                              node("CoinIcon", pos=[-230, 0], size=[96, 96], comps=[image("coin")]),
                              value("CoinNums", (40, 0), (440, 80), size=50, bold=True, richText=True,
                                    outline=INK, width=3),
                          ]),
                     value("AdTips", (0, -82), (760, 56), size=34, bold=True, richText=True),
                 ])
    row = node("Ways", pos=[0, -top + 150], size=[840, 170],
               comps=[{"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "middleCenter"}],
               children=[
                   shortcut("Mall", "home/mall", "ui_adget_mall"),
                   shortcut("Award", "home/award", "ui_adget_award"),
                   shortcut("Farm", "home/farm", "ui_adget_farm"),
                   shortcut("Rope", "home/rope", "ui_adget_rope"),
                   shortcut("Gold", "houyuan", "ui_adget_gold"),
               ])
    children = [
        keyed("Title", "ui_adget_title", (0, top - 80), (680, 80), size=54, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross(pos=(400, top - 50)),
        node("Icon", pos=[0, top - 250], size=[210, 210], comps=[image("coin")]),
        value("Tip", (0, 250), (820, 120), size=40, wrap=True, bestFit=True, minSize=26),
        offer,
        video_button("Ad", (0, -200), (520, 140), "ui_common_watch"),
        keyed("WaysLabel", "ui_adget_ways", (0, -top + 270), (760, 50), size=32, color=BROWN, bestFit=True,
              minSize=20),
        row,
    ]
    return modal("PanelAdGet", {"type": "PanelAdGet", "UIType": "PopUp", "collectChildren": True}, (940, h), children)


def panel_offline():
    h = 1040
    top = h / 2
    amount = node("AmountBack", pos=[0, -80], size=[640, 120], comps=[image("home/currency_pill", imageType="sliced")],
                  children=[
                      node("CoinIcon", pos=[-270, 0], size=[120, 120], comps=[image("coin")]),
                      value("Amount", (40, 0), (500, 100), size=72, color=WHITE, bold=True, outline=INK, width=4),
                  ])
    children = [
        keyed("Title", "ui_offline_title", (0, top - 80), (760, 80), size=56, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        node("Art", pos=[0, top - 270], size=[260, 260], comps=[image("offline/canteen")]),
        keyed("Text", "ui_offline_text", (0, 55), (820, 110), size=38, wrap=True, bestFit=True, minSize=24),
        amount,
        value("Away", (0, -210), (820, 100), size=32, color=BROWN, wrap=True, bestFit=True, minSize=20),
        button("Get", (-210, -top + 130), (360, 130), "ui_offline_get", sprite="ui/button_yellow", edge=BROWN),
        video_button("Double", (210, -top + 130), (360, 130), "ui_offline_double"),
    ]
    return modal("PanelOffline", {"type": "PanelOffline", "UIType": "PopUp", "collectChildren": True}, (940, h),
                 children)


# Columns of the bill: dish, portions, sale price, cost (x of the centre, width).
BILL_COLUMNS = [(-225, 350), (30, 130), (175, 160), (335, 160)]


def bill_item():
    cols = BILL_COLUMNS
    return {"_": NOTE, "name": "BillItem", "size": [840, 76],
            "components": [{"type": "BillItem", "dishName": "dishName", "count": "count", "soldPrice": "soldPrice",
                            "makePrice": "makePrice"}, image("ui/panel", imageType="sliced")],
            "children": [
                value("dishName", (cols[0][0], 0), (cols[0][1], 70), size=32, bold=True, align="middleLeft",
                      wrap=True, bestFit=True, minSize=18, lineSpacing=0.9),
                value("count", (cols[1][0], 0), (cols[1][1], 64), size=34),
                value("soldPrice", (cols[2][0], 0), (cols[2][1], 64), size=34),
                value("makePrice", (cols[3][0], 0), (cols[3][1], 64), size=34, color=BROWN),
            ]}


def summary_row(name, key, y, value_name, color=INK, font=38):
    return node(name + "Row", pos=[0, y], size=[820, 60], children=[
        keyed(name + "Label", key, (-200, 0), (420, 56), size=font, color=COCOA, align="middleLeft", bestFit=True,
              minSize=22),
        value(value_name, (230, 0), (360, 56), size=font, bold=True, color=color, align="middleRight"),
    ])


def panel_bill():
    h = 1600
    top = h / 2
    info = []
    for x, key, name in [(-290, "ui_bill_table", "TableName"), (0, "ui_bill_guests", "Guests"),
                         (290, "ui_bill_time", "Time")]:
        info.append(keyed(name + "Label", key, (x, top - 175), (270, 46), size=30, color=BROWN, bestFit=True,
                          minSize=18))
        info.append(value(name, (x, top - 225), (280, 50), size=32, bold=True, bestFit=True, minSize=18))
    head = []
    for (x, w), key in zip(BILL_COLUMNS, ["ui_bill_dish", "ui_bill_count", "ui_bill_price", "ui_bill_cost"]):
        head.append(keyed("Head_" + key, key, (x, 0), (w, 46), size=30, color=COCOA, bold=True,
                          align="middleLeft" if key == "ui_bill_dish" else "middleCenter", bestFit=True, minSize=18))
    header = node("Header", pos=[0, top - 300], size=[840, 56], comps=[image(color="#F3D9A4")], children=head)
    lst = node("List", pos=[0, top - 330 - 280], size=[840, 560],
               comps=[image(color="#00000000", touch=True), {"type": "RectMask"},
                      {"type": "LoopScrollRect", "content": "Bg/List/Content", "cellSize": [840, 76], "spacing": 8,
                       "padding": [0, 0, 8, 8], "horizontal": False, "vertical": True}],
               children=[node("Content")])
    tip = node("TipBox", pos=[0, -370], size=[820, 110], comps=[image("home/currency_pill", imageType="sliced")],
               children=[
                   keyed("TipLabel", "ui_bill_tip", (-200, 0), (360, 80), size=42, color=WHITE, bold=True,
                         outline=INK, align="middleLeft", bestFit=True, minSize=24),
                   node("TipCoin", pos=[50, 0], size=[90, 90], comps=[image("coin")]),
                   value("Tip", (265, 0), (300, 90), size=54, color="#FFD77A", bold=True, outline=INK, width=4,
                         align="middleLeft"),
               ])
    children = [
        keyed("Title", "ui_bill_title", (0, top - 85), (700, 84), size=58, color=COCOA, bold=True, bestFit=True,
              minSize=30),
    ] + info + [
        header,
        lst,
        summary_row("Sold", "ui_bill_sold", -110, "Sold"),
        summary_row("Bonus", "ui_bill_bonus", -170, "Bonus", color="#00802B"),
        summary_row("Earn", "ui_bill_earn", -230, "Earn", font=42),
        keyed("Sale", "ui_bill_sale", (0, -290), (820, 50), size=30, color="#C8323C", bold=True, bestFit=True,
              minSize=18),
        tip,
        button("close", (-215, -top + 120), (380, 130), "ui_bill_close", sprite="ui/button_yellow", edge=BROWN),
        video_button("Confirm", (215, -top + 120), (380, 130), "ui_bill_confirm"),
    ]
    tree = modal("PanelBill", {"type": "PanelBill", "UIType": "PopUp", "collectChildren": True}, (960, h), children)
    card = tree["children"][0]
    card["name"] = "Bg"
    card["components"] = [image("js_bg", touch=True, imageType="sliced")]
    return tree


def gain_view(name, sprite, title, body, active):
    return node(name, pos=[0, 50], size=[860, 700], active=active, children=[
        keyed("Title", title, (0, 280), (760, 80), size=54, color=COCOA, bold=True, bestFit=True, minSize=30),
        node("Art", pos=[0, 60], size=[300, 300], comps=[image("ui/circle_back")],
             children=[node("Icon", size=[230, 230], comps=[image(sprite)])]),
        keyed("Text", body, (0, -200), (800, 150), size=40, wrap=True, bestFit=True, minSize=24),
    ])


def panel_gain():
    h = 960
    top = h / 2
    children = [
        close_cross(pos=(400, top - 50)),
        gain_view("CoinView", "home/coinup", "ui_gain_coin_title", "ui_gain_coin_text", True),
        gain_view("SpeedView", "home/speed", "ui_gain_speed_title", "ui_gain_speed_text", False),
        video_button("Ad", (0, -top + 130), (520, 140), "ui_common_watch"),
    ]
    return modal("PanelGain", {"type": "PanelGain", "UIType": "PopUp", "collectChildren": True}, (940, h), children)


def dynamic_button(name, pos, size, label_name, sprite="ui/button_green", edge=GREEN_EDGE, video=False):
    """A button whose caption the window sets (it changes with the visitor)."""
    kids = [value(label_name, (0, 5), (size[0] - 40, size[1] - 30), size=40, color=WHITE, bold=True, outline=edge,
                  width=4, bestFit=True, minSize=22)]
    if video:
        kids.append(node("Play", pos=[-size[0] / 2 + 10, size[1] / 2 - 10], size=[64, 64],
                         comps=[image("icon/video")]))
    return node(name, pos=list(pos), size=list(size),
                comps=[image(sprite, touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.94}],
                children=kids)


def panel_customers():
    h = 1180
    top = h / 2
    visitor = node("Visitor", pos=[0, top - 250], size=[300, 300], comps=[image("ui/circle_back")], children=[
        node("VisitorIcon", size=[240, 240], comps=[image("headicon_101")]),
        node("VisitorTag", pos=[0, -150], size=[360, 64], comps=[image("home/currency_pill", imageType="sliced")],
             children=[value("VisitorLabel", (0, 0), (330, 56), size=34, color=WHITE, bold=True, bestFit=True,
                             minSize=20)]),
    ])
    children = [
        node("Bell", pos=[-330, top - 110], size=[120, 120], comps=[image("home/customer")]),
        visitor,
        value("Title", (0, 30), (820, 220), size=40, wrap=True, bestFit=True, minSize=24),
        # "sure" replaces the other two after the video; it sits above them so none covers another.
        button("sure", (0, -180), (620, 130), "ui_customers_sure", active=False),
        dynamic_button("ad", (0, -top + 250), (620, 140), "AdLabel", video=True),
        dynamic_button("close", (0, -top + 100), (460, 120), "CloseLabel", sprite="ui/button_yellow", edge=BROWN),
    ]
    return modal("PanelCustomers", {"type": "PanelCustomers", "UIType": "PopUp", "collectChildren": True},
                 (940, h), children)


if __name__ == "__main__":
    write("PanelAdGet", panel_ad_get())
    write("PanelOffline", panel_offline())
    write("PanelBill", panel_bill())
    write("BillItem", bill_item())
    write("PanelGain", panel_gain())
    write("PanelCustomers", panel_customers())
