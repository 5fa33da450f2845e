"""Make-up and face items: lenses, eye shadows, eyelashes, blushes and earrings (each the
left-side piece in its own small frame), lipsticks, eyebrows and nose pins (model frame)."""

import math

import rig
import models
from svg import (Drawing, mix, darker, lighter, outline_of, sample_spline, circle_pts, star_pts,
                 interp, smooth)

_UP = sample_spline(rig.EYE_UPPER, per_seg=10)
_LO = sample_spline(list(reversed(rig.EYE_LOWER)), per_seg=10)


def _y_on(curve, x):
    pts = sorted(curve)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[0][1] if x < pts[0][0] else pts[-1][1]


def clip_to_eye(pts, inset=0.8):
    """Points pulled inside the eye opening (the shape's intersection with the opening)."""
    x0, x1 = rig.EYE_OUTER[0] + 1, rig.EYE_INNER[0] - 1
    out = []
    for p in pts:
        x = min(max(p[0], x0), x1)
        y = min(max(p[1], _y_on(_UP, x) + inset), _y_on(_LO, x) - inset)
        out.append((x, y))
    return out


# ---------------------------------------------------------------- lenses

def lens(iris, ring=None, pupil="#140c10", sparkle=False, pattern="plain", inner=None):
    """An iris: gradient, limbal ring, fibres, pupil, the lid's shadow and two catch-lights.
    pattern: "plain", "ring" (a bold dark limbal ring), "twoTone" (a second colour round the
    pupil), "starburst" (bright rays), "icy" (pale with a dark rim) or "flower" (petals)."""
    d = Drawing()
    cx, cy = rig.IRIS_C
    r = rig.IRIS_R
    ring = ring or darker(iris, 0.55)
    disc = clip_to_eye(circle_pts(cx, cy, r, 48))
    g = d.radial([(0, lighter(iris, 0.35)), (55, iris), (100, darker(iris, 0.35))], 50, 62, 60)
    d.shape(disc, fill=g, stroke=ring, sw=2.6 if pattern in ("ring", "icy") else 1.8, sharp=True)
    if pattern == "twoTone":
        d.shape(clip_to_eye(circle_pts(cx, cy, r * 0.55, 32)), fill=inner or "#d8a040", op=0.85, sharp=True)
    if pattern == "flower":
        for k in range(8):
            a = 2 * math.pi * k / 8
            px, py = cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6
            d.shape(clip_to_eye(circle_pts(px, py, r * 0.22, 12)), fill=lighter(iris, 0.5), op=0.8, sharp=True)
    rays = 24 if pattern == "starburst" else 18
    for i in range(rays):
        a = 2 * math.pi * i / rays
        p = clip_to_eye([(cx + math.cos(a) * 7.5, cy + math.sin(a) * 7.5),
                         (cx + math.cos(a) * (r - 3), cy + math.sin(a) * (r - 3))])
        d.line(p, lighter(iris, 0.6 if pattern == "starburst" else 0.45), 1.4 if pattern == "starburst" else 0.9,
               op=0.8 if pattern == "starburst" else 0.55, smooth_it=False)
    if pattern in ("ring", "icy"):
        d.shape(clip_to_eye(circle_pts(cx, cy, r - 1.2, 48)), stroke=darker(ring, 0.3), sw=2.4, sharp=True)
    d.circle(cx, cy, 6.8, fill=pupil)
    # shadow of the upper lid on the eye
    lid = clip_to_eye([(x, y) for (x, y) in _UP] + [(x, y + 7) for (x, y) in reversed(_UP)], inset=0.2)
    d.shape(lid, fill="#3a2030", op=0.3, sharp=True)
    d.circle(cx + 6, cy - 6, 4.2, fill="#ffffff", op=0.95)
    d.circle(cx - 5.5, cy + 6, 2, fill="#ffffff", op=0.75)
    if sparkle:
        for (x, y, rr) in [(cx + 7, cy + 6, 1.4), (cx - 8, cy - 4, 1.1), (cx + 2, cy + 10, 1.0)]:
            d.circle(x, y, rr, fill="#ffffff", op=0.85)
    return d


def clear_lens():
    """No lens worn: the eye shows the model's own iris, under a wet catch-light."""
    d = Drawing()
    cx, cy = rig.IRIS_C
    d.circle(cx + 6, cy - 6, 4.2, fill="#ffffff", op=0.35)
    return d


LENSES = ["#3d8fd6", "#2fa36b", "#a8793a", "#8a5cd0", "#b8c8d6", "#d89a2c"]
LENS_PATTERNS = [("ring", None), ("twoTone", "#e0b040"), ("starburst", None), ("plain", None), ("icy", None),
                 ("flower", None)]


# ---------------------------------------------------------------- eyelashes

def _offset_curve(curve, thick, sign=-1.0):
    """Curve offset along its normal by thick(t) (upwards for sign -1)."""
    out = []
    n = len(curve)
    for i, (x, y) in enumerate(curve):
        a = curve[max(0, i - 1)]
        b = curve[min(n - 1, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        L = math.hypot(tx, ty) or 1
        nx, ny = ty / L, -tx / L  # points up for a left-to-right curve
        t = i / (n - 1)
        th = thick(t)
        out.append((x + nx * th * -sign, y + ny * th * -sign))
    return out


def lash_line(d, color, thick, wing=None):
    base = [(x, y + 0.6) for (x, y) in _UP]
    top = _offset_curve(base, thick)
    pts = base + list(reversed(top))
    if wing:
        # a winged tip drawn from the outer corner
        wx, wy = wing
        pts = [(wx, wy, "c")] + base[2:] + list(reversed(top))[:-3] + [(top[2][0], top[2][1])]
    d.shape(pts, fill=color, sharp=True)


def lash_wedge(d, color, pts, width):
    """A curved lash that tapers from its root to a fine tip."""
    dense = sample_spline(pts, per_seg=6)
    n = len(dense)
    left, right = [], []
    for i, (x, y) in enumerate(dense):
        a = dense[max(0, i - 1)]
        b = dense[min(n - 1, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        L = math.hypot(tx, ty) or 1
        nx, ny = -ty / L, tx / L
        w = width * 0.5 * (1 - i / (n - 1)) ** 0.8 + 0.15
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    d.shape(left + list(reversed(right)), fill=color, sharp=True)


def lashes(d, color, count, length, curl=1.0, width=1.8, start=0.04, end=0.86, lower=False,
           lower_len=5.0):
    """Curved lashes along the upper lid, longest near the outer corner."""
    for i in range(count):
        t = start + (end - start) * i / max(1, count - 1)
        k = int(t * (len(_UP) - 1))
        x, y = _UP[k]
        lean = (1 - t) * 1.0 + 0.2
        L = length * (1.15 - 0.55 * t)
        p0 = (x, y + 1)
        p1 = (x - lean * L * 0.3, y - L * 0.5)
        p2 = (x - lean * L * 0.8 * curl, y - L * 0.92)
        lash_wedge(d, color, [p0, p1, p2], width * (1.3 - 0.4 * t) * 1.4)
    if lower:
        for i in range(6):
            t = 0.1 + 0.75 * i / 5
            k = int(t * (len(_LO) - 1))
            x, y = _LO[k]
            L = lower_len * (1.1 - 0.5 * t)
            lash_wedge(d, color, [(x, y - 0.5), (x - 1.2 * (1 - t), y + L * 0.6), (x - 2.4 * (1 - t), y + L)], 1.6)


def eyelash_item(kind):
    d = Drawing()
    ink = "#1c1218"
    if kind == "default":
        lash_line(d, ink, lambda t: 1.6 + 1.2 * (1 - t))
        lashes(d, ink, 5, 7, width=1.3, start=0.06, end=0.5)
    elif kind == 0:
        lash_line(d, ink, lambda t: 2.0 + 1.8 * (1 - t))
        lashes(d, ink, 8, 11, width=1.6)
    elif kind == 1:
        lash_line(d, ink, lambda t: 2.8 + 2.2 * (1 - t))
        lashes(d, ink, 13, 15, width=2.0, start=0.02, end=0.9)
        lashes(d, ink, 6, 10, width=1.5, start=0.08, end=0.7)
        lashes(d, ink, 0, 0, lower=True)
    elif kind == 2:
        lash_line(d, ink, lambda t: 2.4 + 3.4 * (1 - t) ** 1.5, wing=(12, 24))
        lashes(d, ink, 9, 12, width=1.7, start=0.1, end=0.85)
    elif kind == 3:
        lash_line(d, ink, lambda t: 2.2 + 1.2 * (1 - t))
        lashes(d, ink, 10, 14, curl=0.7, width=1.7, start=0.05, end=0.95)
        lashes(d, ink, 0, 0, lower=True, lower_len=7)
    elif kind == 4:
        lash_line(d, ink, lambda t: 2.2 + 1.8 * (1 - t))
        lashes(d, ink, 9, 12, width=1.6)
        lashes(d, ink, 0, 0, lower=True, lower_len=6)
        for (x, y, r) in [(38, 59, 1.6), (50, 63, 1.2), (64, 63, 1.7), (78, 60, 1.2), (58, 67, 1.0)]:
            d.circle(x, y, r, fill="#fff4a8")
            d.circle(x, y, r * 0.5, fill="#ffffff")
    return d


# ---------------------------------------------------------------- eye shadows

SHADOWS = [("#d98b7a", "#f2c2a8", True), ("#6e6873", "#b9b2bd", False), ("#2a9c9c", "#8fded6", True),
           ("#9a6ad0", "#d8b8f2", False), ("#a8642e", "#e0a868", True), ("#2f9a5c", "#9ee0a8", True),
           ("#f08a62", "#ffc79a", False), ("#2c3f8f", "#7f93d8", True)]


SHADOW_STYLES = ["halo", "smoky", "winged", "classic", "halo", "winged", "cutCrease", "smoky"]


def eyeshadow_item(deep, light, shimmer=False, strength=0.9, smoky=False, style="classic"):
    """An eye shadow in one of its looks: "classic" (deep at the crease), "winged" (swept out
    past the outer corner), "halo" (deep corners round a bright centre), "smoky" (deep all round,
    under the lower lashes too) or "cutCrease" (a sharp crease line over a bright lid)."""
    d = Drawing()
    if smoky:
        style = "smoky"
    lid = [(x, y - 0.4) for (x, y) in reversed(_UP)]
    arch = [(17, 31), (22, 16), (38, 4), (60, 0), (82, 3), (95, 16), (99, 35)]
    if style == "winged":
        arch = [(4, 18, "c"), (24, 14), (40, 3), (60, 0), (82, 3), (95, 16), (99, 35)]
        lid = lid + [(22, 34)]
    pts = arch + lid[1:]
    if style == "halo":
        g = d.linear([(0, deep, strength), (30, light, 0.8 * strength), (70, light, 0.8 * strength),
                      (100, deep, strength)], 0, 0, 100, 0)
    elif style == "cutCrease":
        g = d.linear([(0, deep, strength), (45, deep, strength), (55, light, 0.9 * strength),
                      (100, light, 0.9 * strength)], 0, 0, 0, 100)
    else:
        g = d.linear([(0, light, 0.35 * strength), (35, light, 0.75 * strength), (70, deep, 0.9 * strength),
                      (100, deep, strength)], 0, 0, 0, 100)
    d.shape(pts, fill=g)
    if style in ("classic", "winged", "smoky"):
        outer = [(17, 31), (24, 15), (40, 7), (46, 24), (36, 29), (25, 38)]
        if style == "winged":
            outer = [(4, 18, "c"), (24, 12), (40, 6), (46, 24), (34, 30), (22, 36)]
        d.shape(outer, fill=deep, op=0.6 * strength)
    if style == "halo":
        d.ellipse(60, 14, 12, 6, fill=lighter(light, 0.5), op=0.7)
    if style == "cutCrease":
        d.line([(20, 24), (36, 12), (60, 8), (82, 11), (96, 24)], darker(deep, 0.2), 3.2, op=0.9)
    if style == "smoky":
        low = [(26, 43), (42, 56), (64, 61), (84, 56), (92, 48), (82, 62), (64, 68), (42, 64), (24, 50)]
        d.shape(low, fill=deep, op=0.7 * strength)
        d.shape([(17, 31), (10, 36), (20, 46), (28, 44)], fill=deep, op=0.5 * strength)
    # inner-corner highlight
    d.ellipse(91, 38, 5, 4, fill="#ffffff", op=0.4)
    if shimmer:
        # shimmer: a pearly sheen on the centre of the lid, a dust of fine specks in a light tone
        # of the shadow, thinning towards the brow, and a few four-point glints where it catches
        # the light
        d.ellipse(60, 20, 24, 9, fill=d.radial([(0, "#ffffff", 0.55), (100, "#ffffff", 0.0)]))
        speck = lighter(light, 0.7)
        for k in range(26):
            x = 30 + (k * 37) % 62
            y = 6 + (k * 13) % 26
            d.circle(x, y, 0.7 + (k % 3) * 0.35, fill=speck if k % 4 else "#ffffff", op=0.55 + 0.1 * (k % 4))
        for (x, y, r) in [(54, 14, 4.2), (72, 20, 3.2), (42, 22, 2.6)]:
            d.shape(star_pts(x, y, r, r * 0.26, 4, 0), fill="#ffffff", op=0.95, sharp=True)
    return d


# ---------------------------------------------------------------- blush

# Colour, shimmer and shape of each blush: "apple" a round flush on the apple of the cheek,
# "sweep" a long stroke lifted towards the temple, "draped" a crescent from the temple round the
# cheekbone, "heart" a playful little heart, "soft" the classic tilted oval.
BLUSHES = [("#f6a07c", False, "apple"), ("#f27a9a", False, "sweep"), ("#ff7a5c", True, "draped"),
           ("#c8406a", False, "heart"), ("#f8a860", True, "soft")]


def _oval(cx, cy, rx, ry, tilt, n=32):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * math.cos(tilt) - y * math.sin(tilt), cy + x * math.sin(tilt) + y * math.cos(tilt)))
    return pts


def blush_item(color, shimmer=False, shape="soft"):
    d = Drawing()
    g = d.radial([(0, color, 0.66), (55, color, 0.4), (100, color, 0.0)])
    if shape == "apple":
        d.shape(_oval(64, 47, 27, 21, 0.0), fill=g, sharp=True)
    elif shape == "sweep":
        # the piece's left edge is the outer cheek: the stroke rises towards it
        d.shape(_oval(56, 42, 44, 13, 0.42), fill=g, sharp=True)
    elif shape == "draped":
        arc = [(28 + 44 * math.sin(t), 18 + 26 * (1 - math.cos(t))) for t in [math.pi * k / 14 for k in range(15)]]
        band = arc + [(x - 14 * math.sin(math.pi * i / 14) + 4, y - 10 * math.sin(math.pi * i / 14))
                      for i, (x, y) in reversed(list(enumerate(arc)))]
        d.shape(band, fill=d.radial([(0, color, 0.6), (60, color, 0.36), (100, color, 0.0)], 40, 55, 60),
                tension=0.8)
    elif shape == "heart":
        heart = []
        for i in range(40):
            t = 2 * math.pi * i / 40
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            heart.append((62 + x * 1.35, 44 + y * 1.35))
        d.shape(heart, fill=d.radial([(0, color, 0.7), (60, color, 0.46), (100, color, 0.12)]), sharp=True)
    else:
        d.shape(_oval(60, 45, 36, 20, -0.22), fill=g, sharp=True)
    if shimmer:
        # shimmer: a pearly sheen over the colour and four-point glints that catch the light
        d.shape(_oval(60, 42, 22, 9, -0.2), fill=d.radial([(0, "#ffffff", 0.45), (100, "#ffffff", 0.0)]), sharp=True)
        for (x, y, r) in [(50, 38, 3.6), (68, 46, 3.0), (76, 36, 2.4), (58, 52, 2.2), (42, 46, 2.0), (64, 32, 1.8)]:
            d.shape(star_pts(x, y, r, r * 0.28, 4, 0), fill="#ffffff", op=0.9, sharp=True)
    return d


# ---------------------------------------------------------------- earrings

GOLD = ("#f7d774", "#c8962a")
SILVER = ("#f2f4f8", "#9aa3b2")


def _metal(d, kind=GOLD):
    return d.linear([(0, kind[0]), (55, lighter(kind[0], 0.4)), (100, kind[1])], 0, 0, 100, 100)


def earring_item(kind):
    d = Drawing()
    ex, ey = 40, 24
    if kind == 0:  # gold hoops
        g = _metal(d)
        ring = circle_pts(ex, ey + 24, 24, 40)
        inner = circle_pts(ex, ey + 24, 19.5, 40)
        d.path(smooth(ring) + smooth(list(reversed(inner)))[0:], ring, fill=g, stroke=GOLD[1], sw=1.2)
        d.line([(ex - 14, ey + 36), (ex - 6, ey + 44)], "#ffffff", 2, op=0.7)
    elif kind == 1:  # pearl drops
        d.circle(ex, ey, 4, fill=_metal(d), stroke=GOLD[1], sw=1)
        d.line([(ex, ey + 3), (ex, ey + 18)], GOLD[1], 2)
        pg = d.radial([(0, "#ffffff"), (60, "#f4ece6"), (100, "#cdbfc4")], 38, 35, 65)
        d.ellipse(ex, ey + 30, 10, 12, fill=pg, stroke="#b8a8b0", sw=1.2)
        d.circle(ex - 3.5, ey + 25, 2.6, fill="#ffffff", op=0.9)
    elif kind == 2:  # diamond studs
        g = d.linear([(0, "#ffffff"), (50, "#cfefff"), (100, "#8cc8ee")], 0, 0, 100, 100)
        pts = [(ex, ey - 8, "c"), (ex + 7, ey, "c"), (ex, ey + 8, "c"), (ex - 7, ey, "c")]
        d.shape(pts, fill=g, stroke="#6aa6cc", sw=1.2, sharp=True)
        d.line([(ex - 7, ey), (ex + 7, ey)], "#6aa6cc", 0.8)
        d.line([(ex, ey - 8), (ex, ey + 8)], "#ffffff", 0.8)
        for (x, y) in [(ex + 9, ey - 8), (ex - 8, ey + 9)]:
            d.shape(star_pts(x, y, 4, 1.2, 4), fill="#ffffff", op=0.9, sharp=True)
    elif kind == 3:  # pink tassels
        d.circle(ex, ey, 4, fill=_metal(d), stroke=GOLD[1], sw=1)
        d.line([(ex, ey + 3), (ex, ey + 14)], GOLD[1], 2)
        cap = [(ex - 5, ey + 14, "c"), (ex + 5, ey + 14, "c"), (ex + 6, ey + 22, "c"), (ex - 6, ey + 22, "c")]
        d.shape(cap, fill=_metal(d), stroke=GOLD[1], sw=1, sharp=True)
        tg = d.linear([(0, "#ff7fb0"), (100, "#e23f82")], 0, 0, 0, 100)
        tassel = [(ex - 6, ey + 21, "c"), (ex + 6, ey + 21, "c"), (ex + 13, ey + 104), (ex + 6, ey + 112),
                  (ex, ey + 114), (ex - 6, ey + 112), (ex - 13, ey + 104)]
        d.shape(tassel, fill=tg, stroke="#b82a68", sw=1.2)
        for i in range(-3, 4):
            d.line([(ex + i * 1.5, ey + 26), (ex + i * 2.9, ey + 108)], "#ffc0d8", 1, op=0.6)
    elif kind == 4:  # jhumka bells
        g = _metal(d)
        d.circle(ex, ey, 5, fill=g, stroke=GOLD[1], sw=1)
        d.circle(ex, ey, 2.2, fill="#d8304a")
        d.line([(ex, ey + 4), (ex, ey + 14)], GOLD[1], 2.2)
        d.circle(ex, ey + 18, 6, fill=g, stroke=GOLD[1], sw=1)
        d.circle(ex, ey + 18, 2.5, fill="#2a9c6a")
        bell = [(ex, ey + 24, "c"), (ex + 10, ey + 34), (ex + 17, ey + 56, "c"), (ex - 17, ey + 56, "c"),
                (ex - 10, ey + 34)]
        d.shape(bell, fill=g, stroke=GOLD[1], sw=1.2)
        for i in range(7):
            d.circle(ex - 15 + i * 5, ey + 60, 2.4, fill=lighter(GOLD[0], 0.2), stroke=GOLD[1], sw=0.8)
        d.line([(ex - 12, ey + 48), (ex + 12, ey + 48)], GOLD[1], 1.2, op=0.8)
        d.circle(ex - 5, ey + 36, 1.6, fill="#ffffff", op=0.8)
    elif kind == 5:  # star danglers
        d.circle(ex, ey, 3.5, fill=SILVER[0], stroke=SILVER[1], sw=1)
        d.line([(ex, ey + 3), (ex, ey + 42)], SILVER[1], 1.6)
        for (y, r) in [(ey + 20, 6), (ey + 52, 11)]:
            d.shape(star_pts(ex, y, r, r * 0.45), fill=d.linear([(0, "#fff7c2"), (100, "#f2b632")], 0, 0, 100, 100),
                    stroke="#c8862a", sw=1, sharp=True)
        d.circle(ex - 2, ey + 50, 1.5, fill="#ffffff")
    return d


# ---------------------------------------------------------------- lipsticks (model frame)

LIPSTICKS = ["#d3232f", "#e8638a", "#ff6f5e", "#c2806a", "#8c2340", "#f0288c", "#ffa08a", "#6e2450"]
LIPSTICK_FINISHES = ["matte", "gloss", "ombre", "lined", "satin", "gloss", "gloss", "ombre"]
# The outline each lipstick paints: a classic red with peaked bows, a plush gloss, a lifted smile.
LIPSTICK_SHAPES = ["peaked", "plush", "soft", "soft", "lifted", "plush", "lifted", "peaked"]


def lipstick_item(color, finish="satin", opacity=1.0, with_line=True, shape="soft"):
    d = Drawing()
    models._lip_shape(d, color, True, opacity=opacity, with_line=with_line, fullness=models.LIPSTICK_FULL,
                      finish=finish, shape=shape)
    return d


def default_lipstick():
    """A sheer natural tint with a little gloss: the model's own lips show through."""
    d = Drawing()
    upper, lower = models.lip_outline(True)
    d.shape(lower, fill="#e88a94", op=0.18)
    d.shape(upper, fill="#e88a94", op=0.14)
    cx, cy = rig.LIPS
    d.ellipse(cx + 6, cy + 8, 8, 2.4, fill="#ffffff", op=0.45)
    return d


# ---------------------------------------------------------------- eyebrows (model frame)

EYEBROWS = [("#5a3828", 0), ("#2a1a14", 1), ("#6e4a34", 2), ("#c89a5a", 3)]


# ---------------------------------------------------------------- nose pins (model frame)

def nosepin_item(kind):
    d = Drawing()
    x, y = 486, 291  # the left nostril wing
    if kind == 0:
        g = d.linear([(0, "#ffffff"), (100, "#9fd8ff")], 0, 0, 100, 100)
        d.shape(star_pts(x, y, 6, 2.6, 4), fill=g, stroke="#5aa0d0", sw=0.9, sharp=True)
        d.circle(x - 1, y - 1, 1, fill="#ffffff")
    elif kind == 1:
        g = _metal(d)
        ring = circle_pts(x - 1, y + 5, 6, 24)
        inner = circle_pts(x - 1, y + 5, 4.2, 24)
        d.path(smooth(ring) + smooth(list(reversed(inner))), ring, fill=g, stroke=GOLD[1], sw=0.8)
    elif kind == 2:
        pg = d.radial([(0, "#ffffff"), (70, "#f2e8e2"), (100, "#c8b8c0")], 35, 35, 65)
        d.circle(x, y, 4.6, fill=pg, stroke="#b0a0a8", sw=0.8)
    elif kind == 3:
        g = _metal(d)
        ring = circle_pts(x - 3, y + 7, 9.5, 32)
        inner = circle_pts(x - 3, y + 7, 7.4, 32)
        d.path(smooth(ring) + smooth(list(reversed(inner))), ring, fill=g, stroke=GOLD[1], sw=0.8)
        d.circle(x - 11, y + 12, 2.4, fill="#e0304a", stroke=GOLD[1], sw=0.6)
        d.circle(x - 4, y + 16.5, 1.8, fill="#ffffff", stroke="#c8b8c0", sw=0.5)
        d.circle(x + 3, y + 14, 1.8, fill="#ffffff", stroke="#c8b8c0", sw=0.5)
        # the chain to the hair behind the ear
        chain = [(x - 12, y + 10), (436, 306), (408, 290), (394, 262)]
        d.line(chain, GOLD[1], 1.6, op=0.9)
        for (cx, cy) in sample_pts(chain, 9):
            d.circle(cx, cy, 1.5, fill=GOLD[0])
    return d


def sample_pts(pts, n):
    dense = sample_spline(pts, per_seg=12)
    out = []
    from svg import along
    for i in range(n):
        out.append(along(dense, (i + 0.5) / n))
    return out
