#!/usr/bin/env python3
"""Writes the economy sheets (levels, dishes, slots, decorations, staff, guests, outfits,
crops, ad levels) as tab-separated text, and prints the balance report.

    python3 design/tools/economy.py            # write design/sheets/...
    python3 design/tools/economy.py --report   # print the progression model only

The numbers come from one reference curve: REF_INCOME[n] is the coin income per minute a
player who keeps buying sensibly has at star level n. Prices are minutes of that income;
the level demands are what the model player owns after the planned minutes at each level.
Standard library only.
"""
import math
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(__file__))
import economy_texts as T  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = 20
COIN, MONEY = "硬币", "粮票"  # the only currency texts the importer maps


# Coins are worth little: a served table pays hundreds from the start, so the offline reward
# (fixed by its own formula) stays a welcome-back bonus rather than the main income.
SCALE = 25


# The first levels earn less: the welcome-back reward, (level index + 2)³ coins a minute away,
# is small there, so income climbs steeply through levels 1-6 and then by 1.34 a level.
EARLY = [0.2, 0.3, 0.45, 0.6, 0.8]


def ref_income(n):
    """Coins per minute expected at level number n (1-based)."""
    damp = EARLY[n - 1] if n <= len(EARLY) else 1.0
    return 150.0 * SCALE * 1.34 ** (n - 1) * damp


def nice(x):
    """Round to two significant digits (three from 1000 on looks fussy)."""
    if x <= 0:
        return 0
    if x < 100:
        return int(round(x / 5.0) * 5) or 5
    e = 10 ** (int(math.floor(math.log10(x))) - 1)
    return int(round(x / e) * e)


# ---------------------------------------------------------------- levels
# The level's income rate lifts every bill; it climbs fastest through the middle levels, where
# the dishes on the menu are still the early ones.
ACCOUNT = [5, 30, 70, 110, 140, 180, 220, 245, 262, 275, 282, 287, 291, 295, 300, 305, 310, 315, 320, 330]
# Eight hours from the start: a night away is paid in full at every level.
OFFLINE_H = [8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 12, 12]
RUBBISH_RATE = [10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30]
# Planned active minutes spent at level n before the next one is reachable (n = 1..19).
# None may pass four hours for the bots. A player who buys the cheapest thing first waits on food
# from level 11 on; at level 17 its food climbs from 3,688 to 4,136 in half an hour, then stands
# still while it buys every decoration under five million before the dish upgrades at five
# million. Levels 18-20 ask for food inside that climb (3,790, 3,900, 4,010): with 95 and 85
# minutes at levels 18 and 19 level 20 asked for 4,180-4,445 and the idle player took four hours
# and more at 19. A dish or decoration table change moves the steps (series.csv's food column).
PLAN_MINUTES = [4, 8, 12, 18, 25, 32, 40, 50, 60, 70, 80, 90, 100, 100, 105, 110, 95, 30, 30]

# ---------------------------------------------------------------- crops
# needLevel, ripe seconds, seed price, harvest coins
CROPS = [
    (1, 60, 80, 200), (2, 180, 240, 660), (3, 300, 680, 1900), (5, 600, 2400, 6800),
    (7, 1200, 6000, 17000), (10, 1800, 40000, 110000), (13, 3600, 150000, 420000),
    (16, 7200, 600000, 1700000),
]


def seed_rates(level_number):
    """Crop weights for a level: open crops only, newer ones likelier; sums to 1."""
    open_ids = [i for i, c in enumerate(CROPS) if c[0] <= level_number]
    raw = [(i + 1) if i in open_ids else 0 for i in range(len(CROPS))]
    total = sum(raw)
    rates = [round(r / total, 2) for r in raw]
    top = max(open_ids)
    rates[top] = round(1.0 - sum(r for i, r in enumerate(rates) if i != top), 2)
    return rates


# ---------------------------------------------------------------- dishes
PROFIT = {g: v * SCALE for g, v in {1: 0.8, 2: 5, 3: 40, 4: 110, 5: 300, 6: 800}.items()}  # per portion, dish level 0
COST = {g: v * SCALE for g, v in {1: 0.4, 2: 2.5, 3: 18, 4: 45, 5: 120, 6: 325}.items()}   # buy price of a portion
LEVEL_PROFIT = [1.0, 1.5, 2.2, 3.2, 4.5]
# A guest may order a dish the player does not own (one order in seven, drawn from every dish not
# owned, grades 3-6 included, at its first-star price, the bill halved), so no dish's first star
# may earn more than the starting menu does at its best: the wish for an unknown dish pays like a
# good table of that level, not like forty of them. A recipe's worth is in its stars.
FIRST_STAR = {g: v * SCALE for g, v in {1: 0.8, 2: 5, 3: 12, 4: 16, 5: 19, 6: 22}.items()}
SCORE = {1: 10, 2: 20, 3: 40, 4: 70, 5: 110, 6: 160}
LEVEL_SCORE = [1.0, 1.6, 2.3, 3.1, 4.0]
UNLOCK = {g: v * SCALE for g, v in {1: 150, 2: 700, 3: 8000, 4: 40000, 5: 200000, 6: 1000000}.items()}
UPGRADE_FACTOR = [0.4, 1.2, 2.5, 5.0]
MAKE = {1: 3, 2: 4, 3: 5, 4: 6, 5: 7, 6: 8}
TICKET_DISHES = {"h_hzj": 5000, "l_fdkb": 5000, "my_fts": 3000}
# Grade 1 is the starting menu's: every recipe the player buys is grade 2 or more, so a recipe
# bought never earns less than the starting menu's best dishes at their first star (a grade-1
# recipe lowered what the restaurant earned once the starting dishes had an upgrade or two:
# orders draw from the whole menu).
START_MENU = ["my_yscx", "x_zjd", "zs_mf", "zs_mt", "js_kl", "js_tgy", "jz_xhcy", "my_se", "c_myss", "jz_njky"]


def food_kind(group):
    return {"js": "drink", "zs": "staple"}.get(group, "dish")


def build_dishes():
    rows = []
    for order, (did, grp, grade, name, desc) in enumerate(T.DISHES, start=1):
        kind = food_kind(grp)
        scale = 0.6 if kind != "dish" else 1.0  # drinks and staples fill orders, earn less
        profit = [max(1, round(PROFIT[grade] * scale * m)) for m in LEVEL_PROFIT]
        profit[0] = min(profit[0], max(1, round(FIRST_STAR[grade] * scale)))
        cost = max(1, round(COST[grade] * scale))
        sold = [cost + p for p in profit]
        scores = [round(SCORE[grade] * m) for m in LEVEL_SCORE]
        unlock = UNLOCK[grade] if did != "my_dzxlp" else 1500  # the first recipe the tutorial buys
        upgrades = [0] + [nice(unlock * f) for f in UPGRADE_FACTOR]
        make = MAKE[grade] - (2 if kind != "dish" else 0)
        cur, price = (MONEY, TICKET_DISHES[did]) if did in TICKET_DISHES else (COIN, unlock)
        rows.append(dict(order=order, id=did, name=name, desc=desc, group=grp, kind=kind, grade=grade,
                         buy=cost, sold=sold, scores=scores, upgrade=upgrades, make=make,
                         currency=cur, price=price, icon="dish_" + did))
    return rows


# ---------------------------------------------------------------- decoration slots
# (room, type, part, (EN noun, VN noun), family, func, free first, start level,
#  price weight in minutes of income, base score, top effect value, top grade in tickets)
SLOTS = [
    (0, 0, "Door", ("Door", "Cửa chính"), "wood", 3, True, 1, 6, 12, 0.12, False),
    (0, 1, "FrontWindow", ("Front Windows", "Cửa sổ mặt tiền"), "fixture", 4, True, 1, 4, 8, 0.60, False),
    (0, 2, "Facade", ("Facade", "Mặt tiền"), "surface", 1, True, 1, 6, 12, 0.45, False),
    (0, 3, "Sign", ("Signboard", "Biển hiệu"), "wood", 3, True, 1, 5, 10, 0.12, False),
    (0, 4, "Bench1", ("Left Bench", "Ghế chờ trái"), "wood", 4, True, 1, 4, 8, 1.50, False),
    (0, 5, "Bench2", ("Right Bench", "Ghế chờ phải"), "wood", 4, False, 2, 4, 8, 1.50, False),
    (1, 0, "HallWall", ("Hall Wall", "Tường sảnh"), "surface", 1, True, 1, 6, 12, 0.45, False),
    (1, 1, "HallFloor", ("Hall Floor", "Sàn sảnh"), "surface", 4, True, 1, 6, 12, 0.30, False),
    (1, 2, "HallWindow", ("Hall Windows", "Cửa sổ sảnh"), "fixture", 4, True, 1, 4, 8, 0.60, False),
    (1, 3, "Counter", ("Bar Counter", "Quầy thu ngân"), "wood", 4, True, 1, 5, 10, 0.30, False),
    (1, 4, "Pass", ("Serving Hatch", "Quầy nhận món"), "wood", 5, True, 1, 5, 10, 0.06, False),
    (1, 5, "A1", ("Table A1", "Bàn A1"), "wood", 0, True, 1, 5, 10, 0.40, False),
    (1, 6, "A2", ("Table A2", "Bàn A2"), "wood", 0, True, 1, 5, 10, 0.40, False),
    (1, 7, "A3", ("Table A3", "Bàn A3"), "wood", 0, False, 1, 5, 10, 0.40, False),
    (1, 8, "A4", ("Table A4", "Bàn A4"), "wood", 0, False, 2, 5, 10, 0.40, False),
    (1, 9, "A5", ("Table A5", "Bàn A5"), "wood", 0, False, 3, 5, 10, 0.40, False),
    (1, 10, "A6", ("Table A6", "Bàn A6"), "wood", 0, False, 4, 5, 10, 0.40, False),
    (1, 11, "DoorMat", ("Door Mat", "Thảm cửa"), "cloth", 4, False, 2, 2, 5, 0.20, False),
    (1, 12, "Scroll1", ("Left Scroll", "Câu đối trái"), "cloth", 1, False, 2, 3, 6, 0.30, True),
    (1, 13, "Scroll2", ("Right Scroll", "Câu đối phải"), "cloth", 1, False, 3, 3, 6, 0.30, True),
    (1, 14, "Poster1", ("Menu Poster", "Tranh thực đơn"), "cloth", 4, False, 4, 3, 6, 0.40, True),
    (1, 15, "Poster2", ("Wall Painting", "Tranh treo tường"), "cloth", 4, False, 5, 3, 6, 0.40, True),
    (1, 16, "Banner", ("Banner", "Băng rôn"), "cloth", 3, False, 6, 3, 6, 0.06, True),
    (1, 17, "Cabinet", ("Wine Cabinet", "Tủ rượu"), "wood", 1, False, 7, 4, 8, 0.45, True),
    (1, 18, "Fans", ("Ceiling Fans", "Quạt trần"), "fixture", 4, False, 8, 3, 6, 0.20, False),
    (1, 19, "B1", ("Table B1", "Bàn B1"), "wood", 0, False, 5, 5, 10, 0.40, False),
    (1, 20, "B2", ("Table B2", "Bàn B2"), "wood", 0, False, 6, 5, 10, 0.40, False),
    (1, 21, "B3", ("Table B3", "Bàn B3"), "wood", 0, False, 7, 5, 10, 0.40, False),
    (1, 22, "B4", ("Table B4", "Bàn B4"), "wood", 0, False, 8, 5, 10, 0.40, False),
    (1, 23, "B5", ("Table B5", "Bàn B5"), "wood", 0, False, 9, 5, 10, 0.40, False),
    (1, 24, "B6", ("Table B6", "Bàn B6"), "wood", 0, False, 10, 5, 10, 0.40, False),
    (1, 25, "B7", ("Table B7", "Bàn B7"), "wood", 0, False, 11, 5, 10, 0.40, False),
    (1, 26, "B8", ("Table B8", "Bàn B8"), "wood", 0, False, 12, 5, 10, 0.40, False),
    (1, 27, "Screens", ("Folding Screens", "Bình phong"), "wood", 4, False, 9, 3, 6, 0.30, True),
    (2, 0, "KitchenFloor", ("Kitchen Floor", "Sàn bếp"), "surface", 4, True, 1, 5, 10, 0.30, False),
    (2, 1, "KitchenWall", ("Kitchen Wall", "Tường bếp"), "surface", 1, True, 1, 5, 10, 0.45, False),
    (2, 2, "Stove", ("Stove", "Bếp lò"), "fixture", 5, True, 1, 6, 12, 0.06, False),
    (2, 3, "Chopping", ("Chopping Block", "Bàn thớt"), "wood", 5, True, 1, 5, 10, 0.06, False),
    (2, 4, "Sink", ("Sink", "Bồn rửa bát"), "fixture", 5, True, 1, 4, 8, 0.05, False),
    (2, 5, "PrepTable", ("Prep Table", "Bàn sơ chế"), "wood", 5, True, 1, 5, 10, 0.06, False),
    (2, 6, "Freezer", ("Cold Store", "Tủ đông"), "fixture", 5, True, 1, 5, 10, 0.06, False),
]
# Every slot's effect is one the restaurant feels: the game's clocks read the visitor rate, the
# waiting time, the cooking time, a table's own meal time and the offline reward, and nothing
# else, so the hall's floor, counter, door mat, fans and screens lengthen the guests' patience
# and the serving hatch and the sink shorten the cooking (they sold a checkout, service,
# cleaning or washing speed, or a meal time off the tables, that no clock read). The cooking
# cuts, kitchen and chefs together, stay below 80 % (0.35 + 0.44).
TIER_SCORE = [1, 2, 3, 5, 7, 10, 13, 17, 22, 28]
ROOM_CODE = {0: "od", 1: "hi", 2: "kt"}


def tier_level(start, i):
    return start + (i * (18 - start)) // 9


def deco_id(room, part, i):
    """Ids of table decorations carry "table" so the stool pictures can be derived."""
    code = part.lower()
    if room == 1 and part[0] in "AB" and part[1:].isdigit():
        code = "table" + part.lower()
    elif room == 0 and part.startswith("Bench"):
        code = "waittable" + part[-1]
    return "%s_%s_%02d" % (ROOM_CODE[room], code, i + 1)


# The last grade of the six offline slots (walls, facade, scrolls, wine cabinet) is the crown of
# the restaurant: it opens at the top level and raises the offline reward OFFLINE_CROWN_VALUE
# times the slot's top value. The income keeps growing for days after the top level (dish
# upgrades, the last recipes); the welcome-back, whose formula stops at the top level, grows
# with the crowns instead, so their prices are staggered to come one after another as the
# income grows. All six cost coins: food tickets come with videos whatever the restaurant earns,
# so a crown for tickets let a player who watched them buy three crowns the minute the top level
# opened and a night then paid twice the hours of play it was meant to.
OFFLINE_FUNC = 1
# The offline slots' grades 1-9 climb slowly at first (a grade's share of the top value to this
# power): at the middle levels a restaurant earns least against the welcome-back's formula, and
# their first grades come cheap.
OFFLINE_GRADE_POWER = 1.5
OFFLINE_CROWN_VALUE = 5.0
OFFLINE_CROWN_PRICE = {"KitchenWall": 8_000_000, "Facade": 12_000_000, "HallWall": 18_000_000,
                       "Scroll1": 27_000_000, "Scroll2": 40_000_000, "Cabinet": 60_000_000}


def build_decorations():
    slots, decos = [], []
    for (room, typ, part, noun, fam, func, free, start, weight, score, top, ticket) in SLOTS:
        ids = [deco_id(room, part, i) for i in range(10)]
        slots.append(dict(room=room, type=typ, part=part, func=func, ids=ids))
        for i in range(10):
            crown = func == OFFLINE_FUNC and i == 9
            lvl = LEVELS if crown else tier_level(start, i)
            if i == 0 and free:
                cur, price = COIN, 0
            elif crown:
                cur, price = COIN, OFFLINE_CROWN_PRICE[part]
            elif i == 9 and ticket:
                cur, price = MONEY, 200 + 20 * start
            else:
                factor = 0.6 if i == 0 else 1.0 + 0.3 * i
                cur, price = COIN, nice(ref_income(lvl) * weight * factor)
            adj = T.TIERS[fam][i]
            name = tuple(deco_name(adj[L], (noun + (T.SLOT_ZH[part],))[L], L) for L in range(len(T.LANGS)))
            if crown:
                value = round(top * OFFLINE_CROWN_VALUE, 2)
            elif func == OFFLINE_FUNC:
                value = round(top * ((i + 1) / 10.0) ** OFFLINE_GRADE_POWER, 2)
            else:
                value = round(top * (i + 1) / 10.0, 2)
            decos.append(dict(id=ids[i], name=name, unlock="0" if i == 0 else ids[i - 1],
                              prev_name=None if i == 0 else decos[-1]["name"], currency=cur, price=price,
                              room=room, part=part, score=score * TIER_SCORE[i], desc=T.TIER_DESC[fam][i],
                              func=func, value=value, icon="deco_%s_icon" % ids[i], level=lvl, tier=i))
    return slots, decos


# ---------------------------------------------------------------- staff
# id, role key, role number, room, obtain type, level of hire, hire minutes, func,
# work %, work gain % per level, base score, score gain per level, serve seconds, idle seconds,
# second outfit bonus (0 = no second outfit)
STAFF = [
    ("fwy_fw1", "Waiter", 0, 1, 0, 1, 0, 7, 10, 5, 10, 4, 2, 90, 6),
    ("fwy_cf1", "Chef", 1, 2, 0, 1, 6, 5, 8, 1, 12, 5, 6, 100, 6),
    ("fwy_sy1", "Cashier", 2, 1, 0, 1, 0, 2, 10, 5, 12, 5, 3, 100, 6),
    ("fwy_xw1", "Washer", 4, 2, 0, 2, 6, 6, 10, 5, 10, 4, 10, 110, 0),
    ("fwy_qj1", "Cleaner", 3, 1, 0, 3, 8, 8, 10, 5, 14, 6, 5, 110, 8),
    ("fwy_fw2", "Waiter", 0, 1, 0, 3, 1.5, 7, 12, 5, 20, 8, 4, 100, 10),
    ("fwy_yb1", "YingBing", 5, 0, 0, 5, 10, 3, 3, 1, 24, 10, 2, 120, 12),
    ("fwy_fw3", "Waiter", 0, 1, 1, 6, 0, 7, 12, 6, 28, 11, 4, 100, 0),
    ("fwy_cf2", "Chef", 1, 2, 0, 7, 10, 5, 4, 1, 34, 14, 6, 120, 16),
    ("fwy_sy2", "Cashier", 2, 1, 1, 8, 0, 2, 15, 6, 40, 16, 3, 110, 0),
    ("fwy_fw4", "Waiter", 0, 1, 0, 6, 2, 7, 15, 6, 48, 20, 4, 120, 0),
    ("fwy_qj2", "Cleaner", 3, 1, 0, 11, 12, 8, 15, 6, 60, 24, 5, 130, 0),
    ("fwy_cf3", "Chef", 1, 2, 0, 13, 14, 5, 5, 1, 75, 30, 6, 140, 0),
    ("fwy_xw2", "Washer", 4, 2, 0, 15, 16, 6, 15, 6, 90, 36, 10, 150, 0),
    ("fwy_fw5", "Waiter", 0, 1, 3, 1, 0, 7, 20, 0, 60, 0, 4, 120, 0),
    ("fwy_cs", "YingBing", 5, 0, 2, 1, 0, 1, 50, 0, 120, 0, 2, 150, 0),
]
# The first waiter and the first cashier: the starting coins hire both, so the restaurant runs
# without a tap from the first seconds (a waiter alone never collects a bill, a cashier alone
# has none to collect). The cashier's first upgrade costs more than the waiter, so buying the
# cheapest thing first hires the waiter before it upgrades the cashier. The first waiter works a
# job in two seconds (it walks to every table three times a guest group): a player who leaves the
# work to it loses less against tapping it.
FIRST_WAITER_PRICE = 1200
FIRST_CASHIER_PRICE = 800
FIRST_CASHIER_UPGRADE = 1400


def build_staff():
    rows = []
    for (sid, role, num, room, get, hire_lvl, minutes, func, work, dwork, score, dscore, serve, idle,
         bonus) in STAFF:
        if get == 0:
            fixed = {"fwy_fw1": FIRST_WAITER_PRICE, "fwy_sy1": FIRST_CASHIER_PRICE}
            hire = fixed.get(sid) or nice(ref_income(hire_lvl) * minutes)
            up, step = nice(hire * 0.6), nice(hire * 0.45)
            if sid == "fwy_sy1":
                up = FIRST_CASHIER_UPGRADE
        else:  # ads, visits and sign-in cost no coins
            hire, up, step = 0, 0, 0
        coins = nice(0.5 * ref_income(hire_lvl))
        awards = "%s,%d,60%%;%s,%d,30%%;%s,%d,10%%" % (COIN, coins, COIN, coins * 3, MONEY, 1 + hire_lvl // 4)
        rows.append(dict(id=sid, role=role, num=num, room=room, get=get, price=hire, speed=100 + 10 * hire_lvl,
                         func=func, work=work, dwork=dwork, idle=idle, awards=awards, score=score,
                         dscore=dscore, serve=serve, up=up, step=step, icon="staff_" + sid,
                         cloth0="cloth_%s_0" % sid, cloth1="cloth_%s_1" % sid if bonus else "",
                         bonus=bonus, text=T.STAFF_TEXT[sid]))
    return rows


# ---------------------------------------------------------------- guests
# id, least and most portions, figure
GUESTS = [
    (1, 1, 1, "guest_student"), (2, 1, 2, "guest_office"), (3, 1, 2, "guest_granny"),
    (4, 2, 3, "guest_builder"), (5, 1, 3, "guest_tourist"), (6, 2, 3, "guest_foodie"),
    (7, 1, 1, "guest_kid"), (8, 1, 2, "guest_teacher"),
    (9, 3, 4, "vip_critic"), (10, 3, 5, "vip_merchant"), (11, 2, 4, "vip_singer"),
    (12, 3, 4, "vip_master"), (13, 2, 5, "vip_star"),
]


# ---------------------------------------------------------------- the progression model
class Model:
    """A player who buys towards the next level's demands, cheapest points first."""

    def __init__(self, dishes, slots, decos, staff):
        self.dishes, self.slots, self.staff = dishes, slots, staff
        self.deco = {d["id"]: d for d in decos}
        self.coins = 2000.0
        self.level = 0  # level index
        self.dish_lv = {d["id"]: (0 if d["id"] in START_MENU else -1) for d in dishes}
        self.slot_tier = {}
        for s in slots:
            first = self.deco[s["ids"][0]]
            self.slot_tier[(s["room"], s["type"])] = 0 if first["price"] == 0 else -1
        self.staff_lv = {s["id"]: -1 for s in staff}
        self.spent = 0.0

    # scores
    def facility(self):
        return sum(self.deco[s["ids"][self.slot_tier[(s["room"], s["type"])]]]["score"]
                   for s in self.slots if self.slot_tier[(s["room"], s["type"])] >= 0)

    def serve(self):
        return sum(s["score"] + lv * s["dscore"] for s in self.staff
                   for lv in [self.staff_lv[s["id"]]] if lv >= 0)

    def food(self):
        return sum(d["scores"][lv] for d in self.dishes for lv in [self.dish_lv[d["id"]]] if lv >= 0)

    def scores(self):
        return (self.facility(), self.serve(), self.food())

    def effect(self, func):
        total = 0.0
        for s in self.slots:
            t = self.slot_tier[(s["room"], s["type"])]
            if t >= 0 and self.deco[s["ids"][t]]["func"] == func:
                total += self.deco[s["ids"][t]]["value"]
        for s in self.staff:
            lv = self.staff_lv[s["id"]]
            if lv >= 0 and s["func"] == func:
                total += (s["work"] + s["dwork"] * lv) / 100.0
        return total

    def income(self):
        """Coins per minute of active play."""
        tables = [self.deco[s["ids"][self.slot_tier[(s["room"], s["type"])]]]["value"]
                  for s in self.slots if s["room"] == 1 and (5 <= s["type"] <= 10 or 19 <= s["type"] <= 26)
                  and self.slot_tier[(s["room"], s["type"])] >= 0]
        owned = [d for d in self.dishes if self.dish_lv[d["id"]] >= 0]
        portions = 4.2
        distinct = min(3.6, len(owned))
        make = sum(d["make"] for d in owned) / len(owned)
        cook = distinct * make * (1 - self.effect(5))
        eat = 5 * (1 - sum(tables) / len(tables))
        waiters = [s for s in self.staff if s["role"] == "Waiter" and self.staff_lv[s["id"]] >= 0]
        cashier = any(s["role"] == "Cashier" and self.staff_lv[s["id"]] >= 0 for s in self.staff)
        if waiters:
            w = sum((s["work"] + s["dwork"] * self.staff_lv[s["id"]]) / 100.0 for s in waiters) / len(waiters)
            job = 4 * (1 - w) + 3
            waiter_cap = len(waiters) * 60.0 / (3 * job)
        else:
            job, waiter_cap = 6, 2.5  # the player taps every bubble
        pay = 6 if cashier else job
        cycle = 16 + cook + eat + 3 * job + pay
        arrival = 6.0 / (1 - self.effect(3))
        groups = min(arrival, len(tables) * 60.0 / cycle, waiter_cap + (2.5 if waiters else 0))
        profit = sum(d["sold"][self.dish_lv[d["id"]]] - d["buy"] for d in owned) / len(owned)
        locked = 0.925 if len(owned) < len(self.dishes) else 1.0
        self.bill = portions * profit * (1 + ACCOUNT[self.level] / 100.0)  # one served table
        self.groups = groups
        return groups * self.bill * locked

    def offline_rate(self):
        return (self.level + 2) ** 3 * (1 + self.effect(1))

    # what can be bought now: (category, points gained, cost, apply)
    def offers(self):
        n = self.level + 1
        out = []
        for s in self.slots:
            key = (s["room"], s["type"])
            nxt = self.slot_tier[key] + 1
            if nxt < 10:
                d = self.deco[s["ids"][nxt]]
                if d["level"] <= n and d["currency"] == COIN:
                    gain = d["score"] - (self.deco[s["ids"][nxt - 1]]["score"] if nxt > 0 else 0)
                    out.append((0, gain, d["price"], ("slot", key, nxt)))
        for s in self.staff:
            lv = self.staff_lv[s["id"]]
            if s["get"] == 0 and lv < 9:
                cost = s["price"] if lv < 0 else s["up"] + lv * s["step"]
                gain = s["score"] if lv < 0 else s["dscore"]
                out.append((1, gain, cost, ("staff", s["id"], lv + 1)))
        for d in self.dishes:
            lv = self.dish_lv[d["id"]]
            if lv < 4 and d["currency"] == COIN:
                cost = d["price"] if lv < 0 else d["upgrade"][lv + 1]
                gain = d["scores"][0] if lv < 0 else d["scores"][lv + 1] - d["scores"][lv]
                out.append((2, gain, cost, ("dish", d["id"], lv + 1)))
        return out

    def investment(self):
        """An empty dining table the player should buy before anything else: more seats
        are more income."""
        offers = self.offers()
        for o in offers:
            if o[3] == ("staff", "fwy_fw1", 0):
                return o  # the first waiter frees the player from tapping every bubble
        for o in offers:
            kind, key, value = o[3]
            if kind == "slot" and value == 0 and key[0] == 1 and (5 <= key[1] <= 10 or 19 <= key[1] <= 26) \
                    and o[2] <= 20 * self.income():
                return o
        return None

    def buy(self, offer):
        kind, key, value = offer[3]
        self.coins -= offer[2]
        self.spent += offer[2]
        if kind == "slot":
            self.slot_tier[key] = value
        elif kind == "staff":
            self.staff_lv[key] = value
        else:
            self.dish_lv[key] = value


def plan_demands(dishes, slots, decos, staff):
    """Plays the planned minutes at each level and takes what the player owns as the
    next level's demands (a little below, so a player who buys differently still fits)."""
    m = Model(dishes, slots, decos, staff)
    maxima = (sum(max(m.deco[i]["score"] for i in s["ids"]) for s in slots),
              sum(s["score"] + 9 * s["dscore"] for s in staff if s["get"] == 0),
              sum(d["scores"][4] for d in dishes if d["currency"] == COIN))
    demands = [(0, 0, 0)]
    for n in range(1, LEVELS):
        budget_time = PLAN_MINUTES[n - 1]
        t = 0.0
        while True:
            sc = m.scores()
            offers = [o for o in m.offers() if o[2] > 0]
            # keep the three scores moving together, relative to what the game holds
            cat = min(range(3), key=lambda c: sc[c] / maxima[c])
            pick = [o for o in offers if o[0] == cat] or offers
            best = m.investment() or min(pick, key=lambda o: o[2] / max(o[1], 1))
            need = best[2] - m.coins
            wait = max(0.0, need / m.income())
            if t + wait > budget_time:
                m.coins += (budget_time - t) * m.income()
                break
            t += wait
            m.coins += wait * m.income()
            m.buy(best)
        sc = m.scores()
        if n == 1:  # the second level asks for the start and the first hire, nothing more
            start = Model(dishes, slots, decos, staff).scores()
            sc = (min(sc[0], start[0]), sc[1], min(sc[2], start[2]))
        eased = tuple(v if v <= 50 else int(v * 0.97) // 5 * 5 for v in sc)
        row = tuple(max(v, before) for v, before in zip(eased, demands[-1]))  # never fall
        if row == demands[-1]:  # and always rise somewhere: a level with nothing more to buy is no level
            row = (row[0] + 5,) + row[1:]
        demands.append(row)
        m.level = n
    return demands


def play(dishes, slots, decos, staff, demands):
    """A player who buys the cheapest missing points; minutes and income per level."""
    m = Model(dishes, slots, decos, staff)
    rows = []
    for n in range(1, LEVELS):
        need = demands[n]
        t = 0.0
        start_spent = m.spent
        inc0 = m.income()
        bill0, groups0 = m.bill, m.groups
        while True:
            sc = m.scores()
            missing = [c for c in range(3) if sc[c] < need[c]]
            if not missing:
                break
            offers = [o for o in m.offers() if o[0] in missing and o[2] > 0]
            if not offers:
                return rows, "dead end at level %d" % n
            best = m.investment() or min(offers, key=lambda o: o[2] / max(min(o[1], need[o[0]] - sc[o[0]]), 1))
            wait = max(0.0, (best[2] - m.coins) / m.income())
            t += wait
            m.coins += wait * m.income()
            m.buy(best)
        rows.append(dict(level=n, minutes=t, income=inc0, bill=bill0, groups=groups0, spent=m.spent - start_spent,
                         offline=m.offline_rate(), scores=m.scores()))
        m.level = n
    return rows, None


# ---------------------------------------------------------------- writing
def nfc(s):
    return unicodedata.normalize("NFC", s)


def write_tsv(path, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for r in rows:
            cells = [nfc(str(c)) for c in r]
            for c in cells:
                assert "\t" not in c and "\n" not in c and "\\" not in c, c
            f.write("\t".join(cells) + "\n")


def deco_name(adj, noun, L):
    """A decoration's name from its grade adjective and its slot noun, in the word order of
    language L."""
    if L == 0:
        return "%s %s" % (adj, noun)
    if L == 1:
        return "%s %s" % (noun, adj)
    return adj + noun


def sheets(lang, dishes, slots, decos, staff, demands):
    L = T.LANGS.index(lang)
    tr = lambda t: T.text(t, L)  # noqa: E731
    out = {}
    out["00-Restaurant"] = [["level", "name", "icon", "account %", "offline hours", "facility score", "serve score",
                             "food score", "coin", "food", "rubbish %", "rubbish fine", "seed weights",
                             "offline award"]]
    for i in range(LEVELS):
        n = i + 1
        f, s, d = demands[i]
        out["00-Restaurant"].append([n, tr(T.LEVEL_TITLE[i]), "level_%d" % (i // 5 + 1), ACCOUNT[i], OFFLINE_H[i],
                                     f, s, d, nice(ref_income(n) * 10), 5 + 5 * (i // 5), RUBBISH_RATE[i],
                                     nice(ref_income(n) * 1.5), ",".join("%g" % r for r in seed_rates(n)),
                                     (i + 2) ** 3])
    head = ["order", "id", "name", "description", "kind", "cuisine", "grade", "buy price"]
    for i in range(5):
        head += ["sold L%d" % (i + 1), "score L%d" % (i + 1)] + (["upgrade to L%d" % (i + 2)] if i < 4 else [])
    out["01-Dish"] = [head + ["make seconds", "unlock currency", "unlock price", "icon"]]
    for d in dishes:
        row = [d["order"], d["id"], tr(d["name"]), tr(d["desc"]), tr(T.FOOD_TYPE[d["kind"]]), tr(T.GROUPS[d["group"]]),
               d["grade"], d["buy"]]
        for i in range(5):
            row += [d["sold"][i], d["scores"][i]] + ([d["upgrade"][i + 1]] if i < 4 else [])
        out["01-Dish"].append(row + [d["make"], d["currency"], d["price"], d["icon"]])
    out["02-DecorationPart"] = [["effect", "slot number (from 1)", "area", "slot"] +
                                ["candidate %d" % (i + 1) for i in range(10)]]
    for s in slots:
        out["02-DecorationPart"].append([tr(T.FUNC_TEXT[s["func"]]), s["type"] + 1, tr(T.ROOM_TEXT[s["room"]]),
                                         s["part"]] + s["ids"])
    out["03-Decoration"] = [["id", "name", "needs", "needs text", "currency", "price", "area", "slot", "score",
                             "description", "effect", "effect %", "icon", "restaurant level"]]
    for d in decos:
        need = tr(T.UNLOCK_NONE) if d["prev_name"] is None else tr(T.UNLOCK_PREV).format(d["prev_name"][L])
        out["03-Decoration"].append([d["id"], d["name"][L], d["unlock"], need, d["currency"], d["price"],
                                     tr(T.ROOM_TEXT[d["room"]]), d["part"], d["score"], tr(d["desc"]),
                                     tr(T.FUNC_TEXT[d["func"]]), int(round(d["value"] * 100)), d["icon"],
                                     d["level"]])
    out["04-Staff"] = [["id", "name", "description", "area", "role", "duty", "obtain,price", "speed", "effect",
                        "effect %", "idle seconds", "idle rewards", "score", "serve seconds", "upgrade price",
                        "upgrade step", "effect gain %", "score gain", "icon", "outfit", "second outfit",
                        "role number"]]
    for s in staff:
        name, desc, duty = s["text"]
        out["04-Staff"].append([s["id"], tr(name), tr(desc), tr(T.ROOM_TEXT[s["room"]]), s["role"], tr(duty),
                                "%d,%d" % (s["get"], s["price"]), s["speed"], tr(T.FUNC_TEXT[s["func"]]), s["work"],
                                s["idle"], s["awards"], s["score"], s["serve"], s["up"], s["step"], s["dwork"],
                                s["dscore"], s["icon"], s["cloth0"], s["cloth1"], s["num"]])
    out["05-Guest"] = [["id", "name", "portions", "figure"]]
    for (gid, lo, hi, res) in GUESTS:
        out["05-Guest"].append([gid, tr(T.GUEST_TEXT[gid]), "%d,%d" % (lo, hi), res])
    out["09-Cloth"] = [["id", "staff", "icon", "service bonus"]]
    for s in staff:
        out["09-Cloth"].append([s["cloth0"], s["id"], s["cloth0"] + "_icon", 0])
        if s["cloth1"]:
            out["09-Cloth"].append([s["cloth1"], s["id"], s["cloth1"] + "_icon", s["bonus"]])
    out["11-Unused"] = []
    out["12-Crop"] = [["restaurant level", "seed name", "id", "ripe seconds", "seed price", "harvest coins"]]
    for i, (lvl, ripe, sold, award) in enumerate(CROPS):
        out["12-Crop"].append([lvl, tr(T.CROP_TEXT[i]), i, ripe, sold, award])
    return out


def ad_levels():
    rows = [["level", "coins per advert"]]
    for n in range(1, LEVELS + 1):
        rows.append([n, nice(ref_income(n) * 8)])
    return rows


def build():
    dishes = build_dishes()
    slots, decos = build_decorations()
    staff = build_staff()
    demands = plan_demands(dishes, slots, decos, staff)
    return dishes, slots, decos, staff, demands


SESSIONS = 2        # play sessions a day in the calendar estimate
SESSION_MIN = 40    # minutes each
GAP_H = 8.0         # hours between sessions (offline reward, capped by the level)


def report():
    dishes, slots, decos, staff, demands = build()
    rows, err = play(dishes, slots, decos, staff, demands)
    total = 0.0
    days = 0.0
    print("| level | needs facility | serve | food | bill per table | tables/min | income/min | offline/min "
          "| cost of the needs | active min | active h total | day |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        total += r["minutes"]
        f, s, d = demands[r["level"]]
        # offline coins earned per day shorten the active time needed
        per_day_online = SESSIONS * SESSION_MIN * r["income"]
        per_day_offline = SESSIONS * min(GAP_H, OFFLINE_H[r["level"] - 1]) * 60 * r["offline"]
        need = r["spent"]
        days += need / (per_day_online + per_day_offline) if need > 0 else 0
        print("| %d→%d | %d | %d | %d | %s | %.1f | %s | %s | %s | %.0f | %.1f | %.1f |" % (
            r["level"], r["level"] + 1, f, s, d, fmt(r["bill"]), r["groups"], fmt(r["income"]),
            fmt(r["offline"]), fmt(r["spent"]),
            r["minutes"], total / 60, days))
    if err:
        print(err)
    return err


def fmt(x):
    for unit, div in (("M", 1e6), ("K", 1e3)):
        if x >= div:
            return "%.1f%s" % (x / div, unit)
    return "%d" % x


def main():
    if "--report" in sys.argv:
        sys.exit(1 if report() else 0)
    dishes, slots, decos, staff, demands = build()
    for lang in T.LANGS:
        for name, rows in sheets(lang, dishes, slots, decos, staff, demands).items():
            write_tsv(os.path.join(ROOT, "design", "sheets", "Config-" + lang, name + ".tsv"), rows)
    write_tsv(os.path.join(ROOT, "design", "sheets", "AdLevel", "00-AdLevel.tsv"), ad_levels())


if __name__ == "__main__":
    main()
