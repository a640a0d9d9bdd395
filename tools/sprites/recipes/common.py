"""Layer helpers shared by the recipe families: every function returns plain dicts in the
catalogue's JSON form (see the sprite README of the engine), rounded to tenths."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
DATA = os.path.join(ROOT, "assets", "Data", "EN")


def r1(v):
    v = round(float(v), 1)
    return int(v) if v == int(v) else v


def box(x, y, w, h):
    return [r1(x), r1(y), r1(w), r1(h)]


def _extra(d, kw):
    for k, v in kw.items():
        if v is None:
            continue
        d[k] = v
    return d


def canvas(fill, shape="rect"):
    """A shape over the whole sprite (a layer without a box)."""
    return {"shape": shape, "fill": fill}


def whole(layer):
    """Keeps a see-through shape with an outline as one layer (split_outlines leaves it alone):
    the rasteriser paints the outline only on its band and shows what lies beneath the fill."""
    layer["_whole"] = True
    return layer


def rect(x, y, w, h, fill=None, radius=None, **kw):
    d = {"shape": "rect", "rect": box(x, y, w, h)}
    # An outline-only shape has no fill: a "clear" fill would let the outline colour cover it.
    if fill is not None and fill != "clear":
        d["fill"] = fill
    if radius:
        d["radius"] = r1(radius)
    return _extra(d, kw)


def ellipse(x, y, w, h, fill=None, **kw):
    d = {"shape": "circle", "rect": box(x, y, w, h)}
    if fill is not None and fill != "clear":
        d["fill"] = fill
    return _extra(d, kw)


def circle(cx, cy, r, fill=None, **kw):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, **kw)


def ring(x, y, w, h, fill, thickness, **kw):
    return _extra({"shape": "ring", "rect": box(x, y, w, h), "fill": fill, "thickness": r1(thickness)}, kw)


def bar(x, y, w, h, fill, **kw):
    return _extra({"shape": "bar", "rect": box(x, y, w, h), "fill": fill}, kw)


def tri(x, y, w, h, fill, direction="up", **kw):
    return _extra({"shape": "triangle", "rect": box(x, y, w, h), "fill": fill, "direction": direction}, kw)


def star(x, y, w, h, fill, **kw):
    return _extra({"shape": "star", "rect": box(x, y, w, h), "fill": fill}, kw)


def poly(points, fill, w, h, **kw):
    """A polygon in sprite coordinates (its box is the whole sprite of size w x h)."""
    return _extra({"shape": "polygon", "rect": box(0, 0, w, h), "vertices": [[r1(a), r1(b)] for a, b in points],
                   "fill": fill}, kw)


def bubble(x, y, w, h, fill, **kw):
    return _extra({"shape": "bubble", "rect": box(x, y, w, h), "fill": fill}, kw)


def emoji(e, x, y, w, h, **kw):
    return _extra({"emoji": e, "rect": box(x, y, w, h)}, kw)


def emoji_c(e, cx, cy, size, **kw):
    return emoji(e, cx - size / 2, cy - size / 2, size, size, **kw)


def text(t, x, y, w, h, color="ink", size=None, bold=True, **kw):
    d = {"text": t, "rect": box(x, y, w, h), "color": color}
    if size:
        d["fontSize"] = r1(size)
    if bold:
        d["bold"] = True
    return _extra(d, kw)


def nested(name, x, y, w, h, **kw):
    return _extra({"sprite": name, "rect": box(x, y, w, h)}, kw)


def sprite(w, h, layers, slice_=None):
    d = {"size": [r1(w), r1(h)] if w != h else r1(w), "layers": layers}
    if slice_ is not None:
        d["slice"] = slice_
    return d


def fit_box(w, h, bw, bh, pad=0):
    """The largest box of aspect w:h centred in a bw x bh area less `pad` on each side."""
    aw, ah = bw - 2 * pad, bh - 2 * pad
    k = min(aw / w, ah / h)
    fw, fh = w * k, h * k
    return pad + (aw - fw) / 2, pad + (ah - fh) / 2, fw, fh


def load_table(name, lang="EN"):
    path = os.path.join(ROOT, "assets", "Data", lang, name + ".json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)["data"]


def _translucent(fill):
    fills = fill if isinstance(fill, list) else [fill]
    return any(isinstance(f, str) and "@" in f for f in fills)


def split_outlines(layers):
    """The rasteriser paints a shape's outline colour under its whole fill, so a see-through
    fill would show the outline colour: draw such a shape as a fill layer, then an outline layer."""
    out = []
    for layer in layers:
        if layer.pop("_whole", False):
            out.append(layer)
        elif "shape" in layer and "outline" in layer and "fill" in layer and _translucent(layer["fill"]):
            body = {k: v for k, v in layer.items() if k not in ("outline", "outlineWidth")}
            edge = {k: v for k, v in layer.items() if k not in ("fill", "gradient", "shadow")}
            out += [body, edge]
        else:
            out.append(layer)
    return out


def write(file_name, sprites, palette=None):
    for recipe in sprites.values():
        if isinstance(recipe, dict) and "layers" in recipe:
            recipe["layers"] = split_outlines(recipe["layers"])
    doc = {}
    if palette:
        doc["palette"] = palette
    doc["sprites"] = sprites
    path = os.path.join(SPRITES, file_name)
    with open(path, "w", encoding="utf-8") as f:
        # One sprite a line keeps diffs readable and the files greppable by name.
        f.write("{\n")
        if palette:
            f.write('  "palette": ' + json.dumps(palette, ensure_ascii=False) + ",\n")
        f.write('  "sprites": {\n')
        items = list(sprites.items())
        for i, (name, recipe) in enumerate(items):
            sep = "," if i + 1 < len(items) else ""
            f.write("    " + json.dumps(name, ensure_ascii=False) + ": " +
                    json.dumps(recipe, ensure_ascii=False, separators=(",", ":")) + sep + "\n")
        f.write("  }\n}\n")
    return path
