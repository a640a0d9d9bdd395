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


# How far a seated figure's torso (and head) sits below the standing one's, in canvas units:
# the figure in the scene drops its head by the same amount (sim/guests/FigureLook.cpp).
SIT_DROP = 44


def body_layers(look, seated=False):
    """Legs, torso, arms and hands; a kid's body is scaled down towards the feet. Seated, the
    torso sits SIT_DROP lower on a wide lap, knees apart and shins hanging, hands on the
    knees: shorter and wider than the standing figure, so sitting reads at a glance."""
    L = []
    s = look.scale
    cx = FW / 2
    top_y = FH - 160 * s + (SIT_DROP * s if seated else 0)  # the shoulders
    torso_h = 86 * s
    outline = "gold" if look.vip else a("ink", 55)
    ow = 4 if look.vip else 2.5
    legs = []  # seated: drawn over the torso's foot, the lap coming towards the viewer
    if seated:
        lap_y = top_y + torso_h - 16 * s
        # Shins hanging from the knees, feet turned out, then the lap across them.
        legs.append(rect(cx - 50 * s, lap_y + 20 * s, 24 * s, FH - (lap_y + 20 * s) - 10, look.bottom, radius=8 * s,
                      outline=outline, outlineWidth=ow))
        legs.append(rect(cx + 26 * s, lap_y + 20 * s, 24 * s, FH - (lap_y + 20 * s) - 10, look.bottom,
                         radius=8 * s, outline=outline, outlineWidth=ow))
        legs.append(ellipse(cx - 62 * s, FH - 18, 36 * s, 16 * s, look.shoes))
        legs.append(ellipse(cx + 26 * s, FH - 18, 36 * s, 16 * s, look.shoes))
        legs.append(rect(cx - 54 * s, lap_y, 108 * s, 34 * s, look.bottom, radius=16 * s, outline=outline,
                         outlineWidth=ow))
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
    # Arms behind the torso edges, hands at the hips (seated: reaching out to the knees).
    for side in (-1, 1):
        ax = cx + side * (44 if seated else 40) * s - 11 * s
        L.append(rect(ax, top_y + 6 * s, 22 * s, 70 * s, look.top, radius=11 * s, outline=outline, outlineWidth=ow,
                      rotation=side * (18 if seated else 8)))
        hx = cx + side * (54 if seated else 44) * s
        L.append(circle(hx, top_y + 78 * s, 11 * s, "skin", outline=a("caramel", 60), outlineWidth=1.5))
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
    L += legs
    if seated:  # the hands rest on the knees, over the lap
        for side in (-1, 1):
            L.append(circle(cx + side * 54 * s, top_y + 78 * s, 11 * s, "skin", outline=a("caramel", 60),
                            outlineWidth=1.5))
    if look.prop:
        L.append(emoji_c(look.prop, cx + 50 * s, top_y + 70 * s, 46 * s))
    return L


def head_layers(look, seated=False):
    s = look.scale
    size = 112 * s * look.head_scale
    cx, cy = FW / 2, FH - 160 * s - size / 2 + 14 * s + (SIT_DROP * s if seated else 0)
    cy += (1 - look.head_scale) * 112 * s * 0.4  # a face without a neck rests lower
    L = []
    if look.vip:
        L.append(emoji_c("✨", cx + 50 * s, cy - 44 * s, 34 * s))
    L.insert(0, emoji_c(look.head, cx, cy, size))
    return L


def figure_set(name, look, seated=True):
    """name, name_body, name_head (and name_sit with its lowered name_head_sit) on one canvas."""
    out = {
        name: {"size": [FW, FH], "layers": body_layers(look) + head_layers(look)},
        name + "_body": {"size": [FW, FH], "layers": body_layers(look)},
        name + "_head": {"size": [FW, FH], "layers": head_layers(look)},
    }
    if seated:
        out[name + "_sit"] = {"size": [FW, FH], "layers": body_layers(look, seated=True)}
        out[name + "_head_sit"] = {"size": [FW, FH], "layers": head_layers(look, seated=True)}
    return out
