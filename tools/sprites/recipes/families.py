"""Dishes, meals, staff portraits and outfits, guests and visitors, crops, currencies, game UI
and side-game pieces."""
from common import (canvas, whole, rect, ellipse, circle, ring, bar, tri, star, poly, bubble, emoji, emoji_c, text, nested,
                    load_table, fit_box, box)
from figures import Look, figure_set, FW, FH


def a(c, pct):
    return "%s@%d" % (c, pct)


# ---- dishes -----------------------------------------------------------------------------

DISH_EMOJI = {
    "c_myss": "🍜", "c_hgr": "🥓", "c_gbjd": "🍗", "c_mpdf": "🧈", "c_szy": "🐟", "c_hgpt": "🍲",
    "h_dfg": "🧈", "h_ccs": "🎋", "h_hsxj": "🍄", "h_cgy": "🐟", "h_hsr": "🍖", "h_hzj": "🏔️",
    "jz_xhcy": "🐟", "jz_njky": "🦆", "jz_dpr": "🍖", "jz_lzt": "🧆", "jz_ljxr": "🦐", "jz_jhj": "🐔",
    "js_kl": "🥤", "js_tgy": "🍵", "js_smt": "🧃", "js_hj": "🍶", "js_dhp": "🫖", "js_mtj": "🍾",
    "l_cd": "🥬", "l_tcly": "🐠", "l_jzdc": "🥘", "l_csly": "🥒", "l_ybdx": "🥣", "l_fdkb": "🍱",
    "my_yscx": "🥦", "my_se": "🪿", "my_dzxlp": "🥟", "my_bqj": "🐓", "my_cs": "🍖", "my_fts": "🍲",
    "my_rzjm": "🐖",
    "x_zjd": "🥚", "x_ncr": "🌶️", "x_djyt": "🐟", "x_hsr": "🥩", "x_lrcs": "🥓", "x_dtyx": "🎣",
    "zs_mf": "🍚", "zs_mt": "🥯", "zs_jz": "🥟", "zs_ddm": "🍝", "zs_yzcf": "🍛", "zs_xhb": "🦀",
}
# A garnish tells apart dishes that share a main emoji.
DISH_SIDE = {
    "c_szy": "🌶️", "h_cgy": "🌿", "jz_xhcy": "🍋", "x_djyt": "🌶️", "h_dfg": "🍄", "c_mpdf": "🌶️",
    "jz_dpr": "🍶", "h_hsr": "🍚", "my_cs": "🍯", "my_dzxlp": "🍵", "zs_jz": "🥢", "c_hgr": "🧄", "x_lrcs": "🧄",
    "c_hgpt": "🌶️", "my_fts": "🐚",
}
RIM = {1: "silver", 2: "leaf", 3: "sky", 4: "plum", 5: "gold", 6: "cherry"}
DISH = 120


def dish_icon(emo, grade, side=None, drink=False):
    rim = RIM.get(grade, "silver")
    L = [circle(60, 62, 56, a("ink", 18)),
         circle(60, 58, 56, ["white", "paper"], gradient="radial", outline=rim, outlineWidth=7),
         ring(14, 12, 92, 92, a(rim, 35), 3)]
    if drink:  # a coaster instead of a plate
        L[1] = circle(60, 58, 56, ["cream", "wheat"], gradient="radial", outline=rim, outlineWidth=7)
    L.append(emoji_c(emo, 60, 56, 76))
    if side:
        L.append(emoji_c(side, 94, 88, 34))
    if grade >= 5:
        L.append(star(4, 2, 28, 28, ["butter", "honey"], outline="caramel", outlineWidth=2))
    return {"size": DISH, "layers": L}


def dishes():
    out = {}
    for d in load_table("Dish"):
        out[d["dishIcon"]] = dish_icon(DISH_EMOJI.get(d["id"], "🍽️"), d["level"], DISH_SIDE.get(d["id"]),
                                       d["foodType"] == 1)
    # Meals served on a table ("can1" + "_" + 1..4), and the empty dishes left after eating.
    # Each meal: (emoji, centre x, size), back to front.
    meals = [[("🥢", 140, 50), ("🍜", 80, 76)],
             [("🍵", 146, 46), ("🍚", 48, 60), ("🥗", 100, 62)],
             [("🍤", 136, 56), ("🥟", 70, 70)],
             [("🥤", 150, 50), ("🍚", 106, 52), ("🍲", 56, 66)]]
    for i, m in enumerate(meals, 1):
        L = [ellipse(4, 52, 172, 56, a("ink", 18)), rect(4, 40, 172, 60, ["caramel", "brown"], radius=22,
                                                       outline="cocoa", outlineWidth=3)]
        for e, x, size in m:
            L.append(emoji_c(e, x, 66 - size / 2 + 8, size))
        out["can1_%d" % i] = {"size": [180, 110], "layers": L}
    out["can1_empty"] = {"size": [180, 110], "layers": [
        ellipse(4, 52, 172, 56, a("ink", 18)),
        rect(4, 40, 172, 60, ["caramel", "brown"], radius=22, outline="cocoa", outlineWidth=3),
        ellipse(24, 36, 70, 34, "white", outline="silver", outlineWidth=3),
        ellipse(86, 40, 70, 34, "white", outline="silver", outlineWidth=3),
        emoji_c("🥢", 140, 40, 40), rect(40, 48, 20, 6, a("caramel", 50), radius=3)]}
    return out


# ---- staff ------------------------------------------------------------------------------

ROLES = {  # typeIcon -> (card colour, watermark, tool)
    0: ("peach", "🍽️", "🍽️"),   # waiter: tray
    1: ("butter", "🍳", "🍳"),   # chef: wok
    2: ("mint", "🧮", "🧮"),     # cashier: abacus
    3: ("sky", "🧹", "🧹"),      # cleaner: broom
    4: ("glass", "🫧", "🧽"),    # washer: bowls and sponge
    5: ("pink", "🛎️", "🙇"),     # greeter: a bow
}
TIERS = [("stone", "silver"), ("bronze", "bronzedark"), ("silver", "steeldark"), ("gold", "honey")]

STAFF = {  # id -> (head, everyday top, festival top)
    "fwy_fw1": ("👩", "tomato", "cherry"),
    "fwy_fw2": ("👨", "teal", "cherry"),
    "fwy_fw3": ("👩‍🦱", "berry", "cherry"),
    "fwy_fw4": ("🧔", "navy", "cherry"),
    "fwy_fw5": ("👱‍♀️", "orange", "cherry"),
    "fwy_cf1": ("👨‍🍳", "white", "cherry"),
    "fwy_cf2": ("👩‍🍳", "white", "cherry"),
    "fwy_cf3": ("🧑‍🍳", "cream", "cherry"),
    "fwy_sy1": ("👩‍💼", "plum", "cherry"),
    "fwy_sy2": ("👨‍💼", "charcoal", "cherry"),
    "fwy_xw1": ("🧑", "sky", "cherry"),
    "fwy_xw2": ("👵", "mint", "cherry"),
    "fwy_qj1": ("🧒", "leaf", "cherry"),
    "fwy_qj2": ("👨‍🦲", "caramel", "cherry"),
    "fwy_yb1": ("🙋‍♂️", "honey", "cherry"),
    "fwy_cs": ("👲", "cherry", "cherry"),
}
PROPS = {0: "🍽️", 1: None, 2: None, 3: "🧹", 4: "🧽", 5: None}


def staff_portrait(head, top, role):
    card, _, _ = ROLES[role]
    return {"size": 128, "layers": [
        circle(64, 64, 62, ["cream", card], gradient="radial", outline="caramel", outlineWidth=5),
        ellipse(30, 86, 68, 36, top, outline=a("ink", 40), outlineWidth=2),
        tri(52, 86, 24, 16, "white", "down"),
        emoji_c(head, 64, 58, 80)]}


def staff():
    rows = load_table("Staff")
    clothes = {c["id"]: c for c in load_table("Cloth")}
    out, outfits = {}, {}
    for s in rows:
        head, everyday, festival = STAFF.get(s["id"], ("🧑", "tomato", "cherry"))
        role = s["typeIcon"]
        out[s["icon"]] = staff_portrait(head, everyday, role)
        for cid in [s["defaultCloth"]] + ([s["cloth"]] if s["cloth"] else []):
            fest = cid.endswith("_1")
            god = s["id"] == "fwy_cs"
            if god:
                look = Look(head, "cherry", robe=True, sash="gold", trim="gold", vip=True, prop="🧧", shoes="cocoa")
            elif fest:
                look = Look(head, festival, bottom="ink", sash="gold", trim="gold", collar="gold",
                            prop=PROPS[role])
            else:
                look = Look(head, everyday, apron="cream", collar="tomato", prop=PROPS[role])
            outfits.update(figure_set(cid, look, seated=False))
            icon = clothes[cid]["icon"] if cid in clothes else cid + "_icon"
            outfits[icon] = {"size": 128, "layers": [
                rect(4, 4, 120, 120, ["cream", "gold" if fest or god else "wheat"], radius=24,
                     outline="gold" if fest or god else "caramel", outlineWidth=6),
                # The whole figure inside the frame, feet clear of its bottom edge.
                nested(cid + "_body", 30, 12, 68, 110),
                emoji_c(head, 64, 39, 44)]}
    # Role cards, tool badges by tier and photo frames by tier.
    for k, (card, mark, tool) in ROLES.items():
        out["staff_Bg%d" % k] = {"size": [200, 240], "layers": [
            rect(0, 0, 200, 240, ["cream", card], radius=28, outline="caramel", outlineWidth=5),
            emoji(mark, 100, 130, 96, 96, opacity=0.22)]}
        for t, (fill, edge) in enumerate(TIERS):
            out["staff_icon%d_%d" % (k, t)] = {"size": 72, "layers": [
                circle(36, 36, 34, [fill, edge], gradient="radial", outline="white", outlineWidth=3, shadow=True),
                emoji(tool, 12, 12, 48, 48, gray=t == 0)]}
    for t, (fill, edge) in enumerate(TIERS):
        out["staff_border%d" % t] = {"size": 200, "slice": 40, "layers": [
            rect(2, 2, 196, 196, "clear", radius=30, outline=edge, outlineWidth=14),
            rect(6, 6, 188, 188, "clear", radius=26, outline=fill, outlineWidth=8)]}
    return out, outfits


# ---- guests and visitors ----------------------------------------------------------------

GUESTS = {
    "guest_student": Look("🧑‍🎓", "sky", bottom="navy", prop="📚"),
    "guest_office": Look("🧑‍💼", "charcoal", bottom="charcoal", collar="white", prop="💼"),
    "guest_granny": Look("👵", "plum", bottom="berry", robe=True, prop="👜"),
    "guest_builder": Look("👷", "orange", bottom="navy", sash="butter"),
    "guest_tourist": Look("🧑", "teal", bottom="wheat", prop="📷"),
    "guest_foodie": Look("😋", "honey", bottom="cocoa", prop="🍡", head_scale=0.78),
    "guest_kid": Look("🧒", "tomato", bottom="sky", scale=0.78, prop="🎈"),
    "guest_teacher": Look("👴", "brown", bottom="cocoa", collar="cream", prop="📖"),
    "vip_critic": Look("🧐", "ink", bottom="ink", collar="white", vip=True, prop="📝", head_scale=0.78),
    "vip_merchant": Look("🤑", "teal", robe=True, trim="gold", vip=True, prop="💰", head_scale=0.78),
    "vip_singer": Look("🧑‍🎤", "berry", robe=True, sash="gold", vip=True, prop="🪭"),
    "vip_master": Look("🧔", "ink", bottom="ink", belt="tomato", vip=True),
    "vip_star": Look("😎", "pink", bottom="white", trim="gold", vip=True, prop="🌟", head_scale=0.78),
}
VISITORS = {
    "visitor_caishen": Look("👲", "cherry", robe=True, sash="gold", trim="gold", vip=True, prop="💰"),
    "visitor_checker": Look("🕵️", "caramel", bottom="cocoa", collar="cream", prop="📋"),
    "visitor_saleman": Look("🧑‍🌾", "leaf", bottom="brown", apron="wheat", prop="🌱"),
    "visitor_thief": Look("🥷", "ink", bottom="ink", prop="💰"),
}


def figures():
    out = {}
    rows = load_table("Guest")
    for g in rows:
        out.update(figure_set(g["res"], GUESTS.get(g["res"], Look("🧑", "tomato"))))
    for name, look in VISITORS.items():
        out.update(figure_set(name, look, seated=False))
    # Special-customer pictures of the home screen and its window: 101 the waiting visitor,
    # 102 the crowd the advertisement brought, 103..107 the special guests one may grab.
    heads = {101: ("🤵", "honey"), 102: ("🎉", "cherry"), 103: ("🧐", "plum"), 104: ("🤑", "gold"),
             105: ("🧑‍🎤", "berry"), 106: ("🧔", "teal"), 107: ("😎", "pink")}
    for n, (e, c) in heads.items():
        out["headicon_%d" % n] = {"size": 128, "layers": [
            circle(64, 64, 60, ["cream", c], gradient="radial", outline="gold", outlineWidth=6, shadow=True),
            emoji_c(e, 64, 64, 84)]}
    # Speech bubbles of idling staff ("popo" + 0..2).
    for i, e in enumerate(["💤", "🎵", "📱"]):
        out["popo%d" % i] = {"size": [110, 100], "layers": [
            bubble(2, 2, 106, 96, "white", outline="caramel", outlineWidth=4, radius=30, tailSize=20, tailAt=0.3),
            emoji_c(e, 55, 42, 56)]}
    return out


# ---- crops ------------------------------------------------------------------------------

CROP_EMOJI = ["🥬", "🧅", "🌶️", "🍅", "🍆", "🎃", "🪷", "🌿"]
CROP_COLOUR = ["leaf", "wheat", "tomato", "cherry", "plum", "orange", "pink", "teal"]


def crops():
    out = {}
    for c in load_table("Crop"):
        i = c["id"]
        e = CROP_EMOJI[i % len(CROP_EMOJI)]
        col = CROP_COLOUR[i % len(CROP_COLOUR)]
        packet = [rect(14, 8, 92, 112, ["cream", "paper"], radius=10, outline="caramel", outlineWidth=4, shadow=True),
                  rect(14, 8, 92, 26, col, radius=10),
                  rect(22, 16, 76, 6, a("white", 55), radius=3),
                  emoji_c(e, 60, 74, 60)]
        out["crop_%d_seed" % i] = {"size": 120, "layers": packet}
        locked = [dict(l, **({"gray": True} if "emoji" in l else {})) for l in packet]
        locked[1] = dict(locked[1], fill="stone")
        out["crop_%d_seedLock" % i] = {"size": 120, "layers": locked + [
            rect(14, 8, 92, 112, a("silver", 50), radius=10), emoji_c("🔒", 84, 96, 44)]}
        soil = [ellipse(10, 116, 140, 40, "soildark"), ellipse(14, 110, 132, 36, ["soil", "soildark"])]
        out["crop_%d_life_0" % i] = {"size": 160, "layers": soil + [emoji_c("🌱", 80, 96, 60)]}
        out["crop_%d_life_1" % i] = {"size": 160, "layers": soil + [
            emoji_c("🌿", 56, 92, 60), emoji_c("🌿", 104, 92, 60, flipX=True), emoji_c(e, 80, 92, 50)]}
        out["crop_%d_life_2" % i] = {"size": 160, "layers": soil + [
            emoji_c("🌿", 50, 94, 56), emoji_c("🌿", 110, 94, 56, flipX=True), emoji_c(e, 80, 74, 92),
            emoji_c("✨", 128, 36, 40)]}
    return out


# ---- currencies and rewards -------------------------------------------------------------

def currency():
    out = {}
    # The silver coin: a round cash coin with a square hole.
    out["coin"] = {"size": 96, "layers": [
        circle(48, 51, 44, a("ink", 22)),
        circle(48, 48, 44, ["white", "steel"], gradient="radial", outline="steeldark", outlineWidth=4),
        ring(12, 12, 72, 72, "white", 3),
        circle(48, 48, 27, ["steel", "silver"], gradient="radial", outline=a("steeldark", 80), outlineWidth=2.5),
        rect(39, 39, 18, 18, "cocoa", radius=2, outline="steeldark", outlineWidth=2),
        rect(46, 24, 4, 9, "steeldark", radius=2), rect(46, 63, 4, 9, "steeldark", radius=2),
        rect(24, 46, 9, 4, "steeldark", radius=2), rect(63, 46, 9, 4, "steeldark", radius=2),
        ellipse(18, 12, 34, 16, a("white", 75), rotation=-30)]}
    # The food ticket: a coupon with notched sides and a bowl of rice.
    ticket = [rect(4, 20, 88, 60, ["butter", "orange"], radius=10, outline="caramel", outlineWidth=4, shadow=True),
              rect(14, 28, 68, 44, "clear", radius=6, outline=a("white", 70), outlineWidth=2),
              emoji_c("🍚", 48, 50, 40)]
    out["money"] = {"size": 96, "layers": ticket}
    out["money1"] = {"size": 96, "layers": [
        rect(14, 10, 76, 54, ["peach", "tomato"], radius=10, outline="cherry", outlineWidth=3, rotation=-12),
        rect(4, 28, 84, 58, ["butter", "orange"], radius=10, outline="caramel", outlineWidth=4, shadow=True),
        rect(14, 36, 64, 42, "clear", radius=6, outline=a("white", 70), outlineWidth=2),
        emoji_c("🍚", 46, 57, 38)]}
    # Gold beans of the money tree: k beans for level k.
    spots = [(48, 58), (26, 64), (70, 64), (36, 36), (62, 36)]
    for k in range(1, 6):
        L = [ellipse(6, 72, 84, 18, a("ink", 18))]
        for x, y in spots[:k]:
            L.append(ellipse(x - 22, y - 16, 44, 32, ["butter", "honey"], gradient="radial", outline="caramel",
                             outlineWidth=3, rotation=-20))
            L.append(ellipse(x - 12, y - 10, 14, 7, a("white", 80), rotation=-20))
        if k == 5:
            L.append(emoji_c("✨", 80, 18, 30))
        out["icon_goldbean_%d" % k] = {"size": 96, "layers": L}
    # Reel symbols of the slot machine ("tiger" + multiplier).
    looks = {2: "mint", 3: "sky", 4: "leaf", 5: "honey", 6: "orange", 7: "berry", 10: "cherry"}
    for m, c in looks.items():
        L = [rect(4, 4, 112, 112, ["cream", c], radius=22, outline="caramel" if m < 10 else "gold", outlineWidth=5),
             text("×%d" % m, 10, 26, 104, 76, a("white", 80), 60),
             text("×%d" % m, 8, 22, 104, 76, "cocoa" if m < 10 else "white", 60)]
        if m == 10:
            L.insert(1, emoji_c("🐯", 60, 60, 96, opacity=0.35))
            L.append(star(84, 4, 30, 30, ["butter", "gold"], outline="caramel", outlineWidth=2))
        out["tiger%d" % m] = {"size": 120, "layers": L}
    return out


# ---- game UI ----------------------------------------------------------------------------

def check_mark(fill):
    return [circle(32, 32, 30, fill, outline="white", outlineWidth=4, shadow=True),
            poly([(16, 33), (22, 27), (29, 34), (44, 18), (50, 24), (29, 45)], "white", 64, 64)]


def cross_mark(fill):
    return [circle(32, 32, 30, fill, outline="white", outlineWidth=4, shadow=True),
            rect(14, 28, 36, 8, "white", radius=3, rotation=45),
            rect(14, 28, 36, 8, "white", radius=3, rotation=-45)]


def ui():
    out = {}
    # Order bubble backgrounds: plain, and marked for a dish not on the menu yet.
    out["icon_clean_bg"] = {"size": [168, 168], "layers": [
        bubble(4, 4, 160, 160, "white", outline="caramel", outlineWidth=5, radius=44, tailSize=26, shadow=True)]}
    out["dish_pop"] = {"size": [168, 168], "layers": [
        bubble(4, 4, 160, 160, ["peach", "pink"], outline="cherry", outlineWidth=5, radius=44, tailSize=26,
               shadow=True),
        circle(146, 22, 18, "cherry", outline="white", outlineWidth=3),
        text("!", 128, 4, 36, 36, "white", 28)]}
    # Eating progress bar (drawn at half scale above a table).
    out["Sprites/img_progress_eatbg"] = {"size": [200, 40], "slice": [20, 0, 20, 0], "layers": [
        bar(0, 0, 200, 40, a("cocoa", 75), outline="white", outlineWidth=4)]}
    out["Sprites/img_progress_eat"] = {"size": [200, 40], "slice": [20, 0, 20, 0], "layers": [
        bar(8, 8, 184, 24, ["mint", "leaf"])]}
    # Cooking mark over a table whose order is in the kitchen: a pan inside a ring that
    # fills as the cooking time runs (the ring is an Image filled radially).
    out["table/cooking_back"] = {"size": 110, "layers": [
        circle(55, 55, 52, "cream", outline="caramel", outlineWidth=5, shadow=True),
        ring(9, 9, 92, 92, a("cocoa", 25), 12)]}
    out["table/cooking_ring"] = {"size": 110, "layers": [ring(9, 9, 92, 92, ["butter", "orange"], 12)]}
    out["table/cooking_pan"] = {"size": 70, "layers": [emoji_c("🍳", 35, 35, 66)]}
    out["icon_greencross"] = {"size": 64, "layers": check_mark("leaf")}
    out["icon_redcross"] = {"size": 64, "layers": cross_mark("tomato")}
    # Bill window backgrounds: the everyday receipt and the special-customer one.
    out["js_bg"] = {"size": [320, 400], "slice": 70, "layers": [
        rect(0, 0, 320, 400, ["cream", "paper"], radius=40, outline="caramel", outlineWidth=8, shadow=True),
        rect(22, 22, 276, 356, "clear", radius=26, outline=a("caramel", 45), outlineWidth=3)]}
    out["js_bg_2"] = {"size": [320, 400], "slice": 70, "layers": [
        rect(0, 0, 320, 400, ["butter", "peach"], radius=40, outline="cherry", outlineWidth=8, shadow=True),
        rect(22, 22, 276, 356, "clear", radius=26, outline="gold", outlineWidth=4),
        star(8, 8, 44, 44, ["butter", "gold"], outline="caramel", outlineWidth=2),
        star(268, 8, 44, 44, ["butter", "gold"], outline="caramel", outlineWidth=2)]}
    # Sign-in cells: a currency day, and an outfit or staff day.
    out["signBg0"] = {"size": [200, 250], "slice": 50, "layers": [
        rect(0, 0, 200, 250, ["cream", "wheat"], radius=30, outline="caramel", outlineWidth=6, shadow=True)]}
    out["signBg1"] = {"size": [200, 250], "slice": 50, "layers": [
        rect(0, 0, 200, 250, ["butter", "peach"], radius=30, outline="cherry", outlineWidth=6, shadow=True),
        rect(12, 12, 176, 226, "clear", radius=22, outline="gold", outlineWidth=3)]}
    # The seventh day's ribbons (an outfit, a worker, a big bonus): pictures only, the same
    # in both languages; the window writes its words over them.
    for lang in ("EN", "VN"):
        for i, e in enumerate(["👕", "🧑‍🍳", "🎁"], 1):
            out["SignIn-%s%d" % (lang, i)] = {"size": [300, 80], "layers": [
                poly([(0, 14), (300, 14), (284, 40), (300, 66), (0, 66), (16, 40)], "cherry", 300, 80,
                     outline="gold", outlineWidth=3, shadow=True),
                star(36, 24, 32, 32, ["butter", "gold"]), emoji_c(e, 150, 40, 48),
                star(232, 24, 32, 32, ["butter", "gold"])]}
    # Area selector pictures.
    areas = {"menkou": ("🏮", "peach"), "datang": ("🍽️", "butter"), "chufang": ("🍳", "wheat"),
             "houyuan": ("🌾", "mint")}
    for n, (e, c) in areas.items():
        out[n] = {"size": 110, "layers": [circle(55, 55, 52, ["cream", c], gradient="radial", outline="caramel",
                                                 outlineWidth=5), emoji_c(e, 55, 55, 66)]}
    # Star badges of the restaurant level, one colour per five levels.
    badges = {1: ("bronze", "bronzedark"), 2: ("silver", "steeldark"), 3: ("gold", "caramel"),
              4: ("jadelight", "jade"), 5: ("pink", "berry")}
    for g, (c, edge) in badges.items():
        out["level_%d" % g] = {"size": 64, "layers": [
            star(2, 2, 60, 60, ["white", c], gradient="radial", outline=edge, outlineWidth=4,
                 shadow={"color": "ink@30", "offset": [0, 3], "blur": 2})]}
        out["level_%d_bg" % g] = {"size": 64, "layers": [
            star(2, 2, 60, 60, a("ink", 30), outline=a(edge, 70), outlineWidth=3)]}
    # Home screen entry buttons.
    home = {"renovation": "🔨", "shop": "🏪", "setting": "⚙️", "award": "🎁", "task": "📋", "level": "⭐",
            "staff": "👥", "menu": "📖", "mall": "🛒", "signin": "📅", "checker": "🕵️", "caishen": "🧧",
            "seed": "🌱", "thief": "🥷", "vip": "👑", "coinup": "💰", "speed": "⚡", "quota": "🎟️",
            "achievement": "🏆", "rope": "🪢", "game1": "🕹️", "game2": "🧩", "farm": "🚜", "customer": "🔔"}
    for n, e in home.items():
        out["home/" + n] = {"size": 112, "layers": [
            circle(56, 58, 52, a("ink", 20)),
            circle(56, 54, 52, ["butter", "honey"], gradient="radial", outline="brown", outlineWidth=5),
            emoji_c(e, 56, 54, 66)]}
    out["home/select_arrow"] = {"size": 48, "layers": [tri(8, 10, 32, 28, "cocoa", "right")]}
    out["home/currency_pill"] = {"size": [240, 72], "slice": [36, 0, 36, 0], "layers": [
        bar(0, 0, 240, 72, a("cocoa", 70), outline="caramel", outlineWidth=4)]}
    return out


# ---- side games and scene bits ------------------------------------------------------------

def sidegames():
    out = {}
    # The dart board's sky, the dotted aiming line and the paper scraps of a burst balloon.
    out["darts/back"] = {"size": [540, 960], "layers": [
        canvas(["sky", "peach"]), ellipse(-80, 700, 700, 420, a("mint", 60)),
        ellipse(30, 60, 120, 60, a("white", 70)), ellipse(360, 120, 140, 70, a("white", 60))]}
    out["darts/aimline"] = {"size": [16, 64], "slice": [0, 8, 0, 8], "layers": [
        rect(5, 4, 6, 24, a("white", 85), radius=3), rect(5, 36, 6, 24, a("white", 85), radius=3)]}
    out["darts/scrap"] = {"size": 32, "layers": [star(2, 2, 28, 28, "butter", points=4, inner=0.35)]}
    # The maze's meadow: a sun with rays, a cloud and a row of bushes, and the wooden frame the
    # maze shows through.
    out["maze/back"] = {"size": [540, 960], "layers": [
        canvas(["sky", "mint"]), rect(0, 170, 540, 790, ["mint", "leaf"]),
        {"shape": "star", "rect": box(-50, -50, 170, 170), "points": 12, "inner": 0.72, "fill": a("butter", 85)},
        circle(35, 35, 59, ["butter", "honey"], gradient="radial", outline=a("orange", 60), outlineWidth=3),
        ellipse(448, 104, 84, 26, a("white", 70)), ellipse(468, 92, 52, 30, a("white", 80)),
        ] + [whole(ellipse(x, y, w, 90, a("teal", alpha), outline=a("leaf", 80), outlineWidth=4))
             for x, y, w, alpha in ((-20, 900, 120, 45), (70, 915, 130, 35), (190, 905, 150, 45),
                                    (330, 915, 130, 35), (440, 900, 120, 45))]}
    out["maze/frame"] = {"size": 96, "slice": 34, "layers": [
        rect(0, 0, 96, 96, radius=24, outline="brown", outlineWidth=28),
        rect(4, 4, 88, 88, radius=20, outline="caramel", outlineWidth=6),
        rect(25, 25, 46, 46, radius=6, outline="cocoa", outlineWidth=3)]}
    # The round minus and plus buttons of the side games.
    sign = [circle(55, 55, 50, ["butter", "honey"], outline="brown", outlineWidth=5, shadow=True),
            rect(28, 49, 54, 12, "brown", radius=6)]
    out["game/minus"] = {"size": 110, "layers": sign}
    out["game/plus"] = {"size": 110, "layers": sign + [rect(49, 28, 12, 54, "brown", radius=6)]}
    for i, (c, d) in enumerate([("tomato", "cherry"), ("butter", "honey"), ("sky", "teal")]):
        out["ballon%d" % i] = {"size": [120, 170], "layers": [
            rect(58, 118, 4, 52, a("cocoa", 70), radius=2),
            tri(50, 108, 20, 18, d),
            ellipse(8, 4, 104, 120, [c, d], gradient="radial", outline=a(d, 80), outlineWidth=2),
            ellipse(28, 20, 24, 36, a("white", 60), rotation=-20)]}
    # Rubbish on the floor, and an outline drawn behind it while it can be swept.
    for i, e in enumerate(["🗞️", "🍌", "🥫"], 1):
        out["rubbish%d" % i] = {"size": 110, "layers": [ellipse(16, 78, 78, 20, a("ink", 20)), emoji_c(e, 55, 58, 78)]}
        halo = [emoji(e, 16 + dx, 19 + dy, 78, 78, tint="butter", opacity=0.9) for dx, dy in
                ((-4, 0), (4, 0), (0, -4), (0, 4), (-3, -3), (3, 3), (-3, 3), (3, -3))]
        out["rubbish%d_border" % i] = {"size": 110, "layers": halo}
    out["darts/disk"] = {"size": 820, "layers": [
        circle(410, 418, 404, a("ink", 25)),
        circle(410, 410, 404, ["caramel", "brown"], gradient="radial", outline="cocoa", outlineWidth=14),
        ring(40, 40, 740, 740, a("wheat", 60), 8), ring(150, 150, 520, 520, a("wheat", 50), 8),
        ring(270, 270, 280, 280, a("wheat", 40), 8), circle(410, 410, 30, "cocoa")]}
    out["darts/dart"] = {"size": [60, 140], "layers": [
        tri(22, 0, 16, 34, "steel", outline="steeldark", outlineWidth=1.5),
        rect(24, 30, 12, 60, ["cherry", "lacquer"], radius=5),
        poly([(30, 84), (56, 132), (30, 118), (4, 132)], "butter", 60, 140, outline="caramel", outlineWidth=2)]}
    out["darts/aim"] = {"size": 140, "layers": [
        ring(10, 10, 120, 120, "tomato", 8), circle(70, 70, 8, "tomato"),
        rect(66, 0, 8, 40, "tomato", radius=3), rect(66, 100, 8, 40, "tomato", radius=3),
        rect(0, 66, 40, 8, "tomato", radius=3), rect(100, 66, 40, 8, "tomato", radius=3)]}
    out["darts/stand"] = {"size": [200, 260], "layers": [
        rect(90, 150, 20, 110, "brown"), rect(40, 240, 120, 20, "cocoa", radius=6),
        circle(100, 90, 86, ["caramel", "brown"], gradient="radial", outline="cocoa", outlineWidth=8),
        emoji_c("🎈", 70, 70, 50), emoji_c("🎈", 130, 80, 44), emoji_c("🎯", 100, 120, 50)]}
    out["maze/wall"] = {"size": 64, "slice": 16, "layers": [
        rect(0, 0, 64, 64, ["caramel", "brown"], radius=14, outline="cocoa", outlineWidth=4)]}
    out["maze/star"] = {"size": 80, "layers": [star(4, 4, 72, 72, ["butter", "orange"], outline="brown",
                                                     outlineWidth=4, shadow=True)]}
    out["maze/ball"] = {"size": 72, "layers": [
        circle(36, 38, 33, a("ink", 25)),
        circle(36, 36, 33, ["peach", "tomato"], gradient="radial", outline="cherry", outlineWidth=3),
        ellipse(16, 12, 20, 12, a("white", 75), rotation=-25)]}
    out["maze/safe"] = {"size": 72, "layers": [ellipse(10, 56, 52, 14, a("ink", 20)), emoji_c("🚩", 36, 34, 60)]}
    out["maze/goal"] = {"size": 96, "layers": [emoji_c("🏁", 48, 48, 84)]}
    out["maze/hit"] = {"size": 110, "layers": [emoji_c("💥", 55, 55, 100)]}
    out["maze/floor"] = {"size": 128, "slice": 32, "layers": [
        rect(0, 0, 128, 128, ["mint", "leaf"], radius=26, outline="teal", outlineWidth=5)]}
    out["maze/stand"] = {"size": [200, 260], "layers": [
        rect(10, 40, 180, 200, ["mint", "leaf"], radius=20, outline="teal", outlineWidth=6, shadow=True),
        rect(30, 70, 60, 14, "brown", radius=5), rect(110, 110, 60, 14, "brown", radius=5),
        rect(30, 150, 60, 14, "brown", radius=5), circle(140, 180, 16, "tomato", outline="cherry", outlineWidth=3),
        emoji_c("⭐", 70, 120, 36), emoji_c("🏁", 150, 66, 40)]}
    # The chef's face of the hair-plucking game, its hairs and the hint hand.
    out["pluck/face"] = {"size": 640, "layers": [
        ellipse(40, 150, 560, 480, ["peach", "skin"], gradient="radial", outline="caramel", outlineWidth=8),
        ellipse(130, 300, 70, 90, "ink"), ellipse(440, 300, 70, 90, "ink"),
        circle(150, 320, 12, "white"), circle(460, 320, 12, "white"),
        ellipse(90, 420, 100, 50, a("pink", 80)), ellipse(450, 420, 100, 50, a("pink", 80)),
        ellipse(280, 380, 80, 60, a("caramel", 70)),
        ring(220, 380, 200, 160, "cocoa", 14, start=110, sweep=140),
        circle(200, 110, 90, "white", outline="silver", outlineWidth=5),
        circle(320, 105, 105, "white", outline="silver", outlineWidth=5),
        circle(440, 110, 90, "white", outline="silver", outlineWidth=5),
        rect(150, 120, 340, 90, "white", radius=20, outline="silver", outlineWidth=5)]}
    out["pluck/hair"] = {"size": [20, 110], "layers": [
        rect(7, 4, 6, 104, ["ink", "cocoa"], radius=3), circle(10, 104, 6, "cocoa")]}
    out["pluck/hint"] = {"size": 96, "layers": [emoji_c("👆", 48, 48, 84)]}
    # Backyard pieces.
    out["farm/plot"] = {"size": [240, 140], "layers": [
        ellipse(6, 30, 228, 104, "soildark"), ellipse(10, 22, 220, 100, ["soil", "soildark"]),
        rect(40, 52, 160, 6, a("soildark", 70), radius=3), rect(30, 72, 180, 6, a("soildark", 70), radius=3),
        rect(40, 92, 160, 6, a("soildark", 70), radius=3)]}
    out["farm/pest"] = {"size": 120, "layers": [emoji_c("🐛", 44, 60, 60), emoji_c("🐞", 84, 44, 44),
                                                emoji_c("🍂", 70, 90, 50)]}
    out["farm/gold"] = {"size": 120, "layers": [circle(60, 60, 50, a("butter", 45)), emoji_c("✨", 60, 60, 90)]}
    out["farm/tree"] = {"size": [320, 380], "layers": [
        rect(140, 220, 40, 140, ["caramel", "brown"], radius=10), ellipse(90, 340, 140, 34, "soil"),
        circle(160, 150, 130, ["mint", "leaf"], gradient="radial", outline="teal", outlineWidth=6),
        ] + [l for x, y, r in ((118, 108, 26), (206, 88, 26), (176, 176, 26), (94, 192, 22), (232, 184, 22))
             for l in (circle(x, y, r, ["butter", "gold"], gradient="radial", outline="caramel", outlineWidth=3),
                       rect(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.6, "caramel", radius=2))]}
    out["farm/charge"] = {"size": 96, "layers": [
        circle(48, 48, 44, ["cream", "mint"], gradient="radial", outline="leaf", outlineWidth=5),
        emoji_c("🌱", 48, 48, 58)]}
    # Props carried by workers and effects.
    props = {"prop/tray": "🍽️", "prop/wok": "🍳", "prop/broom": "🧹", "prop/sponge": "🧽", "prop/abacus": "🧮",
             "prop/bell": "🛎️", "prop/dirty_dishes": "🥣", "prop/coin_bag": "💰", "prop/meal": "🍱",
             "fx/sparkle": "✨", "fx/bubbles": "🫧", "fx/steam": "♨️", "fx/heart": "❤️", "fx/angry": "💢",
             "fx/sweat": "💦", "fx/zzz": "💤", "fx/music": "🎵"}
    for n, e in props.items():
        out[n] = {"size": 64, "layers": [emoji(e, 0, 0, 64, 64)]}
    out["fx/wash"] = {"size": 160, "layers": [
        emoji_c("🫧", 50, 60, 64), emoji_c("🫧", 110, 50, 48), emoji_c("✨", 80, 110, 56), emoji_c("🫧", 120, 112, 36)]}
    out["fx/upgrade"] = {"size": 96, "layers": [
        circle(48, 48, 40, ["mint", "leaf"], gradient="radial", outline="white", outlineWidth=4, shadow=True),
        tri(26, 20, 44, 34, "white"), rect(40, 50, 16, 26, "white", radius=3)]}
    return out
