#!/usr/bin/env python3
"""Writes the game scene templates: GameScene.json and one template per room.

    python3 assets/templates/GameScene_layout.py

The layout lives here as numbers (grid columns, rows, furniture spots), so moving a table or
a way point is an edit of this file and a re-run, not a hunt through JSON. The written files
are committed; the game reads only them.

Coordinates are reference-canvas units inside a room's strip: x from -W/2 (left end) to
+W/2, y up, 0 at the screen's middle when the strip rests at its vertical middle. The home
screen keeps its widgets in a band at the top and a band at the bottom of the screen (VIEW_TOP
and VIEW_BOTTOM below); between them the restaurant is in plain view. A room whose pieces do
not all fit between the bands is taller than the screen by 2 x RISE and scrolls up and down
too, so that everything a player taps or watches can be brought into that view and nothing
sits for good under the bars. The scene test over the home screen holds the rooms to it.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The actors' components (tables, guests, staff, rubbish, coins). Switched off, the scene is
# built from the controller's, rooms' and walk grids' components and plain images only.
ACTORS = os.environ.get("IC_SCENE_ACTORS", "1") != "0"

STRIP = 2160          # every room's strip: two screens wide
COL = 90              # hall and door-front grid: one column every 90 units
COLS = STRIP // COL   # columns 0..24, x = -1080 + 90 * i


# The view between the home screen's bands, in screen units from the middle (y up).
VIEW_TOP = 400
VIEW_BOTTOM = -560


def col_x(i):
    return -STRIP // 2 + COL * i


def node(name, pos=(0, 0), size=None, comps=None, children=None, active=True, **extra):
    n = {"name": name, "pos": list(pos)}
    if size is not None:
        n["size"] = list(size)
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    n.update(extra)
    return n


def image(sprite, **props):
    c = {"type": "Image", "sprite": sprite}
    c.update(props)
    return c


def sorted_canvas(order):
    """A canvas of its own: the node draws by `order` against the room's walking figures,
    whose order comes from the way point they head for (see HALL_SORT, OUT_SORT)."""
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}


# Above every figure of a room: its buttons, idle bubbles and arrows, the full-house sign.
CHROME_ORDER = 90


def flat(color):
    return {"type": "Image", "sprite": "white", "color": color, "raycastTarget": False}


# Pieces that fill the room behind everything: tapped only through their badge.
BACKDROPS = ("wall", "floor")


def badge(pos=(-24, -24), anchor=(1, 1)):
    """The upgrade badge of a piece: shown while its slot's next decoration can be bought,
    drawn above the figures and visible even while the slot is empty; a tap opens it."""
    return node("CouldUpgrade", pos, (80, 80),
                [sorted_canvas(CHROME_ORDER), {"type": "CanvasGroup", "ignoreParentGroups": True},
                 image("shop/upgrade_badge"), {"type": "Button", "pressScale": 0.9}],
                active=False, anchorMin=list(anchor), anchorMax=list(anchor))


def ornament(name, sprite, pos, size, extra_comps=None, children=None, badge_pos=None):
    """A piece of furniture a decoration slot changes; the room binds it by node name.
    Tapping it (or its badge) opens its decoration."""
    comps = [image(sprite)]
    kids = list(children or [])
    if ACTORS:
        comps.append({"type": "Ornament", "couldUpgrade": "%s/%s/CouldUpgrade" % (STRIP_PATH, name)})
        if name not in BACKDROPS:
            comps.append({"type": "Button", "pressScale": 0.97})
        kids.append(badge(*badge_pos) if badge_pos else badge())
    if extra_comps:
        comps += extra_comps
    return node(name, pos, size, comps, kids or None)


def text(value, size=40, color="#5C3A2E", **props):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": "middleCenter", "color": color,
         "bold": True, "raycastTarget": False}
    c.update(props)
    return c


def localized(key):
    """A label's text comes from the language table: the template holds only its key."""
    return {"type": "LanguageCompoment", "languageKey": key}


# The area names of the room buttons, as the home screen's selector calls them.
AREA_KEYS = {"Door": "m_menkou", "Hall": "m_datang", "Kitchen": "m_chufang", "Yard": "m_houyuan"}


def room_button(name, label, pos):
    return node(name, pos, ROOM_BUTTON, [sorted_canvas(CHROME_ORDER), image("ui/button_yellow", imageType="sliced"),
                                         {"type": "Button", "pressScale": 0.92}],
                [node("Label", size=(ROOM_BUTTON[0] - 12, ROOM_BUTTON[1] - 12),
                      comps=[text("", 30, bestFit=True, minSize=16), localized(AREA_KEYS[label])])])


# The room buttons sit in the home screen's bottom band, in the corners beside the task bar;
# each carries its side's idle bubble on its outer corner and its idle arrow on its inner one.
ROOM_BUTTON = (136, 104)
ROOM_BUTTON_AT = (466, -665)


def room_chrome(left_label, right_label, left_btn, right_btn):
    """Navigation buttons, idle bubbles and idle arrows, outside the scrolled strip."""
    x, y = ROOM_BUTTON_AT
    kids = []
    if left_btn:
        kids.append(room_button(left_btn, left_label, (-x, y)))
    if right_btn:
        kids.append(room_button(right_btn, right_label, (x, y)))
    for i, side in ((0, -1), (1, 1)):
        kids.append(node("Popo%d" % i, (side * (x + 40), y + 56), (64, 64),
                         [sorted_canvas(CHROME_ORDER), image("popo%d" % i, raycastTarget=False)], active=False))
        kids.append(node("Arrow%d" % i, (side * (x - 50), y + 56), (52, 52),
                         [sorted_canvas(CHROME_ORDER), image("home/select_arrow", color="#FFFFFF", raycastTarget=False)],
                         active=False, scale=[-1 if i == 0 else 1, 1]))
    return kids


def lifted(children, dy):
    """Moves a room's pieces up by `dy` (down when negative): the whole scene but the
    backdrops, which span the strip's full height wherever the pieces sit."""
    for c in children:
        c["pos"][1] += dy
    return children


def room(name, comp, strip_children, chrome, init_pos=0, rise=0):
    """`rise`: how far the strip scrolls up and down from its middle (0: it scrolls only
    sideways)."""
    return {
        "_": "Written by GameScene_layout.py; edit the layout there and re-run it.",
        "name": name,
        "stretch": True,
        "components": [{"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                       {"type": "Raycaster"}, dict(comp, initPos=init_pos)],
        "children": [
            node("Scroll", comps=[{"type": "RectMask"},
                                  {"type": "ScrollRect", "content": "Scroll/Content", "horizontal": True,
                                   "vertical": rise > 0, "movementType": "clamped", "inertia": True}],
                 children=[node("Content", (init_pos, 0), (STRIP, 1920 + 2 * rise), children=strip_children)],
                 stretch=True),
        ] + chrome,
    }


# ---------------------------------------------------------------------------------------------
# Walk grids

def path_point(i, j, pos, sort):
    comps = [{"type": "PathPoint", "point": [i, j], "sort": sort}]
    return node("Point %d-%d" % (i, j), pos, (20, 20), comps)


# Hall: aisle rows j = 0, 2, 4 run the whole width; rows 1 and 3 hold only the gaps between
# tables, so the search cannot walk through a table. Row 6 is the way behind the counter with
# the cashiers' two spots; it is reached only by the step (6,5) past the counter's right end,
# so a cashier walks round the counter, never through it.
HALL_Y = {6: 150, 5: 130, 4: 110, 3: -40, 2: -190, 1: -330, 0: -470}
CASHIER_COLS = [2, 4]
BEHIND_COUNTER_COLS = [2, 3, 4, 5, 6]
COUNTER_STEP_COL = 6  # right of the counter's end
HALL_GAPS = {6: BEHIND_COUNTER_COLS, 5: [COUNTER_STEP_COL], 3: [0, 4, 8, 12, 16, 20, 24], 1: [0, 6, 12, 18, 24]}
# Lower rows draw above upper ones: a walker in front of a table covers it, one behind it is
# covered. A table row draws with the gaps between its tables (the first row, the second
# row's serve row) or just below the aisle behind it (the third row).
HALL_SORT = {6: 5, 5: 5, 4: 10, 3: 20, 2: 30, 1: 40, 0: 50}
COUNTER_ORDER = 10  # over the cashiers behind it; walkers in the aisle draw over it


def hall_cells():
    for j in (6, 5, 4, 3, 2, 1, 0):
        cols = HALL_GAPS.get(j, range(COLS + 1))
        for i in cols:
            yield i, j


# Door front: the street (row 0), three gaps to the pavement (row 1), the pavement (row 2) and
# the door step (row 3).
OUT_Y = {3: -150, 2: -300, 1: -430, 0: -560}
OUT_COLS = {0: range(COLS + 1), 1: [2, 12, 22], 2: range(2, 23), 3: [12]}
OUT_SORT = {3: 10, 2: 20, 1: 30, 0: 40}
DOOR_COL = 12
BENCH_ORDER = 15  # behind the pavement (row 2), before the door step (row 3)
BENCH_COLS = [8, 16]  # either side of the door


# ---------------------------------------------------------------------------------------------
# Dining hall

COMMON_COLS = [2, 6, 10, 14, 18, 22]           # six TableCommon, row y = -170
INTERVAL_COLS = [3, 9, 15, 21]                  # four TableInterval per row
INTERVAL_ROWS = [(-330, 1, 40), (-610, 0, 60)]  # (y, grid row of their serve point, draw order)
TABLE_SCALE = 0.78
# Every figure (guest, worker) is drawn at this scale: guest layers, seat anchors and worker
# figures carry it, so a guest keeps its size when it sits down.
FIGURE_SCALE = 0.7
SEAT_SCALE = round(FIGURE_SCALE / TABLE_SCALE, 4)


# Behind a table a guest sits this high (table units), so that its head and shoulders show
# over the table top: a seated figure is drawn lower than a standing one.
BACK_SEAT_Y = 78


def seat(name, pos, scale=None):
    """A seat anchor: a seated guest becomes its child, at its origin, scale 1."""
    return node(name, pos, scale=scale if scale is not None else SEAT_SCALE)


def bubbles(x_off=0):
    """The four bubbles above a table: order, meal, bill, dirty table. The eating bar is made
    95 above the bubbles' parent, so the parent sits that much below them: the bar takes the
    bubbles' place over the guests' heads."""
    def bubble(name, back, icon, icon_size=(70, 70)):
        return node(name, (0, 95), size=(110, 110), active=False,
                    comps=[image(back), {"type": "Button", "pressScale": 0.9}],
                    children=[node("Icon", (0, 6), icon_size, [image(icon, raycastTarget=False, preserveAspect=True)])])
    return node("Bubbles", (x_off, 165 - 95), (110, 110), children=[
        bubble("Order", "icon_clean_bg", "dish_c_myss"),
        bubble("Meal", "ui/bubble", "prop/meal"),
        bubble("Bill", "ui/bubble", "coin"),
        bubble("Clean", "ui/bubble", "prop/dirty_dishes"),
    ])


STRIP_PATH = "Scroll/Content"


def table_actor_comps(t, serve_cell):
    """The table's components; references are paths from the room template's root."""
    if not ACTORS:
        return []
    b = "%s/Tables/%s/" % (STRIP_PATH, t["name"])
    seats = [b + "SeatsBack/sit1", b + "SeatsBack/sit2", b + "SeatsFront/sit3", b + "SeatsFront/sit4"]
    if t["name"].startswith("TableCommon"):
        props = {"type": "TableCommon", "image": b + "Table", "stoolUp": [b + "StoolU1", b + "StoolU2"],
                 "stoolDown": [b + "StoolD1", b + "StoolD2"], "table": b + "Table", "sitPos": seats}
    else:
        props = {"type": "TableInterval", "image": b + "Table", "stools": [b + "Stool%d" % k for k in range(1, 9)], "table": b + "Table",
                 "stool1bg": b + "Stool1bg", "stool8bg": b + "Stool8bg", "sitPos": seats}
    props["couldUpgrade"] = b + "CouldUpgrade"
    table = {"type": "Table", "serviceTra": b + "ServiceTra",
             "clothPathPoint": "%s/PathHouse/Point %d-%d" % (STRIP_PATH, serve_cell[0], serve_cell[1]),
             "stateObjs": [b + "Bubbles/" + k for k in ("Order", "Meal", "Bill", "Clean")],
             "foodIcon": b + "Food", "eatObj": b + "EatObj"}
    return [props, table, {"type": "Button", "pressScale": 1}]


def table_common(n, i):
    """A four-seat table: two stools behind (drawn first), two in front (drawn last)."""
    name = "TableCommon%d" % n
    slot = "hi_tablea%d_01" % n
    icon = "deco_%s_icon" % slot
    stool = "deco_hi_stoola%d_01_icon" % n
    kids = [
        node("StoolU1", (-55, 70), (80, 90), [image(stool + "U")]),
        node("StoolU2", (55, 70), (80, 90), [image(stool + "U")]),
        node("SeatsBack", children=[seat("sit1", (-55, BACK_SEAT_Y)), seat("sit2", (55, BACK_SEAT_Y))]),
        node("Table", (0, 0), (240, 160), [image(icon)]),
        node("Food", (0, 20), (90, 70), [image("can1_1")], active=False),
        node("EatObj", (0, 20), (90, 60), [image("can1_empty")], active=False),
        node("StoolD1", (-55, -80), (80, 90), [image(stool + "D")]),
        node("StoolD2", (55, -80), (80, 90), [image(stool + "D")]),
        node("SeatsFront", children=[seat("sit3", (-55, -85)), seat("sit4", (55, -85))]),
        node("ServiceTra", (175, -20), (20, 20)),
        bubbles(),
    ] + ([badge((-10, -10))] if ACTORS else [])
    t = node(name, (col_x(i), HALL_Y[3]), (240, 160), None, kids, scale=TABLE_SCALE)
    # served from the gap right of it
    t["components"] = [sorted_canvas(HALL_SORT[3])] + table_actor_comps(t, (i + 2, 3))
    return t


def table_interval(n, i, y, serve_row, order):
    """An eight-stool bench table: stools 2-4 behind, 5-7 in front, 1 and 8 at the ends."""
    name = "TableInterval%d" % n
    icon = "deco_hi_tableb%d_01_icon" % n
    stem = "deco_hi_stoolb%d_01_icon" % n
    back = [node("Stool%d" % k, (x, 72), (80, 90), [image("%s_%d" % (stem, k))])
            for k, x in ((2, -120), (3, 0), (4, 120))]
    front = [node("Stool%d" % k, (x, -82), (80, 90), [image("%s_%d" % (stem, k))])
             for k, x in ((5, -120), (6, 0), (7, 120))]
    kids = [node("Stool1bg", (-250, 0), (80, 90), [image(stem + "_1_bg")]),
            node("Stool8bg", (250, 0), (80, 90), [image(stem + "_8_bg")])] + back + [
        node("SeatsBack", children=[seat("sit1", (-120, BACK_SEAT_Y + 2)), seat("sit2", (0, BACK_SEAT_Y + 2))]),
        node("Table", (0, 0), (440, 160), [image(icon)]),
        node("Food", (0, 20), (90, 70), [image("can1_1")], active=False),
        node("EatObj", (0, 20), (90, 60), [image("can1_empty")], active=False),
        node("Stool1", (-250, -6), (80, 90), [image(stem + "_1")]),
        node("Stool8", (250, -6), (80, 90), [image(stem + "_8")]),
    ] + front + [
        node("SeatsFront", children=[seat("sit3", (-120, -87)), seat("sit4", (0, -87))]),
        node("ServiceTra", (300, 40 if serve_row == 0 else -20), (20, 20)),
        bubbles(),
    ] + ([badge((-10, -10))] if ACTORS else [])
    t = node(name, (col_x(i), y), (440, 160), None, kids, scale=TABLE_SCALE)
    t["components"] = [sorted_canvas(order)] + table_actor_comps(t, (i + 3, serve_row))
    return t


def guest_layer(children=None):
    """Where walking guests live: scaled like every figure (the guests place themselves in
    world units, so the layer's scale changes only their size)."""
    return node("Guests", size=(10, 10), children=children, scale=FIGURE_SCALE)


def staff(name, staff_id, role, pos, extra=None, group="Staff"):
    """A worker figure; hidden until hired (its component shows it)."""
    b = "%s/%s/%s/" % (STRIP_PATH, group, name)
    kids = [node("Popo", (0, 190), (96, 96), [image("popo0", raycastTarget=False)], active=False)]
    if extra:
        kids += extra
    comps = []
    if ACTORS:
        c = {"type": role, "staffId": staff_id, "popo": b + "Popo"}
        if role in ("Chef", "Washer"):
            c["workOnObj"] = b + "WorkOn"
        comps = [c]
    else:
        comps = [image("cloth_%s_0" % staff_id, raycastTarget=False, preserveAspect=True)]
    return node(name, pos, (150, 260), comps, kids, pivot=[0.5, 0.0], scale=FIGURE_SCALE)


# The serving hatch stands in the middle of the back wall and the waiters wait beside it: every
# meal is fetched there, so from the middle no table is more than half the hall away (at the
# right end, the first two tables at the left end were 17 columns off: a waiter walked about
# 15 s a group more than now, far slower than a player's taps).
PASS_COL = 12
HALL_STAFF = [
    # name, staff id, role, position: on a way point, which is where the worker goes home to
    ("Waiter1", "fwy_fw1", "Waiter", (col_x(PASS_COL - 1), HALL_Y[4])),
    ("Waiter2", "fwy_fw2", "Waiter", (col_x(PASS_COL + 1), HALL_Y[4])),
    ("Waiter3", "fwy_fw3", "Waiter", (col_x(PASS_COL - 2), HALL_Y[4])),
    ("Waiter4", "fwy_fw4", "Waiter", (col_x(PASS_COL + 2), HALL_Y[4])),
    ("Waiter5", "fwy_fw5", "Waiter", (col_x(PASS_COL - 3), HALL_Y[4])),
    ("Cashier1", "fwy_sy1", "Cashier", (col_x(CASHIER_COLS[0]), HALL_Y[6])),
    ("Cashier2", "fwy_sy2", "Cashier", (col_x(CASHIER_COLS[1]), HALL_Y[6])),
    ("Cleaner1", "fwy_qj1", "Cleaner", (col_x(1), HALL_Y[2])),
    ("Cleaner2", "fwy_qj2", "Cleaner", (col_x(1), HALL_Y[0])),
]

# Bare floor where nobody sits or stands still: the aisle behind the first row right of the
# screens (the serving hatch and the waiters have the middle), and the columns clear of both
# table rows in the aisles in front. The sixth (the tutorial's) is in view when the hall first
# opens.
RUBBISH = [(0, -245), (630, 168), (810, 168), (540, -245), (0, -500), (-540, -245)]


# The hall's three table rows rest in view; the wall's pieces above the counter come into
# view when the player drags the hall down.
HALL_LIFT = 100
HALL_RISE = 580


def hall_visitors():
    """The god of wealth and the inspector: hidden until they come in by the entrance."""
    entrance = (col_x(1), HALL_Y[2])  # by the door, whole inside the strip
    caishen = [image("visitor_caishen"), {"type": "Button", "pressScale": 0.95},
               {"type": "Animator", "clips": [{"name": "walk", "kind": "bob", "bool": "walk", "amplitude": 6},
                                              {"name": "saqian", "kind": "pulse", "bool": "saqian"}]}]
    checker = [image("visitor_checker", raycastTarget=False),
               {"type": "Animator", "clips": [{"name": "walk", "kind": "bob", "bool": "walk", "amplitude": 6},
                                              {"name": "work", "kind": "wiggle", "bool": "work"}]}]
    if ACTORS:
        caishen.append({"type": "Caishen"})
        checker.append({"type": "Checker"})
    # Active in the template: their components hide them when they wake (and only a woken
    # component can be called on when the schedule brings them).
    return [node("Caishen", entrance, (160, 260), caishen, pivot=[0.5, 0.0], scale=FIGURE_SCALE),
            node("Checker", entrance, (160, 260), checker, pivot=[0.5, 0.0], scale=FIGURE_SCALE)]


def hall():
    grid = [path_point(i, j, (col_x(i), HALL_Y[j]), HALL_SORT[j]) for i, j in hall_cells()]
    path_comp = {"type": "PathHouseMgr", "min": [-1, 0], "max": [COLS, 6],
                 "goOutPoint": STRIP_PATH + "/PathHouse/Point 0-2",
                 "takePoint": STRIP_PATH + "/PathHouse/Point %d-4" % PASS_COL}
    tables = [table_common(n + 1, i) for n, i in enumerate(COMMON_COLS)]
    n = 1
    for y, row, order in INTERVAL_ROWS:
        for i in INTERVAL_COLS:
            tables.append(table_interval(n, i, y, row, order))
            n += 1
    spots = []
    for k, (x, y) in enumerate(RUBBISH, 1):
        # The tap area is the spot itself; its glow is drawn behind the litter, the broom
        # beside it, sweeping.
        comps = [image("white", color="#00000000"), {"type": "Button", "pressScale": 1}]
        if ACTORS:
            b = "%s/Rubbish/Rubbish%d/" % (STRIP_PATH, k)
            comps.append({"type": "Rubbish", "icon": b + "Icon", "border": b + "Border", "animator": b + "Sweep"})
        kind = 1 + (k - 1) % 3
        spots.append(node("Rubbish%d" % k, (x, y), (110, 90), comps, [
            node("Border", size=(120, 100), comps=[image("rubbish%d_border" % kind, raycastTarget=False)]),
            node("Icon", size=(110, 90), comps=[image("rubbish%d" % kind, raycastTarget=False)]),
            node("Sweep", (46, 46), (110, 110), [image("prop/broom", raycastTarget=False),
                                                {"type": "Animator", "clips": [
                                                    {"name": "sweep", "kind": "sway", "amplitude": 18, "period": 0.5}]}],
                 active=False),
        ]))
    base = 180  # where the wall meets the floor (before the lift)
    top, bottom = 960 + HALL_RISE, -960 - HALL_RISE
    wall_base = base + HALL_LIFT
    backdrops = [
        ornament("wall", "deco_hi_hallwall_01", (0, (top + wall_base) / 2), (STRIP, top - wall_base),
                 badge_pos=((-420, -(top - wall_base) / 2 + 180), (0.5, 0.5))),
        ornament("floor", "deco_hi_hallfloor_01", (0, (wall_base + bottom) / 2), (STRIP, wall_base - bottom),
                 badge_pos=((-700, (wall_base - bottom) / 2 - 300), (0.5, 0.5))),
    ]
    wall_items = [
        ornament("window1", "deco_hi_hallwindow_01", (-560, 560), (220, 220)),
        ornament("window2", "deco_hi_hallwindow_01", (0, 560), (220, 220)),
        ornament("window3", "deco_hi_hallwindow_01", (560, 560), (220, 220)),
        ornament("slogan1", "deco_hi_scroll1_01", (-280, 520), (100, 340)),
        ornament("slogan2", "deco_hi_scroll2_01", (280, 520), (100, 340)),
        ornament("poster1", "deco_hi_poster1_01", (-960, 560), (170, 225)),
        ornament("poster2", "deco_hi_poster2_01", (960, 560), (170, 225)),
        ornament("banner", "deco_hi_banner_01", (-800, 720), (440, 120)),
        ornament("winCabinet", "deco_hi_cabinet_01", (760, 530), (230, 330)),
        ornament("fan1", "deco_hi_fans_01", (-280, 760), (220, 150)),
        ornament("fan2", "deco_hi_fans_01", (280, 760), (220, 150)),
        ornament("pingfeng1", "deco_hi_screens_01", (-420, base + 110), (270, 260)),
        ornament("pingfeng2", "deco_hi_screens_01", (420, base + 110), (270, 260)),
        ornament("takeMeal", "deco_hi_pass_01", (col_x(PASS_COL), base + 100), (320, 260)),
        ornament("kitchenDoorMat", "deco_hi_doormat_01", (970, HALL_Y[4] - 30), (160, 60)),
        ornament("doorMat", "deco_hi_doormat_01", (-970, HALL_Y[2]), (160, 60)),
    ]
    cashiers = [s for s in HALL_STAFF if s[2] == "Cashier"]
    others = [s for s in HALL_STAFF if s[2] != "Cashier"]
    strip = backdrops + lifted(wall_items + [
        # The cashiers stand behind the counter: drawn before it.
        node("CounterStaff", children=[staff(*s, group="CounterStaff") for s in cashiers]),
        ornament("barCounter", "deco_hi_counter_01", (-830, base + 30), (380, 240),
                 [sorted_canvas(COUNTER_ORDER)]),
        node("PathHouse", comps=[path_comp], children=grid),
        node("Rubbish", children=spots),
        node("Tables", children=tables),
        guest_layer([node("GuestEntry", (col_x(0) / FIGURE_SCALE, HALL_Y[2] / FIGURE_SCALE), (10, 10))]),
        node("Staff", children=[staff(*s) for s in others]),
        node("Visitors", children=hall_visitors()),
    ], HALL_LIFT)
    comp = {"type": "House", "room": "HouseIn"}
    return room("HouseIn", comp, strip, room_chrome("Door", "Kitchen", "BtnOutDoor", "BtnKitchen"), init_pos=540,
                rise=HALL_RISE)


# ---------------------------------------------------------------------------------------------
# Door front

# The sign over the door rests in view; the street's far side comes into view when the
# player drags the door front up.
DOOR_LIFT = -90
DOOR_RISE = 160


def door_front():
    cells = [(i, j) for j in (3, 2, 1, 0) for i in OUT_COLS[j]]
    grid = []
    for i, j in cells:
        y = OUT_Y[j]
        if (i, j) == (DOOR_COL, 0):
            y = -820  # the side street that crosses under the view
        grid.append(path_point(i, j, (col_x(i), y), OUT_SORT[j]))
    g = STRIP_PATH + "/PathOut/"
    path_comp = {"type": "PathOutMgr", "min": [-1, 0], "mapSize": [COLS, 3],
                 "spwanPoint": [g + "Point 0-0", g + "Point %d-0" % COLS, g + "Point %d-0" % DOOR_COL],
                 "centerPoint": g + "Point %d-2" % DOOR_COL, "doorPoint": g + "Point %d-3" % DOOR_COL,
                 "initPoint": [g + "Point 3-0", g + "Point 8-0", g + "Point 17-0"]}

    def bench(name, n, x):
        stool = "deco_od_waitstool%d_01_icon" % n
        kids = [node("StoolU", (0, 55), (240, 60), [image(stool)]),
                node("Table", (0, 0), (300, 150), [image("deco_od_waittable%d_01_icon" % n)]),
                node("StoolD", (0, -60), (240, 60), [image(stool)]),
                node("Seats", children=[seat("sit%d" % (k + 1), (-105 + 70 * k, 10), FIGURE_SCALE)
                                        for k in range(4)])]
        comps = [image("white", color="#00000000", raycastTarget=False)]
        if ACTORS:
            b = "%s/%s/" % (STRIP_PATH, name)
            comps = [{"type": "TableWait", "image": b + "Table", "stoolUp": [b + "StoolU"], "stoolDown": [b + "StoolD"], "table": b + "Table",
                      "sitPos": [b + "Seats/sit%d" % k for k in range(1, 5)],
                      "closePoint": STRIP_PATH + "/PathOut/Point %d-2" % BENCH_COLS[n - 1],
                      "couldUpgrade": b + "CouldUpgrade"}, {"type": "Button", "pressScale": 0.97}]
            kids.append(badge((-10, -10)))
        return node(name, (x, OUT_Y[2] + 90), (300, 150), [sorted_canvas(BENCH_ORDER)] + comps, kids)

    top, bottom = 960 + DOOR_RISE, -960 - DOOR_RISE
    kerb = -410 + DOOR_LIFT
    eaves = 360 + DOOR_LIFT  # the sky shows above the facade
    strip = [
        node("Sky", (0, (top + eaves) / 2), (STRIP, top - eaves), [flat("#7EC8E3")]),
        node("Street", (0, (kerb + bottom) / 2), (STRIP, kerb - bottom), [flat("#A89F91")]),
    ] + lifted([
        node("Kerb", (0, -410), (STRIP, 24), [flat("#D9D4CC")]),
        ornament("wall", "deco_od_facade_01", (0, 210), (STRIP, 780), badge_pos=((-250, 300), (0.5, 0.5))),
        ornament("window1", "deco_od_frontwindow_01", (-450, 140), (260, 240)),
        ornament("window2", "deco_od_frontwindow_01", (450, 140), (260, 240)),
        ornament("door", "deco_od_door_01", (0, 30), (240, 360)),
        # The restaurant's name on the sign's bare plaque (the door front writes it).
        ornament("signBoard", "deco_od_sign_01", (0, 420), (520, 170), children=[
            node("Name", (0, -5), (270, 90), [text("", 56, "#FFC93C", bestFit=True, minSize=22,
                                                 outlineColor="#5C3A2E", outlineWidth=4)])]),
        bench("Bench1", 1, col_x(BENCH_COLS[0])),
        bench("Bench2", 2, col_x(BENCH_COLS[1])),
        node("Ballon", (-860, -130), (220, 220), [image("ballon0"), {"type": "Button", "pressScale": 0.92},
                                                  {"type": "Animator", "clips": [{"name": "float", "kind": "bob",
                                                                                  "amplitude": 12}]}]),
        node("Maze", (860, -130), (220, 220), [image("maze/stand"), {"type": "Button", "pressScale": 0.92},
                                               {"type": "Animator", "clips": [{"name": "sway", "kind": "sway",
                                                                               "amplitude": 6}]}]),
        node("PathOut", comps=[path_comp], children=grid),
        node("Greeter", children=[staff("YingBing", "fwy_yb1", "YingBing", (170, OUT_Y[3] - 10), group="Greeter")]),
        guest_layer(),
        node("FullTip", (0, 290), (300, 110), [sorted_canvas(CHROME_ORDER), image("ui/bubble", raycastTarget=False)],
             [node("Label", size=(280, 90), comps=[text("", 44, "#C8323C", bestFit=True, minSize=24),
                                                  localized("ui_home_fulltip")])], active=False),
    ], DOOR_LIFT)
    comp = {"type": "OutDoor", "room": "OutDoor", "spwanTime": 2,
            "spawnPos": ["Scroll/Content/PathOut/Point 0-0"],
            "endPos": ["Scroll/Content/PathOut/Point %d-0" % COLS],
            "parent": "Scroll/Content/Guests"}
    return room("OutDoor", comp, strip, room_chrome("", "Hall", None, "BtnHouse"), init_pos=0, rise=DOOR_RISE)


# ---------------------------------------------------------------------------------------------
# Kitchen

def kitchen():
    fx = lambda sprite: [node("WorkOn", (0, 300), (90, 90), [image(sprite, raycastTarget=False)], active=False)]
    # Where the wall meets the floor; the furniture stands on it. Raised so that the chef's
    # figure and its countdown in front of the stoves stay clear of the task bar.
    base = -40
    strip = [
        ornament("wall", "deco_kt_kitchenwall_01", (0, (960 + base) / 2), (STRIP, 960 - base),
                 badge_pos=((-160, -120), (0.5, 0.5))),
        ornament("floor", "deco_kt_kitchenfloor_01", (0, (base - 960) / 2), (STRIP, 960 + base),
                 badge_pos=((-160, 240), (0.5, 0.5))),
        ornament("freezer", "deco_kt_freezer_01", (-800, base + 170), (230, 340)),
        ornament("cookBench", "deco_kt_stove_01", (-360, base + 125), (340, 250)),
        ornament("cuttingTable", "deco_kt_chopping_01", (20, base + 95), (250, 190)),
        ornament("cookTable", "deco_kt_preptable_01", (380, base + 105), (340, 210)),
        ornament("dishWasher", "deco_kt_sink_01", (780, base + 115), (270, 230)),
        node("Staff", children=[
            staff("Chef1", "fwy_cf1", "Chef", (-360, base - 180), fx("fx/steam")),
            staff("Chef2", "fwy_cf2", "Chef", (20, base - 180), fx("fx/steam")),
            staff("Chef3", "fwy_cf3", "Chef", (380, base - 180), fx("fx/steam")),
            staff("Washer1", "fwy_xw1", "Washer", (700, base - 180), fx("fx/bubbles")),
            staff("Washer2", "fwy_xw2", "Washer", (860, base - 180), fx("fx/bubbles")),
        ]),
        node("Chef", (-160, base - 370), (200, 260), [image("figure/chef", preserveAspect=True),
                                                     {"type": "Button", "pressScale": 0.92}],
             [node("time", (0, -130), (200, 60), [text("05:00", 40, "#FFF4DC", outlineColor="#5C3A2E",
                                                        outlineWidth=3)]),
              node("Bubble", (200, 180), (330, 150), [image("ui/bubble", raycastTarget=False)],
                   [node("Label", (0, 12), (290, 100), [text("", 30, wrap=True, bestFit=True, minSize=18),
                                                       localized("ui_home_chef")])])], active=False),
    ]
    comp = {"type": "Kitchen", "room": "kitchen"}
    return room("kitchen", comp, strip, room_chrome("Hall", "Yard", "BtnHouse", "BtnBackyard"), init_pos=0)


# ---------------------------------------------------------------------------------------------
# Backyard

# Six plots in two rows in front of the fence, clear of the home screen's bars.
LAND_X = (-360, 0, 360)
LAND_Y = (40, -210)
LAND_SIZE = (300, 190)
SEED_KINDS = 8  # seed items in the chooser, one per crop row
SEED_PANEL_ORDER = 150


def land(k, x, y):
    """A crop plot: the crop picture, one object per state (those with a Button take the
    plot's taps in their state) and the growth bar. The farm gives the plots, the seed items,
    the thief and the seed vendor their components when it starts (plain nodes here)."""
    w, h = LAND_SIZE
    tap = lambda: [image("white", color="#00000000"), {"type": "Button", "pressScale": 0.96}]
    bob = {"type": "Animator", "clips": [{"name": "ripe", "kind": "bob", "amplitude": 10}]}
    kids = [
        node("Seeding", size=(w + 30, h + 30), comps=[image("farm/plot", color="#FFD77A99", raycastTarget=False)],
             active=False),
        node("Icon", (0, 55), (160, 160), [image("crop_0_life_0", raycastTarget=False)], active=False),
        node("Seed", size=(w, h), comps=tap(),
             children=[node("Hint", (0, 10), (96, 96), [image("farm/sow_hint", raycastTarget=False)])]),
        node("Grow", size=(w, h), active=False),
        node("Reap", size=(w, h), comps=tap(), active=False,
             children=[node("Bubble", (0, 190), (110, 110), [image("ui/bubble", raycastTarget=False), bob],
                            [node("Coin", (0, 6), (70, 70), [image("coin", raycastTarget=False)])])]),
        node("Pest", size=(w, h), comps=tap(), active=False,
             children=[node("Bugs", (0, 70), (130, 130), [image("farm/pest", raycastTarget=False), bob])]),
        node("Gold", size=(w, h), comps=tap(), active=False,
             children=[node("Shine", (0, 160), (150, 150), [image("farm/gold", raycastTarget=False)]),
                       node("GoldIcon", (0, 160), (100, 100), [image("icon_goldbean_1", raycastTarget=False), bob])]),
        node("Slider", (0, -h / 2 - 10), (230, 40), [image("ui/bar_back", imageType="sliced", raycastTarget=False)],
             [node("Fill", size=(222, 32), comps=[image("ui/bar_fill", imageType="filled", fillMethod="horizontal",
                                                        fillAmount=0, raycastTarget=False)]),
              node("Time", size=(220, 40), comps=[text("", 28, "#FFF4DC", outlineColor="#5C3A2E", outlineWidth=3)])],
             active=False),
    ]
    return node("Land%d" % k, (x, y), LAND_SIZE, [image("farm/plot", raycastTarget=False)], kids)


def seed_panel():
    """The seed chooser: a catcher over the whole room (a tap outside the frame cancels) and
    the frame the backyard places beside the chosen plot."""
    items = []
    for i in range(SEED_KINDS):
        col, row = i % 4, i // 4
        comps = [image("white", color="#00000000"), {"type": "Button", "pressScale": 0.92}]
        items.append(node("SeedItem%d" % (i + 1), (-225 + 150 * col, 40 - 170 * row), (140, 160), comps, [
            node("Icon", (0, 8), (120, 120), [image("crop_%d_seed" % i, raycastTarget=False)]),
            node("Count", (42, -58), (70, 44), [image("ui/red_dot", raycastTarget=False)],
                 [node("Num", size=(60, 40), comps=[text("0", 28, "#FFFFFF", bestFit=True, minSize=16)])]),
        ]))
    frame = node("SeedSelect", size=(660, 470), comps=[image("ui/panel", imageType="sliced")], children=[
        node("Title", (0, 190), (440, 60), [text("", 38, bestFit=True, minSize=22), localized("ui_seed_choose")]),
        node("Close", (270, 185), (90, 90), [image("icon_redcross"), {"type": "Button", "pressScale": 0.9}]),
        node("Items", (0, -20), children=items),
    ])
    # Modal: drawn over the home screen (the UI root draws at 100), under the tips.
    return node("SeedPanel", comps=[sorted_canvas(SEED_PANEL_ORDER), image("white", color="#00000033"),
                                    {"type": "Button", "pressScale": 1}], children=[frame], stretch=True,
                active=False)


# The thief's patrol between the plots, his way in and out (off the view's left edge), and
# the seed vendor's three places: the way in, the way out and his stall by the fence.
THIEF_PATH = [(-200, -95), (200, -95), (420, -330), (-420, -330)]
THIEF_SPAWN = (-760, -95)
SALE_PATH = [(-760, 175), (760, 175), (250, 175)]


def backyard_visitors():
    """The thief and the seed vendor: plain figures the farm brings to life."""
    def figure(name, sprite, clips, kids, pos):
        return node(name, pos, (160, 260),
                    [image(sprite), {"type": "Button", "pressScale": 0.95}, {"type": "Animator", "clips": clips}],
                    kids, pivot=[0.5, 0.0], scale=FIGURE_SCALE, active=False)
    thief = figure("Thief", "visitor_thief", [
        {"name": "walk", "kind": "bob", "unless": "run", "amplitude": 6},
        {"name": "run", "kind": "wiggle", "bool": "run", "amplitude": 8, "period": 0.25},
        {"name": "steal", "kind": "squash", "trigger": "steal", "duration": 0.4}],
        [node("Finger", (90, 60), (110, 110), [image("farm/finger", raycastTarget=False),
                                              {"type": "Animator", "clips": [{"name": "tap", "kind": "pulse"}]}])],
        THIEF_SPAWN)
    sale_man = figure("SaleMan", "visitor_saleman", [{"name": "walk", "kind": "bob", "bool": "walk"}],
                      [node("Cart", (230, 0), (260, 200), [image("farm/cart", raycastTarget=False)], pivot=[0.5, 0.0]),
                       node("Time", (0, 300), (200, 60), [text("01:00", 40, "#FFF4DC", outlineColor="#5C3A2E",
                                                               outlineWidth=3)], active=False)],
                      SALE_PATH[2])
    points = lambda name, pts: node(name, children=[node("Point%d" % (i + 1), p, (10, 10)) for i, p in enumerate(pts)])
    return [points("ThiefPath", THIEF_PATH), node("ThiefSpawn", THIEF_SPAWN, (10, 10)),
            points("SalePath", SALE_PATH), sale_man, thief]


def backyard():
    lands = []
    for k in range(6):
        lands.append(land(k + 1, LAND_X[k % 3], LAND_Y[k // 3]))
    strip = [
        node("Sky", (0, 560), (STRIP, 800), [flat("#A8D5A2")]),
        node("Grass", (0, -400), (STRIP, 1120), [flat("#7BB661")]),
        node("Fence", (0, 170), (STRIP, 40), [flat("#C8864B")]),
        node("Tree", (820, -60), (360, 420), [image("farm/tree", preserveAspect=True)]),
        node("Lands", children=lands),
    ] + backyard_visitors()
    comp = {"type": "Backyard", "room": "Backyard"}
    chrome = room_chrome("Kitchen", "", "BtnKitchen", None) + [seed_panel()]
    return room("Backyard", comp, strip, chrome, init_pos=0)


# ---------------------------------------------------------------------------------------------
# The scene root

def coin_collect():
    """The reward burst: icons copied from the two templates fly to the balance displays."""
    panel = lambda name, icon: node(name, (0, 200), (360, 120), [image("ui/bubble", raycastTarget=False)], [
        node("Icon", (-110, 0), (80, 80), [image(icon, raycastTarget=False)]),
        node("Num", (40, 0), (220, 100), [text("+0", 56, "#5C3A2E")])], active=False)
    return node("CoinCollect", size=(1080, 1920), stretch=True, comps=[
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 350},
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "CoinCollect", "range": 150, "timeToBoom": 0.3, "timeToStop": 0.3, "timeToCollect": 0.6,
         "icons": ["CoinCollect/Coin", "CoinCollect/Money"],
         # The balance displays of the home screen (world units; it may point elsewhere).
         "coinTarget": [392, 1850], "moneyTarget": [694, 1850],
         "foodPanel": "CoinCollect/FoodPanel", "foodNum": "CoinCollect/FoodPanel/Num",
         "coinPanel": "CoinCollect/CoinPanel", "coinNum": "CoinCollect/CoinPanel/Num"}],
        children=[node("Coin", size=(64, 64), comps=[image("coin", raycastTarget=False)]),
                  node("Money", size=(64, 64), comps=[image("money1", raycastTarget=False)]),
                  panel("FoodPanel", "money1"), panel("CoinPanel", "coin")])


def game_scene():
    managers = [{"type": "ApplicationManager"}, {"type": "ScriptMain", "language": "English",
                                                 "soundRoot": "SoundRoot"}]
    if ACTORS:
        managers += [
            {"type": "OrderMgr", "guestParent": "Rooms/HouseIn/Scroll/Content/Guests/GuestEntry",
             "outGuestParent": "Rooms/OutDoor/Scroll/Content/Guests",
             "fullTip": "Rooms/OutDoor/Scroll/Content/FullTip"},
            {"type": "StaffMgr"},
            {"type": "RubbishMgr"},
        ]
    kids = [
        {"template": "SoundRoot", "name": "SoundRoot"},
        node("Rooms", comps=[{"type": "RoomMgr"}], stretch=True, children=[
            {"template": "GameScene_OutDoor", "name": "OutDoor"},
            {"template": "GameScene_HouseIn", "name": "HouseIn"},
            {"template": "GameScene_kitchen", "name": "kitchen"},
            {"template": "GameScene_Backyard", "name": "Backyard"},
        ]),
    ]
    if ACTORS:
        kids.append(coin_collect())
    return {
        "_": "The game scene: the controller and managers on the root, the four rooms side by side "
             "(one shown at a time). Written by GameScene_layout.py.",
        "name": "GameScene",
        "pos": [540, 960],
        "size": [1080, 1920],
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 0}] + managers,
        "children": kids,
    }


def strip_private(t):
    if isinstance(t, dict):
        for k in [k for k in t if k.startswith("_serve")]:
            del t[k]
        for v in t.values():
            strip_private(v)
    elif isinstance(t, list):
        for v in t:
            strip_private(v)
    return t


def dumps(n, indent=0):
    """One line per node: its own keys inline, its children below it."""
    pad = " " * indent
    if not isinstance(n, dict) or "children" not in n:
        return pad + json.dumps(n, ensure_ascii=False)
    head = {k: v for k, v in n.items() if k != "children"}
    inner = json.dumps(head, ensure_ascii=False)[:-1]
    kids = ",\n".join(dumps(c, indent + 1) for c in n["children"])
    return "%s%s, \"children\": [\n%s\n%s]}" % (pad, inner, kids, pad)


def write(name, tree):
    path = os.path.join(HERE, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(strip_private(tree)) + "\n")


if __name__ == "__main__":
    write("GameScene", game_scene())
    write("GameScene_OutDoor", door_front())
    write("GameScene_HouseIn", hall())
    write("GameScene_kitchen", kitchen())
    write("GameScene_Backyard", backyard())
