"""Base model layers: body, face, lips, eyebrows, hair and closed eye of every model set."""

import math

import rig
from svg import Drawing, mirror, mix, darker, lighter, outline_of, shift, smooth, sample_spline, circle_pts
import hairstyles

# Each look: skin tone, blush tint, lip colour, brow and hair colour, hair style, face details.
LOOKS = {
    "model0": dict(lips="soft", eyes="almond", skin="#f6cdb0", lip="#d9737a", brow="#5a3a2a", hair="#7a4a2c",
                   style="waves", nose=0, under="#f2b8c4", eye="#6b4630", freckles=False,
                   jaw="oval", lids="double", lipw=29, lipful=1.0),
    "model1": dict(lips="heart", eyes="upturned", skin="#e0a982", lip="#c8646c", brow="#2e1d17", hair="#3b2418",
                   style="ponyLong", nose=1, under="#b9d6f2", eye="#7a6a2e", freckles=False,
                   jaw="heart", lids="hooded", lipw=28, lipful=1.1),
    "model2": dict(lips="bow", eyes="round", skin="#fbe0cf", lip="#e48a8e", brow="#b98a4c", hair="#e9c27a",
                   style="bob", nose=2, under="#cfe8d0", eye="#4d7fa8", freckles=True,
                   jaw="round", lids="double", lipw=27, lipful=0.9),
    "model3": dict(lips="pout", eyes="almond", skin="#8d5a3b", lip="#9e4a4f", brow="#1e1310", hair="#2c1a14",
                   style="curls", nose=1, under="#f7d27a", eye="#8a5420", freckles=False,
                   jaw="square", lids="double", lipw=31, lipful=1.3),
    "dark": dict(lips="wide", eyes="downturned", skin="#6e4330", lip="#8e3c44", brow="#140c0a", hair="#261814",
                 style="braids", nose=4, under="#f0a4b4", eye="#4a2614", freckles=False,
                   jaw="long", lids="hooded", lipw=31, lipful=1.35),
    "east": dict(lips="bow", eyes="upturned", skin="#f3d2b4", lip="#e07b86", brow="#1d1614", hair="#1f1b26",
                 style="straightLong", nose=2, under="#f6c6d6", eye="#3a2a26", freckles=False,
                   jaw="heart", lids="mono", lipw=26, lipful=0.95),
    "indian": dict(lips="heart", eyes="almond", skin="#c98c62", lip="#b85a5e", brow="#1c120e", hair="#3a2216",
                   style="centerLong", nose=3, under="#f4b07c", eye="#6a4418", freckles=False,
                   jaw="oval", lids="double", lipw=29, lipful=1.15),
    "caucasian": dict(lips="wide", eyes="round", skin="#f9d9c6", lip="#e0858c", brow="#7a3e22", hair="#b8552a",
                      style="updo", nose=3, under="#d9c8f0", eye="#4f9a6a", freckles=True,
                   jaw="round", lids="hooded", lipw=28, lipful=1.0),
}

# The five rival stylists, each as her avatar shows her: skin, hair colour and cut, eye colour
# and lips of her own portrait.
RIVALS = {
    "izebel": dict(lips="heart", eyes="upturned", skin="#f2c6a5", lip="#8e1f55", brow="#2a1238", hair="#3a1d4f",
                   style="straightLong", nose=0, under="#d8b8f0", eye="#7a3cc0", freckles=False,
                   jaw="oval", lids="double", lipw=29, lipful=1.1),
    "snowWhite": dict(lips="bow", eyes="round", skin="#fde3d6", lip="#f0708f", brow="#b8a9c9", hair="#e9ecf7",
                      style="bob", nose=2, under="#cfe0ff", eye="#4aa8e8", freckles=False,
                      jaw="heart", lids="double", lipw=27, lipful=0.95),
    "bella": dict(lips="wide", eyes="almond", skin="#efb98f", lip="#ff5a5f", brow="#7a2d18", hair="#b5482a",
                  style="waves", nose=1, under="#ffd0b8", eye="#3c9c58", freckles=True,
                  jaw="round", lids="hooded", lipw=30, lipful=1.15),
    "sophia": dict(lips="pout", eyes="downturned", skin="#8d5a3b", lip="#b0204f", brow="#1d0e08", hair="#2a1710",
                   style="messyBun", nose=4, under="#f7c27a", eye="#b7792b", freckles=False,
                   jaw="square", lids="double", lipw=31, lipful=1.3),
    "jasmine": dict(lips="heart", eyes="upturned", skin="#c98a5f", lip="#c2185b", brow="#1f1218", hair="#1f1218",
                    style="ponyHigh", nose=3, under="#ffb0d4", eye="#5a3418", freckles=False,
                    jaw="long", lids="hooded", lipw=29, lipful=1.2),
}
LOOKS.update(RIVALS)

# The rivals' names as the game shows them, to their model sets.
RIVAL_NAMES = {"Izebel": "izebel", "Snow White": "snowWhite", "Bella": "bella", "Sophia": "sophia",
               "Jasmine": "jasmine"}

SETS = ["dark", "east", "indian", "caucasian"]

# Outline width of bodies and faces: the weight of the UI kit's outlines at the size a model is
# drawn in the match.
OUTLINE = 5.5

BROW_LIFT = 7


def skin_shade(skin):
    # a warm shade of the skin; the darker the skin, the deeper it goes, so the cel shading reads
    # on every tone
    r, g, b = (int(skin[i:i + 2], 16) for i in (1, 3, 5))
    lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0
    return mix(mix(skin, "#7a3030", 0.22), "#1a0810", 0.3 * max(0.0, 0.75 - lum))


def skin_line(skin):
    return mix(skin, "#3a1418", 0.45)


# ---------------------------------------------------------------- body

def body(look):
    d = Drawing()
    skin = look["skin"]
    line = skin_line(skin)
    shade = skin_shade(skin)
    hi = lighter(skin, 0.25)
    arms = [rig.arm(False), rig.arm(True)]
    torso = rig.body_outline()
    head = rig.full_head(look.get("jaw", "oval"))
    d.outlined([torso] + arms + [head, rig.ear(True), rig.ear(False)], skin, line, OUTLINE)

    # Soft light down the middle of the legs and torso, shade at the sides.
    for s in (1, -1):
        def X(x):
            return 500 + s * (x - 500)
        # outer leg shade
        pts = [(X(x - 14 if y > 1000 else x - 10), y) for (x, y) in rig.LEG_OUT_R[1:-1]]
        edge = [(X(x), y) for (x, y) in rig.LEG_OUT_R[1:-1]]
        d.shape(edge + list(reversed(pts)), fill=shade, op=0.35)
        # inner thigh shade
        inner = [(X(x), y) for (x, y) in rig.LEG_IN_R[1:-1]]
        inner2 = [(X(x + 9), y) for (x, y) in rig.LEG_IN_R[1:-1]]
        d.shape(inner + list(reversed(inner2)), fill=shade, op=0.3)
        # leg highlight
        hl = [(X(575), 1010), (X(566), 1200), (X(552), 1400), (X(556), 1600), (X(548), 1800)]
        d.line(hl, hi, 10, op=0.45)
        # knee
        d.line([(X(534), 1452), (X(548), 1462), (X(566), 1456)], shade, 3, op=0.6)
        # arm inner shade
        arm_in = [(X(x), y) for (x, y) in rig.ARM_IN_R[1:-2]]
        arm_in2 = [(X(x + 8), y) for (x, y) in rig.ARM_IN_R[1:-2]]
        d.shape(arm_in + list(reversed(arm_in2)), fill=shade, op=0.3)
        # arm highlight
        d.line([(X(668), 520), (X(670), 640), (X(676), 760), (X(688), 900)], hi, 7, op=0.45)
        # thumb line and fingertip line
        d.line([(X(680), 1030), (X(686), 1060), (X(690), 1082)], line, 2, op=0.7)
        d.line([(X(697), 1060), (X(702), 1098)], line, 1.6, op=0.5)
        # elbow
        d.line([(X(660), 745), (X(666), 752)], shade, 2.5, op=0.6)
        # torso side shade
        side = [(X(x), y) for (x, y) in rig.TORSO_SIDE_R[1:]]
        side2 = [(X(x - 12), y) for (x, y) in rig.TORSO_SIDE_R[1:]]
        d.shape(side + list(reversed(side2)), fill=shade, op=0.28)
        # collarbone
        d.line([(X(512), 418), (X(545), 426), (X(585), 430)], shade, 3, op=0.55)
        # armpit crease
        d.line([(X(612), 508), (X(616), 530), (X(620), 552)], line, 2, op=0.55)
        # ankle bone
        d.line([(X(551), 1966), (X(554), 1976)], shade, 2.5, op=0.6)
        # toes
        d.line([(X(528), 2108), (X(536), 2118)], shade, 2, op=0.5)
    # neck shadow under the chin
    d.shape([(474, 340), (500, 356), (526, 340), (528, 368), (500, 380), (472, 368)], fill=shade, op=0.4)
    # navel and centre line
    d.line([(500, 690), (500, 712)], shade, 2, op=0.35)
    d.ellipse(500, 760, 3.5, 6, fill=shade, op=0.7)

    # Simple underwear, so the body alone is modest.
    u = look["under"]
    uo = outline_of(u)
    cups = []
    # a plunge shape: the centre sits low, so deep necklines never show it
    for s in (1, -1):
        cups.append([(500 + s * 14, 612), (500 + s * 30, 566), (500 + s * 62, 540), (500 + s * 100, 540),
                     (500 + s * 118, 566), (500 + s * 112, 600), (500 + s * 80, 614), (500 + s * 40, 616)])
    band = [(392, 598, "c"), (608, 598, "c"), (606, 620, "c"), (394, 620, "c")]
    d.outlined([("sharp", band)] + cups, u, uo, 2.2)
    for s in (1, -1):
        d.line([(500 + s * 40, 570), (500 + s * 70, 556), (500 + s * 100, 568)], lighter(u, 0.5), 4, op=0.7)
    d.outlined([[(386, 884, "c"), (500, 900), (614, 884, "c"), (612, 930), (560, 990), (520, 1040),
                 (500, 1050, "c"), (480, 1040), (440, 990), (388, 930)]], u, uo, 2.2)
    d.line([(404, 900), (500, 914), (596, 900)], lighter(u, 0.5), 4, op=0.7)
    return d


# ---------------------------------------------------------------- face

def _eye_abs(pts, left=True):
    """Eye-frame points placed on the model (left eye) or mirrored (right eye)."""
    x0, y0 = rig.EYE_FRAME_AT
    out = [(x0 + p[0], y0 + p[1]) for p in pts]
    return out if left else mirror(out)


def iris(d, colour, left=True):
    """The model's own iris in the model frame: every eye has one, with or without a worn lens,
    so no state of the wardrobe leaves a blank white eye."""
    import makeup  # the eye opening's clip lives with the lenses, which import this module
    cx, cy = rig.IRIS_C
    r = rig.IRIS_R
    disc = _eye_abs(makeup.clip_to_eye(circle_pts(cx, cy, r, 48)), left)
    g = d.radial([(0, lighter(colour, 0.4)), (55, colour), (100, darker(colour, 0.4))], 50, 62, 60)
    d.shape(disc, fill=g, stroke=darker(colour, 0.55), sw=1.8, sharp=True)
    for i in range(16):
        a = 2 * math.pi * i / 16
        p = makeup.clip_to_eye([(cx + math.cos(a) * 7.5, cy + math.sin(a) * 7.5),
                                (cx + math.cos(a) * (r - 3), cy + math.sin(a) * (r - 3))])
        d.line(_eye_abs(p, left), lighter(colour, 0.5), 0.9, op=0.5, smooth_it=False)
    (px, py), = _eye_abs([(cx, cy)], left)
    d.circle(px, py, 6.8, fill="#140c10")
    lid = makeup.clip_to_eye([(x, y) for (x, y) in makeup._UP] + [(x, y + 7) for (x, y) in reversed(makeup._UP)],
                             inset=0.2)
    d.shape(_eye_abs(lid, left), fill="#3a2030", op=0.3, sharp=True)
    for (x, y, rr, op) in [(cx + 6, cy - 6, 4.2, 0.95), (cx - 5.5, cy + 6, 2, 0.75)]:
        (hx, hy), = _eye_abs([(x, y)], left)
        d.circle(hx, hy, rr, fill="#ffffff", op=op)


# Where each eye shape's upper lash line runs out past the outer corner (eye-frame pixels).
EYE_TIPS = {"almond": (18, 35), "upturned": (13, 26), "round": (22, 40), "downturned": (17, 46)}


def lash_line(d, shape, skin, left=True):
    """The upper lash line that gives each eye its shape: almond, upturned (a lifted flick),
    round (a fuller line and a marked lower lid) or downturned (the outer corner drooping)."""
    ink = "#2a1a1e"
    tip = EYE_TIPS.get(shape, EYE_TIPS["almond"])
    upper = list(rig.EYE_UPPER)
    d.line(_eye_abs([tip] + upper, left), ink, 3.4 if shape == "round" else 2.6, op=0.85)
    if shape == "round":
        d.line(_eye_abs([(32, 50), (46, 57), (64, 59), (82, 54)], left), mix(skin, ink, 0.6), 2.0, op=0.6)
    elif shape == "downturned":
        d.line(_eye_abs([(20, 44), (30, 50), (44, 55)], left), mix(skin, ink, 0.5), 1.8, op=0.5)


def face(look):
    d = Drawing()
    skin = look["skin"]
    line = skin_line(skin)
    shade = skin_shade(skin)
    deep = mix(skin, "#5a2030", 0.32)
    jaw = look.get("jaw", "oval")
    head = rig.full_head(jaw)
    d.outlined([head, rig.ear(True), rig.ear(False)], skin, line, OUTLINE)
    # the shade round the face: the face's own shape, clear in the middle and deepening towards
    # its edges, lit from the upper left; a gradient has no inner edge to read as a line
    d.shape(head, fill=d.radial([(0, shade, 0.0), (66, shade, 0.0), (86, shade, 0.16), (100, shade, 0.42)],
                                46, 40, 60))
    for s in (1, -1):
        # under the cheekbone, inside the face's edge
        d.line([(500 + s * 84, 300), (500 + s * 74, 312), (500 + s * 60, 318)], shade, 3, op=0.3)
        # ear: the rim, the bowl and the lobe
        e = rig.ear(s < 0)
        d.line([(500 + s * 106, 214), (500 + s * 116, 210), (500 + s * 120, 228), (500 + s * 115, 252), (500 + s * 108, 262)],
               line, 2.2, op=0.6)
        d.shape([(500 + s * 104, 226), (500 + s * 112, 224), (500 + s * 113, 244), (500 + s * 105, 250)], fill=deep, op=0.35)
        d.ellipse(500 + s * 104, 272, 5, 5, fill=mix(skin, "#e07080", 0.25), op=0.5)
    warm = mix(skin, "#e0707a", 0.4)
    for s in (1, -1):
        d.ellipse(500 + s * 64, 290, 30, 17, fill=warm, op=0.22)
    # jaw shading near the chin
    d.shape([(548, 338), (518, 354), (500, 357), (482, 354), (452, 338), (500, 350)], fill=shade, op=0.25)

    # eyes: shaded sclera, pink inner corner, lid crease and lower lid
    lids = look.get("lids", "double")
    for left in (True, False):
        opening = _eye_abs(rig.EYE_UPPER[:-1] + rig.EYE_LOWER[:-1], left)
        wg = d.linear([(0, "#d8cfe0"), (40, "#ffffff"), (100, "#f6f2f6")], 0, 0, 0, 100)
        d.shape(opening, fill=wg, stroke=mix(skin, "#3a1418", 0.35), sw=1.8)
        d.shape(_eye_abs([(93, 45), (88, 41), (85, 46), (89, 50)], left), fill="#e89aa0", op=0.7)
        iris(d, look["eye"], left)
        lash_line(d, look.get("eyes", "almond"), skin, left)
        if lids == "double":
            crease = _eye_abs([(28, 27), (42, 14), (60, 10), (78, 13), (92, 26)], left)
            d.line(crease, line, 2.2, op=0.55)
            d.shape(_eye_abs([(30, 26), (44, 15), (60, 12), (78, 15), (90, 26), (78, 20), (60, 17), (44, 20)], left),
                    fill=shade, op=0.22)
        elif lids == "hooded":
            d.shape(_eye_abs([(24, 32), (38, 18), (60, 14), (80, 17), (94, 32), (80, 24), (60, 21), (40, 24)], left),
                    fill=shade, op=0.35)
            d.line(_eye_abs([(26, 30), (40, 18), (60, 14), (80, 17), (94, 30)], left), line, 2, op=0.45)
        else:
            # a smooth lid: only a soft fold at the outer half
            d.line(_eye_abs([(24, 30), (34, 22), (48, 18)], left), line, 1.8, op=0.4)
        lower = _eye_abs([(34, 56), (50, 62), (68, 62), (84, 56)], left)
        d.line(lower, shade, 2.2, op=0.5)
        d.line(_eye_abs([(40, 64), (60, 67), (78, 64)], left), lighter(skin, 0.4), 2, op=0.5)

    # nose: a cel shadow down one side of the bridge, the tip and the nostrils
    n = look["nose"]
    noses = {
        # (bridge width, tip y, tip half width, nostril depth)
        0: (10, 286, 14, 0.6), 1: (12, 288, 18, 1.0), 2: (8, 288, 11, 0.45), 3: (11, 290, 15, 0.75),
        4: (13, 287, 20, 1.1),
    }
    bw, ty, tw, nd = noses.get(n, noses[0])
    d.shape([(497, 228), (500 - bw * 0.4, 252), (500 - bw, ty - 8), (500 - tw * 0.75, ty + 2), (492, ty + 6),
             (494, ty - 4), (496, 256)], fill=shade, op=0.38)
    d.line([(500 - tw, ty + 1), (500 - tw * 0.6, ty + 7), (500, ty + 8.5), (500 + tw * 0.6, ty + 7), (500 + tw, ty + 1)],
           line, 2.4, op=0.7)
    d.ellipse(500 - tw * 0.5, ty + 4, 3.2 + 1.6 * nd, 1.6 + 1.2 * nd, fill=deep, op=0.6)
    d.ellipse(500 + tw * 0.5, ty + 4, 3.2 + 1.6 * nd, 1.6 + 1.2 * nd, fill=deep, op=0.6)
    d.ellipse(502, ty - 6, 5.5, 4, fill=lighter(skin, 0.6), op=0.7)
    d.line([(503, 236), (504, 262)], lighter(skin, 0.5), 2.4, op=0.45)
    # philtrum
    d.line([(500, ty + 13), (500, ty + 19)], shade, 3.5, op=0.35)
    if look.get("freckles"):
        for (x, y) in [(466, 280), (474, 274), (458, 286), (480, 284), (470, 290), (486, 276)]:
            for X in (x, 1000 - x):
                d.circle(X, y, 1.8, fill=mix(skin, "#8a4a2a", 0.45), op=0.7)
    return d


def lips(look, full=False):
    d = Drawing()
    c = look["lip"]
    # a model's own lips stay inside the worn lipstick's outline (LIPSTICK_FULL)
    _lip_shape(d, c, False, opacity=1.0, with_line=True, w=look.get("lipw"), fullness=look.get("lipful", 1.0),
               shape=look.get("lips", "soft"))
    return d


LIPSTICK_FULL = 1.25


# Lip shapes, as (peak height, peak spread, bow dip, corner lift, lower fullness, lower spread):
# "soft" the friendly default, "heart" a deep cupid's bow over a narrow lower lip, "wide" long
# and level, "pout" a small upper lip over a full round lower one, "bow" small, round and upturned.
LIP_SHAPES = {
    "soft": (1.0, 0.22, 0.55, -2.5, 1.0, 0.62),
    "heart": (1.12, 0.2, 0.32, -2.0, 0.9, 0.5),
    "wide": (0.82, 0.3, 0.62, -1.0, 0.86, 0.72),
    "pout": (0.86, 0.24, 0.6, -2.0, 1.18, 0.56),
    "bow": (0.96, 0.3, 0.72, -4.0, 1.04, 0.52),
    # shapes a lipstick paints: never lower, narrower or flatter than the "soft" outline, so every
    # model's own lips stay under them
    "peaked": (1.16, 0.19, 0.3, -2.5, 1.0, 0.64),
    "plush": (1.04, 0.26, 0.62, -2.5, 1.16, 0.68),
    "lifted": (1.02, 0.3, 0.58, -5.0, 1.04, 0.72),
}


def lip_outline(full=False, w=None, fullness=1.0, shape="soft"):
    """Upper and lower lip contours in the model frame; w is the half width, fullness scales the
    height (the worn lipstick is the full outline, which covers every model's own lips), shape
    is one of LIP_SHAPES."""
    cx, cy = rig.LIPS
    w = w or (33 if full else 30)
    ph, spread, dip, k, lf, ls = LIP_SHAPES[shape]
    # a model's own lips stay inside the worn lipstick's full outline, whatever their shape
    up = (11 if full else 10) * fullness * ph
    lo = (14 if full else 12) * fullness * lf
    if not full:
        up, lo = min(up, 11 * LIPSTICK_FULL - 0.6), min(lo, 14 * LIPSTICK_FULL - 0.6)
    upper = [(cx - w, cy + k, "c"), (cx - w * 0.62, cy - up * 0.7), (cx - w * spread, cy - up),
             (cx, cy - up * dip), (cx + w * spread, cy - up), (cx + w * 0.62, cy - up * 0.7),
             (cx + w, cy + k, "c"), (cx + w * 0.5, cy + 1.5), (cx, cy + 2.8), (cx - w * 0.5, cy + 1.5)]
    lower = [(cx - w, cy + k, "c"), (cx - w * 0.5, cy + 2), (cx, cy + 3.2), (cx + w * 0.5, cy + 2),
             (cx + w, cy + k, "c"), (cx + w * ls, cy + lo * 0.8), (cx, cy + lo + 1),
             (cx - w * ls, cy + lo * 0.8)]
    return upper, lower


def _lip_shape(d, c, full, opacity=1.0, with_line=True, gloss=0.55, w=None, fullness=1.0, finish="satin",
               shape="soft"):
    """Lips in a colour. finish: "satin" (soft sheen), "matte" (flat, no shine), "gloss" (wet
    highlights), "ombre" (deep edges melting into a light centre) or "lined" (a soft colour
    inside a deep liner)."""
    upper, lower = lip_outline(full, w, fullness, shape)
    hw = upper[6][0] - rig.LIPS[0]
    ol = outline_of(c)
    if finish == "ombre":
        g_up = d.radial([(0, lighter(c, 0.55)), (45, lighter(c, 0.2)), (100, darker(c, 0.3))], 50, 85, 62)
        g_lo = d.radial([(0, lighter(c, 0.55)), (45, lighter(c, 0.2)), (100, darker(c, 0.3))], 50, 15, 62)
    elif finish == "matte":
        g_up = d.linear([(0, c), (100, darker(c, 0.08))], 0, 0, 0, 100)
        g_lo = d.linear([(0, darker(c, 0.06)), (100, darker(c, 0.1))], 0, 0, 0, 100)
    elif finish == "lined":
        # a nude over a deep liner: the liner gives the lips their shape on the deepest skin, the
        # warm centre keeps them soft on the palest
        g_up = d.radial([(0, lighter(c, 0.18)), (60, c), (100, darker(c, 0.28))], 50, 80, 60)
        g_lo = d.radial([(0, lighter(c, 0.22)), (60, c), (100, darker(c, 0.3))], 50, 25, 60)
        ol = mix(c, "#2a0c0c", 0.62)
    else:
        g_up = d.linear([(0, lighter(c, 0.08)), (100, darker(c, 0.12))], 0, 0, 0, 100)
        g_lo = d.linear([(0, darker(c, 0.1)), (55, c), (100, darker(c, 0.16))], 0, 0, 0, 100)
    sw = 3.0 if finish == "lined" else 1.8
    d.shape(lower, fill=g_lo, stroke=ol, sw=sw, op=opacity)
    d.shape(upper, fill=g_up, stroke=ol, sw=sw, op=opacity)
    cx, cy = rig.LIPS
    if with_line:
        k = hw * 0.9
        d.line([(cx - k, cy - 1.5), (cx - k * 0.5, cy + 2), (cx, cy + 3.5), (cx + k * 0.5, cy + 2), (cx + k, cy - 1.5)],
               darker(c, 0.45), 2, op=opacity)
    lo_y = cy + 4 + 5 * fullness
    if finish == "gloss":
        # wet light: a crescent streak along the full of the lower lip, fading at its ends, a
        # sharp glint inside it, and a thin sheen on each peak of the upper lip
        streak = [(cx - hw * 0.5, lo_y - 0.5, "c"), (cx - hw * 0.2, lo_y - 2.6 * fullness), (cx + hw * 0.25, lo_y - 2.4 * fullness),
                  (cx + hw * 0.52, lo_y, "c"), (cx + hw * 0.2, lo_y + 1.2 * fullness), (cx - hw * 0.22, lo_y + 1.0 * fullness)]
        d.shape(streak, fill=d.linear([(0, "#ffffff", 0.0), (35, "#ffffff", 0.85), (70, "#ffffff", 0.7),
                                       (100, "#ffffff", 0.0)], 0, 0, 100, 0), op=opacity)
        d.ellipse(cx + hw * 0.08, lo_y - 0.6, 2.6, 1.3, fill="#ffffff", op=0.95 * opacity)
        for sgn in (-1, 1):
            px = cx + sgn * hw * 0.3
            d.line([(px - 4.5, cy - 5.2 * fullness), (px, cy - 6.4 * fullness), (px + 4.5, cy - 5.4 * fullness)],
                   "#ffffff", 1.3, op=0.6 * opacity)
    elif finish != "matte":
        # satin: a soft band of light along the round of the lower lip and a fine one on the
        # upper, thin and fading at the ends, the way light lies on a curved surface
        band = d.linear([(0, "#ffffff", 0.0), (40, "#ffffff", 0.9), (100, "#ffffff", 0.0)], 0, 0, 100, 0)
        d.line([(cx - hw * 0.42, lo_y + 0.6), (cx - hw * 0.05, lo_y - 1.4 * fullness), (cx + hw * 0.38, lo_y + 0.2)],
               band, 2.6, op=gloss * opacity)
        d.line([(cx - hw * 0.5, cy - 3.2 * fullness), (cx - hw * 0.3, cy - 5.0 * fullness),
                (cx - hw * 0.12, cy - 4.2 * fullness)], band, 1.4, op=gloss * 0.7 * opacity)


# ---------------------------------------------------------------- eyebrows

def brow_shape(kind=0, left=True):
    """Eyebrow contour on the model: kind 0 soft arch, 1 bold straight, 2 thin arch, 3 feathered."""
    if kind == 0:
        top = [(414, 214), (428, 201), (448, 194), (468, 195), (484, 203)]
        bot = [(486, 209), (468, 203), (448, 202), (430, 207), (416, 216)]
    elif kind == 1:
        top = [(414, 210), (430, 199), (452, 195), (472, 196), (487, 201)]
        bot = [(488, 210), (470, 206), (450, 205), (430, 208), (416, 214)]
    elif kind == 2:
        top = [(416, 214), (430, 199), (446, 191), (466, 193), (484, 203)]
        bot = [(485, 207), (466, 198), (447, 197), (431, 204), (418, 216)]
    else:
        top = [(413, 213), (428, 199), (449, 193), (470, 194), (486, 201)]
        bot = [(487, 209), (470, 204), (449, 203), (429, 208), (415, 216)]
    # the brows sit a little above the large eyes, leaving the lid room for shadow
    pts = [(x, y - BROW_LIFT) for (x, y) in top + bot]
    pts[0] = pts[0] + ("c",)
    return pts if left else mirror(pts)


def eyebrows(color, kind=0, hairs=False):
    d = Drawing()
    for left in (True, False):
        pts = brow_shape(kind, left)
        g = d.linear([(0, lighter(color, 0.25)), (60, color), (100, darker(color, 0.1))],
                     100 if left else 0, 0, 0 if left else 100, 0)
        d.shape(pts, fill=g, stroke=darker(color, 0.25), sw=1.2)
        if hairs or kind == 3:
            s = 1 if left else -1
            for i in range(7):
                x = 420 + i * 9.5
                X = x if left else 1000 - x
                d.line([(X, 212 - BROW_LIFT - i * 1.2), (X + s * 6, 203 - BROW_LIFT - i * 1.4)], lighter(color, 0.35),
                       1.3, op=0.8)
    return d


# ---------------------------------------------------------------- closed eye

def closed_eye(look):
    d = Drawing()
    skin = look["skin"]
    for left in (True, False):
        lid = rig.EYE_UPPER + rig.EYE_LOWER[1:-1]
        lid_pts = _eye_abs([(p[0], p[1] - 2) if i < len(rig.EYE_UPPER) else (p[0], p[1] + 2)
                            for i, p in enumerate(lid)], left)
        g = d.linear([(0, darker(skin, 0.06)), (100, skin)], 0, 0, 0, 100)
        d.shape(lid_pts, fill=g)
        lash = _eye_abs([(24, 40), (36, 50), (58, 56), (80, 52), (93, 45)], left)
        d.line(lash, "#2a1a1e", 3.4)
        for (x, y, dx, dy) in [(33, 48, -5, 7), (45, 53, -3, 9), (58, 56, 0, 9), (71, 55, 2, 9), (83, 51, 4, 7)]:
            p = _eye_abs([(x, y), (x + dx, y + dy)], left)
            d.line(p, "#2a1a1e", 2)
        crease = _eye_abs([(30, 28), (48, 20), (68, 20), (86, 28)], left)
        d.line(crease, skin_line(skin), 1.8, op=0.5)
    return d


# ---------------------------------------------------------------- all layers of one look

def layers(name):
    look = LOOKS[name]
    return {
        "body": body(look),
        "face": face(look),
        "eyebrows": eyebrows(look["brow"], {"model1": 1, "model3": 1, "dark": 1, "east": 2,
                                            "indian": 0, "model2": 3, "caucasian": 3, "izebel": 2,
                                            "snowWhite": 0, "bella": 0, "sophia": 1, "jasmine": 2}.get(name, 0)),
        "closedEye": closed_eye(look),
    }
