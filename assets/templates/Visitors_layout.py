#!/usr/bin/env python3
"""Writes the visiting characters' window templates next to this file: PanelAdCaishen (the god
of wealth's offer), PanelCaishen (his coin shower) and PanelTicket (the inspector's fine).

Units are the reference canvas (1080 x 1920, y up). Texts come from the language table (no
text is baked in); cards are laid out for the longest of the three languages.
Run: python3 assets/templates/Visitors_layout.py
"""
import functools

from layout_kit import (BROWN, COCOA, INK, WHITE, button, close_cross, image, keyed, node, note, value, video_button,
                        write)
import layout_kit

NOTE = note("Visitors_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)


def panel_ad_caishen():
    h = 1100
    top = h / 2
    children = [
        keyed("Title", "ui_caishen_title", (0, top - 80), (720, 80), size=52, color=COCOA, bold=True, bestFit=True,
              minSize=28),
        close_cross(pos=(420, top - 50)),
        node("Figure", pos=[0, top - 330], size=[220, 340], comps=[image("visitor_caishen", preserveAspect=True)]),
        keyed("Text", "ui_caishen_text", (0, -60), (820, 120), size=36, wrap=True, bestFit=True, minSize=22),
        node("Gift", pos=[0, -180], size=[360, 96], comps=[image("home/currency_pill", imageType="sliced")],
             children=[node("Icon", pos=[-130, 0], size=[90, 90], comps=[image("money1")]),
                       value("Num", (40, 0), (240, 84), size=52, color=WHITE, bold=True, outline=INK, width=4)]),
        value("Tip", (0, -280), (840, 90), size=30, color=BROWN, wrap=True, bestFit=True, minSize=18, richText=True),
        video_button("Ad", (0, -top + 110), (520, 140), "ui_caishen_ad"),
    ]
    return modal("PanelAdCaishen", {"type": "PanelAdCaishen", "UIType": "PopUp", "collectChildren": True}, (960, h),
                 children)


def panel_caishen():
    shower = node("m_Caishen", pos=[0, 0], size=[900, 900], comps=[
        {"type": "Animator", "clips": [{"name": "saqian", "kind": "squash", "trigger": "saqian", "duration": 0.2}]}],
        children=[
            node("Figure", pos=[0, 120], size=[300, 460], comps=[image("visitor_caishen", preserveAspect=True)]),
            node("Clock", pos=[0, 440], size=[200, 110], comps=[image("home/currency_pill", imageType="sliced")],
                 children=[value("timeText", (0, 0), (180, 100), size=64, color=WHITE, bold=True, outline=INK,
                                 width=4)]),
        ])
    reward = node("m_Reward", pos=[0, 80], size=[860, 520], active=False,
                  comps=[image("ui/panel", imageType="sliced")], children=[
                      keyed("Label", "ui_caishen_reward", (0, 170), (780, 80), size=40, color=COCOA, bold=True,
                            wrap=True, bestFit=True, minSize=22),
                      node("Icon", pos=[0, 20], size=[160, 160], comps=[image("money1")]),
                      value("Amount", (0, -150), (500, 100), size=72, color=WHITE, bold=True, outline=INK, width=4),
                  ])
    children = [
        shower,
        reward,
        keyed("tip", "ui_caishen_tip", (0, -420), (860, 80), size=44, color=WHITE, bold=True, outline=INK, width=4,
              bestFit=True, minSize=24),
        button("Click", (0, -600), (560, 180), "ui_caishen_click", sprite="ui/button_yellow", edge=BROWN, font=64),
    ]
    return {"_": NOTE, "name": "PanelCaishen", "stretch": True,
            "components": [{"type": "PanelCaishen", "UIType": "PopUp", "collectChildren": True},
                           image(color="#3B2A2280", touch=True)],
            "children": children}


def panel_ticket():
    h = 900
    top = h / 2
    children = [
        keyed("Title", "ui_ticket_title", (0, top - 80), (760, 80), size=54, color="#C8323C", bold=True, bestFit=True,
              minSize=30),
        node("Figure", pos=[-300, top - 280], size=[180, 280], comps=[image("visitor_checker", preserveAspect=True)]),
        keyed("Text", "ui_ticket_text", (90, top - 260), (560, 220), size=34, wrap=True, bestFit=True, minSize=20),
        keyed("DateLabel", "ui_ticket_date", (-200, -70), (300, 60), size=34, color=COCOA, bold=True, align="middleLeft",
              bestFit=True, minSize=20),
        value("Date", (170, -70), (440, 60), size=34, color=INK, align="middleRight"),
        keyed("AmountLabel", "ui_ticket_amount", (-200, -170), (300, 70), size=38, color=COCOA, bold=True,
              align="middleLeft", bestFit=True, minSize=22),
        value("Amount", (170, -170), (440, 80), size=56, color="#C8323C", bold=True, align="middleRight"),
        button("Confirm", (0, -top + 120), (480, 140), "ui_ticket_confirm", sprite="ui/button_yellow", edge=BROWN),
    ]
    return modal("PanelTicket", {"type": "PanelTicket", "UIType": "PopUp", "collectChildren": True}, (900, h), children)


if __name__ == "__main__":
    write("PanelAdCaishen", panel_ad_caishen())
    write("PanelCaishen", panel_caishen())
    write("PanelTicket", panel_ticket())
