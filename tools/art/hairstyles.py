"""Hair styles in the model frame, each as a back and a front picture.

The back picture lies under the body and the clothes: the long lengths, the hair behind the head
and the neck. The front picture lies over the face: the crown, the parting, the fringe and any
lock that falls forward over a shoulder. The front crown stops above the ear and its lower edge
tucks behind it, so the ear lobes (and the earrings on them) always show.
"""

import math

import rig

from svg import Drawing, mirror, mix, darker, lighter, sample_spline, along, circle_pts, smooth

# Right side of the face and neck, from the base of the neck up to the temple.
FACE_EDGE_R = [(537, 404), (531, 380), (529, 353), (541, 347), (566, 327), (588, 293), (601, 255),
               (606, 211), (602, 168)]


def face_edge_from(y):
    """The face and neck contour (right side) from height y up to the temple."""
    pts = []
    pts_sorted = FACE_EDGE_R
    for i, (x, yy) in enumerate(pts_sorted):
        if yy < y:
            if not pts and i > 0:
                x0, y0 = pts_sorted[i - 1]
                t = (y - y0) / (yy - y0) if yy != y0 else 0
                pts.append((x0 + (x - x0) * t, y))
            pts.append((x + 1.5, yy))
    if not pts:
        pts.append(FACE_EDGE_R[-1])
    return pts


def resample(pts, n, closed=False):
    dense = sample_spline(pts, closed=closed, per_seg=10)
    return [along(dense, i / (n - 1)) for i in range(n)]


def lerp_pts(a, b, t):
    return [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in zip(a, b)]


class Hair:
    """The colours and the two pictures (back and front) of one hair drawing. Drawing calls go to
    the picture chosen last with to_back() or to_front()."""

    def __init__(self, color):
        self.back = Drawing()
        self.front = Drawing()
        self.d = self.back
        self.c = color
        self.line = mix(color, "#140810", 0.55)
        self.dark = darker(color, 0.3)
        self.light = lighter(color, 0.3)
        self.shine = lighter(color, 0.58)
        # highlights on dark hair tint warm rather than grey
        self.glow = mix(color, "#ffe6c8", 0.42)

    def to_back(self):
        self.d = self.back
        return self

    def to_front(self):
        self.d = self.front
        return self

    def pair(self):
        return self.back, self.front

    def grad(self, vertical=True):
        c = self.c
        if self.d is self.back:
            # the under-layer: deeper than the crown, darkest near the nape
            return self.d.linear([(0, darker(c, 0.08)), (50, darker(c, 0.18)), (100, darker(c, 0.32))], 0, 0, 0, 100)
        if vertical:
            return self.d.linear([(0, lighter(c, 0.14)), (45, c), (100, darker(c, 0.16))], 0, 0, 0, 100)
        return self.d.linear([(0, darker(c, 0.12)), (50, lighter(c, 0.1)), (100, darker(c, 0.12))], 0, 0, 100, 0)

    def mass(self, pts, vertical=True, sw=4.6):
        self.d.shape(pts, fill=self.grad(vertical), stroke=self.line, sw=sw)

    def flat(self, pts, color, op=None):
        self.d.shape(pts, fill=color, op=op)

    def strands(self, outer, inner, ts=(0.2, 0.4, 0.6, 0.8), n=14, color=None, width=2.2, op=0.6):
        """Clump partings between an outer and an inner contour: dark grooves with a lit edge."""
        O = resample(outer, n)
        I = resample(inner, n)
        for k, t in enumerate(ts):
            pts = lerp_pts(O, I, t)
            c = color or self.dark
            self.d.line(pts[1:-1], c, width, op=op)
            lit = [(x + 3, y + 1) for (x, y) in pts[2:-2]]
            self.d.line(lit, self.light, width * 0.7, op=op * 0.7)

    def shine_band(self, pts, op=0.45):
        self.d.shape(pts, fill=self.shine, op=op)

    def crown_shine(self, cx=500, cy=236, r=150, a0=200, a1=340, clumps=5, op=0.34):
        """Highlights that follow the round of the head: lit clumps along a ring over the crown,
        each with a jagged lower edge where the strands part."""
        span = (a1 - a0) / clumps
        r_, g_, b_ = (int(self.c[i:i + 2], 16) for i in (1, 3, 5))
        if (0.299 * r_ + 0.587 * g_ + 0.114 * b_) / 255 < 0.2:
            op *= 0.6  # on near-black hair a softer sheen reads as gloss, not as grey patches
        for k in range(clumps):
            b0 = a0 + k * span + span * 0.1
            b1 = b0 + span * (0.78 if k % 2 else 0.9)
            outer, inner = [], []
            for i in range(7):
                a = math.radians(b0 + (b1 - b0) * i / 6)
                w = 1 - abs(i - 3) / 3.6
                outer.append((cx + (r + 4 * w) * math.cos(a), cy + (r + 4 * w) * math.sin(a)))
                rr = r - (4 + 9 * w) * (1.3 if i % 2 else 0.75)
                inner.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
            self.d.shape(outer + list(reversed(inner)), fill=self.glow, op=op * (1 if k % 2 else 0.75))
        for k in range(clumps - 1):
            a = math.radians(a0 + (k + 1) * span)
            self.d.line([(cx + (r + 4) * math.cos(a), cy + (r + 4) * math.sin(a)),
                         (cx + (r - 26) * math.cos(a + 0.03), cy + (r - 26) * math.sin(a + 0.03))],
                        self.dark, 1.8, op=0.4)


def cap_right(out_r, line_r, low=256):
    """The front crown of one side (right half coordinates): the outer contour down to y = low,
    then a tuck line behind the ear up to the temple, then the hairline back to the parting."""
    pts = []
    i = 0
    while i < len(out_r) and out_r[i][1] < low:
        pts.append(out_r[i])
        i += 1
    if i < len(out_r):
        (x0, y0), (x1, y1) = out_r[i - 1][:2], out_r[i][:2]
        x = x0 + (x1 - x0) * (low - y0) / ((y1 - y0) or 1)
    else:
        x = out_r[-1][0]
    x = max(x, 640)
    tuck = [(x, low, "c"), (x - 8, low - 8), (641, 228), (630, 204), (612, 190)]
    return pts + tuck + list(line_r)


def caps(h, out_r, line_r, out_l=None, line_l=None, low=256):
    """Both front crowns; the left one from its own contours (given in left coordinates) or the
    mirror of the right."""
    right = cap_right(out_r, line_r, low)
    if out_l is None:
        left = mirror(right)
    else:
        left = mirror(cap_right(mirror(out_l), mirror(line_l), low))
    h.to_front()
    h.mass(left)
    h.mass(right)
    return left, right


def _side(outer, tail, meet_y, hairline):
    """Closed outline of one side: outer contour, the inner edge of the tail, the face edge, the
    hairline back to the parting."""
    return outer + tail + face_edge_from(meet_y) + hairline


def _mirror_side(pts):
    return mirror(pts)


def tendril(h, pts, width):
    """A loose lock that tapers from its root to a fine tip."""
    dense = sample_spline(pts, per_seg=8)
    n = len(dense)
    left, right = [], []
    for i, (x, y) in enumerate(dense):
        a = dense[max(0, i - 1)]
        b = dense[min(n - 1, i + 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        L = math.hypot(tx, ty) or 1
        nx, ny = -ty / L, tx / L
        w = width * 0.5 * (1 - i / (n - 1)) + 0.6
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    h.d.shape(left + list(reversed(right)), fill=h.c, stroke=h.line, sw=1.6, sharp=True)
    h.d.line(dense[1:-2], h.light, 1.4, op=0.6)


# ---------------------------------------------------------------- styles

def long_waves(color, length=720, part=522):
    h = Hair(color)
    out_r = [(part, 62, "c"), (570, 64), (616, 90), (642, 140), (652, 205), (655, 275), (648, 335),
             (660, 405), (672, 475), (662, 545), (674, 615), (656, length - 40), (622, length, "c")]
    tail_r = [(598, length - 22), (580, length - 70), (586, 608), (566, 548), (572, 486), (552, 436)]
    line_r = [(598, 150), (576, 128), (548, 114), (part, 106, "c")]
    right = _side(out_r, tail_r, 420, line_r)
    out_l = mirror([(1000 - part, 62, "c")] + out_r[1:])
    tail_l = mirror(tail_r)
    line_l = mirror([(598, 150), (580, 126), (556, 110)]) + [(part, 100, "c")]
    left = out_l + tail_l + mirror(face_edge_from(420)) + line_l
    h.to_back()
    h.mass(left)
    h.mass(right)
    inner = [(604, 200), (598, 262), (572, 330), (548, 420), (570, 486), (566, 548), (586, 608),
             (580, length - 70), (598, length - 22), (622, length)]
    h.strands(out_r[3:], inner, ts=(0.3, 0.55, 0.8))
    h.strands(mirror(out_r[3:]), mirror(inner), ts=(0.3, 0.55, 0.8))
    caps(h, out_r, line_r, out_l, line_l)
    # one wavy lock falls forward over the right shoulder, clear of the neckline
    lock = [(628, 300, "c"), (652, 330), (662, 392), (650, 450), (664, 520), (648, 590), (630, 640, "c"),
            (622, 590), (634, 520), (622, 456), (632, 396), (620, 340)]
    h.mass(lock, sw=2.8)
    h.d.line([(640, 330), (650, 392), (640, 452), (650, 520), (638, 590)], h.light, 2.2, op=0.6)
    h.d.line([(632, 350), (640, 400), (630, 456), (640, 520)], h.dark, 1.8, op=0.5)
    # swept fringe over the left forehead
    fringe = [(part + 6, 98, "c"), (500, 116), (470, 140), (440, 166), (416, 196), (404, 236, "c"), (394, 204),
              (398, 160), (420, 124), (456, 104), (496, 96)]
    h.mass(fringe)
    h.d.line([(part - 6, 104), (474, 124), (440, 152), (414, 196)], h.light, 2.6, op=0.6)
    h.d.line([(500, 108), (462, 134), (428, 172)], h.dark, 2, op=0.5)
    h.crown_shine(cx=510)
    return h.pair()


def straight_long(color, length=780, bangs=True):
    h = Hair(color)
    out_r = [(500, 60, "c"), (560, 62), (612, 88), (640, 140), (650, 210), (652, 320), (652, 460),
             (652, 620), (650, length, "c")]
    tail_r = [(600, length + 6), (556, length, "c"), (552, 600), (548, 480), (540, 430)]
    line_r = [(598, 152), (572, 126), (540, 116), (500, 112, "c")]
    right = _side(out_r, tail_r, 418, line_r)
    h.to_back()
    h.mass(mirror(right))
    h.mass(right)
    for s in (False, True):
        O = [(640, 160), (650, 320), (650, 500), (646, length - 10)]
        I = [(608, 200), (580, 380), (552, 520), (560, length - 6)]
        if s:
            O, I = mirror(O), mirror(I)
        h.strands(O, I, ts=(0.2, 0.45, 0.7), n=10)
    caps(h, out_r, line_r)
    if bangs:
        fr = [(402, 150, "c"), (430, 112), (470, 100), (530, 100), (570, 112), (598, 150, "c"),
              (600, 184), (584, 182), (570, 186), (552, 180), (536, 186), (518, 181), (500, 187),
              (482, 181), (464, 186), (446, 180), (430, 186), (414, 182), (400, 184)]
        h.mass(fr, sw=2.6)
        for x in (430, 466, 500, 536, 570):
            h.d.line([(x + 2, 118), (x, 150), (x - 2, 178)], h.dark, 1.8, op=0.5)
            h.d.line([(x + 8, 122), (x + 7, 150)], h.light, 1.6, op=0.45)
    h.crown_shine(a0=205, a1=335)
    return h.pair()


def center_long(color, length=840):
    h = Hair(color)
    out_r = [(500, 62, "c"), (556, 64), (610, 90), (638, 140), (648, 210), (648, 300), (654, 400),
             (664, 520), (660, 640), (648, 760), (618, length, "c")]
    tail_r = [(590, length - 10), (566, length - 60), (560, 640), (552, 520), (546, 440)]
    line_r = [(598, 156), (574, 128), (540, 114), (500, 106, "c")]
    right = _side(out_r, tail_r, 418, line_r)
    h.to_back()
    h.mass(mirror(right))
    h.mass(right)
    for s in (False, True):
        O = [(636, 150), (648, 300), (660, 520), (640, length - 30)]
        I = [(606, 190), (590, 360), (556, 560), (580, length - 20)]
        if s:
            O, I = mirror(O), mirror(I)
        h.strands(O, I, ts=(0.25, 0.5, 0.75), n=12)
    caps(h, out_r, line_r)
    h.d.line([(500, 70), (500, 106)], h.line, 2.4, op=0.7)
    for s in (1, -1):
        h.d.line([(500 + s * 20, 110), (500 + s * 60, 118), (500 + s * 90, 146), (500 + s * 100, 180)],
                 h.dark, 2, op=0.5)
    h.crown_shine(a0=200, a1=262, clumps=3)
    h.crown_shine(a0=278, a1=340, clumps=3)
    return h.pair()


def bob(color, side_bangs=True, bottom=384):
    h = Hair(color)
    out_r = [(488, 60, "c"), (560, 62), (614, 90), (642, 144), (652, 214), (654, 290), (648, 348),
             (636, bottom - 8), (616, bottom, "c")]
    tail_r = [(580, bottom - 2), (548, bottom - 4, "c")]
    line_r = [(598, 154), (572, 126), (540, 114), (512, 108), (488, 106, "c")]
    right = _side(out_r, tail_r, bottom - 4, line_r)
    h.to_back()
    h.mass(mirror(right))
    h.mass(right)
    for s in (False, True):
        O = [(640, 150), (652, 250), (640, bottom - 10)]
        I = [(606, 196), (600, 280), (580, bottom - 6)]
        if s:
            O, I = mirror(O), mirror(I)
        h.strands(O, I, ts=(0.3, 0.65), n=10)
    caps(h, out_r, line_r, low=250)
    if side_bangs:
        fringe = [(526, 96, "c"), (512, 118), (482, 142), (450, 166), (424, 196), (408, 234, "c"), (396, 206),
                  (400, 160), (424, 124), (464, 102), (504, 94)]
        h.mass(fringe)
        h.d.line([(514, 104), (478, 128), (446, 156), (420, 198)], h.light, 2.6, op=0.6)
        h.d.line([(500, 112), (466, 138), (432, 176)], h.dark, 2, op=0.5)
    else:
        h.d.line([(500, 66), (500, 108)], h.line, 2.4, op=0.7)
    h.crown_shine()
    return h.pair()


def lob(color):
    """Shoulder-length cut with the ends flipped out."""
    h = Hair(color)
    out_r = [(500, 60, "c"), (560, 62), (614, 90), (642, 144), (652, 214), (654, 300), (656, 380),
             (664, 440), (680, 476), (650, 482), (624, 470, "c")]
    tail_r = [(600, 478), (572, 474), (554, 440), (546, 420)]
    line_r = [(598, 154), (572, 124), (540, 112), (500, 106, "c")]
    right = _side(out_r, tail_r, 412, line_r)
    h.to_back()
    h.mass(mirror(right))
    h.mass(right)
    for s in (False, True):
        O = [(640, 150), (654, 300), (662, 430)]
        I = [(606, 196), (592, 330), (570, 460)]
        if s:
            O, I = mirror(O), mirror(I)
        h.strands(O, I, ts=(0.3, 0.6), n=10)
    caps(h, out_r, line_r)
    # curtain fringe
    for s in (1, -1):
        fr = [(500, 104, "c"), (500 + s * 40, 110), (500 + s * 80, 136), (500 + s * 100, 180),
              (500 + s * 102, 214), (500 + s * 92, 180), (500 + s * 62, 136), (500 + s * 20, 118)]
        h.mass(fr, sw=2.4)
        h.d.line([(500 + s * 30, 114), (500 + s * 70, 134), (500 + s * 92, 174)], h.light, 2, op=0.55)
    h.d.line([(500, 66), (500, 106)], h.line, 2.4, op=0.7)
    h.crown_shine()
    return h.pair()


def _nape(h, bottom=330, width=118):
    """The short hair at the nape, behind the neck and the head."""
    h.to_back()
    pts = [(500, 120, "c"), (500 + width, 150), (500 + width + 10, 240), (500 + width - 14, bottom - 20),
           (548, bottom, "c"), (452, bottom, "c"), (500 - width + 14, bottom - 20), (500 - width - 10, 240),
           (500 - width, 150)]
    h.mass(pts)


def ponytail(color, high=False):
    h = Hair(color)
    # the tail hangs behind the right shoulder
    if high:
        tail = [(540, 64), (578, 28), (630, 24), (668, 56), (690, 120), (694, 220), (680, 330),
                (664, 440), (646, 540), (620, 610, "c"), (612, 540), (622, 430), (632, 320),
                (628, 230), (610, 140), (580, 82)]
    else:
        tail = [(590, 120), (636, 140), (664, 190), (676, 270), (676, 370), (664, 470), (650, 570),
                (628, 660, "c"), (608, 590), (606, 480), (598, 400), (592, 330), (600, 260),
                (610, 200)]
    _nape(h, bottom=300, width=112)
    h.mass(tail)
    h.strands(tail[1:9], list(reversed(tail[10:])), ts=(0.3, 0.55, 0.8), n=12)
    # close-fitting crown with the hairline showing; it stops above the ears
    h.to_front()
    cap = [(500, 70, "c"), (558, 72), (600, 100), (618, 150), (620, 190), (608, 194, "c"),
           (598, 170), (576, 136), (540, 120), (500, 116), (460, 120), (424, 136), (402, 170),
           (392, 194, "c"), (380, 190), (382, 150), (400, 100), (442, 72)]
    h.mass(cap)
    for x in (450, 480, 520, 550):
        h.d.line([(x, 118), (x + (x - 500) * 0.3, 90), (500 + (x - 500) * 0.2, 72)], h.dark, 1.8, op=0.5)
    if high:
        tie = [(548, 50), (566, 36), (586, 40), (590, 58), (572, 70), (552, 66)]
    else:
        tie = [(600, 118), (618, 110), (634, 122), (630, 142), (612, 146), (600, 136)]
    h.d.shape(tie, fill="#e8557a", stroke=darker("#e8557a", 0.35), sw=2.4)
    h.crown_shine(cy=240, r=150, a0=212, a1=328, clumps=4)
    return h.pair()


def curls(color):
    h = Hair(color)
    cx, cy = 500, 214
    ring = []
    n = 22
    for i in range(n + 1):
        a = math.pi * (0.93 + 1.14 * i / n)
        ring.append((cx + 168 * math.cos(a), cy + 160 * math.sin(a), 36 + 6 * ((i * 7) % 3)))
    for (x, y) in [(360, 300), (640, 300), (372, 360), (628, 360), (420, 392), (580, 392)]:
        ring.append((x, y, 34))
    line_r = [(600, 168), (590, 140), (566, 128), (540, 126), (516, 118), (500, 126, "c")]
    body_r = [(500, 40, "c"), (600, 60), (650, 130), (664, 220), (660, 320), (630, 380), (590, 404),
              (560, 402, "c")] + face_edge_from(398) + line_r

    def disc(x, y, r):
        return ("d", Drawing._arc(x, y, r), [(x - r, y - r), (x + r, y + r)])

    h.to_back()
    h.d.outlined([mirror(body_r), body_r] + [disc(x, y, r) for (x, y, r) in ring], h.grad(), h.line, 3)
    # the crown in front: the cloud above the temples, its curls rounding over the hairline
    cap_r = [(500, 40, "c"), (600, 60), (650, 130), (660, 190), (640, 206), (626, 200), (612, 190)] + line_r
    top = [(x, y, r) for (x, y, r) in ring if y < 120]
    h.to_front()
    h.d.outlined([mirror(cap_r), cap_r] + [disc(x, y, r) for (x, y, r) in top], h.grad(), h.line, 3)
    # springy curls: little open spirals, light and dark
    spots = [(430, 70), (500, 56), (570, 70), (624, 118), (376, 118), (654, 196), (346, 196), (660, 276),
             (340, 276), (632, 350), (368, 350), (462, 92), (538, 92), (616, 232), (384, 232), (640, 156),
             (360, 156), (470, 48), (530, 48), (600, 310), (400, 310), (590, 380), (410, 380), (648, 330), (352, 330)]
    for k, (x, y) in enumerate(spots):
        h.to_front() if y < 150 else h.to_back()
        r = 9 + (k % 3) * 2
        arc = [(x + r * math.cos(a), y + r * math.sin(a)) for a in [math.pi * (1.05 + 0.8 * t / 5) for t in range(6)]]
        h.d.line(arc, h.light if k % 2 else h.shine, 2.8, op=0.5)
        arc2 = [(x + 3 + r * 0.5 * math.cos(a), y + 4 + r * 0.5 * math.sin(a)) for a in
                [math.pi * (1.2 + 1.4 * t / 5) for t in range(6)]]
        h.d.line(arc2, h.dark, 2.2, op=0.55)
    h.to_front()
    h.d.line([(500, 48), (500, 124)], h.line, 2.2, op=0.5)
    return h.pair()


def braids(color, length=880):
    h = Hair(color)
    out_r = [(500, 62, "c"), (556, 64), (608, 90), (636, 140), (646, 210), (648, 300), (656, 400),
             (666, 520), (666, 660), (656, length - 30), (640, length, "c")]
    tail_r = [(610, length), (584, length - 14), (564, length - 80), (556, 640), (550, 520), (544, 440)]
    line_r = [(598, 156), (574, 128), (540, 114), (500, 108, "c")]
    right = _side(out_r, tail_r, 418, line_r)
    h.to_back()
    h.mass(mirror(right))
    h.mass(right)
    for s in (False, True):
        O = [(636, 150), (648, 300), (664, 520), (650, length - 10)]
        I = [(606, 190), (586, 380), (554, 600), (588, length - 10)]
        if s:
            O, I = mirror(O), mirror(I)
        Os, Is = resample(O, 24), resample(I, 24)
        for k, t in enumerate((0.2, 0.4, 0.6, 0.8)):
            pts = lerp_pts(Os, Is, t)
            h.d.line(pts[1:], h.line, 2.2, op=0.75)
        for k, t in enumerate((0.1, 0.3, 0.5, 0.7, 0.9)):
            pts = lerp_pts(Os, Is, t)
            for i in range(3, len(pts) - 1):
                x, y = pts[i]
                h.d.line([(x - 5, y - 4), (x, y + 1), (x + 5, y - 4)], h.light, 1.6, op=0.55)
        # the beads at the ends
        for t in (0.1, 0.3, 0.5, 0.7, 0.9):
            x, y = lerp_pts([Os[-1]], [Is[-1]], t)[0]
            h.d.circle(x, y - 6, 4.5, fill="#f2c94c", stroke="#b8862a", sw=1)
    caps(h, out_r, line_r)
    # the braids start at the hairline: rows of plaits over the crown
    for x in (430, 465, 500, 535, 570):
        top = [(500 + (x - 500) * 0.5, 72), (x, 108)]
        h.d.line(top, h.line, 2.2, op=0.7)
        for t in (0.3, 0.6):
            px, py = top[0][0] + (top[1][0] - top[0][0]) * t, top[0][1] + (top[1][1] - top[0][1]) * t
            h.d.line([(px - 5, py - 4), (px, py + 1), (px + 5, py - 4)], h.light, 1.6, op=0.55)
    h.crown_shine(a0=200, a1=262, clumps=3, op=0.35)
    h.crown_shine(a0=278, a1=340, clumps=3, op=0.35)
    return h.pair()


def updo(color):
    h = Hair(color)
    h.to_back()
    bun = circle_pts(500, 58, 58, 28)
    h.mass(bun)
    for r in (40, 24):
        pts = [(500 + r * math.cos(a), 58 + r * 0.85 * math.sin(a)) for a in
               [math.pi * (0.1 + 1.6 * i / 12) for i in range(13)]]
        h.d.line(pts, h.light, 2.2, op=0.5)
    _nape(h, bottom=300, width=110)
    h.to_front()
    cap = [(500, 78, "c"), (560, 80), (606, 106), (624, 160), (624, 192), (610, 196, "c"),
           (598, 172), (574, 138), (540, 122), (500, 116, "c"), (460, 122), (426, 138), (402, 172),
           (390, 196, "c"), (376, 192), (376, 160), (394, 106), (440, 80)]
    h.mass(cap)
    for x in (440, 470, 530, 560):
        h.d.line([(x, 122), (500 + (x - 500) * 1.2, 96), (500 + (x - 500) * 0.5, 80)], h.dark, 1.8, op=0.5)
    # face-framing tendrils, in front of the ears
    for s in (1, -1):
        tendril(h, [(500 + s * 98, 168), (500 + s * 103, 204), (500 + s * 97, 236), (500 + s * 101, 262)], 6)
    h.crown_shine(cy=250, r=150, a0=215, a1=325, clumps=4)
    h.d.circle(480, 40, 8, fill=h.shine, op=0.4)
    return h.pair()


def side_braid(color):
    h = Hair(color)
    h.to_back()
    behind = [(600, 150), (648, 214), (652, 290), (640, 360), (610, 400), (560, 380), (540, 330), (560, 200)]
    h.mass(behind)
    h.mass(mirror([(600, 150), (630, 214), (634, 290), (620, 330), (560, 340), (560, 200)]))
    h.to_front()
    cap = [(500, 62, "c"), (560, 64), (612, 92), (640, 144), (640, 190), (626, 202), (608, 194, "c"),
           (598, 170), (574, 136), (540, 120), (510, 112, "c"), (480, 112), (440, 124), (410, 150),
           (398, 192, "c"), (380, 194), (372, 150), (398, 98), (444, 68)]
    h.mass(cap)
    # braid lobes from behind the right ear down over the shoulder
    path = [(618, 330), (628, 410), (618, 490), (606, 560), (592, 630), (584, 690)]
    P = resample(path, 9)
    for i, (x, y) in enumerate(P[:-1]):
        s = 1 if i % 2 == 0 else -1
        lobe = [(x - 26, y - 10), (x, y - 34 + 8), (x + 26, y - 10), (x + 20, y + 20), (x, y + 34), (x - 20, y + 20)]
        lobe = [(px + s * 4, py) for (px, py) in lobe]
        h.mass(lobe, sw=2.6)
        h.d.line([(x - 16 + s * 4, y - 6), (x + s * 4, y + 18), (x + 16 + s * 4, y - 6)], h.dark, 1.8, op=0.5)
        h.d.line([(x - 12 + s * 4, y - 14), (x + s * 4, y - 4)], h.shine, 2, op=0.5)
    xe, ye = P[-1]
    h.d.shape([(xe - 14, ye - 16), (xe + 14, ye - 16), (xe + 18, ye + 30), (xe + 4, ye + 22),
               (xe - 4, ye + 34), (xe - 18, ye + 26)], fill=h.grad(), stroke=h.line, sw=2.6)
    h.d.shape([(xe - 16, ye - 20), (xe + 16, ye - 20), (xe + 16, ye - 10), (xe - 16, ye - 10)],
              fill="#f4d35e", stroke="#b8902a", sw=1.8)
    h.d.line([(520, 116), (560, 130), (590, 170), (600, 190)], h.light, 2.4, op=0.6)
    fringe = [(512, 108, "c"), (478, 112), (444, 130), (418, 160), (404, 196), (396, 178), (408, 140),
              (440, 112), (480, 100)]
    h.mass(fringe)
    h.crown_shine()
    return h.pair()


def messy_bun(color):
    h = Hair(color)
    h.to_back()
    lobes = [(472, 44, 30), (528, 40, 32), (500, 22, 30), (486, 62, 26), (520, 64, 26)]
    for (x, y, r) in lobes:
        h.mass(circle_pts(x, y, r, 18), sw=2.6)
        h.d.line([(x - r * 0.6, y + r * 0.1), (x - r * 0.1, y - r * 0.6), (x + r * 0.6, y - r * 0.2)], h.light, 2.2, op=0.6)
    for (a, b, c) in [((456, 30), (470, 4), (494, 0)), ((540, 18), (560, 30), (566, 56)), ((500, 2), (516, -8), (536, 0))]:
        h.d.line([a, b, c], h.line, 4.5)
        h.d.line([a, b, c], h.c, 2.4)
    _nape(h, bottom=300, width=110)
    h.to_front()
    cap = [(500, 74, "c"), (560, 78), (606, 104), (624, 160), (624, 192), (610, 196, "c"),
           (598, 172), (574, 138), (540, 124), (500, 118, "c"), (460, 124), (426, 138), (402, 172),
           (390, 196, "c"), (376, 192), (376, 160), (394, 104), (440, 78)]
    h.mass(cap)
    for x in (440, 470, 530, 560):
        h.d.line([(x, 124), (500 + (x - 500) * 1.2, 98), (500 + (x - 500) * 0.4, 78)], h.dark, 1.8, op=0.5)
    # loose strands in front of the ears
    for s in (1, -1):
        tendril(h, [(500 + s * 98, 166), (500 + s * 103, 204), (500 + s * 97, 236), (500 + s * 101, 262)], 6)
    tendril(h, [(462, 122), (472, 142), (466, 168)], 7)
    h.crown_shine(cy=250, r=150, a0=215, a1=325, clumps=4)
    return h.pair()


def pixie(color):
    h = Hair(color)
    _nape(h, bottom=320, width=120)
    h.to_front()
    cap = [(500, 52, "c"), (566, 58), (616, 90), (640, 144), (640, 196), (628, 204), (612, 196, "c"),
           (604, 180), (596, 166), (578, 142), (546, 130), (500, 126), (460, 130), (426, 144),
           (404, 172), (396, 196, "c"), (376, 204), (362, 186), (370, 128), (406, 80), (452, 58)]
    h.mass(cap)
    # layered pieces swept to the left of the picture
    pieces = [
        [(590, 96, "c"), (540, 104), (488, 118), (446, 140), (416, 168), (402, 204, "c"), (428, 180), (460, 170),
         (492, 160), (530, 140), (566, 124)],
        [(600, 120, "c"), (560, 128), (520, 146), (484, 172), (466, 190, "c"), (500, 178), (540, 162), (580, 146)],
        [(520, 62, "c"), (470, 70), (428, 92), (398, 124), (386, 160, "c"), (414, 132), (452, 110), (496, 92)],
    ]
    for p in pieces:
        h.mass(p, sw=2.4)
    for (a, b, c) in [((582, 102), (520, 118), (450, 152)), ((596, 128), (548, 140), (500, 170)),
                      ((510, 72), (460, 88), (412, 126))]:
        h.d.line([a, b, c], h.light, 2.4, op=0.65)
    h.crown_shine(cy=236, r=160, a0=215, a1=320, clumps=4, op=0.4)
    return h.pair()


STYLES = {
    "waves": long_waves,
    "straightLong": straight_long,
    "centerLong": center_long,
    "bob": bob,
    "sleekBob": lambda c: bob(c, side_bangs=False, bottom=372),
    "lob": lob,
    "ponyLong": ponytail,
    "ponyHigh": lambda c: ponytail(c, high=True),
    "curls": curls,
    "braids": braids,
    "updo": updo,
    "sideBraid": side_braid,
    "messyBun": messy_bun,
    "pixie": pixie,
}


def _jaw_floor(x):
    """The lowest point of any model's jaw at x: a shadow below it never darkens a chin."""
    low = 0.0
    for jaw in rig.JAWS:
        r = rig.head_r(jaw)
        lower = sample_spline(r[6:], closed=False, per_seg=10)
        lower = lower + [(1000 - px, py) for (px, py) in lower]
        ys = [py for (px, py) in lower if abs(px - x) <= 3]
        if ys:
            low = max(low, max(ys))
    return low


def neck_shadow(d):
    """The shade long hair casts on the neck: one soft band hugging the jaw, deepest under it
    and fading down the neck, a little longer at the sides where the lengths fall close."""
    top, bottom = [], []
    for i in range(15):
        x = 474 + 52 * i / 14
        u = (x - 500) / 26
        y = _jaw_floor(x) + 1
        top.append((x, y))
        bottom.append((x, y + 24 + 16 * u * u))
    fade = d.linear([(0, "#2a1018", 0.3), (55, "#2a1018", 0.14), (100, "#2a1018", 0.0)], 0, 0, 0, 100)
    d.shape(top + list(reversed(bottom)), fill=fade)


def hair(style, color):
    """The (back, front) pictures of a hair style in a colour; hair that falls past the jaw
    shades the neck."""
    back, front = STYLES[style](color)
    if back.bbox[3] > 420:
        neck_shadow(front)
    return back, front


# The hair items of the catalogue, in order: style and colour.
ITEMS = [("waves", "#8a5230"), ("sleekBob", "#231a1e"), ("ponyHigh", "#efc46e"), ("curls", "#4a2a1a"),
         ("sideBraid", "#a8482a"), ("messyBun", "#b07a48"), ("pixie", "#e6cf98"), ("lob", "#f2a6c8")]
