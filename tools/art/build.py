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
import svg  # noqa: E402
from svg import Drawing, mix, lighter, darker  # noqa: E402

LAYER_ORDER = ["body", "bottom", "top", "dress", "shoes", "necklace", "scarf", "bracelet", "purse",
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


def context_for(cat):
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
        # a calm mannequin face, eyes closed
        d.extend(models.face(NEUTRAL))
        d.extend(models.lips(NEUTRAL))
        d.extend(models.closed_eye(NEUTRAL))
        d.extend(models.eyebrows(NEUTRAL["brow"], 0))
    return d


def icon_for(cat, drawing, size=256):
    """The same shapes as the item, in a square view cropped to them over a soft rounded card."""
    ctx = context_for(cat)
    x0, y0, x1, y1 = drawing.focus or drawing.bbox
    if cat == "nosePins":
        x0, y0, x1, y1 = min(x0, 452), min(y0, 244), max(x1, 532), max(y1, 324)
    if cat in ("hair", "headAccessory"):
        x0, y0, x1, y1 = min(x0, 380), min(y0, 80), max(x1, 620), max(y1, 370)
    w, h = x1 - x0, y1 - y0
    side = max(w, h) * 1.1 + 8
    side = max(side, {"nosePins": 80, "lens": 70, "eyeShadow": 84, "eyelashes": 84}.get(cat, 0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    vx, vy = cx - side / 2, cy - side / 2
    tint = ICON_TINT[cat]
    card = Drawing()
    bg = card.radial([(0, "#ffffff"), (70, lighter(tint, 0.3)), (100, tint)], 50, 38, 70)
    card.rect(vx + side * 0.02, vy + side * 0.02, side * 0.96, side * 0.96, rx=side * 0.16, fill=bg,
              stroke=darker(tint, 0.18), sw=side * 0.012)
    card.extend(ctx)
    card.extend(drawing)
    return card.render(size, size, (vx, vy, side, side))


# ---------------------------------------------------------------- catalogue art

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
        put("lipstick", "%02d" % i, lambda c=c, i=i: makeup.lipstick_item(c, gloss=0.75 if i == 6 else 0.5))
    for i, f in enumerate(acc.NECKLACES):
        put("necklace", "%02d" % i, f)
    for i, (c, kind) in enumerate(makeup.EYEBROWS):
        put("eyebrows", "%02d" % i, lambda c=c, kind=kind: focused(models.eyebrows(c, kind, hairs=True),
                                                                   (404, 176, 500, 226)))
    for i, c in enumerate(makeup.LENSES):
        put("lens", "%02d" % i, lambda c=c, i=i: makeup.lens(c, sparkle=(i == 3)))
    for i, (deep, light, shimmer) in enumerate(makeup.SHADOWS):
        put("eyeShadow", "%02d" % i,
            lambda deep=deep, light=light, shimmer=shimmer, i=i: makeup.eyeshadow_item(deep, light, shimmer,
                                                                                        smoky=(i in (1, 7))))
    for i, (c, shimmer) in enumerate(makeup.BLUSHES):
        put("blush", "%02d" % i, lambda c=c, shimmer=shimmer: makeup.blush_item(c, shimmer))
    for i in range(4):
        put("nosePins", "%02d" % i, lambda i=i: makeup.nosepin_item(i))
    for i, (style, c) in enumerate(hairstyles.ITEMS):
        put("hair", "%02d" % i, lambda style=style, c=c: hairstyles.hair(style, c))
    for i in range(6):
        put("earrings", "%02d" % i, lambda i=i: makeup.earring_item(i))
    for i in range(5):
        put("eyelashes", "%02d" % i, lambda i=i: makeup.eyelash_item(i))
    return out


def defaults():
    return {
        "top": (clothes.default_top(), "model"),
        "bottom": (clothes.default_bottom(), "model"),
        "hair": (hairstyles.hair("lob", "#6e4a34"), "model"),
        "lensDefault": (makeup.lens("#6b4630"), "eye"),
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
    hair = hairstyles.hair(look["style"], look["hair"])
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
            w.svg("models/%s/%s" % (name, ln), framed(L[ln], "model"))
        base[name] = ["models/%s/%s" % (name, ln) for ln in layer_names]
    w.svg("models/lips0", framed(models.lips(models.LOOKS["model0"]), "model"))
    w.svg("models/lips1", framed(models.lips(models.LOOKS["model3"], full=True), "model"))
    sets = {}
    for name in models.SETS:
        L = layers_of(name)
        for ln in layer_names:
            w.svg("models/%s/%s" % (name, ln), framed(L[ln], "model"))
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
        w.svg(sid, framed(drawing, frame))
        defs[key] = sid

    cat_frames = {}
    for (cat, key), drawing in catalogue_drawings().items():
        frame = PIECE.get(cat, "model")
        cat_frames[cat] = frame
        w.svg("items/%s/%s" % (cat, key), framed(drawing, frame))
        w.svg("icons/%s/%s" % (cat, key), icon_for(cat, drawing))

    w.json("models.json", {
        "frame": {"w": rig.W, "h": rig.H},
        "layerOrder": LAYER_ORDER,
        "layerOrderNote": ("Bottom to top. 'closedEye' is shown only while the model blinks. "
                           "Two-sided items (lens, eyeShadow, eyelashes, blush, earrings) are drawn "
                           "twice at their place in this order, left and mirrored right, as rig.json "
                           "says; every other layer is drawn in the model frame at (0, 0)."),
        "hairBack": None,
        "hairBackNote": ("No hair needs a part behind the body: every hair picture is one layer "
                         "drawn above the face, its hidden part left out along the shared face and "
                         "neck contour."),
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
        },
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
