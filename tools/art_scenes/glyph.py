"""Outlined glyphs: the icon language shared by the UI kit, the tabs, the cards and the adverts.

A glyph is a list of parts drawn in a 100 x 100 design box. Parts are drawn in three passes so
that a glyph made of several shapes gets one clean outline around their union: a solid drop
under-line (offset down), the outline, then the fills; details (inner lines, shines) go on top
without an outline of their own.
"""

from svg import T, INK


def part(kind, *geo, fill=None, w=0, evenodd=False, round_=0):
    """kind: 'path' (d), 'circle' (cx, cy, r), 'ellipse' (cx, cy, rx, ry), 'rect' (x, y, w, h, rx)
    or 'stroke' (d, drawn as a line of width w). round_ softens the corners of filled shapes."""
    return {"kind": kind, "geo": geo, "fill": fill, "w": w, "evenodd": evenodd, "round": round_}


def detail(kind, *geo, **attrs):
    """A part drawn last, with its own paint and no outline."""
    return {"kind": kind, "geo": geo, "detail": attrs}


def _emit(svg, p, fill, stroke, sw, extra=None):
    k, g = p["kind"], p["geo"]
    kw = dict(extra or {})
    if stroke is not None and sw > 0:
        kw.update(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")
    if p.get("evenodd"):
        kw["fill_rule"] = "evenodd"
    if k == "path":
        svg.path(g[0], fill=fill, **kw)
    elif k == "stroke":
        svg.path(g[0], fill="none", **kw)
    elif k == "circle":
        svg.circle(g[0], g[1], g[2], fill=fill, **kw)
    elif k == "ellipse":
        svg.ellipse(g[0], g[1], g[2], g[3], fill=fill, **kw)
    elif k == "rect":
        rx = kw.pop("rx", g[4] if len(g) > 4 else 0)
        svg.rect(g[0], g[1], g[2], g[3], rx=rx, fill=fill, **kw)
    else:
        raise ValueError("unknown glyph part " + k)


def draw(svg, parts, x, y, size, fill="#ffffff", ink=INK, o=5.0, drop=5.0, white_grad=True):
    """Draw the glyph with its box's top-left at (x, y), size units across. A list of part lists
    is drawn as layers, each outlined on its own over the ones before it."""
    if parts and isinstance(parts[0], list):
        for layer in parts:
            draw(svg, layer, x, y, size, fill, ink, o, drop, white_grad)
        return
    svg.open(T(x, y, s=size / 100.0))
    body = [p for p in parts if "detail" not in p]
    for pass_ in ("drop", "outline", "fill"):
        if pass_ == "drop" and drop <= 0:
            continue
        if pass_ == "drop":
            svg.open(T(0, drop))
        for p in body:
            w = p["w"]
            r = p["round"]
            if pass_ in ("drop", "outline"):
                col = ink
                if p["kind"] == "stroke":
                    _emit(svg, p, "none", col, w + 2 * o)
                else:
                    _emit(svg, p, col, col, 2 * o + r)
            else:
                c = p["fill"] or fill
                if p["kind"] == "stroke":
                    _emit(svg, p, "none", c, w)
                else:
                    if c.startswith("url("):
                        paint = c
                    elif c.lower() in ("#ffffff", "#fff") and white_grad:
                        paint = svg.lin([(0, "#ffffff"), (1, "#f1e4fb")])
                    else:
                        paint = svg.shade(c, 0.3)
                    if r:
                        # the rounding stroke shares the fill's box, so the same gradient joins it
                        _emit(svg, p, paint, paint, r)
                    else:
                        _emit(svg, p, paint, None, 0)
        if pass_ == "drop":
            svg.close()
    for p in parts:
        if "detail" in p:
            a = dict(p["detail"])
            f = a.pop("fill", "none")
            _emit(svg, p, f, None, 0, a)
    svg.close()
