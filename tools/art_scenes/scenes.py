"""Match backgrounds, menu and splash art, the versus panel and the theme cards."""

import math

from svg import Svg, T, light, dark, outline, INK, sparkle, heart, num, Rand, round_star, star
import props
import stage
from stage import W, H, FLOOR, persp_x, depth_rows
from props import lined
from icons import GOLD, GOLD_D, PINK, HOT, PURPLE, SKY, TEAL, CORAL

THEMES = ["beach", "indianGlam", "cruiseDinner", "westernWedding", "nightGlam", "cityTour", "birthdayBash",
          "musicFestival", "summerPicnic", "indianWedding"]


def cloud(s, cx, cy, w, col="#ffffff", op=1.0, shade="#d9ecff"):
    h = w * 0.42
    puffs = [(-0.3, 0.1, 0.26), (-0.08, -0.12, 0.32), (0.2, -0.02, 0.28), (0.38, 0.14, 0.18), (-0.44, 0.2, 0.16)]
    s.rect(cx - w * 0.5, cy + h * 0.02, w, h * 0.36, rx=h * 0.18, fill=shade, opacity=op)
    for dx, dy, r in puffs:
        s.circle(cx + dx * w, cy + dy * w + h * 0.06, r * w, fill=shade, opacity=op)
    for dx, dy, r in puffs:
        s.circle(cx + dx * w, cy + dy * w, r * w, fill=col, opacity=op)
    s.rect(cx - w * 0.5, cy - h * 0.04, w, h * 0.36, rx=h * 0.18, fill=col, opacity=op)


# ---------------------------------------------------------------- beach

def bg_beach():
    s = Svg(W, H)
    stage.sky(s, [(0, "#49b8ff"), (0.35, "#8fd8ff"), (0.5, "#ffe1c4")], 1000)
    props.glow(s, 780, 560, 260, "#fff3c0", 0.9)
    s.circle(780, 560, 96, fill=s.rad([(0, "#fffbe0"), (1, "#ffd45a")]))
    cloud(s, 230, 300, 300)
    cloud(s, 860, 200, 220, op=0.9)
    cloud(s, 560, 430, 160, op=0.8)
    # distant island
    s.path("M620 900 C660 860 700 850 740 870 C770 860 800 870 830 900 Z", fill="#5fb88f")
    s.rect(0, 890, W, 240, fill=s.vg("#2fc3d9", "#1c8fc4"))
    for i, y in enumerate((930, 980, 1040, 1100)):
        rnd = Rand(40 + i)
        for _ in range(5 + i):
            x = rnd.uni(0, W)
            w = rnd.uni(40, 110) * (1 + i * 0.3)
            s.path("M%s %s q%s -10 %s 0" % (num(x), num(y), num(w / 2), num(w)), stroke="#ffffff", stroke_width=3 + i, opacity=0.55)
    s.path("M0 1120 C200 1090 400 1110 540 1100 C700 1090 880 1110 1080 1095 L1080 1140 L0 1140 Z", fill="#ffffff", opacity=0.75)
    s.rect(0, 1120, W, 800, fill=s.vg("#ffe2b0", "#f6c98a"))
    # boardwalk runway of planks
    stage.runway(s, "#d9a46c", "#b57a45", "#8a5530", lights=False)
    rows = depth_rows(16)
    for y in rows[1:-1]:
        s.path("M%s %s L%s %s" % (num(persp_x(110, y)), num(y), num(persp_x(970, y)), num(y)), stroke="#8a5530", stroke_width=2 + (y - 1260) / 160, opacity=0.7)
    for xb in (400, 540, 680):
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke="#8a5530", stroke_width=2, opacity=0.35)
    # rope posts along the boardwalk
    for y in depth_rows(5)[1:]:
        k = (y - 700) / 1220.0
        for xb in (80, 1000):
            x = persp_x(xb, y)
            lined(s, "rect", x - 9 * k, y - 90 * k, 18 * k, 90 * k, 4 * k, base="#a86a3c", sw=3 * k + 1)
    for xb in (80, 1000):
        pts = [(persp_x(xb, y), y - 80 * (y - 700) / 1220.0) for y in depth_rows(5)[1:]]
        for a, b in zip(pts, pts[1:]):
            s.path("M%s %s Q%s %s %s %s" % (num(a[0]), num(a[1]), num((a[0] + b[0]) / 2), num((a[1] + b[1]) / 2 + 24), num(b[0]), num(b[1])),
                   stroke="#f4e1b5", stroke_width=6, stroke_linecap="round")
    stage.centre_glow(s, "#fff7e0", 0.3, 1000, 560)
    props.palm(s, 40, 1320, 820, lean=1, sw=7)
    props.palm(s, 1050, 1340, 760, lean=-1, sw=7)
    # umbrella and beach bits in the corners
    # the canopy stays inside the picture: its rim ends short of the right edge
    props.umbrella(s, 870, 1070, 160, 104, ("#ff5f7a", "#ffffff", "#ff5f7a", "#ffffff", "#ff5f7a"), sw=5, pole_len=450)
    # the beach bits lie on the sand between the side buttons and the tabs, where the wardrobe
    # leaves them in sight
    for x, y, c in ((130, 1370, "#ff8a5c"), (960, 1330, "#ffb347")):
        s.path(round_star(x, y, 40, 18), fill=s.shade(c, 0.3), stroke=outline(c), stroke_width=5)
    s.path("M190 1420 C180 1380 220 1360 240 1390 C260 1360 300 1380 290 1420 Z", fill=s.shade("#ffc1d6", 0.3), stroke="#d9809a", stroke_width=4)
    bx, by = 780, 1385
    lined(s, "circle", bx, by, 60, base="#ffffff", sw=5)
    for a, c in ((0, "#ff5f7a"), (120, "#4fb3ff"), (240, "#ffd23f")):
        s.path("M%s %s L%s %s A60 60 0 0 1 %s %s Z" % (bx, by, num(bx + 57 * math.cos(math.radians(a))), num(by + 57 * math.sin(math.radians(a))),
                                                      num(bx + 57 * math.cos(math.radians(a + 60))), num(by + 57 * math.sin(math.radians(a + 60)))), fill=c)
    s.ellipse(bx - 18, by - 24, 16, 9, fill="#ffffff", opacity=0.7)
    stage.spotlights(s, "#fff6d0", 0.18)
    stage.vignette(s, 0.22)
    return s



# ---------------------------------------------------------------- indian glam

def bg_indianGlam():
    s = Svg(W, H)
    stage.sky(s, [(0, "#5a0f4a"), (0.45, "#b0246a"), (0.66, "#f0566a")], FLOOR + 10)
    rnd = Rand(5)
    for r in range(9):
        for c in range(7):
            x = 70 + c * 160 + (80 if r % 2 else 0)
            y = 90 + r * 130
            s.path(round_star(x, y, 16, 7, 4, -90), fill="#ffc86b", opacity=0.16)
    # glowing arch in the middle: the calm frame behind the two models
    arch = props.mughal_arch(190, 890, FLOOR, 620, 250)
    s.path(arch, fill=s.rad([(0, "#ffe2a8"), (0.55, "#ffaa6b"), (1, "#f0566a")], 0.5, 0.6, 0.65))
    s.path(arch, stroke=GOLD_D, stroke_width=44)
    s.path(arch, stroke=GOLD, stroke_width=28)
    s.path(arch, stroke="#fff0b3", stroke_width=6)
    # pillars
    for x0 in (40, 910):
        lined(s, "rect", x0, 300, 130, FLOOR - 300, 10, base="#8e1a4f", sw=6)
        s.rect(x0 + 24, 330, 18, FLOOR - 360, rx=9, fill="#ffffff", opacity=0.15)
        for y in (300, 1180):
            lined(s, "rect", x0 - 16, y - 20, 162, 60, 10, base=GOLD, sw=6)
        for y in range(420, 1160, 120):
            s.path(round_star(x0 + 65, y, 22, 9, 4, -90), fill=GOLD, opacity=0.85)
    # scalloped valance across the top
    s.rect(0, 0, W, 90, fill=s.vg("#4a0a3c", "#6b1450"))
    for i in range(10):
        x = i * 120 + 60
        s.path("M%s 86 A60 60 0 0 0 %s 86 Z" % (num(x - 60), num(x + 60)), fill="#6b1450", stroke=GOLD, stroke_width=6)
        s.path("M%s 86 L%s 150" % (x, x), stroke=GOLD, stroke_width=3)
        s.circle(x, 156, 8, fill=GOLD)
    s.rect(0, 80, W, 10, fill=GOLD)
    for x0, x1 in ((170, 540), (540, 910)):
        props.marigold_garland(s, x0, 170, x1, 170, 90, 18, 16)
    for x, y in ((290, 380), (790, 380)):
        props.lantern(s, x, y, 90, chain_from=90)
    # marble floor and the red carpet
    stage.floor(s, "#f3d7e6", "#e8b9d3")
    for y in depth_rows(8)[1:-1]:
        s.path("M0 %s H1080" % num(y), stroke="#d59ab9", stroke_width=3, opacity=0.6)
    for xb in range(-900, 2000, 260):
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke="#d59ab9", stroke_width=3, opacity=0.6)
    stage.runway(s, "#b0123f", "#8a0a30", GOLD, lights=False, edge_w=26)
    for y in depth_rows(10)[1:]:
        k = (y - 700) / 1220.0
        s.path(round_star(540, y, 26 * k, 10 * k, 4, -90), fill=GOLD, opacity=0.7)
    stage.centre_glow(s, "#ffe6b8", 0.22, 900, 520)
    for x, y in ((110, 1760), (970, 1760), (200, 1880), (880, 1880)):
        props.diya(s, x, y, 60)
    props.confetti(s, 71, (0, 1300, 1080, 1920), 40, cols=("#ff7a1a", "#ffb21f", "#ff3d6e"), size=(10, 20), avoid=(180, 1300, 900, 1920))
    stage.spotlights(s, "#ffe9c0", 0.16)
    stage.vignette(s, 0.3)
    return s


# ---------------------------------------------------------------- cruise dinner

def crescent(s, cx, cy, r, ox, oy, r2, fill):
    """A crescent moon as one shape: the disc (cx, cy, r) less the disc offset by (ox, oy) with
    radius r2, so the sky shows through its hollow."""
    d = math.hypot(ox, oy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, r * r - a * a))
    ux, uy = ox / d, oy / d
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    s.path("M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f Z" % (
        p1[0], p1[1], r, r, p2[0], p2[1], r2, r2, p1[0], p1[1]), fill=fill)


def bg_cruiseDinner():
    s = Svg(W, H)
    stage.sky(s, [(0, "#1a2466"), (0.3, "#4a3a92"), (0.48, "#ff8fa3")], 1000)
    props.sparkles(s, 8, (0, 0, W, 650), 26, cols=("#ffffff", "#fff3c2"), rmin=4, rmax=11)
    crescent(s, 820, 300, 90, 40, -30, 80, s.rad([(0, "#fffbe8"), (1, "#ffe6a8")]))
    props.glow(s, 800, 320, 220, "#fff2c8", 0.3)
    s.rect(0, 930, W, FLOOR - 920, fill=s.vg("#3c4fa8", "#1e2a6e"))
    for i in range(9):
        y = 950 + i * 22
        w = 60 + i * 18
        s.rect(800 - w / 2, y, w, 5, rx=2.5, fill="#ffe6a8", opacity=0.6 - i * 0.05)
    # a far ship's lights on the horizon
    s.rect(120, 918, 180, 14, rx=7, fill="#2a2f6e")
    for x in range(135, 295, 20):
        s.circle(x, 925, 3, fill="#fff3c2")
    # deck railing
    s.rect(0, 1040, W, 14, fill="#ffffff")
    s.rect(0, 1120, W, 8, fill="#ffffff", opacity=0.9)
    s.rect(0, 1190, W, 8, fill="#ffffff", opacity=0.9)
    for x in range(20, W, 110):
        s.rect(x, 1040, 12, 220, fill="#eef1ff", stroke="#9aa3d9", stroke_width=2)
    s.rect(0, 1034, W, 10, fill="#c8cff5")
    lined(s, "circle", 170, 1130, 62, base="#ff5f5f", sw=6)
    s.circle(170, 1130, 30, fill="#1e2a6e")
    for a in (45, 135, 225, 315):
        s.path("M%s %s A62 62 0 0 1 %s %s L%s %s A30 30 0 0 0 %s %s Z" % tuple(num(v) for v in (
            170 + 62 * math.cos(math.radians(a - 18)), 1130 + 62 * math.sin(math.radians(a - 18)),
            170 + 62 * math.cos(math.radians(a + 18)), 1130 + 62 * math.sin(math.radians(a + 18)),
            170 + 30 * math.cos(math.radians(a + 18)), 1130 + 30 * math.sin(math.radians(a + 18)),
            170 + 30 * math.cos(math.radians(a - 18)), 1130 + 30 * math.sin(math.radians(a - 18)))), fill="#ffffff")
    s.circle(170, 1130, 30, fill="none", stroke=outline("#ff5f5f"), stroke_width=5)
    cols = ("#fff3a8", "#ffb8d9", "#a8e6ff", "#ffd08a")
    props.string_lights(s, -20, 120, 1100, 60, 180, 16, cols, 9)
    props.string_lights(s, -20, 420, 1100, 380, 120, 14, cols, 8)
    # teak deck and the navy runway
    stage.floor(s, "#c98a55", "#a8673a")
    for xb in range(-1400, 2600, 120):
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke="#7e4a26", stroke_width=3, opacity=0.5)
    stage.runway(s, "#24307a", "#141b52", GOLD, edge_w=20)
    stage.centre_glow(s, "#ffd6e6", 0.16, 950, 520)
    # dinner tables in the front corners
    for x, sgn in ((70, 1), (1010, -1)):
        s.ellipse(x, 1700, 200, 50, fill="#e9ecff", stroke="#9aa3d9", stroke_width=5)
        s.path("M%s 1700 L%s 1920 L%s 1920 L%s 1700 Z" % (num(x - 200), num(x - 220), num(x + 220), num(x + 200)), fill=s.vg("#ffffff", "#dfe3ff"), stroke="#9aa3d9", stroke_width=5)
        s.ellipse(x, 1700, 200, 50, fill="#ffffff")
        for dx in (-90, 60):
            s.path("M%s 1690 L%s 1640 M%s 1640 C%s 1600 %s 1600 %s 1640 Z" % tuple(num(v) for v in (x + dx, x + dx, x + dx - 18, x + dx - 20, x + dx + 20, x + dx + 18)),
                   fill="#ffd0e0", stroke="#b9bfe6", stroke_width=4, opacity=0.95)
        s.rect(x - 12 + sgn * 20, 1610, 24, 80, rx=4, fill="#fff6e0", stroke="#d9c9a8", stroke_width=3)
        props.glow(s, x + sgn * 20, 1595, 70, "#ffd27a", 0.9)
        s.path("M%s 1610 C%s 1596 %s 1590 %s 1578 C%s 1590 %s 1596 %s 1610 Z" % tuple(num(v) for v in (x + sgn * 20 - 8, x + sgn * 20 - 8, x + sgn * 20 - 4, x + sgn * 20, x + sgn * 20 + 4, x + sgn * 20 + 8, x + sgn * 20 + 8)), fill="#ffb347")
        props.rose(s, x - sgn * 20, 1680, 18, "#ff6f9e")
    stage.spotlights(s, "#ffe6f0", 0.16)
    stage.vignette(s, 0.3)
    return s


# ---------------------------------------------------------------- western wedding

def bg_westernWedding():
    s = Svg(W, H)
    stage.sky(s, [(0, "#fff3f0"), (0.65, "#ffcfdd")], FLOOR + 10)
    for x0 in (40, 840):
        arch = props.mughal_arch(x0, x0 + 200, 1080, 560, 430)
        s.path(arch, fill=s.lin([(0, "#d8f0ff"), (1, "#fff2f6")]), stroke="#e8c5cf", stroke_width=12)
        s.path("M%s 1080 V470 M%s 760 H%s" % (x0 + 100, x0, x0 + 200), stroke="#e8c5cf", stroke_width=8)
        s.poly([(x0 + 20, 560), (x0 + 180, 560), (x0 + 360 if x0 < 500 else x0 - 160, 1400), (x0 + 100 if x0 < 500 else x0 - 60, 1400)], fill="#ffffff", opacity=0.2)
    # soft drapes across the top
    for i in range(4):
        x = i * 270
        s.path("M%s 0 Q%s 190 %s 0 Z" % (num(x), num(x + 135), num(x + 270)), fill="#ffffff", opacity=0.9)
        s.path("M%s 0 Q%s 190 %s 0" % (num(x), num(x + 135), num(x + 270)), stroke="#f3c7d4", stroke_width=5)
    for x in (0, 270, 540, 810, 1080):
        props.rose(s, x, 14, 30, "#ff9fbf")
    for x in range(140, 1000, 120):
        s.path("M%s 90 V%s" % (x, 220 + (x % 240)), stroke="#ffffff", stroke_width=2, opacity=0.9)
        for k in range(4):
            s.path(sparkle(x, 120 + k * 40 + (x % 240) * 0.4, 7), fill="#fff7c2", opacity=0.9)
    # flower arch
    cx, cy, r = 540, 1000, 420
    rnd = Rand(12)
    for i in range(46):
        a = math.radians(180 + i * (180.0 / 45))
        x = cx + r * math.cos(a)
        y = cy + r * math.sin(a)
        if y > FLOOR:
            continue
        props.leaf(s, x, y, 44, math.degrees(a) + rnd.uni(-60, 60), "#7fcf8f", sw=2.5)
    for i in range(40):
        a = math.radians(180 + i * (180.0 / 39))
        x = cx + r * math.cos(a) + rnd.uni(-14, 14)
        y = cy + r * math.sin(a) + rnd.uni(-14, 14)
        props.rose(s, x, y, rnd.uni(20, 30), rnd.pick(("#ff8fb3", "#ffffff", "#ffc2d6", "#ff6f9e")), sw=2.5)
    for x in (cx - r, cx + r):
        for k in range(6):
            props.rose(s, x + rnd.uni(-24, 24), 1020 + k * 42, rnd.uni(22, 30), rnd.pick(("#ff8fb3", "#ffffff", "#ffc2d6")), sw=2.5)
    # bouquets on pedestals at the foot of the arch
    for x in (96, 984):
        lined(s, "path", "M%s 1270 L%s 1130 L%s 1130 L%s 1270 Z" % (x - 50, x - 34, x + 34, x + 50), base="#ffffff", sw=5)
        lined(s, "rect", x - 44, 1116, 88, 22, 8, base="#f3e3ea", sw=5)
        for a in range(-150, -20, 26):
            props.leaf(s, x, 1110, 60, a, "#7fcf8f", sw=2.5)
        for dx, dy, c in ((-36, -30, "#ff8fb3"), (0, -52, "#ffffff"), (36, -30, "#ff6f9e"), (-14, -14, "#ffc2d6"), (18, -12, "#ffffff")):
            props.rose(s, x + dx, 1110 + dy, 24, c, sw=2.5)
    # white floor, aisle runner and chairs
    stage.floor(s, "#fbe6ee", "#efc8d7")
    stage.runway(s, "#ffffff", "#f7eef2", "#f3c7d4", lights=False, edge_w=18)
    props.confetti(s, 14, (140, 1300, 940, 1920), 46, cols=("#ff8fb3", "#ffc2d6", "#ff6f9e"), size=(10, 18))
    stage.centre_glow(s, "#ffffff", 0.35, 900, 480)
    for y in (1440, 1640):
        k = (y - 700) / 1220.0
        for xb in (-180, 1260):
            x = persp_x(xb, y)
            w = 170 * k
            s.rect(x - w / 2, y - w * 1.3, w, w * 1.1, rx=14 * k, fill="#ffffff", stroke="#e2c3cf", stroke_width=5 * k)
            s.rect(x - w / 2 - 8 * k, y - w * 0.3, w + 16 * k, w * 0.28, rx=8 * k, fill="#ffffff", stroke="#e2c3cf", stroke_width=5 * k)
            s.path("M%s %s L%s %s M%s %s L%s %s" % tuple(num(v) for v in (x - w * 0.42, y - w * 0.05, x - w * 0.42, y + w * 0.5, x + w * 0.42, y - w * 0.05, x + w * 0.42, y + w * 0.5)), stroke="#e2c3cf", stroke_width=8 * k)
            s.path(heart(x, y - w * 0.9, w * 0.5), fill="#ff8fb3", stroke="#e0578a", stroke_width=3 * k)
    stage.spotlights(s, "#fff3f6", 0.2)
    stage.vignette(s, 0.18)
    return s


# ---------------------------------------------------------------- night glam

def bg_nightGlam():
    s = Svg(W, H)
    stage.sky(s, [(0, "#0b0630"), (0.35, "#2b0b5a"), (0.6, "#7a1a7a")], FLOOR + 10)
    for x, a in ((200, -18), (880, 18), (540, 0)):
        s.open(T(x, FLOOR, r=a))
        s.poly([(-30, 0), (30, 0), (160, -1300), (-160, -1300)], fill=s.lin([(0, "#ffffff", 0.22), (1, "#c9a8ff", 0)], 0, 1, 0, 0))
        s.close()
    props.sparkles(s, 3, (0, 0, W, 700), 40, cols=("#ffffff", "#ffd6f5", "#fff3c2"), rmin=4, rmax=14)
    rnd = Rand(21)
    x = -20
    while x < W:
        w = rnd.uni(90, 170)
        h = rnd.uni(260, 560)
        props.building(s, x, FLOOR - h, w, h + 20, rnd.pick(("#2a1650", "#331a5e", "#24124a")), win=rnd.pick(("#ffe38a", "#ff9ad5", "#9ad9ff")), lit=0.45, seed=int(x) + 3, sw=3)
        x += w + rnd.uni(-10, 10)
    # disco ball over the middle
    s.path("M540 0 V120", stroke="#c9c2e6", stroke_width=4)
    s.circle(540, 200, 80, fill=s.rad([(0, "#ffffff"), (0.6, "#b7b0d9"), (1, "#5b4f8f")], 0.4, 0.35, 0.7), stroke="#3b2f6b", stroke_width=4)
    for k in range(-3, 4):
        s.path("M%s 124 Q%s 200 %s 276" % (num(540 + k * 22), num(540 + k * 30), num(540 + k * 22)), stroke="#3b2f6b", stroke_width=2, opacity=0.5)
        s.path("M466 %s H614" % num(200 + k * 22), stroke="#3b2f6b", stroke_width=2, opacity=0.5)
    props.glow(s, 540, 200, 200, "#e9c2ff", 0.35)
    for px, py in ((505, 165), (570, 235), (520, 250)):
        s.path(sparkle(px, py, 18), fill="#ffffff")
    # glossy black floor and red carpet with velvet ropes
    stage.floor(s, "#2a0f3a", "#120618")
    stage.runway(s, "#c4123f", "#8a0a2c", GOLD, lights=False, edge_w=18)
    s.poly([(500, FLOOR), (580, FLOOR), (700, H), (380, H)], fill="#ffffff", opacity=0.08)
    posts = depth_rows(4)[1:]
    for xb in (40, 1040):
        tops = []
        for y in posts:
            k = (y - 700) / 1220.0
            x = persp_x(xb, y)
            lined(s, "rect", x - 8 * k, y - 170 * k, 16 * k, 170 * k, 5 * k, base=GOLD, sw=3 * k + 1)
            lined(s, "circle", x, y - 176 * k, 14 * k, base=GOLD, sw=3 * k + 1)
            lined(s, "ellipse", x, y, 30 * k, 9 * k, base=GOLD, sw=3 * k + 1)
            tops.append((x, y - 150 * k))
        for a, b in zip(tops, tops[1:]):
            s.path("M%s %s Q%s %s %s %s" % (num(a[0]), num(a[1]), num((a[0] + b[0]) / 2), num((a[1] + b[1]) / 2 + 60), num(b[0]), num(b[1])),
                   stroke="#7a0a2c", stroke_width=16, stroke_linecap="round")
            s.path("M%s %s Q%s %s %s %s" % (num(a[0]), num(a[1] - 3), num((a[0] + b[0]) / 2), num((a[1] + b[1]) / 2 + 55), num(b[0]), num(b[1] - 3)),
                   stroke="#d9285a", stroke_width=6, stroke_linecap="round")
    for x, y, r in ((90, 1120, 60), (990, 1060, 50), (150, 1000, 36), (930, 1160, 40)):
        props.glow(s, x, y, r * 2.4, "#ffffff", 0.55)
        s.path(sparkle(x, y, r, 0.14), fill="#ffffff")
    stage.centre_glow(s, "#ff9ad5", 0.14, 900, 520)
    stage.spotlights(s, "#ffd6f5", 0.22)
    stage.vignette(s, 0.4)
    return s


# ---------------------------------------------------------------- city tour

def bg_cityTour():
    s = Svg(W, H)
    stage.sky(s, [(0, "#5cc2ff"), (0.55, "#cfefff")], FLOOR)
    cloud(s, 200, 220, 260)
    cloud(s, 820, 140, 200)
    cloud(s, 620, 380, 150, op=0.8)
    rnd = Rand(31)
    x = -30
    while x < W:
        w = rnd.uni(110, 180)
        h = rnd.uni(380, 640)
        s.rect(x, FLOOR - h, w, h, rx=6, fill="#b9d9f2")
        x += w + 10
    # a clock tower on the left and the nearer coloured blocks
    lined(s, "rect", 120, 420, 150, 760, 6, base="#f2c98a", sw=5)
    lined(s, "path", "M110 430 L195 300 L280 430 Z", base="#e06a5a", sw=5)
    lined(s, "circle", 195, 520, 52, base="#ffffff", sw=5)
    s.path("M195 520 L195 485 M195 520 L222 532", stroke="#3b1246", stroke_width=6, stroke_linecap="round")
    for y in range(640, 1160, 110):
        s.rect(160, y, 28, 60, rx=14, fill="#8fc7ff", stroke="#c99a5a", stroke_width=3)
        s.rect(202, y, 28, 60, rx=14, fill="#8fc7ff", stroke="#c99a5a", stroke_width=3)
    blocks = [(-20, 780, 150, "#ff9fb8"), (260, 880, 170, "#ffd36b"), (720, 820, 160, "#8fe0c8"), (870, 700, 230, "#c6a8ff")]
    for i, (bx, by, bw, c) in enumerate(blocks):
        props.building(s, bx, by, bw, FLOOR - by + 10, c, win="#ffffff", lit=0.9, seed=i + 4, roof=dark(c, 0.2))
    # striped shop awnings low on the blocks
    for bx, bw, c in ((260, 170, "#ff5f7a"), (720, 160, "#2ec4b6")):
        for k in range(5):
            s.rect(bx + k * bw / 5, 1150, bw / 5, 40, fill=c if k % 2 == 0 else "#ffffff")
        s.path("M%s 1190 H%s" % (bx, bx + bw), stroke=dark(c, 0.3), stroke_width=4)
    # sidewalk and the crosswalk runway
    stage.floor(s, "#d9d2e0", "#bfb6c9")
    for y in depth_rows(6)[1:-1]:
        s.path("M0 %s H1080" % num(y), stroke="#a79dba", stroke_width=3, opacity=0.7)
    stage.runway(s, "#5a5570", "#43405a", "#f5f0ff", lights=False, edge_w=10, stripes=14)
    rows = depth_rows(14)
    for i in range(0, len(rows) - 1, 2):
        ya, yb = rows[i + 1], rows[i]
        s.poly([(persp_x(200, ya), ya), (persp_x(880, ya), ya), (persp_x(880, yb), yb), (persp_x(200, yb), yb)], fill="#ffffff", opacity=0.85)
    # street lamps and potted trees at the sides
    for xb in (-40, 1120):
        for y in (1420, 1780):
            k = (y - 700) / 1220.0
            x = persp_x(xb, y)
            s.rect(x - 7 * k, y - 520 * k, 14 * k, 520 * k, fill="#3b3a5a")
            lined(s, "rect", x - 30 * k, y - 560 * k, 60 * k, 50 * k, 12 * k, base="#fff3b0", sw=4 * k + 1)
            props.glow(s, x, y - 535 * k, 80 * k, "#fff3b0", 0.7)
    for x, by in ((70, 1900), (1010, 1900)):
        props.tree(s, x, by - 120, 360, sw=6, seed=x)
        lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (x - 80, by - 150, x + 80, by - 150, x + 60, by, x - 60, by)), base="#e06a5a", sw=6)
    # shopping bags by the kerb
    for x, c, h in ((210, PINK, 120), (280, PURPLE, 100)):
        lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (x - 40, 1900 - h, x + 40, 1900 - h, x + 46, 1900, x - 46, 1900)), base=c, sw=5)
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x - 20, 1900 - h, x - 20, 1900 - h - 40, x + 20, 1900 - h - 40, x + 20, 1900 - h)), stroke=outline(c), stroke_width=6)
    stage.centre_glow(s, "#ffffff", 0.25, 900, 520)
    stage.spotlights(s, "#fff6e0", 0.14)
    stage.vignette(s, 0.2)
    return s


# ---------------------------------------------------------------- birthday bash

def bg_birthdayBash():
    s = Svg(W, H)
    stage.sky(s, [(0, "#ffd0ea"), (0.65, "#e2c8ff")], FLOOR + 10)
    for r in range(12):
        for c in range(8):
            x = 60 + c * 140 + (70 if r % 2 else 0)
            y = 60 + r * 105
            s.circle(x, y, 16, fill="#ffffff", opacity=0.35)
    cols = (PINK, GOLD, SKY, TEAL, PURPLE, CORAL)
    props.bunting(s, -20, 70, 1100, 70, 110, 14, cols, 70)
    props.bunting(s, -20, 260, 1100, 300, 90, 12, cols[::-1], 60)
    props.confetti(s, 44, (0, 380, W, 1000), 40, size=(14, 24), avoid=(220, 450, 860, 1260))
    # the balloons float between the side buttons and the tabs, clear of both
    for bx, sgn in ((150, 1), (930, -1)):
        for dx, dy, c, r in ((0, 900, PINK, 74), (sgn * 80, 830, SKY, 64), (sgn * -60, 810, GOLD, 60), (sgn * 50, 985, PURPLE, 66), (sgn * 130, 950, TEAL, 56)):
            props.balloon(s, bx + dx, dy, r, c, string_len=1240 - dy, sway=sgn * -20)
    # star garland and a glowing backdrop ring
    stage.centre_glow(s, "#ffffff", 0.4, 820, 520)
    stage.floor(s, "#c8a8f0", "#a884e0")
    stage.runway(s, "#ff8fc4", "#ff5fa2", "#ffffff", edge_w=16)
    props.sparkles(s, 47, (250, 1300, 830, 1920), 24, cols=("#ffffff", "#fff3c2"), rmin=6, rmax=14)
    # the cake on its table and a heap of gifts
    # the cake stands on its table above the tabs, the gifts are heaped on the right
    lined(s, "rect", -40, 1400, 300, 30, 10, base="#ffffff", sw=6)
    lined(s, "path", "M-20 1430 L240 1430 L220 1920 L0 1920 Z", base="#fff0f7", sw=6)
    y = 1400
    for w, h, c in ((220, 100, "#ffb3d6"), (170, 90, "#fff0b3"), (120, 80, "#c9a8ff")):
        y -= h
        lined(s, "rect", 110 - w / 2, y, w, h, 14, base=c, sw=6)
        s.path("M%s %s q%s 26 %s 0 q%s 26 %s 0 q%s 26 %s 0 q%s 26 %s 0" % tuple(num(v) for v in (110 - w / 2 + 6, y + 8, w / 8, w / 4, w / 8, w / 4, w / 8, w / 4, w / 8, w / 4 - 12)),
               stroke="#ffffff", stroke_width=10, stroke_linecap="round")
    for dx in (-30, 0, 30):
        s.rect(110 + dx - 7, 1070, 14, 60, rx=5, fill=s.shade(SKY, 0.3), stroke=outline(SKY), stroke_width=3)
        props.glow(s, 110 + dx, 1056, 40, "#ffd27a", 0.9)
        s.path("M%s 1072 C%s 1060 %s 1054 %s 1042 C%s 1054 %s 1060 %s 1072 Z" % tuple(num(v) for v in (110 + dx - 6, 110 + dx - 6, 110 + dx - 3, 110 + dx, 110 + dx + 3, 110 + dx + 6, 110 + dx + 6)), fill="#ffb347")
    props.gift(s, 975, 1425, 170, 160, box=PURPLE, ribbon=GOLD)
    props.gift(s, 845, 1425, 110, 100, box=TEAL, ribbon=PINK)
    props.gift(s, 985, 1265, 100, 92, box=PINK, ribbon=SKY)
    stage.spotlights(s, "#ffffff", 0.16)
    stage.vignette(s, 0.18)
    return s


# ---------------------------------------------------------------- music festival

def bg_musicFestival():
    s = Svg(W, H)
    stage.sky(s, [(0, "#25175e"), (0.35, "#9c3b8f"), (0.6, "#ff9a4a")], FLOOR + 10)
    s.circle(540, 980, 200, fill=s.rad([(0, "#fff1b0"), (0.7, "#ffb347"), (1, "#ff7a3d")]))
    for i in range(5):
        s.rect(320, 930 + i * 40, 440, 12 + i * 2, fill="#ff9a4a", opacity=0.6)
    # far hills and a tent line
    s.path("M0 1100 C200 1030 380 1060 540 1040 C720 1020 880 1060 1080 1020 L1080 1270 L0 1270 Z", fill="#4a2a6e")
    for x, c in ((150, "#ff5f7a"), (330, "#ffd36b"), (760, "#2ec4b6"), (930, "#ff5fa2")):
        s.path("M%s 1130 L%s 1060 L%s 1130 Z" % (x - 60, x, x + 60), fill=c, opacity=0.85)
        s.path("M%s 1060 V1030 L%s 1040 L%s 1050" % (x, x + 22, x), fill=c, stroke=c, stroke_width=3)
    # beams from the lighting rig
    cols = ("#ff5fa2", "#5ad1ff", "#ffd36b", "#a06bff", "#5ad1ff", "#ff5fa2")
    for i, c in enumerate(cols):
        x = 150 + i * 156
        a = -26 + i * 10.4
        s.open(T(x, 200, r=a))
        s.poly([(-20, 0), (20, 0), (170, 1050), (-170, 1050)], fill=s.lin([(0, c, 0.45), (1, c, 0)]))
        s.close()
    # stage truss
    props.truss(s, 30, 150, 1050, 210, 60)
    props.truss(s, 30, 150, 90, FLOOR + 40, 60)
    props.truss(s, 990, 150, 1050, FLOOR + 40, 60)
    for i, c in enumerate(cols):
        x = 150 + i * 156
        lined(s, "rect", x - 26, 210, 52, 60, 10, base="#3b3a5a", sw=4)
        s.circle(x, 262, 22, fill=light(c, 0.4))
        props.glow(s, x, 262, 60, c, 0.7)
    props.bunting(s, 90, 240, 990, 240, 70, 12, (PINK, GOLD, SKY, TEAL), 50)
    # dark stage boards with a neon-edged runway
    stage.floor(s, "#3a2a52", "#1f1530")
    for xb in range(-1400, 2600, 140):
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke="#12091e", stroke_width=3, opacity=0.6)
    stage.runway(s, "#2a1d40", "#140c22", "#ff5fd2", edge_w=12)
    for xb, c in ((110, "#ff5fd2"), (970, "#5ad1ff")):
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke=c, stroke_width=8, opacity=0.9)
        s.path("M%s %s L%s %s" % (num(persp_x(xb, FLOOR)), FLOOR, xb, H), stroke=c, stroke_width=26, opacity=0.25)
    # speaker stacks on both sides
    for x0 in (24, 916):
        for k, h in enumerate((200, 180)):
            y = 1500 - k * 190
            lined(s, "rect", x0, y, 140, h - 10, 12, base="#2f2a44", sw=5)
            s.circle(x0 + 70, y + h * 0.55, 48, fill="#1a1628", stroke="#55507a", stroke_width=6)
            s.circle(x0 + 70, y + h * 0.55, 18, fill="#55507a")
            s.circle(x0 + 70, y + 30, 14, fill="#1a1628", stroke="#55507a", stroke_width=4)
    props.crowd(s, 1760, "#140a24", seed=9, n=14)
    props.confetti(s, 19, (0, 300, W, 900), 30, size=(12, 20), avoid=(250, 400, 830, 1300))
    stage.spotlights(s, "#ffd6f5", 0.14)
    stage.vignette(s, 0.3)
    return s


# ---------------------------------------------------------------- summer picnic

def bg_summerPicnic():
    s = Svg(W, H)
    stage.sky(s, [(0, "#6fcaff"), (0.5, "#d6f3ff")], 1100)
    props.glow(s, 180, 200, 220, "#fff6c0", 0.9)
    s.circle(180, 200, 86, fill=s.rad([(0, "#fffbe0"), (1, "#ffd45a")]))
    cloud(s, 760, 210, 260)
    cloud(s, 480, 120, 160, op=0.85)
    s.path("M0 900 C220 800 420 860 600 840 C800 820 940 760 1080 800 L1080 1300 L0 1300 Z", fill="#a9e08a")
    s.path("M0 1010 C180 940 360 980 560 960 C760 940 900 900 1080 940 L1080 1300 L0 1300 Z", fill="#84d06e")
    for i, x in enumerate((260, 380, 700, 820)):
        props.tree(s, x, 960 - (i % 2) * 30, 180, col="#5cbf5a", sw=3, seed=i + 20)
    s.rect(0, FLOOR - 160, W, H - FLOOR + 160, fill=s.vg("#74c95e", "#4fae48"))
    rnd = Rand(17)
    for _ in range(60):
        x, y = rnd.uni(0, W), rnd.uni(1120, 1900)
        if 160 < x < 920 and y > 1240:
            continue
        s.path("M%s %s l-8 -22 M%s %s l0 -26 M%s %s l8 -22" % (num(x), num(y), num(x + 6), num(y), num(x + 12), num(y)), stroke="#3f9a3c", stroke_width=4, stroke_linecap="round")
    # gingham blanket as the runway
    stage.runway(s, "#ffffff", "#fff3f3", "#e34b5a", lights=False, edge_w=16)
    rows = depth_rows(14)
    for i in range(0, len(rows) - 1, 2):
        ya, yb = rows[i + 1], rows[i]
        s.poly([(persp_x(110, ya), ya), (persp_x(970, ya), ya), (persp_x(970, yb), yb), (persp_x(110, yb), yb)], fill="#ff5f6d", opacity=0.45)
    for j in range(0, 10, 2):
        xa = 110 + j * 86
        xb = xa + 86
        s.poly([(persp_x(xa, FLOOR), FLOOR), (persp_x(xb, FLOOR), FLOOR), (xb, H), (xa, H)], fill="#ff5f6d", opacity=0.45)
    for x, sgn in ((60, 1), (1020, -1)):
        props.tree(s, x, 1330, 720, col="#49b85a", sw=7, seed=x + 1)
    for _ in range(16):
        x = rnd.pick((rnd.uni(20, 200), rnd.uni(880, 1060)))
        y = rnd.uni(1380, 1880)
        props.flower(s, x, y, rnd.uni(16, 24), petal=rnd.pick(("#ffffff", "#ff8fb3", "#ffd36b", "#c9a8ff")), sw=2.5)
    # basket with fruit on the grass, above the tabs
    bx, by = 170, 1390
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (bx - 90, by - 100, bx - 90, by - 230, bx + 90, by - 230, bx + 90, by - 100)), stroke="#8a5530", stroke_width=14)
    lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (bx - 120, by - 110, bx + 120, by - 110, bx + 96, by + 40, bx - 96, by + 40)), base="#d9a05a", sw=6)
    for k in range(4):
        s.path("M%s %s H%s" % (num(bx - 112 + k * 6), num(by - 80 + k * 34), num(bx + 112 - k * 6)), stroke="#a8692f", stroke_width=5)
    for dx, c in ((-50, "#ff4f5f"), (0, "#ffd23f"), (48, "#ff4f5f")):
        lined(s, "circle", bx + dx, by - 120, 30, base=c, sw=4)
    for x, y in ((300, 700), (820, 600), (940, 1050)):
        for sgn in (-1, 1):
            s.ellipse(x + sgn * 16, y - 8, 16, 12, fill=s.shade("#ff9ad5", 0.3), stroke="#c9408a", stroke_width=3)
            s.ellipse(x + sgn * 12, y + 10, 11, 8, fill=s.shade("#ffd36b", 0.3), stroke="#c98a1f", stroke_width=3)
        s.rect(x - 3, y - 16, 6, 34, rx=3, fill="#3b1246")
    stage.centre_glow(s, "#fffbe0", 0.25, 900, 520)
    stage.spotlights(s, "#fffbe0", 0.12)
    stage.vignette(s, 0.18)
    return s


# ---------------------------------------------------------------- indian wedding

def bg_indianWedding():
    s = Svg(W, H)
    stage.sky(s, [(0, "#4a0a1e"), (0.5, "#8e1a2e"), (0.66, "#c0392b")], FLOOR + 10)
    rnd = Rand(23)
    for x in range(60, W, 120):
        L = rnd.uni(700, 1150)
        s.path("M%s 0 V%s" % (x, num(L)), stroke="#ffd27a", stroke_width=1.5, opacity=0.4)
        for y in range(40, int(L), 90):
            s.circle(x, y + (x % 3) * 10, 10, fill="#ffd27a", opacity=0.16)
            s.circle(x, y + (x % 3) * 10, 3.5, fill="#fff3c2", opacity=0.9)
    # floral ring behind the couple's place
    for i in range(36):
        a = math.radians(i * 10)
        c = ("#ffb21f", "#ff7a1a", "#ffffff")[i % 3]
        s.circle(540 + 360 * math.cos(a), 760 + 360 * math.sin(a), 26, fill=s.rad([(0, light(c, 0.4)), (1, c)]), stroke=dark(c, 0.35), stroke_width=3, opacity=0.9)
    s.circle(540, 760, 320, fill=s.rad([(0, "#ffd9a0", 0.55), (1, "#ffd9a0", 0)]))
    # mandap canopy and pillars
    canopy = "M60 300 C200 170 360 120 540 110 C720 120 880 170 1020 300 L1020 360 L60 360 Z"
    lined(s, "path", canopy, base="#c0122e", sw=8)
    s.path("M60 300 C200 170 360 120 540 110 C720 120 880 170 1020 300", stroke=GOLD, stroke_width=14)
    lined(s, "path", "M510 120 L540 40 L570 120 Z", base=GOLD, sw=5)
    lined(s, "circle", 540, 40, 16, base=GOLD, sw=4)
    s.rect(60, 340, 960, 36, fill=s.vg("#ffd36b", GOLD_D), stroke=outline(GOLD), stroke_width=5)
    for i in range(12):
        x = 60 + i * 80 + 40
        s.path("M%s 376 A40 30 0 0 0 %s 376" % (num(x - 40), num(x + 40)), fill="#c0122e", stroke=GOLD, stroke_width=5)
    for x in range(100, 1000, 80):
        props.hanging_garland(s, x, 392, 160 + (x % 160), 12)
    for x0 in (40, 930):
        lined(s, "rect", x0, 376, 110, FLOOR - 376, 10, base=GOLD, sw=7, paint=s.lin([(0, "#ffe48a"), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 0))
        for y in range(440, FLOOR - 40, 90):
            s.path(round_star(x0 + 55, y, 24, 10, 4, -90), fill="#c0122e")
        lined(s, "rect", x0 - 20, FLOOR - 70, 150, 70, 10, base=GOLD_D, sw=6)
    # drapes tied back to the pillars
    for sgn, x0 in ((1, 150), (-1, 930)):
        s.path("M%s 380 C%s 600 %s 700 %s 820 C%s 900 %s 1100 %s 1260 L%s 1260 C%s 1000 %s 700 %s 380 Z" % tuple(num(v) for v in (
            x0, x0 + sgn * 180, x0 + sgn * 200, x0 + sgn * 40, x0 + sgn * 80, x0 + sgn * 90, x0 + sgn * 60, x0, x0 - sgn * 10, x0, x0)),
            fill="#ffe9d6", opacity=0.85, stroke="#f3c29a", stroke_width=4)
        s.circle(x0 + sgn * 40, 820, 22, fill=GOLD, stroke=GOLD_D, stroke_width=4)
    stage.floor(s, "#7a0f20", "#5a0a18")
    stage.runway(s, "#d91e3a", "#a8122c", GOLD, lights=False, edge_w=28)
    for y in depth_rows(9)[1:]:
        k = (y - 700) / 1220.0
        s.path(round_star(540, y, 30 * k, 12 * k, 8, -90), fill=GOLD, opacity=0.8)
    for y in depth_rows(18)[1:]:
        k = (y - 700) / 1220.0
        for xb in (150, 930):
            s.circle(persp_x(xb, y), y, 6 * k + 1, fill="#ffd36b")
    props.confetti(s, 29, (120, 1300, 960, 1920), 50, cols=("#ff7a1a", "#ffb21f", "#ffffff", "#ff3d6e"), size=(10, 18))
    # kalash pots and lamps in the corners
    for x in (110, 970):
        props.kalash(s, x, 1850, 200, sw=6)
        props.diya(s, x + (100 if x < 540 else -100), 1890, 50)
    stage.centre_glow(s, "#ffd9a0", 0.16, 900, 520)
    stage.spotlights(s, "#ffe6c0", 0.16)
    stage.vignette(s, 0.32)
    return s


BG = {"beach": bg_beach, "indianGlam": bg_indianGlam, "cruiseDinner": bg_cruiseDinner, "westernWedding": bg_westernWedding,
      "nightGlam": bg_nightGlam, "cityTour": bg_cityTour, "birthdayBash": bg_birthdayBash, "musicFestival": bg_musicFestival,
      "summerPicnic": bg_summerPicnic, "indianWedding": bg_indianWedding}



# ---------------------------------------------------------------- logo mark

def logo_mark(s, cx, cy, size, halo=True):
    """The game's mark: a faceted V gem under a little tiara, in a glowing ring."""
    k = size / 800.0
    s.open(T(cx - 400 * k, cy - 400 * k, s=k))
    if halo:
        props.glow(s, 400, 420, 400, "#ffffff", 0.7)
        props.rays(s, 400, 420, 390, n=20, op=0.35)
        s.circle(400, 420, 300, fill=s.rad([(0, "#ffffff"), (0.7, "#ffd6ec"), (1, "#ff9acb")]), stroke="#ffffff", stroke_width=14)
        s.circle(400, 420, 300, fill="none", stroke=GOLD, stroke_width=8, opacity=0.9)
        s.circle(400, 420, 272, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.8)
    line = INK
    v = [(190, 250), (330, 250), (400, 470), (470, 250), (610, 250), (440, 650), (360, 650)]
    s.poly(v, fill=line, stroke=line, stroke_width=34, stroke_linejoin="round")
    s.poly([(v[0][0], v[0][1] + 12), (v[1][0], v[1][1] + 12), (400, 482), (v[3][0], v[3][1] + 12), (v[4][0], v[4][1] + 12), (440, 662), (360, 662)],
           fill=line, stroke=line, stroke_width=34, stroke_linejoin="round")
    facets = [
        ([(190, 250), (330, 250), (300, 330)], "#ffb3da"),
        ([(190, 250), (300, 330), (360, 650)], "#ff5fa2"),
        ([(300, 330), (330, 250), (400, 470), (360, 650)], "#ff86bd"),
        ([(400, 470), (470, 250), (500, 330), (440, 650)], "#c56bff"),
        ([(470, 250), (610, 250), (500, 330)], "#e4b8ff"),
        ([(500, 330), (610, 250), (440, 650)], "#9b4dff"),
        ([(360, 650), (400, 470), (440, 650)], "#ff4f9a"),
    ]
    for pts, c in facets:
        s.poly(pts, fill=s.lin([(0, light(c, 0.25)), (1, c)]), stroke=c, stroke_width=2, stroke_linejoin="round")
    s.poly([(214, 262), (310, 262), (292, 300)], fill="#ffffff", opacity=0.7)
    s.poly([(486, 262), (590, 262), (506, 316)], fill="#ffffff", opacity=0.45)
    s.path(sparkle(250, 300, 40), fill="#ffffff")
    # tiara
    props.crown(s, 400, 210, 230, sw=10)
    s.path(sparkle(610, 220, 34), fill="#ffffff", stroke=GOLD, stroke_width=4)
    s.path(sparkle(180, 600, 26), fill="#ffffff", stroke=GOLD, stroke_width=4)
    s.close()


def splash_logo():
    s = Svg(800, 800)
    logo_mark(s, 400, 400, 800)
    return s


def splash_bg():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#ff7cbf"), (0.45, "#b255ff"), (1, "#3d1a8f")]))
    props.rays(s, 540, 760, 1100, n=24, op=0.18)
    props.glow(s, 540, 760, 700, "#ffd6f5", 0.55)
    rnd = Rand(90)
    for _ in range(22):
        x, y, r = rnd.uni(0, W), rnd.uni(0, H), rnd.uni(20, 90)
        s.circle(x, y, r, fill=s.rad([(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    props.sparkles(s, 91, (20, 20, W - 20, H - 20), 40, cols=("#ffffff", "#ffe9a8", "#ffd6f5"), rmin=6, rmax=22,
                   # clear of the logo, the title and tagline, and the loading bar and its text
                   avoid=[(230, 320, 850, 930), (40, 890, 1040, 1190), (120, 1530, 960, 1740)])
    # glossy floor glow under the logo and a soft band for the loading bar
    s.ellipse(540, 1640, 620, 120, fill=s.rad([(0, "#ffffff", 0.25), (1, "#ffffff", 0)]))
    stage.vignette(s, 0.35)
    return s


def curtain(s, x0, x1, y1, col, tie_y, side):
    """A drape hanging from the top edge and tied back at tie_y; side -1 for the left edge."""
    inner = x1 if side < 0 else x0
    outer = x0 if side < 0 else x1
    d = "M%s 0 L%s 0 C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Z" % tuple(num(v) for v in (
        outer, inner, inner, tie_y * 0.5, inner - side * 60, tie_y * 0.8, inner + side * 70, tie_y,
        inner + side * 90, tie_y + 200, inner - side * 40, y1 - 300, inner - side * 20, y1, outer, y1))
    lined(s, "path", d, base=col, sw=6, paint=s.lin([(0, light(col, 0.25)), (0.5, col), (1, dark(col, 0.3))], 0 if side < 0 else 1, 0, 1 if side < 0 else 0, 0))
    for k in range(1, 4):
        fx = outer + (inner - outer) * k / 4.0
        s.path("M%s 10 C%s %s %s %s %s %s" % tuple(num(v) for v in (fx, fx, tie_y * 0.6, fx + side * 50, tie_y * 0.9, fx + side * 80 * (k / 4.0) + (inner - fx) * 0.6, tie_y)),
               stroke=dark(col, 0.25), stroke_width=5, opacity=0.6)
    lined(s, "ellipse", inner + side * 40, tie_y, 34, 22, base=GOLD, sw=5)
    s.path("M%s %s L%s %s" % (num(inner + side * 40), num(tie_y + 20), num(inner + side * 36), num(tie_y + 110)), stroke=GOLD, stroke_width=8, stroke_linecap="round")
    s.circle(inner + side * 36, tie_y + 120, 12, fill=GOLD_D)


def menu_bg():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin([(0, "#ffb3d9"), (0.45, "#d59bff"), (1, "#8c5ef0")]))
    rnd = Rand(101)
    for _ in range(18):
        x, y, r = rnd.uni(0, W), rnd.uni(0, 1400), rnd.uni(30, 110)
        s.circle(x, y, r, fill=s.rad([(0, "#ffffff", 0.3), (1, "#ffffff", 0)]))
    # boutique arch with a rail of dresses behind the hub's buttons
    arch = "M190 1420 V640 C190 400 360 280 540 280 C720 280 890 400 890 640 V1420 Z"
    s.path(arch, fill=s.lin([(0, "#fff1fa"), (1, "#f2d9ff")]))
    s.path(arch, stroke="#ffffff", stroke_width=26)
    s.path(arch, stroke=GOLD, stroke_width=8, opacity=0.8)
    s.path("M250 760 H830", stroke="#c9a3e6", stroke_width=12, stroke_linecap="round")
    for i, c in enumerate(("#ff8fc4", "#8fd0ff", "#ffd36b", "#b98bff", "#7fe0c0", "#ff9f7f")):
        x = 300 + i * 96
        s.path("M%s 760 C%s 744 %s 736 %s 748" % (x, x, x - 8, x - 14), stroke="#a88bc4", stroke_width=5)
        d = "M%s 770 L%s 770 L%s 840 L%s 1020 L%s 1020 L%s 840 Z" % (x - 30, x + 30, x + 26, x + 52, x - 52, x - 26)
        s.path(d, fill=s.shade(c, 0.3), stroke=outline(c), stroke_width=4, stroke_linejoin="round", opacity=0.9)
        s.rect(x - 26, 832, 52, 10, fill="#ffffff", opacity=0.6)
    props.sparkles(s, 102, (220, 320, 860, 700), 10, cols=("#ffffff", "#ffe27a"), rmin=8, rmax=18)
    # floor
    s.rect(0, 1420, W, 500, fill=s.vg("#c9a3f2", "#9c72e6"))
    s.rect(0, 1420, W, 8, fill="#ffffff", opacity=0.5)
    s.ellipse(540, 1500, 460, 60, fill=s.rad([(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    for i in range(7):
        y = 1460 + i * i * 12
        s.path("M0 %d H1080" % y, stroke="#ffffff", stroke_width=2, opacity=0.2)
    curtain(s, 0, 170, 1520, "#ff5fa2", 900, -1)
    curtain(s, 910, 1080, 1520, "#ff5fa2", 900, 1)
    s.rect(0, 0, W, 70, fill=s.vg("#e0408a", "#c22f78"))
    for i in range(9):
        x = i * 135 + 67
        s.path("M%s 66 A67 50 0 0 0 %s 66 Z" % (num(x - 67), num(x + 67)), fill="#c22f78", stroke=GOLD, stroke_width=5)
    s.rect(0, 62, W, 8, fill=GOLD)
    for x, c, h in ((90, PINK, 170), (190, PURPLE, 130), (990, TEAL, 160)):
        lined(s, "path", "M%s %s L%s %s L%s 1890 L%s 1890 Z" % (x - 56, 1890 - h, x + 56, 1890 - h, x + 64, x - 64), base=c, sw=6)
        s.path("M%s %s C%s %s %s %s %s %s" % (x - 28, 1890 - h, x - 28, 1830 - h, x + 28, 1830 - h, x + 28, 1890 - h), stroke=outline(c), stroke_width=9)
        s.path(heart(x, 1890 - h * 0.5, 40), fill="#ffffff", opacity=0.7)
    props.heel(s, 880, 1890, 150, col=HOT)
    props.sparkles(s, 103, (20, 100, W - 20, 1900), 26, cols=("#ffffff", "#ffe9a8"), rmin=6, rmax=16, avoid=(180, 280, 900, 1420))
    stage.vignette(s, 0.25)
    return s


# ---------------------------------------------------------------- versus panel

def vs_letters(s, cx, cy, h):
    k = h / 200.0
    line = INK
    v = [(-150, -100), (-96, -100), (-60, 30), (-24, -100), (30, -100), (-30, 100), (-90, 100)]
    vv = [(cx + x * k, cy + y * k) for x, y in v]
    ss = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
        cx + 140 * k, cy - 78 * k,
        cx + 120 * k, cy - 104 * k, cx + 50 * k, cy - 110 * k, cx + 46 * k, cy - 58 * k,
        cx + 42 * k, cy - 10 * k, cx + 140 * k, cy - 6 * k, cx + 134 * k, cy + 50 * k,
        cx + 128 * k, cy + 104 * k, cx + 56 * k, cy + 110 * k, cx + 40 * k, cy + 74 * k,
        cx + 40 * k, cy + 74 * k, cx + 40 * k, cy + 74 * k, cx + 40 * k, cy + 74 * k))
    # outline first, with a deeper drop below, then the gold letters on top
    for dy in (14 * k, 0):
        s.poly([(x, y + dy) for x, y in vv], fill=line, stroke=line, stroke_width=30 * k, stroke_linejoin="round")
        s.open(T(0, dy))
        s.path(ss, stroke=line, stroke_width=74 * k, stroke_linecap="round", stroke_linejoin="round")
        s.close()
    s.poly(vv, fill=s.lin([(0, "#fff6b0"), (0.5, GOLD), (1, "#ff8a1a")]), stroke=GOLD, stroke_width=4 * k, stroke_linejoin="round")
    s.path(ss, stroke=s.lin([(0, "#fff6b0"), (0.5, GOLD), (1, "#ff8a1a")]), stroke_width=44 * k, stroke_linecap="round")
    s.poly([(cx - 142 * k, cy - 94 * k), (cx - 104 * k, cy - 94 * k), (cx - 92 * k, cy - 56 * k)], fill="#ffffff", opacity=0.7)


def versus_panel():
    s = Svg(W, H)
    s.poly([(0, 0), (W, 0), (W, 860), (0, 1060)], fill=s.lin([(0, "#ffb3d9"), (1, "#ff4f9a")]))
    s.poly([(0, 1060), (W, 860), (W, H), (0, H)], fill=s.lin([(0, "#a06bff"), (1, "#4a1fa8")]))
    props.rays(s, 540, 960, 1200, n=28, op=0.2)
    props.sparkles(s, 111, (20, 20, W - 20, H - 20), 30, rmin=8, rmax=20, avoid=(180, 200, 900, 1720))
    # jagged lightning seam
    pts = [(0, 1080)]
    for i in range(1, 12):
        x = i * 98
        y = 1060 - x * 200 / 1080.0 + (26 if i % 2 else -26)
        pts.append((x, y))
    pts.append((W, 860))
    s.path("M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts), stroke="#ffffff", stroke_width=30, stroke_linejoin="round")
    s.path("M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts), stroke=GOLD, stroke_width=12, stroke_linejoin="round")
    # the two contestant frames: the player's on top, the opponent's below
    for cy, base in ((420, PINK), (1440, PURPLE)):
        s.rect(540 - 230, cy - 230 + 16, 460, 460, rx=64, fill=INK, opacity=0.3)
        s.rect(540 - 230, cy - 230, 460, 460, rx=64, fill=outline(base))
        s.rect(540 - 221, cy - 221, 442, 442, rx=57, fill=s.lin([(0, "#fff4a8"), (0.5, GOLD), (1, GOLD_D)]))
        s.rect(540 - 200, cy - 200, 400, 400, rx=44, fill=s.lin([(0, light(base, 0.6)), (1, light(base, 0.3))]), stroke=outline(base), stroke_width=6)
        for dx, dy in ((-222, -222), (222, -222), (-222, 222), (222, 222)):
            s.path(sparkle(540 + dx, cy + dy, 28), fill="#ffffff", stroke=GOLD, stroke_width=3)
        # name plate under the frame
        py = cy + 290
        s.rect(540 - 230, py - 44, 460, 88, rx=44, fill=outline(base))
        s.rect(540 - 224, py - 38, 448, 76, rx=38, fill=s.lin([(0, "#ffffff"), (1, "#f2e6fb")]))
    # VS burst in the middle
    s.path(star(540, 960, 196, 132, 14, -90), fill=INK, stroke=INK, stroke_width=24, stroke_linejoin="round")
    s.path(star(540, 960, 196, 132, 14, -90), fill=s.rad([(0, "#ff7ab8"), (1, "#e01f6e")]), stroke="#ffffff", stroke_width=10, stroke_linejoin="round")
    s.circle(540, 960, 116, fill=s.rad([(0, "#7a2bd6"), (1, "#3d1280")]), stroke="#ffffff", stroke_width=8)
    vs_letters(s, 546, 962, 134)
    stage.vignette(s, 0.25)
    return s


# ---------------------------------------------------------------- theme cards

CARD_W, CARD_H = 400, 560
CARD_COLS = {
    "beach": ("#7fd6ff", "#2fa8e0"), "indianGlam": ("#ff7ab0", "#b0246a"), "cruiseDinner": ("#6b5ad6", "#1e2a6e"),
    "westernWedding": ("#ffe0ea", "#ff9fbf"), "nightGlam": ("#7a2bb0", "#1a0b3d"), "cityTour": ("#8fe0ff", "#4aa8e8"),
    "birthdayBash": ("#ffc2e3", "#c98bff"), "musicFestival": ("#ff9a4a", "#9c3b8f"), "summerPicnic": ("#bff09a", "#5cbf5a"),
    "indianWedding": ("#ff6b5a", "#8e1a2e"),
}


def card_frame(s, c1, c2):
    s.rect(4, 12, CARD_W - 8, CARD_H - 14, rx=40, fill=INK, opacity=0.3)
    s.rect(4, 4, CARD_W - 8, CARD_H - 14, rx=40, fill=INK)
    s.rect(10, 10, CARD_W - 20, CARD_H - 26, rx=34, fill=s.lin([(0, "#fff4a8"), (0.5, GOLD), (1, GOLD_D)]))
    s.rect(24, 24, CARD_W - 48, CARD_H - 54, rx=24, fill=s.lin([(0, c1), (1, c2)]), stroke=dark(GOLD, 0.3), stroke_width=3)


def card_plate(s):
    s.rect(44, 430, CARD_W - 88, 72, rx=36, fill=INK, opacity=0.85)
    s.rect(50, 434, CARD_W - 100, 60, rx=30, fill=s.lin([(0, "#ffffff"), (1, "#f1e4fb")]))


def emblem(s, theme):
    if theme == "beach":
        props.glow(s, 290, 130, 110, "#fff3c0", 0.9)
        s.circle(290, 130, 52, fill=s.rad([(0, "#fffbe0"), (1, "#ffd45a")]))
        cloud(s, 140, 110, 130)
        s.rect(24, 300, 352, 130, fill=s.vg("#2fc3d9", "#1c8fc4"))
        for y in (320, 350, 380):
            s.path("M40 %d q30 -12 60 0 t60 0 t60 0 t60 0 t60 0" % y, stroke="#ffffff", stroke_width=4, opacity=0.7)
        s.path("M24 400 C120 380 260 390 376 372 L376 430 L24 430 Z", fill="#ffe2b0")
        props.palm(s, 118, 410, 270, lean=1, sw=4)
        props.umbrella(s, 290, 300, 80, 60, ("#ff5f7a", "#ffffff", "#ff5f7a", "#ffffff"), sw=3, pole_len=110)
    elif theme == "indianGlam":
        arch = props.mughal_arch(90, 310, 420, 220, 90)
        s.path(arch, fill=s.rad([(0, "#fff0c0"), (1, "#ff9a6b")], 0.5, 0.6, 0.7), stroke=GOLD, stroke_width=16)
        s.path(arch, stroke="#fff3b0", stroke_width=4)
        props.marigold_garland(s, 30, 70, 370, 70, 60, 14, 13)
        props.lantern(s, 200, 250, 110, chain_from=110, sw=4)
        for x in (70, 330):
            props.diya(s, x, 400, 40, sw=3)
    elif theme == "cruiseDinner":
        props.sparkles(s, 5, (30, 30, 370, 220), 14, rmin=4, rmax=10)
        crescent(s, 300, 110, 46, 20, -14, 42, "#fffbe8")
        props.string_lights(s, 20, 60, 380, 50, 60, 8, ("#fff3a8", "#ffb8d9", "#a8e6ff"), 6)
        s.rect(24, 330, 352, 100, fill=s.vg("#3c4fa8", "#1e2a6e"))
        props.ship(s, 200, 350, 290, sw=4)
        for y in (370, 400):
            s.path("M40 %d q30 -10 60 0 t60 0 t60 0 t60 0 t60 0" % y, stroke="#ffffff", stroke_width=4, opacity=0.6)
    elif theme == "westernWedding":
        props.glow(s, 200, 230, 170, "#ffffff", 0.8)
        for i in range(14):
            a = math.radians(180 + i * 180 / 13.0)
            props.rose(s, 200 + 150 * math.cos(a), 300 + 170 * math.sin(a), 20, ("#ff8fb3", "#ffffff", "#ff6f9e")[i % 3], sw=2.5)
        props.rings(s, 200, 290, 56, sw=5)
        s.path(heart(200, 380, 50), fill=s.shade("#ff6f9e", 0.3), stroke=outline("#ff6f9e"), stroke_width=4)
    elif theme == "nightGlam":
        props.sparkles(s, 6, (30, 30, 370, 420), 18, cols=("#ffffff", "#ffd6f5"), rmin=4, rmax=12)
        rnd = Rand(4)
        x = 24
        while x < 376:
            w = rnd.uni(40, 70)
            h = rnd.uni(80, 170)
            s.rect(x, 430 - h, min(w, 376 - x), h, fill="#2a1650")
            for wy in range(int(430 - h + 14), 420, 26):
                s.rect(x + 8, wy, 8, 12, fill="#ffe38a", opacity=0.8)
            x += w + 2
        s.path("M200 24 V70", stroke="#c9c2e6", stroke_width=3)
        props.disco_ball(s, 200, 140, 70)
        props.glow(s, 200, 140, 160, "#e9c2ff", 0.4)
        props.heel(s, 210, 400, 190, col="#e8184f")
    elif theme == "cityTour":
        cloud(s, 120, 100, 120)
        cloud(s, 300, 70, 90)
        lined(s, "rect", 70, 170, 80, 260, 5, base="#f2c98a", sw=4)
        lined(s, "path", "M64 176 L110 110 L156 176 Z", base="#e06a5a", sw=4)
        lined(s, "circle", 110, 215, 24, base="#ffffff", sw=4)
        s.path("M110 215 V199 M110 215 L122 221", stroke=INK, stroke_width=4, stroke_linecap="round")
        for i, (bx, by, bw, c) in enumerate(((150, 250, 80, "#ff9fb8"), (230, 210, 90, "#c6a8ff"), (310, 280, 66, "#8fe0c8"))):
            props.building(s, bx, by, bw, 430 - by, c, win="#ffffff", lit=0.9, seed=i + 9, sw=4)
        for x, c, h in ((280, PINK, 80), (330, PURPLE, 66)):
            lined(s, "path", "M%s %s L%s %s L%s 420 L%s 420 Z" % (x - 26, 420 - h, x + 26, 420 - h, x + 30, x - 30), base=c, sw=4)
            s.path("M%s %s C%s %s %s %s %s %s" % (x - 12, 420 - h, x - 12, 394 - h, x + 12, 394 - h, x + 12, 420 - h), stroke=outline(c), stroke_width=4)
    elif theme == "birthdayBash":
        props.bunting(s, 20, 50, 380, 50, 40, 7, (PINK, GOLD, SKY, TEAL), 36, sw=3)
        props.balloon(s, 90, 170, 46, SKY, string_len=200, sw=4)
        props.balloon(s, 320, 150, 44, GOLD, string_len=220, sw=4)
        props.balloon(s, 290, 240, 36, PURPLE, string_len=150, sw=4)
        props.cake(s, 190, 420, 220, sw=4)
        props.confetti(s, 8, (40, 80, 360, 300), 14, size=(8, 14), avoid=(110, 150, 270, 420))
    elif theme == "musicFestival":
        for i, c in enumerate(("#ff5fa2", "#5ad1ff", "#ffd36b")):
            x = 90 + i * 110
            s.open(T(x, 24, r=-20 + i * 20))
            s.poly([(-12, 0), (12, 0), (90, 400), (-90, 400)], fill=s.lin([(0, c, 0.5), (1, c, 0)]))
            s.close()
        s.circle(200, 330, 110, fill=s.rad([(0, "#fff1b0"), (1, "#ff9a4a", 0)]))
        props.guitar(s, 206, 262, 250, col="#ff5f7a", sw=4, rot=-24)
        props.note(s, 40, 90, 70)
        props.note(s, 300, 150, 60)
    elif theme == "summerPicnic":
        props.glow(s, 300, 110, 90, "#fff6c0", 0.9)
        s.circle(300, 110, 40, fill=s.rad([(0, "#fffbe0"), (1, "#ffd45a")]))
        s.path("M24 260 C120 220 260 250 376 220 L376 430 L24 430 Z", fill="#84d06e")
        props.tree(s, 104, 300, 170, sw=4, seed=2)
        s.poly([(60, 360), (340, 360), (376, 430), (24, 430)], fill="#ffffff")
        for i in range(0, 7, 2):
            # blanket stripes running towards the viewer, wider at the near edge
            s.poly([(60 + i * 40, 360), (100 + i * 40, 360), (24 + (i + 1) * 50.3, 430), (24 + i * 50.3, 430)], fill="#ff5f6d", opacity=0.5)
        s.rect(42, 382, 316, 18, fill="#ff5f6d", opacity=0.45)
        props.basket(s, 230, 380, 180, sw=4)
        for x in (60, 120, 340):
            props.flower(s, x, 300 + (x % 50), 14, petal="#ffffff", sw=2)
    elif theme == "indianWedding":
        props.glow(s, 200, 250, 180, "#ffd9a0", 0.6)
        canopy = "M34 150 C90 80 150 60 200 56 C250 60 310 80 366 150 L366 178 L34 178 Z"
        lined(s, "path", canopy, base="#c0122e", sw=4)
        s.path("M34 150 C90 80 150 60 200 56 C250 60 310 80 366 150", stroke=GOLD, stroke_width=8)
        for x in range(60, 360, 40):
            props.hanging_garland(s, x, 188, 70 + (x % 80) * 0.5, 8)
        for x0 in (34, 336):
            lined(s, "rect", x0, 178, 30, 252, 5, base=GOLD, sw=4)
        props.kalash(s, 200, 420, 150, sw=4)
    if theme not in ("nightGlam",):
        props.sparkles(s, len(theme), (40, 40, 360, 420), 5, rmin=6, rmax=12, op=(0.7, 1.0))


def card(theme):
    s = Svg(CARD_W, CARD_H)
    c1, c2 = CARD_COLS[theme]
    card_frame(s, c1, c2)
    emblem(s, theme)
    card_plate(s)
    s.rect(40, 30, CARD_W - 80, 22, rx=11, fill="#ffffff", opacity=0.25)
    return s


def card_back():
    s = Svg(CARD_W, CARD_H)
    card_frame(s, "#b46bff", "#6a2fd1")
    for r in range(-1, 13):
        for c in range(-1, 9):
            x = 40 + c * 48 + (24 if r % 2 else 0)
            y = 40 + r * 40
            if 24 < x < CARD_W - 24 and 24 < y < CARD_H - 30:
                s.path("M%s %s L%s %s L%s %s L%s %s Z" % (x, y - 14, x + 12, y, x, y + 14, x - 12, y), fill="#ffffff", opacity=0.12)
    s.rect(40, 40, CARD_W - 80, CARD_H - 86, rx=16, fill="none", stroke="#ffe27a", stroke_width=3, opacity=0.7)
    logo_mark(s, 200, 262, 330)
    return s


def level_tile(theme):
    """A level's tile in the level menu: the theme's emblem in a gold-rimmed rounded square, with
    a pale disc in the middle where the game writes the level's number."""
    s = Svg(200, 200, (-5, 24, 410, 410))
    c1, c2 = CARD_COLS[theme]
    s.rect(4, 34, CARD_W - 8, 392, rx=44, fill=INK)
    s.rect(14, 34, CARD_W - 28, 382, rx=40, fill=s.lin([(0, c1), (1, c2)]))
    emblem(s, theme)
    s.rect(14, 34, CARD_W - 28, 382, rx=40, fill="none", stroke=GOLD, stroke_width=18)
    s.rect(24, 44, CARD_W - 48, 362, rx=32, fill="none", stroke=dark(GOLD, 0.3), stroke_width=3)
    s.circle(200, 216, 80, fill="#ffffff", opacity=0.8)
    s.circle(200, 216, 80, fill="none", stroke=GOLD, stroke_width=6)
    return s


def build(out):
    for t in THEMES:
        out("scenes/bg_" + t, BG[t](), "match background for the %s theme (1080 x 1920): runway floor from y 1260, models' feet near y 1700" % t)
    out("scenes/menu_bg", menu_bg(), "main menu background (1080 x 1920): boutique arch x 190-890 y 280-1420, floor from y 1420")
    out("scenes/splash_bg", splash_bg(), "splash screen background (1080 x 1920): glow for the logo around 540,760")
    out("scenes/splash_logo", splash_logo(), "logo mark of Velmora (800 x 800): a faceted V gem under a tiara; the name is drawn by the game")
    out("scenes/versus_panel", versus_panel(),
        "loading panel (1080 x 1920): player frame centred 540,420 and opponent frame centred 540,1440 (400 x 400 picture area each), "
        "name plates centred 540,710 and 540,1730 (448 x 76), VS mark at 540,960")
    for t in THEMES:
        out("scenes/card_" + t, card(t), "theme card of the shuffle for %s (400 x 560): name plate at y 434-494" % t)
    out("scenes/card_back", card_back(), "back of a theme card (400 x 560)")
    for t in THEMES:
        out("scenes/level_tile_" + t, level_tile(t),
            "level menu tile for the %s level (200 x 200): the theme's emblem, the number drawn by the game on the "
            "pale disc centred at 100,93 (diameter 78)" % t)
