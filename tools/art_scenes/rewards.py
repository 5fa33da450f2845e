"""Milestone pictures at 10, 20 and 30 finished matches, the milestone badges and the welcome panel."""

from svg import Svg, dark, outline, INK, sparkle, round_star
import glyph
import icons
import props
from icons import GOLD, GOLD_D, PINK, PURPLE, SKY, TEAL
from ui import panel


def stage(s, col_in, col_out, ring):
    """Round glowing plate that every milestone picture stands on."""
    s.circle(256, 256, 250, fill=s.rad([(0, col_in), (0.75, col_out), (1, dark(col_out, 0.2))]))
    s.circle(256, 256, 244, fill="none", stroke=ring, stroke_width=10)
    s.circle(256, 256, 232, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5)
    props.rays(s, 256, 240, 230, n=18, op=0.45)
    props.glow(s, 256, 250, 170, "#ffffff", 0.7)
    s.ellipse(256, 430, 150, 26, fill=INK, opacity=0.22)


def level10():
    s = Svg(512, 512)
    stage(s, "#ffd6ec", "#ff70b0", "#ffffff")
    props.gift(s, 256, 430, 250, 230, box=PINK, ribbon=GOLD, sw=7)
    props.sparkles(s, 10, (30, 30, 482, 482), 9, cols=("#ffffff", "#fff4b0"), rmin=8, rmax=20, avoid=(120, 140, 392, 440))
    props.confetti(s, 11, (40, 40, 472, 200), 10, size=(10, 18))
    return s


def level20():
    s = Svg(512, 512)
    stage(s, "#e6dcff", "#9a6bff", "#ffffff")
    props.chest(s, 256, 438, 300, sw=7)
    props.sparkles(s, 20, (30, 30, 482, 482), 10, cols=("#ffffff", "#fff4b0"), rmin=8, rmax=20, avoid=(100, 120, 412, 450))
    return s


def level30():
    s = Svg(512, 512)
    stage(s, "#fff3c4", "#ffb21f", "#ffffff")
    props.trophy(s, 256, 446, 330, sw=7)
    props.crown(s, 256, 118, 120, sw=6)
    for x, c in ((120, PINK), (392, SKY)):
        s.path(round_star(x, 330, 34, 15), fill=s.shade(c, 0.3), stroke=outline(c), stroke_width=6, stroke_linejoin="round")
    props.sparkles(s, 30, (30, 30, 482, 482), 10, cols=("#ffffff", "#fff4b0"), rmin=8, rmax=22, avoid=(130, 60, 382, 450))
    return s


def milestone(reached):
    s = Svg(200, 200)
    if reached:
        props.rays(s, 100, 100, 98, n=12, col="#fff2a8", op=0.9)
        s.circle(100, 100, 72, fill=outline(GOLD))
        s.circle(100, 100, 66, fill=s.lin([(0, "#fff1a8"), (0.5, GOLD), (1, GOLD_D)]))
        s.circle(100, 100, 52, fill=s.lin([(0, "#ff9ccb"), (1, "#e8408a")]), stroke="#ffffff", stroke_width=5)
        glyph.draw(s, [glyph.part("path", round_star(50, 52, 44, 21), fill="#ffffff", round_=4)], 64, 62, 72, ink=outline(PINK), o=4, drop=3)
        s.ellipse(80, 62, 16, 8, fill="#ffffff", opacity=0.6)
        s.path(sparkle(164, 42, 14), fill="#ffffff")
        s.path(sparkle(36, 160, 10), fill="#ffffff")
    else:
        s.circle(100, 100, 72, fill="#8d7aa3")
        s.circle(100, 100, 66, fill=s.lin([(0, "#e7def0"), (1, "#b7a6c9")]))
        s.circle(100, 100, 52, fill=s.lin([(0, "#cfc2dd"), (1, "#a594b8")]), stroke="#ffffff", stroke_width=5, opacity=0.9)
        glyph.draw(s, icons.lock_parts("#c9b9d9"), 62, 58, 76, ink="#6d5a82", o=4, drop=3)
    return s


def first_time_panel():
    s = panel(900, 1200, frame="#b45cff", rim=20)
    # ribbon for the welcome title, across the top edge
    s.rect(150, 40, 600, 130, rx=34, fill=outline(PINK))
    s.rect(157, 47, 586, 116, rx=28, fill=dark(PINK, 0.3))
    s.rect(157, 47, 586, 104, rx=28, fill=s.lin([(0, "#ffa8d2"), (0.6, PINK), (1, "#f0408d")]))
    s.rect(180, 54, 540, 34, rx=17, fill="#ffffff", opacity=0.45)
    # gift of coins in the lower middle; the texts sit above it and the button below it
    props.confetti(s, 5, (70, 200, 830, 1110), 40, avoid=(120, 200, 780, 600), size=(18, 32))
    props.glow(s, 450, 780, 300, "#ffd3ea", 0.95)
    props.rays(s, 450, 780, 320, n=20, col="#ffb8dc", op=0.6)
    props.gift(s, 250, 930, 230, 220, box=PURPLE, ribbon=GOLD, sw=7)
    props.gift(s, 660, 940, 180, 170, box=TEAL, ribbon=PINK, sw=7)
    props.coin_pile(s, 450, 960, 520)
    props.sparkles(s, 6, (80, 560, 820, 1000), 9, cols=("#ffffff", "#ffe27a"), rmin=14, rmax=28, avoid=(160, 620, 740, 960))
    return s


def build(out):
    out("rewards/level10", level10(), "milestone picture for 10 finished matches: a gift (512 x 512)")
    out("rewards/level20", level20(), "milestone picture for 20 finished matches: a treasure chest (512 x 512)")
    out("rewards/level30", level30(), "milestone picture for 30 finished matches: a crowned trophy (512 x 512)")
    out("rewards/milestone_locked", milestone(False), "milestone not reached yet, on the statistics bar (200 x 200)")
    out("rewards/milestone_reached", milestone(True), "milestone reached, on the statistics bar (200 x 200)")
    out("ui/first_time_panel", first_time_panel(),
        "welcome panel background (900 x 1200): title ribbon at y 40-170, text area y 220-620, coins picture y 560-960, button area y 980-1140")
