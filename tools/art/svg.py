"""A small SVG writer for the art generators.

Only the subset the game rasterizes is produced: paths and basic shapes, fills, strokes,
opacity, and linear or radial gradients in bounding-box percentages. Every drawing keeps the
bounding box of the points it was given, so icons can frame the same shapes.
"""

import math


PRECISION = [1]

# Discs up to this radius (in picture units) are written as octagons.
SMALL_DISC = 7.0


def set_precision(digits):
    """Decimals written for coordinates from now on (0 for the large model frame, 1 for small
    frames)."""
    PRECISION[0] = digits


def fmt(v):
    """Number text with at most PRECISION decimals, without trailing zeros."""
    r = round(v, PRECISION[0])
    if r == int(r):
        return str(int(r))
    return ("%.*f" % (PRECISION[0], r)).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- colours

def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour a moved towards b by t (0..1)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(c, t=0.3):
    return mix(c, "#1a1020", t)


def lighter(c, t=0.3):
    return mix(c, "#ffffff", t)


def outline_of(c):
    """The outline colour that goes with a fill: the same hue, clearly darker."""
    return mix(c, "#2a1626", 0.42)


# ---------------------------------------------------------------- geometry

def mirror(pts, cx=500.0):
    """Points mirrored about the vertical line x = cx (corner marks are kept)."""
    out = []
    for p in pts:
        q = (2 * cx - p[0], p[1])
        out.append(q + tuple(p[2:]))
    return out


def shift(pts, dx=0.0, dy=0.0):
    return [(p[0] + dx, p[1] + dy) + tuple(p[2:]) for p in pts]


def scale_pts(pts, sx, sy, ox=0.0, oy=0.0):
    return [(ox + (p[0] - ox) * sx, oy + (p[1] - oy) * sy) + tuple(p[2:]) for p in pts]


def lerp(a, b, t):
    return a + (b - a) * t


def interp(table, y):
    """Piecewise-linear x at y from a list of (x, y) points ordered by y."""
    if y <= table[0][1]:
        return table[0][0]
    for (x0, y0), (x1, y1) in zip(table, table[1:]):
        if y0 <= y <= y1:
            if y1 == y0:
                return x0
            return lerp(x0, x1, (y - y0) / (y1 - y0))
    return table[-1][0]


def is_corner(p):
    return len(p) > 2 and p[2] == "c"


def _xy(p):
    return (p[0], p[1])


def smooth(pts, closed=True, tension=1.0):
    """Catmull-Rom spline through the points as path data. A point (x, y, 'c') is a corner."""
    n = len(pts)
    if n < 2:
        return ""
    P = [_xy(p) for p in pts]
    parts = ["M%s %s" % (fmt(P[0][0]), fmt(P[0][1]))]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = P[(i - 1) % n] if (closed or i > 0) else P[0]
        p1 = P[i]
        p2 = P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (closed or i + 2 < n) else P[-1]
        k = tension / 6.0
        if is_corner(pts[i]):
            c1 = p1
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        if is_corner(pts[(i + 1) % n]):
            c2 = p2
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        parts.append("C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]),
                                             fmt(p2[0]), fmt(p2[1])))
    if closed:
        parts.append("Z")
    return "".join(parts)


def poly(pts, closed=True):
    # coordinate pairs after the first are implicit line-tos
    d = "M" + " ".join("%s %s" % (fmt(p[0]), fmt(p[1])) for p in pts)
    return d + ("Z" if closed else "")


def circle_pts(cx, cy, r, n=24, rx=None, ry=None, a0=0.0):
    rx = r if rx is None else rx
    ry = r if ry is None else ry
    return [(cx + rx * math.cos(a0 + 2 * math.pi * i / n), cy + ry * math.sin(a0 + 2 * math.pi * i / n))
            for i in range(n)]


def star_pts(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a), "c"))
    return pts


def along(pts, t):
    """A point at fraction t of the length of a polyline."""
    L = [0.0]
    for a, b in zip(pts, pts[1:]):
        L.append(L[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    target = t * L[-1]
    for i in range(1, len(L)):
        if L[i] >= target:
            seg = L[i] - L[i - 1] or 1.0
            u = (target - L[i - 1]) / seg
            a, b = pts[i - 1], pts[i]
            return (lerp(a[0], b[0], u), lerp(a[1], b[1], u))
    return _xy(pts[-1])


def sample_spline(pts, closed=False, per_seg=8, spacing=None):
    """Dense polyline along the Catmull-Rom spline of the points (for placing details). With
    spacing, each segment gets as many samples as its length needs."""
    n = len(pts)
    P = [_xy(p) for p in pts]
    out = []
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = P[(i - 1) % n] if (closed or i > 0) else P[0]
        p1, p2 = P[i], P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (closed or i + 2 < n) else P[-1]
        k = per_seg
        if spacing:
            k = max(1, int(math.ceil(math.hypot(p2[0] - p1[0], p2[1] - p1[1]) / spacing)))
        for s in range(k):
            t = s / k
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t +
                                    (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(P[0] if closed else P[-1])
    return out


# ---------------------------------------------------------------- drawing

class Drawing:
    """Elements and gradient definitions of one picture, with the bounding box of its points."""

    def __init__(self):
        self.defs = []
        self.items = []
        self.bbox = [math.inf, math.inf, -math.inf, -math.inf]
        self.focus = None  # the region an icon should frame, when not the whole bounding box
        self._n = 0
        self._disc_run = -1  # index of the item holding the current run of small discs

    # bounding box
    def track(self, pts, pad=0.0):
        for p in pts:
            self.bbox[0] = min(self.bbox[0], p[0] - pad)
            self.bbox[1] = min(self.bbox[1], p[1] - pad)
            self.bbox[2] = max(self.bbox[2], p[0] + pad)
            self.bbox[3] = max(self.bbox[3], p[1] + pad)

    # gradients
    def _id(self):
        self._n += 1
        return "g%d" % self._n

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """A linear gradient; stops are (offset %, colour) or (offset %, colour, opacity)."""
        gid = self._id()
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        gid = self._id()
        s = "".join(self._stop(st) for st in stops)
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%" fx="%s%%" fy="%s%%">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), fmt(fx), fmt(fy), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        # an opacity keeps two decimals whatever the coordinate precision of the drawing
        op = "" if len(st) < 3 else ' stop-opacity="%s"' % ("%.2f" % st[2]).rstrip("0").rstrip(".")
        return '<stop offset="%s%%" stop-color="%s"%s/>' % (fmt(st[0]), st[1], op)

    # shapes
    @staticmethod
    def _style(fill, stroke, sw, op, cap, join, fop=None):
        a = ['fill="%s"' % (fill or "none")]
        if fop is not None:
            a.append('fill-opacity="%.2f"' % fop)
        if stroke:
            a.append('stroke="%s" stroke-width="%s"' % (stroke, fmt(sw)))
            if cap:
                a.append('stroke-linecap="%s"' % cap)
            if join:
                a.append('stroke-linejoin="%s"' % join)
        if op is not None and op < 1:
            a.append('opacity="%.2f"' % op)
        return " ".join(a)

    def path(self, d, pts=(), fill=None, stroke=None, sw=3, op=None, cap="round", join="round", fop=None):
        if not d:
            return
        self.track(pts, sw / 2 if stroke else 0)
        style = self._style(fill, stroke, sw, op, cap, join, fop)
        tail = '" %s/>' % style
        last = self.items[-1] if self.items else ""
        # Consecutive unfilled strokes of one style become one path: the same picture, smaller.
        if fill is None and last.startswith('<path d="') and last.endswith(tail):
            self.items[-1] = last[:-len(tail)] + d + tail
        else:
            self.items.append('<path d="%s%s' % (d, tail))

    def shape(self, pts, fill=None, stroke=None, sw=3, op=None, closed=True, sharp=False, tension=1.0, fop=None):
        """A smooth (or, with sharp, straight-edged) shape through the points."""
        d = poly(pts, closed) if sharp else smooth(pts, closed, tension)
        self.path(d, pts, fill, stroke, sw, op, fop=fop)

    def line(self, pts, stroke, sw=3, op=None, smooth_it=True, cap="round"):
        d = smooth(pts, False) if smooth_it else poly(pts, False)
        self.path(d, pts, None, stroke, sw, op, cap=cap)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=2, op=None):
        self.track([(cx - r, cy - r), (cx + r, cy + r)])
        style = self._style(fill, stroke, sw, op, None, None)
        tail = " %s/>" % style
        # Small filled discs (dots, beads, petals, sequins) are written as octagons: at the size
        # a model is drawn they look the same, and straight edges rasterize far quicker than arcs.
        # Only the whole-pixel layers (clothes, bodies, hair) qualify; the small frames of make-up
        # and jewellery keep true circles, which their icons show large.
        if r <= SMALL_DISC and fill and not stroke and PRECISION[0] == 0:
            shape = self._octagon(cx, cy, r)
            last = self.items[-1] if self.items else ""
            if self._disc_run == len(self.items) - 1 and last.endswith('"' + tail):
                self.items[-1] = last[:-len('"' + tail)] + shape + '"' + tail
            else:
                self.items.append('<path d="%s"%s' % (shape, tail))
                self._disc_run = len(self.items) - 1
            return
        item = '<circle cx="%s" cy="%s" r="%s"%s' % (fmt(cx), fmt(cy), fmt(r), tail)
        last = self.items[-1] if self.items else ""
        # Runs of discs in one style are written as one path of arcs, which keeps patterned
        # cloth small (a disc is two half-circle arcs).
        if last.endswith(tail) and (last.startswith("<circle ") or last.startswith('<path d="M') and "a" in last.split('"', 2)[1]):
            d0 = self._circle_arcs(last) if last.startswith("<circle ") else last.split('"', 2)[1]
            self.items[-1] = '<path d="%s%s"%s' % (d0, self._arc(cx, cy, r), tail)
        else:
            self.items.append(item)

    @staticmethod
    def _octagon(cx, cy, r):
        pts = [(cx + r * math.cos(math.pi * (k + 0.5) / 4), cy + r * math.sin(math.pi * (k + 0.5) / 4)) for k in range(8)]
        return "M" + " ".join("%s %s" % (fmt(x), fmt(y)) for (x, y) in pts) + "Z"

    @staticmethod
    def _arc(cx, cy, r):
        return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r),
                                                            fmt(r), fmt(r), fmt(-2 * r))

    def _circle_arcs(self, element):
        vals = {}
        for k in ("cx", "cy", "r"):
            vals[k] = float(element.split(' %s="' % k, 1)[1].split('"', 1)[0])
        return self._arc(vals["cx"], vals["cy"], vals["r"])

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=2, op=None):
        self.track([(cx - rx, cy - ry), (cx + rx, cy + ry)])
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._style(fill, stroke, sw, op, None, None)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=2, op=None, track=True):
        if track:
            self.track([(x, y), (x + w, y + h)])
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self.items.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), r, self._style(fill, stroke, sw, op, None, None)))

    def outlined(self, shapes, fill, outline=None, sw=3):
        """Several shapes drawn as one: a stroke pass, then a fill pass, so only the outer
        silhouette carries the outline. shapes are point lists (smooth) or ('sharp', pts)."""
        outline = outline or outline_of(fill if not fill.startswith("url") else "#999999")
        ds = []
        for s in shapes:
            if isinstance(s, tuple) and s and s[0] == "sharp":
                ds.append((poly(s[1]), s[1]))
            elif isinstance(s, tuple) and s and s[0] == "d":
                ds.append((s[1], s[2]))
            else:
                ds.append((smooth(s), s))
        # stroke only: the fill pass covers the inside, and the picture rasterizes quicker
        for d, pts in ds:
            self.path(d, pts, None, outline, sw * 2)
        for d, pts in ds:
            self.path(d, pts, fill)

    def extend(self, other):
        """Append another drawing's elements (and gradients) on top of this one."""
        remap = {}
        for dd in other.defs:
            old = dd.split('id="', 1)[1].split('"', 1)[0]
            new = self._id()
            remap[old] = new
            self.defs.append(dd.replace('id="%s"' % old, 'id="%s"' % new, 1))
        for it in other.items:
            for old, new in remap.items():
                it = it.replace("url(#%s)" % old, "url(#%s__)" % new)
            self.items.append(it.replace("__)", ")"))
        for i in range(2):
            self.bbox[i] = min(self.bbox[i], other.bbox[i])
            self.bbox[i + 2] = max(self.bbox[i + 2], other.bbox[i + 2])

    def render(self, width, height, viewbox=None, background=None):
        vb = viewbox or (0, 0, width, height)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (fmt(width), fmt(height), fmt(vb[0]), fmt(vb[1]), fmt(vb[2]), fmt(vb[3])))
        parts = [head]
        if self.defs or background:
            parts.append("<defs>" + "".join(self.defs) + "".join(background[0] if background else []) + "</defs>")
        if background:
            parts.extend(background[1])
        parts.extend(self.items)
        parts.append("</svg>\n")
        return "\n".join(parts)
