"""Shoes, bags, bracelets, head accessories, scarves and necklaces (model frame)."""

import math

import rig
from garment import dense, symmetric, Fabric, draw_parts, draw_piece, dots, hstripes, vstripes, flower, inside, \
    x_extent, bbox
from svg import (Drawing, mirror, mix, darker, lighter, outline_of, sample_spline, smooth, poly, along,
                 circle_pts, star_pts)

CX = 500
GOLD = ("#f7d774", "#c8962a")
SILVER = ("#f4f6fa", "#98a2b4")


def metal(d, kind=GOLD):
    return d.linear([(0, kind[0]), (45, lighter(kind[0], 0.45)), (100, kind[1])], 0, 0, 100, 100)


def clip_line(p0, p1, box):
    """The part of the segment p0-p1 inside the box (x0, y0, x1, y1), or None."""
    x0, y0, x1, y1 = box
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, p0[0] - x0), (dx, x1 - p0[0]), (-dy, p0[1] - y0), (dy, y1 - p0[1])):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return (p0[0] + dx * t0, p0[1] + dy * t0), (p0[0] + dx * t1, p0[1] + dy * t1)


def both_feet(d, draw_one):
    """Draw a shoe on the right foot and its mirror image on the left foot."""
    draw_one(d, lambda pts: pts)
    draw_one(d, mirror)


def _dp(pts):
    return dense(pts, closed=True, per_seg=6)


# ---------------------------------------------------------------- shoes

_FOOT_OUT = [(556, 1978), (561, 2030), (568, 2078), (566, 2104), (556, 2122)]
_FOOT_IN = [(517, 1982), (515, 2044), (518, 2094), (528, 2118)]


def _fx_out(y, ease=3):
    from svg import interp as _i
    return _i(_FOOT_OUT, y) + ease


def _fx_in(y, ease=3):
    from svg import interp as _i
    return _i(_FOOT_IN, y) - ease


def toe_box(vamp_y, dip=10, pointed=True, ease=3, tip=(548, 2142), soft=False):
    """A closed shoe front on the right foot, from a vamp line at vamp_y down to the toe; soft
    rounds the corners where the vamp meets the sides."""
    tx, ty = tip if pointed else (541, 2134)
    m = () if soft else ("c",)
    pts = [(_fx_in(vamp_y, ease), vamp_y) + m, (538, vamp_y + dip), (_fx_out(vamp_y, ease), vamp_y - 3) + m]
    for y in (2060, 2088, 2108):
        if y > vamp_y + 6:
            pts.append((_fx_out(y, ease) + (1 if y == 2088 else 0), y))
    if pointed:
        pts += [(tx + 8, ty - 8), (tx, ty, "c"), (tx - 16, ty - 12)]
    else:
        pts += [(562, 2124), (548, 2136), (530, 2132)]
    for y in (2104, 2070):
        if y > vamp_y + 6:
            pts.append((_fx_in(y, ease), y))
    return pts


def _sole(d, M, color, pointed=True):
    """A soft shade along the toe, inside the shoe's outline."""
    line = [(522, 2112), (536, 2126), (547, 2132)] if pointed else [(522, 2114), (538, 2126), (552, 2124)]
    d.line(M(line), color, 3, op=0.45)


def heel(d, M, color, block=False):
    """The heel, seen past the outside of the foot."""
    if block:
        # a chunky heel that narrows a little to the ground
        pts = [(555, 2096, "c"), (571, 2098), (572, 2122), (569, 2146, "c"), (558, 2146, "c"), (557, 2120)]
        d.shape(M(pts), fill=color, stroke=darker(color, 0.35), sw=1.8)
    else:
        # a slim stiletto, curving in from the heel cup to a fine tip
        pts = [(556, 2088, "c"), (568, 2090), (569, 2110), (566, 2132), (566, 2154, "c"), (562, 2154, "c"),
               (561, 2130), (560, 2108)]
        d.shape(M(pts), fill=color, stroke=darker(color, 0.35), sw=1.6)
        d.line(M([(563, 2152), (567, 2152)]), darker(color, 0.5), 3)


def pump_body(vamp_y=2062, scoop=16, ease=2):
    """The front of a closed court shoe on the right foot: a soft scooped vamp with rounded
    ends, the sides following the foot, and a round almond toe; no corner points up."""
    return [(_fx_in(vamp_y, ease) + 2, vamp_y + 2), (_fx_in(vamp_y, ease) + 8, vamp_y + scoop * 0.55),
            (538, vamp_y + scoop), (_fx_out(vamp_y, ease) - 8, vamp_y + scoop * 0.5),
            (_fx_out(vamp_y, ease) - 1, vamp_y - 1), (_fx_out(2084, ease) + 1, 2084), (_fx_out(2106, ease), 2106),
            (563, 2126), (550, 2139), (534, 2136), (521, 2124), (_fx_in(2100, ease), 2100), (_fx_in(2078, ease), 2078)]


def shoe_pumps(color="#e0203a"):
    d = Drawing()
    f = Fabric(color, sheen=0.4)

    def one(d, M):
        # seen from the front the heel stands hidden behind the foot: only the shoe's own
        # rounded front shows, so the pair never reads as two points
        body = pump_body()
        draw_piece(d, _dp(M(body)), f)
        # the lining inside the scooped top line, and the gloss along the toe
        d.line(M([(_fx_in(2062, 2) + 4, 2066), (538, 2080), (_fx_out(2062, 2) - 4, 2064)]), darker(color, 0.45), 3)
        d.line(M([(526, 2094), (532, 2114), (544, 2128)]), lighter(color, 0.65), 4, op=0.75)
        d.line(M([(522, 2126), (536, 2137), (552, 2140)]), darker(color, 0.5), 2.4, op=0.6)
    both_feet(d, one)
    return d


def shoe_sneakers():
    d = Drawing()
    f = Fabric("#fbfbfd", outline="#8a92a4", sheen=0.03, shade=0.08)

    def one(d, M):
        # the upper hugs the foot: no wider than the ankle above it
        upper = [(513, 1964, "c"), (559, 1962, "c"), (564, 2010), (570, 2070), (570, 2110), (558, 2128),
                 (530, 2128), (514, 2110), (511, 2050)]
        draw_piece(d, _dp(M(upper)), f)
        sole = [(509, 2100, "c"), (574, 2100, "c"), (575, 2132), (564, 2144), (520, 2144), (509, 2132)]
        d.shape(M(sole), fill="#eef0f4", stroke="#8a92a4", sw=2)
        d.line(M([(511, 2116), (573, 2116)]), "#ff6f91", 3.5)
        toe = [(518, 2084, "c"), (563, 2084, "c"), (566, 2100, "c"), (516, 2100, "c")]
        d.shape(M(toe), fill="#f2f3f7", stroke="#a8aebe", sw=1.5)
        for k in range(5):
            y = 1982 + k * 17
            d.line(M([(524, y), (552, y + 9)]), "#c4c8d4", 3.4)
            d.line(M([(552, y), (524, y + 9)]), "#d8dbe4", 3.4)
        d.shape(M([(557, 2016), (566, 2044), (565, 2076), (555, 2056)]), fill="#7ab8ff", stroke="#4a88d0", sw=1.5)
        d.line(M([(515, 1966), (557, 1964)]), "#ff6f91", 5)
    both_feet(d, one)
    return d


def shoe_strappy(color="#e6bd98"):
    d = Drawing()
    f = Fabric(color, sheen=0.35)

    def one(d, M):
        heel(d, M, darker(color, 0.15))
        # the sole hugs the foot from its sides round under the toes, so the foot stands in it
        sole = [(515, 2096, "c"), (521, 2114), (533, 2122), (548, 2126), (560, 2116), (566, 2098, "c"),
                (570, 2112), (566, 2130), (550, 2142), (530, 2138), (516, 2128), (512, 2112)]
        d.shape(M(sole), fill=darker(color, 0.2), stroke=f.line, sw=2.2)
        # every strap runs into the next: the heel quarters rise from the sole at both sides of
        # the foot to the ankle strap, the T-strap joins the ankle strap to the toe straps, so the
        # sandal reads as one piece
        quarters = [[(514, 2098), (512, 2050), (514, 1992)], [(566, 2096), (564, 2046), (559, 1988)]]
        toe = [(514, 2094), (540, 2104), (567, 2088)]
        cross = [(514, 2058), (540, 2068), (564, 2052)]
        ankle = [(513, 1990), (536, 1998), (559, 1986)]
        t_strap = [(537, 1998), (539, 2050), (540, 2102)]
        for pts, w in [(quarters[0], 5), (quarters[1], 5), (toe, 10), (cross, 7), (ankle, 7), (t_strap, 5)]:
            d.line(M(pts), f.line, w + 3)
        for pts, w in [(quarters[0], 5), (quarters[1], 5), (toe, 10), (cross, 7), (ankle, 7), (t_strap, 5)]:
            d.line(M(pts), color, w)
        for pts in (toe, cross):
            d.line(M([(pts[0][0] + 6, pts[0][1] - 1), pts[1]]), lighter(color, 0.5), 1.6, op=0.8)
        (bx, by), = M([(556, 1988)])
        d.circle(bx, by, 4, fill=GOLD[0], stroke=GOLD[1], sw=1)
    both_feet(d, one)
    return d


def shoe_ankle_boots():
    d = Drawing()
    f = Fabric("#2a2630", sheen=0.32, shade=0.1)

    def one(d, M):
        heel(d, M, "#15131a", block=True)
        top = 1850
        shaft = [(rig.leg_in(top) - 6, top, "c"), (rig.leg_out(top) + 7, top, "c"), (rig.leg_out(1930) + 6, 1930),
                 (_fx_out(2000, 5), 2000)]
        front = toe_box(2000, dip=0, ease=5)
        body = shaft + front[3:] + [(_fx_in(2000, 5), 2000), (rig.leg_in(1930) - 6, 1930)]
        draw_piece(d, _dp(M(body)), f)
        d.line(M([(rig.leg_in(top) - 4, top + 14), (rig.leg_out(top) + 5, top + 14)]), lighter(f.c, 0.25), 2.5)
        d.line(M([(561, 1872), (563, 1990)]), "#8a8a96", 2)
        d.line(M([(524, 1880), (524, 2000), (534, 2100)]), lighter(f.c, 0.4), 5, op=0.4)
        _sole(d, M, "#0e0c12")
    both_feet(d, one)
    return d


def shoe_flats(color="#f7a6c0"):
    d = Drawing()
    f = Fabric(color, sheen=0.35)

    def one(d, M):
        draw_piece(d, _dp(M(toe_box(2072, dip=6, pointed=False))), f)
        (bx, by), = M([(539, 2078)])
        for s in (1, -1):
            d.shape([(bx, by), (bx + s * 13, by - 8), (bx + s * 14, by + 7)], fill=darker(color, 0.12),
                    stroke=f.line, sw=1.5)
        d.circle(bx, by, 3.4, fill=darker(color, 0.25))
        _sole(d, M, darker(color, 0.45), pointed=False)
    both_feet(d, one)
    return d


def shoe_mary_janes(color="#3a6ad8"):
    d = Drawing()
    f = Fabric(color, sheen=0.4)

    def one(d, M):
        heel(d, M, darker(color, 0.25), block=True)
        draw_piece(d, _dp(M(toe_box(2056, dip=14, pointed=False, soft=True, ease=2))), f)
        d.line(M([(522, 2120), (536, 2132), (550, 2134), (562, 2124)]), darker(color, 0.5), 3.4)
        strap = [(512, 2030), (538, 2040), (565, 2026)]
        d.line(M(strap), f.line, 11)
        d.line(M(strap), color, 8)
        (bx, by), = M([(557, 2030)])
        d.circle(bx, by, 4.2, fill="#ffffff", stroke=f.line, sw=1)
        d.line(M([(524, 2074), (534, 2100)]), lighter(color, 0.6), 4, op=0.7)
        _sole(d, M, darker(color, 0.45), pointed=False)
    both_feet(d, one)
    return d


def shoe_sandals():
    d = Drawing()

    def one(d, M):
        # the footbed under the foot: it starts at the sides of the foot and wraps under the toes
        sole = [(514, 2100, "c"), (522, 2116), (534, 2124), (548, 2128), (560, 2118), (567, 2100, "c"),
                (572, 2112), (568, 2130), (554, 2142), (534, 2144), (516, 2136), (510, 2118)]
        d.shape(M(sole), fill="#dcae70", stroke="#8a6030", sw=2.2)
        d.line(M([(514, 2128), (534, 2136), (554, 2134), (568, 2122)]), "#f4dcb0", 2.5)

        for (a, b) in [((539, 2104), (514, 2046)), ((539, 2104), (564, 2040))]:
            d.line(M([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4), b]), "#0e7f88", 9)
            d.line(M([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4), b]), "#2ec4c8", 5.5)
        (x, y), = M([(539, 2098)])
        flower(d, x, y, 15, "#ff7eb0", center="#ffd34d")
    both_feet(d, one)
    return d


def shoe_cowboy():
    d = Drawing()
    f = Fabric("#b8743a", sheen=0.28)

    def one(d, M):
        heel(d, M, "#6a3e1a", block=True)
        top = 1720
        shaft = [(rig.leg_in(top) - 9, top - 6, "c"), (540, top + 10), (rig.leg_out(top) + 9, top - 12, "c"),
                 (rig.leg_out(1820) + 7, 1820), (rig.leg_out(1930) + 6, 1930), (_fx_out(2010, 5), 2010)]
        front = toe_box(2010, dip=0, ease=5, tip=(552, 2146))
        body = shaft + front[3:] + [(_fx_in(2010, 5), 2010), (rig.leg_in(1930) - 6, 1930), (rig.leg_in(1820) - 7, 1820)]
        draw_piece(d, _dp(M(body)), f)
        st = "#f6dcae"
        d.line(M([(rig.leg_in(top) - 6, top + 8), (540, top + 24), (rig.leg_out(top) + 6, top + 2)]), st, 2, op=0.9)
        d.line(M([(526, 1770), (536, 1840), (528, 1900), (540, 1960)]), st, 2.2, op=0.9)
        d.line(M([(562, 1770), (556, 1840), (566, 1900)]), st, 2.2, op=0.9)
        (sx, sy), = M([(546, 1800)])
        d.shape(star_pts(sx, sy, 11, 4.6), fill="#f4c542", stroke="#a87a20", sw=1.2, sharp=True)
        d.line(M([(512, 2044), (540, 2052), (570, 2042)]), darker(f.c, 0.35), 2.5)
        _sole(d, M, "#5a3414")
    both_feet(d, one)
    return d


SHOES = [shoe_pumps, shoe_sneakers, shoe_strappy, shoe_ankle_boots, shoe_flats, shoe_mary_janes]
THEME_SHOES = {"beach": shoe_sandals, "musicFestival": shoe_cowboy}


# ---------------------------------------------------------------- bags (in the left hand)

HAND_GRIP = (302, 1056)


def _handle(d, a, b, top, color, w=6, outline=None):
    pts = [a, ((a[0] + top[0]) / 2 - 6, (a[1] + top[1]) / 2), top, ((b[0] + top[0]) / 2 + 6, (b[1] + top[1]) / 2), b]
    d.line(pts, outline or outline_of(color), w + 3)
    d.line(pts, color, w)


def purse_quilted():
    d = Drawing()
    c = "#24212a"
    _handle(d, (236, 1144), (366, 1144), (302, 1040), GOLD[0], w=5, outline=GOLD[1])
    body = [(222, 1140, "c"), (380, 1140, "c"), (384, 1250, "c"), (218, 1250, "c")]
    d.shape(body, fill=Fabric(c, sheen=0.25).fill(d), stroke="#0e0c12", sw=2.6, sharp=True)
    for k in range(-8, 12):
        for slope in (1, -1):
            x = 222 + k * 26
            seg = clip_line((x, 1140), (x + slope * 200, 1340), (224, 1142, 382, 1248))
            if seg:
                d.line(list(seg), "#4a4656", 2, smooth_it=False)
    flap = [(222, 1140, "c"), (384, 1140, "c"), (384, 1180), (303, 1198), (222, 1180)]
    d.shape(flap, fill="#2e2a36", stroke="#0e0c12", sw=2.2)
    d.rect(290, 1186, 26, 18, rx=5, fill=metal(d), stroke=GOLD[1], sw=1.5)
    return d


def purse_straw():
    d = Drawing()
    _handle(d, (250, 1150), (356, 1150), (302, 1040), "#8a5a32", w=7)
    body = [(214, 1140, "c"), (390, 1140, "c"), (372, 1320, "c"), (232, 1320, "c")]
    d.shape(body, fill="#e8c27a", stroke="#9a7434", sw=2.6, sharp=True)
    for y in range(1150, 1320, 14):
        t = (y - 1140) / 180.0
        x0, x1 = 214 + 18 * t, 390 - 18 * t
        pts = []
        x = x0 + 3
        k = 0
        while x < x1 - 3:
            pts.append((x, y + (3 if k % 2 else -3)))
            x += 12
            k += 1
        d.line(pts, "#c8984a", 2.4, smooth_it=False)
    d.shape([(214, 1140, "c"), (390, 1140, "c"), (388, 1168, "c"), (216, 1168, "c")], fill="#f2d9a0",
            stroke="#9a7434", sw=2, sharp=True)
    flower(d, 340, 1200, 16, "#ff8a5c", center="#fff2a8")
    return d


def purse_top_handle():
    d = Drawing()
    c = "#f58bb5"
    _handle(d, (254, 1130), (350, 1130), (302, 1036), darker(c, 0.15), w=8)
    body = [(226, 1130, "c"), (378, 1130, "c"), (392, 1252, "c"), (212, 1252, "c")]
    d.shape(body, fill=Fabric(c, sheen=0.3).fill(d), stroke=outline_of(c), sw=2.6, sharp=True)
    d.line([(232, 1170), (372, 1170)], darker(c, 0.25), 2)
    d.rect(290, 1162, 24, 16, rx=4, fill=metal(d), stroke=GOLD[1], sw=1.5)
    for (x, y) in [(254, 1130), (350, 1130)]:
        d.circle(x, y, 5, fill=metal(d), stroke=GOLD[1], sw=1.2)
    d.line([(240, 1240), (366, 1240)], lighter(c, 0.4), 2, op=0.6)
    return d


def purse_crossbody():
    d = Drawing()
    c = "#c88a52"
    strap = [(620, 440), (560, 560), (480, 700), (420, 820), (392, 900)]
    d.line(strap, darker(c, 0.45), 10)
    d.line(strap, darker(c, 0.1), 7)
    body = [(340, 890, "c"), (470, 890, "c"), (476, 990, "c"), (334, 990, "c")]
    d.shape(body, fill=Fabric(c, sheen=0.25).fill(d), stroke=outline_of(c), sw=2.6, sharp=True)
    flap = [(340, 890, "c"), (470, 890, "c"), (470, 930), (405, 950), (340, 930)]
    d.shape(flap, fill=darker(c, 0.06), stroke=outline_of(c), sw=2.2)
    d.circle(405, 944, 6, fill=metal(d), stroke=GOLD[1], sw=1.5)
    d.line([(348, 898), (462, 898)], lighter(c, 0.4), 1.6, op=0.7)
    d.focus = (320, 760, 500, 1000)
    return d


def purse_clutch():
    d = Drawing()
    # a wristlet: the strap loops round the wrist, the clutch hangs in the curl of the fingers
    wx, wy = rig.WRIST_L
    d.shape([(wx - 26, wy - 6), (wx, wy + 6), (wx + 26, wy - 6), (wx + 22, wy + 6), (wx, wy + 16), (wx - 22, wy + 6)],
            fill=GOLD[0], stroke=GOLD[1], sw=1.6)
    d.line([(wx + 18, wy + 10), (wx + 30, 1040), (336, 1092)], GOLD[1], 4)
    d.line([(wx + 18, wy + 10), (wx + 30, 1040), (336, 1092)], GOLD[0], 2)
    body = [(236, 1090, "c"), (372, 1090, "c"), (378, 1164, "c"), (230, 1164, "c")]
    g = metal(d)
    d.shape(body, fill=g, stroke=GOLD[1], sw=2.6, sharp=True)
    for (x, y) in [(254, 1108), (292, 1142), (330, 1112), (356, 1146), (270, 1152), (316, 1102)]:
        d.shape(star_pts(x, y, 6, 2.4, 4), fill="#ffffff", op=0.9, sharp=True)
    d.line([(236, 1106), (372, 1106)], GOLD[1], 2)
    d.circle(304, 1104, 7, fill="#d8304a", stroke=GOLD[1], sw=1.5)
    return d


def purse_heart():
    d = Drawing()
    c = "#e0203a"
    d.line([(302, 1050), (270, 1120), (262, 1150)], GOLD[1], 3)
    d.line([(302, 1050), (334, 1120), (342, 1150)], GOLD[1], 3)
    heart = [(302, 1176, "c"), (330, 1140), (360, 1142), (372, 1170), (360, 1204), (302, 1262, "c"),
             (244, 1204), (232, 1170), (244, 1142), (274, 1140)]
    d.shape(heart, fill=Fabric(c, sheen=0.35).fill(d), stroke=outline_of(c), sw=2.6)
    d.shape([(254, 1160), (270, 1150), (284, 1160), (272, 1176)], fill="#ffffff", op=0.5)
    d.circle(302, 1184, 6, fill=metal(d), stroke=GOLD[1], sw=1.5)
    return d


PURSES = [purse_quilted, purse_straw, purse_top_handle, purse_crossbody, purse_clutch, purse_heart]


# ---------------------------------------------------------------- bracelets (both wrists)

def _wrist_arc(cx, cy, rx, ry, th, n=16):
    """A band around the front of the wrist: the lower half of an ellipse, th thick."""
    outer = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in
             [math.pi * (i / n) for i in range(n + 1)]]
    inner = [(x, y - th) for (x, y) in reversed(outer)]
    return outer + inner


def both_wrists(d, draw_one):
    draw_one(d, lambda pts: pts)
    draw_one(d, mirror)


WRIST = (694, 952)


def bracelet_bangles():
    d = Drawing()

    def one(d, M):
        for k, dy in enumerate((-14, 0, 14)):
            pts = M(_wrist_arc(WRIST[0] - 1 + dy * 0.05, WRIST[1] + dy, 21, 7, 5))
            d.shape(pts, fill=metal(d), stroke=GOLD[1], sw=1.2, sharp=True)
    both_wrists(d, one)
    d.focus = (656, 920, 736, 1000)
    return d


def bracelet_pearls():
    d = Drawing()

    def one(d, M):
        for i in range(9):
            a = math.pi * (i + 0.5) / 9
            x = WRIST[0] + 20 * math.cos(a)
            y = WRIST[1] + 4 + 8 * math.sin(a)
            (px, py), = M([(x, y)])
            pg = d.radial([(0, "#ffffff"), (70, "#f4ece6"), (100, "#c8b8c0")], 35, 35, 65)
            d.circle(px, py, 4.6, fill=pg, stroke="#b0a0a8", sw=0.8)
    both_wrists(d, one)
    d.focus = (656, 920, 736, 1000)
    return d


def bracelet_cuff():
    d = Drawing()

    def one(d, M):
        pts = M(_wrist_arc(WRIST[0], WRIST[1] + 12, 21, 7, 26))
        d.shape(pts, fill=metal(d, SILVER), stroke=SILVER[1], sw=1.5, sharp=True)
        d.line(M([(WRIST[0] - 18, WRIST[1] - 2), (WRIST[0], WRIST[1] + 4), (WRIST[0] + 18, WRIST[1] - 2)]),
               "#ffffff", 2, op=0.8)
        (cx, cy), = M([(WRIST[0], WRIST[1] + 6)])
        d.circle(cx, cy, 5, fill="#46b4e8", stroke="#2a7aa8", sw=1)
    both_wrists(d, one)
    d.focus = (656, 920, 736, 1000)
    return d


def bracelet_beads():
    d = Drawing()
    cols = ["#ff5a7a", "#ffd34d", "#2ec4b6", "#7a6af0", "#ff9a3a", "#5cb86a"]

    def one(d, M):
        for i in range(9):
            a = math.pi * (i + 0.5) / 9
            x = WRIST[0] + 20 * math.cos(a)
            y = WRIST[1] + 4 + 8 * math.sin(a)
            (px, py), = M([(x, y)])
            c = cols[i % len(cols)]
            d.circle(px, py, 4.2, fill=c, stroke=darker(c, 0.3), sw=0.8)
        (hx, hy), = M([(WRIST[0] + 2, WRIST[1] + 22)])
        d.line([(hx, hy - 8), (hx, hy - 3)], GOLD[1], 1.5)
        d.shape([(hx, hy + 6, "c"), (hx + 6, hy - 1), (hx + 3, hy - 5), (hx, hy - 2, "c"), (hx - 3, hy - 5),
                 (hx - 6, hy - 1)], fill=GOLD[0], stroke=GOLD[1], sw=0.8)
    both_wrists(d, one)
    d.focus = (656, 920, 736, 1000)
    return d


BRACELETS = [bracelet_bangles, bracelet_pearls, bracelet_cuff, bracelet_beads]


# ---------------------------------------------------------------- head accessories

def head_bow_band():
    d = Drawing()
    c = "#ff6fa8"
    band = [(390, 206), (396, 140), (430, 88), (500, 62), (570, 88), (604, 140), (610, 206)]
    d.line(band, outline_of(c), 16)
    d.line(band, c, 12)
    d.line(band[1:-1], lighter(c, 0.5), 3, op=0.7)
    bx, by = 432, 86
    for s in (1, -1):
        lobe = [(bx, by), (bx + s * 34, by - 30), (bx + s * 48, by - 4), (bx + s * 36, by + 22)]
        d.shape(lobe, fill=c, stroke=outline_of(c), sw=2.4)
        d.line([(bx + s * 8, by - 2), (bx + s * 30, by - 16)], darker(c, 0.2), 2, op=0.6)
    d.circle(bx, by, 10, fill=lighter(c, 0.15), stroke=outline_of(c), sw=2.4)
    return d


def head_flower_crown():
    d = Drawing()
    arc = [(392, 170), (414, 126), (454, 100), (500, 92), (546, 100), (586, 126), (608, 170)]
    d.line(arc, "#6a8a3a", 5)
    P = [along(sample_spline(arc, per_seg=12), t) for t in [i / 8 for i in range(9)]]
    for i, (x, y) in enumerate(P):
        for s in (1, -1):
            d.shape([(x, y), (x + s * 18, y - 10), (x + s * 26, y + 2), (x + s * 10, y + 8)], fill="#5cb86a",
                    stroke="#3a7a3a", sw=1.2)
    cols = ["#ff7eb0", "#fff2a8", "#ffb45a", "#c8a8ff", "#ff7eb0", "#ffffff", "#ffb45a", "#fff2a8", "#c8a8ff"]
    for i, (x, y) in enumerate(P):
        r = 15 if i % 2 == 0 else 11
        flower(d, x, y, r, cols[i], center="#ffd34d" if cols[i] != "#fff2a8" else "#ff9a3a", rot=i * 0.7)
    return d


def head_sun_hat():
    d = Drawing()
    straw = "#eacb86"
    ol = "#a8843c"
    brim = circle_pts(500, 118, 0, 40, rx=222, ry=48)
    bg = d.radial([(0, lighter(straw, 0.2)), (70, straw), (100, darker(straw, 0.12))], 50, 40, 60)
    d.shape(brim, fill=bg, stroke=ol, sw=2.6, sharp=True)
    for r in (0.55, 0.8):
        pts = [(500 + 222 * r * math.cos(a), 118 + 48 * r * math.sin(a)) for a in
               [math.pi * (0.05 + 0.9 * i / 16) for i in range(17)]]
        d.line(pts, darker(straw, 0.15), 1.6, op=0.7)
    crown = [(404, 118, "c"), (410, 54), (440, 20), (500, 10), (560, 20), (590, 54), (596, 118, "c"),
             (500, 132)]
    d.shape(crown, fill=d.linear([(0, lighter(straw, 0.25)), (100, straw)], 0, 0, 0, 100), stroke=ol, sw=2.6)
    band = [(406, 88, "c"), (500, 100), (594, 88, "c"), (596, 116, "c"), (500, 130), (404, 116, "c")]
    d.shape(band, fill="#222a5a", stroke="#10142e", sw=2)
    for s in (1, -1):
        d.shape([(566, 100), (566 + s * 26, 84), (566 + s * 30, 108), (566 + s * 22, 118)], fill="#222a5a",
                stroke="#10142e", sw=1.5)
    for y in (40, 60):
        d.line([(430, y + 30), (470, y - 2), (530, y - 2), (570, y + 30)], darker(straw, 0.15), 1.4, op=0.6)
    return d


def head_tiara():
    d = Drawing()
    arc = [(418, 128), (446, 104), (500, 92), (554, 104), (582, 128)]
    d.line(arc, SILVER[1], 7)
    d.line(arc, SILVER[0], 4)
    spikes = [(432, 114, 16), (458, 100, 24), (500, 92, 38), (542, 100, 24), (568, 114, 16)]
    for (x, y, h) in spikes:
        d.shape([(x - 9, y + 2, "c"), (x, y - h, "c"), (x + 9, y + 2, "c")], fill=metal(d, SILVER),
                stroke=SILVER[1], sw=1.4, sharp=True)
        d.circle(x, y - h * 0.45, 3.5 if h < 30 else 5.5, fill="#c8e8ff", stroke="#6aa6cc", sw=1)
    for (x, y) in [(500, 40), (470, 70), (530, 70)]:
        d.shape(star_pts(x, y, 7, 2, 4), fill="#ffffff", sharp=True)
    d.shape([(500, 70, "c"), (508, 80, "c"), (500, 92, "c"), (492, 80, "c")], fill="#ff6fa8", stroke="#b82a68",
            sw=1.2, sharp=True)
    return d


HEADS = [head_bow_band, head_flower_crown, head_sun_hat, head_tiara]


# ---------------------------------------------------------------- scarves

def scarf_neckerchief():
    d = Drawing()
    c = "#d8243a"
    f = Fabric(c, sheen=0.3)
    band = [(466, 372), (500, 384), (534, 372), (544, 404), (500, 424), (456, 404)]
    draw_piece(d, _dp(band), f)
    tails = [(448, 404), (426, 470), (446, 474), (464, 430)]
    tails2 = [(456, 408), (474, 480), (492, 470), (472, 414)]
    for t in (tails, tails2):
        draw_piece(d, _dp(t), f)
    d.circle(458, 406, 12, fill=darker(c, 0.05), stroke=f.line, sw=2)
    for (x, y) in [(486, 396), (514, 398), (530, 388), (500, 410), (436, 450), (478, 452), (470, 432)]:
        d.circle(x, y, 3, fill="#ffffff")
    return d


def scarf_chiffon():
    d = Drawing()
    c = "#c8a6f2"
    for s in (1, -1):
        drape = [(CX + s * 20, 404), (CX + s * 90, 416), (CX + s * 168, 452), (CX + s * 196, 560),
                 (CX + s * 200, 760), (CX + s * 178, 800), (CX + s * 150, 620), (CX + s * 120, 520),
                 (CX + s * 60, 470)]
        dp = _dp(drape)
        d.path(poly(dp), dp, c, darker(c, 0.3), 2, op=0.6)
        for k in range(3):
            d.line([(CX + s * (100 + k * 20), 440 + k * 6), (CX + s * (150 + k * 14), 600), (CX + s * (170 + k * 8), 760)],
                   lighter(c, 0.5), 3, op=0.6)
    band = [(456, 380), (500, 400), (544, 380), (550, 412), (500, 434), (450, 412)]
    d.path(poly(_dp(band)), _dp(band), c, darker(c, 0.3), 2, op=0.8)
    return d


def _smile_band(y_top, thick, half_top, half_bot, sag):
    top = [(CX - half_top, y_top), (CX - half_top * 0.5, y_top + sag * 0.75), (CX, y_top + sag),
           (CX + half_top * 0.5, y_top + sag * 0.75), (CX + half_top, y_top)]
    bot = [(CX + half_bot, y_top + thick), (CX + half_bot * 0.5, y_top + thick + sag * 0.8), (CX, y_top + thick + sag),
           (CX - half_bot * 0.5, y_top + thick + sag * 0.8), (CX - half_bot, y_top + thick)]
    return top + bot


def scarf_knit():
    d = Drawing()
    c = "#f0a23a"
    f = Fabric(c, sheen=0.15)
    rib = darker(c, 0.22)
    ends = [[(516, 430), (560, 430), (570, 600), (580, 800), (532, 806), (524, 600)],
            [(540, 440), (582, 446), (598, 600), (612, 720), (570, 728), (556, 600)]]
    for e in ends[::-1]:
        ep = _dp(e)
        draw_piece(d, ep, f)
        x0, y0, x1, y1 = bbox(ep)
        hstripes(d, ep, "#fff3dc", y0 + 40, y1 - 20, 48, 14)
        hstripes(d, ep, "#c8402a", y0 + 58, y1 - 20, 48, 5)
    for (x0, x1, y) in [(532, 580, 804), (570, 612, 726)]:
        for x in range(x0 + 3, x1, 6):
            d.line([(x, y - 4), (x + 1, y + 22)], c, 3.4)
            d.line([(x, y - 4), (x + 1, y + 22)], rib, 1, op=0.5)
    for (yt, th, ht, hb, sag) in [(396, 46, 74, 70, 26), (362, 44, 58, 72, 24)]:
        band = _dp(_smile_band(yt, th, ht, hb, sag))
        draw_piece(d, band, f)
        for k in range(-7, 8):
            x = CX + k * 9.5
            u = (x - CX) / max(ht, hb)
            y1 = yt + sag * (1 - u * u) + 4
            d.line([(x, y1), (x + k * 0.6, y1 + th - 8)], rib, 2, op=0.55)
    return d


def _rosette(d, x, y, s=1.0):
    d.circle(x, y, 5 * s, fill="#b8702a", op=0.8)
    for k in range(4):
        a = k * 1.57 + (x + y) * 0.03
        p0 = (x + math.cos(a) * 7 * s, y + math.sin(a) * 7 * s)
        p1 = (x + math.cos(a + 0.9) * 7.5 * s, y + math.sin(a + 0.9) * 7.5 * s)
        d.line([p0, ((p0[0] + p1[0]) / 2 + math.cos(a + 0.45) * 2, (p0[1] + p1[1]) / 2 + math.sin(a + 0.45) * 2), p1],
               "#2e1c10", 2.6)


def scarf_leopard():
    d = Drawing()
    c = "#e8b76a"
    f = Fabric(c, sheen=0.18)
    wrap = _dp(_smile_band(364, 34, 56, 66, 20))
    left = _dp([(462, 400), (498, 412), (488, 600), (470, 840), (420, 846), (428, 620), (440, 430)])
    right = _dp([(526, 404), (560, 396), (578, 600), (590, 780), (540, 790), (532, 600)])
    for part in (left, right, wrap):
        draw_piece(d, part, f)
        dots(d, part, None, r=8, gap=30, shape=lambda d2, x, y: _rosette(d2, x, y), margin=1)
    for (x0, x1, y) in [(422, 470, 844), (542, 590, 786)]:
        for x in range(x0 + 3, x1, 6):
            d.line([(x, y - 2), (x, y + 14)], darker(c, 0.15), 2.6)
    d.line([(470, 420), (474, 520), (466, 640)], darker(c, 0.2), 2, op=0.6)
    d.line([(548, 420), (556, 560), (566, 700)], darker(c, 0.2), 2, op=0.6)
    return d


SCARVES = [scarf_neckerchief, scarf_knit, scarf_chiffon, scarf_leopard]


# ---------------------------------------------------------------- necklaces

def _neck_curve(depth, width=28, top=396):
    return [(CX - width, top), (CX - width * 0.7, top + depth * 0.6), (CX, top + depth),
            (CX + width * 0.7, top + depth * 0.6), (CX + width, top)]


def _beads(d, curve, n, r, fill_fn, t0=0.0, t1=1.0):
    dense_c = sample_spline(curve, per_seg=12)
    for i in range(n):
        t = t0 + (t1 - t0) * i / (n - 1)
        x, y = along(dense_c, t)
        fill_fn(d, x, y, r, i)


def necklace_pearls():
    d = Drawing()

    def pearl(d, x, y, r, i):
        pg = d.radial([(0, "#ffffff"), (70, "#f4ece6"), (100, "#c8b8c0")], 35, 35, 65)
        d.circle(x, y, r, fill=pg, stroke="#b0a0a8", sw=0.8)
    _beads(d, _neck_curve(78, 40, 400), 19, 6, pearl, 0.03, 0.97)
    return d


def necklace_heart():
    d = Drawing()
    curve = _neck_curve(96, 36, 398)
    d.line(curve, GOLD[1], 2.4)
    x, y = CX, 500
    heart = [(x, y + 24, "c"), (x + 16, y + 8), (x + 18, y - 4), (x + 9, y - 10), (x, y - 4, "c"), (x - 9, y - 10),
             (x - 18, y - 4), (x - 16, y + 8)]
    d.shape(heart, fill=metal(d), stroke=GOLD[1], sw=1.6)
    d.circle(x - 7, y - 2, 2.5, fill="#ffffff", op=0.8)
    return d


def necklace_choker():
    d = Drawing()
    band = [(470, 370, "c"), (500, 376), (530, 370, "c"), (531, 386, "c"), (500, 392), (469, 386, "c")]
    d.shape(band, fill="#2a1e3a", stroke="#120a1a", sw=1.6)
    d.line([(472, 374), (500, 380), (528, 374)], "#5a4a6e", 1.5)
    d.shape(star_pts(CX, 404, 9, 3.6, 4), fill=metal(d, SILVER), stroke=SILVER[1], sw=1, sharp=True)
    d.line([(CX, 390), (CX, 396)], SILVER[1], 2)
    return d


def necklace_statement():
    d = Drawing()
    curve = _neck_curve(60, 44, 396)
    d.line(curve, GOLD[1], 4)
    cols = ["#2ec4b6", "#e0304a", "#7a6af0", "#f2b632", "#2ec4b6", "#e0304a", "#7a6af0"]

    def gem(d, x, y, r, i):
        c = cols[i % len(cols)]
        big = 1.0 if i % 2 == 0 else 0.7
        d.shape([(x, y - 10 * big, "c"), (x + 8 * big, y, "c"), (x, y + 14 * big, "c"), (x - 8 * big, y, "c")],
                fill=c, stroke=GOLD[1], sw=2, sharp=True)
        d.circle(x - 2, y - 2, 1.8, fill="#ffffff", op=0.8)
    _beads(d, curve, 9, 8, gem, 0.1, 0.9)
    return d


def necklace_layered():
    d = Drawing()
    for depth, w, coin in [(44, 30, False), (86, 36, True), (140, 42, False)]:
        c = _neck_curve(depth, w, 398)
        d.line(c, GOLD[1], 2.6)
        d.line(c, GOLD[0], 1.2)
        y = 398 + depth
        if coin:
            d.circle(CX, y + 8, 10, fill=metal(d), stroke=GOLD[1], sw=1.5)
            d.shape(star_pts(CX, y + 8, 5, 2, 5), fill=GOLD[1], sharp=True)
        else:
            d.circle(CX, y + 4, 4.5, fill=metal(d), stroke=GOLD[1], sw=1)
    return d


def necklace_turquoise():
    d = Drawing()
    curve = _neck_curve(150, 44, 398)

    def bead(d, x, y, r, i):
        c = "#2ec4b6" if i % 3 else "#f2b632"
        d.circle(x, y, r if i % 3 else r * 0.7, fill=c, stroke=darker(c, 0.3), sw=1)
        d.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill="#ffffff", op=0.6)
    _beads(d, curve, 23, 6.2, bead, 0.03, 0.97)
    return d


NECKLACES = [necklace_pearls, necklace_heart, necklace_choker, necklace_statement, necklace_layered,
             necklace_turquoise]
