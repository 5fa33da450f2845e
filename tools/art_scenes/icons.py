"""The icon set: control icons (white with a plum line) and the wardrobe tab icons (in colour).

Every glyph lives in a 100 x 100 design box; glyph.draw places and scales it.
"""

import math

from svg import P, round_star, sparkle, heart, num, light, dark
from glyph import part, detail

PINK = "#ff5fa2"
HOT = "#ff3d8b"
GOLD = "#ffc83d"
GOLD_D = "#e89a1c"
PURPLE = "#9b5cff"
TEAL = "#2ec4b6"
GREEN = "#3ddc84"
SKY = "#5ab8ff"
CORAL = "#ff7a6b"
SKIN = "#f6c7a4"
BROWN = "#8a4b2f"
ACCENT = "#ff8cc6"


def arc_pts(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def arc_d(cx, cy, r, a0, a1):
    """Circular arc from angle a0 to a1 (degrees, clockwise on screen) as path data."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%s %s A%s %s 0 %d %d %s %s" % (num(x0), num(y0), num(r), num(r), large, sweep, num(x1), num(y1))


def arrow_head(tip, direction_deg, length, half):
    a = math.radians(direction_deg)
    bx, by = tip[0] - length * math.cos(a), tip[1] - length * math.sin(a)
    px, py = -math.sin(a) * half, math.cos(a) * half
    return P(tip, (bx + px, by + py), (bx - px, by - py))


def circ_arrow(cx, cy, r, a0, a1, w=12, head=30):
    """A curved arrow along a circle from a0 to a1; the head's base sits on the circle at a1."""
    parts = [part("stroke", arc_d(cx, cy, r, a0, a1), w=w)]
    ta = math.radians(a1)
    base = (cx + r * math.cos(ta), cy + r * math.sin(ta))
    tangent = math.radians(a1 + (90 if a1 > a0 else -90))
    tip = (base[0] + head * math.cos(tangent), base[1] + head * math.sin(tangent))
    parts.append(part("path", arrow_head(tip, math.degrees(tangent), head, head * 0.6), round_=5))
    return parts


def gear(cx, cy, ro, ri, teeth, hole):
    pts = []
    for i in range(teeth):
        base = 360.0 * i / teeth
        step = 360.0 / teeth
        for a, r in ((base - step * 0.22, ro), (base + step * 0.22, ro), (base + step * 0.32, ri), (base + step * 0.68, ri)):
            pts.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    d = P(*pts)
    d += " M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        num(cx + hole), num(cy), num(hole), num(hole), num(cx - hole), num(cy), num(hole), num(hole), num(cx + hole), num(cy))
    return d


def shine(x, y, rx, ry, op=0.55):
    return detail("ellipse", x, y, rx, ry, fill="#ffffff", opacity=op)


# ---------------------------------------------------------------- control icons

def coin_parts(cx=50, cy=50, r=40):
    s = r / 40.0
    return [
        part("circle", cx, cy, r, fill=GOLD),
        detail("circle", cx, cy, r * 0.74, fill="none", stroke=GOLD_D, stroke_width=4 * s),
        detail("path", round_star(cx, cy + 1 * s, r * 0.46, r * 0.22), fill=GOLD_D),
        detail("path", round_star(cx, cy - 1 * s, r * 0.46, r * 0.22), fill="#ffe27a"),
        shine(cx - r * 0.38, cy - r * 0.45, r * 0.2, r * 0.12, 0.7),
    ]


def lock_parts(col=GOLD):
    return [
        part("stroke", "M32 48 V34 C32 12 68 12 68 34 V48", w=11, fill="#d9d2e6"),
        part("rect", 18, 42, 64, 46, 12, fill=col),
        detail("circle", 50, 60, 7, fill="#5a2a1a"),
        detail("path", "M46 62 L54 62 L56 76 L44 76 Z", fill="#5a2a1a"),
        shine(32, 50, 8, 4),
    ]


def icon_parts(name):
    if name == "play":
        return [part("path", P((34, 22), (34, 78), (80, 50)), round_=12)]
    if name == "resume":
        return [part("rect", 18, 24, 14, 52, 6), part("path", P((44, 22), (44, 78), (84, 50)), round_=12)]
    if name == "pause":
        return [part("rect", 26, 20, 18, 60, 7), part("rect", 56, 20, 18, 60, 7)]
    if name == "home":
        return [part("path", P((50, 14), (88, 48), (77, 48), (77, 84), (23, 84), (23, 48), (12, 48)), round_=8),
                detail("rect", 42, 60, 16, 24, rx=5, fill=ACCENT),
                detail("path", heart(50, 41, 16), fill=ACCENT)]
    if name == "settings":
        return [part("path", gear(50, 50, 40, 30, 8, 12), evenodd=True, round_=4)]
    if name == "profile":
        return [part("circle", 50, 33, 17),
                part("path", "M16 86 C16 64 32 55 50 55 C68 55 84 64 84 86 Z", round_=6)]
    if name == "model":
        return [part("rect", 44, 8, 12, 12, 4),
                part("path", "M30 20 C42 16 58 16 70 20 C72 32 63 40 65 50 C67 58 73 62 71 70 L29 70 C27 62 33 58 35 50 C37 40 28 32 30 20 Z", round_=4),
                part("rect", 46, 68, 8, 16, 2),
                part("rect", 30, 82, 40, 9, 4.5),
                detail("path", "M35 46 C45 50 55 50 65 46 L65 53 C55 57 45 57 35 53 Z", fill=ACCENT)]
    if name == "statistics":
        return [part("rect", 14, 54, 18, 32, 5), part("rect", 41, 34, 18, 52, 5), part("rect", 68, 14, 18, 72, 5),
                detail("rect", 14, 54, 18, 8, rx=4, fill=ACCENT), detail("rect", 41, 34, 18, 8, rx=4, fill=ACCENT),
                detail("rect", 68, 14, 18, 8, rx=4, fill=ACCENT)]
    if name == "shop":
        return [part("stroke", "M36 40 V32 C36 14 64 14 64 32 V40", w=8),
                part("path", P((20, 34), (80, 34), (86, 86), (14, 86)), round_=8),
                detail("path", heart(50, 60, 26), fill=ACCENT)]
    if name == "daily":
        return [part("path", "M50 30 C40 12 22 14 28 26 C32 32 42 32 50 30 Z", fill=GOLD),
                part("path", "M50 30 C60 12 78 14 72 26 C68 32 58 32 50 30 Z", fill=GOLD),
                part("rect", 20, 44, 60, 42, 6, fill=PINK),
                part("rect", 14, 30, 72, 18, 6, fill="#ff86bd"),
                detail("rect", 44, 30, 12, 56, fill=GOLD),
                shine(26, 36, 6, 3)]
    if name == "premium":
        return [part("path", "M18 70 L12 28 L34 46 L50 16 L66 46 L88 28 L82 70 Z", fill=GOLD, round_=8),
                part("rect", 16, 68, 68, 16, 6, fill=GOLD),
                detail("circle", 50, 76, 5, fill=HOT), detail("circle", 30, 76, 4, fill=SKY), detail("circle", 70, 76, 4, fill=SKY),
                detail("circle", 50, 44, 6, fill=HOT), shine(34, 58, 6, 3)]
    if name == "exit":
        return [part("rect", 16, 12, 44, 76, 6),
                part("path", "M40 42 H62 V28 L90 50 L62 72 V58 H40 Z", fill=ACCENT, round_=6),
                detail("circle", 26, 50, 4, fill=ACCENT)]
    if name == "decor":
        return [part("rect", 20, 22, 60, 40, 14),
                part("rect", 8, 44, 20, 34, 9), part("rect", 72, 44, 20, 34, 9),
                part("rect", 16, 56, 68, 22, 8),
                part("rect", 20, 76, 8, 12, 3), part("rect", 72, 76, 8, 12, 3),
                detail("rect", 30, 58, 40, 10, rx=5, fill=ACCENT)]
    if name == "events":
        return [part("rect", 14, 22, 72, 64, 10),
                part("rect", 28, 10, 10, 22, 5), part("rect", 62, 10, 10, 22, 5),
                detail("path", "M14 40 V32 C14 26 18 22 24 22 H76 C82 22 86 26 86 32 V40 Z", fill=ACCENT),
                detail("path", round_star(50, 63, 17, 8), fill=GOLD)]
    if name == "restart":
        return circ_arrow(48, 57, 29, 12, 268, head=28)
    if name == "undo":
        return [part("stroke", "M38 40 H60 C74 40 82 50 82 61 C82 73 72 82 58 82 H42", w=12),
                part("path", P((12, 40), (40, 18), (40, 62)), round_=6)]
    if name == "reset":
        return circ_arrow(50, 50, 30, 195, 318, head=28) + circ_arrow(50, 50, 30, 15, 138, head=28)
    if name == "preview":
        return [part("path", "M6 50 C24 20 76 20 94 50 C76 80 24 80 6 50 Z"),
                detail("circle", 50, 50, 18, fill=PURPLE), detail("circle", 50, 50, 8, fill="#2a0f3a"),
                detail("circle", 56, 44, 4, fill="#ffffff")]
    if name == "back":
        return [part("path", P((12, 50), (46, 18), (46, 37), (86, 37), (86, 63), (46, 63), (46, 82)), round_=8)]
    if name == "next":
        return [part("path", P((88, 50), (54, 18), (54, 37), (14, 37), (14, 63), (54, 63), (54, 82)), round_=8)]
    if name == "submit":
        return [part("stroke", "M18 52 L40 74 L82 26", w=17)]
    if name == "close":
        return [part("stroke", "M25 25 L75 75", w=17), part("stroke", "M75 25 L25 75", w=17)]
    if name == "buy_coins":
        return [coin_parts(58, 40, 30), coin_parts(38, 60, 30),
                [part("circle", 76, 76, 18, fill=GREEN),
                 detail("rect", 66, 73, 20, 6, rx=3, fill="#ffffff"), detail("rect", 73, 66, 6, 20, rx=3, fill="#ffffff")]]
    if name.startswith("pack_"):
        # a coin pack's picture grows with the coins it gives: a pair, a heap, a pile, a mound
        heaps = {
            "pack_1": [(60, 42, 28), (40, 62, 28)],
            "pack_2": [(28, 64, 24), (72, 64, 24), (50, 42, 26)],
            "pack_3": [(22, 72, 20), (50, 74, 20), (78, 72, 20), (36, 50, 20), (64, 50, 20), (50, 28, 19)],
            "pack_4": [(14, 80, 15), (38, 82, 15), (62, 82, 15), (86, 80, 15), (26, 60, 16), (50, 62, 16),
                       (74, 60, 16), (38, 40, 17), (62, 40, 17), (50, 20, 17)],
        }
        out = [coin_parts(x, y, r) for (x, y, r) in heaps[name]]
        if name in ("pack_3", "pack_4"):
            out.append([detail("path", round_star(86, 26, 9, 3.5), fill="#ffffff")])
        return out
    if name == "watch_ad":
        return [part("rect", 8, 28, 60, 46, 10),
                part("path", P((66, 44), (92, 30), (92, 72), (66, 58)), round_=6),
                detail("path", P((30, 40), (30, 62), (50, 51)), fill=HOT, stroke=HOT, stroke_width=4, stroke_linejoin="round")]
    if name == "music":
        return [part("ellipse", 30, 74, 14, 11), part("ellipse", 70, 66, 14, 11),
                part("rect", 37, 24, 8, 50, 3), part("rect", 77, 16, 8, 50, 3),
                part("path", P((37, 22), (85, 12), (85, 28), (37, 38)), round_=4)]
    if name == "sfx":
        return [part("path", P((12, 38), (30, 38), (52, 18), (52, 82), (30, 62), (12, 62)), round_=8),
                part("stroke", "M64 36 C71 44 71 56 64 64", w=8),
                part("stroke", "M74 24 C88 38 88 62 74 76", w=8)]
    if name == "star":
        return [part("path", round_star(50, 54, 44, 21), fill=GOLD, round_=4),
                shine(38, 38, 7, 4)]
    if name == "coin":
        return coin_parts()
    if name == "energy":
        return [part("path", P((60, 6), (20, 56), (46, 56), (38, 94), (80, 40), (54, 40)), fill="#ffd23f", round_=6),
                shine(46, 30, 5, 3)]
    if name == "lock":
        return lock_parts()
    if name == "levels":
        # three level tiles stepping up to a flag: the way through the levels, not a star
        return [part("rect", 8, 62, 26, 26, 7, fill=SKY), part("rect", 37, 44, 26, 26, 7, fill=PINK),
                part("rect", 66, 26, 26, 26, 7, fill=GOLD),
                part("stroke", "M79 27 V4", w=5),
                part("path", P((80, 4), (96, 10), (80, 17)), fill=HOT, round_=3),
                detail("circle", 21, 75, 5, fill="#ffffff"), detail("circle", 50, 57, 5, fill="#ffffff"),
                detail("circle", 79, 39, 5, fill="#ffffff")]
    raise KeyError(name)


ICONS = ["play", "model", "profile", "settings", "statistics", "shop", "daily", "premium", "exit", "decor",
         "events", "pause", "resume", "restart", "home", "undo", "reset", "preview", "back", "submit", "next",
         "close", "buy_coins", "watch_ad", "music", "sfx", "star", "coin", "energy", "lock", "levels",
         "pack_1", "pack_2", "pack_3", "pack_4"]

ICON_PURPOSE = {
    "play": "play button (open the model panel and start a match)",
    "model": "model selection (dress form)",
    "profile": "player profile",
    "settings": "settings (gear)",
    "statistics": "statistics (bar chart)",
    "shop": "shop of coin packs (shopping bag)",
    "daily": "daily offer (gift box)",
    "premium": "premium week offer (crown)",
    "exit": "exit the game (door and arrow)",
    "decor": "Decor, coming soon (sofa)",
    "events": "Events, coming soon (calendar)",
    "pause": "pause the match",
    "resume": "resume the match",
    "restart": "restart the match (circular arrow)",
    "home": "go home to the main menu",
    "undo": "undo the last item",
    "reset": "reset the look (two circling arrows)",
    "preview": "preview the look (eye)",
    "back": "back (left arrow)",
    "submit": "submit the look (tick)",
    "next": "next (right arrow)",
    "close": "close a panel (cross)",
    "buy_coins": "buy with coins (coins and plus)",
    "watch_ad": "watch an advert (video camera)",
    "music": "music volume (notes)",
    "sfx": "sound effects volume (speaker)",
    "star": "star",
    "coin": "coin",
    "energy": "energy (lightning)",
    "lock": "locked (padlock)",
    "levels": "the levels (tiles stepping up to a flag)",
    "pack_1": "the smallest coin pack of the shop (a pair of coins)",
    "pack_2": "the second coin pack of the shop (a heap of three coins)",
    "pack_3": "the third coin pack of the shop (a pile of six coins)",
    "pack_4": "the largest coin pack of the shop (a mound of ten coins)",
}


# ---------------------------------------------------------------- wardrobe tabs

def tab_parts(name):
    if name == "dress":
        return [part("path", "M38 10 H45 C46 17 54 17 55 10 H62 L64 32 C66 37 64 41 61 44 L84 84 C64 92 36 92 16 84 L39 44 C36 41 34 37 36 32 Z",
                     fill="#ff5fa2", round_=4),
                detail("path", "M37 40 C45 43 55 43 63 40 L62 46 C54 49 46 49 38 46 Z", fill=GOLD),
                detail("path", "M42 52 L32 84", stroke="#e03c84", stroke_width=3, stroke_linecap="round"),
                detail("path", "M58 52 L68 84", stroke="#e03c84", stroke_width=3, stroke_linecap="round"),
                detail("path", "M50 50 V88", stroke="#e03c84", stroke_width=3, stroke_linecap="round"),
                shine(44, 24, 4, 7, 0.5)]
    if name == "top":
        return [part("path", "M36 14 C42 22 58 22 64 14 L86 26 L78 46 L68 42 L68 86 H32 L32 42 L22 46 L14 26 Z", fill=TEAL, round_=6),
                detail("path", "M36 14 C42 24 58 24 64 14", fill="none", stroke=dark(TEAL, 0.35), stroke_width=4, stroke_linecap="round"),
                detail("circle", 50, 46, 4, fill="#ffffff"), detail("circle", 50, 60, 4, fill="#ffffff"),
                shine(40, 34, 4, 8, 0.45)]
    if name == "bottom":
        return [part("path", "M26 12 H74 L82 88 H56 L50 36 L44 88 H18 Z", fill="#4f7dff", round_=5),
                detail("rect", 26, 12, 48, 10, fill="#3a5fd6"),
                detail("path", "M34 26 C36 32 40 34 44 34", fill="none", stroke="#9bb8ff", stroke_width=3, stroke_linecap="round"),
                detail("path", "M66 26 C64 32 60 34 56 34", fill="none", stroke="#9bb8ff", stroke_width=3, stroke_linecap="round"),
                detail("circle", 50, 17, 3, fill=GOLD)]
    if name == "shoes":
        return [part("path", "M10 62 C10 48 18 40 26 40 C34 40 38 52 48 58 C60 64 80 62 88 68 C92 72 90 80 84 80 H52 C44 80 38 76 32 70 L28 70 L24 86 H18 L16 70 C12 69 10 66 10 62 Z",
                     fill="#ff3d6e", round_=4),
                detail("path", "M26 46 C32 46 36 56 44 60", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.6),
                detail("circle", 68, 66, 4, fill=GOLD)]
    if name == "purse":
        return [part("stroke", "M32 42 C30 14 70 14 68 42", w=7, fill="#d08bff"),
                part("path", "M16 42 H84 L78 86 H22 Z", fill=PURPLE, round_=8),
                detail("path", "M16 42 H84 L80 56 C62 62 38 62 20 56 Z", fill="#7d3fe0"),
                detail("rect", 44, 52, 12, 10, rx=3, fill=GOLD),
                shine(30, 70, 6, 4, 0.4)]
    if name == "bracelet":
        ps = []
        cols = [GOLD, TEAL, GOLD, PINK, GOLD, TEAL, GOLD, PINK, GOLD, TEAL, GOLD, PINK]
        for i in range(12):
            a = math.radians(i * 30)
            ps.append(part("circle", 50 + 32 * math.cos(a), 50 + 32 * math.sin(a) * 0.8, 11 if i % 2 else 9, fill=cols[i]))
        for i in range(12):
            a = math.radians(i * 30)
            r = 11 if i % 2 else 9
            ps.append(shine(50 + 32 * math.cos(a) - r * 0.3, 50 + 32 * math.sin(a) * 0.8 - r * 0.35, r * 0.3, r * 0.2, 0.7))
        return ps
    if name == "headAccessory":
        return [part("path", "M10 72 C24 62 36 58 50 58 C64 58 76 62 90 72 L84 80 C72 72 62 70 50 70 C38 70 28 72 16 80 Z", fill=GOLD, round_=3),
                part("path", "M22 66 L24 44 L36 56 L50 22 L64 56 L76 44 L78 66 C68 60 60 58 50 58 C40 58 32 60 22 66 Z", fill=GOLD, round_=5),
                detail("path", "M50 34 L56 46 L50 56 L44 46 Z", fill=HOT),
                detail("circle", 24, 44, 4, fill=SKY), detail("circle", 76, 44, 4, fill=SKY),
                detail("circle", 50, 64, 3.5, fill=SKY), shine(44, 64, 10, 2, 0.5)]
    if name == "scarf":
        return [part("path", "M18 24 C30 36 70 36 82 24 C84 36 78 44 66 48 C56 52 44 52 34 48 C22 44 16 36 18 24 Z", fill=CORAL, round_=4),
                part("path", "M54 46 L70 88 L56 90 L48 52 Z", fill=CORAL, round_=4),
                part("path", "M46 48 L40 86 L28 82 L38 46 Z", fill="#ff9a8d", round_=4),
                part("circle", 48, 48, 9, fill="#ff9a8d"),
                detail("path", "M26 34 C40 42 60 42 74 34", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round"),
                detail("path", "M60 68 L66 66", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round"),
                detail("path", "M34 66 L40 68", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round")]
    if name == "lipstick":
        return [part("path", "M38 40 V20 C38 14 46 8 60 6 V40 Z", fill="#e8184f", round_=4),
                part("rect", 34, 38, 30, 14, 3, fill=GOLD),
                part("rect", 30, 50, 38, 40, 6, fill="#2a1840"),
                detail("rect", 34, 54, 6, 30, rx=3, fill="#ffffff", opacity=0.25),
                detail("path", "M43 20 C43 16 47 13 52 12 V34 H43 Z", fill="#ffffff", opacity=0.35),
                detail("rect", 34, 42, 30, 3, fill=GOLD_D)]
    if name == "necklace":
        return [part("stroke", "M14 16 C18 56 36 70 50 70 C64 70 82 56 86 16", w=5, fill=GOLD),
                part("path", "M50 64 L62 78 L50 94 L38 78 Z", fill=SKY, round_=4),
                detail("path", "M50 66 L56 78 L50 90 Z", fill="#ffffff", opacity=0.45),
                detail("circle", 26, 48, 4, fill="#ffffff"), detail("circle", 74, 48, 4, fill="#ffffff"),
                detail("circle", 36, 60, 4, fill="#ffffff"), detail("circle", 64, 60, 4, fill="#ffffff")]
    if name == "eyebrows":
        ps = []
        for sgn in (1, -1):
            def X(x):
                return 50 + sgn * (x - 50)
            ps.append(part("path", "M%s 44 C%s 28 %s 22 %s 30 C%s 32 %s 34 %s 36 C%s 30 %s 32 %s 45 Z"
                           % tuple(num(X(v)) for v in (8, 15, 28, 41, 42, 41, 39, 30, 19, 11)),
                           fill="#6b3a23", round_=3))
        for cx in (28, 72):
            ps.append(detail("path", "M%s 66 C%s 52 %s 52 %s 66 C%s 76 %s 76 %s 66 Z"
                             % tuple(num(v) for v in (cx - 20, cx - 10, cx + 10, cx + 20, cx + 10, cx - 10, cx - 20)),
                             fill="#ffffff", stroke="#3b1246", stroke_width=4, stroke_linejoin="round"))
            ps.append(detail("circle", cx, 65, 8, fill="#8a5a3c"))
            ps.append(detail("circle", cx, 65, 4, fill="#2a1420"))
            ps.append(detail("circle", cx + 3, 62, 2.2, fill="#ffffff"))
        return ps
    if name == "lens":
        return [part("path", "M6 50 C24 20 76 20 94 50 C76 80 24 80 6 50 Z", fill="#ffffff"),
                detail("circle", 50, 50, 20, fill=light(TEAL, 0.1), stroke="#137a72", stroke_width=3),
                detail("circle", 50, 50, 12, fill="#1b9a8e"),
                detail("circle", 50, 50, 7, fill="#14202a"),
                detail("circle", 57, 43, 5, fill="#ffffff")]
    if name == "eyeShadow":
        pans = ["#c86bff", "#ff7ab8", "#ffb36b", "#6bc8ff"]
        ps = [part("rect", 8, 20, 84, 62, 12, fill="#f3e4ff")]
        for i, c in enumerate(pans):
            x = 24 + (i % 2) * 30 + 6
            y = 38 + (i // 2) * 26
            ps.append(detail("circle", x, y, 11, fill=c, stroke=dark(c, 0.35), stroke_width=2.5))
            ps.append(detail("ellipse", x - 4, y - 4, 4, 2.5, fill="#ffffff", opacity=0.6))
        ps.append(detail("circle", 80, 32, 4, fill=GOLD))
        return ps
    if name == "blush":
        return [part("circle", 50, 54, 38, fill="#ffd1e1"),
                detail("circle", 50, 54, 29, fill="#ff8fb3"),
                detail("circle", 50, 54, 29, fill="none", stroke=GOLD, stroke_width=4),
                detail("path", heart(50, 56, 30), fill="#ff6f9e"),
                detail("ellipse", 38, 40, 8, 4, fill="#ffffff", opacity=0.6)]
    if name == "nosePins":
        return [part("path", "M44 10 C44 34 30 52 24 64 C20 72 26 80 36 80 C42 86 58 86 64 80 C74 80 80 72 76 64 C70 52 56 34 56 10 Z",
                     fill=SKIN, round_=4),
                detail("path", "M36 72 C40 68 44 70 44 74 M56 74 C56 70 60 68 64 72", fill="none", stroke="#b77c5c", stroke_width=3, stroke_linecap="round"),
                detail("path", sparkle(68, 64, 12, 0.28), fill=GOLD, stroke=GOLD_D, stroke_width=1.5),
                detail("circle", 68, 64, 4, fill=HOT)]
    if name == "hair":
        return [part("path", "M50 8 C24 8 12 28 14 52 C15 70 10 82 6 90 C22 92 30 86 32 78 L68 78 C70 86 78 92 94 90 C90 82 85 70 86 52 C88 28 76 8 50 8 Z",
                     fill="#7a3b1f", round_=4),
                detail("ellipse", 50, 50, 21, 27, fill=SKIN),
                detail("path", "M28 40 C34 22 54 16 72 30 C62 28 44 30 28 40 Z", fill="#7a3b1f"),
                detail("path", "M30 20 C40 12 56 12 64 16", fill="none", stroke="#b66a3c", stroke_width=4, stroke_linecap="round")]
    if name == "earrings":
        ps = []
        for cx in (30, 70):
            ps.append(part("stroke", "M%s 10 C%s 6 %s 12 %s 22" % (cx - 6, cx, cx + 4, cx), w=4, fill=GOLD))
            ps.append(part("circle", cx, 26, 5, fill=GOLD))
            ps.append(part("path", "M%s 34 C%s 50 %s 58 %s 66 C%s 80 %s 80 %s 66 C%s 58 %s 50 %s 34 Z"
                           % (cx, cx - 2, cx - 12, cx - 12, cx - 12, cx + 12, cx + 12, cx + 12, cx + 2, cx),
                           fill=HOT, round_=3))
            ps.append(shine(cx - 4, 62, 3, 5, 0.6))
        return ps
    if name == "eyelashes":
        ps = [part("path", "M12 60 C30 38 70 38 88 60 C70 80 30 80 12 60 Z", fill="#ffffff"),
              detail("circle", 50, 61, 15, fill="#9b5cff"), detail("circle", 50, 61, 7, fill="#24103a"),
              detail("circle", 55, 56, 3.5, fill="#ffffff"),
              detail("path", "M10 61 C30 34 70 34 90 61 C70 42 30 42 10 61 Z", fill="#2a1840",
                     stroke="#2a1840", stroke_width=3, stroke_linejoin="round")]
        lashes = [(16, 54, 4, 40), (26, 46, 12, 28), (38, 42, 26, 18), (50, 40, 46, 12), (62, 42, 70, 16),
                  (74, 46, 86, 26), (84, 54, 96, 40)]
        for x, y, ex, ey in lashes:
            mx, my = (x + ex) / 2 + (y - ey) * 0.12, (y + ey) / 2 + (ex - x) * 0.05
            ps.append(detail("path", "M%s %s Q%s %s %s %s" % tuple(num(v) for v in (x, y, mx, my, ex, ey)),
                             fill="none", stroke="#2a1840", stroke_width=5, stroke_linecap="round"))
        return ps
    if name == "makeup":
        return [part("path", "M62 30 V16 C62 12 68 8 76 6 V30 Z", fill="#e8184f", round_=3),
                part("rect", 58, 28, 22, 10, 2, fill=GOLD),
                part("rect", 56, 36, 26, 50, 5, fill="#2a1840"),
                part("path", "M14 86 L40 48 L48 54 L22 92 Z", fill="#f1d3a8", round_=3),
                part("rect", 33, 40, 18, 14, 3, fill=GOLD),
                part("path", "M34 42 C28 26 36 12 46 8 C56 12 58 28 50 42 Z", fill="#ff8fb3", round_=4),
                detail("path", "M40 38 C38 28 42 18 46 12", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.6)]
    if name == "dressup":
        return [part("stroke", "M50 24 C50 16 44 12 40 16", w=5, fill="#b7a3c9"),
                part("path", "M50 22 L90 48 C92 50 90 54 88 54 H12 C10 54 8 50 10 48 Z", fill="#d9cbe6", round_=4),
                part("path", "M40 40 H60 L62 56 L78 90 C60 96 40 96 22 90 L38 56 Z", fill="#ff5fa2", round_=4),
                detail("rect", 38, 54, 24, 5, fill=GOLD),
                detail("path", "M20 52 H80", stroke="#8d76a3", stroke_width=3)]
    raise KeyError(name)


TABS = ["dress", "top", "bottom", "shoes", "purse", "bracelet", "headAccessory", "scarf", "lipstick", "necklace",
        "eyebrows", "lens", "eyeShadow", "blush", "nosePins", "hair", "earrings", "eyelashes", "makeup", "dressup"]
