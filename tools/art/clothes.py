"""Dresses, tops and bottoms (model frame), and the default top and bottom."""

import math

import rig
from garment import (crossings_x, dense, symmetric, side_seam, sleeve, leg_tube, Fabric, draw_parts, draw_piece,
                     folds, dots, hstripes, vstripes, flower, hem_curve, x_extent, inside, bbox, arm_band, sheen)
from svg import (Drawing, mirror, mix, darker, lighter, outline_of, sample_spline, smooth, poly,
                 interp, star_pts, circle_pts)

CX = 500

NECK = {
    "sweetheart": [(500, 556, "c"), (512, 541), (532, 529), (560, 527), (590, 533), (616, 547, "c")],
    "straight": [(500, 538, "c"), (560, 534), (617, 542, "c")],
    "scoop": [(500, 494, "c"), (522, 490), (541, 472), (551, 446), (553, 424, "c")],
    "v": [(500, 548, "c"), (514, 516), (530, 478), (543, 444), (549, 422, "c")],
    "deepv": [(500, 600, "c"), (516, 560), (532, 500), (545, 450), (551, 422, "c")],
    "square": [(500, 500, "c"), (546, 500, "c"), (550, 424, "c")],
    "round": [(500, 428, "c"), (516, 425), (530, 418), (540, 409, "c")],
    "boat": [(500, 432, "c"), (540, 429), (580, 431), (612, 436, "c")],
    "halter": [(500, 524, "c"), (512, 484), (522, 424), (529, 386, "c"), (547, 386, "c"), (562, 440),
               (592, 500), (619, 542, "c")],
}
TANK = [(598, 433, "c"), (606, 470), (615, 527)]
STRAPLESS = ("sweetheart", "straight", "halter")


def _flare(ctrl):
    table = sample_spline(ctrl, closed=False, per_seg=10)
    table.sort(key=lambda p: p[1])

    def f(y):
        if y < table[0][1]:
            return -1e9
        return interp(table, y)
    return f


def dress_outline(neck, hem_y, ctrl=None, ease=4, sag=12, hem_wave=0.0, waves=6, step=18):
    right = list(NECK[neck])
    y0 = 547 if neck in STRAPLESS else 527
    if neck not in STRAPLESS:
        right += TANK[1:] if neck in ("boat",) else TANK
    flare = _flare(ctrl) if ctrl else None
    side = side_seam(y0, hem_y, ease=ease, flare=flare, step=step)
    right += side[1:] if neck not in STRAPLESS else side
    xr = right[-1][0]
    hem = hem_curve(2 * CX - xr, xr, hem_y, sag=sag, n=12, wave=hem_wave, waves=waves)
    right += hem[1:7]
    right[-1] = (CX, right[-1][1], "c")
    return symmetric(right)


def _dense_closed(pts):
    return dense(pts, closed=True, per_seg=6)


def straps(d, fab, spread=(560, 566), top=(566, 421), width=5):
    for s in (1, -1):
        a = (CX + s * (spread[0] - CX), 532)
        b = (CX + s * (top[0] - CX), top[1])
        d.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b], fab.line, width + 2.5)
        d.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b], fab.c, width)


def belt(d, y, color, h=18, bow=False, buckle=None, ease=6):
    e_l = CX - rig.torso_half(y) - ease
    e_r = CX + rig.torso_half(y) + ease
    e2l = CX - rig.torso_half(y + h) - ease
    e2r = CX + rig.torso_half(y + h) + ease
    pts = [(e_l, y, "c"), (CX, y + 3), (e_r, y, "c"), (e2r, y + h, "c"), (CX, y + h + 3), (e2l, y + h, "c")]
    d.shape(pts, fill=color, stroke=outline_of(color), sw=2)
    if bow:
        bx, by = bow if isinstance(bow, tuple) else (CX, y + h / 2 + 2)
        for s in (1, -1):
            d.shape([(bx, by), (bx + s * 30, by - 16), (bx + s * 36, by), (bx + s * 30, by + 16)],
                    fill=color, stroke=outline_of(color), sw=2)
            d.shape([(bx + s * 4, by + 4), (bx + s * 16, by + 44), (bx + s * 26, by + 40), (bx + s * 10, by + 2)],
                    fill=color, stroke=outline_of(color), sw=2)
        d.circle(bx, by, 7, fill=lighter(color, 0.15), stroke=outline_of(color), sw=2)
    if buckle:
        d.rect(CX - 14, y - 2, 28, h + 4 + 3, rx=4, fill="none", stroke=buckle, sw=4)


# ---------------------------------------------------------------- dresses

def dress_coral():
    d = Drawing()
    fab = Fabric("#ff7a6b")
    ol = dress_outline("sweetheart", 1400, [(580, 735), (632, 890), (664, 1060), (672, 1126), (700, 1300),
                                             (712, 1400)])
    p = _dense_closed(ol)
    straps(d, fab)
    draw_parts(d, [p], fab)
    folds(d, p, 760, 1400, darker(fab.c, 0.25), xs=(-0.7, -0.35, 0, 0.35, 0.7))
    folds(d, p, 760, 1400, lighter(fab.c, 0.4), xs=(-0.52, -0.16, 0.18, 0.52), width=3, op=0.35)
    # white eyelet trim at the hem
    e = x_extent(p, 1380)
    for i in range(16):
        x = e[0] + 12 + i * (e[1] - e[0] - 24) / 15
        u = (x - CX) / ((e[1] - e[0]) / 2)
        y = 1384 + 12 * (1 - u * u)
        d.circle(x, y, 5, fill="#ffffff", op=0.9)
    belt(d, 728, "#ffffff", h=16, bow=(560, 738))
    d.line([(512, 545), (532, 536), (560, 533), (590, 538)], lighter(fab.c, 0.5), 3, op=0.6)
    return d


def dress_navy_polka():
    d = Drawing()
    fab = Fabric("#23336e", sheen=0.2)
    ol = dress_outline("round", 1580, [(582, 735), (640, 880), (668, 1060), (676, 1126), (712, 1320),
                                        (730, 1580)])
    p = _dense_closed(ol)
    sl = [_dense_closed(sleeve(560, puff=14)), _dense_closed(mirror(sleeve(560, puff=14)))]
    draw_parts(d, [p] + sl, fab)
    for s in sl + [p]:
        dots(d, s, "#ffffff", r=5.5, gap=38)
    folds(d, p, 760, 1580, darker(fab.c, 0.4), xs=(-0.7, -0.35, 0, 0.35, 0.7), op=0.45)
    # Peter Pan collar
    for s in (1, -1):
        c = [(CX, 428), (CX + s * 20, 426), (CX + s * 42, 414), (CX + s * 58, 428), (CX + s * 52, 458),
             (CX + s * 26, 466), (CX + s * 4, 448)]
        d.shape(c, fill="#ffffff", stroke="#9aa6c8", sw=2)
    belt(d, 726, "#c8243a", h=16)
    # sleeve hems
    for s in (1, -1):
        y = 556
        a = (CX + s * (rig.arm_in(y) - 8 - CX), y)
        b = (CX + s * (rig.arm_out(y) + 8 + 6 - CX), y)
        d.line([a, b], "#ffffff", 5)
    return d


def dress_emerald_wrap():
    d = Drawing()
    fab = Fabric("#13a06f", sheen=0.22)
    ol = dress_outline("deepv", 1480, [(582, 735), (636, 880), (666, 1060), (674, 1126), (696, 1300),
                                        (704, 1480)], sag=6)
    p = _dense_closed(ol)
    sl = [_dense_closed(sleeve(850, ease=6, flare=10)), _dense_closed(mirror(sleeve(850, ease=6, flare=10)))]
    draw_parts(d, [p] + sl, fab)
    # wrap lines: the crossing bodice and the overlapping skirt edge
    d.line([(452, 428), (476, 520), (500, 600), (540, 680), (580, 736)], darker(fab.c, 0.35), 2.6)
    d.line([(588, 760), (600, 960), (620, 1200), (650, 1470)], darker(fab.c, 0.35), 2.6)
    d.line([(596, 780), (606, 980), (626, 1220)], lighter(fab.c, 0.35), 3, op=0.5)
    folds(d, p, 780, 1480, darker(fab.c, 0.3), xs=(-0.65, -0.3, 0.05, 0.35))
    belt(d, 724, darker(fab.c, 0.1), h=16)
    # tie at the side
    d.shape([(588, 736), (608, 790), (598, 880), (586, 884), (590, 790)], fill=darker(fab.c, 0.05),
            stroke=fab.line, sw=2)
    d.shape([(592, 740), (628, 780), (640, 860), (628, 864), (614, 790)], fill=darker(fab.c, 0.1),
            stroke=fab.line, sw=2)
    for s in (1, -1):
        y = 846
        d.line([(CX + s * (rig.arm_in(y) - 10 - CX), y + 4), (CX + s * (rig.arm_out(y) + 18 - CX), y - 2)],
               darker(fab.c, 0.3), 2.4)
    return d


def dress_lilac_tiered():
    d = Drawing()
    fab = Fabric("#b48ee8", sheen=0.2)
    ol = dress_outline("square", 1960, [(582, 735), (632, 880), (664, 1060), (674, 1126), (700, 1400),
                                         (720, 1700), (736, 1960)], sag=10)
    p = _dense_closed(ol)
    draw_parts(d, [p], fab)
    # tier seams with gathered ruffles
    for y in (1140, 1540):
        e = x_extent(p, y)
        pts = []
        for i in range(25):
            t = i / 24
            x = e[0] + 3 + (e[1] - e[0] - 6) * t
            u = (x - CX) / ((e[1] - e[0]) / 2)
            pts.append((x, y + 10 * (1 - u * u) + (3 if i % 2 else 0)))
        d.line(pts, darker(fab.c, 0.35), 2.6, smooth_it=False)
        d.line([(x, yy + 4) for (x, yy) in pts], lighter(fab.c, 0.5), 2, op=0.6, smooth_it=False)
    folds(d, p, 760, 1140, darker(fab.c, 0.25), xs=(-0.5, 0, 0.5))
    folds(d, p, 1150, 1540, darker(fab.c, 0.25), xs=(-0.7, -0.35, 0, 0.35, 0.7))
    folds(d, p, 1550, 1960, darker(fab.c, 0.25), xs=(-0.8, -0.5, -0.2, 0.2, 0.5, 0.8))
    d.line([(454, 500), (546, 500)], lighter(fab.c, 0.5), 3, op=0.7)
    e = x_extent(p, 734)
    d.line([(e[0] + 3, 731), (CX, 736), (e[1] - 3, 731)], darker(fab.c, 0.3), 2.4)
    return d


def dress_lbd():
    d = Drawing()
    fab = Fabric("#26222e", sheen=0.28, shade=0.1)
    ol = dress_outline("scoop", 1180, [(580, 735), (630, 880), (652, 1060), (660, 1180)], sag=8, ease=3)
    p = _dense_closed(ol)
    draw_parts(d, [p], fab)
    sheen(d, p, 540, 1150, 0.72, lighter(fab.c, 0.4), 5, op=0.4, f1=0.76)
    sheen(d, p, 540, 760, 0.22, lighter(fab.c, 0.3), 4, op=0.3)
    folds(d, p, 900, 1180, lighter(fab.c, 0.3), xs=(-0.5, 0.05, 0.45), op=0.35)
    # pearl trim along the neckline
    for i in range(11):
        t = i / 10
        x = 452 + 96 * t
        y = 494 - 70 * ((x - CX) / 50) ** 2 * 0.0 + 0
        e = [(500, 494), (522, 490), (541, 472), (551, 446)]
    for (x, y) in [(458, 446), (462, 466), (476, 484), (490, 492), (500, 494), (510, 492), (524, 484),
                   (538, 466), (542, 446)]:
        d.circle(x, y, 4.5, fill="#fbf5ee", stroke="#c8b8b0", sw=1)
    return d


def dress_gingham():
    d = Drawing()
    fab = Fabric("#ffe066", sheen=0.15)
    ol = dress_outline("square", 1420, [(580, 735), (636, 880), (666, 1060), (674, 1126), (704, 1300),
                                         (716, 1420)])
    p = _dense_closed(ol)
    sl = [_dense_closed(sleeve(540, puff=16)), _dense_closed(mirror(sleeve(540, puff=16)))]
    draw_parts(d, [p] + sl, fab)
    band = "#f2a300"
    for s in [p] + sl:
        x0, y0, x1, y1 = bbox(s)
        hstripes(d, s, band, y0 + 6, y1, 36, 16, op=0.45)
        vstripes(d, s, band, x0 + 4, x1, 36, 16, op=0.45)
    folds(d, p, 760, 1420, darker(fab.c, 0.35), xs=(-0.65, -0.3, 0.05, 0.4, 0.7))
    d.line([(454, 500), (546, 500)], "#ffffff", 5)
    belt(d, 726, "#ffffff", h=14)
    for s in (1, -1):
        d.circle(CX + s * 0, 512, 0, fill="none")
    return d


def dress_rose_gown():
    d = Drawing()
    fab = Fabric("#f27ca6", sheen=0.3)
    right = [(500, 512, "c"), (560, 496), (620, 492), (664, 494, "c"), (686, 500), (690, 534, "c"),
             (662, 532), (630, 536), (618, 556)]
    side = side_seam(570, 2030, ease=3, flare=_flare([(580, 735), (630, 880), (632, 1060), (620, 1300),
                                                      (622, 1500), (668, 1750), (740, 2030)]))
    right += side
    hem = hem_curve(2 * CX - side[-1][0], side[-1][0], 2030, sag=8, n=12)
    right += hem[1:7]
    right[-1] = (CX, right[-1][1], "c")
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], fab)
    # the off-shoulder band
    d.shape([(310, 494), (CX, 514), (690, 494), (690, 532), (CX, 548), (310, 532)], fill=lighter(fab.c, 0.1),
            stroke=fab.line, sw=2.4)
    folds(d, p, 1500, 2030, darker(fab.c, 0.3), xs=(-0.75, -0.4, -0.1, 0.2, 0.5, 0.8), spread=1.0)
    folds(d, p, 1550, 2030, lighter(fab.c, 0.45), xs=(-0.58, -0.25, 0.35, 0.65), width=3, op=0.4)
    sheen(d, p, 580, 1450, 0.7, lighter(fab.c, 0.45), 5, op=0.35)
    d.shape([(CX, 548), (CX + 18, 570), (CX, 592), (CX - 18, 570)], fill="#fff3f8", stroke=fab.line, sw=1.5)
    return d


def dress_floral_mini():
    d = Drawing()
    fab = Fabric("#fdf8f2", outline="#b8a89c", sheen=0.05, shade=0.08)
    ol = dress_outline("halter", 1200, [(580, 735), (640, 880), (668, 1060), (676, 1126), (690, 1200)],
                       sag=8, hem_wave=4, waves=8)
    p = _dense_closed(ol)
    draw_parts(d, [p], fab)

    cols = ["#ff7eb0", "#7ab8ff", "#ffb45a"]

    def petals(k):
        def f(d2, x, y):
            if int(x * 7 + y * 3) % 3 == k:
                flower(d2, x, y, 13, cols[k], rot=(x + y) * 0.05, part="petals")
        return f

    def leaf(d2, x, y):
        d2.shape([(x + 10, y + 6), (x + 24, y + 2), (x + 18, y + 14)], fill="#5cb86a", op=0.9)

    def centre(d2, x, y):
        flower(d2, x, y, 13, None, center="#ffe38a", part="center")
    dots(d, p, None, r=14, gap=60, shape=[leaf, petals(0), petals(1), petals(2), centre], margin=-4)
    folds(d, p, 900, 1200, "#c8b8ac", xs=(-0.6, -0.2, 0.2, 0.6), op=0.5)
    belt(d, 728, "#ff7eb0", h=14)
    return d


# ---------------------------------------------------------------- theme dresses

def dress_beach():
    d = Drawing()
    suit = Fabric("#16b0c0", sheen=0.25)
    right = [(500, 540, "c"), (520, 526), (548, 506), (556, 424, "c")] + TANK + \
        side_seam(540, 900, ease=2, step=20)[1:] + [(618, 930), (580, 990), (540, 1040), (512, 1064), (500, 1066, "c")]
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], suit)

    def leaf(d2, x, y):
        d2.shape([(x - 10, y + 10), (x - 2, y - 12), (x + 12, y - 16), (x + 6, y + 4)], fill="#fff07a", op=0.85)
    dots(d, p, None, r=10, gap=46, shape=leaf)
    d.line([(CX, 540), (CX, 700)], darker(suit.c, 0.3), 2, op=0.5)
    # sarong knotted at the left hip, falling to the knee
    sar = Fabric("#ff8a5c", sheen=0.2)
    sr = [(360, 900), (470, 918), (560, 916), (628, 900), (634, 960), (640, 1100), (652, 1300),
          (640, 1440), (560, 1400), (480, 1300), (420, 1180), (384, 1060)]
    sp = _dense_closed(sr)
    d.path(poly(sp), sp, sar.fill(d), sar.line, 2.4, op=0.92)
    hstripes(d, sp, "#ffd56a", 1000, 1450, 60, 10, op=0.6)
    for (a, b) in [((400, 930), (430, 1160)), ((480, 930), (520, 1280)), ((560, 930), (600, 1360)),
                   ((620, 980), (636, 1380))]:
        d.line([a, ((a[0] + b[0]) / 2 + 8, (a[1] + b[1]) / 2), b], darker(sar.c, 0.25), 2.2, op=0.5)
    knot = [(350, 880), (380, 870), (396, 900), (378, 930), (350, 920)]
    d.shape(knot, fill=darker(sar.c, 0.05), stroke=sar.line, sw=2)
    d.shape([(356, 916), (372, 924), (352, 1060), (330, 1040)], fill=sar.c, stroke=sar.line, sw=2)
    d.shape([(372, 920), (388, 924), (392, 1010), (376, 1000)], fill=lighter(sar.c, 0.1), stroke=sar.line, sw=2)
    return d


def dress_saree():
    d = Drawing()
    blouse = Fabric("#f2b632", sheen=0.35)
    silk = Fabric("#d0207a", sheen=0.3)
    gold = "#f4c542"
    # short-sleeved blouse ending under the bust
    bl = [(500, 500, "c"), (526, 494), (544, 470), (551, 424, "c")] + TANK + \
        side_seam(527, 640, ease=3)[1:] + [(560, 652), (500, 656, "c")]
    bp = _dense_closed(symmetric(bl))
    sl = [_dense_closed(sleeve(600, ease=5)), _dense_closed(mirror(sleeve(600, ease=5)))]
    draw_parts(d, [bp] + sl, blouse)
    # the pleated skirt from the waist to the floor
    sk = [(500, 760, "c"), (580, 754)] + side_seam(770, 2020, ease=6, flare=_flare(
        [(584, 760), (636, 900), (640, 1100), (640, 1400), (652, 1700), (676, 2020)]))
    hem = hem_curve(2 * CX - sk[-1][0], sk[-1][0], 2020, sag=8, n=12)
    sk += hem[1:7]
    sk[-1] = (CX, sk[-1][1], "c")
    skp = _dense_closed(symmetric(sk))
    draw_parts(d, [skp], silk)
    # pleats fanning from the waist on the front
    for i in range(-3, 4):
        d.line([(CX - 30 + i * 7, 800), (CX - 40 + i * 22, 1400), (CX - 48 + i * 34, 2010)], darker(silk.c, 0.3),
               2.2, op=0.6)
    hstripes(d, skp, gold, 1975, 2040, 100, 34, op=0.95)
    # the pallu across the body from the right hip over the left shoulder
    pallu = [(404, 760), (470, 700), (552, 600), (610, 520), (642, 452, "c"), (680, 470), (676, 520),
             (640, 620), (600, 760), (560, 880), (470, 900), (420, 850)]
    pp = _dense_closed(pallu)
    draw_piece(d, pp, silk)
    d.line([(410, 840), (470, 760), (550, 660), (616, 560), (664, 470)], gold, 10, op=0.95)
    d.line([(460, 892), (560, 870), (604, 760), (646, 620), (672, 520)], gold, 8, op=0.9)
    for (a, b) in [((440, 820), (640, 490)), ((500, 840), (650, 560)), ((540, 850), (640, 640))]:
        d.line([a, ((a[0] + b[0]) / 2 + 6, (a[1] + b[1]) / 2), b], darker(silk.c, 0.3), 2, op=0.5)

    def butti(d2, x, y):
        d2.shape(star_pts(x, y, 6, 2.6, 4), fill=gold, sharp=True)
    dots(d, skp, None, r=6, gap=70, shape=butti, y0=1050, y1=1950)
    dots(d, pp, None, r=6, gap=44, shape=butti)
    return d


def dress_cruise():
    d = Drawing()
    fab = Fabric("#1d2f73", sheen=0.32)
    right = [(500, 560, "c"), (560, 520), (604, 470), (628, 436, "c"), (654, 452), (640, 500), (618, 540)]
    side = side_seam(560, 2030, ease=3, flare=_flare([(580, 735), (632, 880), (640, 1060), (646, 1300),
                                                      (664, 1600), (706, 2030)]))
    right += side
    hem = hem_curve(2 * CX - side[-1][0], side[-1][0], 2030, sag=8, n=12)
    right += hem[1:7]
    right[-1] = (CX, right[-1][1], "c")
    left = mirror(list(reversed(right)))
    # strapless on the left
    left_side = [(p[0], p[1]) for p in left if p[1] >= 560]
    outline = right + [(CX - 8, 2038)] + [p for p in left_side if p[1] > 600][::1]
    left_edge = side_seam(556, 2030, ease=3, flare=_flare([(580, 735), (632, 880), (640, 1060), (646, 1300),
                                                           (664, 1600), (706, 2030)]))
    left_edge = mirror(left_edge)
    full = right + list(reversed(left_edge)) + [(440, 548), (470, 548)]
    p = _dense_closed([q for q in right] + hem_curve(CX - (side[-1][0] - CX), CX, 2030, 8, 6)[1:] +
                      list(reversed(left_edge))[1:] + [(384, 546, "c"), (440, 540), (480, 548)])
    draw_parts(d, [p], fab)
    # slit and sheen
    d.line([(560, 1500), (572, 1800), (586, 2030)], darker(fab.c, 0.4), 2.6)
    sheen(d, p, 620, 1500, 0.66, lighter(fab.c, 0.4), 6, op=0.35)
    sheen(d, p, 700, 1950, 0.2, lighter(fab.c, 0.3), 4, op=0.3)
    # a jewelled clasp at the shoulder and a silver waist band
    d.shape(star_pts(632, 448, 12, 5, 6), fill="#e8eef8", stroke="#8a96b0", sw=1.5, sharp=True)
    belt(d, 730, "#cfd6e6", h=12)
    return d


def dress_wedding():
    d = Drawing()
    fab = Fabric("#fbf9f6", outline="#bdb4b8", sheen=0.05, shade=0.09)
    ol = dress_outline("sweetheart", 2040, [(580, 735), (640, 880), (668, 1060), (676, 1126), (760, 1400),
                                             (820, 1700), (850, 2040)], sag=16)
    p = _dense_closed(ol)
    draw_parts(d, [p], fab)
    # lace scallops on the bodice and hem
    for y in (600, 650):
        e = x_extent(p, y)
        n = 7
        for i in range(n):
            x = e[0] + 10 + i * (e[1] - e[0] - 20) / (n - 1)
            d.line([(x - 8, y), (x, y + 8), (x + 8, y)], "#d8d0d4", 2)
    e = x_extent(p, 2010)
    for i in range(22):
        x = e[0] + 14 + i * (e[1] - e[0] - 28) / 21
        u = (x - CX) / ((e[1] - e[0]) / 2)
        y = 2010 + 16 * (1 - u * u)
        d.circle(x, y, 8, fill="none", stroke="#d8d0d4", sw=2)
    folds(d, p, 780, 2040, "#d6ced2", xs=(-0.8, -0.55, -0.3, -0.05, 0.2, 0.45, 0.7), op=0.6, width=2.6)
    folds(d, p, 800, 2040, "#ffffff", xs=(-0.68, -0.42, -0.18, 0.08, 0.33, 0.58), op=0.9, width=4)
    belt(d, 728, "#f0e4d8", h=14)
    for i in range(5):
        d.shape(star_pts(CX - 40 + i * 20, 735, 5, 2, 4), fill="#d8c8ff", sharp=True)
    return d


def dress_sequin():
    d = Drawing()
    fab = Fabric("#aab2c6", sheen=0.4)
    ol = dress_outline("deepv", 2030, [(578, 735), (628, 880), (636, 1060), (638, 1300), (650, 1600),
                                        (680, 2030)], sag=8, ease=3)
    p = _dense_closed(ol)
    for s in (1, -1):
        d.line([(CX + s * 51, 424), (CX + s * 70, 440)], fab.line, 6)
    draw_parts(d, [p], fab)
    # sequins: rows of light and dark discs, drawn colour by colour
    from garment import dist_to_edge
    x0, y0, x1, y1 = bbox(p)
    cols = ["#ffffff", "#d6dcea", "#8e97ae", "#eef2fb"]
    runs = {c: [] for c in cols}
    row = 0
    y = y0 + 10
    while y < y1:
        x = x0 + (13 if row % 2 else 0)
        while x < x1:
            if inside(p, x, y) and dist_to_edge(p, x, y) > 6:
                runs[cols[(int(x / 26) + row) % 4]].append((x, y))
            x += 26
        y += 23
        row += 1
    # each sequin a small diamond: four straight edges rasterize far quicker than a disc's arcs
    for c in cols:
        if runs[c]:
            path = "".join("M%d %dl6 6l-6 6l-6-6Z" % (round(x), round(y - 6)) for (x, y) in runs[c])
            d.path(path, [(x, y) for (x, y) in runs[c]], fill=c, op=0.85)
    d.line([(560, 1400), (574, 1700), (590, 2030)], darker(fab.c, 0.45), 3)
    for (x, y, r) in [(470, 560, 9), (540, 700, 7), (452, 900, 8), (556, 1120, 10), (470, 1320, 7), (540, 1560, 9),
                      (450, 1780, 8), (530, 1950, 7)]:
        d.shape(star_pts(x, y, r, r * 0.28, 4), fill="#ffffff", op=0.95, sharp=True)
    return d


def dress_trench():
    d = Drawing()
    fab = Fabric("#c89a62", sheen=0.18)
    ol = dress_outline("round", 1440, [(588, 735), (640, 880), (664, 1060), (670, 1126), (690, 1300),
                                        (700, 1440)], ease=8, sag=8)
    p = _dense_closed(ol)
    sl = [_dense_closed(sleeve(978, ease=8)), _dense_closed(mirror(sleeve(978, ease=8)))]
    draw_parts(d, [p] + sl, fab)
    # lapels and collar
    for s in (1, -1):
        lap = [(CX, 560), (CX + s * 40, 430), (CX + s * 52, 410), (CX + s * 84, 436), (CX + s * 70, 470),
               (CX + s * 50, 470), (CX + s * 20, 560)]
        d.shape(lap, fill=lighter(fab.c, 0.08), stroke=fab.line, sw=2.2)
    d.shape([(CX - 40, 430), (CX, 560), (CX + 40, 430)], fill="#f6efe4", stroke="#b8a890", sw=1.6)
    # double-breasted buttons
    for y in (600, 660):
        for x in (468, 532):
            d.circle(x, y, 7, fill="#5a3a22", stroke="#3a2414", sw=1.5)
    for y in (830, 900, 970):
        d.circle(530, y, 6, fill="#5a3a22")
    d.line([(520, 760), (530, 1000), (540, 1430)], darker(fab.c, 0.3), 2.4)
    belt(d, 722, darker(fab.c, 0.12), h=22, buckle="#4a3018")
    d.shape([(540, 744), (560, 790), (552, 850), (540, 846), (546, 790)], fill=darker(fab.c, 0.12),
            stroke=fab.line, sw=2)
    for s in (1, -1):
        y = 960
        d.line([(CX + s * (rig.arm_in(y) - 12 - CX), y), (CX + s * (rig.arm_out(y) + 12 - CX), y - 4)],
               darker(fab.c, 0.3), 6)
    folds(d, p, 800, 1440, darker(fab.c, 0.28), xs=(-0.6, -0.25, 0.55))
    return d


def dress_tutu():
    d = Drawing()
    fab = Fabric("#ff6fb0", sheen=0.3)
    bod = [(500, 556, "c"), (512, 541), (532, 529), (560, 527), (590, 533), (616, 547, "c")] + \
        side_seam(547, 760, ease=3)[1:] + [(540, 770), (500, 772, "c")]
    bp = _dense_closed(symmetric(bod))
    straps(d, fab, width=4)
    # tulle layers: three scalloped, half-transparent skirts
    layers = [("#ffc2dc", 1260, 205), ("#ff9cc8", 1230, 190), ("#ffb6d6", 1190, 172)]
    for (c, hem, half) in layers:
        pts = [(CX, 752, "c"), (CX + 90, 750)]
        ctrl = [(CX + 100, 760), (CX + half * 0.75, 900), (CX + half, 1080), (CX + half + 10, hem)]
        side = sample_spline(ctrl, closed=False, per_seg=8)
        side = [(min(x, rig.hand_in(y) - 4) if y < 1126 else x, y) for (x, y) in side]
        pts += side
        xr = side[-1][0]
        for i in range(1, 13):
            t = i / 12
            x = xr + (CX - xr) * t
            u = (x - CX) / (xr - CX)
            y = hem + 8 * (1 - u * u) + (10 if i % 2 else -4)
            pts.append((x, y))
        pts[-1] = (CX, pts[-1][1], "c")
        sp = _dense_closed(symmetric(pts))
        tf = Fabric(c, outline=outline_of(c), sheen=0.25)
        d.path(poly(sp), sp, tf.fill(d), tf.line, 2.2, op=0.9)
        folds(d, sp, 800, hem, lighter(c, 0.5), xs=(-0.6, -0.2, 0.2, 0.6), op=0.5, width=3)
    draw_parts(d, [bp], fab)
    for (x, y) in [(470, 600), (520, 640), (540, 580), (480, 690), (560, 700), (440, 650), (510, 560)]:
        d.shape(star_pts(x, y, 6, 2.4, 4), fill="#ffffff", op=0.9, sharp=True)
    belt(d, 742, "#ffffff", h=14, bow=(CX, 749))
    return d


def dress_fringe():
    d = Drawing()
    fab = Fabric("#c98a4b", sheen=0.2)
    ol = dress_outline("v", 1180, [(580, 735), (630, 880), (654, 1060), (662, 1180)], sag=8, ease=4)
    p = _dense_closed(ol)
    sl = [_dense_closed(sleeve(760, ease=6, flare=34)), _dense_closed(mirror(sleeve(760, ease=6, flare=34)))]
    draw_parts(d, [p] + sl, fab)
    fr = darker(fab.c, 0.18)
    hi = lighter(fab.c, 0.3)
    # fringes: the yoke, the hem and the sleeves
    for (y, y2, xs) in [(560, 640, range(440, 564, 8)), (1120, 1300, range(346, 660, 9))]:
        for x in xs:
            e = x_extent(p, y)
            if e and e[0] + 4 < x < e[1] - 4:
                d.line([(x, y), (x + 2, (y + y2) / 2), (x - 1, y2)], fr, 3)
                d.line([(x + 3, y), (x + 5, (y + y2) / 2), (x + 2, y2 - 6)], hi, 1.4, op=0.6)
    d.line([(430, 560), (500, 566), (570, 560)], darker(fab.c, 0.3), 3)
    for s in (1, -1):
        for k in range(9):
            y0 = 740
            x = CX + s * (rig.arm_in(y0) - 10 + k * 8 - CX)
            d.line([(x, y0), (x + s * 4, y0 + 60), (x + s * 2, y0 + 110)], fr, 3)
    # a turquoise concho belt
    belt(d, 730, "#8a5a32", h=12)
    for x in (450, 500, 550):
        d.circle(x, 737, 8, fill="#c0c8d0", stroke="#7a8088", sw=1.5)
        d.circle(x, 737, 3.5, fill="#2ec4b6")
    return d


def dress_cherry():
    d = Drawing()
    fab = Fabric("#fff7ec", outline="#c8b49c", sheen=0.05, shade=0.08)
    ol = dress_outline("sweetheart", 1400, [(580, 735), (636, 880), (666, 1060), (674, 1126), (708, 1300),
                                             (720, 1400)])
    p = _dense_closed(ol)
    straps(d, Fabric("#e02a3c"), width=6)
    draw_parts(d, [p], fab)

    def stem(d2, x, y):
        d2.line([(x - 6, y + 4), (x, y - 14), (x + 8, y + 2)], "#3a7a2a", 1.8)

    def leaf(d2, x, y):
        d2.shape([(x, y - 14), (x + 10, y - 20), (x + 12, y - 12)], fill="#4cae4c")

    def c1(d2, x, y):
        d2.circle(x - 6, y + 8, 7, fill="#e02a3c")

    def c2(d2, x, y):
        d2.circle(x + 8, y + 6, 7, fill="#d01e32")

    def shine(d2, x, y):
        d2.circle(x - 8, y + 5, 2, fill="#ffffff", op=0.8)
    dots(d, p, None, r=14, gap=58, shape=[stem, leaf, c1, c2, shine], margin=2)
    folds(d, p, 780, 1400, "#d8c8b0", xs=(-0.65, -0.3, 0.05, 0.4, 0.7), op=0.6)
    belt(d, 728, "#e02a3c", h=16, bow=(440, 738))
    e = x_extent(p, 1392)
    hem = [(x, y + 0) for (x, y) in hem_curve(e[0] + 6, e[1] - 6, 1390, sag=12, n=14)]
    d.line(hem, "#e02a3c", 5)
    return d


def dress_lehenga():
    d = Drawing()
    red = Fabric("#c8102e", sheen=0.25)
    gold = "#f4c542"
    bl = [(500, 490, "c"), (526, 486), (544, 466), (551, 424, "c")] + TANK + \
        side_seam(527, 650, ease=3)[1:] + [(560, 662), (500, 666, "c")]
    bp = _dense_closed(symmetric(bl))
    sl = [_dense_closed(sleeve(620, ease=5)), _dense_closed(mirror(sleeve(620, ease=5)))]
    draw_parts(d, [bp] + sl, red)
    for s in sl:
        x0, y0, x1, y1 = bbox(s)
    for s in (1, -1):
        y = 612
        d.line([(CX + s * (rig.arm_in(y) - 8 - CX), y), (CX + s * (rig.arm_out(y) + 8 - CX), y - 2)], gold, 7)
    d.line([(456, 476), (476, 488), (500, 492), (524, 488), (544, 476)], gold, 5)
    d.line([(400, 656), (500, 666), (600, 656)], gold, 6)
    sk = [(500, 750, "c"), (580, 746)] + side_seam(760, 2040, ease=6, flare=_flare(
        [(586, 750), (648, 880), (672, 1060), (678, 1126), (770, 1400), (840, 1700), (872, 2040)]))
    hem = hem_curve(2 * CX - sk[-1][0], sk[-1][0], 2040, sag=16, n=12)
    sk += hem[1:7]
    sk[-1] = (CX, sk[-1][1], "c")
    skp = _dense_closed(symmetric(sk))
    draw_parts(d, [skp], red)
    # panels, gold border and motifs
    for f in (-0.75, -0.45, -0.15, 0.15, 0.45, 0.75):
        d.line([(CX + f * 80, 770), (CX + f * 230, 1300), (CX + f * 360, 2030)], darker(red.c, 0.35), 2.4, op=0.6)
    hstripes(d, skp, gold, 1950, 2060, 200, 46, op=0.95)
    hstripes(d, skp, "#ff4a6a", 1968, 2060, 200, 8, op=0.9)

    def petals(d2, x, y):
        flower(d2, x, y, 11, gold, n=5, part="petals")

    def centre(d2, x, y):
        flower(d2, x, y, 11, None, center="#ff4a6a", part="center")
    dots(d, skp, None, r=12, gap=136, shape=[petals, centre], y0=820, y1=1900)
    belt(d, 742, gold, h=16)
    # sheer dupatta over the right shoulder (left of the picture) falling to the floor
    dup = [(330, 450), (372, 432), (410, 470), (408, 700), (392, 1000), (380, 1400), (372, 1800), (330, 2000),
           (280, 1960), (300, 1600), (300, 1200), (296, 800), (300, 520)]
    dp = _dense_closed(dup)
    d.path(poly(dp), dp, "#ff5a7a", "#b8102e", 2, op=0.55)
    d.line([(300, 1960), (330, 2000), (372, 1800)], gold, 6, op=0.95)
    d.line([(408, 470), (406, 700), (392, 1000), (380, 1400), (372, 1800)], gold, 5, op=0.9)
    return d


DRESSES = [dress_coral, dress_navy_polka, dress_emerald_wrap, dress_lilac_tiered, dress_lbd, dress_gingham,
           dress_rose_gown, dress_floral_mini]
THEME_DRESSES = {"beach": dress_beach, "indianGlam": dress_saree, "cruiseDinner": dress_cruise,
                 "westernWedding": dress_wedding, "nightGlam": dress_sequin, "cityTour": dress_trench,
                 "birthdayBash": dress_tutu, "musicFestival": dress_fringe, "summerPicnic": dress_cherry,
                 "indianWedding": dress_lehenga}


# ---------------------------------------------------------------- tops

def _top_outline(neck, hem, ease=6, sag=6, loose=None):
    return dress_outline(neck, hem, loose, ease=ease, sag=sag)


def top_breton():
    d = Drawing()
    fab = Fabric("#fbfbf8", outline="#9aa0b4", sheen=0.04, shade=0.08)
    p = _dense_closed(_top_outline("boat", 880, ease=7))
    sl = [_dense_closed(sleeve(820, ease=7)), _dense_closed(mirror(sleeve(820, ease=7)))]
    draw_parts(d, [p] + sl, fab)
    for s in [p] + sl:
        hstripes(d, s, "#1f2d6b", 470, 900, 34, 13)
    for s in (1, -1):
        y = 810
        d.line([(CX + s * (rig.arm_in(y) - 9 - CX), y), (CX + s * (rig.arm_out(y) + 9 - CX), y - 2)], "#9aa0b4", 2)
    return d


def top_silk_blouse():
    d = Drawing()
    fab = Fabric("#f7c6cf", sheen=0.3)
    p = _dense_closed(_top_outline("v", 880, ease=8))
    sl = [_dense_closed(sleeve(960, ease=9, flare=8)), _dense_closed(mirror(sleeve(960, ease=9, flare=8)))]
    draw_parts(d, [p] + sl, fab)
    for s in (1, -1):
        y = 940
        cuff = [(CX + s * (rig.arm_in(y) - 12 - CX), y), (CX + s * (rig.arm_out(y) + 16 - CX), y - 4),
                (CX + s * (rig.arm_out(y + 34) + 12 - CX), y + 30), (CX + s * (rig.arm_in(y + 34) - 10 - CX), y + 34)]
        d.shape(cuff, fill=lighter(fab.c, 0.2), stroke=fab.line, sw=2, sharp=True)
        # drapes on the sleeves
        d.line([(CX + s * 178, 560), (CX + s * 186, 700), (CX + s * 196, 860)], lighter(fab.c, 0.5), 3, op=0.6)
    # the bow at the neck
    bx, by = CX, 552
    for s in (1, -1):
        d.shape([(bx, by), (bx + s * 34, by - 18), (bx + s * 40, by + 2), (bx + s * 30, by + 16)],
                fill=lighter(fab.c, 0.12), stroke=fab.line, sw=2)
        d.shape([(bx + s * 2, by + 6), (bx + s * 14, by + 80), (bx + s * 26, by + 74), (bx + s * 10, by + 4)],
                fill=lighter(fab.c, 0.08), stroke=fab.line, sw=2)
    d.circle(bx, by, 8, fill=lighter(fab.c, 0.2), stroke=fab.line, sw=2)
    for y in (620, 700, 780, 850):
        d.circle(CX, y, 4.5, fill="#ffffff", stroke=fab.line, sw=1)
    sheen(d, p, 600, 870, 0.7, lighter(fab.c, 0.5), 4, op=0.5)
    return d


def top_mint_crop():
    d = Drawing()
    fab = Fabric("#9ee6c8", sheen=0.2)
    p = _dense_closed(_top_outline("square", 690, ease=4, sag=4))
    draw_parts(d, [p], fab)
    # ribbed texture
    vstripes(d, p, darker(fab.c, 0.12), 400, 600, 14, 4, op=0.6)
    d.line([(454, 500), (546, 500)], lighter(fab.c, 0.5), 3)
    return d


def top_plaid_shirt():
    d = Drawing()
    fab = Fabric("#d62e3a", sheen=0.12)
    p = _dense_closed(_top_outline("round", 900, ease=9))
    sl = [_dense_closed(sleeve(760, ease=9)), _dense_closed(mirror(sleeve(760, ease=9)))]
    draw_parts(d, [p] + sl, fab)
    for s in [p] + sl:
        x0, y0, x1, y1 = bbox(s)
        hstripes(d, s, "#1e1a2a", y0 + 10, y1, 60, 18, op=0.55)
        vstripes(d, s, "#1e1a2a", x0 + 8, x1, 60, 18, op=0.55)
        hstripes(d, s, "#ffffff", y0 + 40, y1, 60, 3, op=0.6)
        vstripes(d, s, "#ffffff", x0 + 38, x1, 60, 3, op=0.6)
    # collar, placket, buttons, rolled cuffs
    for s in (1, -1):
        col = [(CX, 432), (CX + s * 30, 404), (CX + s * 46, 402), (CX + s * 64, 432), (CX + s * 30, 462)]
        d.shape(col, fill=fab.c, stroke=fab.line, sw=2.2)
        y = 730
        cuff = [(CX + s * (rig.arm_in(y) - 12 - CX), y), (CX + s * (rig.arm_out(y) + 13 - CX), y - 2),
                (CX + s * (rig.arm_out(y + 34) + 12 - CX), y + 34), (CX + s * (rig.arm_in(y + 34) - 11 - CX), y + 36)]
        d.shape(cuff, fill="#e8e0d8", stroke="#9a8a80", sw=2, sharp=True)
        pocket = [(CX + s * 40, 560), (CX + s * 88, 560), (CX + s * 88, 610), (CX + s * 64, 620), (CX + s * 40, 610)]
        d.shape(pocket, fill="none", stroke="#1e1a2a", sw=2, sharp=True, op=0.6)
    d.line([(CX, 440), (CX, 900)], darker(fab.c, 0.4), 2.4)
    for y in (480, 560, 640, 720, 800):
        d.circle(CX + 8, y, 4.5, fill="#f4ece0", stroke="#8a7a70", sw=1)
    return d


def top_knit_sweater():
    d = Drawing()
    fab = Fabric("#c7b3ec", sheen=0.15)
    p = _dense_closed(_top_outline("round", 910, ease=14))
    sl = [_dense_closed(sleeve(975, ease=12)), _dense_closed(mirror(sleeve(975, ease=12)))]
    draw_parts(d, [p] + sl, fab)
    rib = darker(fab.c, 0.2)
    # cable knit
    for x in (440, 500, 560):
        y = 470
        while y < 860:
            d.line([(x - 10, y), (x, y + 14), (x + 10, y)], rib, 2.4, op=0.6)
            d.line([(x - 10, y + 14), (x, y + 28), (x + 10, y + 14)], lighter(fab.c, 0.4), 2, op=0.6)
            y += 28
    for x in (470, 530):
        d.line([(x, 460), (x, 880)], rib, 2, op=0.4)
    # hem band, cuffs and neck rib
    e = x_extent(p, 872)
    band = [(e[0] + 1, 872), (e[1] - 1, 872), (e[1] - 1, 912), (CX, 918), (e[0] + 1, 912)]
    d.shape(band, fill=darker(fab.c, 0.06), stroke=fab.line, sw=2, sharp=True)
    vstripes(d, band, rib, e[0] + 6, e[1], 10, 3, op=0.5)
    for s in (1, -1):
        y = 940
        cuff = [(CX + s * (rig.arm_in(y) - 14 - CX), y), (CX + s * (rig.arm_out(y) + 16 - CX), y - 4),
                (CX + s * (rig.arm_out(y + 36) + 13 - CX), y + 34), (CX + s * (rig.arm_in(y + 36) - 12 - CX), y + 36)]
        d.shape(cuff, fill=darker(fab.c, 0.06), stroke=fab.line, sw=2, sharp=True)
    d.shape([(466, 420), (CX, 434), (534, 420), (540, 406), (CX, 418), (460, 406)], fill=darker(fab.c, 0.08),
            stroke=fab.line, sw=2)
    return d


def top_halter():
    d = Drawing()
    fab = Fabric("#25212c", sheen=0.3, shade=0.1)
    p = _dense_closed(_top_outline("halter", 770, ease=4, sag=4))
    draw_parts(d, [p], fab)
    sheen(d, p, 470, 740, 0.68, lighter(fab.c, 0.4), 4, op=0.4)
    d.shape([(486, 386), (514, 386), (512, 398), (488, 398)], fill="#d8b060", stroke="#8a6a2a", sw=1.5)
    return d


def top_bandeau():
    d = Drawing()
    fab = Fabric("#ff5a7a", sheen=0.25)
    right = [(500, 548, "c"), (560, 536), (617, 544, "c")] + side_seam(547, 630, ease=3)[1:] + \
        [(560, 638), (500, 640, "c")]
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], fab)

    def hib(d2, x, y):
        flower(d2, x, y, 14, "#fff2a8", center="#ff9a3a", n=5, rot=x * 0.1)
    dots(d, p, None, r=14, gap=50, shape=hib, margin=-6)
    d.shape([(CX - 12, 560), (CX + 12, 560), (CX + 8, 620), (CX - 8, 620)], fill=darker(fab.c, 0.15),
            stroke=fab.line, sw=2)
    return d


def top_fringe():
    d = Drawing()
    fab = Fabric("#b97a44", sheen=0.2)
    right = [(500, 560, "c"), (514, 530), (532, 520), (560, 524), (590, 532), (616, 547, "c")] + \
        side_seam(547, 700, ease=3)[1:] + [(560, 708), (500, 712, "c")]
    p = _dense_closed(symmetric(right))
    straps(d, fab, width=4)
    draw_parts(d, [p], fab)
    fr = darker(fab.c, 0.2)
    e = x_extent(p, 700)
    x = e[0] + 4
    while x < e[1] - 2:
        d.line([(x, 704), (x + 2, 760), (x - 1, 820)], fr, 3)
        d.line([(x + 3, 704), (x + 5, 760), (x + 2, 812)], lighter(fab.c, 0.3), 1.2, op=0.6)
        x += 9
    d.line([(e[0] + 2, 700), (e[1] - 2, 700)], darker(fab.c, 0.3), 3)
    for (x, y) in [(460, 610), (500, 624), (540, 610)]:
        d.circle(x, y, 6, fill="#2ec4b6", stroke="#1a8a80", sw=1.5)
    return d


TOPS = [top_breton, top_silk_blouse, top_mint_crop, top_plaid_shirt, top_knit_sweater, top_halter]
THEME_TOPS = {"beach": top_bandeau, "musicFestival": top_fringe}


# ---------------------------------------------------------------- bottoms

def _trousers(waist_y, hem_y, ease_out=6, ease_in=3, flare=0.0, crotch=1092, waist_ease=4, slant=0.0, flare_in=0.6):
    """Outline of trousers: the waist band down to the hips, then both legs."""
    right_leg = leg_tube(crotch, hem_y, ease_out, ease_in, flare, step=15 if slant else 30, slant=slant,
                         flare_in=flare_in)
    # the top of the right side from the waist to the crotch height
    side = side_seam(waist_y, crotch, ease=waist_ease + 1, step=20)
    outer = [p for p in right_leg[:len(right_leg) // 2]]
    inner = [p for p in right_leg[len(right_leg) // 2:]]
    right = [(CX, waist_y + 4, "c")] + side[:-1] + [(max(side[-1][0], outer[0][0]), crotch)] + outer[1:] + \
        [(outer[-1][0] - 2, hem_y + 4)] + inner[:-1] + [(503, crotch - 6), (CX, crotch - 14, "c")]
    return symmetric(right)


def leg_openings(d, fab, p, hem_y, depth=12, inner_gap=4):
    """The open hem of each leg: the dark inside of the back of the opening, seen past the front
    edge, so a trouser or shorts leg reads as a tube the leg comes out of."""
    for s in (1, -1):
        xs = [x for x in crossings_x(p, hem_y - 3) if (x - CX) * s > inner_gap]
        if len(xs) < 2:
            continue
        a, b = min(xs, key=lambda x: abs(x - CX)), max(xs, key=lambda x: abs(x - CX))
        w = abs(b - a)
        cx = (a + b) / 2
        inside = [(a + s * 3, hem_y - 2), (cx, hem_y - depth), (b - s * 3, hem_y - 2), (cx, hem_y + 2)]
        d.shape(inside, fill=darker(fab.c, 0.55), op=0.75)
        d.line([(a + s * 2, hem_y - 1), (cx, hem_y + 3), (b - s * 2, hem_y - 1)], fab.line, 2.4)
        d.line([(a + s * 6, hem_y - 8), (cx - s * w * 0.1, hem_y - depth - 4)], lighter(fab.c, 0.3), 2, op=0.5)


def inner_shade(d, fab, y0, y1, ease_in, width=10, op=0.18):
    """Shade down the inside of both trouser legs, so the legs read apart."""
    for M in (lambda pts: pts, mirror):
        edge, inner = [], []
        y = y0
        while y <= y1:
            x = max(rig.leg_in(y) - ease_in, 501.0) + 2.5
            edge.append((x, y))
            inner.append((x + width, y))
            y += 40
        d.shape(M(edge + list(reversed(inner))), fill=darker(fab.c, 0.35), op=op)


def bottom_jeans():
    d = Drawing()
    fab = Fabric("#4a78c2", sheen=0.18)
    p = _dense_closed(_trousers(770, 1950, ease_out=4, ease_in=2))
    draw_parts(d, [p], fab, horizontal=True)
    inner_shade(d, fab, 1110, 1930, 2)
    st = "#f2c46a"
    # waistband, fly, pockets, seams and fades
    e = x_extent(p, 790)
    d.line([(e[0] + 2, 796), (CX, 800), (e[1] - 2, 796)], darker(fab.c, 0.3), 2.4)
    d.line([(e[0] + 4, 790), (CX, 794), (e[1] - 4, 790)], st, 1.4, op=0.9)
    d.line([(CX + 2, 800), (CX + 4, 960), (CX - 6, 1010)], darker(fab.c, 0.35), 2.2)
    d.circle(CX, 784, 5, fill="#d8b060", stroke="#8a6a2a", sw=1)
    for s in (1, -1):
        d.line([(CX + s * 70, 800), (CX + s * 96, 860), (CX + s * 122, 872)], darker(fab.c, 0.35), 2.2)
        d.line([(CX + s * 72, 806), (CX + s * 98, 866), (CX + s * 120, 878)], st, 1.2, op=0.8)
        d.rect(CX + s * 60 - 4, 780, 8, 22, rx=2, fill=fab.c, stroke=darker(fab.c, 0.35), sw=1.5)
        for y in (1440, 1470):
            d.line([(CX + s * 34, y), (CX + s * 52, y + 4), (CX + s * 70, y)], darker(fab.c, 0.3), 2, op=0.6)
    return d


def bottom_pleated_skirt():
    d = Drawing()
    fab = Fabric("#f7a1c4", sheen=0.2)
    # close over the hips, where a top's hem lies over it; the pleats open below
    right = [(500, 735, "c"), (580, 733)] + side_seam(740, 1560, ease=4, flare=_flare(
        [(582, 735), (622, 880), (660, 1060), (676, 1126), (706, 1340), (716, 1560)]))
    hem = hem_curve(2 * CX - right[-1][0], right[-1][0], 1560, sag=10, n=14)
    right += hem[1:8]
    right[-1] = (CX, right[-1][1], "c")
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], fab)
    folds(d, p, 760, 1560, darker(fab.c, 0.28), xs=[i / 7.0 for i in range(-6, 7)], width=2, op=0.55)
    folds(d, p, 770, 1560, lighter(fab.c, 0.45), xs=[(i + 0.5) / 7.0 for i in range(-6, 6)], width=3, op=0.5)
    e = x_extent(p, 760)
    d.shape([(e[0], 735), (e[1], 735), (e[1] + 1, 768), (e[0] - 1, 768)], fill=darker(fab.c, 0.05),
            stroke=fab.line, sw=2, sharp=True)
    return d


def bottom_wide_trousers():
    d = Drawing()
    fab = Fabric("#f5f1e8", outline="#b0a898", sheen=0.05, shade=0.1)
    p = _dense_closed(_trousers(730, 1990, ease_out=10, ease_in=-2, flare=70, crotch=1100, waist_ease=4,
                                flare_in=0.0))
    draw_parts(d, [p], fab)
    inner_shade(d, fab, 1120, 1980, -2, width=12, op=0.22)
    leg_openings(d, fab, p, 1990, depth=16)
    e = x_extent(p, 750)
    d.shape([(e[0], 730), (e[1], 730), (e[1], 764), (e[0], 764)], fill="#ece6da", stroke="#b0a898", sw=2, sharp=True)
    for s in (1, -1):
        d.line([(CX + s * 56, 770), (CX + s * 64, 1100), (CX + s * 80, 1500), (CX + s * 96, 1980)], "#d0c8b8", 2.4)
        d.line([(CX + s * 110, 770), (CX + s * 100, 1100)], "#d0c8b8", 2, op=0.7)
    d.line([(CX, 770), (CX, 1090)], "#c8c0b0", 2)
    d.shape([(CX - 20, 736), (CX + 20, 736), (CX + 20, 760), (CX - 20, 760)], fill="#2a2a2a", sharp=True)
    return d


def bottom_denim_shorts():
    d = Drawing()
    fab = Fabric("#6a9ae0", sheen=0.2)
    p = _dense_closed(_trousers(772, 1180, ease_out=8, ease_in=3, flare=10, crotch=1050, slant=0.42))
    draw_parts(d, [p], fab)
    e = x_extent(p, 792)
    d.line([(e[0] + 2, 798), (CX, 802), (e[1] - 2, 798)], darker(fab.c, 0.3), 2.4)
    d.line([(CX + 2, 802), (CX + 4, 960), (CX - 6, 1000)], darker(fab.c, 0.35), 2.2)
    d.circle(CX, 786, 5, fill="#d8b060", stroke="#8a6a2a", sw=1)
    for s in (1, -1):
        d.line([(CX + s * 70, 802), (CX + s * 96, 860), (CX + s * 124, 870)], darker(fab.c, 0.35), 2.2)
        # frayed hem across the leg opening
        for k in range(9):
            x = CX + s * (44 + k * 9.5)
            d.line([(x, 1170 - k * 0.6), (x + s * 1, 1186 + (k % 3) * 4 - k * 0.6)], "#e6f0ff", 2.2, op=0.9)
    inner_shade(d, fab, 1080, 1170, 3, width=8, op=0.3)
    leg_openings(d, fab, p, 1180, depth=26, inner_gap=30)
    return d


def bottom_pencil_skirt():
    d = Drawing()
    fab = Fabric("#2a2630", sheen=0.28, shade=0.1)
    right = [(500, 735, "c"), (580, 733)] + side_seam(740, 1400, ease=4, flare=_flare(
        [(582, 735), (630, 880), (632, 1060), (618, 1300), (606, 1400)]))
    hem = hem_curve(2 * CX - right[-1][0], right[-1][0], 1400, sag=6, n=12)
    right += hem[1:7]
    right[-1] = (CX, right[-1][1], "c")
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], fab)
    e = x_extent(p, 760)
    d.shape([(e[0], 735), (e[1], 735), (e[1], 768), (e[0], 768)], fill="#3a3442", stroke=fab.line, sw=2, sharp=True)
    d.line([(560, 1300), (562, 1404)], lighter(fab.c, 0.3), 2.4)
    sheen(d, p, 790, 1250, 0.74, lighter(fab.c, 0.35), 6, op=0.3)
    return d


def bottom_cargo():
    d = Drawing()
    fab = Fabric("#7a8a4a", sheen=0.15)
    p = _dense_closed(_trousers(765, 1950, ease_out=10, ease_in=4, flare=4))
    draw_parts(d, [p], fab)
    inner_shade(d, fab, 1110, 1930, 4)
    dk = darker(fab.c, 0.35)
    e = x_extent(p, 785)
    d.line([(e[0] + 2, 792), (CX, 796), (e[1] - 2, 792)], dk, 2.4)
    d.line([(CX + 2, 796), (CX + 4, 960), (CX - 6, 1010)], dk, 2.2)
    for s in (1, -1):
        x = CX + s * 112
        pk = [(x - 34, 1130), (x + 30, 1130), (x + 28, 1250), (x - 32, 1250)]
        d.shape(pk, fill=darker(fab.c, 0.06), stroke=dk, sw=2, sharp=True)
        d.shape([(x - 36, 1124), (x + 32, 1124), (x + 32, 1150), (x - 36, 1150)], fill=fab.c, stroke=dk, sw=2, sharp=True)
        d.circle(x - 2, 1140, 3.5, fill="#3a3a22")
        cuff_y = 1910
        d.line([(CX + s * 16, cuff_y), (CX + s * 90, cuff_y - 2)], dk, 2.6)
        d.line([(CX + s * 58, 1300), (CX + s * 62, 1460)], dk, 1.6, op=0.6)
    return d


BOTTOMS = [bottom_jeans, bottom_pleated_skirt, bottom_wide_trousers, bottom_denim_shorts, bottom_pencil_skirt,
           bottom_cargo]


def default_top():
    d = Drawing()
    fab = Fabric("#f8f6f2", outline="#a8a49c", sheen=0.04, shade=0.08)
    right = [(500, 506, "c"), (526, 500), (546, 476), (556, 440), (560, 422, "c"), (586, 428, "c"),
             (592, 470), (612, 527)] + side_seam(527, 870, ease=8)[1:]
    hem = hem_curve(2 * CX - right[-1][0], right[-1][0], 870, sag=4, n=12)
    right += hem[1:7]
    right[-1] = (CX, right[-1][1], "c")
    p = _dense_closed(symmetric(right))
    draw_parts(d, [p], fab)
    vstripes(d, p, "#e6e2da", 400, 600, 12, 3, op=0.8)
    return d


def default_bottom():
    d = Drawing()
    fab = Fabric("#8ea4c8", sheen=0.15)
    p = _dense_closed(_trousers(780, 1190, ease_out=7, ease_in=3, flare=6, crotch=1070, slant=0.3))
    draw_parts(d, [p], fab)
    e = x_extent(p, 800)
    d.line([(e[0] + 2, 806), (CX, 810), (e[1] - 2, 806)], darker(fab.c, 0.3), 2.2)
    for s in (1, -1):
        d.line([(CX + s * 16, 1174), (CX + s * 122, 1166)], darker(fab.c, 0.25), 2, op=0.7)
    return d
