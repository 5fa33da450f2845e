"""Each level's own earrings (ear-piece frame, hung from the lobe) and head pieces (model frame,
worn over the front of the hair)."""

import math

from svg import Drawing, darker, lighter, outline_of, star_pts, circle_pts, smooth, sample_spline, along
from garment import flower

GOLD = ("#f7d774", "#c8962a")
SILVER = ("#f4f6fa", "#98a2b4")
EX, EY = 40, 24  # the lobe in the ear-piece frame


def _metal(d, kind=GOLD):
    return d.linear([(0, kind[0]), (55, lighter(kind[0], 0.4)), (100, kind[1])], 0, 0, 100, 100)


def _hook(d, kind=GOLD, drop=10):
    """The stud on the lobe and a short link down to the charm."""
    d.circle(EX, EY, 4, fill=_metal(d, kind), stroke=kind[1], sw=1)
    d.line([(EX, EY + 3), (EX, EY + drop)], kind[1], 2)


def _gem(d, x, y, r, color):
    d.shape([(x, y - r, "c"), (x + r * 0.8, y, "c"), (x, y + r * 1.2, "c"), (x - r * 0.8, y, "c")],
            fill=d.linear([(0, lighter(color, 0.5)), (100, color)], 0, 0, 100, 100), stroke=darker(color, 0.35), sw=1,
            sharp=True)
    d.circle(x - r * 0.25, y - r * 0.3, r * 0.22, fill="#ffffff", op=0.85)


def ear_shell():
    d = Drawing()
    _hook(d, GOLD, 14)
    cx, cy = EX, EY + 40
    shell = [(cx, cy - 22, "c"), (cx + 22, cy - 6), (cx + 20, cy + 14), (cx + 6, cy + 22), (cx - 6, cy + 22),
             (cx - 20, cy + 14), (cx - 22, cy - 6)]
    d.shape(shell, fill=d.radial([(0, "#fff6f0"), (70, "#ffd2c0"), (100, "#f0a088")], 50, 30, 70), stroke="#c8745a",
            sw=1.4)
    for k in range(-2, 3):
        d.line([(cx, cy - 18), (cx + k * 7, cy + 20)], "#e0906e", 1.4, op=0.8)
    d.circle(cx, cy + 28, 4, fill="#1fb8c4", stroke="#117a84", sw=1)
    return d


def ear_chandbali():
    d = Drawing()
    _hook(d, GOLD, 10)
    g = _metal(d)
    cx, cy = EX, EY + 36
    moon = [(cx - 28, cy - 6, "c"), (cx, cy + 22), (cx + 28, cy - 6, "c"), (cx + 14, cy + 4), (cx, cy + 8),
            (cx - 14, cy + 4)]
    d.shape(moon, fill=g, stroke=GOLD[1], sw=1.4)
    d.circle(cx, cy + 12, 4, fill="#d0306a", stroke="#8a1a44", sw=1)
    for i in range(9):
        a = math.pi * (0.1 + 0.8 * i / 8)
        d.circle(cx - 30 * math.cos(a), cy - 6 + 32 * math.sin(a), 2.6, fill="#fbf5ee", stroke="#c8b8b0", sw=0.8)
    d.circle(cx, EY + 14, 5, fill=g, stroke=GOLD[1], sw=1)
    return d


def ear_anchor():
    d = Drawing()
    _hook(d, GOLD, 12)
    g = _metal(d)
    cx = EX
    d.circle(cx, EY + 16, 5, fill="none", stroke=GOLD[1], sw=2.6)
    d.line([(cx, EY + 21), (cx, EY + 62)], GOLD[1], 5)
    d.line([(cx, EY + 21), (cx, EY + 62)], GOLD[0], 2.4)
    d.line([(cx - 11, EY + 30), (cx + 11, EY + 30)], GOLD[1], 4)
    d.line([(cx - 18, EY + 50), (cx - 14, EY + 60), (cx, EY + 66), (cx + 14, EY + 60), (cx + 18, EY + 50)], GOLD[1], 5)
    d.line([(cx - 18, EY + 50), (cx - 14, EY + 60), (cx, EY + 66), (cx + 14, EY + 60), (cx + 18, EY + 50)], g, 2.6)
    d.circle(cx, EY + 4 + 0, 2, fill="#ffffff", op=0.8)
    return d


def ear_pearl_chandelier():
    d = Drawing()
    _hook(d, SILVER, 8)
    pg = d.radial([(0, "#ffffff"), (60, "#f4ece6"), (100, "#cdbfc4")], 38, 35, 65)
    _gem(d, EX, EY + 16, 6, "#cfefff")
    for (x, y, r) in [(EX - 14, EY + 44, 5), (EX, EY + 52, 7), (EX + 14, EY + 44, 5)]:
        d.line([(EX, EY + 22), (x, y - r)], SILVER[1], 1.4)
        d.ellipse(x, y, r, r * 1.2, fill=pg, stroke="#b8a8b0", sw=1)
        d.circle(x - r * 0.3, y - r * 0.4, r * 0.25, fill="#ffffff", op=0.9)
    d.line([(EX, EY + 60), (EX, EY + 72)], SILVER[1], 1.4)
    d.ellipse(EX, EY + 80, 6, 8, fill=pg, stroke="#b8a8b0", sw=1)
    return d


def ear_crystal_linear():
    d = Drawing()
    _hook(d, SILVER, 6)
    y = EY + 10
    for r in (4, 5, 6, 7, 8):
        _gem(d, EX, y + r, r, "#c8d0e8")
        y += 2.2 * r + 2
    d.shape(star_pts(EX, y + 10, 9, 3.4, 4), fill="#ffffff", stroke="#8a96b0", sw=1, sharp=True)
    return d


def ear_geo_bar():
    d = Drawing()
    d.circle(EX, EY, 4.5, fill=_metal(d), stroke=GOLD[1], sw=1)
    d.shape([(EX - 3, EY + 4), (EX + 3, EY + 4), (EX + 3, EY + 52), (EX - 3, EY + 52)], fill=_metal(d),
            stroke=GOLD[1], sw=1, sharp=True)
    d.shape([(EX - 14, EY + 52), (EX + 14, EY + 52), (EX + 14, EY + 80), (EX - 14, EY + 80)], fill="none",
            stroke=GOLD[1], sw=3.4, sharp=True)
    d.shape([(EX - 8, EY + 58), (EX + 8, EY + 58), (EX + 8, EY + 74), (EX - 8, EY + 74)], fill="#5a6a82", sharp=True)
    return d


def ear_balloon_hearts():
    d = Drawing()
    _hook(d, GOLD, 8)
    for (x, y, c, s) in [(EX - 9, EY + 44, "#ff5fae", 1.0), (EX + 10, EY + 34, "#8a5cd0", 0.8),
                         (EX + 2, EY + 64, "#ffd34d", 0.7)]:
        d.line([(EX, EY + 10), (x, y + 12 * s)], "#c8962a", 1.2)
        h = [(x, y + 14 * s, "c"), (x + 12 * s, y + 2 * s), (x + 12 * s, y - 7 * s), (x + 6 * s, y - 11 * s),
             (x, y - 6 * s, "c"), (x - 6 * s, y - 11 * s), (x - 12 * s, y - 7 * s), (x - 12 * s, y + 2 * s)]
        d.shape(h, fill=c, stroke=darker(c, 0.35), sw=1.2)
        d.circle(x - 5 * s, y - 4 * s, 2 * s, fill="#ffffff", op=0.8)
    return d


def ear_feather():
    d = Drawing()
    _hook(d, SILVER, 10)
    d.circle(EX, EY + 16, 5, fill="#2ec4b6", stroke="#1a8a80", sw=1)
    d.circle(EX, EY + 27, 4, fill="#c8743a", stroke="#8a4a22", sw=1)
    vane = [(EX, EY + 32, "c"), (EX + 12, EY + 60), (EX + 11, EY + 100), (EX + 2, EY + 126, "c"), (EX - 9, EY + 100),
            (EX - 12, EY + 60)]
    d.shape(vane, fill=d.linear([(0, "#f4ead0"), (60, "#c8743a"), (100, "#6a4a2a")], 0, 0, 0, 100), stroke="#6a4a2a",
            sw=1.2)
    d.line([(EX, EY + 34), (EX + 1, EY + 80), (EX + 2, EY + 124)], "#4a3020", 1.4)
    for k in range(5):
        y = EY + 52 + k * 14
        d.line([(EX + 1, y), (EX + 10, y - 6)], "#6a4a2a", 1, op=0.7)
        d.line([(EX, y), (EX - 9, y - 6)], "#6a4a2a", 1, op=0.7)
    return d


def ear_cherries():
    d = Drawing()
    d.circle(EX, EY, 3.5, fill="#4cae4c", stroke="#2a7a2a", sw=1)
    d.line([(EX, EY + 2), (EX - 10, EY + 40)], "#3a7a2a", 2)
    d.line([(EX, EY + 2), (EX + 10, EY + 44)], "#3a7a2a", 2)
    d.shape([(EX, EY + 4), (EX + 14, EY + 2), (EX + 18, EY + 12), (EX + 4, EY + 12)], fill="#4cae4c", stroke="#2a7a2a",
            sw=1)
    for (x, y) in [(EX - 10, EY + 48), (EX + 10, EY + 52)]:
        d.circle(x, y, 9, fill=d.radial([(0, "#ff8a9a"), (60, "#e02a3c"), (100, "#a01426")], 38, 35, 65),
                 stroke="#8a1020", sw=1)
        d.circle(x - 3, y - 3, 2.2, fill="#ffffff", op=0.85)
    return d


def ear_kundan_jhumka():
    d = Drawing()
    g = _metal(d)
    d.circle(EX, EY, 6, fill=g, stroke=GOLD[1], sw=1)
    d.circle(EX, EY, 2.6, fill="#c8102e")
    d.line([(EX, EY + 5), (EX, EY + 12)], GOLD[1], 2)
    flower(d, EX, EY + 22, 14, "#c8102e", center=GOLD[0], n=6)
    bell = [(EX, EY + 32, "c"), (EX + 12, EY + 42), (EX + 22, EY + 72, "c"), (EX - 22, EY + 72, "c"), (EX - 12, EY + 42)]
    d.shape(bell, fill=g, stroke=GOLD[1], sw=1.2)
    d.line([(EX - 16, EY + 62), (EX + 16, EY + 62)], "#c8102e", 3)
    for i in range(9):
        x = EX - 20 + i * 5
        d.line([(x, EY + 74), (x, EY + 84)], GOLD[1], 1)
        d.circle(x, EY + 87, 2.6, fill="#fbf5ee", stroke="#c8b8b0", sw=0.8)
    d.circle(EX - 6, EY + 46, 1.8, fill="#ffffff", op=0.8)
    return d


EARRINGS = {
    "beach": [("Coral Seashell Drops", ear_shell)],
    "indianGlam": [("Marigold Chandbalis", ear_chandbali)],
    "cruiseDinner": [("Harbour Anchor Drops", ear_anchor)],
    "westernWedding": [("Ivory Pearl Chandeliers", ear_pearl_chandelier)],
    "nightGlam": [("Starlight Crystal Drops", ear_crystal_linear)],
    "cityTour": [("Metro Geometric Bars", ear_geo_bar)],
    "birthdayBash": [("Balloon Heart Danglers", ear_balloon_hearts)],
    "musicFestival": [("Desert Feather Earrings", ear_feather)],
    "summerPicnic": [("Cherry Pick Earrings", ear_cherries)],
    "indianWedding": [("Kundan Bridal Jhumkas", ear_kundan_jhumka)],
}


# ---------------------------------------------------------------- head pieces (model frame)

def _band(d, color, w=10, arc=None):
    arc = arc or [(392, 206), (398, 140), (432, 88), (500, 64), (568, 88), (602, 140), (608, 206)]
    d.line(arc, outline_of(color), w + 4)
    d.line(arc, color, w)
    d.line(arc[1:-1], lighter(color, 0.5), 2.4, op=0.6)
    return arc


def head_hibiscus():
    d = Drawing()
    x, y = 404, 150
    for (dx, dy, r) in [(0, 0, 34)]:
        flower(d, x + dx, y + dy, r, "#ff5a7a", center="#ffd34d", n=5, rot=0.3)
    for k in range(5):
        a = 0.3 + 2 * math.pi * k / 5
        d.line([(x, y), (x + math.cos(a) * 18, y + math.sin(a) * 18)], "#c8304a", 1.6, op=0.7)
    d.line([(x, y), (x + 8, y - 20)], "#ffd34d", 2.4)
    d.circle(x + 8, y - 22, 3, fill="#ff9a3a")
    for s in (1, -1):
        d.shape([(x + 20, y + 22), (x + 20 + s * 16, y + 44), (x + 44, y + 34)], fill="#4cae4c", stroke="#2a7a3a", sw=1.4)
    return d


def head_matha_patti():
    d = Drawing()
    g = d.linear([(0, GOLD[0]), (55, lighter(GOLD[0], 0.4)), (100, GOLD[1])], 0, 0, 100, 100)
    for depth in (0, 14):
        arc = [(404, 164 + depth), (430, 112 + depth), (466, 90 + depth), (500, 86 + depth), (534, 90 + depth),
               (570, 112 + depth), (596, 164 + depth)]
        d.line(arc, GOLD[1], 3.4)
        pts = sample_spline(arc, per_seg=10)
        for i in range(1, 14):
            x, y = along(pts, i / 14)
            d.circle(x, y, 3.2, fill=g, stroke=GOLD[1], sw=0.8)
    d.line([(500, 86), (500, 140)], GOLD[1], 3)
    flower(d, 500, 152, 13, "#d0306a", center=GOLD[0], n=6)
    d.ellipse(500, 174, 6, 8, fill="#fbf5ee", stroke="#c8b8b0", sw=1)
    return d


def head_sailor_cap():
    d = Drawing()
    white, navy = "#fbfbf8", "#1d2f73"
    top = [(414, 104, "c"), (436, 62), (500, 46), (564, 62), (586, 104, "c"), (500, 112)]
    d.shape(top, fill=d.linear([(0, "#ffffff"), (100, "#e4e6ee")], 0, 0, 0, 100), stroke="#8a90a8", sw=3)
    band = [(412, 100, "c"), (500, 110), (588, 100, "c"), (590, 124, "c"), (500, 134), (410, 124, "c")]
    d.shape(band, fill=navy, stroke=outline_of(navy), sw=2.4)
    d.shape([(424, 126, "c"), (500, 136), (576, 126, "c"), (560, 146), (500, 152), (440, 146)], fill="#10162e",
            stroke="#0a0e1e", sw=2)
    d.line([(430, 110), (500, 118), (570, 110)], "#e8c87a", 3)
    d.shape(star_pts(500, 84, 10, 4), fill="#e8c87a", stroke="#a8884a", sw=1, sharp=True)
    d.line([(446, 70), (500, 58), (554, 70)], white, 3, op=0.8)
    return d


def head_veil():
    d = Drawing()
    comb = [(430, 96), (466, 76), (500, 70), (534, 76), (570, 96)]
    # the veil falls from the comb behind the ears and over the shoulders, clear of the face
    veil = [(432, 96), (396, 128), (380, 200), (368, 330), (336, 520), (318, 700), (356, 764), (410, 706),
            (418, 560), (402, 420), (394, 330), (398, 200), (420, 118)]
    vr = [(1000 - x, y) for (x, y) in veil]
    for v in (veil, vr):
        d.shape(v, fill="#ffffff", stroke="#d0c8d0", sw=1.6, op=0.42)
        d.line([v[2], v[3], v[4]], "#ffffff", 3, op=0.6)
    d.line(comb, "#c8c0c8", 7)
    d.line(comb, "#fbf5ee", 4)
    for (x, y) in [(448, 84), (474, 74), (500, 70), (526, 74), (552, 84)]:
        flower(d, x, y, 9, "#ffffff", center="#f0d8e0", n=5)
    for (x, y) in [(461, 80), (487, 72), (513, 72), (539, 80)]:
        d.circle(x, y - 6, 2.6, fill="#fbf5ee", stroke="#c8b8b0", sw=0.8)
    return d


def head_star_band():
    d = Drawing()
    _band(d, "#3a2f66", 8)
    for (x, y, r) in [(430, 90, 12), (466, 70, 16), (500, 62, 22), (534, 70, 16), (570, 90, 12)]:
        d.shape(star_pts(x, y, r, r * 0.45), fill=d.linear([(0, "#ffffff"), (100, "#c8d0e8")], 0, 0, 100, 100),
                stroke="#8a96b0", sw=1.4, sharp=True)
    return d


def head_beret():
    d = Drawing()
    c = "#b0824e"
    body = [(390, 118, "c"), (404, 70), (450, 38), (516, 30), (584, 44), (616, 78), (612, 112, "c"), (500, 130)]
    d.shape(body, fill=d.radial([(0, lighter(c, 0.25)), (70, c), (100, darker(c, 0.2))], 40, 30, 70), stroke=outline_of(c),
            sw=3)
    d.shape([(396, 110, "c"), (500, 124), (608, 106, "c"), (606, 124, "c"), (500, 140), (398, 128, "c")],
            fill=darker(c, 0.15), stroke=outline_of(c), sw=2.4)
    d.line([(516, 30), (520, 16)], darker(c, 0.3), 5)
    d.line([(430, 70), (480, 50), (540, 46)], lighter(c, 0.4), 3, op=0.6)
    return d


def head_party_crown():
    d = Drawing()
    base = [(440, 118), (560, 118), (556, 96), (440, 96)]
    pts = [(438, 120, "c"), (432, 52, "c"), (466, 84, "c"), (500, 36, "c"), (534, 84, "c"), (568, 52, "c"),
           (562, 120, "c")]
    d.shape(pts, fill=d.linear([(0, "#ff9ad0"), (100, "#ff5fae")], 0, 0, 0, 100), stroke="#b82a78", sw=3, sharp=True)
    d.shape(base, fill="#8a5cd0", stroke="#5a3a9a", sw=2, sharp=True)
    for (x, y, c) in [(432, 50, "#ffd34d"), (500, 34, "#ffffff"), (568, 50, "#ffd34d")]:
        d.circle(x, y, 7, fill=c, stroke=darker(c, 0.3), sw=1.4)
    for x in (460, 500, 540):
        d.circle(x, 107, 4, fill="#ffd34d")
    return d


def head_coin_band():
    d = Drawing()
    arc = [(404, 176), (430, 150), (466, 136), (500, 132), (534, 136), (570, 150), (596, 176)]
    d.line(arc, "#6a4a2a", 6)
    d.line(arc, "#c8743a", 3.4)
    pts = sample_spline(arc, per_seg=10)
    g = d.linear([(0, GOLD[0]), (100, GOLD[1])], 0, 0, 100, 100)
    for i in range(1, 12):
        x, y = along(pts, i / 12)
        d.line([(x, y), (x, y + 10)], GOLD[1], 1.2)
        d.circle(x, y + 14, 5, fill=g, stroke=GOLD[1], sw=1)
    d.circle(500, 134, 7, fill="#2ec4b6", stroke="#1a8a80", sw=1.4)
    # a feather tucked at the side
    d.shape([(598, 170, "c"), (620, 110), (628, 60), (618, 40, "c"), (604, 70), (596, 120)], fill="#f4ead0",
            stroke="#6a4a2a", sw=1.4)
    d.line([(598, 168), (616, 44)], "#6a4a2a", 1.4)
    return d


def head_gingham_scarf():
    d = Drawing()
    c = "#ff8a9a"
    band = [(392, 196, "c"), (398, 130), (432, 80), (500, 60), (568, 80), (602, 130), (608, 196, "c"),
            (590, 190), (580, 132), (552, 100), (500, 86), (448, 100), (420, 132), (410, 190)]
    d.shape(band, fill=c, stroke=outline_of(c), sw=3)
    d.line([(400, 150), (436, 96), (500, 76), (564, 96), (600, 150)], "#ffffff", 4, op=0.7)
    d.line([(404, 172), (428, 118), (500, 96), (572, 118), (596, 172)], darker(c, 0.25), 3, op=0.5)
    bx, by = 560, 80
    for s in (1, -1):
        d.shape([(bx, by), (bx + s * 30, by - 26), (bx + s * 40, by - 2), (bx + s * 28, by + 18)], fill=c,
                stroke=outline_of(c), sw=2.4)
    d.circle(bx, by, 9, fill=lighter(c, 0.15), stroke=outline_of(c), sw=2.2)
    return d


def head_maang_tikka():
    d = Drawing()
    g = d.linear([(0, GOLD[0]), (55, lighter(GOLD[0], 0.4)), (100, GOLD[1])], 0, 0, 100, 100)
    d.line([(500, 58), (500, 118)], GOLD[1], 3.6)
    d.line([(500, 58), (500, 118)], GOLD[0], 1.6)
    for y in (70, 86, 102):
        d.circle(500, y, 3.4, fill="#fbf5ee", stroke="#c8b8b0", sw=0.8)
    pend = [(500, 118, "c"), (518, 134), (520, 154), (500, 176, "c"), (480, 154), (482, 134)]
    d.shape(pend, fill=g, stroke=GOLD[1], sw=1.6)
    _gem(d, 500, 146, 9, "#c8102e")
    for x in (488, 500, 512):
        d.circle(x, 182 + (4 if x == 500 else 0), 3, fill="#fbf5ee", stroke="#c8b8b0", sw=0.8)
    return d


HEADS = {
    "beach": [("Coral Hibiscus Hair Flower", head_hibiscus)],
    "indianGlam": [("Marigold Matha Patti", head_matha_patti)],
    "cruiseDinner": [("Harbour Sailor Cap", head_sailor_cap)],
    "westernWedding": [("Ivory Bridal Veil", head_veil)],
    "nightGlam": [("Starlight Star Headband", head_star_band)],
    "cityTour": [("Metro Wool Beret", head_beret)],
    "birthdayBash": [("Birthday Party Crown", head_party_crown)],
    "musicFestival": [("Desert Coin Headband", head_coin_band)],
    "summerPicnic": [("Meadow Bow Headscarf", head_gingham_scarf)],
    "indianWedding": [("Kundan Maang Tikka", head_maang_tikka)],
}
