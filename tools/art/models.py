"""Base model layers: body, face, lips, eyebrows, hair and closed eye of every model set."""

import math

import rig
from svg import Drawing, mirror, mix, darker, lighter, outline_of, shift, smooth, sample_spline
import hairstyles

# Each look: skin tone, blush tint, lip colour, brow and hair colour, hair style, face details.
LOOKS = {
    "model0": dict(skin="#f6cdb0", lip="#d9737a", brow="#5a3a2a", hair="#7a4a2c",
                   style="waves", nose=0, under="#f2b8c4", eye="#6b4630", freckles=False),
    "model1": dict(skin="#e0a982", lip="#c8646c", brow="#2e1d17", hair="#3b2418",
                   style="ponyLong", nose=1, under="#b9d6f2", eye="#3b2418", freckles=False),
    "model2": dict(skin="#fbe0cf", lip="#e48a8e", brow="#b98a4c", hair="#e9c27a",
                   style="bob", nose=2, under="#cfe8d0", eye="#4d7fa8", freckles=True),
    "model3": dict(skin="#8d5a3b", lip="#9e4a4f", brow="#1e1310", hair="#2c1a14",
                   style="curls", nose=1, under="#f7d27a", eye="#2a1810", freckles=False),
    "dark": dict(skin="#6e4330", lip="#8e3c44", brow="#140c0a", hair="#261814",
                 style="braids", nose=1, under="#f0a4b4", eye="#23140c", freckles=False),
    "east": dict(skin="#f3d2b4", lip="#e07b86", brow="#1d1614", hair="#1f1b26",
                 style="straightLong", nose=2, under="#f6c6d6", eye="#2a1a12", freckles=False),
    "indian": dict(skin="#c98c62", lip="#b85a5e", brow="#1c120e", hair="#3a2216",
                   style="centerLong", nose=0, under="#f4b07c", eye="#2e1b10", freckles=False),
    "caucasian": dict(skin="#f9d9c6", lip="#e0858c", brow="#7a3e22", hair="#b8552a",
                      style="updo", nose=2, under="#d9c8f0", eye="#5b8a4a", freckles=True),
}

SETS = ["dark", "east", "indian", "caucasian"]


def skin_shade(skin):
    return mix(skin, "#7a3030", 0.22)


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
    head = rig.full_head()
    d.outlined([torso] + arms + [head, rig.ear(True), rig.ear(False)], skin, line, 2.5)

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


def face(look):
    d = Drawing()
    skin = look["skin"]
    line = skin_line(skin)
    shade = skin_shade(skin)
    head = rig.full_head()
    d.outlined([head, rig.ear(True), rig.ear(False)], skin, line, 2.5)
    # cheek warmth and temple shade
    warm = mix(skin, "#e0707a", 0.35)
    for s in (1, -1):
        cx = 500 + s * 62
        d.ellipse(cx, 286, 30, 18, fill=warm, op=0.22)
        d.shape([(500 + s * 100, 150), (500 + s * 104, 210), (500 + s * 100, 262), (500 + s * 92, 215)],
                fill=shade, op=0.18)
        # inner ear
        e = rig.ear(s < 0)
        ex = sum(p[0] for p in e) / len(e)
        d.line([(ex + s * 1, 222), (ex + s * 5, 240), (ex + s * 2, 260)], line, 2, op=0.5)
    # jaw shading near the chin
    d.shape([(548, 338), (518, 354), (500, 357), (482, 354), (452, 338), (500, 350)], fill=shade, op=0.2)

    # eyes: sclera, crease, lower lid
    for left in (True, False):
        opening = _eye_abs(rig.EYE_UPPER[:-1] + rig.EYE_LOWER[:-1], left)
        wg = d.linear([(0, "#e6e0ea"), (45, "#ffffff"), (100, "#fbf8fb")], 0, 0, 0, 100)
        d.shape(opening, fill=wg, stroke=mix(skin, "#3a1418", 0.3), sw=1.6)
        crease = _eye_abs([(34, 26), (48, 17), (64, 15), (80, 19), (90, 28)], left)
        d.line(crease, line, 2, op=0.55)
        lower = _eye_abs([(38, 49), (52, 55), (68, 55), (82, 51)], left)
        d.line(lower, shade, 2, op=0.5)

    # nose: a soft side shadow, the tip and the nostrils
    n = look["nose"]
    if n == 0:
        d.line([(492, 236), (488, 262), (486, 280)], shade, 3, op=0.45)
        d.line([(484, 288), (492, 294), (500, 295), (508, 294), (516, 288)], line, 2.4, op=0.65)
    elif n == 1:
        d.line([(490, 244), (486, 268), (484, 281)], shade, 3.5, op=0.45)
        d.line([(480, 287), (488, 296), (500, 297), (512, 296), (520, 287)], line, 2.6, op=0.65)
        d.ellipse(490, 292, 4, 2.2, fill=line, op=0.45)
        d.ellipse(510, 292, 4, 2.2, fill=line, op=0.45)
    else:
        d.line([(494, 246), (491, 268), (490, 280)], shade, 2.6, op=0.4)
        d.line([(488, 290), (495, 294), (500, 294.5), (505, 294), (512, 290)], line, 2.2, op=0.6)
    d.ellipse(500, 281, 7, 5, fill=lighter(skin, 0.5), op=0.5)
    # philtrum
    d.line([(500, 300), (500, 306)], shade, 3, op=0.35)
    if look.get("freckles"):
        for (x, y) in [(466, 276), (474, 270), (458, 282), (480, 280), (470, 286), (486, 272)]:
            for X in (x, 1000 - x):
                d.circle(X, y, 1.6, fill=mix(skin, "#8a4a2a", 0.45), op=0.7)
    return d


def lips(look, full=False):
    d = Drawing()
    c = look["lip"]
    _lip_shape(d, c, full, opacity=1.0, with_line=True)
    return d


def lip_outline(full=False):
    """Upper and lower lip contours in the model frame."""
    cx, cy = rig.LIPS
    w = 31 if full else 29
    up = 10 if full else 9
    lo = 12 if full else 10
    # the corners sit a little higher than the middle: a soft, friendly smile
    k = -2.5
    upper = [(cx - w, cy + k, "c"), (cx - w * 0.62, cy - up * 0.7), (cx - w * 0.22, cy - up),
             (cx, cy - up * 0.55), (cx + w * 0.22, cy - up), (cx + w * 0.62, cy - up * 0.7),
             (cx + w, cy + k, "c"), (cx + w * 0.5, cy + 1.5), (cx, cy + 2.8), (cx - w * 0.5, cy + 1.5)]
    lower = [(cx - w, cy + k, "c"), (cx - w * 0.5, cy + 2), (cx, cy + 3.2), (cx + w * 0.5, cy + 2),
             (cx + w, cy + k, "c"), (cx + w * 0.62, cy + lo * 0.8), (cx, cy + lo + 1),
             (cx - w * 0.62, cy + lo * 0.8)]
    return upper, lower


def _lip_shape(d, c, full, opacity=1.0, with_line=True, gloss=0.55):
    upper, lower = lip_outline(full)
    ol = outline_of(c)
    g_up = d.linear([(0, lighter(c, 0.08)), (100, darker(c, 0.12))], 0, 0, 0, 100)
    g_lo = d.linear([(0, darker(c, 0.1)), (55, c), (100, darker(c, 0.16))], 0, 0, 0, 100)
    d.shape(lower, fill=g_lo, stroke=ol, sw=1.6, op=opacity)
    d.shape(upper, fill=g_up, stroke=ol, sw=1.6, op=opacity)
    cx, cy = rig.LIPS
    if with_line:
        d.line([(cx - 28, cy - 1.5), (cx - 14, cy + 2), (cx, cy + 3.5), (cx + 14, cy + 2), (cx + 28, cy - 1.5)],
               darker(c, 0.45), 1.8, op=opacity)
    d.ellipse(cx + 6, cy + 8, 8, 2.6, fill="#ffffff", op=gloss * opacity)
    d.ellipse(cx - 11, cy - 4, 5, 1.6, fill="#ffffff", op=gloss * 0.6 * opacity)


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
    pts = top + bot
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
                d.line([(X, 212 - i * 1.2), (X + s * 6, 203 - i * 1.4)], lighter(color, 0.35), 1.3, op=0.8)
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
        lash = _eye_abs([(29, 40), (40, 47), (58, 51), (76, 49), (90, 43)], left)
        d.line(lash, "#2a1a1e", 3.4)
        for (x, y, dx, dy) in [(36, 45, -5, 6), (46, 49, -3, 8), (58, 51, 0, 8), (70, 50, 2, 8), (80, 47, 4, 6)]:
            p = _eye_abs([(x, y), (x + dx, y + dy)], left)
            d.line(p, "#2a1a1e", 2)
        crease = _eye_abs([(34, 30), (50, 24), (66, 24), (84, 30)], left)
        d.line(crease, skin_line(skin), 1.8, op=0.5)
    return d


# ---------------------------------------------------------------- all layers of one look

def layers(name):
    look = LOOKS[name]
    return {
        "body": body(look),
        "face": face(look),
        "eyebrows": eyebrows(look["brow"], {"model1": 1, "model3": 1, "dark": 1, "east": 2,
                                            "indian": 0, "model2": 3, "caucasian": 3}.get(name, 0)),
        "hair": hairstyles.hair(look["style"], look["hair"]),
        "closedEye": closed_eye(look),
    }
