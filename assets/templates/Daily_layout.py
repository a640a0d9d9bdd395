#!/usr/bin/env python3
"""Writes the daily windows' templates next to this file: PanelSignIn with its SignInItem cells
(SignInItem7 is the wide seventh day) and PanelOnLine (the online gift with its slot machine).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table; the
layout helpers are the reward windows' own (Rewards_layout.py).
Run: python3 assets/templates/Daily_layout.py
"""
from layout_kit import (BROWN, COCOA, INK, SHADE, WHITE, button, close_cross, image, keyed, node, note, text, value,
                        video_button, write)

NOTE = note("Daily_layout.py")


def sign_item(name, size, icon_pos, text_pos, text_box, day_pos, day_box, day_align, word_pos, badge_pos, badge_w=110):
    w, h = size
    claimed = node("claimed", stretch=True, active=False, comps=[image("signin/done_shade", imageType="sliced")],
                   children=[
                       node("Check", pos=[0, 10], size=[110, 110], comps=[image("ui/check")]),
                       node("ClaimedTag", pos=[0, -h / 2 + 4], size=[min(w - 20, 190), 50],
                            comps=[image("signin/claimed_tag", imageType="sliced")],
                            children=[keyed("ClaimedLabel", "ui_sign_claimed", (0, 1), (min(w - 40, 170), 42),
                                            size=28, color=WHITE, bold=True, outline=INK, width=3, bestFit=True,
                                            minSize=16)]),
                   ])
    claim = node("claim", stretch=True, active=False,
                 comps=[image("signin/frame", imageType="sliced"),
                        {"type": "Animator", "clips": [{"name": "glow", "kind": "pulse", "amplitude": 0.04,
                                                        "period": 1.1}]}],
                 children=[
                     node("ClaimTag", pos=[0, -h / 2 + 4], size=[min(w - 20, 190), 50],
                          comps=[image("signin/claim_tag", imageType="sliced")],
                          children=[keyed("ClaimLabel", "ui_sign_claim", (0, 1), (min(w - 40, 170), 42), size=28,
                                          color=WHITE, bold=True, outline="#3E6E32", width=3, bestFit=True,
                                          minSize=16)]),
                 ])
    badge = node("badge", pos=list(badge_pos), size=[badge_w, 40], active=False,
                 comps=[image("signin/outfit_tag", imageType="sliced")],
                 children=[keyed("BadgeLabel", "ui_sign_outfit", (0, 1), (badge_w - 10, 34), size=22, color=WHITE, bold=True,
                                 bestFit=True, minSize=14)])
    return {"_": NOTE, "name": name, "size": list(size),
            "components": [
                {"type": "SignInItem", "icon": "icon", "text": "text", "claimed": "claimed", "claim": "claim",
                 "day": "day", "bg": ".", "badge": "badge", "word": "word"},
                image("signBg0", touch=True, imageType="sliced"),
                {"type": "Button", "pressScale": 0.95},
            ],
            "children": [
                value("day", day_pos, day_box, size=30, color=COCOA, bold=True, align=day_align, bestFit=True,
                      minSize=18),
                node("icon", pos=list(icon_pos), size=[120, 120], comps=[image("coin")]),
                value("text", text_pos, text_box, size=30, color=INK, bold=True, bestFit=True, minSize=16),
                node("word", pos=list(word_pos), size=[300, 80], scale=0.72, active=False,
                     comps=[image("SignIn-EN3")]),
                badge,
                claimed,
                claim,
            ]}


def panel_sign_in():
    h = 840
    top = h / 2
    step = 220
    cells = []
    for i in range(4):
        cells.append({"template": "SignInItem", "name": "SignInItem%d" % i, "pos": [(i - 1.5) * step, 125]})
    for i in range(2):
        cells.append({"template": "SignInItem", "name": "SignInItem%d" % (4 + i), "pos": [(i - 1.5) * step, -165]})
    cells.append({"template": "SignInItem7", "name": "SignInItem6", "pos": [step, -165]})
    # The card ends close under the second row of days (and the tag a claimed day hangs below it).
    bottom = -165 - 125 - 60
    card = node("Panel", pos=[0, (top + bottom) / 2], size=[960, top - bottom],
                comps=[image("ui/panel", touch=True, imageType="sliced")], children=[
        # The title starts right of the calendar and ends short of the close button.
        keyed("Title", "ui_sign_title", (50, (top - bottom) / 2 - 80), (600, 84), size=58, color=COCOA, bold=True,
              bestFit=True, minSize=30),
        node("Art", pos=[-330, (top - bottom) / 2 - 80], size=[120, 120], comps=[image("home/signin")]),
    ])
    return {"_": NOTE, "name": "PanelSignIn", "stretch": True,
            "components": [{"type": "PanelSignIn", "UIType": "Normal", "collectChildren": True},
                           image(color=SHADE, touch=True)],
            "children": [
                card,
                node("Cells", size=[900, 600], children=cells),
                close_cross("Quit", pos=(420, top - 50)),
            ]}


def panel_sign_in_get():
    """The won outfit or member over the strip; a tap anywhere closes it."""
    return {"_": NOTE, "name": "PanelSignInGet", "stretch": True,
            "components": [{"type": "PanelSignInGet", "UIType": "PopUp", "collectChildren": True}],
            "children": [
                node("Close", stretch=True, comps=[image(color="#3B2A22D0", touch=True),
                                                   {"type": "Button", "pressScale": 1}],
                     children=[button("Ok", (0, -420), (380, 130), "ui_common_ok", sprite="ui/button_yellow",
                                      edge=BROWN)]),
                node("Rays", pos=[0, 120], size=[760, 760],
                     comps=[image("menu/rays"),
                            {"type": "Animator", "clips": [{"name": "turn", "kind": "spin", "amplitude": 0.05,
                                                            "period": 8}]}]),
                keyed("GetTitle", "ui_sign_get", (0, 560), (900, 100), size=64, color="#FFD77A", bold=True,
                      outline=INK, width=5, bestFit=True, minSize=30),
                node("GetIcon", pos=[0, 120], size=[300, 300], comps=[image("coin")]),
                value("GetName", (0, -240), (800, 80), size=52, color=WHITE, bold=True, outline=INK, width=4,
                      bestFit=True, minSize=26),
            ]}


def panel_online():
    h = 1440
    top = h / 2
    # The cards' top: the title and the tip close above the gift's amount (which the window
    # places at y 200 when ready, 30 while it ripens); the ready card ends close under the
    # buttons, which stand close under the slot machine.
    card_top = top - 160
    card_bottom = -top + 70
    amount = node("AmountBlock", pos=[0, 200], size=[600, 120], comps=[image("home/currency_pill",
                                                                             imageType="sliced")],
                  children=[
                      node("AmountIcon", pos=[-250, 0], size=[110, 110], comps=[image("coin")]),
                      value("Amount", (40, 0), (460, 100), size=70, color=WHITE, bold=True, outline=INK, width=4),
                  ])
    symbols = []
    for i in range(5):
        symbols.append(node("Sym%d" % i, pos=[0, 152 - 76 * i], size=[70, 70], comps=[image("tiger%d" % [2, 3, 4, 5, 6][i])]))
    reel = node("Reel", scale=1.5, comps=[{"type": "ScollToDraw",
                                           "ArardImgArr": ["tiger/Window/Reel/Sym%d" % i for i in range(5)]}], children=symbols)
    slot = node("tiger", pos=[-40, -170], size=[560, 440], comps=[image("online/machine", imageType="sliced")],
                children=[
                    node("Window", pos=[0, 0], size=[200, 342], comps=[image("online/window", imageType="sliced"),
                                                                       {"type": "RectMask"}],
                         children=[reel, node("Glass", stretch=True, comps=[image("online/glass")])]),
                    node("Line", pos=[0, 0], size=[300, 60], comps=[image("online/line")]),
                    node("LeverBase", pos=[300, -40], size=[110, 70], comps=[image("online/lever_base")]),
                ])
    lever = node("hindle", pos=[260, -210], size=[90, 280], pivot=[0.5, 0], comps=[image("online/lever")])
    # While the gift ripens the card is shorter, its top where the full card's is: the gift
    # above its amount, the countdown under it (the window shows one card or the other).
    wait_bottom = -240
    countdown = node("Time", pos=[0, -120], size=[820, 90],
                     comps=[text(size=50, color=COCOA, bold=True)],
                     children=[node("WaitArt", pos=[0, 305], size=[170, 170], comps=[
                         image("online/gift"),
                         {"type": "Animator", "clips": [{"name": "bob", "kind": "bob", "amplitude": 8,
                                                         "period": 2.4}]}])])
    double = video_button("Double", (210, card_bottom + 130), (380, 140), "ui_online_double")
    double["components"].append({"type": "Animator", "clips": [{"name": "pulse", "kind": "pulse",
                                                                "amplitude": 0.06, "period": 1.2}]})
    card = node("Panel", pos=[0, (card_top + card_bottom) / 2], size=[940, card_top - card_bottom],
                comps=[image("ui/panel", touch=True, imageType="sliced")])
    wait_card = node("PanelWait", pos=[0, (card_top + wait_bottom) / 2], size=[940, card_top - wait_bottom],
                     active=False, comps=[image("ui/panel", touch=True, imageType="sliced")])
    title = keyed("Title", "ui_online_title", (0, card_top - 85), (680, 84), size=58, color=COCOA, bold=True,
                  bestFit=True, minSize=30)
    tip = keyed("Tip", "ui_online_tip", (0, card_top - 200), (650, 110), size=36, color=BROWN, wrap=True,
                bestFit=True, minSize=22)
    return {"_": NOTE, "name": "PanelOnLine", "stretch": True,
            "components": [{"type": "PanelOnLine", "UIType": "Normal", "collectChildren": True},
                           image(color=SHADE, touch=True)],
            "children": [
                card,
                wait_card,
                title,
                tip,
                amount,
                countdown,
                slot,
                lever,
                button("Get", (-210, card_bottom + 130), (380, 140), "ui_online_get", sprite="ui/button_yellow", edge=BROWN),
                double,
                close_cross("Quit", pos=(400, card_top - 50)),
                node("mask", stretch=True, active=False, comps=[image(color="#00000000", touch=True)]),
                node("tempMul", pos=[0, 25], size=[160, 160], active=False, comps=[image("tiger2")]),
            ]}


if __name__ == "__main__":
    write("SignInItem", sign_item("SignInItem", (200, 250), (0, 18), (0, -68), (188, 42), (0, 100), (180, 40),
                                  "middleCenter", (0, 124), (40, -26)))
    write("SignInItem7", sign_item("SignInItem7", (420, 250), (-95, 0), (95, 10), (200, 60), (-105, 95),
                                   (190, 40), "middleLeft", (95, -62), (130, 103), badge_w=150))
    write("PanelSignIn", panel_sign_in())
    write("PanelSignInGet", panel_sign_in_get())
    write("PanelOnLine", panel_online())
