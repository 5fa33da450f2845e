"""Illustrated props shared by the rewards, cards, scenes and adverts."""

import math

from svg import light, dark, outline, INK, sparkle, round_star, P, num, Rand, T
import glyph
from icons import GOLD, GOLD_D, PINK, HOT, PURPLE, SKY, TEAL, icon_parts


def lined(s, kind, *geo, base, sw=6, t=0.3, paint=None, **kw):
    """One shape in the house manner: a top-lit fill of its colour and a darker outline."""
    fill = paint or s.shade(base, t)
    kw.setdefault("stroke", outline(base))
    kw.setdefault("stroke_width", sw)
    kw.setdefault("stroke_linejoin", "round")
    if kind == "rect":
        x, y, w, h = geo[:4]
        s.rect(x, y, w, h, rx=geo[4] if len(geo) > 4 else 0, fill=fill, **kw)
    elif kind == "circle":
        s.circle(*geo, fill=fill, **kw)
    elif kind == "ellipse":
        s.ellipse(*geo, fill=fill, **kw)
    elif kind == "path":
        s.path(geo[0], fill=fill, **kw)
    elif kind == "poly":
        s.poly(geo[0], fill=fill, **kw)


def rays(s, cx, cy, r, n=16, col="#ffffff", op=0.55, rot=0):
    d = []
    for i in range(n):
        a0 = math.radians(rot + i * 360.0 / n - 360.0 / n * 0.25)
        a1 = math.radians(rot + i * 360.0 / n + 360.0 / n * 0.25)
        d.append("M%s %s L%s %s L%s %s Z" % (num(cx), num(cy), num(cx + r * math.cos(a0)), num(cy + r * math.sin(a0)),
                                             num(cx + r * math.cos(a1)), num(cy + r * math.sin(a1))))
    s.path(" ".join(d), fill=s.rad([(0, col, op), (1, col, 0)]))


def glow(s, cx, cy, r, col="#ffffff", op=0.8):
    s.circle(cx, cy, r, fill=s.rad([(0, col, op), (0.5, col, op * 0.35), (1, col, 0)]))


def _in_any(avoid, x, y):
    """True inside the box (x0, y0, x1, y1) or any of a list of boxes."""
    if not avoid:
        return False
    boxes = [avoid] if isinstance(avoid[0], (int, float)) else avoid
    return any(b[0] < x < b[2] and b[1] < y < b[3] for b in boxes)


def sparkles(s, seed, box, n, cols=("#ffffff",), rmin=6, rmax=16, op=(0.6, 1.0), avoid=None):
    rnd = Rand(seed)
    x0, y0, x1, y1 = box
    placed = 0
    tries = 0
    while placed < n and tries < n * 20:
        tries += 1
        x, y = rnd.uni(x0, x1), rnd.uni(y0, y1)
        if _in_any(avoid, x, y):
            continue
        s.path(sparkle(x, y, rnd.uni(rmin, rmax)), fill=rnd.pick(cols), opacity=rnd.uni(*op))
        placed += 1


def confetti(s, seed, box, n, cols=(PINK, GOLD, SKY, TEAL, PURPLE), size=(8, 18), avoid=None, op=1.0):
    rnd = Rand(seed)
    x0, y0, x1, y1 = box
    placed = 0
    tries = 0
    while placed < n and tries < n * 20:
        tries += 1
        x, y = rnd.uni(x0, x1), rnd.uni(y0, y1)
        if _in_any(avoid, x, y):
            continue
        c = rnd.pick(cols)
        k = rnd.next()
        sz = rnd.uni(*size)
        if k < 0.4:
            a = rnd.uni(0, 180)
            s.open(T(x, y, r=a))
            s.rect(-sz / 2, -sz / 4, sz, sz / 2, rx=sz / 8, fill=c, opacity=op)
            s.close()
        elif k < 0.7:
            s.circle(x, y, sz / 2.6, fill=c, opacity=op)
        else:
            a = rnd.uni(0, 180)
            s.open(T(x, y, r=a))
            s.path("M%s 0 Q%s %s 0 0 Q%s %s %s 0" % (num(-sz / 2), num(-sz / 4), num(-sz / 3), num(sz / 4), num(sz / 3), num(sz / 2)),
                   stroke=c, stroke_width=sz / 4, stroke_linecap="round", opacity=op)
            s.close()
        placed += 1


def gift(s, cx, by, w, h, box=PINK, ribbon=GOLD, sw=6):
    x = cx - w / 2
    lid_h = h * 0.26
    body_top = by - h + lid_h * 0.8
    # bow loops sit behind the lid
    bw = w * 0.34
    ly = by - h
    for sgn in (-1, 1):
        d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            cx, ly + 4, cx + sgn * bw * 0.3, ly - bw * 0.9, cx + sgn * bw * 1.25, ly - bw * 0.75, cx + sgn * bw * 0.95, ly - bw * 0.1,
            cx + sgn * bw * 0.8, ly + bw * 0.15, cx + sgn * bw * 0.3, ly + 6, cx, ly + 4))
        lined(s, "path", d, base=ribbon, sw=sw)
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
            cx + sgn * bw * 0.2, ly - bw * 0.2, cx + sgn * bw * 0.4, ly - bw * 0.6, cx + sgn * bw * 0.8, ly - bw * 0.6, cx + sgn * bw * 0.85, ly - bw * 0.3)),
            stroke=dark(ribbon, 0.3), stroke_width=sw * 0.6, stroke_linecap="round")
    lined(s, "rect", x + w * 0.04, body_top, w * 0.92, by - body_top, 8, base=box, sw=sw)
    s.rect(x + w * 0.62, body_top + sw, w * 0.3, by - body_top - sw * 1.5, fill=INK, opacity=0.12)
    lined(s, "rect", x - w * 0.02, ly, w * 1.04, lid_h, 8, base=light(box, 0.12), sw=sw)
    rw = w * 0.17
    s.rect(cx - rw / 2, body_top + sw / 2, rw, by - body_top - sw, fill=s.shade(ribbon, 0.3))
    s.rect(cx - rw / 2, ly + sw / 2, rw, lid_h - sw, fill=s.shade(ribbon, 0.35))
    s.path("M%s %s V%s M%s %s V%s" % tuple(num(v) for v in (cx - rw / 2, body_top + sw / 2, by - sw / 2, cx + rw / 2, body_top + sw / 2, by - sw / 2)),
           stroke=outline(ribbon), stroke_width=sw * 0.6)
    lined(s, "ellipse", cx, ly + 2, bw * 0.32, bw * 0.26, base=ribbon, sw=sw)
    s.rect(x + w * 0.06, ly + lid_h * 0.22, w * 0.3, lid_h * 0.22, rx=lid_h * 0.11, fill="#ffffff", opacity=0.5)
    s.rect(x + w * 0.1, body_top + h * 0.1, w * 0.06, (by - body_top) * 0.55, rx=w * 0.03, fill="#ffffff", opacity=0.35)


def coin(s, cx, cy, r, sw=None, tilt=1.0):
    sw = sw if sw is not None else max(2, r * 0.14)
    ry = r * tilt
    if tilt < 1:
        s.ellipse(cx, cy + r * 0.18, r, ry, fill=GOLD_D, stroke=outline(GOLD), stroke_width=sw)
    s.ellipse(cx, cy, r, ry, fill=s.shade(GOLD, 0.35), stroke=outline(GOLD), stroke_width=sw)
    s.ellipse(cx, cy, r * 0.72, ry * 0.72, fill="none", stroke=GOLD_D, stroke_width=sw * 0.6)
    if tilt > 0.8:
        s.path(round_star(cx, cy + r * 0.02, r * 0.42, r * 0.2), fill="#ffe27a", stroke=GOLD_D, stroke_width=sw * 0.4)
    s.ellipse(cx - r * 0.38, cy - ry * 0.45, r * 0.18, ry * 0.1, fill="#ffffff", opacity=0.75)


def coin_pile(s, cx, by, w, seed=3):
    rnd = Rand(seed)
    r = w * 0.13
    rows = [(0, 5), (1, 4), (2, 3), (3, 1)]
    for row, n in rows:
        for i in range(n):
            x = cx + (i - (n - 1) / 2) * r * 1.55 + rnd.uni(-r * 0.15, r * 0.15)
            y = by - r * 0.6 - row * r * 0.75 + rnd.uni(-r * 0.1, r * 0.1)
            coin(s, x, y, r, tilt=0.55)
    coin(s, cx + w * 0.42, by - r * 1.4, r * 0.95)
    coin(s, cx - w * 0.45, by - r * 1.1, r * 0.8)


def trophy(s, cx, by, h, cup=GOLD, sw=7):
    w = h * 0.62
    top = by - h
    # handles
    for sgn in (-1, 1):
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
            cx + sgn * w * 0.42, top + h * 0.12, cx + sgn * w * 0.85, top + h * 0.08, cx + sgn * w * 0.85, top + h * 0.42, cx + sgn * w * 0.3, top + h * 0.5)),
            stroke=outline(cup), stroke_width=sw * 3.2, stroke_linecap="round")
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
            cx + sgn * w * 0.42, top + h * 0.12, cx + sgn * w * 0.85, top + h * 0.08, cx + sgn * w * 0.85, top + h * 0.42, cx + sgn * w * 0.3, top + h * 0.5)),
            stroke=cup, stroke_width=sw * 1.6, stroke_linecap="round")
    # bowl
    d = "M%s %s H%s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        cx - w / 2, top, cx + w / 2, cx + w / 2, top + h * 0.42, cx + w * 0.2, top + h * 0.56, cx + w * 0.08, top + h * 0.6,
        cx - w * 0.2, top + h * 0.56, cx - w / 2, top + h * 0.42, cx - w / 2, top))
    lined(s, "path", d, base=cup, sw=sw, paint=s.lin([(0, light(cup, 0.5)), (0.35, cup), (1, dark(cup, 0.25))], 0, 0, 1, 0))
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (cx - w * 0.34, top + h * 0.06, cx - w * 0.34, top + h * 0.3, cx - w * 0.22, top + h * 0.42, cx - w * 0.1, top + h * 0.48)),
           stroke="#ffffff", stroke_width=sw * 1.4, stroke_linecap="round", opacity=0.55)
    lined(s, "ellipse", cx, top, w / 2, h * 0.05, base=dark(cup, 0.15), sw=sw)
    # stem and base
    lined(s, "rect", cx - w * 0.08, top + h * 0.58, w * 0.16, h * 0.16, 4, base=cup, sw=sw)
    lined(s, "path", "M%s %s H%s L%s %s H%s Z" % tuple(num(v) for v in (
        cx - w * 0.22, top + h * 0.72, cx + w * 0.22, cx + w * 0.3, top + h * 0.8, cx - w * 0.3)), base=cup, sw=sw)
    lined(s, "rect", cx - w * 0.42, top + h * 0.8, w * 0.84, h * 0.2, 10, base="#7b3fd0", sw=sw)
    lined(s, "rect", cx - w * 0.22, top + h * 0.85, w * 0.44, h * 0.09, 4, base=cup, sw=sw * 0.7)
    s.path(round_star(cx, top + h * 0.27, h * 0.12, h * 0.055), fill=s.shade("#ff5fa2", 0.3), stroke=outline("#ff5fa2"), stroke_width=sw * 0.8)


def crown(s, cx, by, w, col=GOLD, sw=6):
    h = w * 0.62
    x = cx - w / 2
    top = by - h
    d = P((x + w * 0.06, by - h * 0.22), (x, top + h * 0.2), (x + w * 0.28, top + h * 0.48), (cx, top), (x + w * 0.72, top + h * 0.48),
          (x + w, top + h * 0.2), (x + w * 0.94, by - h * 0.22))
    lined(s, "path", d, base=col, sw=sw)
    lined(s, "rect", x + w * 0.03, by - h * 0.28, w * 0.94, h * 0.28, h * 0.1, base=col, sw=sw)
    for px, py in ((x, top + h * 0.2), (cx, top), (x + w, top + h * 0.2)):
        lined(s, "circle", px, py, w * 0.055, base=col, sw=sw * 0.8)
    lined(s, "circle", cx, by - h * 0.14, w * 0.07, base=HOT, sw=sw * 0.7)
    lined(s, "circle", cx - w * 0.28, by - h * 0.14, w * 0.05, base=SKY, sw=sw * 0.7)
    lined(s, "circle", cx + w * 0.28, by - h * 0.14, w * 0.05, base=SKY, sw=sw * 0.7)


def chest(s, cx, by, w, sw=7):
    h = w * 0.62
    x = cx - w / 2
    wood = "#b9643a"
    band = GOLD
    body_top = by - h * 0.55
    # open lid behind
    lid_d = "M%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % tuple(num(v) for v in (
        x + w * 0.04, body_top, x + w * 0.1, body_top - h * 0.5, x + w * 0.3, body_top - h * 0.72, x + w * 0.7, body_top - h * 0.72,
        x + w * 0.9, body_top - h * 0.5, x + w * 0.96, body_top))
    lined(s, "path", lid_d, base=dark(wood, 0.2), sw=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x + w * 0.14, body_top - h * 0.44, x + w * 0.32, body_top - h * 0.62, x + w * 0.68, body_top - h * 0.62, x + w * 0.86, body_top - h * 0.44)),
           stroke=band, stroke_width=sw * 1.6)
    # treasure glow and coins heaped over the rim
    glow(s, cx, body_top, w * 0.5, "#fff3b0", 0.9)
    for i, (dx, dy, r) in enumerate(((-0.3, -0.02, 0.09), (-0.12, -0.08, 0.1), (0.08, -0.1, 0.1), (0.27, -0.04, 0.09), (-0.02, -0.16, 0.09), (0.18, -0.17, 0.08), (-0.2, -0.14, 0.08))):
        coin(s, cx + dx * w, body_top + dy * w, r * w, tilt=0.6)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (cx - w * 0.05, body_top - h * 0.42, cx + w * 0.03, body_top - h * 0.3, cx - w * 0.05, body_top - h * 0.16, cx - w * 0.13, body_top - h * 0.3)),
           fill=s.shade(HOT, 0.3), stroke=outline(HOT), stroke_width=sw * 0.7, stroke_linejoin="round")
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (cx + w * 0.2, body_top - h * 0.34, cx + w * 0.27, body_top - h * 0.24, cx + w * 0.2, body_top - h * 0.12, cx + w * 0.13, body_top - h * 0.24)),
           fill=s.shade(SKY, 0.3), stroke=outline(SKY), stroke_width=sw * 0.7, stroke_linejoin="round")
    # body
    lined(s, "rect", x, body_top, w, by - body_top, 14, base=wood, sw=sw)
    for fx in (0.16, 0.84):
        s.rect(x + w * fx - w * 0.05, body_top + sw / 2, w * 0.1, by - body_top - sw, fill=s.shade(band, 0.3))
    s.rect(x + sw / 2, body_top + sw / 2, w - sw, h * 0.1, fill=s.shade(band, 0.3))
    s.path("M%s %s H%s" % (num(x + sw / 2), num(body_top + h * 0.1 + sw / 2), num(x + w - sw / 2)), stroke=outline(band), stroke_width=sw * 0.6)
    lined(s, "rect", cx - w * 0.08, body_top + h * 0.08, w * 0.16, h * 0.22, 6, base=band, sw=sw * 0.8)
    s.circle(cx, body_top + h * 0.17, w * 0.022, fill=INK)
    s.rect(x + w * 0.28, body_top + h * 0.18, w * 0.06, h * 0.2, rx=w * 0.03, fill="#ffffff", opacity=0.25)


def balloon(s, cx, cy, r, col, string_len=None, sw=5, sway=0):
    string_len = string_len if string_len is not None else r * 2.2
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
        cx, cy + r * 1.15, cx - r * 0.4 + sway, cy + r * 1.15 + string_len * 0.35, cx + r * 0.4 + sway, cy + r * 1.15 + string_len * 0.65,
        cx + sway, cy + r * 1.15 + string_len)), stroke="#ffffff", stroke_width=sw * 0.6, opacity=0.85)
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        cx, cy + r * 1.1, cx - r * 1.25, cy + r * 0.55, cx - r * 1.05, cy - r * 1.05, cx, cy - r * 1.05,
        cx + r * 1.05, cy - r * 1.05, cx + r * 1.25, cy + r * 0.55, cx, cy + r * 1.1))
    lined(s, "path", d, base=col, sw=sw, paint=s.rad([(0, light(col, 0.55)), (0.5, col), (1, dark(col, 0.2))], 0.38, 0.32, 0.75))
    lined(s, "poly", [(cx, cy + r * 1.06), (cx - r * 0.14, cy + r * 1.26), (cx + r * 0.14, cy + r * 1.26)], base=col, sw=sw * 0.7)
    s.ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.16, r * 0.3, fill="#ffffff", opacity=0.6)


def palm(s, bx, by, h, lean=1, sw=6):
    """Palm tree from the base at (bx, by), leaning right for lean 1 and left for -1."""
    trunk = "#b0713f"
    top = (bx + lean * h * 0.22, by - h)
    d = "M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        bx - h * 0.05, by, bx - h * 0.04 + lean * h * 0.02, by - h * 0.5, top[0] - h * 0.05, top[1] + h * 0.2, top[0] - h * 0.025, top[1],
        top[0] + h * 0.025, top[1], top[0] + h * 0.02, top[1] + h * 0.25, bx + h * 0.04 + lean * h * 0.04, by - h * 0.5, bx + h * 0.05, by))
    lined(s, "path", d, base=trunk, sw=sw)
    for i in range(1, 9):
        t = i / 9.0
        x = bx + (top[0] - bx) * t * t * 0.9 + lean * h * 0.01
        y = by - h * t
        s.path("M%s %s q%s %s %s 0" % (num(x - h * 0.04), num(y), num(h * 0.04), num(h * 0.02), num(h * 0.08)), stroke=dark(trunk, 0.35), stroke_width=sw * 0.6)
    leaf = "#2fb463"
    for ang, ln in ((-170, 0.5), (-140, 0.55), (-105, 0.42), (-70, 0.5), (-35, 0.55), (-5, 0.48), (-200, 0.36), (25, 0.36)):
        a = math.radians(ang)
        ex, ey = top[0] + math.cos(a) * h * ln, top[1] + math.sin(a) * h * ln * 0.7 + h * ln * 0.25
        mx, my = (top[0] + ex) / 2, min(top[1], ey) - h * 0.08
        nx, ny = -(ey - top[1]), ex - top[0]
        nl = math.hypot(nx, ny) or 1
        nx, ny = nx / nl * h * 0.07, ny / nl * h * 0.07
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (top[0], top[1], mx + nx, my + ny, ex, ey, mx - nx * 0.3, my - ny * 0.3 + h * 0.04, top[0], top[1]))
        lined(s, "path", d, base=leaf, sw=sw * 0.8)
        s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (top[0], top[1], mx + nx * 0.3, my + ny * 0.3 + h * 0.015, ex, ey)), stroke=dark(leaf, 0.3), stroke_width=sw * 0.5)
    for dx in (-0.03, 0.03, 0):
        lined(s, "circle", top[0] + dx * h, top[1] + h * 0.04 + (0.02 * h if dx == 0 else 0), h * 0.03, base="#7a4a25", sw=sw * 0.6)


def bunting(s, x0, y0, x1, y1, sag, n, cols, size, sw=4):
    """A string of pennant flags hanging between two points."""
    def at(t):
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        return x, y
    s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2, x1, y1)),
           stroke="#ffffff", stroke_width=sw, opacity=0.9)
    for i in range(n):
        ta = (i + 0.15) / n
        tb = (i + 0.85) / n
        a, b = at(ta), at(tb)
        m = at((ta + tb) / 2)
        c = cols[i % len(cols)]
        lined(s, "poly", [a, b, (m[0], m[1] + size)], base=c, sw=sw * 0.8)


def string_lights(s, x0, y0, x1, y1, sag, n, cols, r, sw=3):
    def at(t):
        return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
    s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2, x1, y1)),
           stroke="#3b2150", stroke_width=sw, opacity=0.8)
    for i in range(n):
        x, y = at((i + 0.5) / n)
        c = cols[i % len(cols)]
        s.circle(x, y + r, r * 2.6, fill=s.rad([(0, c, 0.55), (1, c, 0)]))
        s.ellipse(x, y + r, r * 0.8, r, fill=light(c, 0.5))


def marigold_garland(s, x0, y0, x1, y1, sag, n, r, cols=("#ffb21f", "#ff7a1a")):
    def at(t):
        return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
    for i in range(n + 1):
        x, y = at(i / n)
        c = cols[i % len(cols)]
        s.circle(x, y, r, fill=s.rad([(0, light(c, 0.4)), (0.7, c), (1, dark(c, 0.25))]), stroke=dark(c, 0.4), stroke_width=r * 0.15)
        s.circle(x - r * 0.2, y - r * 0.25, r * 0.3, fill="#ffffff", opacity=0.3)


def hanging_garland(s, x, y0, length, r, cols=("#ffb21f", "#ff7a1a"), bell=True):
    n = int(length / (r * 1.6))
    for i in range(n):
        c = cols[i % len(cols)]
        yy = y0 + i * r * 1.6
        s.circle(x, yy, r, fill=s.rad([(0, light(c, 0.4)), (0.7, c), (1, dark(c, 0.25))]), stroke=dark(c, 0.4), stroke_width=r * 0.15)
    if bell:
        yy = y0 + n * r * 1.6
        lined(s, "path", "M%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (x - r * 1.2, yy + r * 1.4, x - r * 1.2, yy - r * 0.4, x + r * 1.2, yy - r * 0.4, x + r * 1.2, yy + r * 1.4)),
              base=GOLD, sw=r * 0.25)
        s.circle(x, yy + r * 1.6, r * 0.35, fill=GOLD_D)


def flower(s, cx, cy, r, petal="#ff8cc6", centre=GOLD, n=5, rot=0, sw=3):
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        s.circle(px, py, r * 0.5, fill=s.shade(petal, 0.35), stroke=outline(petal), stroke_width=sw)
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        s.circle(px, py, r * 0.5 - sw * 0.5, fill=s.shade(petal, 0.35))
    s.circle(cx, cy, r * 0.32, fill=s.shade(centre, 0.3), stroke=outline(centre), stroke_width=sw * 0.8)


def leaf(s, x, y, ln, ang, col="#3cbf6b", sw=3):
    a = math.radians(ang)
    ex, ey = x + math.cos(a) * ln, y + math.sin(a) * ln
    nx, ny = -math.sin(a) * ln * 0.32, math.cos(a) * ln * 0.32
    mx, my = (x + ex) / 2, (y + ey) / 2
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (x, y, mx + nx, my + ny, ex, ey, mx - nx, my - ny, x, y))
    lined(s, "path", d, base=col, sw=sw)
    s.path("M%s %s L%s %s" % (num(x), num(y), num(mx + (ex - mx) * 0.6), num(my + (ey - my) * 0.6)), stroke=dark(col, 0.3), stroke_width=sw * 0.7)


def umbrella(s, ax, ay, half, drop, cols, sw=4, pole_len=None):
    """Beach umbrella: apex at (ax, ay), rim half-width and depth, stripes in the given colours."""
    n = len(cols)
    xs = [ax - half + 2 * half * i / n for i in range(n + 1)]
    ry = ay + drop

    def line(x):
        f = abs(x - ax) / float(half)
        c1 = (ax + (x - ax) * 0.45, ay)
        c2 = (x + (ax - x) * 0.1, ry - drop * 0.72 * f)
        return c1, c2
    if pole_len:
        s.path("M%s %s L%s %s" % (num(ax), num(ay), num(ax + 10), num(ay + pole_len)), stroke="#ffffff", stroke_width=sw * 2.6, stroke_linecap="round")
        s.path("M%s %s L%s %s" % (num(ax), num(ay), num(ax + 10), num(ay + pole_len)), stroke="#b9a58f", stroke_width=sw * 0.8, stroke_linecap="round", opacity=0.6)
    for i in range(n):
        a1, a2 = line(xs[i])
        b1, b2 = line(xs[i + 1])
        mx = (xs[i] + xs[i + 1]) / 2
        d = "M%s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            ax, ay, a1[0], a1[1], a2[0], a2[1], xs[i], ry, mx, ry + drop * 0.16, xs[i + 1], ry, b2[0], b2[1], b1[0], b1[1], ax, ay))
        s.path(d, fill=s.shade(cols[i], 0.25), stroke=outline(cols[i] if cols[i] != "#ffffff" else "#ff5f7a"), stroke_width=sw, stroke_linejoin="round")
    s.circle(ax, ay - 4, sw * 2, fill="#ffffff", stroke="#c23b55", stroke_width=sw * 0.6)


def mughal_arch(x0, x1, ybase, yspring, ytip):
    """Pointed arch outline from the left foot, up, to the tip and down the right side."""
    cx = (x0 + x1) / 2.0
    w = x1 - x0
    return ("M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Z" % tuple(num(v) for v in (
        x0, ybase, x0, yspring, x0, yspring - w * 0.32, cx - w * 0.18, ytip + (yspring - ytip) * 0.25, cx, ytip,
        cx + w * 0.18, ytip + (yspring - ytip) * 0.25, x1, yspring - w * 0.32, x1, yspring, x1, ybase)))


def lantern(s, x, y, size, col=GOLD, glow_col="#ffd27a", chain_from=None, sw=4):
    if chain_from is not None:
        s.path("M%s %s L%s %s" % (num(x), num(chain_from), num(x), num(y - size * 0.55)), stroke=GOLD_D, stroke_width=sw * 0.8)
    glow(s, x, y + size * 0.1, size * 1.6, glow_col, 0.6)
    lined(s, "path", "M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (x - size * 0.25, y - size * 0.4, x + size * 0.25, y - size * 0.4, x, y - size * 0.62)), base=col, sw=sw)
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x, y - size * 0.42, x + size * 0.55, y - size * 0.3, x + size * 0.55, y + size * 0.4, x, y + size * 0.55,
        x - size * 0.55, y + size * 0.4, x - size * 0.55, y - size * 0.3, x, y - size * 0.42))
    lined(s, "path", d, base="#ff9a3d", sw=sw, paint=s.rad([(0, "#fff3b0"), (0.6, "#ffb347"), (1, "#e0641a")]))
    s.path("M%s %s C%s %s %s %s %s %s M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
        x, y - size * 0.42, x - size * 0.25, y - size * 0.1, x - size * 0.25, y + size * 0.3, x, y + size * 0.55,
        x, y - size * 0.42, x + size * 0.25, y - size * 0.1, x + size * 0.25, y + size * 0.3, x, y + size * 0.55)), stroke=dark(col, 0.3), stroke_width=sw * 0.6)
    lined(s, "rect", x - size * 0.2, y + size * 0.5, size * 0.4, size * 0.14, size * 0.05, base=col, sw=sw)
    s.path("M%s %s L%s %s" % (num(x), num(y + size * 0.64), num(x), num(y + size * 0.9)), stroke=col, stroke_width=sw)
    s.circle(x, y + size * 0.92, size * 0.06, fill=HOT)


def diya(s, x, y, size, sw=4):
    glow(s, x, y - size * 0.5, size * 1.5, "#ffd27a", 0.75)
    d = "M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x - size * 0.6, y - size * 0.1, x - size * 0.5, y + size * 0.35, x + size * 0.5, y + size * 0.35, x + size * 0.6, y - size * 0.1,
        x + size * 0.8, y - size * 0.22, x + size * 0.3, y - size * 0.02, x - size * 0.3, y - size * 0.02, x - size * 0.6, y - size * 0.1))
    lined(s, "path", d, base="#d9772b", sw=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x - size * 0.45, y + size * 0.05, x - size * 0.2, y + size * 0.15, x + size * 0.2, y + size * 0.15, x + size * 0.45, y + size * 0.05)),
           stroke="#ffd27a", stroke_width=sw, opacity=0.8)
    flame = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x + size * 0.55, y - size * 0.22, x + size * 0.35, y - size * 0.35, x + size * 0.5, y - size * 0.6, x + size * 0.62, y - size * 0.8,
        x + size * 0.72, y - size * 0.6, x + size * 0.78, y - size * 0.38, x + size * 0.55, y - size * 0.22))
    s.path(flame, fill=s.lin([(0, "#fff6b0"), (1, "#ff8a1a")]), stroke="#e0641a", stroke_width=sw * 0.6)


def rose(s, cx, cy, r, col="#ff7aa8", sw=3):
    s.circle(cx, cy, r, fill=s.rad([(0, light(col, 0.3)), (0.8, col), (1, dark(col, 0.2))]), stroke=outline(col), stroke_width=sw)
    s.path("M%s %s Q%s %s %s %s" % (num(cx - r * 0.62), num(cy + r * 0.05), num(cx), num(cy - r * 0.8), num(cx + r * 0.62), num(cy + r * 0.05)),
           stroke=dark(col, 0.25), stroke_width=sw * 0.8)
    s.circle(cx, cy + r * 0.02, r * 0.3, fill="none", stroke=dark(col, 0.25), stroke_width=sw * 0.8)


def building(s, x, y, w, h, col, win="#fff3c2", rows=None, cols=None, roof=None, sw=4, lit=0.7, seed=1):
    lined(s, "rect", x, y, w, h, 6, base=col, sw=sw)
    rnd = Rand(seed)
    cols = cols or max(2, int(w / 46))
    rows = rows or max(2, int(h / 70))
    ww = w / (cols * 1.8 + 0.6)
    wh = min(h / (rows * 1.8 + 0.8), ww * 1.5)
    for r in range(rows):
        for c in range(cols):
            wx = x + ww * 0.8 + c * ww * 1.8
            wy = y + wh * 1.0 + r * wh * 1.8
            if wy + wh > y + h - 10:
                continue
            on = rnd.next() < lit
            s.rect(wx, wy, ww, wh, rx=ww * 0.2, fill=win if on else dark(col, 0.25), opacity=0.95 if on else 0.6)
    if roof:
        s.rect(x - 6, y - 10, w + 12, 16, rx=6, fill=roof, stroke=outline(col), stroke_width=sw * 0.7)


def crowd(s, y, col, seed=7, n=16, hands=True):
    rnd = Rand(seed)
    d = []
    step = 1080.0 / n
    pts = ["M0 1920 L0 %s" % num(y + 60)]
    for i in range(n + 1):
        x = i * step + rnd.uni(-12, 12)
        hy = y + rnd.uni(0, 50)
        r = rnd.uni(30, 42)
        s.circle(x, hy, r, fill=col)
        s.rect(x - r * 1.3, hy + r * 0.6, r * 2.6, 300, rx=r, fill=col)
        if hands and rnd.next() < 0.5:
            side = rnd.pick((-1, 1))
            hx = x + side * r * 1.4
            s.path("M%s %s L%s %s" % (num(x + side * r * 0.9), num(hy + r * 1.1), num(hx + side * 10), num(hy - r * 1.6)), stroke=col, stroke_width=r * 0.55, stroke_linecap="round")
            s.circle(hx + side * 10, hy - r * 1.7, r * 0.36, fill=col)


def truss(s, x0, y0, x1, y1, thick, col="#9aa0b8", sw=4):
    """Lattice truss beam between two points (horizontal or vertical)."""
    horiz = abs(x1 - x0) > abs(y1 - y0)
    if horiz:
        s.rect(x0, y0, x1 - x0, thick, fill=col, opacity=0.25)
        s.path("M%s %s H%s M%s %s H%s" % (num(x0), num(y0), num(x1), num(x0), num(y0 + thick), num(x1)), stroke=col, stroke_width=sw * 1.6)
        n = int((x1 - x0) / thick)
        d = []
        for i in range(n):
            xa = x0 + i * thick
            d.append("M%s %s L%s %s L%s %s" % (num(xa), num(y0), num(xa + thick / 2), num(y0 + thick), num(xa + thick), num(y0)))
        s.path(" ".join(d), stroke=col, stroke_width=sw)
    else:
        s.rect(x0, y0, thick, y1 - y0, fill=col, opacity=0.25)
        s.path("M%s %s V%s M%s %s V%s" % (num(x0), num(y0), num(y1), num(x0 + thick), num(y0), num(y1)), stroke=col, stroke_width=sw * 1.6)
        n = int((y1 - y0) / thick)
        d = []
        for i in range(n):
            ya = y0 + i * thick
            d.append("M%s %s L%s %s L%s %s" % (num(x0), num(ya), num(x0 + thick), num(ya + thick / 2), num(x0), num(ya + thick)))
        s.path(" ".join(d), stroke=col, stroke_width=sw)


def tree(s, x, by, h, col="#3cbf6b", trunk="#9a6238", sw=5, seed=3):
    lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (x - h * 0.05, by, x - h * 0.03, by - h * 0.55, x + h * 0.03, by - h * 0.55, x + h * 0.05, by)), base=trunk, sw=sw)
    blobs = [(0, -0.72, 0.3), (-0.2, -0.6, 0.22), (0.2, -0.6, 0.22), (-0.1, -0.86, 0.2), (0.12, -0.84, 0.2), (0, -0.5, 0.2)]
    parts = [glyph.part("circle", x + dx * h, by + dy * h, r * h, fill=col) for dx, dy, r in blobs]
    glyph.draw(s, parts, 0, 0, 100, ink=outline(col), o=sw * 0.5, drop=0, white_grad=False)
    for dx, dy, r in blobs[:4]:
        s.circle(x + dx * h - r * h * 0.3, by + dy * h - r * h * 0.3, r * h * 0.35, fill="#ffffff", opacity=0.15)


def kalash(s, x, y, size, sw=5):
    """Brass pot with mango leaves and a coconut; (x, y) is the bottom of the pot."""
    k = size / 200.0
    lined(s, "path", "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x - 70 * k, y - 60 * k, x - 90 * k, y - 140 * k, x - 50 * k, y - 180 * k, x, y - 180 * k,
        x + 50 * k, y - 180 * k, x + 90 * k, y - 140 * k, x + 70 * k, y - 60 * k, x + 40 * k, y, x - 40 * k, y, x - 70 * k, y - 60 * k)), base="#e8a12a", sw=sw)
    s.rect(x - 40 * k, y - 200 * k, 80 * k, 28 * k, rx=8 * k, fill=GOLD, stroke=outline(GOLD), stroke_width=sw)
    for a in (-60, -30, 0, 30, 60):
        leaf(s, x, y - 200 * k, 70 * k, -90 + a, "#3cbf6b", sw=sw * 0.6)
    lined(s, "path", "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        x, y - 290 * k, x + 14 * k, y - 270 * k, x + 34 * k, y - 250 * k, x + 30 * k, y - 222 * k,
        x + 26 * k, y - 200 * k, x - 26 * k, y - 200 * k, x - 30 * k, y - 222 * k)), base="#9a6238", sw=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x - 30 * k, y - 222 * k, x - 34 * k, y - 250 * k, x - 14 * k, y - 270 * k, x, y - 290 * k)),
           stroke=outline("#9a6238"), stroke_width=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x - 30 * k, y - 222 * k, x - 34 * k, y - 250 * k, x - 14 * k, y - 270 * k, x, y - 290 * k)),
           fill="#9a6238")
    for dx in (-12, 0, 12):
        s.path("M%s %s L%s %s" % (num(x + dx * k), num(y - 280 * k + abs(dx) * k), num(x + dx * 1.4 * k), num(y - 210 * k)), stroke="#6b3f1f", stroke_width=2.5 * k)
    s.path("M%s %s H%s" % (num(x - 80 * k), num(y - 100 * k), num(x + 80 * k)), stroke="#c0122e", stroke_width=8 * k)
    s.path("M%s %s H%s" % (num(x - 60 * k), num(y - 130 * k), num(x + 60 * k)), stroke="#ffffff", stroke_width=3 * k, opacity=0.5)


def ship(s, cx, by, w, sw=5):
    h = w * 0.5
    x0 = cx - w / 2
    lined(s, "rect", cx + w * 0.12, by - h * 1.05, w * 0.12, h * 0.3, 4, base="#ff5f5f", sw=sw)
    s.rect(cx + w * 0.12, by - h * 1.05, w * 0.12, h * 0.07, fill="#2a2f6e")
    lined(s, "rect", x0 + w * 0.26, by - h * 0.78, w * 0.46, h * 0.22, 8, base="#ffffff", sw=sw)
    lined(s, "rect", x0 + w * 0.14, by - h * 0.58, w * 0.7, h * 0.24, 8, base="#ffffff", sw=sw)
    lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (x0, by - h * 0.36, x0 + w, by - h * 0.36, x0 + w * 0.88, by, x0 + w * 0.1, by)), base="#2a3a8e", sw=sw)
    s.path("M%s %s L%s %s" % (num(x0 + w * 0.03), num(by - h * 0.26), num(x0 + w * 0.97), num(by - h * 0.26)), stroke="#ff5f5f", stroke_width=sw * 1.4)
    for i in range(8):
        s.circle(x0 + w * (0.2 + i * 0.085), by - h * 0.46, w * 0.018, fill="#8fd0ff")
    for i in range(5):
        s.circle(x0 + w * (0.33 + i * 0.085), by - h * 0.67, w * 0.016, fill="#8fd0ff")


def guitar(s, cx, cy, size, col="#ff7a3d", sw=5, rot=-30):
    k = size / 300.0
    s.open(T(cx, cy, r=rot, s=k))
    lined(s, "rect", -14, -250, 28, 200, 6, base="#7a4a25", sw=sw / k)
    lined(s, "path", "M-22 -300 L22 -300 L18 -240 L-18 -240 Z", base="#3b2150", sw=sw / k)
    for i in range(3):
        s.circle(-26, -290 + i * 18, 6, fill=GOLD)
        s.circle(26, -290 + i * 18, 6, fill=GOLD)
    d = "M0 -70 C40 -70 62 -50 60 -20 C58 2 46 10 50 30 C56 60 90 70 90 110 C90 160 50 190 0 190 C-50 190 -90 160 -90 110 C-90 70 -56 60 -50 30 C-46 10 -58 2 -60 -20 C-62 -50 -40 -70 0 -70 Z"
    lined(s, "path", d, base=col, sw=sw / k)
    s.circle(0, 40, 30, fill="#3b1a0a")
    s.circle(0, 40, 38, fill="none", stroke=GOLD, stroke_width=5)
    lined(s, "rect", -34, 120, 68, 18, 5, base="#3b2150", sw=3 / k)
    for dx in (-9, -3, 3, 9):
        s.path("M%s -240 V128" % dx, stroke="#fff3c2", stroke_width=1.8)
    s.ellipse(-46, 100, 14, 30, fill="#ffffff", opacity=0.3)
    s.close()


def note(s, x, y, size, col="#ffffff", sw=4):
    glyph.draw(s, icon_parts("music"), x, y, size, fill=col, o=sw, drop=0)


def disco_ball(s, cx, cy, r, sw=4):
    s.circle(cx, cy, r, fill=s.rad([(0, "#ffffff"), (0.6, "#b7b0d9"), (1, "#5b4f8f")], 0.4, 0.35, 0.7), stroke="#3b2f6b", stroke_width=sw)
    for k in range(-3, 4):
        t = k / 4.0
        s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (cx + t * r * 0.9, cy - r * 0.97, cx + t * r * 1.25, cy, cx + t * r * 0.9, cy + r * 0.97)), stroke="#3b2f6b", stroke_width=sw * 0.5, opacity=0.5)
        w = r * math.sqrt(max(0.0, 1 - t * t))
        s.path("M%s %s H%s" % (num(cx - w), num(cy + t * r), num(cx + w)), stroke="#3b2f6b", stroke_width=sw * 0.5, opacity=0.5)
    s.path(sparkle(cx - r * 0.4, cy - r * 0.4, r * 0.28), fill="#ffffff")


def heel(s, cx, by, w, col=HOT, sw=5):
    k = w / 100.0
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
        cx - 50 * k, by - 20 * k,
        cx - 50 * k, by - 40 * k, cx - 40 * k, by - 60 * k, cx - 26 * k, by - 60 * k,
        cx - 12 * k, by - 60 * k, cx - 8 * k, by - 38 * k, cx + 10 * k, by - 30 * k,
        cx + 28 * k, by - 22 * k, cx + 44 * k, by - 24 * k, cx + 50 * k, by - 14 * k,
        cx + 54 * k, by - 6 * k, cx + 48 * k, by, cx + 40 * k, by,
        cx + 8 * k, by, cx - 30 * k, by - 26 * k, cx - 34 * k, by, cx - 40 * k, by,
        cx - 42 * k, by - 22 * k, cx - 48 * k, by - 20 * k, cx - 50 * k, by - 20 * k))
    lined(s, "path", d, base=col, sw=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (cx - 40 * k, by - 48 * k, cx - 30 * k, by - 54 * k, cx - 18 * k, by - 48 * k, cx - 10 * k, by - 36 * k)), stroke="#ffffff", stroke_width=sw * 0.8, opacity=0.6)


def rings(s, cx, cy, r, sw=6):
    for dx in (-r * 0.55, r * 0.55):
        s.circle(cx + dx, cy, r, fill="none", stroke=outline(GOLD), stroke_width=r * 0.36)
        s.circle(cx + dx, cy, r, fill="none", stroke=s.lin([(0, "#fff1a8"), (0.5, GOLD), (1, GOLD_D)]), stroke_width=r * 0.22)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (cx - r * 0.55 - r * 0.6, cy - r * 0.6, cx - r * 0.55 - r * 0.3, cy - r * 0.95, cx - r * 0.55 + r * 0.3, cy - r * 0.95, cx - r * 0.55 + r * 0.6, cy - r * 0.6)),
           stroke="#ffffff", stroke_width=r * 0.07, opacity=0.8)
    gx, gy = cx - r * 0.55, cy - r * 1.15
    lined(s, "path", P((gx - r * 0.32, gy), (gx - r * 0.16, gy - r * 0.2), (gx + r * 0.16, gy - r * 0.2), (gx + r * 0.32, gy), (gx, gy + r * 0.32)), base="#bfe9ff", sw=sw * 0.7)
    s.path("M%s %s L%s %s L%s %s" % tuple(num(v) for v in (gx - r * 0.32, gy, gx, gy + r * 0.32, gx + r * 0.32, gy)), stroke="#7fc6ee", stroke_width=sw * 0.5)


def cake(s, cx, by, w, sw=5):
    tiers = [(1.0, 0.34, "#ffb3d6"), (0.76, 0.3, "#fff0b3"), (0.52, 0.28, "#c9a8ff")]
    y = by
    for fw, fh, c in tiers:
        ww, hh = w * fw, w * fh
        y -= hh
        lined(s, "rect", cx - ww / 2, y, ww, hh, ww * 0.06, base=c, sw=sw)
        n = 5
        d = "M%s %s" % (num(cx - ww / 2 + sw), num(y + hh * 0.2))
        for i in range(n):
            d += " q%s %s %s 0" % (num(ww / n / 2 - sw * 2 / n), num(hh * 0.3), num(ww / n - sw * 2 / n))
        s.path(d, stroke="#ffffff", stroke_width=hh * 0.16, stroke_linecap="round")
    for dx in (-0.14, 0, 0.14):
        x = cx + dx * w
        s.rect(x - w * 0.025, y - w * 0.2, w * 0.05, w * 0.2, rx=w * 0.012, fill=s.shade(SKY, 0.3), stroke=outline(SKY), stroke_width=sw * 0.5)
        glow(s, x, y - w * 0.25, w * 0.1, "#ffd27a", 0.9)
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            x - w * 0.02, y - w * 0.2, x - w * 0.025, y - w * 0.24, x - w * 0.01, y - w * 0.27, x, y - w * 0.3,
            x + w * 0.01, y - w * 0.27, x + w * 0.025, y - w * 0.24, x + w * 0.02, y - w * 0.2)), fill="#ffb347")


def basket(s, bx, by, w, sw=6):
    k = w / 240.0
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (bx - 90 * k, by - 100 * k, bx - 90 * k, by - 230 * k, bx + 90 * k, by - 230 * k, bx + 90 * k, by - 100 * k)), stroke="#8a5530", stroke_width=14 * k)
    for dx, c in ((-50, "#ff4f5f"), (0, "#ffd23f"), (48, "#ff4f5f")):
        lined(s, "circle", bx + dx * k, by - 120 * k, 30 * k, base=c, sw=sw * 0.7)
    lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (bx - 120 * k, by - 110 * k, bx + 120 * k, by - 110 * k, bx + 96 * k, by + 40 * k, bx - 96 * k, by + 40 * k)), base="#d9a05a", sw=sw)
    for i in range(4):
        s.path("M%s %s H%s" % (num(bx - (112 - i * 6) * k), num(by - (80 - i * 34) * k), num(bx + (112 - i * 6) * k)), stroke="#a8692f", stroke_width=5 * k)
