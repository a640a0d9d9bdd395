"""Decoration icons, furniture pictures and table stools for every row of the decoration table."""
from common import rect, nested, fit_box, load_table, circle
from looks import GRADES
import furniture as F

TILE = 128


def slot_kind(room, type_):
    if room == 1 and 5 <= type_ <= 10:
        return "four"
    if room == 1 and 19 <= type_ <= 26:
        return "long"
    if room == 0 and type_ in (4, 5):
        return "bench"
    return "piece"


def icon_tile(g, piece, w, h):
    """A rounded tile framed in the grade's colour with the piece inside."""
    outline = "gold" if g.gilded else g.wood
    L = [rect(4, 4, TILE - 8, TILE - 8, ["cream", "wheat"], radius=24, outline=outline,
              outlineWidth=7 if g.gilded else 6, shadow=True)]
    if g.inlaid:
        L.append(rect(12, 12, TILE - 24, TILE - 24, "clear", radius=18, outline="jade", outlineWidth=3))
    x, y, fw, fh = fit_box(w, h, TILE, TILE, 16)
    L.append(nested(piece, x, y, fw, fh))
    # Grade pips along the bottom edge: one per two grades, gold from grade 7.
    pips = (g.n + 1) // 2
    for i in range(pips):
        L.append(circle(TILE / 2 + (i - (pips - 1) / 2) * 12, TILE - 12, 4, "gold" if g.gilded else g.dark,
                        outline="white", outlineWidth=1.5))
    return {"size": TILE, "layers": L}


def alias(name, w, h):
    return {"size": [w, h], "layers": [nested(name, 0, 0, w, h)]}


def build():
    rows = load_table("Decoration")
    slots = {}
    for p in load_table("DecorationPart"):
        for d in p["decorationes"]:
            slots[d] = (p["room"], p["type"], p["part"])
    base, files = {}, {0: {}, 1: {}, 2: {}}

    def base_piece(key, drawer, g):
        name = "deco/%s_%02d" % (key, g.n)
        if name not in base:
            w, h, layers = drawer(g)
            base[name] = {"size": [w, h], "layers": layers}
        w, h = base[name]["size"]
        return name, w, h

    for row in rows:
        room, type_, part = slots[row["id"]]
        g = GRADES[int(row["id"][-2:]) - 1]
        icon = row["icon"]
        piece = icon.replace("_icon", "")
        out = files[room]
        kind = slot_kind(room, type_)
        if kind == "piece":
            name, w, h = base_piece(part.lower(), F.PIECES[part], g)
            out[piece] = alias(name, w, h)
            out[icon] = icon_tile(g, piece, w, h)
            continue
        # A table shows its icon in the scene; its stools take "stool" for "table".
        drawer = {"four": F.table_four, "long": F.table_long, "bench": F.bench}[kind]
        name, w, h = base_piece("table_" + kind, drawer, g)
        out[icon] = alias(name, w, h)
        out[piece] = alias(name, w, h)
        stem = icon.replace("table", "stool")
        if kind == "four":
            for suffix, front in (("U", False), ("D", True)):
                s, sw, sh = base_piece("stool_" + ("front" if front else "back"), lambda gg, f=front: F.stool(gg, f), g)
                out[stem + suffix] = alias(s, sw, sh)
        elif kind == "long":
            for i in range(1, 9):
                s, sw, sh = base_piece("longstool_%d" % (1 if i in (1, 8) else 2),
                                       lambda gg, k=i: F.long_stool(gg, k), g)
                out[stem + "_%d" % i] = alias(s, sw, sh)
            s, sw, sh = base_piece("longstool_back", F.long_stool_back, g)
            out[stem + "_1_bg"] = alias(s, sw, sh)
            out[stem + "_8_bg"] = alias(s, sw, sh)
        else:
            s, sw, sh = base_piece("bench_seat", F.bench_seat, g)
            out[stem] = alias(s, sw, sh)
    return base, files
