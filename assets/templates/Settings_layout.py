#!/usr/bin/env python3
"""Writes the settings and quota windows' templates next to this file: PanelSetting (a column
of setting rows, the save files and statistics, the language choice with its confirmation, the
version line), PanelQuota (the opening offer, gift pack 15), and the windows the save row opens:
PanelSaveFiles (the import list with its confirmation), PanelSaveNotice (a message) and
PanelStatistics.

Units are the reference canvas (1080 x 1920, y up); texts come from the language table and
every box is laid out for the longest of the three languages. A further setting is one more
entry of ROWS in panel_setting().
Run: python3 assets/templates/Settings_layout.py
"""
import functools

from layout_kit import BROWN, COCOA, CREAM, button, close_cross, image, keyed, node, note, value, video_button, write
import layout_kit

NOTE = note("Settings_layout.py")
modal = functools.partial(layout_kit.modal, note=NOTE)

ROW_W = 820


def row(name, icon, key, height, right):
    """One setting: its icon and label on the left, its control on the right."""
    return node(name, size=[ROW_W, height], comps=[image("settings/row", imageType="sliced")],
                children=[node("Icon", pos=[-ROW_W / 2 + 80, height / 2 - 65], size=[96, 96], comps=[image(icon)]),
                          keyed("Label", key, (-ROW_W / 2 + 330, height / 2 - 65), (360, 80), size=42, color=COCOA,
                                bold=True, align="middleLeft", bestFit=True, minSize=24)] + right)


def switch(name, path):
    """A toggle drawn as a switch: "On" shows while on, "Off" while off."""
    return node(name, pos=[ROW_W / 2 - 120, 0], size=[170, 84],
                comps=[image(color="#00000000", touch=True),
                       {"type": "Toggle", "isOn": True, "graphic": path + "/On", "offGraphic": path + "/Off"}],
                children=[node("On", stretch=True, comps=[image("settings/switch_on")]),
                          node("Off", stretch=True, active=False, comps=[image("settings/switch_off")])])


def language(name, key, x):
    return node(name, pos=[x, -50], size=[240, 100],
                comps=[image("settings/lang_button", touch=True, imageType="sliced"),
                       {"type": "Button", "pressScale": 0.94}],
                children=[node("Selected", stretch=True, active=False,
                               comps=[image("settings/lang_selected", imageType="sliced")]),
                          keyed("Label", key, (0, 0), (210, 80), size=36, color=COCOA, bold=True, bestFit=True,
                                minSize=20)])


def action(name, key, x):
    """A button of a row that opens or does something (the save files, the statistics)."""
    return node(name, pos=[x, -50], size=[240, 100],
                comps=[image("settings/lang_button", touch=True, imageType="sliced"),
                       {"type": "Button", "pressScale": 0.94}],
                children=[keyed("Label", key, (0, 0), (210, 80), size=34, color=COCOA, bold=True, bestFit=True,
                                minSize=20, wrap=True)])


def panel_setting():
    """Two cards with one top: one ends under the version line, the longer one under the
    restart confirmation, which takes the version line's place while it shows (the window
    shows one card or the other)."""
    top = 800
    rows_path = "Panel/Rows/"
    rows = [
        row("RowMusic", "settings/music", "ui_set_music", 130, [switch("ToggleSound", rows_path + "RowMusic/ToggleSound")]),
        row("RowSound", "settings/sound", "ui_set_sound", 130, [switch("ToggleMusic", rows_path + "RowSound/ToggleMusic")]),
        row("RowVibrate", "settings/vibrate", "ui_set_vibrate", 130,
            [switch("ToggleVibrate", rows_path + "RowVibrate/ToggleVibrate")]),
        row("RowTextSize", "settings/textsize", "ui_set_textsize", 130,
            [switch("ToggleTextSize", rows_path + "RowTextSize/ToggleTextSize")]),
        row("RowData", "settings/data", "ui_set_data", 250,
            [action("ExportSave", "ui_set_export", -260), action("ImportSave", "ui_set_import", 0),
             action("Statistics", "ui_set_stats", 260)]),
        row("RowLanguage", "settings/language", "ui_set_language", 250,
            [language("LangEN", "ui_set_lang_en", -260), language("LangVI", "ui_set_lang_vi", 0),
             language("LangZH", "ui_set_lang_zh", 260)]),
    ]
    y = top - 200
    for r in rows:
        height = r["size"][1]
        r["pos"] = [0, y - height / 2]
        y -= height + 24
    rows_bottom = y + 24
    version_y = rows_bottom - 60
    bottom = version_y - 80
    # The confirmation sits below the rows, covering none of them: the player reads it
    # beside the language just picked.
    confirm_h = 280
    confirm_bottom = rows_bottom - 24 - confirm_h - 50
    confirm = node("panelConfirm", pos=[0, rows_bottom - 24 - confirm_h / 2], size=[ROW_W, confirm_h], active=False,
                   comps=[image("ui/panel", touch=True, imageType="sliced", color=CREAM)], children=[
        keyed("Text", "ui_set_restart_text", (0, 60), (760, 130), size=36, color=COCOA, wrap=True, bestFit=True,
              minSize=22),
        button("Confirm", (-180, -70), (320, 110), "ui_set_confirm", font=40),
        button("Cancel", (180, -70), (320, 110), "ui_common_cancel", sprite="ui/button_yellow", edge=BROWN, font=40),
    ])
    card = lambda name, low, active: node(name, pos=[0, (top + low) / 2], size=[940, top - low], active=active,
                                          comps=[image("ui/panel", touch=True, imageType="sliced")])
    children = [
        card("Card", bottom, True),
        card("CardConfirm", confirm_bottom, False),
        keyed("Title", "ui_set_title", (0, top - 100), (680, 90), size=56, color=BROWN, bold=True, bestFit=True,
              minSize=30),
        node("Rows", children=rows),
        value("version", (0, version_y), (820, 56), size=32, color=COCOA),
        close_cross("Close", (400, top - 60)),
        confirm,
    ]
    tree = modal("PanelSetting", {"type": "PanelSetting", "UIType": "PopUp", "collectChildren": True},
                 (940, top - bottom), children)
    tree["children"][0]["components"] = []  # the cards above are the window's face
    return tree


def panel_quota():
    """The title and its line, the amount close under them, the take button close under that."""
    h = 860
    top = h / 2
    title = node("Title", pos=[0, top - 140], size=[820, 200], children=[
        keyed("Label", "ui_quota_title", (0, 45), (760, 100), size=60, color=BROWN, bold=True, bestFit=True,
              minSize=30),
        keyed("Text", "ui_quota_text", (0, -60), (800, 110), size=36, color=COCOA, wrap=True, bestFit=True,
              minSize=22),
    ])
    money = node("Money", pos=[0, top - 405], size=[760, 260], comps=[image("ui/panel", imageType="sliced",
                                                                           color=CREAM)],
                 children=[
                     node("CoinIcon", pos=[-190, 50], size=[130, 130], comps=[image("coin")]),
                     value("Coins", (-190, -65), (300, 80), size=52, color=BROWN, bold=True),
                     node("TicketIcon", pos=[190, 50], size=[130, 130], comps=[image("money1")]),
                     value("Tickets", (190, -65), (300, 80), size=52, color=BROWN, bold=True),
                 ])
    pay = node("Pay", pos=[0, top - 665], size=[620, 220], children=[
        video_button("sure", (0, 20), (560, 140), "ui_quota_sure"),
        value("Progress", (0, -90), (300, 56), size=36, color=COCOA, bold=True),
    ])
    children = [title, money, pay, close_cross("close", (400, top - 60))]
    window = {"type": "PanelQuota", "UIType": "PopUp", "collectChildren": True, "m_Pay": "Panel/Pay",
              "m_Money": "Panel/Money", "m_Title": "Panel/Title", "m_Close": "Panel/close"}
    tree = modal("PanelQuota", window, (940, h), children)
    return tree


def panel_save_files():
    h = 1540
    top = h / 2
    rows = []
    for i in range(5):
        rows.append(node("File%d" % i, pos=[0, top - 380 - i * 155], size=[ROW_W, 140],
                         comps=[image("settings/row", touch=True, imageType="sliced"),
                                {"type": "Button", "pressScale": 0.97}],
                         children=[
                             node("Chosen%d" % i, stretch=True, active=False,
                                  comps=[image("settings/lang_selected", imageType="sliced")]),
                             node("Icon", pos=[-ROW_W / 2 + 80, 0], size=[96, 96], comps=[image("settings/file")]),
                             value("When%d" % i, (-ROW_W / 2 + 470, 28), (620, 60), size=40, color=COCOA, bold=True,
                                   align="middleLeft"),
                             value("Info%d" % i, (-ROW_W / 2 + 470, -30), (620, 56), size=32, color=COCOA,
                                   align="middleLeft", bestFit=True, minSize=20),
                         ]))
    # The confirmation sits below the list, covering none of it, the chosen file marked above
    # (the window moves it up under the last file shown).
    confirm = node("panelConfirm", pos=[0, -top + 215], size=[ROW_W, 340], active=False,
                   comps=[image("ui/panel", touch=True, imageType="sliced", color=CREAM)], children=[
        value("Question", (0, 70), (760, 170), size=34, color=COCOA, wrap=True, bestFit=True, minSize=20),
        button("Load", (-180, -95), (320, 110), "save_import_load", font=40),
        button("Cancel", (180, -95), (320, 110), "ui_common_cancel", sprite="ui/button_yellow", edge=BROWN, font=40),
    ])
    children = [
        # The card behind, from the top down to what shows (the window fits it to the files
        # listed, the confirmation or the empty folder's words, and centres it).
        node("Card", size=[940, h], comps=[image("ui/panel", touch=True, imageType="sliced")]),
        keyed("Title", "save_import_title", (0, top - 100), (680, 90), size=56, color=BROWN, bold=True, bestFit=True,
              minSize=30),
        value("Folder", (0, top - 220), (820, 120), size=30, color=COCOA, wrap=True, bestFit=True, minSize=20),
        node("Empty", pos=[0, top - 500], size=[ROW_W, 400], active=False, children=[
            node("Icon", pos=[0, 110], size=[150, 150], comps=[image("settings/file")]),
            keyed("Text", "save_import_none", (0, -90), (850, 200), size=36, color=COCOA, wrap=True, bestFit=True,
                  minSize=22),
        ]),
        node("List", children=rows),
        close_cross("Close", (400, top - 60)),
        confirm,
    ]
    tree = modal("PanelSaveFiles", {"type": "PanelSaveFiles", "UIType": "PopUp", "collectChildren": True}, (940, h),
                 children)
    tree["children"][0]["components"] = []  # "Card" is the window's face
    return tree


def panel_save_notice():
    """The card as the longest message needs it; the window shortens the text's box to the
    message shown, moves "OK" up under it, ends the card there and centres it."""
    h = 760
    top = h / 2
    children = [
        node("Card", size=[900, h], comps=[image("ui/panel", touch=True, imageType="sliced")]),
        value("Title", (0, top - 100), (760, 90), size=52, color=BROWN, bold=True, bestFit=True, minSize=28),
        value("Text", (0, 20), (800, 360), size=36, color=COCOA, wrap=True, bestFit=True, minSize=20),
        button("OK", (0, -top + 110), (340, 120), "ui_common_ok", font=44),
    ]
    tree = modal("PanelSaveNotice", {"type": "PanelSaveNotice", "UIType": "PopUp", "collectChildren": True},
                 (900, h), children)
    tree["children"][0]["components"] = []  # "Card" is the window's face
    return tree


STATS = [
    ("time", "stats/time", "stats_time"),
    ("days", "stats/days", "stats_days"),
    ("guests", "stats/guests", "stats_guests"),
    ("billsStaff", "stats/bills_staff", "stats_bills_staff"),
    ("billsHand", "stats/bills_hand", "stats_bills_hand"),
    ("coins", "coin", "stats_coins"),
    ("tickets", "money1", "stats_tickets"),
    ("dishes", "stats/dishes", "stats_dishes"),
    ("best", "stats/best", "stats_best"),
    ("ads", "stats/ads", "stats_ads"),
]


def panel_statistics():
    row_h, gap = 104, 14
    h = 280 + len(STATS) * (row_h + gap) + 10  # the "since" line close under the last row
    top = h / 2
    rows = []
    for i, (name, icon, key) in enumerate(STATS):
        rows.append(node("Row_" + name, pos=[0, top - 220 - i * (row_h + gap)], size=[ROW_W, row_h],
                         comps=[image("settings/row", imageType="sliced")], children=[
            node("Icon", pos=[-ROW_W / 2 + 62, 0], size=[76, 76], comps=[image(icon)]),
            keyed("Label", key, (-ROW_W / 2 + 300, 0), (380, 70), size=36, color=COCOA, bold=True,
                  align="middleLeft", bestFit=True, minSize=20),
            value("V_" + name, (ROW_W / 2 - 160, 0), (280, 70), size=40, color=BROWN, bold=True, align="middleRight",
                  bestFit=True, minSize=22),
        ]))
    children = [
        keyed("Title", "stats_title", (0, top - 100), (680, 90), size=56, color=BROWN, bold=True, bestFit=True,
              minSize=30),
        node("Rows", children=rows),
        value("Since", (0, -top + 75), (820, 56), size=32, color=COCOA),
        close_cross("Close", (400, top - 60)),
    ]
    return modal("PanelStatistics", {"type": "PanelStatistics", "UIType": "PopUp", "collectChildren": True},
                 (940, h), children)


if __name__ == "__main__":
    write("PanelSetting", panel_setting())
    write("PanelQuota", panel_quota())
    write("PanelSaveFiles", panel_save_files())
    write("PanelSaveNotice", panel_save_notice())
    write("PanelStatistics", panel_statistics())
