"""The UI kit: buttons, icons, tabs, badges, panels, sliders, bars, marks, stars, slots and strips."""


from svg import Svg, light, dark, outline, INK, round_star, sparkle, heart, P, Rand
import glyph
import icons
from icons import PINK, GOLD, GREEN

PILLS = {"pink": "#ff4f9a", "purple": "#9257ff", "green": "#2fcf79"}


def gloss(s, x, y, w, h, rx, op=0.45):
    s.rect(x, y, w, h, rx=rx, fill=s.lin([(0, "#ffffff", op), (1, "#ffffff", 0)]))


def pill(base, w=480, h=160, face=None, line=None):
    s = Svg(w, h)
    line = line or outline(base)
    r = (h - 6) / 2
    s.rect(3, 3, w - 6, h - 6, rx=r, fill=line)
    s.rect(9, 9, w - 18, h - 18, rx=r - 6, fill=dark(base, 0.3))
    s.rect(9, 9, w - 18, h - 32, rx=(h - 32) / 2, fill=face or s.lin([(0, light(base, 0.35)), (0.55, base), (1, dark(base, 0.06))]))
    gloss(s, 34, 16, w - 68, (h - 32) * 0.42, (h - 32) * 0.21, 0.5)
    s.ellipse(44, 42, 14, 8, fill="#ffffff", opacity=0.75)
    s.circle(68, 36, 4, fill="#ffffff", opacity=0.7)
    return s


def round_btn(base, size=160, face=None, line=None, lip=None):
    s = Svg(size, size)
    c = size / 2
    line = line or outline(base)
    s.circle(c, c, c - 3, fill=line)
    s.circle(c, c, c - 9, fill=lip or dark(base, 0.3))
    s.circle(c, c - 6, c - 13, fill=face or s.lin([(0, light(base, 0.35)), (0.6, base), (1, dark(base, 0.05))]))
    s.ellipse(c, c - c * 0.42, c * 0.58, c * 0.3, fill=s.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    s.ellipse(c - c * 0.46, c - c * 0.3, c * 0.1, c * 0.07, fill="#ffffff", opacity=0.7)
    return s


def square_btn(base, size=160):
    s = Svg(size, size)
    line = outline(base)
    s.rect(3, 3, size - 6, size - 6, rx=36, fill=line)
    s.rect(9, 9, size - 18, size - 18, rx=30, fill=dark(base, 0.3))
    s.rect(9, 9, size - 18, size - 30, rx=30, fill=s.lin([(0, light(base, 0.35)), (0.6, base), (1, dark(base, 0.05))]))
    gloss(s, 22, 16, size - 44, 44, 22, 0.5)
    s.ellipse(30, 34, 8, 5, fill="#ffffff", opacity=0.7)
    return s


def icon_svg(name, size=128):
    s = Svg(size, size)
    k = size / 128.0
    glyph.draw(s, icons.icon_parts(name), 5 * k, 1 * k, 118 * k)
    return s


def tab_svg(name, size=160):
    s = Svg(size, size)
    k = size / 160.0
    glyph.draw(s, icons.tab_parts(name), 8 * k, 2 * k, 144 * k, o=4.5, drop=4.5)
    return s


def tab_bg(selected):
    s = Svg(180, 180)
    if selected:
        s.rect(2, 2, 176, 176, rx=44, fill="#ffffff", opacity=0.55)
        s.rect(8, 8, 164, 164, rx=40, fill=outline(PINK))
        s.rect(13, 13, 154, 154, rx=35, fill=dark(PINK, 0.25))
        s.rect(13, 13, 154, 144, rx=35, fill=s.lin([(0, "#ffb3d6"), (0.6, "#ff6fae"), (1, "#ff4f9a")]))
        gloss(s, 26, 18, 128, 50, 25, 0.55)
        s.path(sparkle(150, 36, 12), fill="#ffffff", opacity=0.9)
        s.path(sparkle(32, 146, 7), fill="#ffffff", opacity=0.8)
    else:
        s.rect(8, 8, 164, 164, rx=40, fill="#b89ad4")
        s.rect(13, 13, 154, 154, rx=35, fill="#dccbef")
        s.rect(13, 13, 154, 144, rx=35, fill=s.lin([(0, "#ffffff"), (1, "#f5ecfc")]))
        gloss(s, 26, 18, 128, 40, 20, 0.6)
    return s


def lock_badge():
    s = Svg(96, 96)
    s.circle(48, 50, 44, fill=INK, opacity=0.35)
    s.circle(48, 46, 42, fill="#ffffff")
    s.circle(48, 46, 36, fill=s.lin([(0, "#b184ff"), (1, "#6a2fd1")]))
    s.ellipse(48, 28, 24, 12, fill="#ffffff", opacity=0.25)
    glyph.draw(s, icons.lock_parts(), 22, 18, 52, o=5, drop=4)
    return s


def coin():
    s = Svg(96, 96)
    glyph.draw(s, icons.coin_parts(), 2, 0, 92, o=4, drop=4)
    return s


def panel(w, h, frame=PINK, rim=18, r=64):
    s = Svg(w, h)
    s.rect(8, 20, w - 16, h - 24, rx=r, fill=INK, opacity=0.28)
    s.rect(4, 4, w - 8, h - 16, rx=r, fill=outline(frame))
    s.rect(10, 10, w - 20, h - 28, rx=r - 6, fill=s.lin([(0, light(frame, 0.3)), (1, dark(frame, 0.12))]))
    s.rect(10 + rim, 10 + rim, w - 20 - 2 * rim, h - 28 - 2 * rim, rx=r - 6 - rim * 0.6,
           fill=outline(frame), opacity=0.6)
    s.rect(13 + rim, 14 + rim, w - 26 - 2 * rim, h - 34 - 2 * rim, rx=r - 8 - rim * 0.6,
           fill=s.lin([(0, "#fffafd"), (0.7, "#fff0f7"), (1, "#fde3f0")]))
    # the frame's own gloss along the top edge
    s.rect(40, 14, w - 80, rim - 6, rx=(rim - 6) / 2, fill="#ffffff", opacity=0.45)
    # quiet decoration in the corners keeps the middle free for content
    rnd = Rand(w * 7 + h)
    for cx, cy in ((60 + rim, 60 + rim), (w - 60 - rim, h - 80 - rim)):
        for _ in range(5):
            x = cx + rnd.uni(-30, 30)
            y = cy + rnd.uni(-30, 30)
            s.path(sparkle(x, y, rnd.uni(6, 14)), fill=light(frame, 0.4), opacity=0.55)
    s.path(heart(w - 70 - rim, 70 + rim, 30), fill=light(frame, 0.5), opacity=0.5)
    s.path(heart(70 + rim, h - 90 - rim, 24), fill=light(frame, 0.5), opacity=0.5)
    return s


def panel_header():
    w, h = 700, 170
    s = Svg(w, h)
    base = "#b154ff"
    line = outline(base)
    # ribbon tails behind the band
    for sgn in (1, -1):
        x0 = 0 if sgn == 1 else w
        pts = [(x0 + sgn * 4, 60), (x0 + sgn * 110, 60), (x0 + sgn * 110, 150), (x0 + sgn * 4, 150), (x0 + sgn * 40, 105)]
        s.poly(pts, fill=dark(base, 0.25), stroke=line, stroke_width=6, stroke_linejoin="round")
        s.poly([(x0 + sgn * 110, 138), (x0 + sgn * 150, 138), (x0 + sgn * 110, 156)], fill=dark(base, 0.55))
    s.rect(70, 24, w - 140, 118, rx=28, fill=line)
    s.rect(76, 30, w - 152, 106, rx=23, fill=dark(PINK, 0.3))
    s.rect(76, 30, w - 152, 96, rx=23, fill=s.lin([(0, "#ffa3d0"), (0.55, PINK), (1, "#f0408d")]))
    gloss(s, 96, 36, w - 192, 36, 18, 0.55)
    for x in (110, w - 110):
        s.circle(x, 78, 7, fill="#ffffff", opacity=0.8)
    s.path(sparkle(w - 150, 48, 10), fill="#ffffff", opacity=0.9)
    return s


def slider_bg():
    s = Svg(600, 48)
    s.rect(2, 2, 596, 44, rx=22, fill="#8e62b8")
    s.rect(7, 7, 586, 34, rx=17, fill="#d9c6ec")
    s.rect(7, 7, 586, 14, rx=7, fill="#b899d8", opacity=0.7)
    return s


def slider_fill():
    s = Svg(600, 48)
    s.rect(2, 2, 596, 44, rx=22, fill=outline(PINK))
    s.rect(7, 7, 586, 34, rx=17, fill=s.lin([(0, "#ffb0d5"), (0.6, "#ff5fa2"), (1, "#e8408a")]))
    s.rect(20, 10, 560, 10, rx=5, fill="#ffffff", opacity=0.5)
    return s


def slider_knob():
    s = Svg(80, 80)
    s.circle(40, 43, 36, fill=INK, opacity=0.3)
    s.circle(40, 39, 36, fill=outline(PINK))
    s.circle(40, 39, 31, fill=s.lin([(0, "#ffffff"), (1, "#f2e2f7")]))
    s.circle(40, 39, 16, fill=s.lin([(0, "#ff9ccb"), (1, "#ff3d8b")]))
    s.ellipse(34, 31, 6, 4, fill="#ffffff", opacity=0.8)
    return s


def bar_bg():
    s = Svg(600, 56)
    s.rect(2, 2, 596, 52, rx=26, fill=INK, opacity=0.85)
    s.rect(8, 8, 584, 40, rx=20, fill="#5a2d6e")
    s.rect(8, 8, 584, 14, rx=7, fill="#2e1038", opacity=0.6)
    return s


def bar_fill():
    s = Svg(600, 56)
    s.rect(2, 2, 596, 52, rx=26, fill=outline(GREEN))
    s.rect(8, 8, 584, 40, rx=20, fill=s.lin([(0, "#9df7b8"), (0.55, "#35d57e"), (1, "#20a860")]))
    for i in range(16):
        x = 44 + i * 34
        if x + 30 > 560:
            break
        s.poly([(x, 44), (x + 14, 44), (x + 30, 12), (x + 16, 12)], fill="#ffffff", opacity=0.18)
    s.rect(24, 12, 552, 9, rx=4.5, fill="#ffffff", opacity=0.55)
    return s


def select_ring():
    s = Svg(200, 200)
    s.circle(100, 100, 88, fill="none", stroke=outline(PINK), stroke_width=22)
    s.circle(100, 100, 88, fill="none", stroke=s.lin([(0, "#ffc2e0"), (0.5, "#ff5fa2"), (1, "#d63c83")]), stroke_width=14)
    s.circle(100, 100, 92, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7)
    s.path(sparkle(160, 34, 18), fill="#ffffff", stroke=GOLD, stroke_width=2)
    s.path(sparkle(38, 168, 12), fill="#ffffff", stroke=GOLD, stroke_width=2)
    return s


def check_mark():
    s = Svg(96, 96)
    glyph.draw(s, [glyph.part("circle", 50, 50, 42, fill=GREEN),
                   glyph.detail("path", "M28 52 L44 67 L73 35", fill="none", stroke="#ffffff", stroke_width=12,
                                stroke_linecap="round", stroke_linejoin="round"),
                   glyph.detail("ellipse", 36, 26, 10, 5, fill="#ffffff", opacity=0.5)],
               1, 0, 92, o=4, drop=4)
    return s


def star_mark(full):
    s = Svg(96, 96)
    if full:
        glyph.draw(s, [glyph.part("path", round_star(50, 54, 44, 21), fill=GOLD, round_=4),
                       glyph.detail("path", round_star(50, 54, 24, 11), fill="#ffe68a", opacity=0.8),
                       glyph.detail("ellipse", 38, 38, 7, 4, fill="#ffffff", opacity=0.7)], 2, 0, 92, o=4, drop=4)
    else:
        glyph.draw(s, [glyph.part("path", round_star(50, 54, 44, 21), fill="#cbb8de", round_=4),
                       glyph.detail("path", round_star(50, 56, 24, 11), fill="#b39ccb", opacity=0.8)],
                   2, 0, 92, ink="#6d5287", o=4, drop=4)
    return s


def item_slot(selected):
    s = Svg(200, 200)
    if selected:
        s.rect(2, 2, 196, 196, rx=40, fill="#ffe0f0")
        s.rect(6, 6, 188, 188, rx=36, fill=outline(PINK))
        s.rect(12, 12, 176, 176, rx=30, fill=s.lin([(0, "#ff8fc4"), (1, "#ff4f9a")]))
        s.rect(20, 20, 160, 156, rx=24, fill=s.lin([(0, "#ffffff"), (1, "#ffe5f2")]))
        s.path(sparkle(170, 30, 14), fill="#ffffff", stroke=GOLD, stroke_width=2)
    else:
        s.rect(6, 6, 188, 188, rx=36, fill="#c4a8dd")
        s.rect(11, 11, 178, 178, rx=31, fill="#e6d9f3")
        s.rect(11, 11, 178, 168, rx=31, fill=s.lin([(0, "#ffffff"), (1, "#f7f0fc")]))
        s.rect(26, 16, 148, 30, rx=15, fill="#ffffff", opacity=0.8)
    return s


def top_bar():
    s = Svg(1080, 140)
    s.path("M0 0 H1080 V100 C1080 122 1062 132 1040 132 H40 C18 132 0 122 0 100 Z", fill=INK, opacity=0.35)
    s.path("M0 0 H1080 V92 C1080 112 1062 122 1040 122 H40 C18 122 0 112 0 92 Z",
           fill=s.lin([(0, "#b46bff"), (1, "#7a3fd6")], 0, 0, 1, 0))
    s.path("M0 0 H1080 V92 C1080 112 1062 122 1040 122 H40 C18 122 0 112 0 92 Z",
           fill=s.lin([(0, "#ffffff", 0.25), (0.5, "#ffffff", 0), (1, "#000000", 0.1)]))
    s.rect(30, 106, 1020, 6, rx=3, fill="#ffffff", opacity=0.35)
    rnd = Rand(77)
    for i in range(14):
        x = 40 + i * 75 + rnd.uni(-10, 10)
        s.path(sparkle(x, rnd.uni(22, 90), rnd.uni(4, 9)), fill="#ffffff", opacity=rnd.uni(0.2, 0.45))
    return s


def input_field():
    s = Svg(700, 120)
    s.rect(3, 3, 694, 114, rx=36, fill="#a77fcc")
    s.rect(9, 9, 682, 102, rx=30, fill="#ffffff")
    s.rect(9, 9, 682, 20, rx=10, fill="#e9dcf6", opacity=0.9)
    s.rect(9, 96, 682, 15, rx=7, fill="#fbf7fe")
    return s


def ad_badge():
    s = Svg(96, 96)
    glyph.draw(s, [glyph.part("rect", 8, 16, 84, 62, 14, fill="#8f5bff"),
                   glyph.part("rect", 36, 78, 28, 10, 4, fill="#8f5bff"),
                   glyph.detail("rect", 16, 24, 68, 46, rx=9, fill="#2e1a5c"),
                   glyph.detail("path", P((42, 34), (42, 60), (64, 47)), fill="#ffffff", stroke="#ffffff",
                                stroke_width=5, stroke_linejoin="round"),
                   glyph.detail("ellipse", 30, 30, 8, 4, fill="#ffffff", opacity=0.35)],
               2, 2, 90, o=4, drop=4)
    return s


def winner_crown(w=300, h=240):
    """The crown on the winner's head: a jewelled gold band with five pearl-tipped points, drawn
    without the icons' plum line so it sits on her hair as an object, not a sticker."""
    s = Svg(w, h)
    gold = s.lin([(0, "#fff1b8"), (0.35, "#ffd45a"), (0.75, "#f0a92a"), (1, "#c9801a")])
    edge = "#a8650f"
    # The points, back to front: a soft shadow, the rim, then the face.
    pts = [(22, 186), (18, 92), (78, 140), (106, 58), (150, 128), (194, 58), (222, 140), (282, 92), (278, 186)]
    s.poly([(x + 4, y + 8) for x, y in pts], fill="#5a2a08", opacity=0.25, stroke="#5a2a08",
           stroke_width=14, stroke_linejoin="round")
    s.poly(pts, fill=edge, stroke=edge, stroke_width=14, stroke_linejoin="round")
    s.poly(pts, fill=gold, stroke=gold, stroke_width=6, stroke_linejoin="round")
    # Light down the left of each point.
    for x0, y0, x1 in [(18, 92, 40), (106, 58, 118), (194, 58, 206), (282, 92, 270)]:
        s.path("M%d %d L%d 150 L%d 150 Z" % (x0 + (6 if x0 < 150 else -6), y0 + 14, x1, x1 + (10 if x0 < 150 else -10)),
               fill="#ffffff", opacity=0.35)
    # Pearls on the tips.
    for x, y, r in [(18, 86, 13), (106, 50, 14), (150, 118, 11), (194, 50, 14), (282, 86, 13)]:
        s.circle(x, y, r + 3, fill=edge)
        s.circle(x, y, r, fill=s.rad([(0, "#ffffff"), (0.6, "#fdeef6"), (1, "#e7c6dc")], cx=0.35, cy=0.35))
        s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.22, fill="#ffffff", opacity=0.9)
    # The band.
    s.rect(16, 166, 268, 52, rx=18, fill=edge)
    s.rect(20, 168, 260, 44, rx=15, fill=s.lin([(0, "#ffe27a"), (0.5, "#f5b935"), (1, "#d48c1c")]))
    s.rect(34, 172, 232, 10, rx=5, fill="#ffffff", opacity=0.45)
    # Jewels: a ruby at the centre, sapphires and emeralds beside it.
    for x, r, hue in [(150, 17, ("#ff7ab0", "#e0125f", "#8e0a3d")), (92, 12, ("#8fd6ff", "#2a86e0", "#174f94")),
                      (208, 12, ("#8fd6ff", "#2a86e0", "#174f94")), (46, 9, ("#9ff0c4", "#1fb36b", "#0d6b3e")),
                      (254, 9, ("#9ff0c4", "#1fb36b", "#0d6b3e"))]:
        s.circle(x, 191, r + 3, fill=edge)
        s.circle(x, 191, r, fill=s.rad([(0, hue[0]), (0.55, hue[1]), (1, hue[2])], cx=0.35, cy=0.3))
        s.ellipse(x - r * 0.35, 191 - r * 0.4, r * 0.3, r * 0.18, fill="#ffffff", opacity=0.85)
    # A glint.
    s.path(sparkle(118, 100, 18), fill="#ffffff", opacity=0.9)
    return s


def build(out):
    for k, c in PILLS.items():
        out("ui/btn_pill_" + k, pill(c), "%s pill button (480 x 160), label drawn by the game" % k)
    out("ui/btn_round_pink", round_btn(PINK), "round pink button (160 x 160) for an icon")
    out("ui/btn_round_white", round_btn("#ffffff", face=None, line="#9b74c4", lip="#d8c5ec"),
        "round white button (160 x 160) for an icon")
    out("ui/btn_square", square_btn("#8d5cff"), "rounded square purple button (160 x 160) for an icon")
    for name in icons.ICONS:
        out("ui/icon_" + name, icon_svg(name), "icon (128 x 128): " + icons.ICON_PURPOSE[name])
    for name in icons.TABS:
        what = {"makeup": "the make-up window", "dressup": "the dress-up window"}.get(name, "category " + name)
        out("ui/tab_" + name, tab_svg(name), "wardrobe tab icon (160 x 160) for " + what)
    out("ui/tab_bg", tab_bg(False), "tab background, not selected (180 x 180)")
    out("ui/tab_bg_selected", tab_bg(True), "tab background, selected (180 x 180)")
    out("ui/lock_badge", lock_badge(), "lock badge on a locked item button (96 x 96)")
    out("ui/coin", coin(), "coin (96 x 96) beside coin counts and prices")
    out("ui/panel", panel(900, 1200), "large rounded panel (900 x 1200)")
    out("ui/panel_small", panel(800, 600, r=56), "small rounded panel (800 x 600), e.g. the buy panel")
    out("ui/panel_header", panel_header(), "ribbon header over a panel (700 x 170), title drawn by the game")
    out("ui/slider_bg", slider_bg(), "slider track (600 x 48)")
    out("ui/slider_fill", slider_fill(), "slider filled part (600 x 48)")
    out("ui/slider_knob", slider_knob(), "slider knob (80 x 80)")
    out("ui/bar_bg", bar_bg(), "progress bar background (600 x 56)")
    out("ui/bar_fill", bar_fill(), "progress bar fill (600 x 56)")
    out("ui/select_ring", select_ring(), "selection ring around a chosen model or avatar (200 x 200)")
    out("ui/check", check_mark(), "check mark (96 x 96)")
    out("ui/star_full", star_mark(True), "earned star (96 x 96)")
    out("ui/star_empty", star_mark(False), "unearned star (96 x 96)")
    out("ui/item_slot", item_slot(False), "background of a wardrobe item button (200 x 200)")
    out("ui/item_slot_selected", item_slot(True), "background of the selected wardrobe item button (200 x 200)")
    out("ui/top_bar", top_bar(), "top strip behind the coin and energy counters (1080 x 140)")
    out("ui/input_field", input_field(), "text input field (700 x 120)")
    out("ui/winner_crown", winner_crown(), "the crown on the winner's head after the reveal (300 x 240)")
    out("ui/ad_badge", ad_badge(), "watch-an-advert badge: play triangle on a screen (96 x 96)")
