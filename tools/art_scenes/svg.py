"""Small SVG writer for the scene and UI art.

Everything it writes stays inside the subset the game's rasterizer understands: paths and basic
shapes, fills, strokes, opacity and linear or radial gradients in bounding-box percentages, with
groups used only to carry transforms. Numbers are rounded so that files stay small and the output
is identical on every run.
"""

import math

ALLOWED_TAGS = {
    "svg", "defs", "linearGradient", "radialGradient", "stop", "g",
    "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
}


def num(v):
    """Short, deterministic text for a coordinate."""
    if isinstance(v, str):
        return v
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in t)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def light(c, t=0.3):
    return mix(c, "#ffffff", t)


# Outlines lean towards a deep plum rather than black, which keeps the line work friendly.
INK = "#3b1246"


def dark(c, t=0.3):
    return mix(c, INK, t)


def outline(c):
    return mix(c, INK, 0.5)


# ---------------------------------------------------------------- document

class Svg:
    """One SVG document: a size, a list of elements and the gradients they use."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self._grads = {}
        self._depth = 0

    # gradients are shared by content, so repeated calls with the same stops cost nothing
    def _grad(self, key, text_fn):
        if key in self._grads:
            return "url(#%s)" % self._grads[key]
        gid = "g%d" % len(self._grads)
        self._grads[key] = gid
        self.defs.append(text_fn(gid))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            a = '<stop offset="%s%%" stop-color="%s"' % (num(off * 100), col)
            if op != 1:
                a += ' stop-opacity="%s"' % num2(op)
            out.append(a + "/>")
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient across the shape's box; stops are (offset 0..1, colour[, opacity])."""
        stops = [tuple(s) for s in stops]
        key = ("l", x1, y1, x2, y2, tuple(stops))

        def text(gid):
            return ('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                    % (gid, num(x1 * 100), num(y1 * 100), num(x2 * 100), num(y2 * 100), self._stops(stops)))
        return self._grad(key, text)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """Radial gradient in the shape's box."""
        stops = [tuple(s) for s in stops]
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", cx, cy, r, fx, fy, tuple(stops))

        def text(gid):
            f = ""
            if (fx, fy) != (cx, cy):
                f = ' fx="%s%%" fy="%s%%"' % (num(fx * 100), num(fy * 100))
            return ('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%"%s>%s</radialGradient>'
                    % (gid, num(cx * 100), num(cy * 100), num(r * 100), f, self._stops(stops)))
        return self._grad(key, text)

    def vg(self, top, bottom):
        return self.lin([(0, top), (1, bottom)])

    def shade(self, base, t=0.28):
        """The house fill: a soft top-lit gradient of one colour."""
        return self.lin([(0, light(base, t)), (1, dark(base, t * 0.35))])

    # elements
    def el(self, tag, **attrs):
        parts = [tag]
        for k, v in attrs.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            if k in ("opacity", "fill-opacity", "stroke-opacity"):
                if float(v) >= 1:
                    continue
                v = num2(v)
            parts.append('%s="%s"' % (k, num(v) if not isinstance(v, str) else v))
        self.body.append("<" + " ".join(parts) + "/>")

    def path(self, d, fill="none", **kw):
        self.el("path", d=d, fill=fill, **kw)

    def rect(self, x, y, w, h, rx=0, fill="none", **kw):
        self.el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill, **kw)

    def circle(self, cx, cy, r, fill="none", **kw):
        self.el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill="none", **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)

    def line(self, x1, y1, x2, y2, stroke, sw, **kw):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                stroke_linecap=kw.pop("cap", "round"), **kw)

    def poly(self, pts, fill="none", **kw):
        self.el("polygon", points=" ".join("%s,%s" % (num(x), num(y)) for x, y in pts), fill=fill, **kw)

    def open(self, transform):
        self.body.append('<g transform="%s">' % transform)
        self._depth += 1

    def close(self):
        self.body.append("</g>")
        self._depth -= 1

    def render(self):
        assert self._depth == 0, "unbalanced group"
        vb = " ".join(num(v) for v in self.vb)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">'
                % (num(self.w), num(self.h), vb))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


def num2(v):
    r = round(float(v), 2)
    return ("%.2f" % r).rstrip("0").rstrip(".") if r != int(r) else str(int(r))


# ---------------------------------------------------------------- transforms

def T(x=0, y=0, s=None, r=None, sx=None, sy=None):
    """Transform text: translate, then rotate (degrees), then scale."""
    parts = []
    if x or y:
        parts.append("translate(%s %s)" % (num(x), num(y)))
    if r:
        parts.append("rotate(%s)" % num(r))
    if s is not None:
        parts.append("scale(%s)" % num3(s))
    elif sx is not None or sy is not None:
        parts.append("scale(%s %s)" % (num3(sx or 1), num3(sy or 1)))
    return " ".join(parts) or "translate(0 0)"


def num3(v):
    r = round(float(v), 3)
    return ("%.3f" % r).rstrip("0").rstrip(".") if r != int(r) else str(int(r))


# ---------------------------------------------------------------- path builders

def P(*pts):
    """Straight closed path through points."""
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts) + " Z"


def Popen(*pts):
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)


def smooth(pts, closed=True, tension=1.0):
    """Catmull-Rom spline through points as cubic Béziers: the workhorse for organic shapes."""
    n = len(pts)
    if n < 3:
        return Popen(*pts)
    d = ["M%s %s" % (num(pts[0][0]), num(pts[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d.append("C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1])))
    return " ".join(d) + (" Z" if closed else "")


def rrect(x, y, w, h, r):
    """Rounded rectangle as a path (for when a path is needed rather than a rect)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                     x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return P(*pts)


def round_star(cx, cy, ro, ri, n=5, rot=-90, k=0.18):
    """A star with softened points, friendlier at small sizes."""
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    m = len(pts)
    for i in range(m):
        p = pts[i]
        a = pts[i - 1]
        b = pts[(i + 1) % m]
        if i % 2 == 0:
            s = (p[0] + (a[0] - p[0]) * k, p[1] + (a[1] - p[1]) * k)
            e = (p[0] + (b[0] - p[0]) * k, p[1] + (b[1] - p[1]) * k)
            d.append(("L" if d else "M") + "%s %s" % (num(s[0]), num(s[1])))
            d.append("Q%s %s %s %s" % (num(p[0]), num(p[1]), num(e[0]), num(e[1])))
        else:
            d.append("L%s %s" % (num(p[0]), num(p[1])))
    return " ".join(d) + " Z"


def sparkle(cx, cy, r, w=0.22, rot=0):
    """Four-point star with concave sides."""
    d = []
    for i in range(4):
        a = math.radians(rot + i * 90 - 90)
        b = math.radians(rot + i * 90)
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        nxt = (cx + r * math.cos(b), cy + r * math.sin(b))
        if i == 0:
            d.append("M%s %s" % (num(tip[0]), num(tip[1])))
        q = (cx + r * w * math.cos((a + b) / 2), cy + r * w * math.sin((a + b) / 2))
        d.append("Q%s %s %s %s" % (num(q[0]), num(q[1]), num(nxt[0]), num(nxt[1])))
    return " ".join(d) + " Z"


def heart(cx, cy, s):
    """Heart about s wide, centred on (cx, cy)."""
    k = s / 100.0

    def p(x, y):
        return "%s %s" % (num(cx + x * k), num(cy + y * k))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z"
            % (p(0, 42), p(-30, 22), p(-50, 5), p(-50, -14), p(-50, -36), p(-26, -46), p(0, -26),
               p(26, -46), p(50, -36), p(50, -14), p(50, 5), p(30, 22), p(0, 42)))


def circle_pts(cx, cy, r, n, rot=0, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)),
             cy + ry * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)]


def cloud(cx, cy, w, h):
    """Fluffy cloud: a flat base with round puffs."""
    x0, x1 = cx - w / 2, cx + w / 2
    yb = cy + h / 2
    r1, r2, r3 = h * 0.42, h * 0.55, h * 0.38
    return ("M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s Z"
            % tuple(num(v) for v in (x0 + r1 * 0.3, yb, r1, r1, cx - w * 0.2, cy - h * 0.05, r2, r2,
                                     cx + w * 0.18, cy - h * 0.12, r3, r3, x1 - r3 * 0.2, yb - r3 * 0.2,
                                     r3 * 0.6, r3 * 0.6, x1 - r3 * 0.6, yb)))


class Rand:
    """Tiny deterministic generator so that scatter decorations repeat exactly."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uni(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]
