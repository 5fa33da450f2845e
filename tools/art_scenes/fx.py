"""Effects: the three make-up brushes, the tutorial hand and the sparkles.

The brushes are drawn pointing down and to the left, so their working tip (given in the manifest)
is what the brush animations move over the face.
"""

from svg import Svg, T, INK, sparkle, smooth
import glyph
from icons import GOLD, GOLD_D, PINK

LIP_TIP = (62, 238)
SHADOW_TIP = (58, 242)
MASCARA_TIP = (52, 246)


def _open_tool(s, tip):
    # tools are drawn upright with the tip at the origin, then turned to point down-left
    s.open(T(tip[0], tip[1], r=225))


def brush_lipstick():
    s = Svg(300, 300)
    _open_tool(s, LIP_TIP)
    line = INK
    # bullet with its slanted tip
    s.path("M-22 74 V30 C-22 14 -10 2 14 -2 C20 -2 22 2 22 8 V74 Z", fill=s.lin([(0, "#ff6d8f"), (0.5, "#e8184f"), (1, "#b00d3a")], 0, 0, 1, 0),
           stroke=line, stroke_width=5, stroke_linejoin="round")
    s.path("M-12 68 V32 C-12 22 -6 14 4 10", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.55)
    # collar
    s.rect(-30, 72, 60, 26, rx=5, fill=s.lin([(0, "#ffe48a"), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 0), stroke=line, stroke_width=5)
    s.rect(-24, 78, 8, 14, rx=3, fill="#ffffff", opacity=0.6)
    # case
    s.rect(-36, 96, 72, 120, rx=10, fill=s.lin([(0, "#5b3a7a"), (0.45, "#2f1845"), (1, "#1c0d2b")], 0, 0, 1, 0),
           stroke=line, stroke_width=5)
    s.rect(-36, 180, 72, 12, fill=s.lin([(0, "#ffe48a"), (1, GOLD_D)], 0, 0, 1, 0))
    s.rect(-26, 104, 10, 70, rx=5, fill="#ffffff", opacity=0.3)
    s.rect(-36, 96, 72, 120, rx=10, fill="none", stroke=line, stroke_width=5)
    s.close()
    return s


def brush_eyeshadow():
    s = Svg(300, 300)
    _open_tool(s, SHADOW_TIP)
    line = INK
    # handle
    s.path("M-14 96 L-8 232 C-8 240 8 240 8 232 L14 96 Z", fill=s.lin([(0, "#ff9cc9"), (0.5, PINK), (1, "#c92f78")], 0, 0, 1, 0),
           stroke=line, stroke_width=5, stroke_linejoin="round")
    s.path("M-6 104 L-2 226", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.5)
    # ferrule
    s.path("M-24 58 L24 58 L16 100 L-16 100 Z", fill=s.lin([(0, "#ffffff"), (0.4, "#d7d2e6"), (1, "#8f86a8")], 0, 0, 1, 0),
           stroke=line, stroke_width=5, stroke_linejoin="round")
    s.path("M-22 70 L22 70 M-19 84 L19 84", fill="none", stroke="#8f86a8", stroke_width=3)
    # fluffy bristles, dipped in shadow powder at the tip
    s.path("M-24 60 C-34 36 -26 8 0 -4 C26 8 34 36 24 60 Z", fill=s.lin([(0, "#a65cff"), (0.45, "#d9a3ff"), (1, "#f5e6d0")]),
           stroke=line, stroke_width=5, stroke_linejoin="round")
    s.path("M-10 52 C-16 34 -12 16 -2 6", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.5)
    s.path("M8 54 C12 38 10 22 4 10", fill="none", stroke="#8a45d6", stroke_width=3, stroke_linecap="round", opacity=0.5)
    s.close()
    # a few grains of powder falling off the tip
    for x, y, r in ((40, 262, 5), (28, 248, 3.5), (60, 274, 3), (22, 270, 2.5)):
        s.circle(x, y, r, fill="#b878ff", opacity=0.7)
    return s


def brush_mascara():
    s = Svg(300, 300)
    _open_tool(s, MASCARA_TIP)
    line = INK
    # rod
    s.rect(-5, 60, 10, 70, fill="#b9b3c9", stroke=line, stroke_width=4)
    # spiral bristles
    s.path("M-16 66 C-22 40 -18 14 0 0 C18 14 22 40 16 66 Z", fill="#1e1228", stroke=line, stroke_width=4, stroke_linejoin="round")
    for i in range(7):
        y = 10 + i * 8
        w = 10 + min(i, 4) * 2.5
        s.path("M%d %d Q0 %d %d %d" % (-w, y + 4, y - 4, w, y + 4), fill="none", stroke="#6b5a80", stroke_width=2.5,
               stroke_linecap="round")
    for i in range(9):
        y = 8 + i * 7
        w = 12 + min(i, 5) * 2.4
        s.line(-w, y, -w - 6, y - 2, "#1e1228", 3)
        s.line(w, y, w + 6, y - 2, "#1e1228", 3)
    # cap and handle
    s.rect(-22, 128, 44, 14, rx=4, fill=s.lin([(0, "#ffe48a"), (1, GOLD_D)], 0, 0, 1, 0), stroke=line, stroke_width=4)
    s.path("M-22 140 L-18 236 C-18 244 18 244 18 236 L22 140 Z",
           fill=s.lin([(0, "#c48bff"), (0.5, "#8f46ff"), (1, "#5a1fc2")], 0, 0, 1, 0), stroke=line, stroke_width=5, stroke_linejoin="round")
    s.rect(-12, 150, 7, 80, rx=3.5, fill="#ffffff", opacity=0.35)
    s.path(sparkle(6, 200, 10), fill="#ffffff", opacity=0.8)
    s.close()
    return s


SKIN = "#ffd7bd"


def hand():
    s = Svg(200, 200)
    skin = SKIN
    crease = "#e7a88a"
    s.open(T(100, 100, r=-12, s=0.92))
    s.open(T(-100, -96))
    P_ = glyph.part
    D_ = glyph.detail
    # back to front: cuff, palm with the pointing finger, the three curled fingers, the thumb
    glyph.draw(s, [P_("path", "M92 164 L150 150 L168 196 L106 210 Z", fill="#ff5fa2"),
                   D_("path", "M98 174 L152 162", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.6)],
               0, 0, 100, o=5, drop=4, white_grad=False)
    glyph.draw(s, [P_("rect", 66, 8, 34, 110, 17, fill=skin),
                   P_("path", smooth([(62, 92), (104, 82), (146, 92), (160, 124), (152, 162), (114, 176), (74, 168), (56, 134)]), fill=skin),
                   D_("rect", 74, 14, 18, 22, rx=9, fill="#ffffff", opacity=0.7),
                   D_("ellipse", 79, 62, 5, 18, fill="#ffffff", opacity=0.35)],
               0, 0, 100, o=5, drop=4, white_grad=False)
    for y, x0, w in ((84, 98, 56), (110, 100, 58), (136, 100, 52)):
        glyph.draw(s, [P_("rect", x0, y, w, 28, 14, fill=skin),
                       D_("ellipse", x0 + w - 14, y + 9, 6, 4, fill="#ffffff", opacity=0.5)],
                   0, 0, 100, o=4, drop=0, white_grad=False)
    glyph.draw(s, [P_("path", "M46 120 C54 108 70 110 80 120 L110 142 C120 150 116 166 102 164 L66 158 C50 154 40 134 46 120 Z", fill=skin),
                   D_("path", "M70 126 C80 132 92 140 100 148", fill="none", stroke=crease, stroke_width=3.5, stroke_linecap="round")],
               0, 0, 100, o=4.5, drop=0, white_grad=False)
    s.close()
    s.close()
    return s


def spark():
    s = Svg(64, 64)
    s.path(sparkle(32, 32, 30, 0.2), fill=s.rad([(0, "#ffffff"), (0.45, "#fff6c9"), (1, "#ffc83d")]), stroke="#ffb21f", stroke_width=1.5,
           stroke_linejoin="round")
    s.path(sparkle(32, 32, 14, 0.25), fill="#ffffff", opacity=0.9)
    return s


def spark_soft():
    s = Svg(64, 64)
    s.circle(32, 32, 31, fill=s.rad([(0, "#ffffff", 0.9), (0.35, "#ffe9f6", 0.55), (1, "#ffb8dc", 0)]))
    s.path(sparkle(32, 32, 20, 0.18), fill="#ffffff", opacity=0.85)
    return s


def win_glow():
    # the warm halo behind the winning model on the result screen
    s = Svg(600, 900)
    s.ellipse(300, 450, 300, 450, fill=s.rad([(0, "#fff6c8", 0.95), (0.35, "#ffe27a", 0.6), (0.7, "#ffb3d6", 0.25),
                                              (1, "#ffb3d6", 0)]))
    return s


def build(out):
    out("fx/brush_lipstick", brush_lipstick(), "lipstick tube shown while a lipstick is applied (300 x 300, tip at %d,%d)" % LIP_TIP)
    out("fx/brush_eyeshadow", brush_eyeshadow(), "eye-shadow brush shown while an eye shadow is applied (300 x 300, tip at %d,%d)" % SHADOW_TIP)
    out("fx/brush_mascara", brush_mascara(), "mascara wand shown while eyelashes are applied (300 x 300, tip at %d,%d)" % MASCARA_TIP)
    out("fx/hand", hand(), "tutorial pointing hand (200 x 200), fingertip near 68,24")
    out("fx/sparkle", spark(), "small four-point sparkle (64 x 64) for particle effects")
    out("fx/sparkle_soft", spark_soft(), "soft glowing sparkle (64 x 64) for particle effects")
    out("fx/win_glow", win_glow(), "warm glow behind the winning model (600 x 900)")
