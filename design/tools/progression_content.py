# Rows of the progression sheets: tasks (6), online gifts (7), packs (8),
# sign-in (10), achievements (13) and the ranking bands (14), for the three language
# folders. Currency, task type, achievement kind and tab cells are written in
# the Chinese texts the importer maps; descriptions in the folder's language.

COIN, MONEY = "硬币", "粮票"
LANGS = ("EN", "VN", "ZH")


def pick(lang, en, vn, zh):
    """The text of folder `lang`."""
    if not zh:
        raise ValueError("no Chinese text beside %r" % en)
    return {"EN": en, "VN": vn, "ZH": zh}[lang]

# ---------------------------------------------------------------- online gifts
# (seconds after the previous gift, currency, amount); 7 a day.
ONLINE = [
    (60, COIN, 20),
    (180, MONEY, 5),
    (300, COIN, 60),
    (600, COIN, 150),
    (900, MONEY, 10),
    (1200, COIN, 400),
    (1800, MONEY, 20),
]


def coins(eco, amount):
    """Coin amounts here are written for an income of 150 coins a minute at
    level 1; the economy's own level-1 income scales them."""
    return nice(amount * nice(eco.income(1) / 150.0))


def online_rows(eco):
    return [[i + 1, s, c, coins(eco, n) if c == COIN else n] for i, (s, c, n) in enumerate(ONLINE)]


# ------------------------------------------------------------------ gift packs
# type (row number from 0), EN name, VN name, coins, tickets, times a day
# (every pack has a limit), seconds after the daily reset (timed free gifts), grant
# kind (0 plain, 1 one video first, 2 discount offer first), discount offers a
# day, videos needed. Rows 1, 5, 12, 13 and 15 have the special shapes the mall
# and the offer window expect: 1 a once-a-day video pack, 5 the featured pack,
# 12 the one-time starter gift, 13 the discount pack, 15 the opening offer of
# the quota window; 6-11 are the timed free gifts of the day.
PACKS = [
    (0, "Pocket money", "Tiền tiêu vặt", 40, 0, 5, 0, 0, 0, 1),
    (1, "Daily ticket bag", "Túi phiếu mỗi ngày", 0, 20, 1, 0, 0, 0, 1),
    (2, "Coin pouch", "Túi xu", 120, 0, 5, 0, 0, 0, 2),
    (3, "Ticket bundle", "Xấp phiếu ăn", 0, 60, 3, 0, 0, 0, 3),
    (4, "Market day crate", "Thùng hàng phiên chợ", 150, 30, 1, 0, 0, 0, 4),
    (5, "Chef's treasure chest", "Rương báu của bếp trưởng", 300, 120, 1, 0, 0, 0, 5),
    (6, "Morning bonus", "Quà buổi sáng", 150, 0, 1, 600, 0, 0, 0),
    (7, "Tea-time treat", "Quà giờ trà chiều", 0, 10, 1, 1800, 0, 0, 0),
    (8, "Lunch rush bonus", "Quà giờ cơm trưa", 600, 0, 1, 3600, 0, 0, 0),
    (9, "Supper bonus", "Quà bữa tối", 0, 20, 1, 7200, 0, 0, 0),
    (10, "Night owl bonus", "Quà cú đêm", 1000, 10, 1, 14400, 1, 0, 0),
    (11, "Loyal owner's gift", "Quà chủ quán chăm chỉ", 1200, 30, 1, 28800, 1, 0, 0),
    (12, "Starter gift", "Quà khởi nghiệp", 150, 50, 1, 0, 0, 0, 0),
    (13, "Flash deal", "Ưu đãi chớp nhoáng", 200, 80, 1, 0, 2, 1, 2),
    (14, "Ticket crate", "Thùng phiếu ăn", 0, 150, 1, 0, 0, 0, 6),
    (15, "Opening offer", "Ưu đãi khai trương", 200, 100, 1, 0, 0, 0, 3),
]


# Chinese names of the packs, by type.
PACK_ZH = {
    0: "零花钱", 1: "每日粮票袋", 2: "银币钱袋", 3: "粮票礼包", 4: "赶集大礼箱", 5: "主厨百宝箱",
    6: "早安礼", 7: "下午茶礼", 8: "午市礼", 9: "晚餐礼", 10: "夜猫子礼", 11: "勤劳老板礼",
    12: "开店礼包", 13: "限时特惠", 14: "粮票大箱", 15: "开业特惠",
}


def pack_rows(lang, eco):
    rows = []
    for (t, en, vn, coin, food, times, secs, kind, pops, ads) in PACKS:
        rows.append([t, pick(lang, en, vn, PACK_ZH.get(t)), "%d+%d" % (coins(eco, coin), food), times, secs,
                     "", kind, pops, ads])
    return rows


# ---------------------------------------------------------------- ranking bands
# (min score, max score (excl.), currency, prize, entrants min/max, rank min/max,
#  EN verdict, VN verdict). The score starts at 10; every claimed achievement
# adds its score (twice with a video), so the top band runs far past the most
# a player can reach.
SELECTION = [
    (0, 50, COIN, 500, 3000, 4000, 2500, 3000, "Just opened. Everyone starts somewhere!",
     "Vừa khai trương. Ai cũng phải bắt đầu từ đâu đó!"),
    (50, 150, COIN, 1500, 3000, 4000, 1500, 2500, "A promising newcomer on the street.",
     "Quán mới đầy triển vọng của con phố."),
    (150, 300, COIN, 4000, 3000, 4000, 800, 1500, "The neighbours are starting to talk about you.",
     "Hàng xóm bắt đầu nhắc đến quán bạn."),
    (300, 550, MONEY, 5, 3000, 4000, 400, 800, "A local favourite!", "Quán quen của cả khu phố!"),
    (550, 900, MONEY, 10, 3000, 4000, 150, 400, "Guests cross town for your cooking.",
     "Khách đi khắp thành phố để ăn món của bạn."),
    (900, 1400, MONEY, 15, 3000, 4000, 50, 150, "One of the best canteens in the city!",
     "Một trong những quán ngon nhất thành phố!"),
    (1400, 2100, MONEY, 25, 3000, 4000, 10, 50, "Food critics queue at your door.",
     "Giới phê bình ẩm thực xếp hàng trước cửa."),
    (2100, 3000, MONEY, 40, 3000, 4000, 2, 10, "A legend of the food street!", "Huyền thoại của phố ẩm thực!"),
    (3000, 999999, MONEY, 60, 3000, 4000, 1, 2, "Number one. Nobody cooks like you!",
     "Số một. Không ai nấu ngon bằng bạn!"),
]


# Chinese verdicts of the bands, in band order.
SELECTION_ZH = [
    "刚刚开张，万事开头难嘛！",
    "街上前途无量的新店。",
    "街坊邻居开始谈论你的店了。",
    "街坊四邻最爱的小店！",
    "食客专程穿过大半个城来吃你的菜。",
    "全城数一数二的好食堂！",
    "美食评论家在你门口排起了长队。",
    "美食街的传奇！",
    "天下第一，谁的手艺都比不上你！",
]


def selection_rows(lang, eco):
    rows = []
    for i, (lo, hi, cur, num, emin, emax, rmin, rmax, en, vn) in enumerate(SELECTION):
        zh = SELECTION_ZH[i] if i < len(SELECTION_ZH) else None
        rows.append([i + 1, lo, hi, cur, coins(eco, num) if cur == COIN else num, emin, emax, rmin, rmax,
                     pick(lang, en, vn, zh)])
    return rows


# ---------------------------------------------------------------- achievements
OPERATE, PROMOTE, INCENTIVE = "经营", "提升", "激励"

# kind text, tab, [(target, currency, amount, score)], EN pattern, VN pattern
ACHIEVEMENTS = [
    ("招待顾客", OPERATE, [(30, COIN, 1000, 10), (150, COIN, 5000, 20), (500, MONEY, 10, 30),
                       (1500, MONEY, 20, 40), (4000, MONEY, 40, 50)],
     "Serve {0} tables", "Phục vụ {0} bàn"),
    ("银币获取", OPERATE, [(10000, COIN, 1000, 10), (100000, COIN, 8000, 20), (1000000, MONEY, 10, 30),
                       (5000000, MONEY, 20, 40), (20000000, MONEY, 40, 50)],
     "Earn {0} coins", "Kiếm được {0} xu"),
    ("解锁菜谱", OPERATE, [(2, COIN, 1000, 10), (5, COIN, 5000, 20), (10, MONEY, 10, 30),
                       (20, MONEY, 20, 40), (30, MONEY, 40, 50)],
     "Buy {0} recipes", "Mua {0} công thức"),
    ("升级菜品", OPERATE, [(3, COIN, 1000, 10), (10, COIN, 5000, 20), (30, MONEY, 10, 30),
                       (60, MONEY, 20, 40), (100, MONEY, 40, 50)],
     "Upgrade dishes {0} times", "Nâng cấp món ăn {0} lần"),
    ("菜品值", OPERATE, None, "Reach a food score of {0}", "Đạt {0} điểm món ăn"),
    ("员工解锁", PROMOTE, None, "Hire {0} staff members", "Tuyển {0} nhân viên"),
    ("员工升级", PROMOTE, [(3, COIN, 1000, 10), (15, COIN, 5000, 20), (40, MONEY, 10, 30),
                       (80, MONEY, 20, 40), (150, MONEY, 40, 50)],
     "Upgrade staff {0} times", "Nâng cấp nhân viên {0} lần"),
    ("员工值", PROMOTE, None, "Reach a service score of {0}", "Đạt {0} điểm phục vụ"),
    ("解锁家具", PROMOTE, [(3, COIN, 1000, 10), (10, COIN, 5000, 20), (25, MONEY, 10, 30),
                       (50, MONEY, 20, 40), (90, MONEY, 40, 50)],
     "Buy {0} decorations", "Mua {0} món trang trí"),
    ("装修值", PROMOTE, None, "Reach a facility score of {0}", "Đạt {0} điểm cơ sở"),
    ("广告次数", INCENTIVE, [(3, COIN, 2000, 10), (10, MONEY, 10, 20), (20, MONEY, 20, 30),
                        (40, MONEY, 30, 40), (60, MONEY, 50, 50)],
     "Watch {0} videos", "Xem {0} video"),
    ("累计登陆", INCENTIVE, [(1, COIN, 1000, 10), (2, COIN, 3000, 15), (3, MONEY, 10, 20),
                        (4, MONEY, 15, 25), (5, MONEY, 20, 30), (6, MONEY, 25, 35), (7, MONEY, 40, 50)],
     "Log in on {0} days", "Đăng nhập {0} ngày"),
    ("在线时长", INCENTIVE, [(10, COIN, 1000, 10), (30, COIN, 3000, 20), (60, MONEY, 10, 30),
                        (120, MONEY, 20, 40), (240, MONEY, 30, 45), (480, MONEY, 50, 50)],
     "Play for {0} minutes", "Chơi {0} phút"),
]


# Texts of a first tier whose target is 1.
FIRST_TIER = {
    "员工解锁": ("Hire your first staff member", "Tuyển nhân viên đầu tiên", "招募第一名员工"),
    "累计登陆": ("Log in for the first time", "Đăng nhập lần đầu", "首次登录"),
}


# Chinese patterns of the achievements, by kind.
ACHIEVEMENT_ZH = {
    "招待顾客": "招待{0}桌客人", "银币获取": "赚取{0}银币", "解锁菜谱": "购买{0}个菜谱",
    "升级菜品": "升级菜品{0}次", "菜品值": "美食评分达到{0}", "员工解锁": "招募{0}名员工",
    "员工升级": "升级员工{0}次", "员工值": "服务评分达到{0}", "解锁家具": "购买{0}件装饰",
    "装修值": "设施评分达到{0}", "广告次数": "观看{0}次视频", "累计登陆": "累计登录{0}天",
    "在线时长": "累计在线{0}分钟",
}


def score_tiers(targets):
    rewards = [(COIN, 1000, 10), (COIN, 5000, 20), (MONEY, 10, 30), (MONEY, 20, 40), (MONEY, 40, 50)]
    return [(t,) + r for t, r in zip(targets, rewards)]


def achievement_rows(lang, totals, eco):
    rows = []
    next_id = 1
    for kind, tab, tiers, en, vn in ACHIEVEMENTS:
        if tiers is None:
            tiers = score_tiers(totals[kind])
        for target, cur, num, score in tiers:
            if cur == COIN:
                num = coins(eco, num)
            if kind == "银币获取":
                target = min(coins(eco, target), 2000000000)
            if target == 1 and kind in FIRST_TIER:
                text = pick(lang, *FIRST_TIER[kind])
            else:
                text = pick(lang, en, vn, ACHIEVEMENT_ZH.get(kind)).format(_group(target, lang))
            rows.append([next_id, text, kind, tab, target, cur, num, score])
            next_id += 1
    return rows


def _group(n, lang):
    s = "{:,}".format(n)
    return s.replace(",", ".") if lang == "VN" else s



# ---------------------------------------------------------------- economy view
class Economy:
    """The rows of the economy sheets of one language folder that the
    progression needs (read only)."""

    def __init__(self, sheets):
        self.levels = sheets["00-Restaurant"]
        self.dishes = sheets["01-Dish"]
        self.slots = sheets["02-DecorationPart"]
        self.decos = {r[0]: r for r in sheets["03-Decoration"]}
        self.deco_order = [r[0] for r in sheets["03-Decoration"]]
        self.staff = sheets["04-Staff"]
        self.cloth = {r[0]: r for r in sheets["09-Cloth"]}

    # level number n (1-based) -> demands to reach it
    def demand(self, n):
        r = self.levels[n - 1]
        return int(r[5]), int(r[6]), int(r[7])

    def max_level(self):
        return len(self.levels)

    def income(self, n):
        """Coins a minute expected at level n: the level row's coin column is ten
        minutes of it."""
        return int(self.levels[min(n, len(self.levels)) - 1][8]) / 10.0

    def deco_price(self, did):
        return int(self.decos[did][5])

    def deco_level(self, did):
        return int(self.decos[did][13])

    def deco_is_coin(self, did):
        return self.decos[did][4] == COIN

    def free_decos(self):
        return {d for d in self.deco_order if self.deco_price(d) == 0}

    def start_facility(self):
        free = self.free_decos()
        total = 0
        for slot in self.slots:
            first = slot[4]
            if first in free:
                total += int(round(float(self.decos[first][8])))
        return total

    def staff_get(self, row):
        return int(row[6].split(",")[0])

    def staff_price(self, row):
        return int(row[6].split(",")[1])


def nice(x):
    if x <= 0:
        return 0
    if x < 100:
        return max(5, int(round(x / 5.0)) * 5)
    digits = len(str(int(x)))
    e = 10 ** max(digits - 2, 0)
    return int(round(x / e)) * e


# ---------------------------------------------------------------- tasks
TASK_TEXT = {
    "first_waiter": ("Hire your first waiter, {0}", "Tuyển người phục vụ đầu tiên: {0}", "招募第一位服务员：{0}"),
    "解锁员工": ("Hire {0}", "Tuyển {0}", "招募{0}"),
    "解锁装饰": ("Buy the {0}", "Mua {0}", "购买{0}"),
    "招待顾客": ("Serve {0} tables", "Phục vụ {0} bàn", "招待{0}桌客人"),
    "购买菜谱": ("Buy {0} recipes in the recipe shop", "Mua {0} công thức ở cửa hàng công thức", "在菜谱商店购买{0}个菜谱"),
    "购买菜谱1": ("Buy a recipe in the recipe shop", "Mua một công thức ở cửa hàng công thức", "在菜谱商店购买一个菜谱"),
    "升级菜品": ("Upgrade dishes {0} times", "Nâng cấp món ăn {0} lần", "升级菜品{0}次"),
    "升级菜品1": ("Upgrade a dish on the menu", "Nâng cấp một món trong thực đơn", "升级菜单上的一道菜"),
    "升级员工": ("Upgrade staff {0} times", "Nâng cấp nhân viên {0} lần", "升级员工{0}次"),
    "升级员工1": ("Upgrade a staff member", "Nâng cấp một nhân viên", "升级一名员工"),
    "招聘员工": ("Have {0} staff members", "Có {0} nhân viên", "拥有{0}名员工"),
    "拥有菜品": ("Have {0} dishes on the menu", "Có {0} món trong thực đơn", "菜单上拥有{0}道菜"),
    "装饰评分": ("Reach a facility score of {0}", "Đạt {0} điểm cơ sở", "设施评分达到{0}"),
    "服务评分": ("Reach a service score of {0}", "Đạt {0} điểm phục vụ", "服务评分达到{0}"),
    "美食评分": ("Reach a food score of {0}", "Đạt {0} điểm món ăn", "美食评分达到{0}"),
    "星级达到": ("Raise the restaurant to level {0}", "Nâng nhà hàng lên cấp {0}", "餐厅达到{0}星级"),
}

SERVICE_PLAN = [3, 10, 15, 20, 30, 40, 50, 60, 80, 100, 120, 150, 180, 200, 240, 280, 320, 360, 400, 450]
# What each level's block asks besides hiring, decorating and the demands, in turn.
EXTRA_PLAN = ["购买菜谱", "升级员工", "升级菜品", "拥有菜品", "升级员工", "购买菜谱", "升级菜品", "招聘员工"]


def extra_count(kind, level, eco, hired, asked):
    """The target of a block's extra task, growing with the level."""
    if kind == "购买菜谱":
        return 1 if level < 6 else 2 if level < 14 else 3
    if kind in ("升级员工", "升级菜品"):
        return 2 + level // 2
    if kind == "拥有菜品":
        coin_dishes = sum(1 for r in eco.dishes if r[23] == COIN)
        return min(coin_dishes, 10 + int(round(level * 0.8)))
    return len(hired)


def plan_tasks(eco):
    """The chain as (type text, target, text key, name cell index or None, reward
    currency, reward amount, name ref). Names are filled per language later."""
    staff = list(eco.staff)
    first = staff[0]
    hired = {first[0]}
    owned = set(eco.free_decos())
    used_slots = []
    tasks = []

    def reward(level, minutes, currency=COIN):
        if currency == MONEY:
            return MONEY, minutes
        return COIN, nice(eco.income(level) * minutes)

    def add(kind, target, key, ref, level, minutes, currency=COIN):
        cur, num = reward(level, minutes, currency)
        tasks.append(dict(kind=kind, target=target, key=key, ref=ref, cur=cur, num=num, level=level))

    def next_staff(level):
        # the cheapest coin staff member not hired yet, within reach; staff that only
        # a video hires stay optional, so the chain never asks for one
        cands = [r for r in staff if r[0] not in hired and eco.staff_get(r) == 0]
        cands.sort(key=lambda r: (eco.staff_price(r), staff.index(r)))
        budget = 40 * eco.income(level)
        for r in cands:
            if eco.staff_price(r) <= budget:
                return r
        return None

    def chain(d):
        """d and the decorations that must be owned before it, not owned yet."""
        out = []
        while d != "0" and d not in owned:
            out.append(d)
            d = eco.decos[d][2]
        return out

    def next_deco(level):
        # a new seat (a table or bench that was not there) first, else the
        # finest piece whose whole unlock chain fits in about 45 minutes of income
        budget = 45 * eco.income(level)
        cands = []
        for d in eco.deco_order:
            if d in owned or not eco.deco_is_coin(d) or eco.deco_level(d) > level:
                continue
            need = chain(d)
            cost = sum(eco.deco_price(x) for x in need)
            if cost > budget or not all(eco.deco_is_coin(x) for x in need):
                continue
            part = (eco.decos[d][6], eco.decos[d][7])
            recent = part in used_slots[-4:]
            seat = eco.decos[d][2] == "0"
            cands.append((recent, not seat, -eco.deco_price(d) if not seat else eco.deco_price(d), d))
        if not cands:
            return None
        cands.sort()
        d = cands[0][3]
        owned.update(chain(d))
        used_slots.append((eco.decos[d][6], eco.decos[d][7]))
        return d

    # level 1: the first minutes
    add("解锁员工", first[0], "first_waiter", ("staff", first[0]), 1, 3)
    add("招待顾客", SERVICE_PLAN[0], "招待顾客", None, 1, 3)
    d = next_deco(1)
    add("解锁装饰", d, "解锁装饰", ("deco", d), 1, 4)
    add("升级菜品", 1, "升级菜品1", None, 1, 3)
    s = next_staff(1)
    hired.add(s[0])
    add("解锁员工", s[0], "解锁员工", ("staff", s[0]), 1, 4)
    add("招待顾客", SERVICE_PLAN[1], "招待顾客", None, 1, 4)

    start = (eco.start_facility(), 0, 0)
    shown = list(start)
    extra = 0
    asked = []
    for level in range(1, eco.max_level()):
        nxt = level + 1
        if level > 1:
            s = next_staff(level)
            if s is not None:
                hired.add(s[0])
                add("解锁员工", s[0], "解锁员工", ("staff", s[0]), level, 4)
            d = next_deco(level)
            if d is not None:
                add("解锁装饰", d, "解锁装饰", ("deco", d), level, 4)
            add("招待顾客", SERVICE_PLAN[min(level, len(SERVICE_PLAN) - 1)], "招待顾客", None, level, 3)
            kind = EXTRA_PLAN[extra % len(EXTRA_PLAN)]
            extra += 1
            count = extra_count(kind, level, eco, hired, asked)
            asked.append(kind)
            key = kind + "1" if count == 1 and kind + "1" in TASK_TEXT else kind
            add(kind, count, key, None, level, 3)
            if level % 3 == 0:
                d = next_deco(level)
                if d is not None:
                    add("解锁装饰", d, "解锁装饰", ("deco", d), level, 4)
        if level == 1:
            add("购买菜谱", 1, "购买菜谱1", None, 1, 5, MONEY)
        want = eco.demand(nxt)
        for i, kind in enumerate(("装饰评分", "服务评分", "美食评分")):
            if want[i] > shown[i]:
                add(kind, want[i], kind, None, level, 3)
                shown[i] = want[i]
        add("星级达到", nxt, "星级达到", None, level, 5 + 2 * level, MONEY)
    return tasks


def task_rows(lang, eco, plan):
    rows = []
    for i, t in enumerate(plan):
        pattern = pick(lang, *TASK_TEXT[t["key"]])
        if t["ref"] is None:
            text = pattern.format(_group(t["target"], lang))
        elif t["ref"][0] == "staff":
            name = next(r[1] for r in eco.staff if r[0] == t["ref"][1])
            text = pattern.format(name)
        else:
            text = pattern.format(eco.decos[t["ref"][1]][1])
        rows.append([i + 1, text, t["kind"], t["target"], t["cur"], t["num"]])
    return rows


# ---------------------------------------------------------------- sign-in
# Five weeks of seven days; the last week repeats for ever, so it only pays
# currencies (a staff reward must never repeat: it hires at level 0).
# ("coin", n), ("money", n), ("outfit", k) = the second outfit of the k-th staff
# row that has one, ("staff", None) = the staff member given by the sign-in.
SIGN_PLAN = [
    [("coin", 300), ("money", 10), ("coin", 600), ("money", 10), ("coin", 1000), ("money", 15), ("outfit", 0)],
    [("coin", 1000), ("money", 15), ("coin", 1500), ("outfit", 1), ("coin", 2500), ("money", 20), ("staff", None)],
    [("coin", 1500), ("money", 20), ("outfit", 2), ("money", 20), ("coin", 3000), ("money", 25), ("outfit", 3)],
    [("coin", 2500), ("money", 25), ("outfit", 4), ("money", 25), ("outfit", 5), ("money", 30), ("outfit", 6)],
    [("coin", 3000), ("money", 25), ("coin", 6000), ("money", 30), ("coin", 10000), ("money", 40), ("money", 60)],
]


def signin_rows(eco):
    seconds = [r[20] for r in eco.staff if r[20]]
    given = [r[0] for r in eco.staff if eco.staff_get(r) == 3]
    rows = []
    for week in SIGN_PLAN:
        for kind, arg in week:
            if kind == "coin":
                rows.append([len(rows), COIN, coins(eco, arg)])
            elif kind == "money":
                rows.append([len(rows), MONEY, arg])
            elif kind == "outfit":
                rows.append([len(rows), seconds[arg % len(seconds)], 1])
            else:
                rows.append([len(rows), given[0], 1])
    return rows


# ---------------------------------------------------------------- sheets
def score_totals(eco):
    top = eco.max_level()
    picks = [n for n in (3, 6, 9, 13, 17) if n <= top]
    return {
        "装修值": [eco.demand(n)[0] for n in picks],
        "员工值": [eco.demand(n)[1] for n in picks],
        "菜品值": [eco.demand(n)[2] for n in picks],
        "员工解锁": [1, 3, 6, 9, 12],
    }


TASK_TYPES = ("解锁装饰", "解锁员工", "招待顾客", "购买菜谱", "装饰评分", "升级菜品", "招聘员工", "星级达到",
              "拥有菜品", "升级员工", "服务评分", "美食评分")


def check(eco, plan, signin):
    """What the game needs of these rows: raises ValueError naming the fault."""
    kinds = {t["kind"] for t in plan}
    missing = [k for k in TASK_TYPES if k not in kinds]
    if missing or len(plan) < 60:
        raise ValueError("task chain: %d tasks, missing types %s" % (len(plan), missing))
    staff = {r[0]: r for r in eco.staff}
    for i, t in enumerate(plan):
        if t["kind"] == "解锁员工":
            if t["target"] not in staff or eco.staff_get(staff[t["target"]]) != 0:
                raise ValueError("task %d: %s is not a staff member coins can hire" % (i + 1, t["target"]))
        if t["kind"] == "解锁装饰":
            if t["target"] not in eco.decos or eco.deco_level(t["target"]) > t["level"]:
                raise ValueError("task %d: %s cannot be bought at level %d" % (i + 1, t["target"], t["level"]))
        if t["kind"] == "星级达到" and t["target"] > eco.max_level():
            raise ValueError("task %d: level %d does not exist" % (i + 1, t["target"]))
    if len(signin) % 7 or len(signin) < 28:
        raise ValueError("sign-in: %d rows, want whole weeks, at least four" % len(signin))
    last_week = signin[-7:]
    for r in signin:
        kind = r[1]
        if len(kind) <= 2:
            if kind not in (COIN, MONEY):
                raise ValueError("sign-in row %d: unknown currency %s" % (r[0], kind))
        elif kind.startswith("cloth"):
            if kind not in eco.cloth:
                raise ValueError("sign-in row %d: unknown outfit %s" % (r[0], kind))
        elif kind not in staff or eco.staff_get(staff[kind]) != 3:
            raise ValueError("sign-in row %d: %s is not a sign-in staff member" % (r[0], kind))
        elif r in last_week:
            raise ValueError("sign-in row %d: the last week repeats; a staff reward would re-hire" % r[0])
    if not any(len(r[1]) > 2 and not r[1].startswith("cloth") for r in signin):
        raise ValueError("sign-in: no staff member")


def sheets(lang, eco, numbers):
    """The sheets of folder `lang`: names from its own economy sheets `eco`, every number from
    `numbers` (the English folder's), so the folders cannot disagree."""
    plan = plan_tasks(numbers)
    check(numbers, plan, signin_rows(numbers))
    return [
        ("06-Task.tsv", ["id", "describe", "type", "target", "currency", "currencyNum"],
         task_rows(lang, eco, plan)),
        ("07-OnLineAward.tsv", ["id", "seconds", "currency", "num"], online_rows(numbers)),
        ("08-PayAward.tsv", ["row", "show", "coin+food", "couldBuyTimes", "getTime (s)", "note",
                             "getType", "popTimes", "adTimes"], pack_rows(lang, numbers)),
        ("10-SignIn.tsv", ["day", "type", "num"], signin_rows(numbers)),
        ("13-Achievement.tsv", ["id", "describe", "achievementType", "type", "target", "currency",
                                "currencyNum", "score"], achievement_rows(lang, score_totals(numbers), numbers)),
        ("14-Selection.tsv", ["id", "minScore", "maxScore", "currency", "currencyNum", "minEntryNum",
                              "maxEntryNum", "minRank", "maxRank", "evaluate"], selection_rows(lang, numbers)),
    ]
