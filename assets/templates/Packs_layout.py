#!/usr/bin/env python3
"""Writes the gift packs' window templates next to this file: PanelGetCoin (the currency mall:
a scrolling list that the window fills with one PayAwardItem cell per pack row, and MallDiscount,
the flash deal's offer it shows over itself) and
PanelPrivilege (the advertising privilege).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table or from
the pack table (no text is baked in); cards are laid out for the longest of the three languages.
Run: python3 assets/templates/Packs_layout.py
"""
import functools

from layout_kit import BROWN, COCOA, INK, WHITE, close_cross, image, keyed, node, note, value, video_button, write
import layout_kit

NOTE = note("Packs_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)

CELL_W, CELL_H = 940, 210


def reward(name, x, sprite, text_name):
    return node(name, pos=[x, -8], size=[200, 60], children=[
        node("Icon", pos=[-70, 0], size=[56, 56], comps=[image(sprite)]),
        value(text_name, (30, 0), (140, 52), size=34, color=COCOA, bold=True, align="middleLeft")])


def claim_button():
    watch = node("Watch", size=[250, 100], children=[
        node("Play", pos=[-86, 4], size=[60, 60], comps=[image("icon/video")]),
        keyed("Label", "ui_common_watch", (30, 5), (160, 70), size=30, color=WHITE, bold=True, outline="#3E6E32",
              width=3, bestFit=True, minSize=16)])
    free = node("Free", size=[250, 100], children=[
        keyed("Label", "ui_common_claim", (0, 5), (220, 70), size=38, color=WHITE, bold=True, outline="#3E6E32",
              width=3, bestFit=True, minSize=18)])
    return node("Claim", pos=[320, -28], size=[250, 100],
                comps=[image("ui/button_green", touch=True, imageType="sliced"), {"type": "Button", "pressScale": 0.94},
                       {"type": "Animator", "clips": [{"name": "pulse", "kind": "pulse", "bool": "pulse",
                                                       "amplitude": 0.08, "period": 0.9}]}],
                children=[watch, free])


def pay_award_item():
    """One cell of the mall; the window makes one per pack row and fills it from that row."""
    children = [
        node("Icon", pos=[-370, 0], size=[160, 160], comps=[image("mall/timed")]),
        value("Name", (-60, 52), (440, 60), size=36, color=COCOA, bold=True, align="middleLeft", bestFit=True,
              minSize=20),
        reward("Coins", -170, "coin", "CoinText"),
        reward("Tickets", 40, "money1", "FoodText"),
        # A timed gift's countdown stands where its claim button is while it waits.
        value("Tip", (320, -28), (270, 96), size=32, color=BROWN, bold=True, wrap=True, richText=True, bestFit=True,
              minSize=16),
        # The daily ticket bag's "Taken today n/1" goes under its rewards.
        value("Taken", (-60, -72), (440, 44), size=30, color=BROWN, bold=True, richText=True, align="middleLeft",
              bestFit=True, minSize=18),
        # The videos watched towards the pack: "Videos n/m", over the button (whose play mark says
        # that it asks for a video).
        node("Price", pos=[320, 56], size=[250, 52], children=[
            value("PriceText", (0, 0), (250, 48), size=32, color=COCOA, bold=True, richText=True, bestFit=True,
                  minSize=18)]),
        claim_button(),
        node("Red", pos=[438, 40], size=[44, 44], active=False, comps=[image("ui/red_dot")]),
        node("Mask", stretch=True, active=False, comps=[image("ui/panel", imageType="sliced", color="#A89F91C8")],
             children=[keyed("Label", "ui_mall_soldout", (240, 0), (400, 80), size=38, color=WHITE, bold=True,
                             outline=INK, width=3, bestFit=True, minSize=18)]),
    ]
    comp = {"type": "PayAwardItem", "icon": "Icon", "nameText": "Name", "tipText": "Tip", "takenText": "Taken",
            "priceText": "Price/PriceText", "coinText": "Coins/CoinText", "foodText": "Tickets/FoodText",
            "coinGroup": "Coins", "foodGroup": "Tickets", "mask": "Mask", "redDot": "Red", "adMark": "Price",
            "watchLabel": "Claim/Watch", "freeLabel": "Claim/Free", "claim": "Claim", "claimAnim": "Claim"}
    return {"_": NOTE, "name": "PayAwardItem", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "size": [CELL_W, CELL_H], "components": [comp, image("ui/panel", imageType="sliced", color="#FBE9C6")],
            "children": children}


def discount():
    """The flash deal over the mall: its line, the deal's picture and amounts, the videos counted
    and the button, each close under the one before."""
    h = 820
    top = h / 2
    card = node("DiscountCard", size=[860, h], comps=[image("ui/panel", touch=True, imageType="sliced")], children=[
        # 40 keeps the Chinese line on one line (at 44 its last character wrapped alone).
        keyed("DiscountTitle", "ui_mall_discount", (-30, top - 120), (640, 150), size=40, color="#B83B5E", bold=True,
              wrap=True, bestFit=True, minSize=24),
        node("DiscountArt", pos=[0, 90], size=[200, 200], comps=[image("mall/flash")]),
        node("DiscountCoinsBack", pos=[-190, -80], size=[330, 80],
             comps=[image("home/currency_pill", imageType="sliced")],
             children=[node("Icon", pos=[-130, 0], size=[64, 64], comps=[image("coin")]),
                       value("DiscountCoins", (30, 0), (240, 70), size=40, color=WHITE, bold=True, outline=INK)]),
        node("DiscountTicketsBack", pos=[190, -80], size=[330, 80],
             comps=[image("home/currency_pill", imageType="sliced")],
             children=[node("Icon", pos=[-130, 0], size=[64, 64], comps=[image("money1")]),
                       value("DiscountTickets", (30, 0), (240, 70), size=40, color=WHITE, bold=True, outline=INK)]),
        value("DiscountPrice", (0, -170), (300, 60), size=40, color=COCOA, bold=True, richText=True),
        video_button("Go", (0, -295), (520, 130), "ui_common_watch"),
        close_cross("DiscountClose", pos=(370, top - 50)),
    ])
    return {"_": NOTE, "name": "MallDiscount", "stretch": True, "components": [image(color="#3B2A22B8", touch=True)],
            "children": [card]}


def panel_get_coin():
    h = 1720
    top = h / 2
    lst = node("List", pos=[0, -60], size=[960, h - 260],
               comps=[image(color="#00000000", touch=True), {"type": "RectMask"},
                      {"type": "ScrollRect", "content": "Panel/List/Content", "horizontal": False, "vertical": True,
                       "movementType": "elastic"}],
               children=[node("Content", anchor=[0.5, 1], pivot=[0.5, 1], pos=[0, 0], size=[CELL_W, CELL_H])])
    children = [
        node("TitleIcon", pos=[-300, top - 85], size=[110, 110], comps=[image("home/mall")]),
        keyed("Title", "ui_mall_title", (0, top - 85), (460, 84), size=58, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross(pos=(430, top - 55)),
        lst,
    ]
    tree = modal("PanelGetCoin", {"type": "PanelGetCoin", "UIType": "PopUp", "collectChildren": True}, (1010, h),
                 children)
    return tree


def panel_privilege():
    """Two cards with one top: the offer's, down to its "watch" button, and the shorter one while
    the privilege runs (the window shows one or the other); the rest sits over both."""
    top = 590
    offer_bottom = -440
    running_bottom = -280
    time_row = node("TimeRow", pos=[0, -165], size=[700, 100], comps=[image("home/currency_pill", imageType="sliced")],
                    children=[
                        node("TimeImage", pos=[-290, 0], size=[86, 86], comps=[image("mall/clock")]),
                        value("TimeLabel", (-90, 0), (300, 70), size=36, color=WHITE, bold=True, outline=INK,
                              align="middleLeft", bestFit=True, minSize=20),
                        value("AdsTime", (200, 0), (260, 80), size=48, color="#FFD77A", bold=True, outline=INK,
                              width=4, bestFit=True, minSize=24),
                    ])
    card = lambda name, bottom, active: node(name, pos=[0, (top + bottom) / 2], size=[940, top - bottom],
                                             active=active, comps=[image("ui/panel", touch=True, imageType="sliced")])
    children = [
        card("Panel", offer_bottom, True),
        card("PanelRun", running_bottom, False),
        keyed("Title", "ui_vip_title", (0, top - 85), (680, 84), size=56, color=COCOA, bold=True, bestFit=True,
              minSize=30),
        close_cross("close", pos=(400, top - 55)),
        # The tip has three lines at the large text size: room for them between the crown and the
        # time row, and a width that leaves no word alone on a last line.
        node("Art", pos=[0, top - 315], size=[260, 260], comps=[image("vip/crown")]),
        value("TipLabel", (0, 45), (700, 170), size=38, wrap=True, bestFit=True, minSize=22),
        time_row,
        video_button("Gain", (0, offer_bottom + 120), (560, 140), "ui_vip_gain"),
    ]
    window = {"type": "PanelPrivilege", "UIType": "PopUp", "collectChildren": True, "adsTime": "TimeRow/AdsTime",
              "tipLabel": "TipLabel", "timeLabel": "TimeRow/TimeLabel", "timeImage": "TimeRow/TimeImage",
              "adsBtn": "Gain"}
    return {"_": NOTE, "name": "PanelPrivilege", "stretch": True,
            "components": [window, image(color=layout_kit.SHADE, touch=True)], "children": children}


if __name__ == "__main__":
    write("PanelGetCoin", panel_get_coin())
    write("PayAwardItem", pay_award_item())
    write("MallDiscount", discount())
    write("PanelPrivilege", panel_privilege())
