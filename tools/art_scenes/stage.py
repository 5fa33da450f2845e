"""The runway stage every match background shares: floor, runway, spotlights and vignette.

Two models stand side by side on the runway, their feet around y 1700 and centred near x 330
and x 750, so the backdrops keep their busy parts to the edges and the top.
"""

from svg import light, INK
import props

W, H = 1080, 1920
VP = (540, 700)
FLOOR = 1260


def persp_x(xb, y):
    """x on the line from the vanishing point to (xb, H) at height y."""
    return VP[0] + (xb - VP[0]) * (y - VP[1]) / float(H - VP[1])


def depth_rows(n, y0=FLOOR, y1=H):
    rows = []
    zmax = (H - VP[1]) / float(y0 - VP[1])
    for i in range(n + 1):
        z = 1 + (zmax - 1) * (i / float(n)) ** 1.0
        rows.append(VP[1] + (H - VP[1]) / z)
    return rows


def floor(s, c_far, c_near, y0=FLOOR):
    s.rect(0, y0, W, H - y0, fill=s.vg(c_far, c_near))
    s.rect(0, y0, W, 6, fill="#ffffff", opacity=0.35)


def runway(s, c_far, c_near, edge, xb0=110, xb1=970, y0=FLOOR, lights=True, edge_w=14, stripes=None):
    xa0, xa1 = persp_x(xb0, y0), persp_x(xb1, y0)
    s.poly([(xa0, y0), (xa1, y0), (xb1, H), (xb0, H)], fill=s.vg(c_far, c_near))
    if stripes:
        rows = depth_rows(stripes)
        for i in range(0, len(rows) - 1, 2):
            ya, yb = rows[i + 1], rows[i]
            s.poly([(persp_x(xb0, ya), ya), (persp_x(xb1, ya), ya), (persp_x(xb1, yb), yb), (persp_x(xb0, yb), yb)],
                   fill="#ffffff", opacity=0.12)
    for xb, sgn in ((xb0, -1), (xb1, 1)):
        xa = persp_x(xb, y0)
        s.poly([(xa, y0), (xa + sgn * edge_w * 0.45, y0), (xb + sgn * edge_w, H), (xb, H)], fill=s.vg(light(edge, 0.2), edge))
    if lights:
        rows = depth_rows(9)
        for y in rows[1:]:
            for xb in (xb0, xb1):
                x = persp_x(xb, y)
                k = (y - VP[1]) / float(H - VP[1])
                props.glow(s, x, y, 34 * k, "#fff6c8", 0.9)
                s.circle(x, y, 6 * k + 1, fill="#ffffff")
    # sheen down the middle of the runway
    s.poly([(540 - 40, y0), (540 + 40, y0), (540 + 200, H), (540 - 200, H)], fill=s.vg("#ffffff", "#ffffff"), opacity=0.08)


def spotlights(s, col="#ffffff", op=0.28, targets=((330, 1700), (750, 1700)), sources=((140, -40), (940, -40))):
    for (sx, sy), (tx, ty) in zip(sources, targets):
        s.poly([(sx - 30, sy), (sx + 30, sy), (tx + 240, ty), (tx - 240, ty)],
               fill=s.lin([(0, col, op), (0.7, col, op * 0.35), (1, col, 0)]))
        s.ellipse(tx, ty, 250, 60, fill=s.rad([(0, col, op * 1.6), (1, col, 0)]))


def centre_glow(s, col="#ffffff", op=0.35, cy=1000, r=620):
    s.circle(540, cy, r, fill=s.rad([(0, col, op), (0.6, col, op * 0.4), (1, col, 0)]))


def vignette(s, op=0.3):
    s.rect(0, 0, W, H, fill=s.rad([(0, INK, 0), (0.7, INK, 0), (1, INK, op)], 0.5, 0.5, 0.75))


def sky(s, stops, y1=H):
    s.rect(0, 0, W, y1, fill=s.lin(stops))
