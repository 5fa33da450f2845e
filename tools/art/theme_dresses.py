"""Each level's own dresses: cuts, trims and prints of the theme, drawn in the model frame.

A design is a few words of data (neckline, hem, skirt shape, sleeves, tiers, trims, print) read
by one builder, so a theme's wardrobe is a list of looks rather than a file of drawing code. The
special pieces a builder cannot say in words (a sari's drape, a sharara's legs, a sailor collar)
are small functions handed to it as extras.
"""

import math

import rig
from clothes import dress_outline, _flare, _dense_closed, straps, belt, _top_outline
from garment import (Fabric, draw_parts, draw_piece, folds, dots, hstripes, vstripes, flower, x_extent, sheen,
                     bbox, sleeve, leg_tube, dense, symmetric, side_seam, hem_curve, inside, dist_to_edge)
from svg import Drawing, mirror, darker, lighter, outline_of, star_pts, poly, sample_spline, circle_pts, mix

CX = 500
GOLD = "#f4c542"

# Skirt shapes: the right side's control points from the waist down (the hem point is added).
SKIRTS = {
    "sheath": [(580, 735), (630, 880), (652, 1060), (660, 1180)],
    "aline": [(582, 735), (636, 880), (668, 1060), (680, 1126), (712, 1320), (730, 1500)],
    "full": [(584, 735), (648, 860), (684, 1000), (700, 1126), (760, 1300), (800, 1480)],
    "ballgown": [(586, 735), (664, 860), (700, 1000), (704, 1126), (784, 1400), (836, 1700), (860, 2040)],
    "mermaid": [(578, 735), (628, 880), (636, 1060), (634, 1300), (628, 1500), (676, 1760), (760, 2040)],
    "column": [(580, 735), (630, 880), (646, 1060), (650, 1300), (660, 1700), (680, 2030)],
    "maxi": [(582, 735), (634, 880), (666, 1060), (676, 1126), (708, 1500), (736, 2010)],
    "bubble": [(584, 735), (650, 860), (690, 1000), (700, 1100), (704, 1126), (690, 1200)],
}


def _skirt_ctrl(shape, hem, shapes=None):
    """The control points of a skirt shape cut at the hem; shapes is the table it is read from
    (the dresses' SKIRTS unless given)."""
    table = (shapes or SKIRTS)[shape]
    pts = [p for p in table if p[1] < hem]
    last = table[-1]
    # the hem's width: the shape's width at that height (or its last point)
    x = last[0]
    for a, b in zip(table, table[1:]):
        if a[1] <= hem <= b[1]:
            x = a[0] + (b[0] - a[0]) * (hem - a[1]) / (b[1] - a[1])
    return pts + [(x, hem)]


def ruffle_line(d, p, y, color, hi, n=26, depth=10, width=2.6):
    """A gathered seam across the skirt at height y, with a light frill edge under it."""
    e = x_extent(p, y)
    if not e:
        return
    pts = []
    for i in range(n + 1):
        x = e[0] + 3 + (e[1] - e[0] - 6) * i / n
        u = (x - CX) / ((e[1] - e[0]) / 2)
        pts.append((x, y + depth * (1 - u * u) + (4 if i % 2 else 0)))
    d.line(pts, color, width, smooth_it=False)
    d.line([(x, yy + 5) for (x, yy) in pts], hi, 2, op=0.6, smooth_it=False)


def scallops(d, p, y, color, r=9, fill=None, sag=12):
    """Little arcs along a hem: lace, a frill, or a ruffled edge."""
    e = x_extent(p, y - 2)
    if not e:
        return
    n = max(4, int((e[1] - e[0]) / (2.2 * r)))
    for i in range(n):
        x = e[0] + r + i * (e[1] - e[0] - 2 * r) / max(1, n - 1)
        u = (x - CX) / ((e[1] - e[0]) / 2)
        yy = y + sag * (1 - u * u)
        if fill:
            d.circle(x, yy, r, fill=fill)
        else:
            d.line([(x - r, yy - r * 0.3), (x, yy + r * 0.6), (x + r, yy - r * 0.3)], color, 2)


def hem_band(d, p, y0, y1, color, op=0.95, edge=None):
    """A border band of the skirt between two heights, following its sides."""
    hstripes(d, p, color, y0, y1, (y1 - y0) + 100, y1 - y0, op=op)
    if edge:
        hstripes(d, p, edge, y0 + 4, y0 + 9, 200, 4, op=0.9)


# ---------------------------------------------------------------- prints
# A print is a few layers of one colour each; every layer is written as one path of all its
# motifs, which rasterizes far quicker than a shape per motif.

def _petals(x, y, r, n=5, rot=0.0, sides=8):
    """The petals of a little flower, as polygons."""
    out = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        out.append(circle_pts(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.48, sides))
    return out


def print_of(kind, c1, c2):
    """(gap, radius, [(colour, motif)]) of a print; a motif maps a place to polygons."""
    if kind == "stars":
        return 54, 9, [(c1, lambda x, y: [star_pts(x, y, 9, 3.6)])]
    if kind == "confetti":
        def dash(k):
            def f(x, y):
                if int(x * 3 + y * 7) % 3 != k:
                    return []
                a = (x * 0.13 + y * 0.07) % math.pi
                ca, sa = math.cos(a), math.sin(a)
                return [[(x - 8 * ca - 2.5 * sa, y - 8 * sa + 2.5 * ca), (x + 8 * ca - 2.5 * sa, y + 8 * sa + 2.5 * ca),
                         (x + 8 * ca + 2.5 * sa, y + 8 * sa - 2.5 * ca), (x - 8 * ca + 2.5 * sa, y - 8 * sa - 2.5 * ca)]]
            return f
        return 40, 8, [(c1, dash(0)), (c2, dash(1)), ("#ffd34d", dash(2))]
    if kind == "mirror":
        return 58, 9, [(c1, lambda x, y: [circle_pts(x, y, 8, 8)]),
                       ("#eef2f8", lambda x, y: [circle_pts(x, y, 5, 8)])]
    if kind == "butti":
        return 78, 7, [(c1, lambda x, y: [star_pts(x, y, 7, 3, 4)])]
    if kind == "daisy":
        return 64, 13, [(c1, lambda x, y: _petals(x, y, 13, 6)), (c2, lambda x, y: [circle_pts(x, y, 4.4, 8)])]
    if kind == "strawberry":
        berry = [(0, 11), (8, 4), (9, -2), (6, -7), (0, -6), (-6, -7), (-9, -2), (-8, 4)]
        leaf = [(-8, -6), (-4, -12), (0, -8), (4, -12), (8, -6), (0, -3)]
        k = 1.5
        return 66, 17, [(c1, lambda x, y: [[(x + k * a, y + k * b) for (a, b) in berry]]),
                        (c2, lambda x, y: [[(x + k * a, y + k * b) for (a, b) in leaf]]),
                        ("#ffe8a0", lambda x, y: [circle_pts(x + k * dx, y + k * dy, 1.3, 4)
                                                  for (dx, dy) in ((-3, 0), (3, 1), (0, 5))])]
    if kind == "paisley":
        return 62, 11, [(c1, lambda x, y: [[(x, y + 10), (x + 6, y + 6), (x + 8, y), (x + 6, y - 6), (x - 2, y - 10),
                                             (x - 7, y - 6), (x - 8, y + 1), (x - 5, y + 7)]]),
                        (c2, lambda x, y: [circle_pts(x, y + 1, 3, 6)])]
    if kind == "hibiscus":
        return 86, 15, [(c1, lambda x, y: _petals(x, y, 16, 5, x * 0.1, 6)), (c2, lambda x, y: [circle_pts(x, y, 5, 6)])]
    raise ValueError(kind)


def lay_print(d, p, kind, c1, c2, y0=None, y1=None):
    gap, r, layers = print_of(kind, c1, c2)
    places = []
    dots(d, p, None, r=r, gap=gap, shape=lambda d2, x, y: places.append((x, y)), y0=y0, y1=y1, margin=1)
    for colour, motif in layers:
        polys = [q for (x, y) in places for q in motif(x, y)]
        if polys:
            d.path("".join(poly(q) for q in polys), [pt for q in polys for pt in q], colour)


def stars_in(d, p, colour, r, gap, y0=None, y1=None):
    """Four-pointed stars scattered inside a shape, written as one path."""
    places = []
    dots(d, p, None, r=r, gap=gap, shape=lambda d2, x, y: places.append((x, y)), y0=y0, y1=y1, margin=1)
    polys = [star_pts(x, y, r, r * 0.38, 4) for (x, y) in places]
    if polys:
        d.path("".join(poly(q) for q in polys), [pt for q in polys for pt in q], colour)


def sequins(d, p, cols, gap=24, y0=None, y1=None):
    """Rows of small diamonds, drawn colour by colour."""
    x0, yy0, x1, yy1 = bbox(p)
    y = (yy0 if y0 is None else y0) + 10
    y1 = yy1 if y1 is None else y1
    runs = {c: [] for c in cols}
    row = 0
    while y < y1:
        x = x0 + (gap / 2 if row % 2 else 0)
        while x < x1:
            if inside(p, x, y) and dist_to_edge(p, x, y) > 6:
                runs[cols[(int(x / gap) + row) % len(cols)]].append((x, y))
            x += gap
        y += gap * 0.88
        row += 1
    for c in cols:
        if runs[c]:
            d.path("".join("M%d %dl6 6l-6 6l-6-6Z" % (round(x), round(y - 6)) for (x, y) in runs[c]),
                   runs[c], fill=c, op=0.85)


# ---------------------------------------------------------------- collars and extras

def sailor_collar(c="#ffffff", stripe="#1d2f73", tie="#d0263a"):
    def draw(d, p, fab):
        for s in (1, -1):
            col = [(CX, 520), (CX + s * 30, 470), (CX + s * 50, 424), (CX + s * 96, 432), (CX + s * 118, 446),
                   (CX + s * 112, 520), (CX + s * 60, 560)]
            d.shape(col, fill=c, stroke=outline_of(c), sw=2.6)
            d.line([(CX + s * 100, 446), (CX + s * 98, 512), (CX + s * 56, 544), (CX + s * 22, 510)], stripe, 4)
        d.shape([(CX, 548), (CX - 18, 536), (CX - 22, 566), (CX, 560), (CX + 22, 566), (CX + 18, 536)], fill=tie,
                stroke=outline_of(tie), sw=2)
        for s in (1, -1):
            d.shape([(CX + s * 4, 562), (CX + s * 20, 620), (CX + s * 8, 626), (CX - s * 2, 566)], fill=tie,
                    stroke=outline_of(tie), sw=2)
    return draw


def shirt_collar(c):
    def draw(d, p, fab):
        for s in (1, -1):
            d.shape([(CX, 436), (CX + s * 28, 404), (CX + s * 48, 400), (CX + s * 66, 436), (CX + s * 26, 470)],
                    fill=c, stroke=outline_of(c), sw=2.4)
        d.line([(CX, 450), (CX, 1160)], darker(fab.c, 0.35), 2.4)
        for y in range(490, 1160, 74):
            d.circle(CX + 8, y, 5, fill="#f4ece0", stroke="#8a7a70", sw=1)
        for s in (1, -1):
            d.shape([(CX + s * 44, 560), (CX + s * 92, 560), (CX + s * 92, 612), (CX + s * 68, 622), (CX + s * 44, 612)],
                    fill=lighter(fab.c, 0.05), stroke=darker(fab.c, 0.35), sw=2, sharp=True)
    return draw


def turtle_neck(d, p, fab):
    d.shape([(458, 366, "c"), (CX, 376), (542, 366, "c"), (548, 430, "c"), (CX, 440), (452, 430, "c")],
            fill=darker(fab.c, 0.04), stroke=fab.line, sw=3)
    vstripes(d, [(460, 372), (540, 372), (544, 428), (456, 428)], darker(fab.c, 0.2), 462, 540, 10, 3, op=0.6)
    for x in (450, 500, 550):
        y = 470
        while y < 1120:
            d.line([(x - 10, y), (x, y + 14), (x + 10, y)], darker(fab.c, 0.22), 2.4, op=0.55)
            y += 28


def smocking(color, y0=540, y1=700, pitch=16):
    """Rows of gathered stitches across the bodice."""
    def draw(d, p, fab):
        for y in range(y0, y1, pitch):
            e = x_extent(p, y)
            if not e:
                continue
            n = int((e[1] - e[0] - 12) / 10)
            pts = [(e[0] + 6 + i * 10, y + (2.5 if i % 2 else -2.5)) for i in range(n + 1)]
            d.line(pts, color, 1.8, op=0.7, smooth_it=False)
    return draw


def cuffs(y, color, width=7):
    def draw(d, p, fab):
        for s in (1, -1):
            d.line([(CX + s * (rig.arm_in(y) - 10 - CX), y), (CX + s * (rig.arm_out(y) + 12 - CX), y - 3)], color, width)
    return draw


def slit(x=562, y0=1460, y1=2030):
    def draw(d, p, fab):
        d.line([(x, y0), (x + 8, (y0 + y1) / 2), (x + 20, y1)], darker(fab.c, 0.45), 3)
        d.line([(x + 6, y0 + 40), (x + 14, (y0 + y1) / 2), (x + 26, y1 - 10)], lighter(fab.c, 0.35), 2, op=0.5)
    return draw


def side_bow(color, at=(590, 742)):
    def draw(d, p, fab):
        bx, by = at
        for s in (1, -1):
            d.shape([(bx, by), (bx + s * 40, by - 24), (bx + s * 48, by + 4), (bx + s * 38, by + 24)], fill=color,
                    stroke=outline_of(color), sw=2.4)
            d.shape([(bx + s * 4, by + 6), (bx + s * 22, by + 90), (bx + s * 36, by + 82), (bx + s * 12, by + 4)],
                    fill=lighter(color, 0.08), stroke=outline_of(color), sw=2.2)
        d.circle(bx, by, 9, fill=lighter(color, 0.15), stroke=outline_of(color), sw=2.2)
    return draw


def sari_drape(silk, border, blouse):
    """A sari's pallu: from the right hip across the chest and over the left shoulder, its loose
    end falling over the upper arm; a wide border along both edges."""
    def draw(d, p, fab):
        pallu = [(392, 800), (450, 730), (530, 630), (598, 520), (640, 440, "c"), (682, 452), (694, 520),
                 (700, 640), (690, 760), (668, 780), (652, 700), (640, 620), (600, 720), (560, 860), (470, 900),
                 (410, 870)]
        pp = _dense_closed(pallu)
        draw_piece(d, pp, silk, sw=3.6)
        d.line([(398, 810), (456, 738), (534, 640), (600, 534), (646, 452)], border, 14, op=0.95)
        d.line([(396, 806), (456, 734), (534, 636), (600, 530), (646, 448)], darker(border, 0.3), 2.4, op=0.8)
        d.line([(682, 460), (692, 560), (696, 660), (686, 760)], border, 12, op=0.95)
        d.line([(470, 894), (556, 856), (600, 740)], border, 10, op=0.9)
        for (a, b) in [((450, 840), (650, 480)), ((520, 850), (660, 560))]:
            d.line([a, ((a[0] + b[0]) / 2 + 8, (a[1] + b[1]) / 2), b], darker(silk.c, 0.3), 2.2, op=0.5)
        stars_in(d, pp, border, 6, 40)
        # the tassels at the loose end
        for k in range(6):
            x = 668 + k * 4.4
            d.line([(x, 770 - k), (x + 1, 800 - k)], border, 2.4)
    return draw


def sari_pleats(border):
    def draw(d, p, fab):
        for i in range(-3, 4):
            d.line([(CX - 24 + i * 7, 930), (CX - 30 + i * 20, 1450), (CX - 36 + i * 32, 2000)], darker(fab.c, 0.32),
                   2.2, op=0.6)
        # the fan of pleats ends in the border
        for i in range(-3, 4):
            d.line([(CX - 36 + i * 32, 1930), (CX - 36 + i * 32, 2024)], darker(border, 0.35), 2, op=0.7)
    return draw


def sharara(fab_c, border):
    """Wide flared trousers under a knee-length kurta, each leg ending in a border."""
    def draw(d, p, fab):
        f = Fabric(fab_c, sheen=0.25)
        legs = []
        for right in (True, False):
            leg = leg_tube(1180, 2010, ease_out=10, ease_in=-4, flare=110, right=right, flare_in=0.2)
            legs.append(dense(leg))
        return legs, f
    return draw


def yoke_embroidery(color, y=560):
    def draw(d, p, fab):
        for k in range(7):
            x = 444 + k * 18.7
            flower(d, x, y + 6 * math.sin(k), 8, color, n=5, center="#ffffff")
    return draw


def neckline_trim(color, r=4.5, kind="beads"):
    def draw(d, p, fab):
        pts = [(458, 446), (462, 466), (476, 484), (490, 492), (500, 494), (510, 492), (524, 484), (538, 466),
               (542, 446)]
        for (x, y) in pts:
            if kind == "beads":
                d.circle(x, y, r, fill=color, stroke=darker(color, 0.3), sw=1)
            else:
                d.shape(star_pts(x, y, r + 2, r * 0.5, 4), fill=color, sharp=True)
    return draw


def feather_hem(color, y):
    def draw(d, p, fab):
        e = x_extent(p, y - 4)
        if not e:
            return
        x = e[0] + 4
        while x < e[1] - 4:
            d.shape([(x - 6, y - 4), (x, y + 30), (x + 6, y - 4)], fill=color, op=0.85)
            d.line([(x, y - 2), (x, y + 26)], darker(color, 0.25), 1.2, op=0.7)
            x += 11
    return draw


def bead_fringe(color, y, length=60):
    def draw(d, p, fab):
        e = x_extent(p, y - 4)
        if not e:
            return
        x = e[0] + 4
        while x < e[1] - 3:
            d.line([(x, y - 4), (x, y + length)], color, 2.6)
            d.circle(x, y + length + 3, 3.2, fill=lighter(color, 0.3))
            x += 8
    return draw


def crystal_straps(color="#e8eef8"):
    def draw(d, p, fab):
        for s in (1, -1):
            for k in range(7):
                t = k / 6
                d.circle(CX + s * (60 + 6 * t), 420 + 110 * t, 4.2, fill=color, stroke="#8a96b0", sw=1)
    return draw


def lace_bodice(color):
    def draw(d, p, fab):
        for y in range(580, 730, 48):
            e = x_extent(p, y)
            if not e:
                continue
            n = max(3, int((e[1] - e[0]) / 26))
            for i in range(n):
                x = e[0] + 12 + i * (e[1] - e[0] - 24) / max(1, n - 1)
                d.circle(x, y, 6, fill="none", stroke=color, sw=1.8)
    return draw


def tulle_sheen():
    """Layers of tulle over a full skirt: soft light sweeps fanning from the waist (a second,
    see-through skirt over the whole would cost a full-area blend)."""
    def draw(d, p, fab):
        folds(d, p, 800, 2040, "#ffffff", xs=(-0.66, -0.33, 0.0, 0.33, 0.66), width=7, op=0.55)
    return draw


# ---------------------------------------------------------------- the builder

def gown(color, neck="sweetheart", hem=1400, skirt="aline", sheen_=0.22, outline=None, shade=0.14, sleeves=None,
         strap=None, tiers=(), ruffle=None, pattern=None, border=None, belt_=None, extras=(), under=(), sag=12,
         hem_wave=0.0, waves=6, fold=True):
    """One dress from its description; see the designs below for the words it takes."""
    d = Drawing()
    fab = Fabric(color, outline=outline, sheen=sheen_, shade=shade)
    ol = dress_outline(neck, hem, _skirt_ctrl(skirt, hem), sag=sag, hem_wave=hem_wave, waves=waves)
    p = _dense_closed(ol)
    parts = [p]
    if sleeves:
        kind, y_end = sleeves[0], sleeves[1]
        if kind == "puff":
            sl = sleeve(y_end, puff=16)
        elif kind == "flutter":
            sl = sleeve(y_end, ease=7, flare=40)
        elif kind == "bell":
            sl = sleeve(y_end, ease=8, flare=30)
        else:
            sl = sleeve(y_end, ease=6)
        parts += [_dense_closed(sl), _dense_closed(mirror(sl))]
    extra_parts = []
    for u in under:
        got = u(d, p, fab)
        if got:
            extra_parts.append(got)
    for legs, f in extra_parts:
        draw_parts(d, legs, f)
        for leg in legs:
            hstripes(d, leg, border[0] if border else GOLD, 1950, 2020, 200, 56, op=0.95)
    if strap:
        straps(d, Fabric(strap) if isinstance(strap, str) else fab, width=5)
    draw_parts(d, parts, fab)
    if pattern:
        kind, c1, c2 = pattern
        for s in parts:
            if kind == "sequins":
                sequins(d, s, [c1, c2, lighter(c1, 0.5), darker(c2, 0.2)])
            elif kind == "stripes":
                x0, y0, x1, y1 = bbox(s)
                hstripes(d, s, c1, y0 + 10, y1, c2, c2 * 0.42)
            else:
                lay_print(d, s, kind, c1, c2)
    prev = 760
    for y in tiers:
        if fold:
            folds(d, p, prev, y, darker(fab.c, 0.25), xs=(-0.55, -0.18, 0.18, 0.55))
        ruffle_line(d, p, y, darker(fab.c, 0.35), lighter(fab.c, 0.5))
        prev = y
    if fold:
        n = 7 if hem > 1700 else 5
        xs = tuple(-0.8 + 1.6 * i / (n - 1) for i in range(n))
        folds(d, p, prev, hem, darker(fab.c, 0.28), xs=xs, op=0.45)
        folds(d, p, prev + 20, hem, lighter(fab.c, 0.42), xs=tuple(x * 0.8 + 0.08 for x in xs[:-1]), width=3, op=0.35)
    if ruffle:
        scallops(d, p, hem - 16, *ruffle)
    if border:
        c, h = border[0], border[1]
        hem_band(d, p, hem - h - 6, hem + 16, c, edge=border[2] if len(border) > 2 else None)
    if belt_:
        y, c = belt_[0], belt_[1]
        belt(d, y, c, h=belt_[2] if len(belt_) > 2 else 16, bow=belt_[3] if len(belt_) > 3 else False)
    for x in extras:
        x(d, p, fab)
    return d


def design(name, **spec):
    return (name, lambda: gown(**spec))


def _sari(silk_c, border_c, blouse_c):
    def make():
        d = Drawing()
        blouse = Fabric(blouse_c, sheen=0.35)
        silk = Fabric(silk_c, sheen=0.3)
        bl = [(500, 500, "c"), (526, 494), (544, 470), (551, 424, "c"), (598, 433, "c"), (606, 470), (615, 527)] + \
            side_seam(527, 640, ease=3)[1:] + [(560, 652), (500, 656, "c")]
        bp = _dense_closed(symmetric(bl))
        sl = [_dense_closed(sleeve(640, ease=5)), _dense_closed(mirror(sleeve(640, ease=5)))]
        draw_parts(d, [bp] + sl, blouse)
        cuffs(626, border_c, 8)(d, bp, blouse)
        sk = [(500, 770, "c"), (582, 764)] + side_seam(780, 2024, ease=6, flare=_flare(
            [(586, 770), (640, 900), (650, 1100), (650, 1400), (660, 1700), (690, 2024)]))
        hem = hem_curve(2 * CX - sk[-1][0], sk[-1][0], 2024, sag=8, n=12)
        sk += hem[1:7]
        sk[-1] = (CX, sk[-1][1], "c")
        skp = _dense_closed(symmetric(sk))
        draw_parts(d, [skp], silk)
        sari_pleats(border_c)(d, skp, silk)
        hem_band(d, skp, 1900, 2044, border_c, edge=darker(border_c, 0.3))
        hstripes(d, skp, silk_c, 1948, 1962, 200, 8, op=0.9)
        stars_in(d, skp, border_c, 8, 74, 1000, 1860)
        sari_drape(silk, border_c, blouse)(d, skp, silk)
        return d
    return make


def _kurta_sharara(kurta_c, pant_c, border_c):
    def make():
        d = gown(kurta_c, neck="round", hem=1320, skirt="full", sleeves=("long", 940), sheen_=0.3,
                 under=[sharara(pant_c, border_c)], border=(border_c, 40), pattern=("butti", border_c, border_c),
                 extras=[cuffs(930, border_c, 9), neckline_trim(border_c, 4, "beads")])
        return d
    return make


# Theme -> [(name, make)]: the level's own dresses after its older theme dress.
DESIGNS = {
    "beach": [
        design("Lagoon Tiered Halter Maxi", color="#1fb8c4", neck="halter", hem=1960, skirt="maxi",
               tiers=(1180, 1560), pattern=("hibiscus", "#ffffff", "#ff8a5c"), ruffle=("#ffffff", 8, "#e8fbff", 10)),
        design("Coral Cover-Up Kaftan", color="#ff8a5c", neck="v", hem=1240, skirt="full", sleeves=("bell", 760),
               border=("#fff2c8", 22, "#1fb8c4"), belt_=(730, "#1fb8c4", 12, (500, 736)), hem_wave=6, waves=7),
    ],
    "indianGlam": [
        design("Marigold Anarkali", color="#f2a01c", neck="round", hem=1980, skirt="ballgown", sleeves=("long", 950),
               tiers=(1120,), border=("#d0306a", 70, GOLD), pattern=("butti", "#d0306a", "#d0306a"),
               extras=[cuffs(940, "#d0306a", 9), neckline_trim(GOLD, 4.5)]),
        design("Rani Mirror-Work Gown", color="#d0306a", neck="sweetheart", hem=2010, skirt="maxi", strap=True,
               tiers=(1250, 1640), pattern=("mirror", GOLD, GOLD), border=(GOLD, 40),
               belt_=(730, GOLD, 16)),
    ],
    "cruiseDinner": [
        design("Harbour Sailor Dress", color="#2a4fb0", neck="v", hem=1420, skirt="aline", sleeves=("short", 560),
               belt_=(728, "#e8c87a", 16), extras=[sailor_collar(), cuffs(556, "#ffffff", 6)]),
        design("Harbour Stripe Column Gown", color="#f6f4ee", outline="#9aa0b4", neck="boat", hem=2030,
               skirt="column", shade=0.08, sheen_=0.05, pattern=("stripes", "#22306e", 44),
               belt_=(726, "#e8c87a", 18), extras=[slit(), side_bow("#d0263a", (596, 736))]),
    ],
    "westernWedding": [
        design("Ivory Lace Ball Gown", color="#fbf7f0", outline="#bdb4b8", neck="sweetheart", hem=2050,
               skirt="ballgown", sheen_=0.05, shade=0.09, ruffle=("#d8d0d4", 10), strap=None, fold=False,
               extras=[lace_bodice("#d8ccd0"), tulle_sheen(), side_bow("#f0e0d8", (500, 744))]),
        design("Blush Mermaid Gown", color="#e8bcb4", neck="straight", hem=2040, skirt="mermaid", sheen_=0.25,
               ruffle=("#c89890", 12, "#f4d8d2", 14), extras=[lace_bodice("#f8e4e0"), crystal_straps("#fff4f0")]),
    ],
    "nightGlam": [
        design("Starlight Sequin Mini", color="#3a2f66", neck="halter", hem=1180, skirt="sheath", sheen_=0.35,
               pattern=("sequins", "#c8d0e8", "#8a7ad8"), extras=[bead_fringe("#c8d0e8", 1180, 56)]),
        design("Silver Velvet Slit Gown", color="#c8d0e8", neck="v", hem=2030, skirt="column", sheen_=0.4,
               extras=[slit(570, 1380), crystal_straps(), neckline_trim("#ffffff", 3, "stars")]),
    ],
    "cityTour": [
        design("Metro Belted Shirt Dress", color="#b0824e", neck="v", hem=1380, skirt="aline",
               sleeves=("short", 700), belt_=(726, "#3a2a1a", 20), extras=[shirt_collar("#c89a62"),
                                                                        cuffs(690, "#8a6238", 8)]),
        design("Slate Turtleneck Knit Dress", color="#5a6a82", neck="round", hem=1300, skirt="sheath",
               sleeves=("long", 975), extras=[turtle_neck, cuffs(962, "#4a586e", 12)]),
    ],
    "birthdayBash": [
        design("Confetti Bubble Party Dress", color="#ff5fae", neck="sweetheart", hem=1200, skirt="bubble",
               strap=True, pattern=("confetti", "#8a5cd0", "#ffffff"), belt_=(730, "#8a5cd0", 16, (500, 738)),
               ruffle=("#ffd0e6", 10, "#ffd0e6", 8)),
        design("Violet Ruffle Tier Mini", color="#8a5cd0", neck="square", hem=1260, skirt="full",
               sleeves=("puff", 540), tiers=(950, 1110), pattern=("stars", "#ffd34d", "#ffffff"),
               ruffle=("#d8c4ff", 10)),
    ],
    "musicFestival": [
        design("Desert Boho Flutter Maxi", color="#c8743a", neck="v", hem=1990, skirt="maxi",
               sleeves=("flutter", 600), tiers=(1260, 1640), pattern=("paisley", "#f4d8a8", "#6a9a5a"),
               extras=[yoke_embroidery("#f4d8a8", 600)]),
        design("Sage Handkerchief Slip", color="#6a9a5a", neck="v", hem=1240, skirt="full", strap=True,
               hem_wave=22, waves=4, pattern=("daisy", "#f4ead0", "#c8743a"), ruffle=("#f4ead0", 7)),
    ],
    "summerPicnic": [
        design("Meadow Strawberry Smock Dress", color="#fff6ee", outline="#c8a8a0", neck="square", hem=1380,
               skirt="aline", sheen_=0.05, shade=0.08, sleeves=("puff", 560), pattern=("strawberry", "#ff5a6a", "#4cae4c"),
               belt_=(728, "#6ab85a", 14, (560, 738)), extras=[smocking("#d89890", 520, 712)]),
        design("Meadow Daisy Pinafore", color="#6ab85a", neck="square", hem=1460, skirt="aline", strap="#6ab85a",
               pattern=("daisy", "#ffffff", "#ffd34d"), extras=[
                   lambda d, p, fab: [d.circle(CX + s * 54, 520, 7, fill="#ffd34d", stroke="#b8922a", sw=1.5)
                                      for s in (1, -1)]]),
    ],
    "indianWedding": [
        ("Rani Banarasi Sari", _sari("#c8102e", GOLD, "#f4c542")),
        ("Gold Kurta & Sharara", _kurta_sharara(GOLD, "#c8102e", "#c8102e")),
    ],
}


def sailor_top():
    """A white middy top with a navy sailor collar and tie, and navy-banded sleeves."""
    d = Drawing()
    fab = Fabric("#fbfbf8", outline="#9aa0b4", sheen=0.04, shade=0.08)
    p = _dense_closed(_top_outline("v", 900, ease=8))
    sl = [_dense_closed(sleeve(800, ease=7)), _dense_closed(mirror(sleeve(800, ease=7)))]
    draw_parts(d, [p] + sl, fab)
    cuffs(782, "#1d2f73", 12)(d, p, fab)
    cuffs(762, "#ffffff", 3)(d, p, fab)
    hem_band(d, p, 874, 912, "#1d2f73")
    sailor_collar("#1d2f73", "#ffffff", "#d0263a")(d, p, fab)
    return d


# Theme -> [(name, make)]: tops drawn for the theme, before its dyed cuts.
TOPS = {"cruiseDinner": [("Harbour Sailor Top", sailor_top)]}
