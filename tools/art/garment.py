"""Garment building blocks fitted to the shared rig: bodices, sleeves, skirts, trouser legs, and
patterns laid inside a shape without clip paths."""

import math

import rig
from svg import (Drawing, mirror, mix, darker, lighter, outline_of, sample_spline, smooth, poly,
                 circle_pts, interp)

CX = 500


# ---------------------------------------------------------------- polygon helpers

def dense(pts, closed=True, per_seg=8):
    # about one sample every 7 pixels: smooth at any size the game shows, and small
    return sample_spline(pts, closed=closed, spacing=7.0)


def inside(poly_pts, x, y):
    n = len(poly_pts)
    c = False
    j = n - 1
    for i in range(n):
        xi, yi = poly_pts[i][0], poly_pts[i][1]
        xj, yj = poly_pts[j][0], poly_pts[j][1]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / ((yj - yi) or 1e-9) + xi:
            c = not c
        j = i
    return c


def dist_to_edge(poly_pts, x, y):
    best = 1e9
    n = len(poly_pts)
    for i in range(n):
        ax, ay = poly_pts[i][0], poly_pts[i][1]
        bx, by = poly_pts[(i + 1) % n][0], poly_pts[(i + 1) % n][1]
        dx, dy = bx - ax, by - ay
        L = dx * dx + dy * dy or 1e-9
        t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / L))
        px, py = ax + t * dx, ay + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


def crossings_x(poly_pts, y):
    """Sorted x of every crossing of the outline with the line at height y."""
    xs = []
    n = len(poly_pts)
    for i in range(n):
        ax, ay = poly_pts[i][0], poly_pts[i][1]
        bx, by = poly_pts[(i + 1) % n][0], poly_pts[(i + 1) % n][1]
        if (ay <= y < by) or (by <= y < ay):
            xs.append(ax + (bx - ax) * (y - ay) / (by - ay))
    return sorted(xs)


def crossings_y(poly_pts, x):
    ys = []
    n = len(poly_pts)
    for i in range(n):
        ax, ay = poly_pts[i][0], poly_pts[i][1]
        bx, by = poly_pts[(i + 1) % n][0], poly_pts[(i + 1) % n][1]
        if (ax <= x < bx) or (bx <= x < ax):
            ys.append(ay + (by - ay) * (x - ax) / (bx - ax))
    return sorted(ys)


def x_extent(poly_pts, y):
    """Leftmost and rightmost crossing of the outline at height y (None if none)."""
    xs = crossings_x(poly_pts, y)
    if len(xs) < 2:
        return None
    return xs[0], xs[-1]


def y_extent(poly_pts, x):
    ys = crossings_y(poly_pts, x)
    if len(ys) < 2:
        return None
    return ys[0], ys[-1]


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def symmetric(right):
    """A closed outline from its right half, given from the top centre to the bottom centre."""
    left = mirror(list(reversed(right)))
    return right + left[1:-1]


# ---------------------------------------------------------------- fitted edges

def side_seam(y0, y1, ease=5, step=20, flare=None, max_under_arms=True):
    """Points down the right side of the body from y0 to y1, eased, optionally flared. Above the
    fingertips the edge stays inside the arm so it never covers the hands."""
    pts = []
    y = y0
    while True:
        yy = min(y, y1)
        if yy < 960:
            base = CX + rig.torso_half(max(yy, 524))
        else:
            base = rig.leg_out(yy)
        x = base + ease
        if flare:
            x = max(x, flare(yy))
        if max_under_arms and yy < 1126:
            x = min(x, rig.hand_in(yy) - 5)
        pts.append((x, yy))
        if yy >= y1:
            break
        y += step
    return pts


def arm_band(y0, y1, ease=4, step=24, flare_end=0.0):
    """Right sleeve from y0 down to y1: outer edge down, inner edge up (closed with the caller)."""
    outer, inner = [], []
    y = y0
    while True:
        yy = min(y, y1)
        t = (yy - y0) / max(1, (y1 - y0))
        f = flare_end * t * t
        outer.append((rig.arm_out(yy) + ease + f, yy))
        inner.append((rig.hand_in(yy) - ease - f * 0.4, yy))
        if yy >= y1:
            break
        y += step
    return outer, list(reversed(inner))


def sleeve(y_end, ease=5, puff=0.0, flare=0.0, cap_from=(582, 426)):
    """A right sleeve from the shoulder seam to y_end, as a closed outline."""
    top = [cap_from, (620, 433), (648, 444 - puff * 0.5), (664 + puff * 0.6, 456 - puff * 0.3)]
    outer, inner = arm_band(476, y_end, ease + puff * 0.5, flare_end=flare)
    if puff:
        outer = [(x + puff * max(0.0, 1 - (y - 476) / 90.0), y) for (x, y) in outer]
    # hem of the sleeve
    pts = top + outer[1:] + inner[:-1] + [(rig.arm_in(524) - ease, 524), (596, 480)]
    return pts


def leg_tube(y0, y1, ease_out=6, ease_in=4, flare=0.0, step=30, right=True, top_in=None, slant=0.0, flare_in=0.6):
    """One trouser leg from the crotch height down to y1 (right leg unless right is False).
    slant opens the inside of a short leg outwards, as a leg opening wider than the thigh does."""
    outer, inner = [], []
    y = y0
    while True:
        yy = min(y, y1)
        t = (yy - y0) / max(1, y1 - y0)
        f = flare * t ** 1.6
        outer.append((rig.leg_out(yy) + ease_out + f, yy))
        xi = rig.leg_in(yy) - ease_in - f * flare_in
        xi = max(xi, 501.0) + slant * (yy - y0)
        inner.append((xi, yy))
        if yy >= y1:
            break
        y += step
    pts = outer + list(reversed(inner))
    return pts if right else mirror(pts)


# ---------------------------------------------------------------- drawing a garment

class Fabric:
    """The colours and the shading of a cloth."""

    def __init__(self, color, outline=None, sheen=0.16, shade=0.14):
        self.c = color
        self.line = outline or outline_of(color)
        self.sheen = sheen
        self.shade = shade

    def fill(self, d, horizontal=True):
        c = self.c
        if horizontal:
            return d.linear([(0, darker(c, self.shade)), (28, c), (50, lighter(c, self.sheen)),
                             (72, c), (100, darker(c, self.shade))], 0, 0, 100, 0)
        return d.linear([(0, lighter(c, self.sheen)), (60, c), (100, darker(c, self.shade))], 0, 0, 0, 100)


def cel_shade(d, p, fabric, bust=True):
    """Flat-edged shading of a cloth part, lit from the upper left: a shadow band down its right
    side, a rim of light inside its left edge and, over the chest, the shade under the bust."""
    x0, y0, x1, y1 = bbox(p)
    right, inner, rim = [], [], []
    y = y0 + 6
    while y < y1 - 4:
        e = x_extent(p, y)
        if e:
            w = min(20.0, 0.15 * (e[1] - e[0]))
            right.append((e[1] - 1.5, y))
            inner.append((e[1] - 1.5 - w, y))
            rim.append((e[0] + 4, y))
        y += 14
    if len(right) >= 3:
        d.shape(right + list(reversed(inner)), fill=darker(fabric.c, 0.45), op=0.22, sharp=True)
        d.line(rim[1:-1], lighter(fabric.c, 0.55), 3, op=0.45)
    if bust and y0 < 560 and y1 > 660:
        e = x_extent(p, 610)
        if e and e[0] < 430 and e[1] > 570:
            for sx in (1, -1):
                d.line([(CX + sx * 12, 624), (CX + sx * 50, 640), (CX + sx * 92, 626)], darker(fabric.c, 0.4), 4, op=0.3)


def draw_parts(d, parts, fabric, sw=5.0, horizontal=True, cel=True):
    """Parts (closed point lists, already dense) drawn as one cloth with one outer outline, and
    cel-shaded unless cel is False."""
    # the outline pass is stroke only: the fill pass covers its inside, and an unfilled pass
    # rasterizes far quicker than a second full-area fill
    for p in parts:
        d.path(poly(p), p, None, fabric.line, sw * 2)
    for p in parts:
        d.path(poly(p), p, fabric.fill(d, horizontal))
    if cel:
        for p in parts:
            cel_shade(d, p, fabric)


def draw_piece(d, pts, fabric, sw=4.0, horizontal=True, op=None):
    d.path(poly(pts), pts, fabric.fill(d, horizontal), fabric.line, sw, op=op)


def folds(d, outline, y0, y1, color, xs=(-0.55, -0.2, 0.2, 0.55), width=2.2, op=0.35, spread=1.0):
    """Soft fold lines of a skirt between y0 and y1, fanning out with the outline."""
    e0 = x_extent(outline, y0 + 4)
    e1 = x_extent(outline, y1 - 4)
    if not e0 or not e1:
        return
    for f in xs:
        a = (CX + f * (e0[1] - e0[0]) / 2 * 0.9, y0 + 8)
        b = (CX + f * (e1[1] - e1[0]) / 2 * 0.86 * spread, y1 - 6)
        m = ((a[0] + b[0]) / 2 + f * 6, (a[1] + b[1]) / 2)
        d.line([a, m, b], color, width, op=op)


def dots(d, outline, color, r=6.0, gap=34.0, op=1.0, y0=None, y1=None, shape="circle", jitter=0.5,
         margin=2.0):
    """A repeat pattern inside the outline. shape is "circle", a function (d, x, y), or a list of
    such functions run one after the other over every place, so like parts are written together."""
    x0, yy0, x1, yy1 = bbox(outline)
    y0 = yy0 if y0 is None else y0
    y1 = yy1 if y1 is None else y1
    places = []
    row = 0
    y = y0 + gap * 0.4
    while y < y1:
        off = (gap / 2) if row % 2 else 0
        x = x0 + off + gap * 0.3
        while x < x1:
            if inside(outline, x, y) and dist_to_edge(outline, x, y) > r + margin:
                places.append((x, y))
            x += gap
        y += gap * 0.86
        row += 1
    if shape == "circle":
        for (x, y) in places:
            d.circle(x, y, r, fill=color, op=op)
        return
    for f in (shape if isinstance(shape, list) else [shape]):
        for (x, y) in places:
            f(d, x, y)


def _band(d, outline, a0, a1, color, op, step, inset, crossings, horizontal):
    """The part of the shape between two parallel lines, as slices in one path: pairs of
    crossings bound the inside, so concave and split shapes (waists, trouser legs) stay clean."""
    subs = []
    pts_all = []
    t = a0
    while t < a1:
        t2 = min(t + step, a1)
        c1, c2 = crossings(outline, t + 0.01), crossings(outline, t2 - 0.01)
        if len(c1) >= 2 and len(c1) == len(c2):
            for k in range(0, len(c1) - 1, 2):
                l1, r1 = c1[k] + inset, c1[k + 1] - inset
                l2, r2 = c2[k] + inset, c2[k + 1] - inset
                if r1 <= l1 or r2 <= l2:
                    continue
                if horizontal:
                    q = [(l1, t - 0.4), (r1, t - 0.4), (r2, t2 + 0.4), (l2, t2 + 0.4)]
                else:
                    q = [(t - 0.4, l1), (t - 0.4, r1), (t2 + 0.4, r2), (t2 + 0.4, l2)]
                subs.append(poly(q))
                pts_all += q
        t = t2
    if subs:
        d.path("".join(subs), pts_all, color, op=op)


def hstripes(d, outline, color, y0, y1, pitch, width, op=1.0, step=6.0, inset=1.2):
    """Horizontal stripes across the shape, following its side edges."""
    y = y0
    while y < y1:
        _band(d, outline, y, y + width, color, op, min(step, width), inset, crossings_x, True)
        y += pitch


def vstripes(d, outline, color, x0, x1, pitch, width, op=1.0, step=8.0, inset=1.2):
    x = x0
    while x < x1:
        _band(d, outline, x, x + width, color, op, min(step, width), inset, crossings_y, False)
        x += pitch


def flower(d, x, y, r, petal, center="#ffd34d", n=5, rot=0.0, op=1.0, part="all"):
    """A little flower of round petals; part "petals" or "center" draws only that part."""
    if part in ("all", "petals"):
        for i in range(n):
            a = rot + 2 * math.pi * i / n
            d.circle(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.48, fill=petal, op=op)
    if part in ("all", "center"):
        d.circle(x, y, r * 0.34, fill=center, op=op)


def hem_curve(x_left, x_right, y, sag=10.0, n=9, wave=0.0, waves=6):
    """Points along a hem from right to left, sagging a little at the front centre."""
    pts = []
    for i in range(n + 1):
        t = i / n
        x = x_right + (x_left - x_right) * t
        u = (x - CX) / ((x_right - x_left) / 2 or 1)
        yy = y + sag * (1 - u * u)
        if wave:
            yy += wave * math.sin(t * math.pi * waves * 2)
        pts.append((x, yy))
    return pts


def sheen(d, outline, y0, y1, f, color, width=5.0, op=0.35, n=8, f1=None):
    """A highlight running down the cloth at fraction f of its width (f1 at the bottom), so it
    always stays inside the outline."""
    f1 = f if f1 is None else f1
    pts = []
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        e = x_extent(outline, y)
        if not e:
            continue
        t = f + (f1 - f) * i / n
        pts.append((e[0] + (e[1] - e[0]) * t, y))
    if len(pts) >= 2:
        d.line(pts, color, width, op=op)
