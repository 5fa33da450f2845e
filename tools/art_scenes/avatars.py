"""Opponent avatars and the player's avatar: head-and-shoulders portraits, 400 x 400.

Each portrait is assembled from the same face rig (face, eyes, brows, nose, lips) with its own
skin, eye colour, make-up, hair, outfit and accessories, in the order back hair, body, outfit,
face, features, front hair, accessories.
"""

import math

from svg import Svg, T, light, dark, outline, sparkle, heart, smooth, num, Rand, round_star
import glyph
import props
from icons import GOLD, GOLD_D, HOT, TEAL

CX = 200
EYE_Y = 182
EYE_DX = 33


def mirror(pts):
    return [(2 * CX - x, y) for x, y in pts]


def background(s, c1, c2, seed):
    s.rect(0, 0, 400, 400, rx=48, fill=s.rad([(0, light(c1, 0.35)), (0.6, c1), (1, c2)], 0.5, 0.38, 0.75))
    rnd = Rand(seed)
    for _ in range(7):
        s.circle(rnd.uni(20, 380), rnd.uni(20, 250), rnd.uni(14, 40), fill="#ffffff", opacity=rnd.uni(0.08, 0.2))
    props.sparkles(s, seed + 1, (24, 24, 376, 200), 5, rmin=6, rmax=13, op=(0.5, 0.9), avoid=(90, 40, 310, 400))


def body(s, skin, line):
    s.path("M48 400 C52 336 96 310 150 300 L250 300 C304 310 348 336 352 400 Z", fill=s.shade(skin, 0.2), stroke=line, stroke_width=4)
    s.path("M170 226 L170 298 C182 314 218 314 230 298 L230 226 Z", fill=s.shade(skin, 0.15), stroke=line, stroke_width=4)
    s.path("M170 250 C184 270 216 270 230 250 L230 232 L170 232 Z", fill=dark(skin, 0.3), opacity=0.35)


FACE = "M200 86 C252 86 276 122 276 172 C276 220 246 260 200 268 C154 260 124 220 124 172 C124 122 148 86 200 86 Z"


def face(s, skin, line):
    for sgn in (-1, 1):
        ex = CX + sgn * 76
        s.ellipse(ex, 190, 14, 22, fill=s.shade(skin, 0.15), stroke=line, stroke_width=4)
        s.path("M%s 180 C%s 186 %s 196 %s 204" % (num(ex + sgn * 2), num(ex - sgn * 6), num(ex - sgn * 4), num(ex)), stroke=dark(skin, 0.25), stroke_width=3)
    s.path(FACE, fill=s.rad([(0, light(skin, 0.2)), (0.7, skin), (1, dark(skin, 0.08))], 0.5, 0.42, 0.6), stroke=line, stroke_width=4)


def eyes(s, iris, skin, lid=None, liner="#2a1420", lash=True, shadow=None, look=0):
    for sgn in (-1, 1):
        cx = CX + sgn * EYE_DX
        y = EYE_Y
        if shadow:
            s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
                cx - sgn * 24, y + 2, cx - sgn * 16, y - 22, cx + sgn * 18, y - 24, cx + sgn * 28, y - 4,
                cx + sgn * 16, y - 12, cx - sgn * 12, y - 12, cx - sgn * 24, y + 2)), fill=shadow, opacity=0.75)
        # eye white
        d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            cx - 22, y, cx - 13, y - 16, cx + 13, y - 16, cx + 22, y - 1, cx + 13, y + 12, cx - 13, y + 12, cx - 22, y))
        s.path(d, fill="#ffffff", stroke=dark(skin, 0.35), stroke_width=2)
        ix = cx + look
        s.circle(ix, y - 1, 13, fill=s.rad([(0, light(iris, 0.45)), (0.7, iris), (1, dark(iris, 0.4))]))
        s.circle(ix, y - 1, 6.2, fill="#1b0f1f")
        s.circle(ix + 4, y - 5, 3.4, fill="#ffffff")
        s.circle(ix - 4, y + 3, 1.6, fill="#ffffff", opacity=0.8)
        # upper lid line with a flick at the outer corner
        oc = cx + sgn * 22
        s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            cx - sgn * 23, y + 1, cx - sgn * 13, y - 18, cx + sgn * 13, y - 19, oc + sgn * 2, y - 3,
            oc + sgn * 10, y - 9, oc + sgn * 2, y - 1, cx + sgn * 13, y - 15, cx - sgn * 23, y + 1)),
            fill=liner, stroke=liner, stroke_width=3, stroke_linejoin="round")
        if lash:
            for k, (lx, ly, ang) in enumerate(((6, -14, -70), (12, -12, -50), (17, -8, -30))):
                px, py = cx + sgn * lx, y + ly
                a = math.radians(ang)
                qx, qy = px + sgn * math.cos(a) * -1 * -7, py + math.sin(a) * 7
                s.path("M%s %s L%s %s" % (num(px), num(py), num(qx + sgn * 2), num(qy)), stroke=liner, stroke_width=2.6)
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (cx - 14, y + 9, cx - 6, y + 13, cx + 6, y + 13, cx + 15, y + 8)),
               stroke=dark(skin, 0.3), stroke_width=1.8, opacity=0.7)


def brows(s, col, arch=0, thick=1.0):
    for sgn in (-1, 1):
        cx = CX + sgn * EYE_DX
        y = EYE_Y - 30
        pts = (cx - sgn * 22, y + 8, cx - sgn * 12, y - 4 - arch, cx + sgn * 10, y - 6 - arch, cx + sgn * 24, y + 4,
               cx + sgn * 12, y - 1 - arch + 4 * thick, cx - sgn * 10, y + 2 - arch + 5 * thick, cx - sgn * 22, y + 8)
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in pts), fill=col, stroke=col, stroke_width=1.5, stroke_linejoin="round")


def nose(s, skin):
    s.path("M192 214 C195 219 205 219 208 214", stroke=dark(skin, 0.32), stroke_width=3, stroke_linecap="round")
    s.path("M196 196 C195 204 194 208 195 211", stroke=dark(skin, 0.15), stroke_width=2.5, stroke_linecap="round", opacity=0.6)
    s.ellipse(200, 208, 4, 6, fill="#ffffff", opacity=0.3)


def lips(s, col, skin, smile=0):
    y = 240
    up = "M176 %s C184 %s 192 %s 200 %s C208 %s 216 %s 224 %s C214 %s 186 %s 176 %s Z" % tuple(num(v) for v in (
        y, y - 8, y - 10, y - 6, y - 10, y - 8, y, y + 2 - smile, y + 2 - smile, y))
    lo = "M176 %s C186 %s 214 %s 224 %s C218 %s 182 %s 176 %s Z" % tuple(num(v) for v in (
        y, y + 2 - smile, y + 2 - smile, y, y + 16, y + 16, y))
    s.path(lo, fill=s.lin([(0, light(col, 0.15)), (1, dark(col, 0.15))]), stroke=dark(col, 0.35), stroke_width=2.2, stroke_linejoin="round")
    s.path(up, fill=dark(col, 0.08), stroke=dark(col, 0.35), stroke_width=2.2, stroke_linejoin="round")
    s.path("M178 %s C188 %s 212 %s 222 %s" % tuple(num(v) for v in (y + 0.5, y + 2.5 - smile, y + 2.5 - smile, y + 0.5)), stroke=dark(col, 0.5), stroke_width=2, stroke_linecap="round")
    s.ellipse(206, y + 8, 7, 2.6, fill="#ffffff", opacity=0.55)


def blush(s, col="#ff6f9e", op=0.32):
    for sgn in (-1, 1):
        s.ellipse(CX + sgn * 48, 218, 20, 11, fill=s.rad([(0, col, op * 1.6), (1, col, 0)]))


def hair_shape(s, d, col, line, sw=4):
    s.path(d, fill=s.lin([(0, light(col, 0.18)), (0.5, col), (1, dark(col, 0.2))]), stroke=line, stroke_width=sw, stroke_linejoin="round")


def strands(s, paths, col, w=3, op=0.5):
    for d in paths:
        s.path(d, stroke=col, stroke_width=w, stroke_linecap="round", opacity=op)


def hoop(s, x, y, r, col=GOLD):
    s.ellipse(x, y + r, r * 0.8, r, fill="none", stroke=outline(col), stroke_width=7)
    s.ellipse(x, y + r, r * 0.8, r, fill="none", stroke=col, stroke_width=3.5)


# ---------------------------------------------------------------- characters

def izebel():
    s = Svg(400, 400)
    skin, line = "#f2c6a5", "#b07658"
    hair, hline = "#3a1d4f", "#1d0b29"
    background(s, "#c04bd1", "#5b1a7a", 11)
    hair_shape(s, smooth([(200, 58), (266, 70), (300, 124), (302, 200), (312, 290), (336, 356), (256, 362), (200, 336), (144, 362), (64, 356), (88, 290), (98, 200), (100, 124), (134, 70)]), hair, hline)
    body(s, skin, line)
    # off-shoulder top with a deep sweetheart line
    s.path("M50 400 C54 362 60 344 96 338 C130 352 160 356 176 356 C188 372 212 372 224 356 C240 356 270 352 304 338 C334 344 348 368 350 400 Z",
           fill=s.lin([(0, "#4a1d66"), (1, "#230b35")]), stroke="#14051f", stroke_width=4, stroke_linejoin="round")
    s.path("M96 338 C130 352 160 356 176 356 C188 372 212 372 224 356 C240 356 270 352 304 338", stroke="#d86bff", stroke_width=3, opacity=0.7)
    # choker
    s.path("M172 276 C186 284 214 284 228 276 L228 288 C214 296 186 296 172 288 Z", fill="#1d0b29")
    s.path(round_star(200, 296, 8, 3.5, 4, -90), fill=GOLD)
    face(s, skin, line)
    blush(s, "#d9508a", 0.25)
    eyes(s, "#7a3cc0", skin, shadow="#8a3fb8")
    brows(s, "#2a1238", arch=3, thick=1.1)
    nose(s, skin)
    lips(s, "#8e1f55", skin)
    # sleek centre-parted curtains
    left = [(200, 72), (160, 80), (128, 112), (116, 164), (114, 236), (104, 306), (88, 350), (130, 344), (140, 288), (140, 216), (146, 158), (164, 116), (198, 92)]
    hair_shape(s, smooth(left), hair, hline)
    hair_shape(s, smooth(mirror(left)), hair, hline)
    strands(s, ["M186 84 C156 96 136 140 132 200", "M214 84 C244 96 264 140 268 200", "M132 240 C130 280 124 310 112 336", "M268 240 C270 280 276 310 288 336"], light(hair, 0.45), 4, 0.6)
    hoop(s, 124, 206, 20)
    hoop(s, 276, 206, 20)
    return s


def snow_white():
    s = Svg(400, 400)
    skin, line = "#fde3d6", "#c9988a"
    hair, hline = "#e9ecf7", "#8e95b8"
    background(s, "#7cc7ff", "#3b6fd8", 23)
    back = [(200, 56), (270, 66), (306, 120), (310, 190), (326, 246), (312, 290), (334, 340), (300, 366), (250, 350), (200, 330), (150, 350), (100, 366), (66, 340), (88, 290), (74, 246), (90, 190), (94, 120), (130, 66)]
    hair_shape(s, smooth(back), hair, hline)
    body(s, skin, line)
    s.path("M50 400 C54 360 70 336 120 326 L280 326 C334 336 348 368 350 400 Z", fill=s.lin([(0, "#bfe3ff"), (1, "#6fa8f0")]), stroke="#3d6bb8", stroke_width=4)
    # soft fur collar
    puffs = [(110, 330, 26), (140, 318, 24), (170, 326, 22), (230, 326, 22), (260, 318, 24), (290, 330, 26), (80, 350, 24), (320, 350, 24)]
    glyph.draw(s, [glyph.part("circle", x, y, r, fill="#ffffff") for x, y, r in puffs], 0, 0, 100, ink="#9fb3d9", o=2.5, drop=0)
    face(s, skin, line)
    blush(s, "#ff8fb8", 0.35)
    eyes(s, "#4aa8e8", skin, shadow="#9ecfff")
    brows(s, "#b8a9c9", arch=2, thick=0.9)
    nose(s, skin)
    lips(s, "#f0708f", skin, smile=2)
    bang = [(250, 70), (196, 70), (150, 90), (124, 132), (120, 190), (130, 236), (140, 200), (148, 162), (172, 130), (214, 112), (254, 112), (276, 140), (282, 190), (288, 150), (284, 104)]
    hair_shape(s, smooth(bang), hair, hline)
    hair_shape(s, smooth([(272, 120), (290, 170), (284, 226), (298, 280), (282, 322), (268, 290), (268, 230), (262, 170)]), hair, hline)
    strands(s, ["M236 80 C196 86 162 106 142 150", "M206 96 C180 108 160 130 150 170", "M280 150 C286 190 280 230 290 270"], "#ffffff", 4, 0.9)
    strands(s, ["M110 250 C100 280 110 300 96 330", "M300 200 C310 230 300 250 316 290"], "#b7bfdc", 3, 0.8)
    for x in (124, 276):
        s.path(sparkle(x, 222, 12, 0.3), fill="#ffffff", stroke="#6fb6ff", stroke_width=2)
    # snowflake clip
    for a in range(0, 180, 60):
        s.open(T(132, 118, r=a))
        s.rect(-15, -2.5, 30, 5, rx=2.5, fill="#ffffff", stroke="#6fb6ff", stroke_width=1.5)
        s.close()
    s.circle(132, 118, 5, fill="#bfe3ff")
    return s


def wavy(pts, amp, phase=0):
    """Push alternate points out and in along the outline's normal: a scalloped, curly edge."""
    n = len(pts)
    out = []
    for i, (x, y) in enumerate(pts):
        px, py = pts[i - 1]
        nx_, ny_ = pts[(i + 1) % n]
        tx, ty = nx_ - px, ny_ - py
        ln = math.hypot(tx, ty) or 1
        nx, ny = ty / ln, -tx / ln
        k = amp if (i + phase) % 2 == 0 else -amp * 0.35
        out.append((x + nx * k, y + ny * k))
    return out


def bella():
    s = Svg(400, 400)
    skin, line = "#efb98f", "#b0764f"
    hair, hline = "#b5482a", "#6e2412"
    background(s, "#ffab7a", "#ff5f6d", 37)
    base = []
    for i in range(21):
        a = math.radians(180 + i * 180.0 / 20)
        base.append((CX + math.cos(a) * 124, 172 + math.sin(a) * 116))
    for k in range(1, 11):
        base.append((CX + 124 + k * 2.4, 172 + k * 18))
    base.append((CX + 90, 372))
    base.append((CX + 40, 330))
    base.append((CX - 40, 330))
    base.append((CX - 90, 372))
    for k in range(10, 0, -1):
        base.append((CX - 124 - k * 2.4, 172 + k * 18))
    hair_shape(s, smooth(wavy(base, 11)), hair, hline)
    body(s, skin, line)
    s.path("M50 400 C54 362 70 340 110 334 C150 352 180 360 200 360 C220 360 250 352 290 334 C334 340 348 368 350 400 Z",
           fill=s.lin([(0, "#ff9f7f"), (1, "#ff6a5a")]), stroke="#b83a36", stroke_width=4, stroke_linejoin="round")
    for x in range(70, 330, 28):
        s.path("M%d 352 q14 10 28 0" % x, stroke="#ffd1c2", stroke_width=4, opacity=0.8)
    s.path("M150 300 C170 320 230 320 250 300", stroke=GOLD, stroke_width=3)
    s.path(heart(200, 322, 18), fill=GOLD, stroke=GOLD_D, stroke_width=2)
    face(s, skin, line)
    blush(s, "#ff6f6f", 0.32)
    for x, y in ((166, 208), (175, 213), (158, 214), (234, 208), (225, 213), (242, 214), (170, 202), (230, 202)):
        s.circle(x, y, 1.8, fill="#b5683f", opacity=0.6)
    eyes(s, "#3c9c58", skin, shadow="#ffb08a")
    brows(s, "#7a2d18", arch=1, thick=1.0)
    nose(s, skin)
    lips(s, "#ff5a5f", skin, smile=3)
    fringe = [(118, 196), (116, 140), (140, 98), (182, 78), (232, 80), (272, 104), (288, 150), (284, 200), (270, 168), (262, 140),
              (246, 120), (222, 124), (200, 112), (180, 128), (160, 126), (146, 150), (132, 168)]
    hair_shape(s, smooth(wavy(fringe, 5, 1)), hair, hline)
    strands(s, ["M150 100 C170 86 200 84 220 88", "M262 118 C274 134 280 150 282 170", "M96 250 C92 276 100 300 92 326",
                "M304 250 C308 276 300 300 308 326", "M130 118 C124 132 122 148 124 160"], light(hair, 0.45), 4.5, 0.75)
    props.flower(s, 272, 112, 26, petal="#fff2a8", centre="#ff8a3d", sw=3)
    props.leaf(s, 292, 134, 26, 40, sw=2.5)
    s.circle(124, 214, 6, fill=s.shade(GOLD, 0.3), stroke=GOLD_D, stroke_width=2)
    s.circle(276, 214, 6, fill=s.shade(GOLD, 0.3), stroke=GOLD_D, stroke_width=2)
    return s


def sophia():
    s = Svg(400, 400)
    skin, line = "#8d5a3b", "#4f2c17"
    hair, hline = "#2a1710", "#120804"
    background(s, "#3fd6b8", "#138a86", 41)
    # puff on the crown, made of many small curls
    rnd = Rand(9)
    puff = [(200 + math.cos(math.radians(a)) * 58, 66 + math.sin(math.radians(a)) * 46, 24 + rnd.uni(-3, 3)) for a in range(0, 360, 24)]
    puff.append((200, 66, 50))
    glyph.draw(s, [glyph.part("circle", x, y, r, fill=hair) for x, y, r in puff], 0, 0, 100, ink=hline, o=3, drop=0, white_grad=False)
    for x, y, r in puff[::2]:
        s.path("M%s %s A%s %s 0 0 1 %s %s" % (num(x - r * 0.5), num(y), num(r * 0.5), num(r * 0.5), num(x + r * 0.2), num(y - r * 0.45)),
               stroke="#6b4333", stroke_width=3, opacity=0.8)
    body(s, skin, line)
    s.path("M50 400 C54 360 70 336 116 326 L136 326 L136 352 L264 352 L264 326 L284 326 C334 336 348 368 350 400 Z",
           fill=s.lin([(0, "#ffd84a"), (1, "#f5a300")]), stroke="#a86400", stroke_width=4, stroke_linejoin="round")
    s.path("M136 352 L264 352", stroke="#ffffff", stroke_width=3, opacity=0.6)
    s.path("M160 292 C176 306 224 306 240 292", stroke=GOLD, stroke_width=4)
    s.path("M200 304 L208 318 L200 330 L192 318 Z", fill=s.shade(TEAL, 0.3), stroke=outline(TEAL), stroke_width=2)
    face(s, skin, line)
    blush(s, "#d9456a", 0.28)
    eyes(s, "#b7792b", skin, shadow="#d98a2b")
    brows(s, "#1d0e08", arch=2, thick=1.2)
    nose(s, skin)
    lips(s, "#b0204f", skin, smile=2)
    hairline = smooth([(124, 168), (126, 118), (156, 88), (200, 80), (244, 88), (274, 118), (276, 168), (264, 134), (238, 112), (200, 106), (162, 112), (136, 134)])
    hair_shape(s, hairline, hair, hline)
    # headband tying the puff
    s.path("M128 128 C150 90 250 90 272 128 L266 140 C246 106 154 106 134 140 Z", fill=s.shade("#ff5fa2", 0.3), stroke=outline("#ff5fa2"), stroke_width=3.5, stroke_linejoin="round")
    s.path("M262 112 C290 92 300 112 284 124 C300 132 292 152 266 132 Z", fill=s.shade("#ff5fa2", 0.3), stroke=outline("#ff5fa2"), stroke_width=3.5, stroke_linejoin="round")
    hoop(s, 124, 204, 28)
    hoop(s, 276, 204, 28)
    return s


def jasmine():
    s = Svg(400, 400)
    skin, line = "#c98a5f", "#7e4a2a"
    hair, hline = "#1f1218", "#0b0508"
    background(s, "#ff6fb5", "#b0247a", 53)
    hair_shape(s, smooth([(200, 60), (262, 72), (294, 120), (296, 190), (286, 250), (250, 270), (150, 270), (114, 250), (104, 190), (106, 120), (138, 72)]), hair, hline)
    body(s, skin, line)
    s.path("M50 400 C54 360 70 338 112 330 C150 344 176 350 200 350 C224 350 250 344 288 330 C334 338 348 368 350 400 Z",
           fill=s.lin([(0, "#ff4fa0"), (1, "#c4126a")]), stroke="#7a0b42", stroke_width=4, stroke_linejoin="round")
    s.path("M112 330 C150 344 176 350 200 350 C224 350 250 344 288 330", stroke=GOLD, stroke_width=7)
    for x in range(124, 290, 16):
        s.circle(x, 346 - 6 * math.sin((x - 112) / 176.0 * math.pi), 2.5, fill="#fff1a8")
    # sheer drape over one shoulder
    s.path("M240 400 C260 360 300 330 340 334 C348 350 350 372 350 400 Z", fill="#ffd36b", opacity=0.55)
    s.path("M250 392 C268 362 300 342 346 342", stroke=GOLD, stroke_width=4, opacity=0.9)
    # layered necklace
    s.path("M164 290 C180 312 220 312 236 290", stroke=GOLD, stroke_width=5)
    s.path("M160 296 C176 328 224 328 240 296", stroke=GOLD_D, stroke_width=3)
    s.circle(200, 322, 7, fill=s.shade(HOT, 0.3), stroke=GOLD_D, stroke_width=3)
    face(s, skin, line)
    blush(s, "#d9456a", 0.25)
    eyes(s, "#5a3418", skin, shadow="#c0507a", liner="#120408")
    brows(s, "#1f1218", arch=3, thick=1.1)
    nose(s, skin)
    lips(s, "#c2185b", skin, smile=2)
    s.circle(200, 146, 4.5, fill=HOT, stroke="#7a0b42", stroke_width=1.5)
    s.circle(210, 214, 3.2, fill="#ffffff", stroke=GOLD_D, stroke_width=1.5)
    left = [(200, 74), (162, 80), (132, 108), (122, 150), (124, 196), (136, 170), (150, 128), (174, 100), (200, 92)]
    hair_shape(s, smooth(left), hair, hline)
    hair_shape(s, smooth(mirror(left)), hair, hline)
    strands(s, ["M192 80 C164 88 142 112 134 150", "M208 80 C236 88 258 112 266 150"], "#5b3a52", 3.5, 0.8)
    # braid over her right shoulder, threaded with jasmine
    braid = []
    for k in range(7):
        t = k / 6.0
        x = 118 - 16 * t + (7 if k % 2 else -7)
        y = 236 + t * 150
        braid.append(glyph.part("ellipse", x, y, 24 - t * 4, 20, fill=hair))
    glyph.draw(s, braid, 0, 0, 100, ink=hline, o=3, drop=0, white_grad=False)
    for k in range(7):
        t = k / 6.0
        x = 118 - 16 * t + (7 if k % 2 else -7)
        y = 236 + t * 150
        s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x - 14, y - 8, x - 4, y - 14, x + 8, y - 10, x + 14, y + 2)), stroke="#5b3a52", stroke_width=3, opacity=0.9)
    for x, y in ((106, 262), (128, 300), (102, 336), (118, 370), (268, 96)):
        props.flower(s, x, y, 13, petal="#ffffff", centre="#ffd36b", sw=2)
    for x in (124, 276):
        s.path("M%s 210 L%s 226" % (x, x), stroke=GOLD, stroke_width=3)
        s.path("M%s 224 C%s 224 %s 242 %s 246 C%s 242 %s 224 %s 224 Z" % (x - 10, x - 10, x - 6, x, x + 6, x + 10, x + 10), fill=s.shade(GOLD, 0.3), stroke=GOLD_D, stroke_width=2)
    return s


def player():
    s = Svg(400, 400)
    background(s, "#c89bff", "#7f4bd8", 61)
    sil = "#f6eefe"
    line = "#7f4bd8"
    parts = [glyph.part("circle", 200, 74, 40, fill=sil),
             glyph.part("path", FACE, fill=sil),
             glyph.part("path", "M170 226 L170 298 C182 314 218 314 230 298 L230 226 Z", fill=sil),
             glyph.part("path", "M48 400 C52 336 96 310 150 300 L250 300 C304 310 348 336 352 400 Z", fill=sil)]
    glyph.draw(s, parts, 0, 0, 100, ink="#5a2a9a", o=4, drop=0)
    s.path("M128 150 C132 100 170 80 200 80 C244 80 272 110 274 156 C256 126 230 112 200 112 C168 112 144 128 128 150 Z", fill="#e3d0fb")
    s.path(heart(200, 350, 46), fill="#ff8cc6", stroke="#d9408a", stroke_width=4)
    s.ellipse(170, 150, 14, 26, fill="#ffffff", opacity=0.6)
    return s


# ---------------------------------------------------------------- the player's base models

# Each base model as her portrait shows her; the colours are the model sets' own.
MODEL_LOOKS = {
    0: dict(skin="#f6cdb0", hair="#7a4a2c", eye="#6b4630", lip="#d9737a", brow="#5a3a2a", cut="waves",
            bg=("#ff9fd0", "#d9408a"), top="#ffffff", freckles=False),
    1: dict(skin="#e0a982", hair="#3b2418", eye="#7a6a2e", lip="#c8646c", brow="#2e1d17", cut="pony",
            bg=("#7fe0d0", "#1f9c94"), top="#ffffff", freckles=False),
    2: dict(skin="#fbe0cf", hair="#e9c27a", eye="#4d7fa8", lip="#e48a8e", brow="#b98a4c", cut="bob",
            bg=("#9fd2ff", "#3f7fe0"), top="#ffffff", freckles=True),
    3: dict(skin="#8d5a3b", hair="#2c1a14", eye="#8a5420", lip="#9e4a4f", brow="#1e1310", cut="curls",
            bg=("#ffc07a", "#f0643c"), top="#ffffff", freckles=False),
}


def tank_top(s, col):
    """Her first-match white ribbed tank top."""
    s.path("M96 400 C100 360 116 330 146 318 L160 318 C170 340 230 340 240 318 L254 318 C284 330 300 360 304 400 Z",
           fill=s.lin([(0, col), (1, dark(col, 0.1))]), stroke=dark(col, 0.35), stroke_width=4, stroke_linejoin="round")
    for x in range(152, 254, 14):
        s.path("M%d 344 L%d 398" % (x, x + (x - 200) // 10), stroke=dark(col, 0.12), stroke_width=2.5, opacity=0.8)


def model_back_hair(s, cut, hair, hline):
    if cut == "curls":
        # a full cloud of curls around the head and down to the shoulders
        rnd = Rand(71)
        cloud = []
        for a in range(0, 360, 20):
            r = 104 + rnd.uni(-5, 5)
            cloud.append((CX + math.cos(math.radians(a)) * r * 1.05, 178 + math.sin(math.radians(a)) * r, 30 + rnd.uni(-4, 4)))
        cloud.append((CX, 178, 100))
        glyph.draw(s, [glyph.part("circle", x, y, r, fill=hair) for x, y, r in cloud], 0, 0, 100, ink=hline, o=3, drop=0, white_grad=False)
        for x, y, r in cloud[:-1]:
            s.path("M%s %s A%s %s 0 1 1 %s %s" % (num(x - r * 0.45), num(y + r * 0.1), num(r * 0.45), num(r * 0.45),
                                                  num(x + r * 0.3), num(y - r * 0.35)), stroke=light(hair, 0.35), stroke_width=3.5, opacity=0.8)
    elif cut == "pony":
        # hair drawn back, the ponytail falling over her left shoulder
        hair_shape(s, smooth([(200, 70), (262, 82), (290, 130), (288, 200), (276, 240), (124, 240), (112, 200), (110, 130), (138, 82)]), hair, hline)
        tail = smooth([(276, 150), (312, 190), (322, 260), (306, 330), (280, 380), (262, 330), (272, 262), (262, 200)])
        hair_shape(s, tail, hair, hline)
        strands(s, ["M296 200 C306 250 300 300 284 350", "M282 210 C288 250 286 290 276 330"], light(hair, 0.4), 3.5, 0.7)
    elif cut == "bob":
        # a chin-length bob, its ends turned under at the jaw
        hair_shape(s, smooth([(200, 62), (264, 74), (296, 124), (300, 200), (298, 262), (280, 284), (250, 276), (150, 276), (120, 284), (102, 262), (100, 200), (104, 124), (136, 74)]), hair, hline)
    else:
        # long hair to below the shoulders; waves or straight
        pts = [(200, 60), (266, 72), (302, 124), (306, 200), (314, 280), (326, 350), (260, 356), (200, 330), (140, 356), (74, 350), (86, 280), (94, 200), (98, 124), (134, 72)]
        hair_shape(s, smooth(wavy(pts, 8) if cut == "waves" else pts), hair, hline)


def model_front_hair(s, cut, hair, hline):
    if cut == "curls":
        hairline = smooth([(122, 176), (124, 120), (156, 90), (200, 82), (244, 90), (276, 120), (278, 176), (266, 136), (240, 114), (200, 108), (160, 114), (134, 136)])
        hair_shape(s, hairline, hair, hline)
        for x, y in ((150, 100), (180, 88), (214, 86), (246, 98), (134, 130), (268, 130)):
            s.path("M%d %d a9 9 0 1 1 12 -6" % (x, y), stroke=light(hair, 0.35), stroke_width=3.5, opacity=0.85)
    elif cut == "pony":
        cap = smooth([(124, 176), (126, 122), (156, 90), (200, 80), (244, 90), (274, 122), (276, 176), (266, 134), (238, 110), (200, 102), (162, 110), (134, 134)])
        hair_shape(s, cap, hair, hline)
        strands(s, ["M200 84 C170 90 146 112 136 150", "M200 84 C232 90 256 112 266 150"], light(hair, 0.4), 3.5, 0.7)
        s.circle(262, 100, 13, fill=s.shade("#ff5fa2", 0.3), stroke=outline("#ff5fa2"), stroke_width=3)
    elif cut == "bob":
        # a side parting, the fringe swept across her brow, the sides at her jaw
        sweep = [(206, 74), (166, 80), (134, 108), (120, 156), (118, 220), (116, 262), (124, 282), (142, 268), (142, 200), (152, 150), (186, 122), (230, 116), (264, 132), (282, 172), (284, 230), (282, 268), (276, 284), (296, 268), (300, 200), (296, 150), (272, 98), (240, 78)]
        hair_shape(s, smooth(sweep), hair, hline)
        strands(s, ["M206 80 C176 92 150 120 140 170", "M226 116 C250 114 270 134 280 174"], light(hair, 0.4), 4, 0.7)
    else:
        # a side parting, the fringe swept to her right
        sweep = [(206, 74), (166, 80), (134, 108), (120, 156), (118, 220), (112, 290), (100, 340), (134, 330), (140, 270), (142, 200), (152, 150), (186, 120), (226, 112), (262, 128), (282, 170), (284, 230), (290, 300), (300, 340), (312, 300), (300, 220), (296, 150), (272, 98), (240, 78)]
        hair_shape(s, smooth(wavy(sweep, 4) if cut == "waves" else sweep), hair, hline)
        strands(s, ["M206 80 C176 92 150 120 140 170", "M226 112 C250 110 270 130 280 170", "M128 250 C126 280 120 310 110 332"],
                light(hair, 0.4), 4, 0.7)


def model_portrait(i):
    look = MODEL_LOOKS[i]
    s = Svg(400, 400)
    skin, hair = look["skin"], look["hair"]
    line, hline = dark(skin, 0.4), dark(hair, 0.55)
    background(s, look["bg"][0], look["bg"][1], 81 + i)
    model_back_hair(s, look["cut"], hair, hline)
    body(s, skin, line)
    tank_top(s, look["top"])
    face(s, skin, line)
    blush(s, "#ff6f9e", 0.28)
    if look["freckles"]:
        for x, y in ((166, 208), (175, 213), (158, 214), (234, 208), (225, 213), (242, 214), (170, 202), (230, 202)):
            s.circle(x, y, 1.8, fill=dark(skin, 0.4), opacity=0.6)
    eyes(s, look["eye"], skin)
    brows(s, look["brow"], arch=2, thick=1.0)
    nose(s, skin)
    lips(s, look["lip"], skin, smile=2)
    model_front_hair(s, look["cut"], hair, hline)
    for x in (124, 276):
        s.path(sparkle(x, 214, 9), fill="#ffffff", stroke="#8fc7ff", stroke_width=1.5)
    return s


def build(out):
    out("avatars/izebel", izebel(), "opponent Izebel: sleek dark violet hair, smoky eyes, gold hoops (400 x 400)")
    out("avatars/snow_white", snow_white(), "opponent Snow White: platinum waves, icy blue, fur collar, snowflake clip (400 x 400)")
    out("avatars/bella", bella(), "opponent Bella: auburn curls, freckles, coral ruffles, flower clip (400 x 400)")
    out("avatars/sophia", sophia(), "opponent Sophia: curly puff with a pink headband, mustard top, big hoops (400 x 400)")
    out("avatars/jasmine", jasmine(), "opponent Jasmine: braid threaded with jasmine, magenta and gold, nose stud (400 x 400)")
    for i, what in enumerate(("long brown waves", "a dark ponytail with a pink clip", "a blonde bob and freckles", "dark curls")):
        out("avatars/model%d" % i, model_portrait(i), "the player as base model %d: %s, white tank top (400 x 400)" % (i, what))
    out("avatars/player", player(), "the player's avatar: a neutral silhouette (400 x 400)")
