#!/usr/bin/env python3
"""Regenerates every model layer, wardrobe item, icon and art manifest under assets/art.

Run from anywhere: python3 tools/art/build.py [--assets DIR]. The output is deterministic.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import rig  # noqa: E402
import models  # noqa: E402
import makeup  # noqa: E402
import hairstyles  # noqa: E402
import clothes  # noqa: E402
import accessories as acc  # noqa: E402
import catalogue_data  # noqa: E402
import themes  # noqa: E402
import openings  # noqa: E402
import svg  # noqa: E402
from svg import Drawing, mix, lighter, darker, hex_to_rgb, rgb_to_hex  # noqa: E402

LAYER_ORDER = ["hairBack", "body", "bottom", "top", "dress", "shoes", "necklace", "scarf", "bracelet", "purse",
               "face", "blush", "lips", "lipstick", "lens", "eyeShadow", "eyelashes", "closedEye",
               "eyebrows", "nosePins", "hair", "earrings", "headAccessory"]

# Which frame each category is drawn in: the model frame, or the frame of a left-side piece.
PIECE = {"lens": "eye", "eyeShadow": "eye", "eyelashes": "eye", "blush": "cheek", "earrings": "ear"}
FRAMES = {"model": (rig.W, rig.H), "eye": rig.EYE_FRAME, "cheek": rig.CHEEK_FRAME, "ear": rig.EAR_FRAME}

ICON_TINT = {
    "dress": "#ffd6e4", "top": "#d8ecff", "bottom": "#dff5e6", "shoes": "#ffe4cc", "purse": "#f1e0ff",
    "bracelet": "#fff0c2", "headAccessory": "#ffe0f0", "scarf": "#e0f4ff", "lipstick": "#ffdde2",
    "necklace": "#fff3cf", "eyebrows": "#f2e6da", "lens": "#dff0ff", "eyeShadow": "#eee2ff",
    "blush": "#ffe2e6", "nosePins": "#fff0d8", "hair": "#fbe9d9", "earrings": "#fff2cc",
    "eyelashes": "#e8e6f5",
}


class Writer:
    def __init__(self, root):
        self.root = root
        self.count = 0
        self.bytes = 0

    def svg(self, sprite_id, text):
        path = os.path.join(self.root, sprite_id + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.count += 1
        self.bytes += len(text)

    def json(self, name, data):
        path = os.path.join(self.root, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


def framed(drawing, frame):
    w, h = FRAMES[frame]
    return drawing.render(w, h)


# ---------------------------------------------------------------- icons

NEUTRAL = dict(skin="#f7dcc9", lip="#e3a0a4", brow="#8a6a56", hair="#8a6a56", style="bob", nose=2,
               under="#ffffff", eye="#8a6a56", freckles=False)


def context_for(cat, skin_tone=None):
    """A faint hint of the body part under small items, so their icons read at a glance."""
    d = Drawing()
    skin, line = "#f8dcc8", "#d8b09c"
    if cat in ("lens", "eyeShadow", "eyelashes"):
        pts = rig.EYE_UPPER[:-1] + rig.EYE_LOWER[:-1]
        d.shape([(x, y) for (x, y) in pts], fill="#ffffff", stroke=line, sw=1.2)
        if cat != "lens":
            d.circle(rig.IRIS_C[0], rig.IRIS_C[1], rig.IRIS_R * 0.92, fill="#9a7a62")
            d.circle(rig.IRIS_C[0], rig.IRIS_C[1], 5, fill="#2a1a14")
            d.circle(rig.IRIS_C[0] + 5, rig.IRIS_C[1] - 5, 2.6, fill="#ffffff")
        if cat == "eyeShadow":
            makeup.lash_line(d, "#2a1a20", lambda t: 1.4 + 1.0 * (1 - t))
    elif cat == "shoes":
        # both feet, faint, so straps and open shoes read as worn, not as loose pieces
        for M in (lambda pts: pts, svg.mirror):
            foot = [(rig.leg_in(1900) - 1, 1900), (rig.leg_out(1900) + 1, 1900)] + acc._FOOT_OUT + \
                [(548, 2142)] + list(reversed(acc._FOOT_IN))
            d.shape(M(foot), fill=skin, stroke=line, sw=2, op=0.9)
    elif cat == "blush":
        d.circle(60, 45, 40, fill=skin, op=0.9)
    elif cat == "nosePins":
        g = d.radial([(0, "#fbe6d6"), (80, skin), (100, "#f0c8b0")], 50, 40, 60)
        d.circle(492, 284, 36, fill=g)
        d.line([(494, 246), (490, 268), (488, 280)], line, 3, op=0.6)
        d.line([(480, 287), (488, 295), (500, 297), (512, 295), (520, 287)], "#c89480", 2.6)
        d.ellipse(490, 292, 4, 2.2, fill="#c89480", op=0.6)
        d.ellipse(510, 292, 4, 2.2, fill="#c89480", op=0.6)
        d.ellipse(500, 281, 7, 5, fill="#ffffff", op=0.5)
    elif cat in ("hair", "headAccessory"):
        # a bright-eyed mannequin head in a tone that sets the item off
        look = dict(NEUTRAL, skin=skin_tone or NEUTRAL["skin"])
        d.outlined([rig.full_head(), rig.ear(True), rig.ear(False),
                    [(473, 330), (527, 330), (536, 404), (464, 404)]], look["skin"], models.skin_line(look["skin"]), 3)
        for left in (True, False):
            d.shape(models._eye_abs(rig.EYE_UPPER[:-1] + rig.EYE_LOWER[:-1], left), fill="#ffffff",
                    stroke="#3a2630", sw=2.4)
            ix, iy = models._eye_abs([rig.IRIS_C], left)[0]
            d.circle(ix, iy, rig.IRIS_R * 0.95, fill="#7a5236")
            d.circle(ix, iy, 7, fill="#1e1216")
            d.circle(ix + 6, iy - 6, 4, fill="#ffffff")
            d.line(models._eye_abs(rig.EYE_UPPER, left), "#1e1216", 4)
        d.extend(models.lips(look))
        d.extend(models.eyebrows(NEUTRAL["brow"], 0))
    return d


def luminance(c):
    r, g, b = hex_to_rgb(c)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


def main_colour(drawing):
    """The mean of the plain fill colours of a drawing and of its gradient stops: enough to
    tell a pale item from a dark one."""
    import re
    found = re.findall(r'(?:fill|stop-color)="(#[0-9a-fA-F]{6})"', "".join(drawing.items + drawing.defs))
    if not found:
        return "#808080"
    rgb = [hex_to_rgb(c) for c in found]
    return rgb_to_hex([sum(v[i] for v in rgb) / len(rgb) for i in range(3)])


def icon_for(cat, drawing, size=256):
    """The same shapes as the item, in a square view cropped to fill it, over a rounded card
    whose tone contrasts with the item."""
    pair = drawing if isinstance(drawing, HairPair) else None
    whole = pair.whole if pair else drawing
    colour = main_colour(whole)
    ctx = context_for(cat, "#c8906c" if luminance(colour) > 0.6 else "#f6dcc8")
    x0, y0, x1, y1 = whole.focus or whole.bbox
    if cat == "nosePins":
        x0, y0, x1, y1 = min(x0, 466), min(y0, 262), max(x1, 514), max(y1, 310)
    if cat == "hair":
        x0, y0, x1, y1 = min(x0, 380), min(y0, 80), max(x1, 620), max(y1, 370)
    elif cat == "headAccessory":
        # the piece fills the tile, over just enough of the hairdo to show where it sits
        pad = max(14.0, 0.08 * max(x1 - x0, y1 - y0))
        x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    w, h = x1 - x0, y1 - y0
    # a tall item (a long gown) fills the tile with its upper part rather than standing in a sliver
    tall = cat in ("dress", "bottom", "scarf", "hair") and h > 1.4 * w
    side = (max(w, min(h, 1.4 * w)) if tall else max(w, h)) * 1.08 + 8
    side = max(side, {"nosePins": 52, "lens": 70, "eyeShadow": 84, "eyelashes": 84}.get(cat, 0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    vx, vy = cx - side / 2, (y0 - side * 0.03 if tall else cy - side / 2)
    tint = ICON_TINT[cat]
    # pale items go on a deeper card, dark items on a light one
    lum = luminance(colour)
    if lum > 0.72:
        tint = mix(tint, "#7a5a9a", 0.45)
    elif lum < 0.3:
        tint = lighter(tint, 0.35)
    card = Drawing()
    bg = card.radial([(0, "#ffffff"), (70, lighter(tint, 0.3)), (100, tint)], 50, 38, 70)
    card.rect(vx + side * 0.02, vy + side * 0.02, side * 0.96, side * 0.96, rx=side * 0.16, fill=bg,
              stroke=darker(tint, 0.18), sw=side * 0.012)
    if pair:
        card.extend(pair.back)
        card.extend(ctx)
        card.extend(pair.front)
    elif cat == "headAccessory":
        # a head piece is shown on a plain, soft-coloured hairdo
        back, front = hairstyles.hair("lob", "#9a7a6a")
        card.extend(back)
        card.extend(ctx)
        card.extend(front)
        card.extend(drawing)
    else:
        card.extend(ctx)
        card.extend(drawing)
    return card.render(size, size, (vx, vy, side, side))


# ---------------------------------------------------------------- catalogue art

BACK = "_back"  # the back picture of a hair sprite is the sprite with this suffix


class HairPair:
    """A hair picture in two layers; written as the sprite (front) and the sprite + BACK."""

    def __init__(self, back, front):
        self.back, self.front = back, front
        self.whole = Drawing()
        self.whole.extend(back)
        self.whole.extend(front)
        self.focus = None
        self.bbox = self.whole.bbox


def write_drawing(w, sprite_id, drawing, frame):
    if isinstance(drawing, HairPair):
        w.svg(sprite_id + BACK, framed(drawing.back, frame))
        w.svg(sprite_id, framed(drawing.front, frame))
    else:
        w.svg(sprite_id, framed(drawing, frame))

FINE = ("lipstick", "eyebrows", "nosePins")


def focused(drawing, box):
    """The drawing, with its icon framing the given part of it."""
    drawing.focus = box
    return drawing


def catalogue_drawings():
    """Every catalogue item as (category, name) -> drawing, in catalogue order."""
    out = {}

    def put(cat, key, make):
        # Large model-frame art is written in whole pixels; small frames and faces keep a decimal.
        svg.set_precision(1 if cat in PIECE or cat in FINE else 0)
        out[(cat, key)] = make()
        svg.set_precision(1)

    for i, f in enumerate(clothes.DRESSES):
        put("dress", "%02d" % i, f)
    for theme, f in clothes.THEME_DRESSES.items():
        put("dress", "t_" + theme, f)
    for i, f in enumerate(clothes.TOPS):
        put("top", "%02d" % i, f)
    for theme, f in clothes.THEME_TOPS.items():
        put("top", "t_" + theme, f)
    for i, f in enumerate(clothes.BOTTOMS):
        put("bottom", "%02d" % i, f)
    for i, f in enumerate(acc.SHOES):
        put("shoes", "%02d" % i, f)
    for theme, f in acc.THEME_SHOES.items():
        put("shoes", "t_" + theme, f)
    for i, f in enumerate(acc.PURSES):
        put("purse", "%02d" % i, f)
    for i, f in enumerate(acc.BRACELETS):
        put("bracelet", "%02d" % i, f)
    for i, f in enumerate(acc.HEADS):
        put("headAccessory", "%02d" % i, f)
    for i, f in enumerate(acc.SCARVES):
        put("scarf", "%02d" % i, f)
    for i, c in enumerate(makeup.LIPSTICKS):
        put("lipstick", "%02d" % i, lambda c=c, i=i: makeup.lipstick_item(c, makeup.LIPSTICK_FINISHES[i],
                                                                       shape=makeup.LIPSTICK_SHAPES[i]))
    for i, f in enumerate(acc.NECKLACES):
        put("necklace", "%02d" % i, f)
    for i, (c, kind) in enumerate(makeup.EYEBROWS):
        put("eyebrows", "%02d" % i, lambda c=c, kind=kind: focused(models.eyebrows(c, kind, hairs=True),
                                                                   (404, 168, 500, 218)))
    for i, c in enumerate(makeup.LENSES):
        put("lens", "%02d" % i, lambda c=c, i=i: makeup.lens(c, sparkle=(i == 3), pattern=makeup.LENS_PATTERNS[i][0],
                                                             inner=makeup.LENS_PATTERNS[i][1]))
    for i, (deep, light, shimmer) in enumerate(makeup.SHADOWS):
        put("eyeShadow", "%02d" % i,
            lambda deep=deep, light=light, shimmer=shimmer, i=i: makeup.eyeshadow_item(
                deep, light, shimmer, style=makeup.SHADOW_STYLES[i]))
    for i, (c, shimmer, shape) in enumerate(makeup.BLUSHES):
        put("blush", "%02d" % i, lambda c=c, shimmer=shimmer, shape=shape: makeup.blush_item(c, shimmer, shape))
    for i in range(4):
        # the icon frames the pin itself; a nath's chain runs on out of the tile
        put("nosePins", "%02d" % i, lambda i=i: focused(makeup.nosepin_item(i), (464, 268, 512, 316)))
    # the themed pieces of every level, after the older theme items of each category
    for cat in ("dress", "top", "bottom", "shoes", "necklace", "headAccessory"):
        for theme, key, name, make in themes.entries(cat, lambda t, cat=cat: (cat, "t_" + t) in out):
            put(cat, key, make)
    for i, (style, c) in enumerate(hairstyles.ITEMS):
        put("hair", "%02d" % i, lambda style=style, c=c: HairPair(*hairstyles.hair(style, c)))
    for i in range(6):
        put("earrings", "%02d" % i, lambda i=i: makeup.earring_item(i))
    for theme, key, name, make in themes.entries("earrings", lambda t: False):
        put("earrings", key, make)
    for i in range(5):
        put("eyelashes", "%02d" % i, lambda i=i: makeup.eyelash_item(i))
    # the pieces each level's wardrobe opens on
    for cat in openings.CATEGORIES:
        for theme in catalogue_data.THEMES:
            for i, (name, make) in enumerate(openings.pieces(cat, theme)):
                put(cat, openings.key(theme, i), make)
    return out


def defaults():
    return {
        "top": (clothes.default_top(), "model"),
        "bottom": (clothes.default_bottom(), "model"),
        "hair": (HairPair(*hairstyles.hair("lob", "#6e4a34")), "model"),
        "lensDefault": (makeup.clear_lens(), "eye"),
        "defaulteyebrowSprite": (models.eyebrows("#5a3a2a", 0), "model"),
        "defaultEyeLashes": (makeup.eyelash_item("default"), "eye"),
        "defaultLipstick": (makeup.default_lipstick(), "model"),
        "defaultEyeShadow": (makeup.eyeshadow_item("#b08a80", "#e6cfc6", False, strength=0.35), "eye"),
    }


def layers_of(name):
    """A model's own layers; body and hair in whole pixels, the face layers with a decimal."""
    svg.set_precision(0)
    look = models.LOOKS[name]
    body = models.body(look)
    hair = HairPair(*hairstyles.hair(look["style"], look["hair"]))
    svg.set_precision(1)
    L = models.layers(name)
    L["body"], L["hair"] = body, hair
    return L


def build(root):
    os.makedirs(root, exist_ok=True)
    w = Writer(root)
    # the catalogue manifest first: the level data is written from it
    w.json("catalogue.json", catalogue_data.catalogue())
    w.json("rig.json", rig.rig_manifest())

    layer_names = ["body", "face", "eyebrows", "hair", "closedEye"]
    base = {}
    for k in range(4):
        name = "model%d" % k
        L = layers_of(name)
        for ln in layer_names:
            write_drawing(w, "models/%s/%s" % (name, ln), L[ln], "model")
        base[name] = ["models/%s/%s" % (name, ln) for ln in layer_names]
    w.svg("models/lips0", framed(models.lips(models.LOOKS["model0"]), "model"))
    w.svg("models/lips1", framed(models.lips(models.LOOKS["model3"], full=True), "model"))
    sets = {}
    for name in models.SETS + list(models.RIVALS):
        L = layers_of(name)
        for ln in layer_names:
            write_drawing(w, "models/%s/%s" % (name, ln), L[ln], "model")
        w.svg("models/%s/lips" % name, framed(models.lips(models.LOOKS[name], full=True), "model"))
        sets[name] = {ln: "models/%s/%s" % (name, ln) for ln in layer_names + ["lips"]}
    defs = {}
    svg.set_precision(0)
    coarse = defaults()
    svg.set_precision(1)
    fine = defaults()
    for key in ("top", "bottom", "hair"):
        fine[key] = coarse[key]
    for key, (drawing, frame) in fine.items():
        sid = "models/defaults/" + key
        write_drawing(w, sid, drawing, frame)
        defs[key] = sid

    cat_frames = {}
    for (cat, key), drawing in catalogue_drawings().items():
        frame = PIECE.get(cat, "model")
        cat_frames[cat] = frame
        write_drawing(w, "items/%s/%s" % (cat, key), drawing, frame)
        w.svg("icons/%s/%s" % (cat, key), icon_for(cat, drawing))

    w.json("models.json", {
        "frame": {"w": rig.W, "h": rig.H},
        "layerOrder": LAYER_ORDER,
        "layerOrderNote": ("Bottom to top. 'closedEye' is shown only while the model blinks. "
                           "Two-sided items (lens, eyeShadow, eyelashes, blush, earrings) are drawn "
                           "twice at their place in this order, left and mirrored right, as rig.json "
                           "says; every other layer is drawn in the model frame at (0, 0)."),
        "derivedLayers": {"hairBack": {"from": "hair", "suffix": BACK}},
        "derivedLayersNote": ("A derived layer shows the sprite of its 'from' layer with the suffix "
                              "added to its id ('items/hair/03' gives 'items/hair/03_back'), when that "
                              "sprite exists, and nothing otherwise. Every hair picture has one: its back "
                              "part, drawn under the body and the clothes."),
        "baseModels": {
            "Model0": base["model0"], "Model1": base["model1"], "Model2": base["model2"],
            "Model3": base["model3"],
            "arrayIndex": layer_names,
            "ModelLipsAI": ["models/lips0", "models/lips1"],
        },
        "modelSets": {
            # The first set shows the four base models; its own (authored) sprites are those of
            # base model 0, which the match replaces with Model0..Model3 and ModelLipsAI.
            "model1": dict({ln: base["model0"][i] for i, ln in enumerate(layer_names)}, lips="models/lips0",
                           note="shows base models 0-3; authored with base model 0"),
            "dark": sets["dark"], "east": sets["east"], "indian": sets["indian"],
            "caucasian": sets["caucasian"],
            **{name: sets[name] for name in models.RIVALS},
        },
        "rivalsNote": "Each rival stylist by the name the game shows to her own model set: the opponent on stage "
                      "is drawn with it, never with the player's model.",
        "rivals": models.RIVAL_NAMES,
        "defaults": defs,
        "itemFrames": {cat: ("model" if f == "model" else "twoSided:" + cat) for cat, f in cat_frames.items()},
    })
    return w


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets", "art"))
    a = ap.parse_args()
    w = build(os.path.abspath(a.assets))
    print("wrote %d SVG files (%d KB) under %s" % (w.count, w.bytes // 1024, os.path.abspath(a.assets)))


if __name__ == "__main__":
    main()
