"""Standing and seated figures for guests, staff outfits and visitors: a body of shapes under an
emoji head. Every figure has the same 160 x 260 canvas for its whole picture, its body alone,
its head alone and its seated body, so a template can stack head over body and animate each."""
from common import rect, ellipse, circle, tri, poly, emoji, emoji_c, star

FW, FH = 160, 260
HEAD = (24, 0, 112, 112)  # the head's box on the canvas


def a(c, pct):
    return "%s@%d" % (c, pct)


class Look:
    def __init__(self, head, top, bottom="cocoa", shoes="ink", apron=None, collar=None, trim=None, sash=None,
                 vip=False, scale=1.0, robe=False, prop=None, belt=None, head_scale=1.0):
        self.head, self.top, self.bottom, self.shoes = head, top, bottom, shoes
        self.apron, self.collar, self.trim, self.sash = apron, collar, trim, sash
        self.vip, self.scale, self.robe, self.prop, self.belt = vip, scale, robe, prop, belt
        # A bare face emoji fills its box; a person emoji has hair and shoulders around it.
        self.head_scale = head_scale


def _s(look, v):
    return v * look.scale


def body_layers(look, seated=False):
    """Legs, torso, arms and hands; a kid's body is scaled down towards the feet."""
    L = []
    s = look.scale
    cx = FW / 2
    top_y = FH - 160 * s  # the shoulders
    torso_h = 86 * s
    outline = "gold" if look.vip else a("ink", 55)
    ow = 4 if look.vip else 2.5
    if seated:
        # Thighs forward, shins down: a side-on sitting pose that reads from the front too.
        L.append(rect(cx - 40 * s, top_y + torso_h - 14 * s, 80 * s, 34 * s, look.bottom, radius=14 * s,
                      outline=outline, outlineWidth=ow))
        L.append(rect(cx - 36 * s, top_y + torso_h + 14 * s, 24 * s, 40 * s, look.bottom, radius=8 * s))
        L.append(rect(cx + 12 * s, top_y + torso_h + 14 * s, 24 * s, 40 * s, look.bottom, radius=8 * s))
        L.append(ellipse(cx - 42 * s, top_y + torso_h + 48 * s, 34 * s, 16 * s, look.shoes))
        L.append(ellipse(cx + 8 * s, top_y + torso_h + 48 * s, 34 * s, 16 * s, look.shoes))
    elif look.robe:
        L.append(poly([(cx - 34 * s, top_y + 20 * s), (cx + 34 * s, top_y + 20 * s), (cx + 50 * s, FH - 12),
                       (cx - 50 * s, FH - 12)], look.top, FW, FH, outline=outline, outlineWidth=ow))
        L.append(ellipse(cx - 40 * s, FH - 18, 34 * s, 16 * s, look.shoes))
        L.append(ellipse(cx + 6 * s, FH - 18, 34 * s, 16 * s, look.shoes))
    else:
        L.append(rect(cx - 30 * s, top_y + torso_h - 10 * s, 26 * s, FH - (top_y + torso_h) - 4, look.bottom,
                      radius=9 * s))
        L.append(rect(cx + 4 * s, top_y + torso_h - 10 * s, 26 * s, FH - (top_y + torso_h) - 4, look.bottom,
                      radius=9 * s))
        L.append(ellipse(cx - 38 * s, FH - 18, 36 * s, 18, look.shoes))
        L.append(ellipse(cx + 2 * s, FH - 18, 36 * s, 18, look.shoes))
    # Arms behind the torso edges, hands at the hips.
    for side in (-1, 1):
        ax = cx + side * 40 * s - 11 * s
        L.append(rect(ax, top_y + 6 * s, 22 * s, 70 * s, look.top, radius=11 * s, outline=outline, outlineWidth=ow,
                      rotation=side * 8))
        L.append(circle(cx + side * 44 * s, top_y + 78 * s, 11 * s, "skin", outline=a("caramel", 60), outlineWidth=1.5))
    L.append(rect(cx - 36 * s, top_y, 72 * s, torso_h, look.top, radius=24 * s, outline=outline, outlineWidth=ow))
    if look.apron:
        L.append(rect(cx - 26 * s, top_y + 30 * s, 52 * s, torso_h - 22 * s, look.apron, radius=8 * s,
                      outline=a("caramel", 70), outlineWidth=2))
        L.append(rect(cx - 14 * s, top_y + 50 * s, 28 * s, 14 * s, a("caramel", 35), radius=4 * s))
    if look.sash:
        L.append(rect(cx - 44 * s, top_y + 36 * s, 88 * s, 12 * s, look.sash, radius=5 * s, rotation=-28))
    if look.belt:
        L.append(rect(cx - 36 * s, top_y + 56 * s, 72 * s, 10 * s, look.belt, radius=3 * s))
    if look.collar:
        L.append(tri(cx - 20 * s, top_y - 2, 20 * s, 22 * s, look.collar, "down"))
        L.append(tri(cx, top_y - 2, 20 * s, 22 * s, look.collar, "down"))
    if look.trim:
        for j in range(3):
            L.append(circle(cx, top_y + 26 * s + j * 18 * s, 4 * s, look.trim))
    if look.prop:
        L.append(emoji_c(look.prop, cx + 50 * s, top_y + 70 * s, 46 * s))
    return L


def head_layers(look):
    s = look.scale
    size = 112 * s * look.head_scale
    cx, cy = FW / 2, FH - 160 * s - size / 2 + 14 * s
    cy += (1 - look.head_scale) * 112 * s * 0.4  # a face without a neck rests lower
    L = []
    if look.vip:
        L.append(emoji_c("✨", cx + 50 * s, cy - 44 * s, 34 * s))
    L.insert(0, emoji_c(look.head, cx, cy, size))
    return L


def figure_set(name, look, seated=True):
    """name, name_body, name_head (and name_sit) on one canvas."""
    out = {
        name: {"size": [FW, FH], "layers": body_layers(look) + head_layers(look)},
        name + "_body": {"size": [FW, FH], "layers": body_layers(look)},
        name + "_head": {"size": [FW, FH], "layers": head_layers(look)},
    }
    if seated:
        out[name + "_sit"] = {"size": [FW, FH], "layers": body_layers(look, seated=True)}
    return out
