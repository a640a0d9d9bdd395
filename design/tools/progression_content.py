# Rows of the progression sheets: tasks (6), online gifts (7), packs (8),
# sign-in (10), achievements (13) and the ranking bands (14), for both language
# folders. Currency, task type, achievement kind and tab cells are written in
# the Chinese texts the importer maps; descriptions in the folder's language.

COIN, MONEY = "硬币", "粮票"

# ---------------------------------------------------------------- online gifts
# (seconds after the previous gift, currency, amount); 7 a day.
ONLINE = [
    (60, COIN, 300),
    (180, MONEY, 5),
    (300, COIN, 1500),
    (600, COIN, 4000),
    (900, MONEY, 10),
    (1200, COIN, 12000),
    (1800, MONEY, 20),
]


def online_rows():
    return [[i + 1, s, c, n] for i, (s, c, n) in enumerate(ONLINE)]


# ------------------------------------------------------------------ gift packs
# type (row number from 0), EN name, VN name, coins, tickets, times a day
# (-1 = no limit), seconds after the daily reset (timed free gifts), grant
# kind (0 plain, 1 one video first, 2 discount offer first), discount offers a
# day, videos needed. Rows 1, 5, 12, 13 and 15 have the special shapes the mall
# and the offer window expect: 1 a once-a-day video pack, 5 the featured pack,
# 12 the one-time starter gift, 13 the discount pack, 15 the opening offer of
# the quota window; 6-11 are the timed free gifts of the day.
PACKS = [
    (0, "Pocket money", "Tiền tiêu vặt", 3000, 0, -1, 0, 0, 0, 1),
    (1, "Daily ticket bag", "Túi phiếu mỗi ngày", 0, 20, 1, 0, 0, 0, 1),
    (2, "Coin pouch", "Túi xu", 12000, 0, 5, 0, 0, 0, 2),
    (3, "Ticket bundle", "Xấp phiếu ăn", 0, 60, 3, 0, 0, 0, 3),
    (4, "Market day crate", "Thùng hàng phiên chợ", 30000, 30, 3, 0, 0, 0, 4),
    (5, "Chef's treasure chest", "Rương báu của bếp trưởng", 60000, 120, 1, 0, 0, 0, 5),
    (6, "Morning bonus", "Quà buổi sáng", 2000, 0, 1, 600, 0, 0, 0),
    (7, "Tea-time treat", "Quà giờ trà chiều", 0, 10, 1, 1800, 0, 0, 0),
    (8, "Lunch rush bonus", "Quà giờ cơm trưa", 8000, 0, 1, 3600, 0, 0, 0),
    (9, "Supper bonus", "Quà bữa tối", 0, 20, 1, 7200, 0, 0, 0),
    (10, "Night owl bonus", "Quà cú đêm", 20000, 10, 1, 14400, 1, 0, 0),
    (11, "Loyal owner's gift", "Quà chủ quán chăm chỉ", 30000, 30, 1, 28800, 1, 0, 0),
    (12, "Starter gift", "Quà khởi nghiệp", 5000, 50, 1, 0, 0, 0, 0),
    (13, "Flash deal", "Ưu đãi chớp nhoáng", 40000, 80, 2, 0, 2, 1, 2),
    (14, "Ticket crate", "Thùng phiếu ăn", 0, 150, 1, 0, 0, 0, 6),
    (15, "Opening offer", "Ưu đãi khai trương", 50000, 100, 1, 0, 0, 0, 3),
]


def pack_rows(lang):
    rows = []
    for (t, en, vn, coin, food, times, secs, kind, pops, ads) in PACKS:
        rows.append([t, en if lang == "EN" else vn, "%d+%d" % (coin, food), times, secs,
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


def selection_rows(lang):
    rows = []
    for i, (lo, hi, cur, num, emin, emax, rmin, rmax, en, vn) in enumerate(SELECTION):
        rows.append([i + 1, lo, hi, cur, num, emin, emax, rmin, rmax, en if lang == "EN" else vn])
    return rows


# ---------------------------------------------------------------- achievements
OPERATE, PROMOTE, INCENTIVE = "经营", "提升", "激励"

# kind text, tab, [(target, currency, amount, score)], EN pattern, VN pattern
ACHIEVEMENTS = [
    ("招待顾客", OPERATE, [(30, COIN, 1000, 10), (150, COIN, 5000, 20), (500, MONEY, 10, 30),
                       (1500, MONEY, 20, 40), (4000, MONEY, 40, 50)],
     "Serve {0} tables", "Phục vụ {0} bàn"),
    ("银币获取", OPERATE, [(20000, COIN, 1000, 10), (200000, COIN, 8000, 20), (2000000, MONEY, 10, 30),
                       (20000000, MONEY, 20, 40), (200000000, MONEY, 40, 50)],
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


def score_tiers(targets):
    rewards = [(COIN, 1000, 10), (COIN, 5000, 20), (MONEY, 10, 30), (MONEY, 20, 40), (MONEY, 40, 50)]
    return [(t,) + r for t, r in zip(targets, rewards)]


def achievement_rows(lang, totals):
    rows = []
    next_id = 1
    for kind, tab, tiers, en, vn in ACHIEVEMENTS:
        if tiers is None:
            tiers = score_tiers(totals[kind])
        for target, cur, num, score in tiers:
            text = (en if lang == "EN" else vn).format(_group(target, lang))
            rows.append([next_id, text, kind, tab, target, cur, num, score])
            next_id += 1
    return rows


def _group(n, lang):
    s = "{:,}".format(n)
    return s if lang == "EN" else s.replace(",", ".")


def sheets(lang, economy):
    totals = content_totals(economy)
    return [
        ("07-OnLineAward.tsv", ["id", "seconds", "currency", "num"], online_rows()),
        ("08-PayAward.tsv", ["row", "show", "coin+food", "couldBuyTimes", "getTime (s)", "note",
                             "getType", "popTimes", "adTimes"], pack_rows(lang)),
        ("13-Achievement.tsv", ["id", "describe", "achievementType", "type", "target", "currency",
                                "currencyNum", "score"], achievement_rows(lang, totals)),
        ("14-Selection.tsv", ["id", "minScore", "maxScore", "currency", "currencyNum", "minEntryNum",
                              "maxEntryNum", "minRank", "maxRank", "evaluate"], selection_rows(lang)),
    ]


def content_totals(economy):
    # Tiers of the score and head-count achievements, placeholders until the
    # economy sheets are read.
    return {
        "菜品值": [30, 80, 200, 450, 900],
        "员工解锁": [1, 3, 6, 10, 14],
        "员工值": [20, 60, 150, 350, 700],
        "装修值": [50, 150, 400, 900, 1800],
    }
