"""The ball: where its 46 paintable regions lie, its growth pictures, its worn parts.

Ball units: radius 100 around the ball's origin, y down. The layout rests on two lines:
the helmet line (y 5): the helmet, the beanie and the ghost top cover what lies above it;
and strap b, which ties the ball like a parcel: a belt of two stripes (the upper stripe from
y -30 to 5, the lower from 5 to 45) and a band down the front over the strap's place.
Every region named ...2 lies above the helmet line and its plain twin below it, so the feet,
which hold the ball higher in the pot, keep the ...2 regions out of the paint first.
"""

import math

from vec import (Shape, Group, circle_pts, ellipse_pts, rect_pts, round_rect_pts, star_pts,
                 smooth_closed, smooth_open, arc_pts, tf, tf_pts, with_opacity, clip_convex,
                 clip_half, clip_items_half, clip_items_convex, above_line, outside_band,
                 scatter_inside, seeded, point_in)

R = 100.0
PAINT = '#ff00ff'
OUT = '#343b48'      # soft outline
SW = 3.0
HELMET_LINE = 5.0
BELT_TOP, BELT_MID, BELT_BOT = -30.0, 5.0, 45.0
CAP_LINE = -30.0

DISC = circle_pts(0, 0, R, 160)


def curve_y(y0, x, bulge=7.0):
    """A line of latitude seen a little from above: it dips in the middle."""
    return y0 + bulge * (1 - (x / R) ** 2)


def _above(y0):
    xs = [-130 + 260 * i / 64 for i in range(65)]
    return [(x, curve_y(y0, x)) for x in xs] + [(130, -140), (-130, -140)]


def _below(y0):
    xs = [130 - 260 * i / 64 for i in range(65)]
    return [(x, curve_y(y0, x)) for x in xs] + [(-130, 140), (130, 140)][::-1][::-1]


def _below_poly(y0):
    xs = [-130 + 260 * i / 64 for i in range(65)]
    return [(x, curve_y(y0, x)) for x in xs] + [(130, 140), (-130, 140)]


def _band_poly(y0, y1):
    xs = [-130 + 260 * i / 64 for i in range(65)]
    top = [(x, curve_y(y0, x)) for x in xs]
    bot = [(x, curve_y(y1, x)) for x in reversed(xs)]
    return top + bot


def on_ball(poly):
    return clip_convex(poly, DISC)


def cap(y0):
    return on_ball(_above(y0))


def band(y0, y1):
    return on_ball(_band_poly(y0, y1))


def below(y0):
    return on_ball(_below_poly(y0))


COLUMN = rect_pts(-15, -140, 15, 140)           # the strap's vertical band
SASH_ANGLE = 38.0                                # strap v runs from upper left to lower right
SASH = tf_pts(rect_pts(-15, -150, 15, 150), rot=-SASH_ANGLE)


def _and(subject, *convex):
    p = subject
    for c in convex:
        p = clip_convex(p, c)
        if len(p) < 3:
            return []
    return p


def _circle(cx, cy, r):
    return on_ball(circle_pts(cx, cy, r))


ROW2, ROW1 = -14.0, 26.0      # the two rows of features
SIDE = 34.0                   # features left and right of the middle

# region name -> list of polygons
REGIONS = {
    'b1': [DISC],
    'b2': [cap(CAP_LINE)],
    'riembband2': [band(BELT_TOP, BELT_MID)],
    'riembband': [band(BELT_MID, BELT_BOT)],
    'riemband2': [_and(_above(HELMET_LINE), COLUMN, DISC)],
    'riemband': [_and(_below_poly(HELMET_LINE), COLUMN, DISC)],
    'riemvband2': [_and(SASH, cap(BELT_TOP))],
    'riemvband': [_and(_below_poly(BELT_BOT), SASH, DISC)],
    'riemyband2': [_and(_band_poly(BELT_TOP, BELT_MID), SASH, DISC)],
    'riemyband': [_and(_band_poly(BELT_MID, BELT_BOT), SASH, DISC)],
    'riemxband2': [_and(_above(HELMET_LINE), SASH, COLUMN, DISC)],
    'riemxband': [_and(_below_poly(HELMET_LINE), SASH, COLUMN, DISC)],
    'flipl': [_and(circle_pts(-104, -20, 42), DISC)],
    'flipr': [_and(circle_pts(104, -20, 42), DISC)],
    'fliponderl': [_and(circle_pts(-92, 58, 36), DISC)],
    'fliponderr': [_and(circle_pts(92, 58, 36), DISC)],
    'stip1': [circle_pts(-28, 22, 9)],
    'stip2': [circle_pts(-28, -23, 9)],
    'stip1b': [circle_pts(28, 22, 9)],
    'stip2b': [circle_pts(28, -23, 9)],
    'oog': [ellipse_pts(-SIDE, ROW1, 14, 16), ellipse_pts(SIDE, ROW1, 14, 16)],
    'oog2': [ellipse_pts(-SIDE, ROW2, 14, 16), ellipse_pts(SIDE, ROW2, 14, 16)],
    'oogl': [ellipse_pts(-SIDE, ROW1, 14, 16)],
    'oogr': [ellipse_pts(SIDE, ROW1, 14, 16)],
    'oogmini': [circle_pts(-SIDE, ROW1, 8), circle_pts(SIDE, ROW1, 8)],
    'oogmini2': [circle_pts(-SIDE, ROW2, 8), circle_pts(SIDE, ROW2, 8)],
    'oogminil': [circle_pts(-SIDE, ROW1, 8)],
    'oogminir': [circle_pts(SIDE, ROW1, 8)],
    'oogminil2': [circle_pts(-SIDE, ROW2, 8)],
    'oogminir2': [circle_pts(SIDE, ROW2, 8)],
    'oogbig': [circle_pts(0, 64, 17)],
    'oogbig2': [circle_pts(0, -60, 17)],
    'oogbig3': [circle_pts(0, ROW1, 15)],
    'oogbig4': [circle_pts(0, ROW2, 15)],
    'hol': [circle_pts(-66, ROW2, 11)],
    'hol2': [circle_pts(38, -58, 11)],
    'holbottom': [circle_pts(-66, ROW1, 11)],
    'holbottom2': [circle_pts(-40, 66, 11)],
    'holl': [circle_pts(-SIDE, ROW2, 11)],
    'holm': [circle_pts(0, ROW2, 11)],
    'holr': [circle_pts(SIDE, ROW2, 11)],
    'holbottoml': [circle_pts(-SIDE, ROW1, 11)],
    'holbottomm': [circle_pts(0, ROW1, 11)],
    'holbottomr': [circle_pts(SIDE, ROW1, 11)],
    'holoog': [circle_pts(SIDE, ROW2, 11)],
    'holoogbottom': [circle_pts(SIDE, ROW1, 11)],
}

# Drawing order on the ball: the body, the belt, the straps' bands, the flaps, then the small
# features on top.
REGION_ORDER = [
    'b1', 'b2', 'riembband2', 'riembband', 'riemband2', 'riemband', 'riemvband2', 'riemvband',
    'riemyband2', 'riemyband', 'riemxband2', 'riemxband', 'flipl', 'flipr', 'fliponderl',
    'fliponderr', 'stip1', 'stip2', 'stip1b', 'stip2b', 'oog', 'oog2', 'oogl', 'oogr', 'oogmini',
    'oogmini2', 'oogminil', 'oogminir', 'oogminil2', 'oogminir2', 'oogbig', 'oogbig2', 'oogbig3',
    'oogbig4', 'hol', 'hol2', 'holbottom', 'holbottom2', 'holl', 'holm', 'holr', 'holbottoml',
    'holbottomm', 'holbottomr', 'holoog', 'holoogbottom',
]
assert sorted(REGION_ORDER) == sorted(REGIONS) and len(REGIONS) == 46

EYES = {'oog', 'oog2', 'oogl', 'oogr', 'oogmini', 'oogmini2', 'oogminil', 'oogminir', 'oogminil2',
        'oogminir2', 'oogbig', 'oogbig2', 'oogbig3', 'oogbig4'}
HOLES = {'hol', 'hol2', 'holbottom', 'holbottom2', 'holl', 'holm', 'holr', 'holbottoml',
         'holbottomm', 'holbottomr', 'holoog', 'holoogbottom'}
INK = '#1d2330'


def _eye_details(name, polys):
    """A pupil and a glint: fixed ink and white over the painted eye."""
    out = []
    for p in polys:
        xs = [q[0] for q in p]
        ys = [q[1] for q in p]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        r = (max(xs) - min(xs)) / 2
        if name.startswith('oogbig'):
            out.append(Shape(circle_pts(cx + 1, cy + 2, r * 0.42), fill=INK))
            out.append(Shape(circle_pts(cx - r * 0.3, cy - r * 0.32, r * 0.2), fill='#ffffff', opacity=0.9))
        elif name.startswith('oogmini'):
            out.append(Shape(circle_pts(cx + 1, cy + 1, r * 0.42), fill=INK))
            out.append(Shape(circle_pts(cx - r * 0.35, cy - r * 0.35, r * 0.24), fill='#ffffff', opacity=0.9))
        else:
            out.append(Shape(circle_pts(cx + 1, cy + 3, r * 0.3), fill=INK))
            out.append(Shape(circle_pts(cx - r * 0.38, cy - r * 0.4, r * 0.2), fill='#ffffff', opacity=0.85))
    return out


def _hole_details(name, polys):
    if name in ('holbottoml', 'holbottomr'):
        return []  # the inside of these two is their shape child `hol`
    out = []
    for p in polys:
        xs = [q[0] for q in p]
        ys = [q[1] for q in p]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        out.append(Shape(circle_pts(cx, cy + 1, 6), fill=INK, opacity=0.8))
        if name in ('holoog', 'holoogbottom'):
            out.append(Shape(circle_pts(cx - 2, cy - 1, 1.8), fill='#ffffff', opacity=0.9))
            out.append(Shape(circle_pts(cx + 2.5, cy - 1, 1.8), fill='#ffffff', opacity=0.9))
    return out


def _raw_group(name, polys):
    rng = seeded(name + 'raw')
    area = sum(abs(_area(p)) for p in polys)
    n = max(3, min(70, int(area / 160)))
    dots = scatter_inside(polys, rng, n, 0.8, 2.2, margin=2.5)
    items = []
    for i, (x, y, r) in enumerate(dots):
        items.append(Shape(circle_pts(x, y, r, 10), fill='#6b5d45' if i % 3 else '#ffffff',
                           opacity=0.16 if i % 3 else 0.35))
    return Group('raw', items)


def _burnt_group(name, polys):
    rng = seeded(name + 'burnt')
    area = sum(abs(_area(p)) for p in polys)
    n = max(2, min(14, int(area / 1400)))
    blots = scatter_inside(polys, rng, n, 2.5, 11, margin=2.0)
    items = []
    for x, y, r in blots:
        ctrl = [(x + r * (0.7 + 0.5 * rng.random()) * math.cos(a), y + r * (0.7 + 0.5 * rng.random()) * math.sin(a))
                for a in [2 * math.pi * k / 7 for k in range(7)]]
        blob = smooth_closed(ctrl, 5)
        ok = all(point_in(p, *q) for q in blob for p in polys[:1]) if len(polys) == 1 else True
        if not ok:
            blob = circle_pts(x, y, r * 0.8, 14)
        items.append(Shape(blob, fill='#120c08', opacity=0.55))
        items.append(Shape(circle_pts(x - r * 0.2, y - r * 0.2, r * 0.35, 10), fill='#3a2418', opacity=0.5))
    # a few smudges of soot
    for x, y, r in scatter_inside(polys, rng, max(2, n), 1.2, 3.5, margin=2):
        items.append(Shape(circle_pts(x, y, r, 10), fill='#000000', opacity=0.35))
    # pale ash and a few glowing embers, so burnt dark paint still reads as burnt
    for i, (x, y, r) in enumerate(scatter_inside(polys, rng, max(2, 2 * n + 2), 1.4, 3.0, margin=2)):
        if i % 3 == 2:
            items.append(Shape(circle_pts(x, y, r * 0.8, 10), fill='#ff8a50', opacity=0.7))
        else:
            items.append(Shape(circle_pts(x, y, r, 10), fill='#d7ccc8', opacity=0.45))
    return Group('burnt', items)


def _variant_group(name, polys):
    """Bold polka dots, in white with an ink ring, so they read on every colour."""
    items = []
    area = sum(abs(_area(p)) for p in polys)
    step = 26 if area > 4000 else 12
    rdot = 6.5 if area > 4000 else 3.0
    for p in polys:
        xs = [q[0] for q in p]
        ys = [q[1] for q in p]
        y = min(ys) + step / 2
        row = 0
        found = False
        while y < max(ys):
            x = min(xs) + (step / 2 if row % 2 else step) - step / 2
            while x < max(xs) + step:
                if point_in(p, x, y):
                    from vec import edge_dist
                    d = edge_dist(p, x, y)
                    if d > 1.5:
                        r = min(rdot, d - 1.5)
                        if r > 1.2:
                            items.append(Shape(circle_pts(x, y, r, 14), fill='#ffffff', stroke=INK,
                                               sw=1.2, opacity=0.8))
                            found = True
                x += step
            y += step * 0.87
            row += 1
        if not found:
            xs0 = sum(xs) / len(xs)
            ys0 = sum(ys) / len(ys)
            items.append(Shape(circle_pts(xs0, ys0, 2.5, 12), fill='#ffffff', stroke=INK, sw=1.0, opacity=0.85))
    return Group('variant', items)


def _area(p):
    return 0.5 * sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p)))


LIT = (-12.0, -16.0, R - 2.0)     # the lit disc: what lies outside it is the shaded rim


def _rim_quads():
    """The thin band of reflected light along the shaded lower right edge, as small convex
    pieces (so any region can be cut to it)."""
    out = []
    n = 24
    for i in range(n):
        a0, a1 = -5 + 125 * i / n, -5 + 125 * (i + 1) / n
        ro, ri = R - 3.2, R - 7.5
        taper = math.sin(math.pi * (i + 0.5) / n)
        ri = ro - (ro - ri) * (0.3 + 0.7 * taper)
        quad = [(ro * math.cos(math.radians(a)), ro * math.sin(math.radians(a))) for a in (a0, a1)] + \
               [(ri * math.cos(math.radians(a)), ri * math.sin(math.radians(a))) for a in (a1, a0)]
        out.append(quad)
    return out


RIM_QUADS = _rim_quads()


def ball_light(p):
    """The ball's light on one region (whatever its colour): the shaded rim on the lower
    right, a thin reflected light along its edge, and the shine on the upper left."""
    out = []
    lit = clip_convex(p, circle_pts(*LIT, 120))
    if abs(_area(p)) - abs(_area(lit)) > 4:
        out.append(Shape(p, fill='#0b0e14', opacity=0.16, holes=[lit] if len(lit) >= 3 else []))
    for q in RIM_QUADS:
        piece = clip_convex(p, q)
        if len(piece) >= 3:
            out.append(Shape(piece, fill='#ffffff', opacity=0.16))
    out += shine(p)
    return out


def on_ball_light(items):
    """The ball's light on what lies on it: each plain filled shape darkens where it passes
    outside the lit disc, as the ball's own regions do."""
    out = []
    disc = circle_pts(*LIT, 120)
    for it in items:
        out.append(it)
        if isinstance(it, Group) or not it.closed or not it.fill or it.holes or it.opacity < 0.99:
            continue
        lit = clip_convex(it.pts, disc)
        if abs(_area(it.pts)) - (abs(_area(lit)) if len(lit) >= 3 else 0) > 4:
            out.append(Shape(it.pts, fill='#0b0e14', opacity=0.16, holes=[lit] if len(lit) >= 3 else []))
    return out


def region_art(name):
    polys = [p for p in REGIONS[name] if len(p) >= 3]
    sw = SW if name == 'b1' else 2.4
    # a faint light edge round the outline (outside it: the fill covers its inner half), so
    # regions and their features read on dark paint
    items = [Shape(p, stroke='#ffffff', sw=sw + 3.2, opacity=0.13) for p in polys]
    items += [Shape(p, fill=PAINT) for p in polys]
    if name not in EYES and name not in HOLES:
        for p in polys:
            items += ball_light(p)
    else:
        for p in polys:
            items += shine(p)
    for p in polys:
        items.append(Shape(p, stroke=OUT, sw=sw))
    items.append(_raw_group(name, polys))
    items.append(_burnt_group(name, polys))
    items.append(_variant_group(name, polys))
    if name in EYES:
        items += _eye_details(name, polys)
    if name in HOLES:
        items += _hole_details(name, polys)
    return items


def shine(poly):
    out = []
    for pts, op in ((ellipse_pts(-46, -58, 22, 12, rot=-38), 0.26), (circle_pts(-60, -66, 4.5), 0.45)):
        p = clip_convex(poly, pts)
        if len(p) >= 3:
            out.append(Shape(p, fill='#ffffff', opacity=op))
    return out


def _shade_crescent():
    """The lower right rim of the ball, a little darker."""
    outer = arc_pts(0, 0, R - 1.5, -20, 200, 60)
    inner = arc_pts(-10, -14, R - 1.5, 200, -20, 60)
    pts = outer + inner
    return [p for p in pts if p[0] ** 2 + p[1] ** 2 <= (R + 0.5) ** 2] or outer


# --- shape children -----------------------------------------------------------------------

def ripple(y, x0, x1, amp=2.2, wave=14):
    pts = []
    n = int((x1 - x0) / 2) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + amp * math.sin(2 * math.pi * (x - x0) / wave)))
    return pts


def paint_line(y, x0, x1):
    """Where the paint meets what sticks out of it: a bright wavy line with drops."""
    items = [Shape(ripple(y, x0, x1), stroke='#ffffff', sw=3.2, opacity=0.75, closed=False),
             Shape(ripple(y + 3, x0 + 6, x1 - 6, 1.5, 10), stroke='#ffffff', sw=1.4, opacity=0.45, closed=False)]
    for k, x in enumerate((x0 + 0.2 * (x1 - x0), x0 + 0.55 * (x1 - x0), x0 + 0.85 * (x1 - x0))):
        items.append(Shape(circle_pts(x, y - 6 - 3 * (k % 2), 1.8), fill='#ffffff', opacity=0.7))
    return items


def vorm_frames():
    """b2.vorm.vorm: 1 nothing over the cap; 2 the cap sunk to the lowest feet stage."""
    x = math.sqrt(R * R - (CAP_LINE + 6) ** 2) - 8
    return {1: [], 2: paint_line(CAP_LINE + 2, -x, x)}


def oogbig2_oog_frames():
    return {1: [], 2: paint_line(-56, -17, 17)}


def hol_frames(cx, cy, side):
    """The inside of a lower hole: 1 open; 2 plugged by its own side's glove alone (half);
    3 held shut by both gloves."""
    glove = '#f6f1e7'
    f1 = [Shape(circle_pts(cx, cy + 1, 6), fill=INK, opacity=0.8)]
    f2 = [Shape(circle_pts(cx, cy + 1, 6), fill=INK, opacity=0.8),
          Shape(ellipse_pts(cx + (-3 if side == 'l' else 3), cy - 1, 6, 8), fill=glove, stroke=OUT, sw=1.6)]
    f3 = [Shape(circle_pts(cx, cy, 9), fill=glove, stroke=OUT, sw=1.8),
          Shape([(cx - 5, cy), (cx + 5, cy)], stroke=OUT, sw=1.2, closed=False, opacity=0.7)]
    return {1: f1, 2: f2, 3: f3}


# --- growth -------------------------------------------------------------------------------

GRASS = ['#7cc443', '#5fae36', '#3f8f2a']   # stages 2, 3, 4
SOIL = '#8a5a35'


def zone_polys(zone):
    return {
        'all': [DISC],
        'top': [cap(HELMET_LINE)],
        'bottom': [below(HELMET_LINE)],
        'top45': [cap(BELT_TOP)],
        'bottom45': [below(BELT_BOT)],
        'b': [band(BELT_MID, BELT_BOT)],
        'b2': [band(BELT_TOP, BELT_MID)],
    }[zone]


def seeds(zone, key):
    rng = seeded('seed' + zone + key)
    polys = zone_polys(zone)
    items = []
    for x, y, r in scatter_inside(polys, rng, 40 if zone == 'all' else 22, 2.2, 2.6, margin=3):
        a = rng.uniform(0, 180)
        items.append(Shape(ellipse_pts(x, y, 3.0, 1.8, 10, rot=a), fill=SOIL, stroke='#5b3920', sw=0.8))
    return items


def grass(zone, stage):
    """Grass over a zone: a green coat and tufts along its edge, taller with the stage."""
    polys = zone_polys(zone)
    col = GRASS[stage - 2]
    h = {2: 7, 3: 12, 4: 18}[stage]
    items = []
    disc = circle_pts(*LIT, 120)
    for p in polys:
        items.append(Shape(p, fill=col, stroke='#2f6b22', sw=2.0, opacity=0.92))
        # the ball's light on the coat: shaded round the lower right, a soft shine
        lit = clip_convex(p, disc)
        if abs(_area(p)) - (abs(_area(lit)) if len(lit) >= 3 else 0) > 4:
            items.append(Shape(p, fill='#0b0e14', opacity=0.18, holes=[lit] if len(lit) >= 3 else []))
        items += [sh.copy(opacity=sh.opacity * 0.6) for sh in shine(p)]
    rng = seeded('grass' + zone + str(stage))
    # blades standing out of the ball's rim where the zone meets it
    for a in range(0, 360, 9):
        ang = math.radians(a + rng.uniform(-2, 2))
        x, y = R * math.cos(ang), R * math.sin(ang)
        if not any(point_in(p, x * 0.97, y * 0.97) for p in polys):
            continue
        nx, ny = math.cos(ang), math.sin(ang)
        tx, ty = -ny, nx
        hh = h * rng.uniform(0.8, 1.15)
        tip = (x + nx * hh + tx * rng.uniform(-3, 3), y + ny * hh + ty * rng.uniform(-3, 3))
        items.append(Shape([(x - tx * 3.2 - nx * 2, y - ty * 3.2 - ny * 2), tip,
                            (x + tx * 3.2 - nx * 2, y + ty * 3.2 - ny * 2)],
                           fill=col, stroke='#2f6b22', sw=1.2))
    # short strokes on the coat
    for x, y, r in scatter_inside(polys, rng, 26 if zone == 'all' else 14, 2, 3, margin=4):
        items.append(Shape([(x - 2, y + 3), (x, y - 2 - stage), (x + 2, y + 3)], stroke='#2f6b22',
                           sw=1.2, closed=False, opacity=0.7))
    return items


WHITE_SPOTS = [(-46, -52), (44, -44), (-52, 48), (46, 56)]
BLUE_SPOTS = [(0, -72), (-70, 2), (70, 6), (4, 74)]


def flower_patch(cx, cy, stage, petal):
    items = []
    rng = seeded('fl%d%d' % (cx, cy))
    spots = [(cx, cy), (cx - 13, cy + 7), (cx + 12, cy + 8)]
    for k, (x, y) in enumerate(spots):
        if stage == 1:
            items.append(Shape([(x, y + 4), (x, y - 4)], stroke='#3f8f2a', sw=2.0, closed=False))
            items.append(Shape(ellipse_pts(x - 3, y - 4, 3.4, 1.8, 10, rot=-30), fill='#7cc443', stroke='#2f6b22', sw=0.8))
            items.append(Shape(ellipse_pts(x + 3, y - 5, 3.4, 1.8, 10, rot=30), fill='#7cc443', stroke='#2f6b22', sw=0.8))
        elif stage == 2:
            items.append(Shape([(x, y + 5), (x, y - 3)], stroke='#3f8f2a', sw=2.0, closed=False))
            items.append(Shape(ellipse_pts(x, y - 6, 3.6, 5, 14), fill=petal, stroke=OUT, sw=1.2))
            items.append(Shape(ellipse_pts(x - 4, y + 1, 3.2, 1.6, 10, rot=-30), fill='#7cc443', stroke='#2f6b22', sw=0.8))
        else:
            r = 7.5 if k == 0 else 6
            for j in range(5):
                a = math.radians(j * 72 + rng.uniform(-6, 6) - 90)
                items.append(Shape(circle_pts(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, 14),
                                   fill=petal, stroke=OUT, sw=1.1))
            items.append(Shape(circle_pts(x, y, r * 0.36, 12), fill='#fdd835', stroke='#b08a10', sw=0.9))
    return items


# --- worn parts ---------------------------------------------------------------------------

# Where the paint stands on the ball while it is dipped, for the submerged pictures: on the
# feet, below row 1 at stage 1, between the rows at stage 2, at the cap at stage 3 (what the
# game shows and hides of the regions at each stage).
PAINT_STAGE = {1: BELT_BOT, 2: HELMET_LINE, 3: CAP_LINE}   # feet stage 1-3
PAINT_HELMET = 23.0
PAINT_TILT = 15.5                           # one hand: the ball turned by 45 degrees
PAINT_SPIDER = -46.0


def tilt_keep(items, side):
    """What stays out of the paint when one hand turns the ball (in the ball's own units):
    the left hand turns it clockwise and keeps its upper left half dry, the right hand the
    upper right half."""
    k = PAINT_TILT / math.cos(math.radians(45))
    if side == 'l':   # keep x + y < -k... measured along the turned vertical
        return clip_items_half(items, 0.7071, 0.7071, PAINT_TILT)
    return clip_items_half(items, -0.7071, 0.7071, PAINT_TILT)


def helm_art():
    """The helmet, drawn 1/0.57 the size it shows at, as the game scales it to 0.57 on the ball
    (0.61 in the garden levels)."""
    k = 1 / 0.57
    shell = [(x * 1.0, y) for x, y in arc_pts(0, HELMET_LINE + 4, 106, 180, 360, 60)]
    shell = [(-108, HELMET_LINE + 8)] + shell + [(108, HELMET_LINE + 8)]
    items = [Shape(shell, fill='#ef5350', stroke=OUT, sw=3.4)]
    items.append(Shape(round_rect_pts(-112, HELMET_LINE - 2, 112, HELMET_LINE + 12, 6), fill='#c62828', stroke=OUT, sw=3))
    items.append(Shape(smooth_closed([(-14, -100), (14, -100), (16, -20), (-16, -20)], 6), fill='#fafafa', stroke=OUT, sw=2.2, opacity=0.95))
    shade = clip_convex(arc_pts(0, HELMET_LINE + 4, 105, 180, 360, 60), circle_pts(-18, -22, 104, 90))
    items.insert(1, Shape(shell[1:-1], fill='#c62828', opacity=0.55,
                          holes=[shade[::-1]] if len(shade) >= 3 else []))
    items.append(Shape(ellipse_pts(-52, -52, 20, 11, rot=-40), fill='#ffffff', opacity=0.4))
    items.append(Shape(circle_pts(-66, -66, 5), fill='#ffffff', opacity=0.5))
    for x in (-90, -60, 60, 90):
        items.append(Shape(circle_pts(x, HELMET_LINE + 5, 3.2), fill='#ffcdd2', stroke=OUT, sw=1.4))
    return tf(items, sx=k, sy=k)


def spider(cx, cy, big, up=False):
    """A friendly spider: a round furry body, eight bent legs with
    round feet, big eyes and rosy cheeks. Its legs carry a faint light edge, so they read on
    dark paint too."""
    body_rx, body_ry = (46, 30) if big else (20, 30)
    col, leg = '#5d4037', '#8d6e63'
    items = []
    legs = []
    for side in (-1, 1):
        for i in range(4):
            ty = cy - body_ry * 0.6 + i * body_ry * 0.4
            sx = cx + side * body_rx * 0.8
            knee = (sx + side * 16, ty - 12 + (6 if up else 0) - i * 2)
            foot = (sx + side * 26, ty + 6 + i * 3 - (12 if up else 0))
            legs.append(smooth_open([(sx, ty), knee, foot], 4))
    for l in legs:
        items.append(Shape(l, stroke='#ffffff', sw=7, closed=False, opacity=0.12))
    for l in legs:
        items.append(Shape(l, stroke=OUT, sw=5, closed=False))
    for l in legs:
        items.append(Shape(l, stroke=leg, sw=2.2, closed=False))
        items.append(Shape(circle_pts(l[-1][0], l[-1][1], 2.6, 10), fill=leg, stroke=OUT, sw=1.2))
    items.append(Shape(ellipse_pts(cx, cy, body_rx + 2, body_ry + 2), stroke='#ffffff', sw=3, opacity=0.14))
    items.append(Shape(ellipse_pts(cx, cy, body_rx, body_ry), fill=col, stroke=OUT, sw=2.6))
    # fur at the rim
    for k in range(18):
        a = math.radians(k * 20 + 10)
        x, y = cx + body_rx * math.cos(a), cy + body_ry * math.sin(a)
        items.append(Shape([(x, y), (x + 3.5 * math.cos(a + 0.5), y + 3.5 * math.sin(a + 0.5))], stroke=OUT, sw=1.6,
                           closed=False))
    items.append(Shape(ellipse_pts(cx - body_rx * 0.4, cy - body_ry * 0.55, body_rx * 0.26, body_ry * 0.14, rot=-20),
                       fill='#ffffff', opacity=0.28))
    ey = cy - body_ry * 0.42
    for s_ in (-1, 1):
        items.append(Shape(circle_pts(cx + s_ * 6.5, ey, 5.6), fill='#ffffff', stroke=OUT, sw=1.3))
        items.append(Shape(circle_pts(cx + s_ * 6.5, ey - (1.5 if up else -1), 2.8), fill=INK))
        items.append(Shape(circle_pts(cx + s_ * 6.5 - 1, ey - (2.6 if up else 0.2), 1), fill='#ffffff'))
        items.append(Shape(ellipse_pts(cx + s_ * 12.5, ey + 7, 3.4, 2, 12), fill='#f48fb1', opacity=0.6))
    if up:  # a little worried mouth while it climbs out of the paint
        items.append(Shape(circle_pts(cx, ey + 10, 3), fill=INK))
    else:
        items.append(Shape(arc_pts(cx, ey + 6, 4.5, 20, 160, 10), stroke=INK, sw=1.6, closed=False))
    return items


def spin_frames(big):
    cx = 0 if big else -28
    normal = spider(cx, -1, big)
    climb = spider(cx * 0.5, -86, big, up=True)
    climb_helm = spider(cx * 0.5, -104, big, up=True)
    return {1: normal, 2: normal, 3: climb, 4: normal, 5: climb_helm}


def lenses(kind):
    """Lens frames for the two kinds of glasses; bril reaches over both rows of eyes."""
    items = []
    if kind == 'bril':
        frame, glass = '#283593', '#bbdefb'
        for s in (-1, 1):
            x = s * SIDE
            for y in (ROW2, ROW1):
                items.append(Shape(circle_pts(x, y, 19), fill=glass, stroke=frame, sw=4.2, opacity=0.92))
            items.append(Shape([(x, ROW2 + 17), (x, ROW1 - 17)], stroke=frame, sw=4, closed=False))
            items.append(Shape([(x + s * 19, (ROW2 + ROW1) / 2 - 14), (x + s * 44, (ROW2 + ROW1) / 2 - 20)], stroke=frame, sw=4, closed=False))
        items.append(Shape(arc_pts(0, ROW2 + 2, 15, 200, 340, 12), stroke=frame, sw=4, closed=False))
        items.append(Shape(arc_pts(0, ROW1 + 2, 15, 200, 340, 12), stroke=frame, sw=4, closed=False))
        for s in (-1, 1):
            for y in (ROW2, ROW1):
                items.append(Shape([(s * SIDE - 9, y - 6), (s * SIDE - 3, y - 12)], stroke='#ffffff', sw=2.4, closed=False, opacity=0.8))
    else:
        frame, glass = '#6d4c41', '#37474f'
        for s in (-1, 1):
            x = s * SIDE
            for y in (ROW2, ROW1):
                items.append(Shape(circle_pts(x, y, 10.5), fill=glass, stroke=frame, sw=3.0, opacity=0.95))
                items.append(Shape(circle_pts(x - 3.5, y - 3.5, 2.2), fill='#ffffff', opacity=0.8))
            items.append(Shape([(x, ROW2 + 10), (x, ROW1 - 10)], stroke=frame, sw=2.6, closed=False))
        items.append(Shape(arc_pts(0, ROW2 + 2, SIDE - 10.5, 195, 345, 16), stroke=frame, sw=2.6, closed=False))
        items.append(Shape(arc_pts(0, ROW1 + 2, SIDE - 10.5, 195, 345, 16), stroke=frame, sw=2.6, closed=False))
    return items


def glasses_frames(kind, front=False):
    g = lenses(kind)
    if front:  # the front form wears a small shine so it reads as lying over the other tool
        g = g + [Shape([(-SIDE - 6, ROW2 - 15), (SIDE + 6, ROW2 - 15)], stroke='#ffffff', sw=1.2, closed=False, opacity=0.0)]
    f = {
        1: g,
        3: above_line(g, PAINT_STAGE[2]),
        4: tilt_keep(g, 'l'),
        5: tilt_keep(g, 'r'),
        6: with_opacity(g, 0.45),
    }
    # 2: strap v lies over the small glasses: leave a gap where it runs
    a, b = math.cos(math.radians(SASH_ANGLE)), math.sin(math.radians(SASH_ANGLE))
    f[2] = outside_band(g, a, b, -18, 18)
    return f


def strap_v(y_gap=None):
    pts = tf_pts(rect_pts(-17, -108, 17, 108), rot=-SASH_ANGLE)
    strap = clip_convex(pts, circle_pts(0, 0, R + 7, 120))
    items = [Shape(strap, fill='#8d6e63', stroke=OUT, sw=2.6)]
    # stitching along both edges
    for off in (-11, 11):
        line = tf_pts([(off, -104), (off, 104)], rot=-SASH_ANGLE)
        items += [Shape(seg, stroke='#d7ccc8', sw=1.4, closed=False, opacity=0.8)
                  for seg in _dashes(line[0], line[1], 7, 5)]
    items = clip_items_convex(items, circle_pts(0, 0, R + 7, 120))
    buckle = tf_pts(round_rect_pts(-13, -30, 13, -14, 3), rot=-SASH_ANGLE)
    items.append(Shape(buckle, fill='#ffd54f', stroke=OUT, sw=2.2))
    return on_ball_light(items)


def _dashes(p, q, on, off):
    L = math.hypot(q[0] - p[0], q[1] - p[1])
    ux, uy = (q[0] - p[0]) / L, (q[1] - p[1]) / L
    out = []
    t = 0
    while t < L:
        t1 = min(L, t + on)
        out.append([(p[0] + ux * t, p[1] + uy * t), (p[0] + ux * t1, p[1] + uy * t1)])
        t = t1 + off
    return out


def strap_riem():
    strap = clip_convex(rect_pts(-17, -110, 17, 110), circle_pts(0, 0, R + 7, 120))
    items = [Shape(strap, fill='#ffb300', stroke=OUT, sw=2.6)]
    for off in (-11, 11):
        items += [Shape(seg, stroke='#fff3c4', sw=1.4, closed=False, opacity=0.85)
                  for seg in _dashes((off, -104), (off, 104), 7, 5)]
    items = clip_items_convex(items, circle_pts(0, 0, R + 7, 120))
    items.append(Shape(round_rect_pts(-14, 52, 14, 68, 3), fill='#90a4ae', stroke=OUT, sw=2.2))
    return on_ball_light(items)


def strap_b_parts():
    """Strap b ties the ball like a parcel: the belt over both stripes and a band down the
    front over the strap's place; returns the upper and the lower half (y 5 parts them)."""
    lim = circle_pts(0, 0, R + 6, 120)
    col, stitch = '#26a69a', '#b2dfdb'
    belt_top = clip_convex(_band_poly(BELT_TOP - 3, BELT_MID), lim)
    belt_bot = clip_convex(_band_poly(BELT_MID, BELT_BOT + 3), lim)
    col_top = _and(_above(HELMET_LINE), rect_pts(-18, -140, 18, 140), lim)
    col_bot = _and(_below_poly(HELMET_LINE), rect_pts(-18, -140, 18, 140), lim)
    upper = [Shape(col_top, fill=col, stroke=OUT, sw=2.6), Shape(belt_top, fill=col, stroke=OUT, sw=2.6)]
    lower = [Shape(col_bot, fill=col, stroke=OUT, sw=2.6), Shape(belt_bot, fill=col, stroke=OUT, sw=2.6)]
    for y in (BELT_TOP + 3, BELT_BOT - 3):
        line = [(x, curve_y(y, x)) for x in [-96 + 192 * i / 40 for i in range(41)]]
        tgt = upper if y < BELT_MID else lower
        tgt += [Shape(seg, stroke=stitch, sw=1.4, closed=False, opacity=0.9)
                for seg in _poly_dashes(line, 7, 5) if all(abs(p[0]) > 20 for p in seg)]
    for off in (-12, 12):
        upper += [Shape(seg, stroke=stitch, sw=1.4, closed=False, opacity=0.9)
                  for seg in _dashes((off, -98), (off, BELT_TOP - 4), 7, 5)]
        lower += [Shape(seg, stroke=stitch, sw=1.4, closed=False, opacity=0.9)
                  for seg in _dashes((off, BELT_BOT + 4), (off, 98), 7, 5)]
    # the knot where the bands cross, and a buckle on the belt
    lower.append(Shape(round_rect_pts(-16, -4, 16, 22, 5), fill='#1f8a80', stroke=OUT, sw=2.4))
    lower.append(Shape(round_rect_pts(58, 6, 82, 40, 4), fill='#ffd54f', stroke=OUT, sw=2.2))
    lower.append(Shape(round_rect_pts(64, 12, 76, 34, 2), fill=col, stroke=OUT, sw=1.4))
    return on_ball_light(upper), on_ball_light(lower)


def _poly_dashes(line, on, off):
    out = []
    acc, cur, state = 0.0, [line[0]], True
    for i in range(1, len(line)):
        p, q = line[i - 1], line[i]
        seg = math.hypot(q[0] - p[0], q[1] - p[1])
        acc += seg
        if state:
            cur.append(q)
        if acc >= (on if state else off):
            if state and len(cur) >= 2:
                out.append(cur)
            state = not state
            cur = [q]
            acc = 0
    if state and len(cur) >= 2:
        out.append(cur)
    return out


# The worn feet stand out to both sides from under the ball, toes outwards, so their soles show
# above the pot row at the ball's resting place and stay inside the box when the solved ball
# sits in it (8 above the box's y): nothing of them lies below y FOOT_FLOOR.
FOOT_TOP = 93.0        # where the shoe meets its sole
FOOT_FLOOR = 112.0     # the sole's underside at stage 1
SOLE_LAYERS = {1: [(FOOT_TOP, 99.5, 'mid'), (99.5, 105.5, 'mid2'), (105.5, FOOT_FLOOR, 'tread')],
               2: [(FOOT_TOP, 99.0, 'mid'), (99.0, 103.5, 'tread')],
               3: [(FOOT_TOP, 97.0, 'tread')]}
SOLE_LOOK = {'mid': '#c8b4a6', 'mid2': '#a98f80', 'tread': '#6d4c41'}


def _foot_x(side, xs):
    """Outward distance from the ball's middle to x: the left foot's toe points left."""
    return [((-x if side == 'l' else x), y) for x, y in xs]


def foot_sole(side, stage):
    """The platform sole under one shoe, in layers the hammer beats flat: three at stage 1,
    two at stage 2, one thin and splayed tread at stage 3."""
    items = []
    toe = {1: 104.0, 2: 105.0, 3: 108.0}[stage]
    for y0, y1, look in SOLE_LAYERS[stage]:
        pts = round_rect_pts(18, y0, toe, y1, min(4.0, (y1 - y0) / 2))
        items.append(Shape(_foot_x(side, pts), fill=SOLE_LOOK[look], stroke=OUT, sw=2.2))
        if look == 'tread':
            # the tread's grip: short notches along its underside
            for x in range(30, int(toe) - 4, 9):
                items.append(Shape(_foot_x(side, [(x, y1 - 0.5), (x + 3, y1 - min(3.0, y1 - y0 - 1))]),
                                   stroke='#3e2a22', sw=1.6, closed=False))
        else:
            items.append(Shape(_foot_x(side, [(24, y0 + 1.8), (toe - 6, y0 + 1.8)]), stroke='#ffffff', sw=1.4,
                               closed=False, opacity=0.6))
    if stage == 3:
        # beaten flat: the sole squeezed out past the toe
        for dy in (-2.5, 2.5):
            items.append(Shape(_foot_x(side, [(toe + 3, 95 + dy), (toe + 8, 95 + dy * 1.6)]), stroke='#cfd8dc',
                               sw=1.8, closed=False, opacity=0.8))
    return items


SHOE = [(22, FOOT_TOP), (20, 72), (26, 60), (38, 55), (50, 57), (62, 65), (80, 72), (96, 78), (103, 86),
        (101, FOOT_TOP)]


def shoe_upper(side):
    """The shoe that takes the paint (`voet`), seen from the side with its toe outwards: a
    rounded toe cap, laces over the instep and a pale welt along its foot."""
    pts = _foot_x(side, smooth_closed(SHOE, 6))
    items = [Shape(pts, fill=PAINT, stroke=OUT, sw=2.6)]
    toecap = _foot_x(side, smooth_open([(84, 92), (84, 82), (92, 78.5), (100, 82.5)], 5))
    items.append(Shape(toecap, stroke=OUT, sw=1.8, closed=False, opacity=0.55))
    for k in range(3):
        x = 56 + 8.5 * k
        y = 64.5 + 4 * k
        items.append(Shape(_foot_x(side, [(x - 3, y - 1.5), (x + 4, y + 3.5)]), stroke='#ffffff', sw=2.2,
                           closed=False, opacity=0.85))
    items.append(Shape(_foot_x(side, [(30, FOOT_TOP - 3.5), (98, FOOT_TOP - 3.5)]), stroke='#ffffff', sw=1.6,
                       closed=False, opacity=0.45))
    items.append(_raw_group('voet' + side, [pts]))
    items.append(_burnt_group('voet' + side, [pts]))
    items.append(_variant_group('voet' + side, [pts]))
    return items


def soft_shade(items, k=0.13):
    """Each plain filled shape a little darker on its lower right, lit from the upper left."""
    out = []
    for it in items:
        out.append(it)
        if isinstance(it, Group) or not it.closed or not it.fill or it.holes or it.opacity < 0.99:
            continue
        xs = [q[0] for q in it.pts]
        ys = [q[1] for q in it.pts]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        d = max(max(xs) - min(xs), max(ys) - min(ys))
        lit = clip_convex(it.pts, circle_pts(cx - 0.14 * d, cy - 0.18 * d, 0.56 * d, 48))
        if len(lit) >= 3 and abs(_area(it.pts)) - abs(_area(lit)) > 2:
            out.append(Shape(it.pts, fill='#0b0e14', opacity=k, holes=[lit]))
    return out


def capsule(p, q, r, n=10):
    """A rounded bar from p to q, r wide on each side."""
    ang = math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))
    return arc_pts(q[0], q[1], r, ang - 90, ang + 90, n) + arc_pts(p[0], p[1], r, ang + 90, ang + 270, n)


def glove_shape(fingers_dir, thumb_dir, colour='#fafafa', cuff='#90caf9'):
    """A cartoon glove around the origin: the palm, four fingers side by side pointing
    `fingers_dir` (degrees), the thumb pointing `thumb_dir`, the cuff opposite the fingers."""
    fd = math.radians(fingers_dir)
    ux, uy = math.cos(fd), math.sin(fd)        # along the fingers
    vx, vy = -uy, ux                           # across them
    items = []
    cuff_c = (-ux * 34, -uy * 34)
    cuff_pts = [(cuff_c[0] + vx * 20 - ux * 12, cuff_c[1] + vy * 20 - uy * 12),
                (cuff_c[0] + vx * 20 + ux * 10, cuff_c[1] + vy * 20 + uy * 10),
                (cuff_c[0] - vx * 20 + ux * 10, cuff_c[1] - vy * 20 + uy * 10),
                (cuff_c[0] - vx * 20 - ux * 12, cuff_c[1] - vy * 20 - uy * 12)]
    items.append(Shape(smooth_closed(cuff_pts, 3), fill=cuff, stroke=OUT, sw=2.8))
    td = math.radians(thumb_dir)
    tb = (12 * math.cos(td), 12 * math.sin(td))
    items.append(Shape(capsule(tb, (tb[0] + 24 * math.cos(td), tb[1] + 24 * math.sin(td)), 8.5),
                       fill=colour, stroke=OUT, sw=2.6))
    palm = ellipse_pts(0, 0, 26, 24, 40, rot=fingers_dir)
    for k, off in enumerate((-13.5, -4.5, 4.5, 13.5)):
        L = (30, 36, 35, 28)[k]
        b = (ux * 8 + vx * off, uy * 8 + vy * off)
        t = (b[0] + ux * L, b[1] + uy * L)
        items.append(Shape(capsule(b, t, 5.6), fill=colour, stroke=OUT, sw=2.4))
    items.append(Shape(palm, fill=colour, stroke=OUT, sw=2.8))
    items = soft_shade(items)
    for off in (-7, 0, 7):
        p = (vx * off - ux * 4, vy * off - uy * 4)
        q = (vx * off + ux * 10, vy * off + uy * 10)
        items.append(Shape([p, q], stroke='#c7ccd6', sw=1.8, closed=False))
    return items


def glove(side, colour='#fafafa'):
    """A glove holding its side of the ball: the palm on the side, the fingers over the top
    towards the middle, the thumb round the front."""
    d = -1 if side == 'l' else 1
    g = glove_shape(-90 - d * 40, 90 + d * 50, colour)
    return tf(g, sx=1.45, sy=1.45, dx=d * 98, dy=-18)


GHOST = '#f5f7fb'
GHOST_SHADE = '#dfe4ee'
GHOST_EYE_HOLES = [(-SIDE, ROW2), (SIDE, ROW2), (-SIDE, ROW1), (SIDE, ROW1), (0, -60), (0, ROW2),
                   (0, ROW1), (0, 64)]


def sheet_with_holes(outline, holes, r, colour=GHOST, light=(-26, -40, 118)):
    """A sheet with round holes where the regions under it show through: a shaded cloth (its
    lit side a disc towards the upper left), each hole a clean cut with the sheet's shadow
    falling into its top."""
    rings = [circle_pts(hx, hy, r, 40) for hx, hy in holes]
    sheet = Shape(outline, fill=GHOST_SHADE, stroke=None, holes=rings)
    lx, ly, lr = light
    lit = clip_items_convex([sheet.copy(fill=colour)], circle_pts(lx, ly, lr, 90))
    items = [sheet] + lit
    for hx, hy in holes:
        inner = arc_pts(hx, hy, r, 200, 340, 14)
        lip = arc_pts(hx, hy - 3.2, r * 0.92, 340, 200, 14)
        items.append(Shape(inner + lip, fill='#1d2330', opacity=0.22))
    items.append(Shape(outline, stroke=OUT, sw=3, holes=rings))
    for ring in rings:
        items.append(Shape(ring, stroke=OUT, sw=2.2))
    return items


def _hem(x0, x1, y, n, depth=9.0):
    """A soft scalloped hem from x0 to x1: n round lobes hanging down."""
    pts = []
    for i in range(n):
        a, b = x0 + (x1 - x0) * i / n, x0 + (x1 - x0) * (i + 1) / n
        for k in range(9):
            t = k / 8
            pts.append((a + (b - a) * t, y + depth * math.sin(math.pi * t)))
    return pts


def ghost_outline():
    top = arc_pts(0, -4, 108, 180, 360, 48)
    right = [(110, 30), (113, 70), (116, 104)]
    left = [(-116, 104), (-113, 70), (-110, 30)]
    return top + right + _hem(116, -116, 104, 6, 14) + left


def _folds(pairs):
    return [Shape(smooth_open(pts, 6), stroke='#c3cad8', sw=2.2, closed=False) for pts in pairs]


def ghost_face(y_mouth=45.0):
    """The sheet's face: the two upper side holes are its eyes (brows over them), a small
    smile and rosy cheeks below them."""
    items = []
    for s in (-1, 1):
        items.append(Shape(arc_pts(s * SIDE, ROW2 + 2, 21, 235, 305, 10), stroke=OUT, sw=3, closed=False))
        items.append(Shape(ellipse_pts(s * 64, 44, 11, 6.5), fill='#f48fb1', opacity=0.55))
    items.append(Shape(arc_pts(0, y_mouth - 4, 7, 25, 155, 10), stroke=OUT, sw=2.6, closed=False))
    return items


def ghost_art():
    items = sheet_with_holes(ghost_outline(), GHOST_EYE_HOLES, 12)
    items.append(Shape(ellipse_pts(-52, -62, 17, 8, rot=-38), fill='#ffffff', opacity=0.9))
    items += _folds([[(-78, 66), (-72, 88), (-74, 112)], [(74, 70), (70, 92), (72, 114)],
                     [(-34, 84), (-30, 114)], [(36, 86), (34, 114)]])
    items += ghost_face()
    return items


def ghost_top_art():
    top = arc_pts(0, 6, 110, 180, 360, 48)
    outline = top + _hem(110, -110, HELMET_LINE + 4, 8, 8)
    holes = [(-66, ROW2), (-SIDE, ROW2), (0, ROW2), (SIDE, ROW2), (38, -58)]
    items = sheet_with_holes(outline, holes, 12.5)
    items.append(Shape(ellipse_pts(-52, -64, 17, 8, rot=-38), fill='#ffffff', opacity=0.9))
    for s in (-1, 1):
        items.append(Shape(arc_pts(s * SIDE, ROW2 + 2, 21, 235, 305, 10), stroke=OUT, sw=3, closed=False))
    return items


def ghost_bottom_art():
    top_edge = [(x, y - 6) for x, y in _hem(-110, 110, HELMET_LINE + 4, 8, -6)][::1]
    lower = [(112, 60), (116, 104)] + _hem(116, -116, 106, 6, 14) + [(-116, 104), (-112, 60)]
    outline = top_edge + lower
    holes = [(-66, ROW1), (-SIDE, ROW1), (0, ROW1), (SIDE, ROW1), (-40, 66)]
    items = sheet_with_holes(outline, holes, 12.5, light=(-26, 0, 110))
    items += _folds([[(-78, 78), (-74, 112)], [(74, 74), (70, 94), (72, 116)], [(36, 88), (34, 116)]])
    for s in (-1, 1):
        items.append(Shape(ellipse_pts(s * 66, 46, 10, 6), fill='#f48fb1', opacity=0.55))
    items.append(Shape(arc_pts(0, 41, 7, 25, 155, 10), stroke=OUT, sw=2.6, closed=False))
    return items


def ghost_frames():
    g = ghost_art()
    return {1: g, 2: above_line(g, PAINT_STAGE[1]) + paint_line(PAINT_STAGE[1] - 2, -96, 96),
            3: above_line(g, PAINT_STAGE[2]) + paint_line(PAINT_STAGE[2] - 2, -100, 100),
            4: above_line(g, PAINT_STAGE[3]) + paint_line(PAINT_STAGE[3] - 2, -104, 104)}


def ghosttop_frames():
    g = ghost_top_art()
    return {1: g, 2: g, 3: tilt_keep(g, 'r'), 4: tilt_keep(g, 'l')}


def ghostbottom_frames():
    g = ghost_bottom_art()
    return {1: g, 2: above_line(g, PAINT_STAGE[1]), 3: tilt_keep(g, 'r'), 4: tilt_keep(g, 'l')}


def beanie_art():
    rim_y = HELMET_LINE + 2
    dome = [(-104, rim_y)] + arc_pts(0, rim_y, 104, 180, 360, 48) + [(104, rim_y)]
    items = [Shape(dome, fill='#7e57c2', stroke=OUT, sw=3)]
    # knitted ribs following the dome round
    for phi in (-60, -40, -20, 0, 20, 40, 60):
        sp = math.sin(math.radians(phi))
        rib = [(100 * sp * math.cos(math.radians(lat)), rim_y - 4 - 100 * math.sin(math.radians(lat)))
               for lat in range(0, 76, 5)]
        items.append(Shape(rib, stroke='#9575cd', sw=3, closed=False))
    items.append(Shape(round_rect_pts(-108, rim_y - 16, 108, rim_y + 10, 10), fill='#5e35b1', stroke=OUT, sw=3))
    for x in range(-96, 97, 12):
        items.append(Shape([(x, rim_y - 12), (x, rim_y + 6)], stroke='#7e57c2', sw=2.4, closed=False))
    # a fluffy pompom
    pom = [(18 * (1 + 0.05 * math.sin(9 * a)) * math.cos(a), -112 + 18 * (1 + 0.05 * math.sin(9 * a)) * math.sin(a))
           for a in [2 * math.pi * k / 88 for k in range(88)]]
    items.append(Shape(pom, fill='#ffca28', stroke=OUT, sw=2.6))
    items.append(Shape(circle_pts(4, -108, 10), fill='#f9a825', opacity=0.5))
    items.append(Shape(circle_pts(-5, -118, 5), fill='#ffffff', opacity=0.45))
    return on_ball_light(items)


def beanie_frames():
    b = beanie_art()
    lifted = tf(b, dy=-6) + paint_line(HELMET_LINE + 6, -104, 104)
    return {1: b, 2: lifted, 3: tilt_keep(b, 'r'), 4: tilt_keep(b, 'l')}


def fliptop_art():
    """The cap as it stands out of the paint while one hand turns the ball (either way)."""
    poly = cap(CAP_LINE)
    items = [Shape(poly, stroke='#ffffff', sw=5.6, opacity=0.13), Shape(poly, fill=PAINT)] + ball_light(poly) + \
        [Shape(poly, stroke=OUT, sw=2.4)]
    items.append(_raw_group('fliptop', [poly]))
    items.append(_burnt_group('fliptop', [poly]))
    items.append(_variant_group('fliptop', [poly]))
    return items
