"""The shared rig: one body geometry in the 1000 x 2200 model frame that every model set uses.

Every model set is drawn on these contours, and every worn item is fitted to them, so any item
fits any model. Contours are given for the right half of the picture (x >= 500) and mirrored.
"""

from svg import mirror, interp

W, H = 1000, 2200
CX = 500

# Head, right half from the crown to the chin.
HEAD_R = [(500, 88), (550, 94), (586, 121), (602, 164), (605, 210), (600, 254), (587, 292),
          (565, 326), (538, 348), (516, 357), (500, 359)]
EAR_R = [(598, 206), (611, 197), (623, 208), (626, 232), (619, 258), (608, 279), (599, 282), (594, 272)]

NECK_TOP_Y = 330
NECK_R = [(527, 330, "c"), (529, 372), (536, 404)]

# Torso side from the neck base over the shoulder to the top of the thigh.
SHOULDER_R = [(536, 404), (566, 420), (612, 432), (646, 446)]
TORSO_SIDE_R = [(614, 524), (621, 578), (608, 642), (579, 735), (589, 800), (624, 890),
                (630, 960)]
LEG_OUT_R = [(630, 960), (623, 1080), (606, 1250), (586, 1440), (585, 1490), (594, 1610),
             (582, 1770), (563, 1915), (556, 1978)]
FOOT_R = [(556, 1978), (561, 2030), (568, 2078), (564, 2110), (548, 2126), (530, 2121),
          (519, 2094), (515, 2044), (517, 1982)]
LEG_IN_R = [(517, 1982), (513, 1880), (508, 1620), (511, 1480), (511, 1300), (506, 1120),
            (500, 1068)]

ARM_OUT_R = [(630, 437), (657, 448), (673, 476), (679, 545), (683, 640), (688, 745),
             (698, 860), (710, 975)]
HAND_R = [(710, 975), (717, 1010), (721, 1050), (717, 1088), (707, 1113), (696, 1119),
          (688, 1110), (684, 1084), (678, 1062), (672, 1032), (676, 1000), (678, 980)]
ARM_IN_R = [(678, 980), (665, 860), (648, 745), (632, 640), (620, 566), (612, 524),
            (600, 470)]

# Feature positions (left eye etc. are the ones on the left of the picture).
EYE_L = (452, 238)
EYE_R = (548, 238)
EYE_W, EYE_H = 60, 26
BROW_Y = 197
NOSE_TIP = (500, 287)
LIPS = (500, 318)
LIPS_W = 60
CHEEK_L = (438, 284)
CHEEK_R = (562, 284)
EARLOBE_L = (396, 275)
EARLOBE_R = (604, 275)
NECK_BASE = (500, 404)
WRIST_L = (306, 978)
WRIST_R = (694, 978)
FOOT_L = (463, 2060)
FOOT_R_POS = (537, 2060)
WAIST_Y = 735
HIP_Y = 895
CROTCH_Y = 1068
KNEE_Y = 1465
ANKLE_Y = 1978

# Frames of the left-side pieces of the two-sided items, and where their top-left corner goes.
EYE_FRAME = (120, 80)
EYE_FRAME_AT = (EYE_L[0] - 60, EYE_L[1] - 40)
CHEEK_FRAME = (120, 90)
CHEEK_FRAME_AT = (CHEEK_L[0] - 60, CHEEK_L[1] - 45)
EAR_FRAME = (80, 160)
EAR_FRAME_AT = (EARLOBE_L[0] - 40, EARLOBE_L[1] - 24)

# The eye opening inside the eye frame (left piece): outer corner on the left, inner corner on
# the right, towards the nose.
EYE_OUTER = (25, 38)
EYE_INNER = (93, 45)
EYE_UPPER = [(25, 38), (35, 26), (51, 19), (70, 19), (85, 28), (93, 45)]
EYE_LOWER = [(93, 45), (83, 54), (64, 58), (45, 56), (32, 48), (25, 38)]
IRIS_C = (60, 39)
IRIS_R = 17.5


# Jaw and chin per face shape: x offsets of the lower head contour (from y = 254 down to the chin)
# and the chin drop. The crown, temples and ears never move, so hair and earrings fit every face.
JAWS = {
    "oval": ([0, 0, 0, 0, 0], 0),
    "round": ([2, 7, 9, 7, 0], -4),
    "heart": ([0, -4, -8, -7, 0], 3),
    "square": ([3, 8, 6, 2, 0], -2),
    "long": ([-1, -3, -2, 0, 0], 6),
}


def head_r(jaw="oval"):
    dx, drop = JAWS[jaw]
    pts = list(HEAD_R)
    for k, i in enumerate(range(6, 11)):
        x, y = pts[i]
        pts[i] = (x + dx[k], y + drop * (k / 4.0))
    return pts


def full_head(jaw="oval"):
    r = head_r(jaw)
    return r + mirror(r[-2:0:-1])


def ear(left=True):
    return mirror(EAR_R) if left else list(EAR_R)


def torso_half(y):
    """Half width of the torso at y (from the armpit down to the top of the thigh)."""
    return interp(TORSO_SIDE_R, y) - CX


def leg_out(y):
    return interp(LEG_OUT_R, y)


def leg_in(y):
    return interp(list(reversed(LEG_IN_R)), y)


def hand_in(y):
    """Inner edge of the right arm and hand, down to the fingertips."""
    if y <= 980:
        return arm_in(y)
    return interp([(678, 980), (676, 1000), (672, 1032), (678, 1062), (684, 1084), (688, 1110),
                   (696, 1120)], y)


def arm_out(y):
    return interp(ARM_OUT_R, y)


def arm_in(y):
    return interp(list(reversed(ARM_IN_R))[1:], y)


def body_outline():
    """Neck, shoulders, torso and both legs as one closed outline (arms and head apart)."""
    right = [(527, 330, "c")] + NECK_R[1:] + SHOULDER_R[1:] + [(640, 470), (622, 500)] + TORSO_SIDE_R + LEG_OUT_R[1:] + \
        FOOT_R[1:] + LEG_IN_R[1:]
    left = mirror(list(reversed(right)))
    return right + left[1:-1] + [(473, 330, "c")]


def arm(left=False):
    pts = ARM_OUT_R + HAND_R[1:] + ARM_IN_R[1:]
    return mirror(pts) if left else pts


def eye_frame_pos(left=True):
    x, y = EYE_FRAME_AT
    return (x, y) if left else (W - x - EYE_FRAME[0], y)


def rig_manifest():
    """The contents of rig.json."""
    def pair(at, frame):
        return {"frame": {"w": frame[0], "h": frame[1]},
                "left": {"x": at[0], "y": at[1], "flip": False},
                "right": {"x": W - at[0] - frame[0], "y": at[1], "flip": True}}

    eye_piece = pair(EYE_FRAME_AT, EYE_FRAME)
    return {
        "frame": {"w": W, "h": H},
        "note": ("Model-frame pixels. 'left' is the piece on the left of the picture (the "
                 "model's right side); the right piece is the same picture mirrored "
                 "horizontally and placed at 'right'."),
        "points": {
            "eyeLeft": list(EYE_L), "eyeRight": list(EYE_R),
            "browLeft": [EYE_L[0], BROW_Y], "browRight": [EYE_R[0], BROW_Y],
            "cheekLeft": list(CHEEK_L), "cheekRight": list(CHEEK_R),
            "earLeft": list(EARLOBE_L), "earRight": list(EARLOBE_R),
            "nose": list(NOSE_TIP), "lips": list(LIPS), "neck": list(NECK_BASE),
            "wristLeft": list(WRIST_L), "wristRight": list(WRIST_R),
            "footLeft": list(FOOT_L), "footRight": list(FOOT_R_POS),
            "waist": [CX, WAIST_Y], "hip": [CX, HIP_Y],
        },
        "twoSided": {
            "eyeShadow": eye_piece,
            "eyelashes": eye_piece,
            "lens": eye_piece,
            "blush": pair(CHEEK_FRAME_AT, CHEEK_FRAME),
            "earrings": pair(EAR_FRAME_AT, EAR_FRAME),
        },
    }
