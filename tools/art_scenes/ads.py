"""Creatives of the house advert network, each promoting one of our own made-up games.

banner: "Purrfect Match", a cat-themed tile-matching puzzle.
interstitial: "Bubble Bakery", a cupcake bubble-popping game.
rewarded: "Puppy Garden", a puppy-care game, drawn as a paused video frame.
"""


from svg import Svg, T, light, dark, outline, INK, sparkle, round_star, P, Rand, num
import glyph
import props
from props import lined
from icons import GOLD, HOT, PURPLE, SKY, GREEN, CORAL, icon_parts


def cat_face(s, cx, cy, r, col="#ffb35c", sw=3):
    line = outline(col)
    for sgn in (-1, 1):
        lined(s, "path", P((cx + sgn * r * 0.95, cy - r * 0.2), (cx + sgn * r * 0.8, cy - r * 1.15), (cx + sgn * r * 0.2, cy - r * 0.75)), base=col, sw=sw, stroke_linejoin="round")
        s.path(P((cx + sgn * r * 0.78, cy - r * 0.35), (cx + sgn * r * 0.72, cy - r * 0.9), (cx + sgn * r * 0.38, cy - r * 0.68)), fill="#ff9ab8")
    lined(s, "ellipse", cx, cy, r, r * 0.86, base=col, sw=sw)
    s.ellipse(cx, cy + r * 0.3, r * 0.5, r * 0.34, fill="#fff3e0")
    for sgn in (-1, 1):
        s.ellipse(cx + sgn * r * 0.38, cy - r * 0.08, r * 0.17, r * 0.22, fill="#2a1420")
        s.circle(cx + sgn * r * 0.38 + r * 0.06, cy - r * 0.16, r * 0.07, fill="#ffffff")
        s.ellipse(cx + sgn * r * 0.62, cy + r * 0.22, r * 0.16, r * 0.09, fill="#ff6f9e", opacity=0.5)
        for dy in (-0.04, 0.1):
            s.path("M%s %s L%s %s" % (num(cx + sgn * r * 0.5), num(cy + r * (0.3 + dy)), num(cx + sgn * r * 1.15), num(cy + r * (0.22 + dy * 2))), stroke=line, stroke_width=sw * 0.6)
    s.path(P((cx - r * 0.1, cy + r * 0.14), (cx + r * 0.1, cy + r * 0.14), (cx, cy + r * 0.26)), fill="#ff6f9e")
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(num(v) for v in (cx - r * 0.18, cy + r * 0.36, cx - r * 0.09, cy + r * 0.46, cx, cy + r * 0.32, cx + r * 0.09, cy + r * 0.46, cx + r * 0.18, cy + r * 0.36)),
           stroke=line, stroke_width=sw * 0.7)


def puppy_face(s, cx, cy, r, col="#e0a86a", sw=4):
    line = outline(col)
    for sgn in (-1, 1):
        d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            cx + sgn * r * 0.55, cy - r * 0.75, cx + sgn * r * 1.35, cy - r * 0.8, cx + sgn * r * 1.4, cy + r * 0.2, cx + sgn * r * 1.05, cy + r * 0.45,
            cx + sgn * r * 0.8, cy + r * 0.6, cx + sgn * r * 0.7, cy - r * 0.1, cx + sgn * r * 0.55, cy - r * 0.75))
        lined(s, "path", d, base=dark(col, 0.35), sw=sw)
    lined(s, "ellipse", cx, cy, r, r * 0.92, base=col, sw=sw)
    s.ellipse(cx + r * 0.36, cy - r * 0.2, r * 0.34, r * 0.3, fill=dark(col, 0.25), opacity=0.7)
    lined(s, "ellipse", cx, cy + r * 0.38, r * 0.55, r * 0.4, base="#fff5e8", sw=sw * 0.7)
    for sgn in (-1, 1):
        s.ellipse(cx + sgn * r * 0.36, cy - r * 0.18, r * 0.15, r * 0.19, fill="#2a1420")
        s.circle(cx + sgn * r * 0.36 + r * 0.05, cy - r * 0.25, r * 0.06, fill="#ffffff")
        s.ellipse(cx + sgn * r * 0.66, cy + r * 0.22, r * 0.14, r * 0.08, fill="#ff6f9e", opacity=0.5)
    s.ellipse(cx, cy + r * 0.2, r * 0.17, r * 0.12, fill="#2a1420")
    s.ellipse(cx - r * 0.05, cy + r * 0.16, r * 0.05, r * 0.03, fill="#ffffff", opacity=0.8)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(num(v) for v in (cx - r * 0.22, cy + r * 0.42, cx - r * 0.11, cy + r * 0.54, cx, cy + r * 0.34, cx + r * 0.11, cy + r * 0.54, cx + r * 0.22, cy + r * 0.42)),
           stroke="#2a1420", stroke_width=sw * 0.7)
    lined(s, "path", "M%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (cx - r * 0.1, cy + r * 0.48, cx - r * 0.12, cy + r * 0.72, cx + r * 0.12, cy + r * 0.72, cx + r * 0.1, cy + r * 0.48)), base="#ff7a9a", sw=sw * 0.6)


def app_icon(s, x, y, size, bg1, bg2, face, sw=3):
    s.rect(x, y + size * 0.04, size, size, rx=size * 0.24, fill=INK, opacity=0.35)
    s.rect(x, y, size, size, rx=size * 0.24, fill=s.lin([(0, bg1), (1, bg2)]), stroke="#ffffff", stroke_width=sw)
    face(s, x + size / 2, y + size * 0.56, size * 0.3, sw=sw * 0.9)


def install_button(s, cx, cy, w, h):
    s.rect(cx - w / 2, cy - h / 2 + h * 0.08, w, h, rx=h / 2, fill=dark(GREEN, 0.4))
    s.rect(cx - w / 2, cy - h / 2, w, h, rx=h / 2, fill=s.lin([(0, light(GREEN, 0.35)), (1, GREEN)]), stroke=outline(GREEN), stroke_width=h * 0.05)
    s.rect(cx - w / 2 + h * 0.3, cy - h / 2 + h * 0.08, w - h * 0.6, h * 0.3, rx=h * 0.15, fill="#ffffff", opacity=0.4)
    k = h / 100.0
    s.path("M%s %s V%s M%s %s L%s %s L%s %s M%s %s H%s" % tuple(num(v) for v in (
        cx, cy - 30 * k, cy + 12 * k, cx - 20 * k, cy - 6 * k, cx, cy + 14 * k, cx + 20 * k, cy - 6 * k, cx - 26 * k, cy + 30 * k, cx + 26 * k)),
        stroke="#ffffff", stroke_width=10 * k, stroke_linecap="round", stroke_linejoin="round")


def stars_row(s, cx, cy, r, n=5):
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * r * 2.3
        s.path(round_star(x, cy, r, r * 0.48), fill=s.shade(GOLD, 0.3), stroke=outline(GOLD), stroke_width=r * 0.14)


def gem(s, cx, cy, r, col, sw=2):
    s.rect(cx - r, cy - r, 2 * r, 2 * r, rx=r * 0.35, fill=s.shade(col, 0.35), stroke=outline(col), stroke_width=sw)
    s.rect(cx - r * 0.6, cy - r * 0.72, r * 0.9, r * 0.36, rx=r * 0.18, fill="#ffffff", opacity=0.55)


def banner():
    s = Svg(320, 50)
    s.rect(0, 0, 320, 50, rx=8, fill=s.lin([(0, "#5fd8d0"), (1, "#8a5cf0")], 0, 0, 1, 0))
    s.rect(0, 0, 320, 22, rx=8, fill="#ffffff", opacity=0.15)
    app_icon(s, 5, 4, 40, "#ffe0b8", "#ffb35c", cat_face, sw=1.6)
    for i, c in enumerate((HOT, GOLD, SKY, GREEN, PURPLE)):
        gem(s, 72 + i * 34, 25 + (4 if i % 2 else -4), 12, c, sw=1.6)
    s.path(sparkle(112, 10, 5), fill="#ffffff")
    s.path(sparkle(206, 40, 4), fill="#ffffff")
    install_button(s, 275, 24, 74, 34)
    return s


def bubble(s, cx, cy, r, col):
    s.circle(cx, cy, r, fill=s.rad([(0, "#ffffff", 0.9), (0.35, light(col, 0.4)), (1, col)], 0.35, 0.3, 0.75), stroke=outline(col), stroke_width=max(2, r * 0.06))
    s.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.13, fill="#ffffff", opacity=0.85)


def cupcake(s, cx, by, w, sw=8):
    k = w / 400.0
    # wrapper
    lined(s, "path", "M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (cx - 170 * k, by - 230 * k, cx + 170 * k, by - 230 * k, cx + 130 * k, by, cx - 130 * k, by)), base="#ff8fc4", sw=sw)
    for i in range(-3, 4):
        s.path("M%s %s L%s %s" % (num(cx + i * 46 * k), num(by - 226 * k), num(cx + i * 36 * k), num(by - 4 * k)), stroke="#ff6fae", stroke_width=sw * 0.8)
    # frosting swirl
    for i, (dy, ww) in enumerate(((0, 1.0), (-80, 0.8), (-150, 0.55))):
        y = by - 230 * k + dy * k
        lined(s, "path", "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            cx - 190 * ww * k, y, cx - 200 * ww * k, y - 110 * k, cx + 200 * ww * k, y - 110 * k, cx + 190 * ww * k, y,
            cx + 120 * ww * k, y + 30 * k, cx - 120 * ww * k, y + 30 * k, cx - 190 * ww * k, y)), base="#fff3e6", sw=sw)
    lined(s, "circle", cx + 10 * k, by - 500 * k, 40 * k, base="#ff3d5a", sw=sw)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (cx + 10 * k, by - 540 * k, cx + 10 * k, by - 580 * k, cx + 40 * k, by - 600 * k, cx + 60 * k, by - 604 * k)), stroke="#3a8a3c", stroke_width=sw)
    s.ellipse(cx - 4 * k, by - 514 * k, 12 * k, 8 * k, fill="#ffffff", opacity=0.7)
    rnd = Rand(7)
    for _ in range(16):
        x = cx + rnd.uni(-150, 150) * k
        y = by - 250 * k - rnd.uni(0, 200) * k
        if abs(x - cx) > (170 - (by - 250 * k - y) / k * 0.6) * k:
            continue
        s.open(T(x, y, r=rnd.uni(0, 180)))
        s.rect(-12 * k, -4 * k, 24 * k, 8 * k, rx=4 * k, fill=rnd.pick((HOT, SKY, GOLD, GREEN, PURPLE)))
        s.close()
    # face on the wrapper
    for sgn in (-1, 1):
        s.ellipse(cx + sgn * 55 * k, by - 140 * k, 16 * k, 22 * k, fill="#2a1420")
        s.circle(cx + sgn * 55 * k + 6 * k, by - 148 * k, 6 * k, fill="#ffffff")
        s.ellipse(cx + sgn * 95 * k, by - 100 * k, 22 * k, 12 * k, fill="#ff4f7a", opacity=0.5)
    s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (cx - 30 * k, by - 100 * k, cx, by - 70 * k, cx + 30 * k, by - 100 * k)), stroke="#2a1420", stroke_width=sw, stroke_linecap="round")


def interstitial():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin([(0, "#ffb3d9"), (0.5, "#ffd9b3"), (1, "#ff9ab8")]))
    props.rays(s, 540, 900, 1000, n=22, op=0.25)
    rnd = Rand(13)
    cols = (HOT, SKY, GOLD, GREEN, PURPLE, CORAL)
    for _ in range(26):
        x, y, r = rnd.uni(40, 1040), rnd.uni(80, 1500), rnd.uni(30, 90)
        if 250 < x < 830 and 450 < y < 1350:
            continue
        bubble(s, x, y, r, rnd.pick(cols))
    # the game's title board is left as a bare glossy plaque
    app_icon(s, 390, 110, 300, "#fff0f7", "#ffb3d9", lambda ss, cx, cy, r, sw: cupcake(ss, cx, cy + r * 1.1, r * 2.2, sw=sw * 0.8), sw=8)
    stars_row(s, 540, 470, 30)
    props.glow(s, 540, 940, 420, "#ffffff", 0.6)
    cupcake(s, 540, 1330, 560, sw=9)
    for x, y, r, c in ((300, 700, 70, SKY), (800, 760, 80, GOLD), (250, 1130, 60, GREEN), (840, 1140, 64, PURPLE)):
        bubble(s, x, y, r, c)
    # bubble launcher and a row of bubbles waiting at the bottom
    s.rect(0, 1440, 1080, 480, fill=s.vg("#c98bff", "#8a5cf0"))
    s.rect(0, 1440, 1080, 10, fill="#ffffff", opacity=0.5)
    for i in range(9):
        bubble(s, 80 + i * 115, 1490, 50, cols[i % len(cols)])
    install_button(s, 540, 1720, 560, 150)
    props.sparkles(s, 14, (20, 20, 1060, 1900), 24, cols=("#ffffff", "#fff3b0"), rmin=8, rmax=20, avoid=(300, 500, 780, 1400))
    return s


def garden_scene(s, x0, y0, w, h):
    """The still inside the rewarded advert's video frame."""
    s.rect(x0, y0, w, h, fill=s.vg("#8fdcff", "#d9f5ff"))
    s.circle(x0 + w * 0.85, y0 + h * 0.2, h * 0.09, fill=s.rad([(0, "#fffbe0"), (1, "#ffd45a")]))
    s.path("M%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        x0, y0 + h * 0.62, x0 + w * 0.3, y0 + h * 0.5, x0 + w * 0.7, y0 + h * 0.62, x0 + w, y0 + h * 0.55, x0 + w, y0 + h, x0, y0 + h)), fill="#7fd36b")
    s.rect(x0, y0 + h * 0.8, w, h * 0.2, fill="#5fbf55")
    # doghouse on the left, ball and bone on the right
    hx, hy = x0 + w * 0.14, y0 + h * 0.82
    lined(s, "rect", hx - 90, hy - 170, 180, 170, 10, base="#ff8a5c", sw=5)
    lined(s, "path", P((hx - 115, hy - 160), (hx, hy - 260), (hx + 115, hy - 160)), base="#c9403a", sw=5)
    s.path("M%s %s V%s A46 46 0 0 1 %s %s V%s Z" % tuple(num(v) for v in (hx - 46, hy, hy - 70, hx + 46, hy - 70, hy)), fill="#4a1f1a")
    props.tree(s, x0 + w * 0.92, y0 + h * 0.78, 260, sw=4, seed=5)
    lined(s, "circle", x0 + w * 0.74, y0 + h * 0.86, 34, base="#ff5f7a", sw=4)
    s.path("M%s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (x0 + w * 0.74 - 34, y0 + h * 0.86, x0 + w * 0.74 - 10, y0 + h * 0.86 - 20, x0 + w * 0.74 + 10, y0 + h * 0.86 + 20, x0 + w * 0.74 + 34, y0 + h * 0.86)), stroke="#ffffff", stroke_width=6)
    for x in (0.3, 0.62, 0.84):
        props.flower(s, x0 + w * x, y0 + h * 0.92, 16, petal=("#ffffff" if x < 0.5 else "#ff8fb3"), sw=2.5)
    puppy_face(s, x0 + w * 0.5, y0 + h * 0.52, h * 0.22, sw=5)


def rewarded():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.lin([(0, "#1b1033"), (0.5, "#2a1850"), (1, "#120a24")]))
    # a dim echo of the video's colours fills the space above and below it
    s.rect(0, 300, 1080, 1300, fill=s.rad([(0, "#5fbf55", 0.35), (1, "#5fbf55", 0)]))
    vy, vh = 560, 608
    s.rect(0, vy - 6, 1080, vh + 12, fill="#000000")
    garden_scene(s, 0, vy, 1080, vh)
    # player chrome: a paused play mark, the progress bar and its knob
    s.rect(0, vy + vh - 70, 1080, 70, fill="#000000", opacity=0.35)
    s.path(P((40, vy + vh - 50), (40, vy + vh - 16), (68, vy + vh - 33)), fill="#ffffff", stroke="#ffffff", stroke_width=5, stroke_linejoin="round")
    s.rect(100, vy + vh - 38, 940, 10, rx=5, fill="#ffffff", opacity=0.35)
    s.rect(100, vy + vh - 38, 400, 10, rx=5, fill=HOT)
    s.circle(500, vy + vh - 33, 16, fill="#ffffff", stroke=HOT, stroke_width=4)
    glyph.draw(s, icon_parts("sfx"), 990, vy + 20, 64, o=4, drop=0)
    # the small advert badge above the video
    s.rect(40, vy - 110, 120, 70, rx=20, fill="#ffd23f", stroke=outline(GOLD), stroke_width=5)
    s.path(P((88, vy - 92), (88, vy - 58), (116, vy - 75)), fill="#3b1246", stroke="#3b1246", stroke_width=5, stroke_linejoin="round")
    # app card below the video
    s.rect(60, 1260, 960, 420, rx=60, fill="#ffffff", opacity=0.1)
    app_icon(s, 110, 1310, 200, "#c9f2b0", "#6fcf5a", puppy_face, sw=6)
    stars_row(s, 560, 1380, 30)
    s.rect(360, 1450, 420, 24, rx=12, fill="#ffffff", opacity=0.25)
    s.rect(360, 1490, 300, 24, rx=12, fill="#ffffff", opacity=0.18)
    install_button(s, 540, 1600, 700, 130)
    props.sparkles(s, 15, (20, 20, 1060, 500), 16, cols=("#ffffff", "#c9f2b0"), rmin=6, rmax=16)
    return s


def build(out):
    out("ads/banner", banner(), "house banner (320 x 50) for Purrfect Match, our cat tile-matching puzzle")
    out("ads/interstitial", interstitial(), "house interstitial (1080 x 1920) for Bubble Bakery, our cupcake bubble-popping game")
    out("ads/rewarded", rewarded(), "house rewarded advert (1080 x 1920) for Puppy Garden, our puppy-care game, drawn as a video frame; video area y 560-1168")
