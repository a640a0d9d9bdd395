"""Furniture pictures of every decoration slot at scene size (1080 x 1920 reference canvas).
Each drawer takes a Grade and returns (width, height, layers); grade by grade the same piece
gains trim, studs, carving, gilding, jade inlay and finally a dragon."""
from common import rect, ellipse, circle, ring, tri, star, poly, emoji, emoji_c, text


def a(c, pct):
    return "%s@%d" % (c, pct)


def glint(layers, g, cx, cy, size=56):
    """The finest grade's dragon with a sparkle."""
    if g.dragon:
        layers.append(emoji_c("🐉", cx, cy, size))
        layers.append(emoji_c("✨", cx + size * 0.55, cy - size * 0.45, size * 0.45))


def studs(layers, g, x, y, w, cols, rows, dy, r=4.5):
    if not g.studded:
        return
    for j in range(rows):
        for i in range(cols):
            cx = x + (i + 0.5) * w / cols
            layers.append(circle(cx, y + j * dy, r, g.trim, outline=a(g.dark, 60), outlineWidth=1))


def jade_disc(layers, g, cx, cy, r):
    if g.inlaid:
        layers.append(circle(cx, cy, r, ["jadelight", "jade"], gradient="radial", outline="gold", outlineWidth=2.5))


def corners(layers, g, x, y, w, h, r=7):
    """Rosettes in the corners of a panel once the piece is carved."""
    if not g.carved:
        return
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        layers.append(circle(cx, cy, r, g.trim, outline=g.dark, outlineWidth=1.5))


def panel(layers, g, x, y, w, h, fill=None, radius=6):
    """An inset panel: darker face, trim line from grade 3."""
    layers.append(rect(x, y, w, h, fill or a(g.dark, 28), radius=radius,
                       outline=g.trim if g.trimmed else a(g.dark, 70), outlineWidth=2.5 if g.trimmed else 2))


# ---- door front -------------------------------------------------------------------------

def door(g):
    W, H = 240, 360
    L = [rect(0, 0, W, H, g.dark, radius=12, shadow=True)]
    if g.carved:
        L.append(rect(0, 0, W, 34, g.wood, radius=10, outline=g.outline, outlineWidth=3))
        L.append(rect(14, 12, W - 28, 10, g.trim, radius=5))
    top = 40 if g.carved else 16
    for x in (18, 122):
        L.append(rect(x, top, 100, H - top - 6, [g.wood, g.dark] if g.n >= 6 else g.wood,
                      outline=g.outline, outlineWidth=3, radius=4))
        panel(L, g, x + 14, top + 22, 72, 110)
        panel(L, g, x + 14, top + 160, 72, 120)
        jade_disc(L, g, x + 50, top + 77, 18)
        corners(L, g, x + 14, top + 160, 72, 120, 6)
    studs(L, g, 32, top + 16, 72, 4, 2, 150)
    studs(L, g, 136, top + 16, 72, 4, 2, 150)
    knob = "gold" if g.n >= 5 else "stone"
    L.append(ring(94, 196, 20, 20, knob, 4))
    L.append(ring(126, 196, 20, 20, knob, 4))
    glint(L, g, W / 2, 22, 50)
    return W, H, L


def front_window(g):
    W, H = 260, 240
    L = [rect(0, 0, W, 200, g.wood, radius=10, outline=g.outline, outlineWidth=4, shadow=True),
         rect(16, 16, W - 32, 168, ["glass", "white"], radius=4)]
    if g.carved:  # lattice
        for i in range(1, 4):
            L.append(rect(16 + i * (W - 32) / 4 - 2, 16, 4, 168, a(g.trim, 70)))
        for j in range(1, 3):
            L.append(rect(16, 16 + j * 168 / 3 - 2, W - 32, 4, a(g.trim, 70)))
    L.append(rect(W / 2 - 5, 16, 10, 168, g.wood))
    L.append(rect(16, 95, W - 32, 10, g.wood))
    L.append(rect(24, 24, 40, 70, a("white", 45), radius=4, rotation=12))
    L.append(rect(-0.0, 196, W, 18, g.dark, radius=6))
    if g.n >= 4:  # a flower box on the sill
        L.append(rect(24, 200, W - 48, 36, g.accent, radius=6, outline=g.dark, outlineWidth=2))
        for i, f in enumerate(["🌸", "🌼", "🌸", "🌼"][: 2 + g.n // 4]):
            L.append(emoji_c(f, 56 + i * 50, 196, 44))
    corners(L, g, 8, 8, W - 16, 184, 6)
    jade_disc(L, g, W / 2, 100, 14)
    glint(L, g, W / 2, 40, 50)
    return W, H, L


def facade(g):
    W, H = 640, 420
    L = [rect(0, 0, W, H, [g.plaster, "wheat"])]
    # Brick courses on the lower wall.
    for row in range(5):
        y = 300 + row * 24
        off = 0 if row % 2 == 0 else 30
        for i in range(-1, 11):
            L.append(rect(off + i * 62, y, 58, 20, a("caramel", 55 if g.n < 6 else 40), radius=3))
    L.append(rect(0, 290, W, 12, g.wood))
    # Pillars.
    for x in (0, W - 40):
        L.append(rect(x, 40, 40, H - 40, g.wood, outline=g.dark, outlineWidth=3))
        if g.gilded:
            L.append(rect(x + 6, 60, 28, 10, "gold", radius=3))
            L.append(rect(x + 6, H - 40, 28, 10, "gold", radius=3))
    # The eave: plain board, then a tiled roof.
    if g.n >= 4:
        L.append(poly([(0, 0), (W, 0), (W - 20, 56), (20, 56)], "cocoa" if g.n < 7 else g.dark, W, H))
        for i in range(16):
            L.append(circle(30 + i * 39, 56, 10, g.wood if g.n < 7 else "gold", outline=g.dark, outlineWidth=1.5))
    else:
        L.append(rect(0, 0, W, 40, g.wood, outline=g.dark, outlineWidth=3))
    if g.carved:
        for i in range(7):
            L.append(emoji_c("🏮", 80 + i * 80, 96, 44))
    for i in range(3 if g.inlaid else 0):
        jade_disc(L, g, 160 + i * 160, 200, 22)
    glint(L, g, W / 2, 28, 54)
    return W, H, L


def sign(g):
    W, H = 520, 170
    L = []
    if g.n >= 4:  # hanging chains
        for x in (80, W - 80):
            L.append(rect(x - 3, 0, 6, 30, a(g.dark, 80)))
    L.append(rect(8, 24, W - 16, 132, g.wood, radius=16, outline=g.outline, outlineWidth=6, shadow=True))
    L.append(rect(30, 40, W - 60, 100, g.plaster if g.n < 7 else "cherry", radius=10,
                  outline=g.trim if g.trimmed else a(g.dark, 50), outlineWidth=3))
    # The plaque's middle stays bare: the door front writes the restaurant's name on it.
    L.append(emoji_c("🍜", 86, 90, 70))
    L.append(emoji_c("🥟", W - 86, 90, 70))
    if g.carved:
        for x in (8, W - 8):
            L.append(circle(x, 90, 20, g.wood, outline=g.outline, outlineWidth=4))
            L.append(circle(x, 90, 8, g.trim))
    corners(L, g, 36, 46, W - 72, 88, 6)
    if g.inlaid:
        jade_disc(L, g, 50, 56, 10)
        jade_disc(L, g, W - 50, 56, 10)
    if g.dragon:
        L.append(emoji_c("🐉", 40, 34, 56))
        L.append(emoji_c("🐉", W - 40, 34, 56, flipX=True))
    return W, H, L


def bench(g):
    W, H = 300, 150
    L = [rect(20, 8, W - 40, 52, g.wood, radius=12, outline=g.outline, outlineWidth=3)]
    for i in range(1, 4):
        L.append(rect(20 + i * (W - 40) / 4 - 2, 14, 4, 40, a(g.dark, 45)))
    if g.trimmed:
        L.append(rect(30, 16, W - 60, 6, g.trim, radius=3))
    jade_disc(L, g, W / 2, 34, 12)
    L.append(rect(30, 56, 14, 30, g.dark))
    L.append(rect(W - 44, 56, 14, 30, g.dark))
    L.append(rect(0, 82, W, 28, g.wood, radius=10, outline=g.outline, outlineWidth=3, shadow=True))
    L.append(rect(22, 108, 18, 42, g.dark, radius=4))
    L.append(rect(W - 40, 108, 18, 42, g.dark, radius=4))
    if g.carved:
        for x in (6, W - 6):
            L.append(circle(x, 78, 14, g.wood, outline=g.outline, outlineWidth=3))
    studs(L, g, 40, 96, W - 80, 6, 1, 0, 3.5)
    glint(L, g, W / 2, 30, 40)
    return W, H, L


def bench_seat(g):
    """The cushion a waiting guest sits on."""
    W, H = 100, 44
    L = [rect(0, 6, W, 34, g.accent, radius=16, outline=g.dark, outlineWidth=3, shadow=True),
         rect(12, 12, W - 24, 8, a("white", 35), radius=4)]
    if g.studded:
        for x in (10, W - 10):
            L.append(tri(x - 5, 30, 10, 14, g.trim, "down"))
    if g.gilded:
        L.append(rect(4, 10, W - 8, 26, "clear", radius=13, outline="gold", outlineWidth=2))
    return W, H, L


# ---- dining hall ------------------------------------------------------------------------

def hall_wall(g):
    W, H = 640, 420
    L = [rect(0, 0, W, H, [g.plaster, "cream"])]
    if g.carved:  # a lattice frieze under the ceiling
        L.append(rect(0, 20, W, 44, g.wood))
        for i in range(16):
            L.append(rect(10 + i * 40, 28, 28, 28, "clear", outline=g.trim, outlineWidth=3, rotation=45))
    L.append(rect(0, 250, W, 16, g.trim if g.trimmed else g.wood))
    L.append(rect(0, 266, W, H - 266, g.wood))
    for i in range(5):
        panel(L, g, 16 + i * 125, 282, 108, 120)
        jade_disc(L, g, 70 + i * 125, 342, 16)
    if g.gilded:
        L.append(rect(0, 246, W, 4, "gold"))
        L.append(rect(0, 414, W, 6, "gold"))
    if g.dragon:
        for x in (160, 480):
            L.append(circle(x, 150, 56, "cherry", outline="gold", outlineWidth=5))
            L.append(emoji_c("🐉", x, 150, 80))
    return W, H, L


def hall_floor(g):
    W, H = 640, 300
    L = [rect(0, 0, W, H, g.wood)]
    if g.n <= 5:  # boards
        for row in range(6):
            y = row * 50
            L.append(rect(0, y, W, 48, g.wood if row % 2 == 0 else a(g.dark, 35)))
            off = (row * 137) % 200
            for x in range(off, W, 200):
                L.append(rect(x, y, 3, 48, a(g.dark, 60)))
            L.append(rect(0, y + 47, W, 3, a(g.dark, 55)))
    else:  # tiles
        for row in range(6):
            for col in range(13):
                c = g.plaster if (row + col) % 2 == 0 else g.wood
                L.append(rect(col * 50, row * 50, 50, 50, c, outline=a(g.dark, 50), outlineWidth=1.5))
        if g.inlaid:
            for row in range(3):
                for col in range(6):
                    L.append(rect(48 + col * 100, 48 + row * 100, 14, 14, "jade", rotation=45, outline="gold",
                                  outlineWidth=1.5))
    if g.dragon:
        L.append(rect(0, 0, W, 10, "gold"))
    return W, H, L


def hall_window(g):
    W, H = 220, 220
    L = []
    if g.n >= 8:  # a moon window
        L.append(circle(110, 110, 108, g.wood, outline=g.outline, outlineWidth=5, shadow=True))
        L.append(circle(110, 110, 86, ["glass", "white"]))
        for i in range(1, 4):
            L.append(rect(24 + i * 43 - 2, 24, 4, 172, a(g.trim, 80)))
            L.append(rect(24, 24 + i * 43 - 2, 172, 4, a(g.trim, 80)))
        L.append(ring(24, 24, 172, 172, g.wood, 10))
        L.append(emoji_c("🌸", 48, 58, 48))
        jade_disc(L, g, 110, 6, 12)
    else:
        L.append(rect(0, 0, W, W, g.wood, radius=10, outline=g.outline, outlineWidth=4, shadow=True))
        L.append(rect(16, 16, W - 32, W - 32, ["glass", "white"], radius=4))
        if g.n >= 4:
            for i in range(1, 4):
                L.append(rect(16 + i * 47 - 2, 16, 4, 188, a(g.trim, 75)))
                L.append(rect(16, 16 + i * 47 - 2, 188, 4, a(g.trim, 75)))
        L.append(rect(W / 2 - 5, 16, 10, W - 32, g.wood))
        L.append(rect(16, W / 2 - 5, W - 32, 10, g.wood))
        L.append(rect(26, 26, 34, 60, a("white", 45), radius=4, rotation=12))
        corners(L, g, 8, 8, W - 16, W - 16, 6)
    glint(L, g, 110, 110, 64)
    return W, H, L


def counter(g):
    W, H = 380, 240
    L = [emoji_c("🧮", 86, 40, 70), emoji_c("🛎️", 300, 48, 48),
         rect(0, 70, W, 30, g.dark if g.n < 7 else "gold", radius=8, shadow=True),
         rect(12, 98, W - 24, 142, g.wood, outline=g.outline, outlineWidth=4, radius=4)]
    for i in range(3):
        panel(L, g, 30 + i * 112, 116, 96, 104)
        jade_disc(L, g, 78 + i * 112, 168, 18)
        corners(L, g, 30 + i * 112, 116, 96, 104, 5)
    studs(L, g, 20, 108, W - 40, 12, 1, 0, 3.5)
    glint(L, g, W / 2, 168, 70)
    return W, H, L


def serving_hatch(g):
    W, H = 320, 260
    L = [rect(0, 0, W, H, g.wood, radius=12, outline=g.outline, outlineWidth=4, shadow=True),
         rect(24, 24, W - 48, 150, ["cocoa", "ink"])]
    if g.n >= 4:  # a split curtain
        for i in range(4):
            L.append(rect(26 + i * 68, 24, 64, 46, g.accent, radius=3, outline=a(g.dark, 50), outlineWidth=1.5))
    if g.carved:
        L.append(emoji_c("🏮", 18, 40, 40))
        L.append(emoji_c("🏮", W - 18, 40, 40))
    L.append(emoji_c("🍲", 120, 150, 60))
    L.append(rect(8, 170, W - 16, 26, g.dark if g.n < 7 else "gold", radius=6))
    L.append(emoji_c("🛎️", 230, 154, 44))
    panel(L, g, 30, 206, W - 60, 40)
    studs(L, g, 40, 226, W - 80, 8, 1, 0, 3.5)
    jade_disc(L, g, W / 2, 226, 12)
    glint(L, g, W / 2, 16, 44)
    return W, H, L


def table_four(g):
    """A dining table for four: two stools behind, two in front."""
    W, H = 240, 160
    L = [rect(24, 80, 16, 76, g.dark, radius=4), rect(W - 40, 80, 16, 76, g.dark, radius=4)]
    L.append(rect(0, 16, W, 70, g.dark, radius=28, shadow=True))
    L.append(rect(0, 10, W, 66, [g.wood, g.dark] if g.n >= 6 else g.wood, radius=28, outline=g.outline,
                  outlineWidth=3))
    if g.n >= 4:  # a cloth
        L.append(rect(20, 18, W - 40, 50, a("cream", 92), radius=20, outline=g.accent, outlineWidth=4))
        L.append(rect(30, 60, W - 60, 24, a("cream", 92), radius=6, outline=g.accent, outlineWidth=3))
    if g.inlaid:
        L.append(rect(90, 22, 60, 40, "jade", radius=8, outline="gold", outlineWidth=2.5))
    L.append(rect(18, 14, 90, 8, a("white", 35), radius=4))
    studs(L, g, 40, 82, W - 80, 5, 1, 0, 3.5)
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 42, 40))
    return W, H, L


def stool(g, front):
    """A round stool; the finer ones get a back (seen over the table from behind)."""
    W, H = 80, 90
    L = []
    if not front and g.n >= 5:
        L.append(rect(10, 0, 60, 40, g.wood, radius=14, outline=g.outline, outlineWidth=3))
        jade_disc(L, g, 40, 20, 8)
    L.append(rect(16, 50, 10, 40, g.dark, radius=3))
    L.append(rect(54, 50, 10, 40, g.dark, radius=3))
    L.append(ellipse(4, 36, 72, 28, g.dark))
    L.append(ellipse(4, 30, 72, 28, g.accent if g.n >= 3 else g.wood, outline=g.outline, outlineWidth=3))
    L.append(ellipse(18, 34, 30, 8, a("white", 35)))
    return W, H, L


def table_long(g):
    """A long table seating eight: three a side and one at each end."""
    W, H = 440, 160
    L = []
    for x in (24, W / 2 - 8, W - 40):
        L.append(rect(x, 80, 16, 76, g.dark, radius=4))
    L.append(rect(0, 16, W, 70, g.dark, radius=24, shadow=True))
    L.append(rect(0, 10, W, 66, [g.wood, g.dark] if g.n >= 6 else g.wood, radius=24, outline=g.outline,
                  outlineWidth=3))
    if g.n >= 4:  # a runner
        L.append(rect(40, 24, W - 80, 36, a(g.accent, 85), radius=8, outline=g.trim, outlineWidth=2.5))
    if g.inlaid:
        for x in (110, W / 2, W - 110):
            jade_disc(L, g, x, 42, 12)
    L.append(rect(20, 14, 160, 8, a("white", 35), radius=4))
    studs(L, g, 40, 82, W - 80, 9, 1, 0, 3.5)
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 42, 44))
    return W, H, L


def long_stool(g, index):
    W, H = 70, 80
    L = [rect(14, 44, 9, 36, g.dark, radius=3), rect(47, 44, 9, 36, g.dark, radius=3),
         ellipse(3, 32, 64, 24, g.dark),
         ellipse(3, 26, 64, 24, g.accent if g.n >= 3 else g.wood, outline=g.outline, outlineWidth=3),
         ellipse(14, 30, 26, 7, a("white", 35))]
    if g.studded and index in (1, 8):
        L.append(circle(35, 38, 4, g.trim))
    return W, H, L


def long_stool_back(g):
    """The back of an end stool, drawn behind the stool."""
    W, H = 40, 90
    L = [rect(4, 0, 32, 86, g.wood, radius=12, outline=g.outline, outlineWidth=3, shadow=True),
         rect(12, 10, 16, 60, a(g.dark, 30), radius=6)]
    jade_disc(L, g, 20, 40, 8)
    return W, H, L


def door_mat(g):
    W, H = 220, 80
    L = [rect(0, 8, W, 64, g.accent, radius=10, outline=g.dark, outlineWidth=3, shadow=True)]
    for i in range(1, 3 + g.n // 3):
        L.append(rect(10, 8 + i * 64 / (3 + g.n // 3) - 2, W - 20, 4, a(g.dark, 35)))
    if g.studded:  # fringe
        for i in range(11):
            L.append(rect(6 + i * 20, 0, 6, 10, g.trim, radius=2))
            L.append(rect(6 + i * 20, 70, 6, 10, g.trim, radius=2))
    if g.carved:
        L.append(rect(W / 2 - 18, 22, 36, 36, g.trim, rotation=45, outline=g.dark, outlineWidth=2))
    if g.gilded:
        L.append(rect(6, 14, W - 12, 52, "clear", radius=8, outline="gold", outlineWidth=3))
    jade_disc(L, g, 50, 40, 10)
    jade_disc(L, g, W - 50, 40, 10)
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 40, 44))
    return W, H, L


def couplet(g, motifs):
    """A hanging scroll of four good-luck pictures, one under the other (no words: the
    scene's pictures are the same in every language)."""
    W, H = 100, 340
    paper = "paper" if g.n < 3 else ("cherry" if g.n < 9 else "lacquer")
    L = [rect(10, 14, 80, 312, paper, radius=4, shadow=True,
              outline=g.trim if g.trimmed else a("caramel", 60), outlineWidth=3)]
    for i, e in enumerate(motifs):
        L.append(circle(50, 65 + i * 70, 30, a("gold" if g.n >= 3 else "wheat", 55)))
        L.append(emoji_c(e, 50, 65 + i * 70, 48))
    for y in (0, 322):
        L.append(rect(0, y, W, 18, g.dark, radius=8))
        if g.gilded:
            L.append(circle(4, y + 9, 8, "gold"))
            L.append(circle(W - 4, y + 9, 8, "gold"))
    jade_disc(L, g, 50, 9, 7)
    if g.dragon:
        L.append(emoji_c("✨", 80, 40, 28))
    return W, H, L


def menu_poster(g):
    W, H = 190, 250
    L = [rect(0, 0, W, H, g.wood, radius=8, outline=g.outline, outlineWidth=4, shadow=True),
         rect(14, 14, W - 28, H - 28, "paper", radius=4),
         rect(14, 14, W - 28, 46, g.accent, radius=4),
         emoji_c("🍴", W / 2, 37, 36)]
    for i, e in enumerate(["🍜", "🥟", "🍵"]):
        y = 86 + i * 52
        L.append(emoji_c(e, 44, y, 40))
        L.append(rect(72, y - 8, 84, 6, a("caramel", 70), radius=3))
        L.append(rect(72, y + 4, 56, 6, a("caramel", 45), radius=3))
    corners(L, g, 8, 8, W - 16, H - 16, 5)
    if g.dragon:
        L.append(emoji_c("🐉", W - 30, H - 30, 40))
    return W, H, L


def painting(g):
    W, H = 250, 180
    L = [rect(0, 0, W, H, g.wood, radius=6, outline=g.outline, outlineWidth=5, shadow=True),
         rect(16, 16, W - 32, H - 32, ["sky", "cream"])]
    L.append(circle(186, 54, 18, "orange" if g.n < 5 else "tomato"))
    L.append(tri(20, 60, 120, 96, "teal"))
    L.append(tri(96, 84, 130, 72, "leaf"))
    if g.n >= 4:
        L.append(ellipse(30, 132, 190, 22, a("sky", 85)))
    if g.n >= 7:
        L.append(emoji_c("🌸", 46, 112, 44))
    if g.n >= 9:
        L.append(emoji_c("🏯", 160, 112, 50))
    corners(L, g, 8, 8, W - 16, H - 16, 6)
    if g.dragon:
        L.append(emoji_c("🐉", 90, 46, 46))
    return W, H, L


def banner(g):
    W, H = 440, 120
    L = [rect(0, 10, W, 6, g.dark, radius=3)]
    colours = [g.accent, g.trim, g.wood]
    n = 9
    for i in range(n):
        x = 8 + i * (W - 16) / n
        if g.carved and i % 2 == 1:
            L.append(emoji_c("🏮", x + 22, 48, 52))
        else:
            L.append(tri(x, 14, 44, 56, colours[i % 3], "down", outline=a(g.dark, 60), outlineWidth=1.5))
            if g.inlaid:
                L.append(rect(x + 19, 70, 6, 24, "gold", radius=2))
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 60, 60))
    return W, H, L


def wine_cabinet(g):
    W, H = 230, 330
    L = [rect(0, 0, W, H, g.wood, radius=8, outline=g.outline, outlineWidth=4, shadow=True)]
    if g.carved:
        L.append(rect(-0.0, 0, W, 26, g.dark, radius=6))
        L.append(rect(10, 8, W - 20, 8, g.trim, radius=4))
    rows = [["🍶", "🍾", "🍶"], ["🍷", "🍶", "🍷"], ["🏺", "🍶", "🏺"]]
    for j in range(3):
        y = 34 + j * 88
        L.append(rect(16, y, W - 32, 80, "cocoa", radius=4))
        for i, e in enumerate(rows[j][: 2 + (1 if g.n >= 3 else 0)]):
            L.append(emoji_c(e, 50 + i * 65, y + 44, 56))
        if g.studded:  # glass doors
            L.append(rect(16, y, (W - 32) / 2 - 2, 80, a("glass", 30), radius=4, outline=g.trim, outlineWidth=2))
            L.append(rect(W / 2 + 2, y, (W - 32) / 2 - 2, 80, a("glass", 30), radius=4, outline=g.trim,
                          outlineWidth=2))
    L.append(rect(16, 300, W - 32, 22, g.dark, radius=4))
    jade_disc(L, g, W / 2, 311, 8)
    glint(L, g, W / 2, 18, 40)
    return W, H, L


def ceiling_fan(g):
    W, H = 220, 150
    L = [rect(104, 0, 12, 44, g.dark, radius=4),
         ellipse(4, 46, 100, 24, g.wood, outline=g.outline, outlineWidth=2.5, rotation=-6),
         ellipse(116, 46, 100, 24, g.wood, outline=g.outline, outlineWidth=2.5, rotation=6),
         ellipse(80, 60, 60, 22, a(g.wood, 85), outline=g.outline, outlineWidth=2)]
    L.append(circle(110, 56, 18, g.dark, outline=g.trim if g.trimmed else g.dark, outlineWidth=3))
    if g.n >= 4:  # a lamp under the hub
        L.append(ellipse(86, 72, 48, 34, ["butter", "honey"], outline=g.dark, outlineWidth=2))
    if g.carved:
        L.append(emoji_c("🏮", 110, 118, 52))
    jade_disc(L, g, 110, 56, 8)
    if g.dragon:
        L.append(emoji_c("✨", 180, 110, 36))
    return W, H, L


def folding_screen(g):
    W, H = 270, 260
    L = []
    pictures = ["🌸", "🎋", "🏔️", "🌊"]
    for i in range(4):
        x = 4 + i * 66
        L.append(rect(x, 0, 62, 240, g.wood, radius=4, outline=g.outline, outlineWidth=3, shadow=i == 0))
        L.append(rect(x + 8, 10, 46, 220, g.plaster, radius=2))
        if g.n >= 4:
            L.append(emoji_c(pictures[i], x + 31, 90 + (i % 2) * 40, 40))
        if g.carved:
            L.append(rect(x + 8, 200, 46, 30, a(g.trim, 70), radius=2))
        jade_disc(L, g, x + 31, 214, 9)
        L.append(rect(x + 6, 238, 12, 20, g.dark, radius=3))
        L.append(rect(x + 44, 238, 12, 20, g.dark, radius=3))
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 50, 80))
    return W, H, L


# ---- kitchen ----------------------------------------------------------------------------

def kitchen_floor(g):
    W, H = 640, 300
    tile = 40 if g.n < 6 else 60
    L = [rect(0, 0, W, H, g.plaster)]
    for row in range(H // tile + 1):
        for col in range(W // tile + 1):
            if (row + col) % 2:
                L.append(rect(col * tile, row * tile, tile, tile, a(g.wood, 55 if g.n < 6 else 75)))
    for row in range(H // tile + 1):
        L.append(rect(0, row * tile - 1, W, 2, a(g.dark, 40)))
    for col in range(W // tile + 1):
        L.append(rect(col * tile - 1, 0, 2, H, a(g.dark, 40)))
    if g.inlaid:
        for row in range(H // 120):
            for col in range(W // 120):
                L.append(rect(col * 120 + 52, row * 120 + 52, 16, 16, "jade", rotation=45, outline="gold",
                              outlineWidth=1.5))
    return W, H, L


def kitchen_wall(g):
    W, H = 640, 420
    L = [rect(0, 0, W, H, a("stone", 60))]  # grout
    accent = g.accent if g.n >= 3 else "paper"
    for row in range(11):
        for col in range(17):
            c = "white"
            if g.n >= 3 and row in (1, 8) and col % 2 == 0:
                c = accent  # a band of coloured tiles
            L.append(rect(col * 40 + 1, row * 40 + 1, 38, 38, c, radius=3))
    L.append(rect(0, 180, W, 30, g.wood, outline=g.dark, outlineWidth=2))
    if g.trimmed:
        for i in range(16):
            L.append(rect(12 + i * 40, 188, 14, 14, g.trim, rotation=45))
    if g.carved:
        L.append(rect(0, 0, W, 30, g.wood))
        for i in range(8):
            L.append(emoji_c("🏮", 40 + i * 80, 30, 36))
    L.append(rect(0, H - 40, W, 40, g.dark))
    if g.gilded:
        L.append(rect(0, 176, W, 4, "gold"))
        L.append(rect(0, 210, W, 4, "gold"))
    if g.inlaid:
        for x in (160, 480):
            L.append(circle(x, 300, 30, ["jadelight", "jade"], gradient="radial", outline="gold", outlineWidth=3))
    if g.dragon:
        L.append(emoji_c("🐉", W / 2, 110, 90))
    return W, H, L


def stove(g):
    W, H = 340, 250
    body = "caramel" if g.n <= 2 else (g.plaster if g.n < 8 else "steel")
    L = [emoji_c("🥘", 96, 54, 84), emoji_c("🍲", 246, 54, 80),
         rect(0, 86, W, 164, body, radius=10, outline=g.outline, outlineWidth=4, shadow=True),
         rect(0, 76, W, 22, g.dark if not g.gilded else "gold", radius=8)]
    if g.n <= 2:  # clay bricks
        for row in range(4):
            for i in range(6):
                L.append(rect(6 + i * 56 + (row % 2) * 26, 110 + row * 34, 50, 28, a("cocoa", 25), radius=3))
    for x in (96, 246):
        L.append(rect(x - 46, 140, 92, 90, "ink", radius=40))
        L.append(emoji_c("🔥", x, 196, 64))
    corners(L, g, 12, 108, W - 24, 128, 6)
    jade_disc(L, g, W / 2, 176, 14)
    studs(L, g, 20, 120, W - 40, 2, 1, 0)
    glint(L, g, W / 2, 130, 50)
    return W, H, L


def chopping(g):
    W, H = 250, 190
    L = [rect(20, 110, 14, 80, g.dark, radius=4), rect(W - 34, 110, 14, 80, g.dark, radius=4),
         rect(0, 96, W, 24, g.wood, radius=8, outline=g.outline, outlineWidth=3, shadow=True)]
    if g.trimmed:
        L.append(rect(10, 150, W - 20, 10, g.dark, radius=4))
    L.append(rect(50, 54, 130, 50, "caramel", radius=10))
    L.append(ellipse(50, 34, 130, 44, "wheat", outline="caramel", outlineWidth=3))
    L.append(ring(78, 44, 74, 24, a("caramel", 70), 3))
    L.append(emoji_c("🔪", 118, 42, 58))
    L.append(emoji_c("🥬", 212, 70, 54))
    if g.n >= 4:
        L.append(emoji_c("🥕", 24, 80, 40))
    jade_disc(L, g, W / 2, 108, 8)
    glint(L, g, 210, 150, 40)
    return W, H, L


def sink(g):
    W, H = 270, 230
    top = "steel" if g.n >= 4 else g.dark
    L = [rect(124, 16, 12, 56, "steeldark", radius=5), rect(124, 16, 56, 12, "steeldark", radius=5),
         rect(170, 16, 12, 26, "steeldark", radius=4),
         rect(10, 96, W - 20, 134, g.wood, radius=6, outline=g.outline, outlineWidth=4, shadow=True),
         rect(0, 70, W, 30, top, radius=8, outline=a(g.dark, 60), outlineWidth=2),
         ellipse(50, 70, 170, 26, ["steeldark", "steel"])]
    panel(L, g, 26, 114, 104, 96)
    panel(L, g, 140, 114, 104, 96)
    L.append(circle(118, 160, 5, "gold" if g.n >= 5 else "stone"))
    L.append(circle(152, 160, 5, "gold" if g.n >= 5 else "stone"))
    if g.n >= 3:
        L.append(emoji_c("🍽️", 40, 52, 50))
    if g.studded:
        L.append(emoji_c("🫧", 210, 46, 50))
    jade_disc(L, g, W / 2, 222, 6)
    glint(L, g, W / 2, 160, 40)
    return W, H, L


def prep_table(g):
    W, H = 340, 210
    top = "steel" if g.n >= 5 else g.wood
    L = [rect(20, 100, 14, 110, g.dark, radius=4), rect(W - 34, 100, 14, 110, g.dark, radius=4),
         rect(16, 170, W - 32, 12, g.dark, radius=4),
         emoji_c("🥣", 70, 66, 62), emoji_c("🥢", 140, 70, 48), emoji_c("🧅", 200, 70, 46),
         emoji_c("🥕", 260, 66, 52),
         rect(0, 88, W, 24, top, radius=8, outline=g.outline, outlineWidth=3, shadow=True)]
    if g.n >= 4:
        L.append(emoji_c("🍚", 80, 158, 40))
        L.append(emoji_c("🧂", 260, 156, 40))
    studs(L, g, 24, 100, W - 48, 10, 1, 0, 3)
    jade_disc(L, g, W / 2, 100, 8)
    glint(L, g, W / 2, 150, 40)
    return W, H, L


def freezer(g):
    W, H = 230, 340
    L = [rect(0, 0, W, H, ["white", g.plaster], radius=18, outline=g.outline, outlineWidth=5, shadow=True),
         rect(0, 126, W, 8, a(g.dark, 60)),
         rect(18, 30, 12, 70, g.wood if g.n < 7 else "gold", radius=6),
         rect(18, 156, 12, 110, g.wood if g.n < 7 else "gold", radius=6),
         rect(8, 310, W - 16, 22, g.wood, radius=8)]
    if g.n >= 4:
        L.append(emoji_c("❄️", 150, 64, 64))
    if g.n >= 6:
        L.append(rect(60, 160, 140, 100, a("glass", 80), radius=8, outline=g.trim, outlineWidth=3))
        L.append(emoji_c("🧊", 100, 210, 44))
        L.append(emoji_c("🥩", 160, 210, 44))
    corners(L, g, 14, 14, W - 28, H - 28, 6)
    jade_disc(L, g, 150, 290, 10)
    glint(L, g, W / 2, 64, 48)
    return W, H, L


# Slot part name -> drawer of its furniture picture.
PIECES = {
    "Door": door, "FrontWindow": front_window, "Facade": facade, "Sign": sign,
    "HallWall": hall_wall, "HallFloor": hall_floor, "HallWindow": hall_window, "Counter": counter,
    "Pass": serving_hatch, "DoorMat": door_mat,
    "Scroll1": lambda g: couplet(g, ["🏮", "🌸", "🐟", "🍊"]), "Scroll2": lambda g: couplet(g, ["🧧", "🪙", "🎋", "🍀"]),
    "Poster1": menu_poster, "Poster2": painting, "Banner": banner, "Cabinet": wine_cabinet,
    "Fans": ceiling_fan, "Screens": folding_screen,
    "KitchenFloor": kitchen_floor, "KitchenWall": kitchen_wall, "Stove": stove, "Chopping": chopping,
    "Sink": sink, "PrepTable": prep_table, "Freezer": freezer,
}
