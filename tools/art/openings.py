"""The pieces a level's wardrobe opens on: three tops, bottoms, shoes, dresses, necklaces and bags
of the level's own theme, shown at the first three places of those lists.

Each category is a small family of parametric cuts (a choli, a peplum, a tiered skirt, sailor
trousers, a kitten heel, a potli bag...) and each theme picks three of them with its own
palette and motif. A level record keeps its place, price and gates; only the picture it points
at is one of these.
"""

import math

import rig
import accessories as acc
from accessories import both_feet, heel, toe_box, _fx_in, _fx_out, _dp, _sole, metal, GOLD, SILVER, HAND_GRIP
from clothes import dress_outline, _flare, _trousers, leg_openings, inner_shade, straps
from garment import (Fabric, draw_parts, draw_piece, dense, symmetric, side_seam, sleeve, hem_curve, folds,
                     hstripes, vstripes, x_extent, bbox, sheen, dots)
from svg import Drawing, mirror, darker, lighter, outline_of, star_pts, circle_pts
import theme_dresses as td

CX = 500

# ---------------------------------------------------------------- motifs


def motif_pts(kind, x, y, r):
    """A small motif as polygons: used on pendants, bag fronts and shoe toes."""
    if kind == "star":
        return [star_pts(x, y, r, r * 0.42)]
    if kind == "heart":
        k = r / 10.0
        return [[(x, y + 10 * k), (x + 9 * k, y + 2 * k), (x + 10 * k, y - 5 * k), (x + 5 * k, y - 9 * k),
                 (x, y - 5 * k), (x - 5 * k, y - 9 * k), (x - 10 * k, y - 5 * k), (x - 9 * k, y + 2 * k)]]
    if kind == "shell":
        pts = [(x, y + r)]
        for i in range(9):
            a = math.pi * (1.05 + 0.9 * i / 8)
            rr = r * (1.0 if i % 2 == 0 else 0.86)
            pts.append((x + rr * math.cos(a) * 1.1, y + r * 0.2 + rr * math.sin(a)))
        return [pts]
    if kind == "anchor":
        w = r * 0.16
        shaft = [(x - w, y - r * 0.6), (x + w, y - r * 0.6), (x + w, y + r * 0.7), (x - w, y + r * 0.7)]
        bar = [(x - r * 0.5, y - r * 0.3), (x + r * 0.5, y - r * 0.3), (x + r * 0.5, y - r * 0.1),
               (x - r * 0.5, y - r * 0.1)]
        arc = [(x - r * 0.8, y + r * 0.2), (x - r * 0.5, y + r * 0.75), (x, y + r), (x + r * 0.5, y + r * 0.75),
               (x + r * 0.8, y + r * 0.2), (x + r * 0.55, y + r * 0.4), (x, y + r * 0.72), (x - r * 0.55, y + r * 0.4)]
        return [shaft, bar, arc, circle_pts(x, y - r * 0.78, r * 0.2, 8)]
    if kind == "flower":
        return [circle_pts(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.45, 8)
                for a in [2 * math.pi * i / 5 - math.pi / 2 for i in range(5)]]
    if kind == "drop":
        return [[(x, y - r), (x + r * 0.6, y + r * 0.2), (x + r * 0.5, y + r * 0.7), (x, y + r),
                 (x - r * 0.5, y + r * 0.7), (x - r * 0.6, y + r * 0.2)]]
    if kind == "moon":
        outer = circle_pts(x, y, r, 16, a0=-math.pi / 2)[:9]
        inner = list(reversed(circle_pts(x + r * 0.35, y, r * 0.8, 16, a0=-math.pi / 2)[:9]))
        return [outer + inner]
    if kind == "peace":
        return [circle_pts(x, y, r, 16)]
    if kind == "lotus":
        out = []
        for a in (-0.7, -0.35, 0.0, 0.35, 0.7):
            cx, cy = x + math.sin(a) * r * 0.6, y - math.cos(a) * r * 0.3
            out.append([(cx, cy - r * 0.7), (cx + r * 0.3, cy), (cx, cy + r * 0.4), (cx - r * 0.3, cy)])
        return out
    return [circle_pts(x, y, r, 12)]


def draw_motif(d, kind, x, y, r, fill, line):
    for pts in motif_pts(kind, x, y, r):
        d.shape(pts, fill=fill, stroke=line, sw=max(1.0, r * 0.1), sharp=kind in ("star", "anchor", "drop", "lotus"))
    if kind == "peace":
        d.line([(x, y - r * 0.8), (x, y + r * 0.8)], line, r * 0.16)
        d.line([(x, y + r * 0.1), (x - r * 0.55, y + r * 0.6)], line, r * 0.16)
        d.line([(x, y + r * 0.1), (x + r * 0.55, y + r * 0.6)], line, r * 0.16)


def _pattern(d, parts, pattern):
    """A print over the parts: ("stripes", colour, pitch), ("check", colour, pitch), a theme print
    kind, or None."""
    if not pattern:
        return
    kind = pattern[0]
    for s in parts:
        x0, y0, x1, y1 = bbox(s)
        if kind == "stripes":
            hstripes(d, s, pattern[1], y0 + 10, y1, pattern[2], pattern[2] * 0.42)
        elif kind == "vstripes":
            vstripes(d, s, pattern[1], x0 + 6, x1, pattern[2], pattern[2] * 0.3)
        elif kind == "check":
            hstripes(d, s, pattern[1], y0 + 6, y1, pattern[2], pattern[2] * 0.5, op=0.45)
            vstripes(d, s, pattern[1], x0 + 6, x1, pattern[2], pattern[2] * 0.5, op=0.45)
        elif kind == "sequins":
            td.sequins(d, s, [pattern[1], pattern[2], lighter(pattern[1], 0.5), darker(pattern[2], 0.2)])
        elif kind == "crochet":
            dots(d, s, None, r=9, gap=30, shape=lambda d2, x, y, c=pattern[1]: d2.circle(
                x, y, 9, fill="none", stroke=c, sw=2.4), margin=-2)
        else:
            td.lay_print(d, s, kind, pattern[1], pattern[2])


# ---------------------------------------------------------------- tops


def top(color, neck="round", hem=860, ease=6, sleeves=None, pattern=None, peplum=0, band=None, outline=None,
        sheen_=0.22, extras=(), strap=None, fringe=None):
    """A top from a few words: the neckline, where the hem falls, the sleeves ("cap", "short",
    "puff", "bell", "long" with where they end), a peplum flare at the hem, a border band."""
    d = Drawing()
    fab = Fabric(color, outline=outline, sheen=sheen_)
    ctrl = None
    if peplum:
        w = rig.torso_half(min(hem - 110, 900)) + CX
        ctrl = [(CX + rig.torso_half(600) + ease, 600), (w + 2, hem - 110), (w + peplum * 0.7, hem - 50),
                (w + peplum, hem)]
    p = dense(dress_outline(neck, hem, ctrl, ease=ease, sag=6))
    parts = [p]
    if sleeves:
        kind, y_end = sleeves
        sl = {"puff": lambda: sleeve(y_end, puff=22), "bell": lambda: sleeve(y_end, ease=8, flare=34),
              "cap": lambda: sleeve(y_end, ease=5)}.get(kind, lambda: sleeve(y_end, ease=7))()
        parts += [dense(sl), dense(mirror(sl))]
    if strap:
        straps(d, Fabric(strap) if isinstance(strap, str) else fab, width=5)
    draw_parts(d, parts, fab)
    _pattern(d, parts, pattern)
    if band:
        td.hem_band(d, p, hem - band[1], hem + 8, band[0], edge=band[2] if len(band) > 2 else None)
        if sleeves:
            td.cuffs(sleeves[1] - 6, band[0], 9)(d, p, fab)
    if peplum:
        folds(d, p, hem - 90, hem, darker(fab.c, 0.3), xs=(-0.7, -0.35, 0.0, 0.35, 0.7), op=0.5)
    if fringe:
        e = x_extent(p, hem - 4)
        if e:
            x = e[0] + 5
            while x < e[1] - 3:
                d.line([(x, hem - 2), (x + 1, hem + fringe * 0.6), (x - 1, hem + fringe)], darker(fab.c, 0.25), 3)
                x += 10
    sheen(d, p, min(hem - 60, 600), hem - 30, 0.3, lighter(fab.c, 0.5), 4, op=0.35)
    for x in extras:
        x(d, p, fab)
    return d


def buttons(color, ys, x=CX, double=False):
    def draw(d, p, fab):
        for y in ys:
            for dx in ((-22, 22) if double else (0,)):
                d.circle(x + dx, y, 6, fill=color, stroke=darker(color, 0.4), sw=1.4)
                d.circle(x + dx - 2, y - 2, 2, fill="#ffffff", op=0.7)
    return draw


def lapels(color):
    def draw(d, p, fab):
        for s in (1, -1):
            d.shape([(CX + s * 4, 600), (CX + s * 46, 440), (CX + s * 62, 436), (CX + s * 70, 470), (CX + s * 40, 520)],
                    fill=color, stroke=darker(color, 0.35), sw=2)
    return draw


def front_knot(color):
    def draw(d, p, fab):
        y = p and bbox(p)[3] - 30
        d.ellipse(CX, y, 20, 14, fill=darker(color, 0.1), stroke=outline_of(color), sw=2)
        for s in (1, -1):
            d.shape([(CX + s * 12, y + 6), (CX + s * 30, y + 60), (CX + s * 46, y + 52), (CX + s * 22, y - 2)],
                    fill=color, stroke=outline_of(color), sw=2)
    return draw


def big_bow(color, y=540):
    def draw(d, p, fab):
        for s in (1, -1):
            d.shape([(CX, y), (CX + s * 52, y - 30), (CX + s * 60, y + 4), (CX + s * 48, y + 30)],
                    fill=color, stroke=outline_of(color), sw=2.2)
            d.shape([(CX + s * 4, y + 8), (CX + s * 22, y + 90), (CX + s * 40, y + 80), (CX + s * 14, y + 4)],
                    fill=darker(color, 0.08), stroke=outline_of(color), sw=2)
        d.circle(CX, y + 2, 11, fill=lighter(color, 0.15), stroke=outline_of(color), sw=2)
    return draw


def pocket_flaps(color, y=600):
    def draw(d, p, fab):
        for s in (1, -1):
            x = CX + s * 64
            d.shape([(x - 30, y), (x + 30, y), (x + 28, y + 56), (x - 28, y + 56)], fill="none",
                    stroke=darker(color, 0.4), sw=2.2, sharp=True)
            d.shape([(x - 32, y - 4), (x + 32, y - 4), (x + 30, y + 16), (x, y + 24), (x - 30, y + 16)],
                    fill=color, stroke=darker(color, 0.4), sw=2)
    return draw


def top_band(color, y=566, h=14):
    """A border band just under the top edge of a strapless bodice."""
    def draw(d, p, fab):
        td.hem_band(d, p, y, y + h, color)
    return draw


def necktrim(color, kind="beads", r=4.5):
    return td.neckline_trim(color, r, kind)


# ---------------------------------------------------------------- bottoms

SKIRT_SHAPES = {
    # right side control points from the hips down
    "mini": [(582, 735), (640, 880), (680, 1040), (700, 1130)],
    "aline": [(582, 735), (632, 880), (664, 1060), (690, 1300), (712, 1460)],
    "tulle": [(584, 735), (660, 840), (730, 980), (770, 1120), (780, 1180)],
    "lehenga": [(584, 735), (648, 860), (692, 1000), (730, 1200), (800, 1500), (856, 1800), (880, 2040)],
    "maxi": [(582, 735), (634, 880), (666, 1060), (690, 1300), (722, 1700), (744, 2010)],
    "pencil": [(582, 735), (630, 880), (634, 1060), (622, 1300), (612, 1420)],
}


def skirt(color, shape="aline", hem=1400, pattern=None, tiers=(), band=None, wave=0.0, waves=6, sag=10,
          sheen_=0.2, outline=None, ruffle=None, wrap=None, fringe=None, extras=()):
    d = Drawing()
    fab = Fabric(color, outline=outline, sheen=sheen_)
    ctrl = td._skirt_ctrl(shape, hem, SKIRT_SHAPES)
    right = [(500, 735, "c"), (580, 733)] + side_seam(740, hem, ease=4, flare=_flare(ctrl))
    h = hem_curve(2 * CX - right[-1][0], right[-1][0], hem, sag=sag, n=14, wave=wave, waves=waves)
    right += h[1:8]
    right[-1] = (CX, right[-1][1], "c")
    p = dense(symmetric(right))
    draw_parts(d, [p], fab)
    _pattern(d, [p], pattern)
    prev = 770
    for y in tiers:
        folds(d, p, prev, y, darker(fab.c, 0.25), xs=(-0.6, -0.2, 0.2, 0.6))
        td.ruffle_line(d, p, y, darker(fab.c, 0.35), lighter(fab.c, 0.5))
        prev = y
    n = 7 if hem > 1600 else 5
    folds(d, p, prev, hem, darker(fab.c, 0.28), xs=tuple(-0.8 + 1.6 * i / (n - 1) for i in range(n)), op=0.45)
    if ruffle:
        td.scallops(d, p, hem - 14, ruffle, 9)
    if band:
        td.hem_band(d, p, hem - band[1] - 6, hem + 14, band[0], edge=band[2] if len(band) > 2 else None)
    if wrap:
        # the overlap of a wrap skirt, falling from the knot at the hip
        d.line([(CX + 96, 760), (CX + 60, 1000), (CX + 10, hem + 4)], darker(fab.c, 0.35), 3)
        d.ellipse(CX + 96, 760, 16, 12, fill=darker(fab.c, 0.1), stroke=fab.line, sw=2)
        for s in (-1, 1):
            d.shape([(CX + 96, 766), (CX + 96 + s * 14, 840), (CX + 96 + s * 28, 834)], fill=wrap, stroke=fab.line,
                    sw=1.8)
    if fringe:
        e = x_extent(p, hem - 4)
        if e:
            xx = e[0] + 6
            while xx < e[1] - 4:
                d.line([(xx, hem), (xx + 1, hem + fringe)], darker(fab.c, 0.3), 3)
                xx += 10
    e = x_extent(p, 760)
    d.shape([(e[0], 735), (e[1], 735), (e[1] + 1, 766), (e[0] - 1, 766)],
            fill=(band[0] if band else darker(fab.c, 0.06)), stroke=fab.line, sw=2, sharp=True)
    for x in extras:
        x(d, p, fab)
    return d


def trousers(color, waist=760, hem=1950, ease_out=6, ease_in=3, flare=0.0, crotch=1092, slant=0.0, flare_in=0.6,
             pattern=None, band=None, sheen_=0.18, outline=None, extras=(), fringe=None, cuff=None, openings=True):
    d = Drawing()
    fab = Fabric(color, outline=outline, sheen=sheen_)
    p = dense(_trousers(waist, hem, ease_out=ease_out, ease_in=ease_in, flare=flare, crotch=crotch, slant=slant,
                        flare_in=flare_in))
    draw_parts(d, [p], fab)
    _pattern(d, [p], pattern)
    if hem > crotch + 200:
        inner_shade(d, fab, crotch + 20, hem - 20, ease_in)
    if band:
        hstripes(d, p, band[0], hem - band[1], hem + 6, 400, band[1] + 6, op=0.95)
    if cuff:
        hstripes(d, p, cuff, hem - 36, hem - 4, 400, 30)
    if openings:
        leg_openings(d, fab, p, hem, depth=14 if hem > 1500 else 22, inner_gap=4 if hem > 1500 else 30)
    if fringe:
        for s in (1, -1):
            for k in range(10):
                x = CX + s * (30 + k * 11)
                d.line([(x, hem - 2), (x + s, hem + fringe * 0.6), (x, hem + fringe)], darker(fab.c, 0.3), 3.2)
    e = x_extent(p, waist + 20)
    d.shape([(e[0] + 1, waist), (e[1] - 1, waist), (e[1] - 1, waist + 30), (e[0] + 1, waist + 30)],
            fill=darker(fab.c, 0.08), stroke=fab.line, sw=2, sharp=True)
    for x in extras:
        x(d, p, fab)
    return d


def sailor_panel(color):
    def draw(d, p, fab):
        for s in (1, -1):
            for k in range(3):
                d.circle(CX + s * 62, 820 + k * 44, 6.5, fill=color, stroke=darker(color, 0.4), sw=1.4)
        d.line([(CX - 74, 796), (CX - 70, 960)], darker(fab.c, 0.3), 2)
        d.line([(CX + 74, 796), (CX + 70, 960)], darker(fab.c, 0.3), 2)
    return draw


def creases(color):
    def draw(d, p, fab):
        for s in (1, -1):
            d.line([(CX + s * 62, 800), (CX + s * 70, 1200), (CX + s * 84, 1900)], color, 2.4, op=0.6)
    return draw


def drawstring(color):
    def draw(d, p, fab):
        for s in (1, -1):
            d.line([(CX + s * 6, 780), (CX + s * 18, 840), (CX + s * 12, 880)], color, 3)
            d.circle(CX + s * 12, 884, 4, fill=color)
    return draw


def sash(color, y=742):
    def draw(d, p, fab):
        e = x_extent(p, y + 12)
        if e:
            d.shape([(e[0], y - 6), (e[1], y - 6), (e[1], y + 26), (e[0], y + 26)], fill=color,
                    stroke=outline_of(color), sw=2, sharp=True)
            for s in (1, -1):
                d.shape([(CX + 120, y + 10), (CX + 120 + s * 12, y + 120), (CX + 120 + s * 26, y + 112)],
                        fill=color, stroke=outline_of(color), sw=1.8)
    return draw


# ---------------------------------------------------------------- shoes


def _strap(d, M, pts, color, line, w):
    d.line(M(pts), line, w + 3)
    d.line(M(pts), color, w)


def shoe(kind, color, accent=None, motif=None):
    """A pair of shoes of one family: "kitten", "slingback", "wedge", "jutti", "slide", "platform",
    "kneeboot", "sneaker", "loafer", "espadrille" or "jelly"."""
    d = Drawing()
    accent = accent or lighter(color, 0.4)
    f = Fabric(color, sheen=0.35)
    line = f.line

    def one(d, M):
        if kind in ("kitten", "slingback"):
            # a low, slim heel under a rounded toe: a wedding shoe that is easy to dance in
            hp = [(558, 2100, "c"), (567, 2102), (566, 2118), (564, 2136, "c"), (560, 2136, "c"), (560, 2116)]
            d.shape(M(hp), fill=darker(color, 0.3), stroke=darker(color, 0.45), sw=1.4)
            vamp = 2060 if kind == "kitten" else 2070
            if kind == "slingback":
                # the strap runs from the shoe's sides round the back of the ankle
                _strap(d, M, [(_fx_in(vamp, 2) + 2, vamp + 4), (517, 2030), (538, 2018), (561, 2028),
                              (_fx_out(vamp, 2) - 1, vamp)], color, line, 5)
            draw_piece(d, _dp(M(acc.pump_body(vamp, scoop=14))), f)
            d.line(M([(_fx_in(vamp, 2) + 4, vamp + 4), (538, vamp + 16), (_fx_out(vamp, 2) - 4, vamp + 2)]),
                   darker(color, 0.45), 2.6)
            d.line(M([(522, 2126), (536, 2137), (552, 2140)]), darker(color, 0.5), 2.4, op=0.6)
            d.line(M([(526, 2094), (532, 2114), (544, 2128)]), lighter(color, 0.6), 3.5, op=0.7)
            if motif:
                (x, y), = M([(538, 2078)])
                draw_motif(d, motif, x, y, 8, accent, darker(accent, 0.4))
        elif kind == "wedge" or kind == "espadrille":
            wedge = [(512, 2108, "c"), (568, 2070, "c"), (574, 2120), (566, 2146), (520, 2146), (510, 2130)]
            d.shape(M(wedge), fill="#e6c48a" if kind == "espadrille" else darker(color, 0.2),
                    stroke="#9a7434" if kind == "espadrille" else darker(color, 0.45), sw=2)
            if kind == "espadrille":
                for k in range(4):
                    y = 2110 + k * 9
                    d.line(M([(514, y + 2), (570, y - 6)]), "#b8904a", 1.6, op=0.8)
            for q in ([(513, 2100), (511, 2046), (512, 1992)], [(568, 2080), (564, 2040), (562, 1990)]):
                _strap(d, M, q, color, line, 5)
            draw_piece(d, _dp(M(acc.pump_body(2070, scoop=8))), f)
            _strap(d, M, [(512, 1990), (538, 2002), (562, 1990)], color, line, 6)
        elif kind == "jutti":
            # a flat slipper with an upturned point and an embroidered vamp
            pts = toe_box(2040, dip=4, pointed=True, ease=3, tip=(546, 2150))
            draw_piece(d, _dp(M(pts)), f)
            for k in range(5):
                (x, y), = M([(530 + (k % 2) * 16, 2056 + k * 15)])
                d.circle(x, y, 3.6, fill=accent, stroke=darker(accent, 0.4), sw=1)
            d.line(M([(518, 2044), (538, 2050), (560, 2040)]), accent, 4)
            _sole(d, M, darker(color, 0.45))
        elif kind == "slide":
            sole = [(513, 2096, "c"), (522, 2116), (536, 2124), (550, 2126), (561, 2116), (567, 2096, "c"),
                    (572, 2112), (568, 2132), (552, 2144), (532, 2144), (514, 2134), (509, 2116)]
            d.shape(M(sole), fill=accent, stroke=darker(accent, 0.4), sw=2)
            band = [(512, 2044, "c"), (566, 2040, "c"), (569, 2080), (540, 2088), (512, 2082)]
            draw_piece(d, _dp(M(band)), f)
            if motif:
                (x, y), = M([(540, 2062)])
                draw_motif(d, motif, x, y, 12, "#ffffff", darker(color, 0.3))
        elif kind == "platform":
            sole = [(510, 2104, "c"), (572, 2098, "c"), (576, 2136), (570, 2158), (516, 2158), (508, 2138)]
            d.shape(M(sole), fill=darker(color, 0.3), stroke=darker(color, 0.55), sw=2)
            d.line(M([(510, 2130), (575, 2126)]), accent, 3)
            for q in ([(513, 2104), (512, 2050), (514, 1998)], [(568, 2100), (565, 2046), (562, 1996)]):
                _strap(d, M, q, color, line, 6)
            draw_piece(d, _dp(M(acc.pump_body(2064, scoop=10, ease=3))), f)
            _strap(d, M, [(514, 1998), (538, 2008), (562, 1996)], color, line, 7)
        elif kind == "kneeboot":
            heel(d, M, darker(color, 0.4), block=True)
            top = 1600
            shaft = [(rig.leg_in(top) - 8, top, "c"), (rig.leg_out(top) + 8, top - 6, "c"),
                     (rig.leg_out(1760) + 7, 1760), (rig.leg_out(1900) + 6, 1900), (_fx_out(2000, 5), 2000)]
            front = toe_box(2000, dip=0, ease=5)
            body = shaft + front[3:] + [(_fx_in(2000, 5), 2000), (rig.leg_in(1900) - 6, 1900),
                                        (rig.leg_in(1760) - 7, 1760)]
            draw_piece(d, _dp(M(body)), f)
            d.line(M([(rig.leg_in(top) - 6, top + 16), (rig.leg_out(top) + 6, top + 10)]), accent, 5)
            d.line(M([(526, 1640), (528, 1900), (536, 2080)]), lighter(color, 0.45), 5, op=0.4)
            if motif == "fringe":
                for k in range(8):
                    y = 1640 + k * 14
                    (x, yy), = M([(rig.leg_out(y) + 8, y)])
                    d.line([(x, yy), (x + (M([(10, 0)])[0][0] - M([(0, 0)])[0][0]), yy + 40)], accent, 3)
            elif motif:
                (x, y), = M([(544, 1760)])
                draw_motif(d, motif, x, y, 12, accent, darker(accent, 0.4))
            _sole(d, M, darker(color, 0.5))
        elif kind in ("sneaker", "loafer"):
            upper = [(514, 1994 if kind == "sneaker" else 2052, "c"), (558, 1992 if kind == "sneaker" else 2050, "c"),
                     (563, 2030), (568, 2076), (568, 2110), (557, 2128), (531, 2128), (515, 2110), (512, 2054)]
            draw_piece(d, _dp(M(upper)), f)
            sole = [(510, 2104, "c"), (572, 2104, "c"), (573, 2132), (563, 2142), (521, 2142), (510, 2132)]
            d.shape(M(sole), fill="#f4f4f6" if kind == "sneaker" else darker(color, 0.4),
                    stroke=darker(color, 0.45), sw=2)
            if kind == "sneaker":
                d.line(M([(512, 2118), (571, 2118)]), accent, 3)
                for k in range(4):
                    y = 2008 + k * 16
                    d.line(M([(526, y), (550, y + 8)]), "#ffffff", 3)
                    d.line(M([(550, y), (526, y + 8)]), "#ffffff", 3)
            else:
                _strap(d, M, [(516, 2072), (540, 2080), (566, 2070)], darker(color, 0.2), line, 7)
                (x, y), = M([(540, 2080)])
                d.circle(x, y, 5, fill=metal(d), stroke=GOLD[1], sw=1.2)
            if motif:
                (x, y), = M([(556, 2060)])
                draw_motif(d, motif, x, y, 9, accent, darker(accent, 0.4))
        elif kind == "jelly":
            draw_piece(d, _dp(M(toe_box(2060, dip=6, pointed=False, soft=True, ease=3))), Fabric(color, sheen=0.6))
            for k in range(3):
                (x, y), = M([(528 + k * 12, 2090 + (k % 2) * 10)])
                d.ellipse(x, y, 4, 9, fill=lighter(color, 0.7), op=0.9)
            _strap(d, M, [(514, 2010), (538, 2022), (562, 2010)], color, line, 6)
            (x, y), = M([(556, 2012)])
            d.circle(x, y, 4, fill=accent, stroke=darker(accent, 0.4), sw=1)
        if kind not in ("slide",):
            d.line(M([(520, 2122), (536, 2134), (552, 2136)]), darker(color, 0.5), 2, op=0.35)
    both_feet(d, one)
    return d


# ---------------------------------------------------------------- necklaces


def necklace(kind, c1, c2=None, motif=None, depth=90, width=38, metal_=GOLD):
    """A necklace of one family: "beads", "pendant", "choker", "collar", "layered", "coins"."""
    d = Drawing()
    c2 = c2 or c1
    curve = acc._neck_curve(depth, width, 398)
    if kind == "beads":
        def bead(d, x, y, r, i):
            c = c1 if i % 3 else c2
            d.circle(x, y, r if i % 3 else r * 1.25, fill=c, stroke=darker(c, 0.35), sw=1)
            d.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill="#ffffff", op=0.6)
        acc._beads(d, curve, 21, 6.4, bead, 0.03, 0.97)
        if motif:
            draw_motif(d, motif, CX, 398 + depth + 18, 14, c2, darker(c2, 0.4))
    elif kind == "pendant":
        d.line(curve, metal_[1], 3)
        d.line(curve, metal_[0], 1.4)
        y = 398 + depth + 16
        d.line([(CX, 398 + depth), (CX, y - 10)], metal_[1], 2.4)
        draw_motif(d, motif or "drop", CX, y + 6, 18, c1, metal_[1])
        d.circle(CX - 6, y, 3, fill="#ffffff", op=0.8)
    elif kind == "choker":
        band = [(468, 368, "c"), (500, 375), (532, 368, "c"), (533, 388, "c"), (500, 395), (467, 388, "c")]
        d.shape(band, fill=c1, stroke=darker(c1, 0.45), sw=1.6)
        d.line([(470, 373), (500, 380), (530, 373)], lighter(c1, 0.4), 1.5)
        d.line([(CX, 394), (CX, 404)], metal_[1], 2)
        draw_motif(d, motif or "drop", CX, 414, 11, c2, metal_[1])
    elif kind == "collar":
        # two rows of set stones with drops under them: a bridal collar
        inner = acc._neck_curve(depth * 0.5, width, 398)
        outer = acc._neck_curve(depth, width + 10, 398)
        for cv, n, r in ((inner, 11, 7.5), (outer, 13, 9)):
            def stone(d, x, y, rr, i, r=r):
                d.circle(x, y, r, fill=metal(d, metal_), stroke=metal_[1], sw=1.2)
                d.circle(x, y, r * 0.6, fill=c1 if i % 2 else c2, stroke=darker(c1, 0.3), sw=0.8)
            acc._beads(d, cv, n, r, stone, 0.08, 0.92)
        def drop(d, x, y, r, i):
            d.line([(x, y), (x, y + 12)], metal_[1], 1.6)
            draw_motif(d, "drop", x, y + 20, 7, c2 if i % 2 else "#ffffff", metal_[1])
        acc._beads(d, outer, 9, 6, drop, 0.18, 0.82)
    elif kind == "layered":
        for k, (dep, w) in enumerate([(depth * 0.45, width - 8), (depth * 0.8, width), (depth * 1.25, width + 6)]):
            cv = acc._neck_curve(dep, w, 398)
            if k == 1:
                def bead(d, x, y, r, i):
                    d.circle(x, y, r, fill=c1 if i % 2 else c2, stroke=darker(c1, 0.35), sw=0.8)
                acc._beads(d, cv, 15, 4.6, bead, 0.05, 0.95)
            else:
                d.line(cv, metal_[1], 2.6)
                d.line(cv, metal_[0], 1.2)
            if k == 2 and motif:
                draw_motif(d, motif, CX, 398 + dep + 12, 12, c2, metal_[1])
    elif kind == "coins":
        d.line(curve, metal_[1], 3)

        def coin(d, x, y, r, i):
            d.line([(x, y), (x, y + 8)], metal_[1], 1.4)
            d.circle(x, y + 14, 7 if i % 2 else 9, fill=metal(d, metal_), stroke=metal_[1], sw=1.2)
            if i % 2 == 0:
                d.circle(x, y + 14, 3.2, fill=c1)
        acc._beads(d, curve, 11, 6, coin, 0.1, 0.9)
    return d


# ---------------------------------------------------------------- bags


def bag(kind, color, accent=None, motif=None, pattern=None):
    """A bag in the left hand (or across the body): "tote", "clutch", "potli", "basket", "box",
    "bucket", "saddle", "shell", "backpack"."""
    d = Drawing()
    accent = accent or lighter(color, 0.45)
    f = Fabric(color, sheen=0.3)
    line = outline_of(color)
    hx, hy = HAND_GRIP
    centre = (hx, 1200)
    if kind == "tote":
        acc._handle(d, (244, 1140), (360, 1140), (302, 1030), darker(color, 0.2), w=7)
        body = [(210, 1136, "c"), (394, 1136, "c"), (380, 1320, "c"), (224, 1320, "c")]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6, sharp=True)
        if pattern == "stripes":
            for y in range(1160, 1310, 36):
                d.shape([(214, y), (390, y), (389, y + 14), (215, y + 14)], fill=accent, op=0.9, sharp=True)
        centre = (302, 1228)
    elif kind == "clutch":
        wx, wy = rig.WRIST_L
        d.line([(wx + 14, wy + 10), (wx + 26, 1040), (330, 1092)], darker(accent, 0.3), 4)
        body = [(232, 1090, "c"), (374, 1090, "c"), (380, 1170, "c"), (226, 1170, "c")]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6, sharp=True)
        d.shape([(232, 1090, "c"), (374, 1090, "c"), (374, 1118), (303, 1136), (232, 1118)],
                fill=darker(color, 0.08), stroke=line, sw=2)
        centre = (303, 1124)
    elif kind == "potli":
        # a drawstring pouch hanging from a cord on the wrist
        d.line([(hx - 6, 1030), (hx - 14, 1100)], accent, 3)
        d.line([(hx + 6, 1030), (hx + 14, 1100)], accent, 3)
        body = [(282, 1104, "c"), (322, 1104, "c"), (352, 1150), (372, 1210), (360, 1262), (302, 1280, "c"),
                (244, 1262), (232, 1210), (252, 1150)]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6)
        d.shape([(272, 1096), (332, 1096), (340, 1118), (264, 1118)], fill=accent, stroke=darker(accent, 0.4), sw=1.8)
        td.hem_band(d, dense(body), 1236, 1262, accent)
        for s in (1, -1):
            d.line([(hx + s * 8, 1118), (hx + s * 22, 1180)], accent, 2.4)
            d.circle(hx + s * 22, 1186, 6, fill=accent, stroke=darker(accent, 0.4), sw=1)
        centre = (302, 1196)
    elif kind == "basket":
        acc._handle(d, (222, 1160), (382, 1160), (302, 1030), "#a0703a", w=8)
        body = [(206, 1156, "c"), (398, 1156, "c"), (388, 1268, "c"), (216, 1268, "c")]
        d.shape(body, fill="#dcae70", stroke="#8a6030", sw=2.6, sharp=True)
        for x in range(214, 396, 16):
            d.line([(x, 1160), (x + 4, 1266)], "#b8884a", 2)
        for y in range(1172, 1266, 18):
            d.line([(210, y), (394, y)], "#c8985a", 2.2, op=0.8)
        d.shape([(204, 1150, "c"), (400, 1150, "c"), (400, 1172, "c"), (204, 1172, "c")], fill=color,
                stroke=line, sw=2, sharp=True)
        if pattern == "check":
            for x in range(214, 394, 24):
                d.rect(x, 1150, 10, 22, fill="#ffffff", op=0.7, track=False)
        centre = (302, 1222)
    elif kind == "box":
        acc._handle(d, (258, 1124), (346, 1124), (302, 1040), GOLD[0], w=5, outline=GOLD[1])
        body = [(226, 1120, "c"), (378, 1120, "c"), (378, 1230, "c"), (226, 1230, "c")]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6, sharp=True)
        d.line([(226, 1150), (378, 1150)], darker(color, 0.3), 2.4)
        centre = (302, 1190)
    elif kind == "bucket":
        strap = [(620, 440), (560, 560), (480, 700), (420, 820), (390, 900)]
        d.line(strap, darker(color, 0.45), 9)
        d.line(strap, darker(color, 0.1), 6)
        body = [(348, 880, "c"), (462, 880, "c"), (474, 1000), (458, 1014, "c"), (352, 1014, "c"), (336, 1000)]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6)
        d.line([(350, 900), (460, 900)], accent, 3)
        d.focus = (318, 760, 500, 1030)
        centre = (405, 956)
    elif kind == "saddle":
        strap = [(620, 440), (560, 560), (480, 700), (420, 820), (392, 890)]
        d.line(strap, darker(color, 0.45), 9)
        d.line(strap, darker(color, 0.1), 6)
        body = [(340, 888, "c"), (470, 888, "c"), (474, 940), (440, 992), (405, 998, "c"), (370, 992), (336, 940)]
        d.shape(body, fill=f.fill(d), stroke=line, sw=2.6)
        d.shape([(340, 888, "c"), (470, 888, "c"), (470, 926), (405, 946), (340, 926)], fill=darker(color, 0.08),
                stroke=line, sw=2)
        if motif == "fringe":
            for k in range(12):
                x = 352 + k * 9.5
                y0 = 980 - abs(x - 405) * 0.4
                d.line([(x, y0), (x + 1, y0 + 46)], darker(color, 0.2), 3)
            motif = None
        d.focus = (318, 760, 500, 1050)
        centre = (405, 930)
    elif kind == "shell":
        acc._handle(d, (250, 1140), (354, 1140), (302, 1044), GOLD[0], w=4, outline=GOLD[1])
        pts = motif_pts("shell", 302, 1200, 84)[0]
        d.shape(pts, fill=f.fill(d), stroke=line, sw=2.6)
        for i in range(7):
            a = math.pi * (1.1 + 0.8 * i / 6)
            d.line([(302, 1280), (302 + 80 * math.cos(a), 1216 + 76 * math.sin(a))], darker(color, 0.2), 2.4)
        motif = None
        centre = (302, 1200)
    elif kind == "backpack":
        for s in (1, -1):
            d.line([(CX + s * 60, 420), (CX + s * 118, 600), (CX + s * 132, 760)], darker(color, 0.35), 12)
            d.line([(CX + s * 60, 420), (CX + s * 118, 600), (CX + s * 132, 760)], color, 8)
        d.focus = (340, 380, 660, 800)
        return d
    if motif:
        draw_motif(d, motif, centre[0], centre[1], 18, accent, darker(accent, 0.4))
    return d


# ---------------------------------------------------------------- the themes

def _tops(t):
    P = PAL[t]
    m, s, a = P["main"], P["second"], P["accent"]
    return {
        "beach": [
            ("Lagoon Tie-Front Crop", lambda: top(m, "square", 700, ease=4, pattern=("hibiscus", "#ffffff", s),
                                                  extras=[front_knot(m)])),
            ("Coral Ruffle Bardot Top", lambda: top(s, "straight", 780, sleeves=("puff", 560),
                                                    band=("#fff2c8", 16))),
            ("Sunny Stripe Tank", lambda: top("#fff6e0", "scoop", 860, outline="#c0a878",
                                              pattern=("stripes", m, 40))),
        ],
        "indianGlam": [
            ("Marigold Choli", lambda: top(m, "round", 650, ease=3, sleeves=("short", 600), band=(s, 20, GOLD[0]),
                                           pattern=("butti", s, s))),
            ("Rani Mirror Kurti", lambda: top(s, "v", 1120, ease=9, peplum=70, sleeves=("long", 950),
                                              pattern=("mirror", GOLD[0], GOLD[0]), band=(GOLD[0], 26))),
            ("Gold Zari Bustier", lambda: top(GOLD[0], "sweetheart", 700, ease=3, pattern=("paisley", s, m),
                                              extras=[top_band(s)])),
        ],
        "cruiseDinner": [
            ("Captain's Double-Button Top", lambda: top(m, "v", 900, ease=8, sleeves=("long", 960),
                                                        extras=[lapels("#ffffff"), buttons(s, (640, 720, 800), double=True),
                                                                td.cuffs(940, s, 8)])),
            ("Anchor Halter", lambda: top("#ffffff", "halter", 760, outline="#9aa0b4",
                                          extras=[lambda d, p, f: draw_motif(d, "anchor", CX, 640, 34, m, darker(m, 0.3))])),
            ("Sailor Crop Top", lambda: top("#fbfbf8", "v", 700, outline="#9aa0b4", sleeves=("cap", 560),
                                            extras=[td.sailor_collar(m, "#ffffff", "#d0263a")])),
        ],
        "westernWedding": [
            ("Ivory Lace Corset", lambda: top("#fbf7f0", "sweetheart", 760, ease=3, outline="#bdb4b8",
                                              extras=[td.lace_bodice("#d8ccd0"), buttons("#ffffff", (600, 650, 700))])),
            ("Pearl Puff-Sleeve Blouse", lambda: top(s, "square", 820, sleeves=("puff", 620),
                                                     extras=[necktrim("#ffffff", "beads", 5)])),
            ("Chiffon Bell-Sleeve Top", lambda: top("#f6eee4", "boat", 840, outline="#c0b0a0",
                                                    sleeves=("bell", 900), extras=[big_bow(s, 560)])),
        ],
        "nightGlam": [
            ("Starlight Sequin Bustier", lambda: top(m, "sweetheart", 740, ease=3, sheen_=0.4,
                                                     pattern=("sequins", s, "#8a7ad8"))),
            ("Velvet Cowl Cami", lambda: top("#5a1e4a", "v", 820, strap=True, sheen_=0.45,
                                             extras=[necktrim(s, "beads", 3)])),
            ("Star Mesh Long Sleeve", lambda: top("#1e1a2e", "round", 860, sleeves=("long", 960),
                                                  pattern=("stars", s, s))),
        ],
        "cityTour": [
            ("Metro Denim Jacket", lambda: top("#5a7ab0", "round", 880, ease=12, sleeves=("long", 960),
                                               extras=[td.shirt_collar("#6a8ac0"), pocket_flaps("#5a7ab0"),
                                                       buttons("#c8a060", (560, 660, 760, 850))])),
            ("Slate Stripe Turtleneck", lambda: top("#f4f0e8", "round", 880, outline="#8a8a96",
                                                    sleeves=("long", 960), pattern=("stripes", s, 44),
                                                    extras=[td.turtle_neck])),
            ("Camel Button Vest", lambda: top(m, "v", 860, ease=7, extras=[buttons("#3a2a1a", (600, 680, 760)),
                                                                          pocket_flaps(m, 720)])),
        ],
        "birthdayBash": [
            ("Confetti Peplum Top", lambda: top(m, "square", 820, peplum=60, pattern=("confetti", s, "#ffffff"))),
            ("Violet Balloon-Sleeve Blouse", lambda: top(s, "round", 840, sleeves=("puff", 720),
                                                         extras=[necktrim("#ffd34d", "stars", 4)])),
            ("Bow Party Cami", lambda: top("#ffd0e6", "straight", 760, strap="#ff8ac4", extras=[big_bow(m, 560)])),
        ],
        "musicFestival": [
            ("Desert Crochet Crop", lambda: top("#f4e4c4", "halter", 690, outline="#b89868",
                                                pattern=("crochet", m), fringe=40)),
            ("Boho Peasant Blouse", lambda: top("#fbf4e6", "boat", 860, outline="#c0a880", sleeves=("bell", 880),
                                                extras=[td.yoke_embroidery(m, 470)])),
            ("Suede Fringe Vest", lambda: top(m, "v", 800, ease=8, fringe=70,
                                              extras=[lambda d, p, f: [d.circle(CX + k * 40, 620, 6, fill=s)
                                                                       for k in (-1, 1)]])),
        ],
        "summerPicnic": [
            ("Meadow Gingham Puff Top", lambda: top("#ffffff", "square", 760, outline="#b0c8a8", sleeves=("puff", 560),
                                                    pattern=("check", m, 28))),
            ("Daisy Cami", lambda: top(s, "scoop", 800, strap=True, pattern=("daisy", "#ffffff", "#ffd34d"))),
            ("Smocked Flutter Top", lambda: top("#fff2c8", "straight", 800, outline="#c8b080",
                                                sleeves=("bell", 600), extras=[td.smocking(m, 560, 700)])),
        ],
        "indianWedding": [
            ("Rani Bridal Choli", lambda: top(m, "round", 650, ease=3, sleeves=("short", 640),
                                              band=(s, 22, "#ffffff"), pattern=("butti", s, s))),
            ("Gold Mirror Crop Blouse", lambda: top(s, "sweetheart", 680, ease=3, pattern=("mirror", m, m),
                                                    extras=[top_band(m)])),
            ("Rani Peplum Kurti", lambda: top("#8a0a2a", "v", 1040, peplum=80, sleeves=("long", 960),
                                              pattern=("paisley", s, s), band=(s, 24))),
        ],
    }[t]


def _bottoms(t):
    P = PAL[t]
    m, s = P["main"], P["second"]
    return {
        "beach": [
            ("Hibiscus Sarong Skirt", lambda: skirt(m, "maxi", 1900, pattern=("hibiscus", "#ffffff", s), wave=14,
                                                    waves=3, wrap=s)),
            ("Coral Ruffle Mini", lambda: skirt(s, "mini", 1120, tiers=(960,), ruffle="#ffffff")),
            ("Linen Drawstring Shorts", lambda: trousers("#fff4e0", 772, 1160, ease_out=10, ease_in=3, flare=14,
                                                         crotch=1050, slant=0.42, outline="#c0a878",
                                                         extras=[drawstring(m)])),
        ],
        "indianGlam": [
            ("Marigold Lehenga Skirt", lambda: skirt(m, "lehenga", 2000, tiers=(1300,), pattern=("butti", s, s),
                                                     band=(s, 70, GOLD[0]))),
            ("Rani Sharara", lambda: trousers(s, 740, 1990, ease_out=12, ease_in=0, flare=230, flare_in=0.3,
                                              band=(GOLD[0], 50), pattern=("butti", GOLD[0], GOLD[0]))),
            ("Silk Dhoti Pants", lambda: trousers(m, 740, 1940, ease_out=24, ease_in=8, flare=-10, crotch=1240,
                                                  cuff=s, extras=[sash(s)])),
        ],
        "cruiseDinner": [
            ("Sailor Wide Trousers", lambda: trousers(m, 730, 1990, ease_out=14, ease_in=-2, flare=130, crotch=1100,
                                                      flare_in=0.0, extras=[sailor_panel(s), creases(lighter(m, 0.3))])),
            ("Harbour Pleated Midi", lambda: skirt("#ffffff", "aline", 1500, outline="#9aa0b4",
                                                   band=(m, 30, "#ffffff"))),
            ("White Cropped Capris", lambda: trousers("#f8f6f0", 760, 1640, ease_out=5, ease_in=2, outline="#a8a49c",
                                                      cuff=m)),
        ],
        "westernWedding": [
            ("Ivory Tulle Maxi Skirt", lambda: skirt("#fbf7f0", "maxi", 2000, outline="#c0b8bc", sheen_=0.08,
                                                     tiers=(1300, 1660), extras=[td.tulle_sheen()])),
            ("Blush Satin Midi", lambda: skirt(s, "aline", 1480, sheen_=0.45, extras=[sash("#fbf7f0", 742)])),
            ("Lace Palazzo", lambda: trousers("#f6eee6", 736, 1990, ease_out=14, ease_in=-2, flare=150, crotch=1100,
                                              flare_in=0.0, outline="#b8a8a0", pattern=("daisy", "#ffffff", s))),
        ],
        "nightGlam": [
            ("Sequin Mini Skirt", lambda: skirt(m, "pencil", 1160, sheen_=0.4, pattern=("sequins", s, "#8a7ad8"))),
            ("Satin Flares", lambda: trousers("#241c38", 750, 1990, ease_out=4, ease_in=1, flare=170, flare_in=0.35, sheen_=0.45,
                                              extras=[creases(s)])),
            ("Velvet Split Maxi", lambda: skirt("#5a1e4a", "pencil", 1990, sheen_=0.45,
                                                extras=[td.slit(560, 1460, 1990)])),
        ],
        "cityTour": [
            ("Plaid A-Line Mini", lambda: skirt("#8a5a3a", "mini", 1140, pattern=("check", "#2a2a3a", 40))),
            ("Paperbag Trousers", lambda: trousers(s, 720, 1880, ease_out=8, ease_in=3, flare=16,
                                                   extras=[sash(m, 744), creases(lighter(s, 0.3))])),
            ("Camel Wrap Midi", lambda: skirt(m, "aline", 1520, wrap=darker(m, 0.2))),
        ],
        "birthdayBash": [
            ("Pink Tulle Tutu", lambda: skirt(m, "tulle", 1170, tiers=(900, 1040), sheen_=0.3,
                                              pattern=("stars", "#ffffff", "#ffffff"))),
            ("Sequin Party Shorts", lambda: trousers(s, 772, 1150, ease_out=9, ease_in=3, flare=12, crotch=1050,
                                                     slant=0.42, pattern=("sequins", "#ffd34d", "#ffffff"))),
            ("Confetti Tiered Skirt", lambda: skirt("#fff4fa", "aline", 1380, outline="#d8a0c0", tiers=(960, 1170),
                                                    pattern=("confetti", m, s))),
        ],
        "musicFestival": [
            ("Fringe Denim Shorts", lambda: trousers("#6a8ac0", 772, 1140, ease_out=9, ease_in=3, flare=12,
                                                     crotch=1050, slant=0.42, fringe=46)),
            ("Paisley Bell-Bottoms", lambda: trousers(m, 750, 1990, ease_out=4, ease_in=1, flare=200, flare_in=0.35,
                                                      pattern=("paisley", "#f4d8a8", s))),
            ("Boho Tiered Maxi Skirt", lambda: skirt(s, "maxi", 1960, tiers=(1200, 1580),
                                                     pattern=("daisy", "#f4ead0", m), fringe=24)),
        ],
        "summerPicnic": [
            ("Gingham Midi Skirt", lambda: skirt("#ffffff", "aline", 1460, outline="#c0a0a8",
                                                 pattern=("check", s, 34))),
            ("Meadow Cuffed Shorts", lambda: trousers(m, 772, 1150, ease_out=9, ease_in=3, flare=12, crotch=1050,
                                                      slant=0.42, cuff=lighter(m, 0.4))),
            ("Daisy Culottes", lambda: trousers("#fff2c8", 746, 1500, ease_out=14, ease_in=0, flare=60, flare_in=0.1,
                                                outline="#c8b080", pattern=("daisy", "#ffffff", m))),
        ],
        "indianWedding": [
            ("Rani Bridal Lehenga Skirt", lambda: skirt(m, "lehenga", 2030, tiers=(1200, 1620),
                                                        pattern=("mirror", s, s), band=(s, 90, "#ffffff"))),
            ("Gold Sharara", lambda: trousers(s, 740, 1990, ease_out=12, ease_in=0, flare=240, flare_in=0.3,
                                              band=(m, 56), pattern=("butti", m, m))),
            ("Silk Border Palazzo", lambda: trousers("#8a0a2a", 736, 1990, ease_out=14, ease_in=-2, flare=150,
                                                     crotch=1100, flare_in=0.0, band=(s, 60))),
        ],
    }[t]


def _gown(color, neck, hem, skirt_, pattern=None, extras=(), **spec):
    """A dress of the shared gown builder, with the prints it does not lay itself (checks,
    crochet) laid over the body of the dress before its trims."""
    if pattern and pattern[0] in ("check", "crochet", "vstripes"):
        extras = [lambda d, p, fab: _pattern(d, [p], pattern)] + list(extras)
        pattern = None
    return td.gown(color, neck, hem, skirt_, pattern=pattern, extras=extras, **spec)


def _dresses(t):
    P = PAL[t]
    m, s = P["main"], P["second"]
    g = _gown
    return {
        "beach": [
            ("Lagoon Ruffle Sundress", lambda: g(m, "straight", 1300, "full", strap=True, tiers=(1060,),
                                                 ruffle=("#ffffff", 8, "#e8fbff", 10))),
            ("Hibiscus Wrap Maxi", lambda: g("#fff4e6", "v", 1980, "maxi", outline="#c8a888",
                                             pattern=("hibiscus", s, m), belt_=(728, m, 12, True))),
            ("Coral Halter Mini", lambda: g(s, "halter", 1150, "bubble", pattern=("daisy", "#ffffff", m))),
        ],
        "indianGlam": [
            ("Marigold Tiered Anarkali", lambda: g(m, "v", 1900, "ballgown", sleeves=("long", 950),
                                                   tiers=(1100, 1500), pattern=("paisley", s, s),
                                                   border=(s, 50, GOLD[0]))),
            ("Rani Silk Kaftan", lambda: g(s, "v", 1800, "maxi", sleeves=("bell", 820),
                                           border=(GOLD[0], 40), extras=[td.yoke_embroidery(GOLD[0], 520)])),
            ("Gold Mirror Mini", lambda: g(GOLD[0], "square", 1200, "aline", sleeves=("short", 580),
                                           pattern=("mirror", s, s))),
        ],
        "cruiseDinner": [
            ("Navy Stripe Halter Maxi", lambda: g("#ffffff", "halter", 2000, "maxi", outline="#9aa0b4",
                                                  pattern=("stripes", m, 50))),
            ("Captain's Wrap Dress", lambda: g(m, "v", 1420, "aline", sleeves=("short", 600),
                                               belt_=(728, s, 18), extras=[td.cuffs(590, s, 8)])),
            ("Harbour Red Cocktail", lambda: g("#c8203a", "sweetheart", 1300, "full", strap=True,
                                               belt_=(730, m, 14, True))),
        ],
        "westernWedding": [
            ("Ivory Tea-Length Dress", lambda: g("#fbf7f0", "square", 1640, "full", outline="#bdb4b8",
                                                 sleeves=("puff", 560), sheen_=0.1,
                                                 extras=[td.lace_bodice("#d8ccd0")], belt_=(728, s, 14, True))),
            ("Blush Chiffon Gown", lambda: g(s, "v", 2030, "maxi", sleeves=("flutter", 600), tiers=(1400,))),
            ("Pearl Column Gown", lambda: g("#f4ece4", "straight", 2030, "column", outline="#c0b0a8",
                                            extras=[td.crystal_straps("#ffffff"),
                                                    td.neckline_trim("#ffffff", 5)])),
        ],
        "nightGlam": [
            ("Midnight Feather Mini", lambda: g(m, "sweetheart", 1160, "bubble", strap=True,
                                                extras=[td.feather_hem(s, 1150)])),
            ("Silver Sequin Column", lambda: g(s, "halter", 2030, "column", pattern=("sequins", "#ffffff", m))),
            ("Plum Velvet Mermaid", lambda: g("#5a1e4a", "v", 2040, "mermaid", sheen_=0.45,
                                              extras=[td.crystal_straps()])),
        ],
        "cityTour": [
            ("Plaid Pinafore Dress", lambda: g("#8a5a3a", "square", 1300, "aline", strap=True,
                                               pattern=("check", "#2a2a3a", 44))),
            ("Navy Knit Sweater Dress", lambda: g(s, "round", 1280, "sheath", sleeves=("long", 975),
                                                  extras=[td.turtle_neck, td.cuffs(962, darker(s, 0.2), 12)])),
            ("Camel Wrap Coat Dress", lambda: g(m, "v", 1480, "aline", sleeves=("long", 960),
                                                belt_=(728, darker(m, 0.3), 20, True),
                                                extras=[td.shirt_collar(lighter(m, 0.2))])),
        ],
        "birthdayBash": [
            ("Pink Puff-Sleeve Party Dress", lambda: g(m, "square", 1250, "full", sleeves=("puff", 540),
                                                       pattern=("stars", "#ffffff", "#ffffff"),
                                                       belt_=(730, s, 14, True))),
            ("Violet Tulle Ball Dress", lambda: g(s, "sweetheart", 1500, "ballgown", strap=True,
                                                  tiers=(1000, 1250), extras=[td.tulle_sheen()])),
            ("Confetti Slip Dress", lambda: g("#fff4fa", "v", 1300, "aline", strap=True, outline="#d8a0c0",
                                              pattern=("confetti", m, s))),
        ],
        "musicFestival": [
            ("Paisley Peasant Maxi", lambda: g("#fbf4e6", "boat", 1980, "maxi", outline="#c0a880",
                                               sleeves=("bell", 820), tiers=(1300,), pattern=("paisley", m, s))),
            ("Desert Fringe Mini", lambda: g(m, "v", 1160, "sheath", strap=True,
                                             extras=[td.bead_fringe(lighter(m, 0.3), 1150, 70)])),
            ("Sage Crochet Slip", lambda: g(s, "scoop", 1500, "aline", pattern=("daisy", "#f4ead0", m),
                                            ruffle=("#f4ead0", 8))),
        ],
        "summerPicnic": [
            ("Meadow Gingham Sundress", lambda: g("#ffffff", "square", 1400, "full", outline="#b0c8a8", strap=True,
                                                  pattern=("check", m, 32), belt_=(728, s, 12, True))),
            ("Strawberry Puff Mini", lambda: g("#fff6ee", "round", 1200, "bubble", outline="#c8a8a0",
                                               sleeves=("puff", 540), pattern=("strawberry", "#ff5a6a", "#4cae4c"))),
            ("Lemon Tiered Midi", lambda: g("#ffe680", "v", 1640, "aline", sleeves=("flutter", 580),
                                            tiers=(1100, 1380))),
        ],
        "indianWedding": [
            ("Rani Bridal Anarkali", lambda: g(m, "round", 2000, "ballgown", sleeves=("long", 950),
                                               tiers=(1150, 1600), pattern=("butti", s, s),
                                               border=(s, 80, "#ffffff"), extras=[td.neckline_trim(s, 5)])),
            ("Gold Tissue Gown", lambda: g(s, "v", 2030, "maxi", sleeves=("short", 600), pattern=("mirror", m, m),
                                           border=(m, 50))),
            ("Maroon Sharara Set", lambda: g("#6a0a22", "sweetheart", 1200, "sheath", strap=True,
                                             pattern=("paisley", s, s), under=[td.sharara("#6a0a22", s)],
                                             border=(s, 30))),
        ],
    }[t]


def _shoes(t):
    P = PAL[t]
    m, s = P["main"], P["second"]
    return {
        "beach": [("Shell Slides", lambda: shoe("slide", m, "#fff4e0", "shell")),
                  ("Rope Espadrille Wedges", lambda: shoe("espadrille", s)),
                  ("Jelly Sandals", lambda: shoe("jelly", "#7ae0e8", s))],
        "indianGlam": [("Embroidered Juttis", lambda: shoe("jutti", s, GOLD[0])),
                       ("Marigold Kitten Heels", lambda: shoe("kitten", m, s, "lotus")),
                       ("Gold Platform Sandals", lambda: shoe("platform", GOLD[0], s))],
        "cruiseDinner": [("Navy Slingbacks", lambda: shoe("slingback", m, s)),
                         ("Boat Loafers", lambda: shoe("loafer", "#8a5a32", s)),
                         ("Anchor Espadrilles", lambda: shoe("espadrille", m))],
        "westernWedding": [("Pearl Kitten Heels", lambda: shoe("kitten", "#fbf7f0", "#ffffff", "flower")),
                           ("Blush Slingbacks", lambda: shoe("slingback", s, "#ffffff")),
                           ("Satin Bow Flats", lambda: shoe("jutti", "#f4ece4", s))],
        "nightGlam": [("Starlight Platforms", lambda: shoe("platform", m, s)),
                      ("Silver Slingbacks", lambda: shoe("slingback", s, "#ffffff")),
                      ("Velvet Knee Boots", lambda: shoe("kneeboot", "#2a1e3a", s, "star"))],
        "cityTour": [("Metro Loafers", lambda: shoe("loafer", m, s)),
                     ("City Sneakers", lambda: shoe("sneaker", "#f4f4f6", s)),
                     ("Slate Knee Boots", lambda: shoe("kneeboot", s, lighter(s, 0.4)))],
        "birthdayBash": [("Party Jelly Shoes", lambda: shoe("jelly", m, s)),
                         ("Star Platform Heels", lambda: shoe("platform", s, "#ffd34d")),
                         ("Glitter Sneakers", lambda: shoe("sneaker", "#ffd0e6", s, "star"))],
        "musicFestival": [("Fringe Festival Boots", lambda: shoe("kneeboot", m, "#f4d8a8", "fringe")),
                          ("Peace Slides", lambda: shoe("slide", s, "#f4d8a8", "peace")),
                          ("Canvas Festival Sneakers", lambda: shoe("sneaker", "#f4e4c4", m))],
        "summerPicnic": [("Daisy Espadrilles", lambda: shoe("espadrille", "#ffffff")),
                         ("Meadow Sneakers", lambda: shoe("sneaker", "#ffffff", m, "flower")),
                         ("Strawberry Jelly Sandals", lambda: shoe("jelly", s, m))],
        "indianWedding": [("Bridal Kitten Heels", lambda: shoe("kitten", m, s, "lotus")),
                          ("Gold Juttis", lambda: shoe("jutti", s, m)),
                          ("Rani Platform Sandals", lambda: shoe("platform", m, s))],
    }[t]


def _necklaces(t):
    P = PAL[t]
    m, s = P["main"], P["second"]
    return {
        "beach": [("Shell Pendant", lambda: necklace("pendant", "#fff0e0", motif="shell")),
                  ("Lagoon Bead Strand", lambda: necklace("beads", m, s, depth=70)),
                  ("Puka Layers", lambda: necklace("layered", "#fff4e0", m, "star"))],
        "indianGlam": [("Kundan Collar", lambda: necklace("collar", s, "#2ea06a", depth=100)),
                       ("Temple Coin Necklace", lambda: necklace("coins", s, depth=110)),
                       ("Marigold Lotus Pendant", lambda: necklace("pendant", m, motif="lotus", depth=120))],
        "cruiseDinner": [("Anchor Pendant", lambda: necklace("pendant", m, motif="anchor", metal_=SILVER)),
                         ("Navy Bead Choker", lambda: necklace("choker", m, "#ffffff", "star", metal_=SILVER)),
                         ("Harbour Pearl Layers", lambda: necklace("layered", "#ffffff", "#f4ece6", "drop"))],
        "westernWedding": [("Bridal Pearl Collar", lambda: necklace("collar", "#ffffff", "#f4ece6", metal_=SILVER)),
                           ("Blush Crystal Drop", lambda: necklace("pendant", s, motif="drop", metal_=SILVER)),
                           ("Lace Ribbon Choker", lambda: necklace("choker", "#fbf7f0", "#ffffff", "flower"))],
        "nightGlam": [("Crescent Moon Pendant", lambda: necklace("pendant", s, motif="moon", metal_=SILVER)),
                      ("Velvet Star Choker", lambda: necklace("choker", m, s, "star", metal_=SILVER)),
                      ("Diamond Rivière", lambda: necklace("collar", "#e8f0ff", "#ffffff", depth=70, metal_=SILVER))],
        "cityTour": [("Metro Chain Layers", lambda: necklace("layered", m, s, "drop")),
                     ("Slate Bead Strand", lambda: necklace("beads", s, m, depth=110)),
                     ("Heart Lock Pendant", lambda: necklace("pendant", GOLD[0], motif="heart"))],
        "birthdayBash": [("Candy Bead Necklace", lambda: necklace("beads", m, "#ffd34d", "heart")),
                         ("Party Star Pendant", lambda: necklace("pendant", "#ffd34d", motif="star")),
                         ("Violet Bow Choker", lambda: necklace("choker", s, m, "heart"))],
        "musicFestival": [("Peace Sign Pendant", lambda: necklace("pendant", "#f4d8a8", motif="peace",
                                                                  metal_=SILVER, depth=130)),
                          ("Turquoise Coin Layers", lambda: necklace("coins", "#2ec4b6", depth=90)),
                          ("Festival Bead Strand", lambda: necklace("beads", m, "#2ec4b6", "flower", depth=120))],
        "summerPicnic": [("Daisy Chain", lambda: necklace("beads", "#ffffff", "#ffd34d", "flower", depth=80)),
                         ("Cherry Pendant", lambda: necklace("pendant", s, motif="heart")),
                         ("Meadow Ribbon Choker", lambda: necklace("choker", m, "#ffffff", "flower"))],
        "indianWedding": [("Bridal Kundan Collar", lambda: necklace("collar", m, "#2ea06a", depth=110)),
                          ("Rani Haar", lambda: necklace("layered", m, s, "lotus", depth=110)),
                          ("Gold Coin Mala", lambda: necklace("coins", m, depth=130))],
    }[t]


def _bags(t):
    P = PAL[t]
    m, s = P["main"], P["second"]
    return {
        "beach": [("Striped Beach Tote", lambda: bag("tote", "#ffffff", m, pattern="stripes")),
                  ("Seashell Clutch", lambda: bag("shell", "#fff0e0")),
                  ("Straw Bucket Bag", lambda: bag("bucket", "#e8c27a", s, "flower"))],
        "indianGlam": [("Marigold Potli", lambda: bag("potli", m, s)),
                       ("Mirror-Work Clutch", lambda: bag("clutch", s, GOLD[0], "lotus")),
                       ("Gold Box Bag", lambda: bag("box", GOLD[0], s, "flower"))],
        "cruiseDinner": [("Anchor Clutch", lambda: bag("clutch", m, "#ffffff", "anchor")),
                         ("Harbour Stripe Tote", lambda: bag("tote", "#ffffff", m, pattern="stripes")),
                         ("Navy Saddle Bag", lambda: bag("saddle", m, s))],
        "westernWedding": [("Pearl Bridal Clutch", lambda: bag("clutch", "#fbf7f0", "#ffffff", "flower")),
                           ("Satin Potli", lambda: bag("potli", s, "#ffffff")),
                           ("Ivory Box Bag", lambda: bag("box", "#f4ece4", s, "heart"))],
        "nightGlam": [("Star Minaudière", lambda: bag("box", s, m, "star")),
                      ("Moon Clutch", lambda: bag("clutch", m, s, "moon")),
                      ("Velvet Bucket Bag", lambda: bag("bucket", "#5a1e4a", s, "star"))],
        "cityTour": [("Metro Saddle Bag", lambda: bag("saddle", m, s)),
                     ("Slate City Tote", lambda: bag("tote", s, m)),
                     ("Camel Mini Backpack", lambda: bag("backpack", m))],
        "birthdayBash": [("Heart Party Clutch", lambda: bag("clutch", m, "#ffd34d", "heart")),
                         ("Balloon Bucket Bag", lambda: bag("bucket", s, "#ffd34d", "star")),
                         ("Candy Box Bag", lambda: bag("box", "#ffd0e6", m, "heart"))],
        "musicFestival": [("Fringe Saddle Bag", lambda: bag("saddle", m, s, "fringe")),
                          ("Peace Bucket Bag", lambda: bag("bucket", "#f4e4c4", s, "peace")),
                          ("Woven Festival Tote", lambda: bag("tote", s, m, pattern="stripes"))],
        "summerPicnic": [("Gingham Picnic Basket", lambda: bag("basket", s, pattern="check")),
                         ("Daisy Tote", lambda: bag("tote", "#fff6e0", m, "flower")),
                         ("Cherry Clutch", lambda: bag("clutch", s, "#4cae4c", "heart"))],
        "indianWedding": [("Bridal Potli", lambda: bag("potli", m, s)),
                          ("Gold Zari Clutch", lambda: bag("clutch", s, m, "lotus")),
                          ("Rani Box Bag", lambda: bag("box", m, s, "flower"))],
    }[t]


PAL = {
    "beach": dict(main="#1fb8c4", second="#ff8a5c", accent="#fff2a8"),
    "indianGlam": dict(main="#f2a01c", second="#d0306a", accent=GOLD[0]),
    "cruiseDinner": dict(main="#1d2f73", second="#e8c87a", accent="#ffffff"),
    "westernWedding": dict(main="#efe4d2", second="#e8bcb4", accent="#ffffff"),
    "nightGlam": dict(main="#3a2f66", second="#c8d0e8", accent="#ffffff"),
    "cityTour": dict(main="#b0824e", second="#3a4a6a", accent="#ffffff"),
    "birthdayBash": dict(main="#ff5fae", second="#8a5cd0", accent="#ffd34d"),
    "musicFestival": dict(main="#b8743a", second="#6a9a5a", accent="#f4d8a8"),
    "summerPicnic": dict(main="#6ab85a", second="#ff6a7a", accent="#ffffff"),
    "indianWedding": dict(main="#c8102e", second="#f4c542", accent="#ffffff"),
}

# Catalogue folder -> the theme's three pieces.
FAMILIES = {"top": _tops, "bottom": _bottoms, "dress": _dresses, "shoes": _shoes, "necklace": _necklaces,
            "purse": _bags}
CATEGORIES = list(FAMILIES)


def pieces(category, theme):
    """[(name, make)] of the three pieces a level of the theme opens its category on."""
    return FAMILIES[category](theme)


def key(theme, position):
    """The sprite key of the opening piece at a list position: "o_<theme>_<n>"."""
    return "o_%s_%d" % (theme, position)
