"""The level scene's own pictures: pots, tools, platforms, the box, buttons, stars, cogwheel."""

import math

from vec import (Shape, Group, circle_pts, ellipse_pts, rect_pts, round_rect_pts, star_pts,
                 smooth_closed, smooth_open, arc_pts, tf, tf_pts, with_opacity, items_bbox,
                 clip_convex, seeded)
import ball_art as B

OUT, INK = B.OUT, B.INK

# Colours of the paint, for the pots (the ball's regions take theirs from the game's palette).
PALETTE = {1: '#e53935', 2: '#1e88e5', 3: '#fdd835', 4: '#43a047', 5: '#fb8c00', 6: '#212121',
           7: '#fafafa', 'mixed': '#8e24aa', 'raw': '#e8e2d6'}


def _read_palette():
    """The game's own palette (src/platform/palette.h), so a pot shows the very colour it paints."""
    import os
    import re
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src', 'platform', 'palette.h')
    try:
        text = open(path).read()
    except OSError:
        return
    m = re.search(r'kColours\[8\]\s*=\s*\{([^}]*)\}', text)
    if m:
        vals = re.findall(r'0x([0-9A-Fa-f]{6})', m.group(1))
        if len(vals) == 8:
            for i in range(7):
                PALETTE[i + 1] = '#' + vals[i].lower()
            PALETTE['mixed'] = '#' + vals[7].lower()
    m = re.search(r'kUnpainted\s*=\s*0x([0-9A-Fa-f]{6})', text)
    if m:
        PALETTE['raw'] = '#' + m.group(1).lower()


_read_palette()


def darker(hexcol, k=0.75):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    return '#%02x%02x%02x' % (int(r * k), int(g * k), int(b * k))


def lighter(hexcol, k=0.35):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    return '#%02x%02x%02x' % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def fit(items, size, cx=0.0, cy=0.0):
    """Scales a picture to fit a size x size box centred on (cx, cy)."""
    x0, y0, x1, y1 = items_bbox(items)
    k = size / max(x1 - x0, y1 - y0)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    return tf(tf(items, dx=-mx, dy=-my), sx=k, sy=k, dx=cx, dy=cy)


# --- pots ---------------------------------------------------------------------------------

POT_RIM = -20.0


def pot_body():
    """The paint pot: a can with a handle; the paint (`verf`) fills its mouth."""
    body = [(-44, POT_RIM), (44, POT_RIM), (40, 38)] + arc_pts(0, 30, 40, 10, 170, 16)[1:-1] + [(-40, 38)]
    body = smooth_closed([(-45, POT_RIM), (45, POT_RIM), (43, 10), (39, 38), (0, 44), (-39, 38), (-43, 10)], 8)
    items = [Shape(ellipse_pts(4, 40.5, 47, 4.5, 40), fill='#000000', opacity=0.3),
             Shape(body, fill='#b0bec5', stroke=OUT, sw=3)]
    # the can's round side in shade towards the right, a ridge round its middle
    items.append(Shape(clip_convex(body, [(18, -30), (60, -30), (60, 60), (18, 60)]), fill='#78909c', opacity=0.45))
    items.append(Shape(smooth_open([(-43, 12), (0, 16), (43, 12)], 6), stroke='#8d9ba6', sw=2.2, closed=False))
    for s_ in (-1, 1):
        items.append(Shape(round_rect_pts(s_ * 47 - 4, -8, s_ * 47 + 4, 6, 3), fill='#8d99ae', stroke=OUT, sw=2))
    items.append(Shape(smooth_closed([(-36, 0), (-30, 0), (-28, 32), (-34, 30)], 5), fill='#ffffff', opacity=0.35))
    items.append(Shape(ellipse_pts(0, POT_RIM, 45, 10), fill='#455a64', stroke=OUT, sw=3))
    return items


def pot_lip():
    """The front of the rim, drawn over the paint."""
    return [Shape(arc_pts(0, POT_RIM, 45, 0, 180, 30), stroke='#cfd8dc', sw=4.5, closed=False),
            Shape(arc_pts(0, POT_RIM, 46.5, 0, 180, 30), stroke=OUT, sw=1.6, closed=False)]


def paint_in_pot(colour, label=True):
    items = [Shape(ellipse_pts(0, POT_RIM, 41, 8), fill=colour, stroke=darker(colour, 0.7), sw=1.6)]
    items.append(Shape(ellipse_pts(-12, POT_RIM - 2, 12, 2.6), fill='#ffffff', opacity=0.35))
    # a drip over the rim and a label in the colour on the front
    drip = smooth_closed([(14, POT_RIM + 4), (26, POT_RIM + 4), (25, POT_RIM + 16), (21, POT_RIM + 20), (17, POT_RIM + 16)], 5)
    items.append(Shape(drip, fill=colour, stroke=darker(colour, 0.7), sw=1.4))
    if label:
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill=colour, stroke=OUT, sw=2.4))
        items.append(Shape(round_rect_pts(-20, 6, -6, 11, 2), fill='#ffffff', opacity=0.45))
    return items


def pot_content(frame):
    if 1 <= frame <= 7:
        return paint_in_pot(PALETTE[frame])
    if frame == 8:   # the plus pot: white paint with a plus that mixes the next dip
        items = paint_in_pot('#f5f5f5', label=False)
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill='#ffffff', stroke=OUT, sw=2.4))
        items.append(Shape(round_rect_pts(-4, 5, 4, 27, 2), fill='#8e24aa'))
        items.append(Shape(round_rect_pts(-11, 12, 11, 20, 2), fill='#8e24aa'))
        return items
    if frame == 9:   # the clearing pot: clear water with bubbles and a cross
        items = paint_in_pot('#b3e5fc', label=False)
        for x, y, r in ((-18, POT_RIM - 6, 3), (6, POT_RIM - 9, 2.4), (20, POT_RIM - 4, 2)):
            items.append(Shape(circle_pts(x, y, r), fill='#e1f5fe', stroke='#4fc3f7', sw=1.2))
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill='#e1f5fe', stroke=OUT, sw=2.4))
        items.append(Shape([(-8, 9), (8, 23)], stroke='#0277bd', sw=4, closed=False))
        items.append(Shape([(8, 9), (-8, 23)], stroke='#0277bd', sw=4, closed=False))
        return items
    if frame == 10:  # the seed pot: soil with seeds
        items = paint_in_pot('#8a5a35', label=False)
        rng = seeded('potseeds')
        for i in range(9):
            x, y = rng.uniform(-32, 32), POT_RIM + rng.uniform(-4, 4)
            items.append(Shape(ellipse_pts(x, y, 3, 1.8, 10, rot=rng.uniform(0, 180)), fill='#f3d9a4', stroke='#5b3920', sw=0.8))
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill='#d7b98e', stroke=OUT, sw=2.4))
        for k, x in enumerate((-12, 0, 12)):
            items.append(Shape(ellipse_pts(x, 16 + (k % 2) * 3, 3.6, 2.2, 10, rot=30 * k), fill='#8a5a35', stroke='#5b3920', sw=0.8))
        return items
    if frame in (11, 12):  # white or blue flower pot: soil with flowers
        petal = '#ffffff' if frame == 11 else '#42a5f5'
        items = paint_in_pot('#8a5a35', label=False)
        items += B.flower_patch(-8, POT_RIM - 8, 3, petal)
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill=lighter(petal, 0.5) if frame == 12 else '#eceff1', stroke=OUT, sw=2.4))
        items += B.flower_patch(0, 15, 3, petal)[:7]
        return items
    if frame == 13:  # the variant pot: swirling rainbow paint that gives a bold pattern
        items = [Shape(ellipse_pts(0, POT_RIM, 41, 8), fill='#ffffff', stroke='#9e9e9e', sw=1.6)]
        cols = ['#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5', '#8e24aa']
        for i, c in enumerate(cols):
            a = i * 60
            items.append(Shape(ellipse_pts(18 * math.cos(math.radians(a)), POT_RIM + 4 * math.sin(math.radians(a)), 9, 3.2, 14, rot=a), fill=c))
        items.append(Shape(round_rect_pts(-26, 2, 26, 30, 8), fill='#ffffff', stroke=OUT, sw=2.4))
        for i, (x, y) in enumerate([(-15, 10), (-2, 20), (11, 9), (16, 23), (-14, 24), (3, 7)]):
            items.append(Shape(circle_pts(x, y, 3.8), fill=cols[i], stroke=OUT, sw=1))
        return items
    raise ValueError(frame)


# --- tools --------------------------------------------------------------------------------

ICON = 76.0          # a tool's picture fits in this square
ICON_Y = -10.0       # its centre above the cell's centre
PLATFORM_Y = 38.0    # where its platform stands below the cell's centre
LILAC = '#ce93d8'


def b_badge(items):
    """The b tools carry a lilac ribbon badge in their top right corner."""
    x0, y0, x1, y1 = items_bbox(items)
    cx, cy = x1 - 8, y0 + 8
    return items + [Shape(circle_pts(cx, cy, 10), fill=LILAC, stroke=OUT, sw=2),
                    Shape(smooth_open([(cx - 3, cy - 6), (cx - 3, cy + 5), (cx + 3, cy + 4), (cx + 3, cy - 1), (cx - 3, cy)], 4),
                          stroke=OUT, sw=2, closed=False)]


def tool_picture(name):
    if name == 'helm':
        return fit(B.helm_art(), ICON)
    if name == 'spin':
        return fit(B.spider(0, 0, False), ICON * 0.8)
    if name == 'spinb':
        return fit(B.spider(0, 0, True), ICON)
    if name == 'brilmini':
        return fit(halo(B.lenses('brilmini'), 0.1), ICON * 0.8)
    if name == 'bril':
        return fit(halo(B.lenses('bril'), 0.1), ICON)
    if name in ('riem', 'riemv', 'riemb'):
        return strap_tool(name)
    if name == 'flamer':
        return fit(flame_thrower(), ICON * 0.9)
    if name == 'voetl':
        return shoes(False)
    if name == 'voetghost':
        return shoes(True)
    if name == 'hammer':
        return hammer_pic()
    if name == 'handen':
        return fit(tf(B.glove_shape(-70, 20), dx=-30) + tf(B.glove_shape(-110, 160), dx=30), ICON)
    if name in ('handl', 'handlb'):
        g = fit(B.glove_shape(-80, 20), ICON * 0.8)
        return b_badge(g) if name.endswith('b') else g
    if name in ('handr', 'handrb'):
        g = fit(B.glove_shape(-100, 160), ICON * 0.8)
        return b_badge(g) if name.endswith('b') else g
    if name in ('ghost', 'ghostb'):
        g = fit(ghost_icon('whole'), ICON * 0.95)
        return b_badge(g) if name == 'ghostb' else g
    if name in ('ghosttop', 'ghosttopb'):
        g = fit(ghost_icon('top'), ICON * 0.8)
        return b_badge(g) if name.endswith('b') else g
    if name in ('ghostbottom', 'ghostbottomb'):
        g = fit(ghost_icon('bottom'), ICON * 0.8)
        return b_badge(g) if name.endswith('b') else g
    if name == 'gieter':
        return watering_can()
    if name == 'beanie':
        return fit(B.beanie_art(), ICON * 0.9)
    if name == 'tang':
        return tongs()
    raise ValueError(name)


def halo(items, k=0.12, grow=5.0):
    """A faint light edge round a dark tool's shapes, so it stands off the dark stage."""
    out = []
    for it in items:
        if isinstance(it, Group) or it.opacity < 0.5:
            continue
        if it.closed and it.fill:
            out.append(Shape(it.pts, stroke='#ffffff', sw=(it.sw if it.stroke else 0) + grow, opacity=k))
        elif it.stroke:
            out.append(Shape(it.pts, stroke='#ffffff', sw=it.sw + grow, opacity=k, closed=False))
    return out + items


def _ribbon(centre, w):
    """A band of half width w along a polyline: its left edge out and its right edge back."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        p, q = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        dx, dy = q[0] - p[0], q[1] - p[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def _offset(centre, d):
    out = []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        p, q = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        dx, dy = q[0] - p[0], q[1] - p[1]
        L = math.hypot(dx, dy) or 1.0
        out.append((x - dy / L * d, y + dx / L * d))
    return out


def _along(centre, t):
    """The point and the direction at fraction t of a polyline's length."""
    segs = [math.hypot(centre[i + 1][0] - centre[i][0], centre[i + 1][1] - centre[i][1]) for i in range(len(centre) - 1)]
    goal = t * sum(segs)
    for i, L in enumerate(segs):
        if goal <= L or i == len(segs) - 1:
            k = goal / L if L else 0
            (x0, y0), (x1, y1) = centre[i], centre[i + 1]
            return (x0 + (x1 - x0) * k, y0 + (y1 - y0) * k), math.degrees(math.atan2(y1 - y0, x1 - x0))
        goal -= L


def belt(centre, w, col, stitch, buckle='#ffd54f', holes=4):
    """A belt lying loose: a band along the centre line, the buckle (frame and prong) at its
    start, punched holes towards its rounded tip, stitching down both edges."""
    from ball_art import _poly_dashes
    band = _ribbon(centre, w)
    (tx, ty), ta = _along(centre, 1.0)
    tip = arc_pts(tx, ty, w, ta - 90, ta + 90, 10)
    items = [Shape(smooth_closed([(x, y + 5) for x, y in centre[::4]], 3) if False else [(x + 3, y + 5) for x, y in band],
                   fill='#000000', opacity=0.22),
             Shape(band[:len(band) // 2] + tip + band[len(band) // 2:], fill=col, stroke=OUT, sw=2.6)]
    items.append(Shape(_offset(centre, w * 0.45)[2:-2], stroke=lighter(col, 0.3), sw=2.2, closed=False, opacity=0.7))
    for off in (-w + 3.2, w - 3.2):
        line = _offset(centre, off)
        items += [Shape(seg, stroke=stitch, sw=1.3, closed=False, opacity=0.9) for seg in _poly_dashes(line[3:], 5, 4)]
    for k in range(holes):
        (hx, hy), _ = _along(centre, 0.62 + 0.09 * k)
        items.append(Shape(ellipse_pts(hx, hy, 2.6, 2.6, 10), fill='#2a2f3a', stroke=darker(col, 0.6), sw=1))
    (bx, by), ba = _along(centre, 0.0)
    frame = tf_pts(round_rect_pts(-9, -w - 4, 9, w + 4, 3.5), rot=ba, dx=bx, dy=by)
    hole = tf_pts(round_rect_pts(-4.5, -w + 0.5, 4.5, w - 0.5, 1.5), rot=ba, dx=bx, dy=by)
    items.append(Shape(frame, fill=buckle, stroke=OUT, sw=2.4, holes=[hole[::-1]]))
    items.append(Shape(tf_pts([(-3, -w - 1.5), (5, -w - 1.5)], rot=ba, dx=bx, dy=by), stroke='#ffffff', sw=1.6,
                       closed=False, opacity=0.6))
    items.append(Shape(tf_pts([(0, 0), (13, 0)], rot=ba, dx=bx, dy=by), stroke='#8d99ae', sw=3, closed=False))
    return items


def strap_tool(kind):
    """The straps waiting beside the ball: a belt laid in a loose curve (riem, riemv); strap b
    a parcel strap, two bands crossed and knotted."""
    if kind == 'riem':
        centre = smooth_open([(-42, 20), (-22, 2), (4, -8), (30, -4), (44, 12)], 8)
        return fit(belt(centre, 11, '#ffb300', '#fff3c4', buckle='#b0bec5'), ICON * 0.9)
    if kind == 'riemv':
        centre = smooth_open([(-42, -14), (-16, -4), (10, 8), (30, 20), (44, 18)], 8)
        return fit(halo(belt(centre, 11, '#8d6e63', '#d7ccc8'), 0.08), ICON * 0.9)
    return fit(parcel_strap(), ICON * 0.95)


def parcel_strap():
    """Strap b as it ties the ball: a buckled belt round the middle and a band over the top
    and down the front, standing in their loops as if the ball were still inside, the far
    halves darker behind, a keeper where the two cross at the front."""
    col, stitch = '#26a69a', '#b2dfdb'
    back, w = darker(col, 0.62), 5.5
    belt_loop = ellipse_pts(0, 10, 38, 12, 72)        # round the middle, seen a little from above
    band_loop = ellipse_pts(0, -2, 14, 38, 72)        # over the top, turned a little to the left

    def half(loop, keep):
        return [p for p in loop if keep(p)]

    def ribbon(pts, colour, sw_out=2.4):
        return [Shape(pts, stroke=OUT, sw=2 * w + sw_out, closed=False), Shape(pts, stroke=colour, sw=2 * w, closed=False)]
    items = []
    # the far halves: the belt's back, the band's back
    items += ribbon(sorted(half(belt_loop, lambda p: p[1] < 10), key=lambda p: p[0]), back)
    items += ribbon(sorted(half(band_loop, lambda p: p[0] > 0), key=lambda p: p[1]), back)
    # the near halves with their stitching
    front_belt = sorted(half(belt_loop, lambda p: p[1] >= 10), key=lambda p: p[0])
    front_band = sorted(half(band_loop, lambda p: p[0] <= 0), key=lambda p: p[1])
    for line in (front_band, front_belt):
        items += ribbon(line, col)
        from ball_art import _poly_dashes
        for off in (-w + 2.2, w - 2.2):
            items += [Shape(seg, stroke=stitch, sw=1.2, closed=False, opacity=0.9)
                      for seg in _poly_dashes(_offset(line, off), 4, 3.5)]
        items.append(Shape(_offset(line, -w * 0.35)[3:-3], stroke=lighter(col, 0.35), sw=1.6, closed=False, opacity=0.6))
    # the keeper where they cross, and the buckle on the belt's left front
    kx = -10.0
    for _ in range(30):
        ky = 10 + 12 * math.sqrt(1 - (kx / 38) ** 2)
        kx = -14 * math.sqrt(max(0.0, 1 - ((ky + 2) / 38) ** 2))
    items.append(Shape(round_rect_pts(kx - 7, ky - 8, kx + 7, ky + 8, 3), fill='#1f8a80', stroke=OUT, sw=2.2))
    bx, by = 18, 21
    frame = round_rect_pts(bx - 6, by - w - 3.5, bx + 6, by + w + 3.5, 2.5)
    hole = round_rect_pts(bx - 3, by - w + 0.5, bx + 3, by + w - 0.5, 1.2)
    items.append(Shape(frame, fill='#ffd54f', stroke=OUT, sw=2.2, holes=[hole[::-1]]))
    items.append(Shape([(bx - 2, by), (bx + 8, by - 1)], stroke='#8d99ae', sw=2.4, closed=False))
    return items


def _band_only(centre, w, col, stitch):
    from ball_art import _poly_dashes
    band = _ribbon(centre, w)
    items = [Shape([(x + 3, y + 5) for x, y in band], fill='#000000', opacity=0.22),
             Shape(band, fill=col, stroke=OUT, sw=2.6)]
    for off in (-w + 3.2, w - 3.2):
        items += [Shape(seg, stroke=stitch, sw=1.3, closed=False, opacity=0.9)
                  for seg in _poly_dashes(_offset(centre, off), 5, 4)]
    return items


def flame_thrower():
    """A friendly burner: a round red tank with a gauge, a steel pipe and a brass nozzle with a
    small blue pilot flame."""
    items = [Shape(round_rect_pts(-36, -18, 6, 30, 12), fill='#e53935', stroke=OUT, sw=2.8)]
    items.append(Shape(round_rect_pts(-36, 14, 6, 30, 10), fill='#b71c1c', opacity=0.45))
    items.append(Shape(round_rect_pts(-30, -12, -22, 16, 4), fill='#ffffff', opacity=0.32))
    items.append(Shape(circle_pts(-13, 2, 8), fill='#fafafa', stroke=OUT, sw=2))
    items.append(Shape([(-13, 2), (-9, -3)], stroke='#e53935', sw=1.8, closed=False))
    items.append(Shape(round_rect_pts(4, -7, 38, 5, 3), fill='#90a4ae', stroke=OUT, sw=2.4))
    items.append(Shape([(8, -4), (34, -4)], stroke='#ffffff', sw=1.4, closed=False, opacity=0.5))
    items.append(Shape(round_rect_pts(34, -11, 46, 9, 3), fill='#ffb300', stroke=OUT, sw=2.2))
    items.append(Shape([(37, -7), (37, 5)], stroke='#fff3c4', sw=1.6, closed=False, opacity=0.8))
    items.append(Shape(smooth_closed([(48, -1), (53, -5), (57, -1), (53, 2)], 4), fill='#4fc3f7', stroke='#0288d1', sw=1))
    items.append(Shape(round_rect_pts(-24, -28, -8, -18, 3), fill='#455a64', stroke=OUT, sw=2))
    items.append(Shape(smooth_open([(-12, 30), (-8, 40), (4, 43), (12, 40)], 5), stroke=OUT, sw=4, closed=False))
    return items


def flamer_nozzle():
    """Where the fitted flame thrower's nozzle ends, in its picture's units."""
    x0, y0, x1, y1 = items_bbox(flame_thrower())
    k = ICON * 0.9 / max(x1 - x0, y1 - y0)
    return ((46 - (x0 + x1) / 2) * k, (-1 - (y0 + y1) / 2) * k)


def flame_frames(dist, n=12):
    """The flame child: 1 nothing; 2..n+1 a burst reaching `dist` units along +x, growing then
    dying down; n+2 nothing again (the clip stops there)."""
    frames = {1: []}
    for k in range(n):
        t = (k + 1) / n
        reach = dist * min(1.0, t * 2.2) if t < 0.75 else dist * (1 - (t - 0.75) * 2.5)
        reach = max(reach, 8)
        width = 10 + 20 * min(1, t * 2) * (1.2 - t * 0.6)
        alpha = 1.0 if t < 0.8 else (1 - t) / 0.2 * 0.9 + 0.1
        outer = smooth_closed([(0, -5), (reach * 0.35, -width * 0.8), (reach * 0.8, -width), (reach, 0),
                               (reach * 0.8, width), (reach * 0.35, width * 0.8), (0, 5)], 6)
        inner = smooth_closed([(0, -3), (reach * 0.3, -width * 0.45), (reach * 0.7, -width * 0.5), (reach * 0.85, 0),
                               (reach * 0.7, width * 0.5), (reach * 0.3, width * 0.45), (0, 3)], 6)
        core = smooth_closed([(0, -2), (reach * 0.45, -width * 0.18), (reach * 0.6, 0), (reach * 0.45, width * 0.18), (0, 2)], 5)
        frames[k + 2] = with_opacity([Shape(outer, fill='#ff7043', stroke='#d84315', sw=2),
                                      Shape(inner, fill='#ffb300'), Shape(core, fill='#fff59d')], alpha)
    frames[n + 2] = []
    return frames


def shoes(ghostly):
    """The feet waiting on their plinth: a pair of shoes on their platform soles, one a step
    behind the other, unpainted as they come onto the ball. The ghost feet: two pale bare feet, toes and all, standing out
    from under the scalloped hem of a ghost's sheet."""
    if ghostly:
        return on_plinth(fit(ghost_feet(), ICON * 0.9))
    items = []
    raw = PALETTE['raw']
    for k, (dx, dy, col) in enumerate(((18, -9, darker(raw, 0.86)), (0, 0, raw))):
        shoe = tf(B.foot_sole('l', 1) + B.shoe_upper('l'), dx=dx, dy=dy)
        for it in shoe:
            if isinstance(it, Shape) and it.fill == B.PAINT:
                it.fill = col
        items += [it for it in shoe if not isinstance(it, Group)]
    return on_plinth(fit(items, ICON * 0.95))


def on_plinth(items, floor=40.0):
    """A low, wide picture moved down to stand on its plinth instead of hovering over it."""
    return tf(items, dy=floor - items_bbox(items)[3])


def ghost_feet():
    """Two pale bare feet whose ankles thin into a ghost's wisps."""
    skin, shade = '#eef3fb', '#c9d3e6'
    items = []
    for cx, curl in ((-15, -1), (15, 1)):
        # the ankle fades upwards into the air, as a ghost's does: layers that reach higher
        # and higher, each faint, so it is thickest at the foot
        for k in range(5):
            top = -4 - 8 * k
            wob = curl * 2.4 * k
            band = smooth_closed([(cx - 8.6, 6), (cx + 8.6, 6), (cx + 8 + wob * 0.6, top + 6),
                                  (cx + 3 + wob, top), (cx - 2 + wob, top + 3), (cx - 8 + wob * 0.6, top + 6)], 5)
            items.append(Shape(band, fill=skin, opacity=0.24))
        foot = smooth_closed([(cx - 8.6, 2), (cx + 8.6, 2), (cx + 9, 14), (cx + 13, 23), (cx + 11.5, 30),
                              (cx - 11.5, 30), (cx - 13, 23), (cx - 9, 14)], 6)
        items.append(Shape(foot, fill=skin, stroke=OUT, sw=2.6))
        items.append(Shape(clip_convex(foot, [(cx + 3, -10), (cx + 20, -10), (cx + 20, 40), (cx + 3, 40)]),
                           fill=shade, opacity=0.55))
        # five toes along the front, the big toe on the inside
        side = 1 if cx < 0 else -1
        for i, r in enumerate((3.8, 3.1, 2.8, 2.5, 2.2)):
            tx = cx + side * (7.8 - 4.2 * i)
            ty = 29.5 - (0.8 if i in (0, 4) else 0)
            items.append(Shape(circle_pts(tx, ty, r, 14), fill=skin, stroke=OUT, sw=1.8))
            items.append(Shape(circle_pts(tx - 0.6, ty - 0.9, r * 0.42, 8), fill='#ffffff', opacity=0.8))
    # a ghost's faint sparkle beside them
    for x, y, r in ((-30, -30, 4.5), (28, -10, 3.5)):
        items.append(Shape(star_pts(x, y, r, r * 0.4, 4, 0), fill='#ffffff', opacity=0.8))
    return items


def hammer_pic(rot=0.0):
    """The mallet, head up, handle down: drawn around its grip so it can swing from there. A
    wooden handle with a wrapped grip, a steel head with darker striking faces."""
    items = [Shape(round_rect_pts(-5.5, -36, 5.5, 34, 4), fill='#c49a6c', stroke=OUT, sw=2.6)]
    items.append(Shape(smooth_open([(-1.5, -26), (-2.5, -8), (-1, 10)], 4), stroke='#9c7349', sw=1.4, closed=False))
    items.append(Shape([(2, -20), (2, -4)], stroke='#e0bf94', sw=1.6, closed=False, opacity=0.8))
    items.append(Shape(round_rect_pts(-32, -58, 32, -27, 7), fill='#78909c', stroke=OUT, sw=3))
    for x0, x1 in ((-32, -22), (22, 32)):
        items.append(Shape(round_rect_pts(x0, -58, x1, -27, 5), fill='#546e7a', stroke=OUT, sw=2.4))
    items.append(Shape(round_rect_pts(-18, -53, 6, -48, 2.5), fill='#ffffff', opacity=0.45))
    items.append(Shape([(-22, -31), (22, -31)], stroke='#455a64', sw=2, closed=False, opacity=0.5))
    items.append(Shape(round_rect_pts(-8, 14, 8, 38, 4), fill='#e53935', stroke=OUT, sw=2.2))
    for y in (20, 26, 32):
        items.append(Shape([(-7, y), (7, y - 3)], stroke='#b71c1c', sw=1.6, closed=False))
    return tf(items, dy=12, rot=rot, oy=0)


def watering_can(tilt=0.0):
    body = smooth_closed([(-30, -14), (18, -14), (22, 30), (-34, 30)], 6)
    items = [Shape([(-30, -6), (-48, -22), (-40, 18)], stroke='#1b5e20', sw=5, closed=False)]
    items.append(Shape([(14, 14), (46, -24)], stroke='#2e7d32', sw=7, closed=False))
    items.append(Shape([(14, 14), (46, -24)], stroke=OUT, sw=9.5, closed=False, opacity=0.0))
    items.append(Shape(round_rect_pts(40, -34, 56, -20, 4), fill='#66bb6a', stroke=OUT, sw=2.2))
    for x, y in ((45, -29), (49, -24), (51, -30)):
        items.append(Shape(circle_pts(x, y, 1.3, 8), fill='#1b5e20'))
    items.append(Shape(body, fill='#43a047', stroke=OUT, sw=3))
    # the game shows it mirrored (spout towards the ball): its shade lies on this picture's left
    items.append(Shape(clip_convex(body, [(-40, -20), (-14, -20), (-14, 40), (-40, 40)]), fill='#2e7d32', opacity=0.5))
    items.append(Shape(smooth_open([(-31, -4), (-6, -2), (19, -4)], 5), stroke='#2e7d32', sw=3, closed=False))
    items.append(Shape(body, stroke=OUT, sw=3))
    items.append(Shape(arc_pts(-6, -14, 20, 180, 360, 16), stroke=OUT, sw=7, closed=False))
    items.append(Shape(arc_pts(-6, -14, 20, 180, 360, 16), stroke='#66bb6a', sw=3.4, closed=False))
    items.append(Shape(round_rect_pts(6, 2, 14, 24, 4), fill='#ffffff', opacity=0.3))
    items.append(Shape(ellipse_pts(-6, 13, 6, 5, 20), fill='#fdd835', stroke=OUT, sw=1.6))
    items.append(Shape(circle_pts(-6, 13, 1.8, 10), fill='#fb8c00'))
    return tf(items, rot=tilt)


def tongs():
    items = [Shape([(-30, -30), (4, 22)], stroke='#90a4ae', sw=6, closed=False),
             Shape([(30, -30), (-4, 22)], stroke='#90a4ae', sw=6, closed=False),
             Shape(circle_pts(0, 16, 6), fill='#607d8b', stroke=OUT, sw=2)]
    return fit(items, ICON * 0.7)


def platform_art(b=False):
    """A low round plinth seen a little from above: its top, its front with a lighter lip,
    and the soft shadow of the tool standing on it."""
    col = '#55657d' if not b else '#7d5c93'
    top = ellipse_pts(0, -3, 42, 7, 60)
    front = arc_pts(0, -3, 42, 0, 180, 30)
    front = [(x, y * 0.1667 - 3 * 0.8333) for x, y in front]          # the top ellipse's front half
    side = [(42, -3)] + [(x, y + 11) for x, y in front[1:-1]] + [(-42, -3)] + front[::-1][1:-1]
    items = [Shape([(x, y + 3) for x, y in ellipse_pts(0, 6, 44, 8, 60)], fill='#000000', opacity=0.22),
             Shape([(42, -3), (42, 8)] + [(x, y + 11) for x, y in front[1:-1]] + [(-42, 8), (-42, -3)],
                   fill=darker(col, 0.72), stroke=OUT, sw=2.4),
             Shape(top, fill=col, stroke=OUT, sw=2.4),
             Shape([(x, -3 + (y + 3) * 7 / 42) for x, y in arc_pts(0, -3, 38, 195, 245, 10)], stroke='#ffffff', sw=1.8, closed=False, opacity=0.3),
             Shape(ellipse_pts(0, -3, 24, 3.6, 40), fill='#000000', opacity=0.2)]
    for x in (-28, -10, 10, 28):
        items.append(Shape([(x, 2 + 4.2 * (1 - (x / 42) ** 2) ** 0.5), (x, 10 + 5 * (1 - (x / 42) ** 2) ** 0.5)],
                           stroke=darker(col, 0.55), sw=1.4, closed=False, opacity=0.5))
    return tf(items, sx=0.9)   # a touch narrower than the place's ledge


def S_round(x0, y0, x1, y1, r):
    return round_rect_pts(x0, y0, x1, y1, r)


def ghost_icon(part='whole'):
    """The ghost pieces as they wait on their plinth: a friendly shaded sheet with two eyes,
    rosy cheeks and a scalloped hem."""
    def hem(x0, x1, y, n, d):
        pts = []
        for i in range(n):
            a, c = x0 + (x1 - x0) * i / n, x0 + (x1 - x0) * (i + 1) / n
            pts += [(a + (c - a) * k / 8, y + d * math.sin(math.pi * k / 8)) for k in range(9)]
        return pts
    body = arc_pts(0, -10, 33, 180, 360, 30) + [(34, 10), (36, 32)] + hem(36, -36, 32, 4, 8) + [(-34, 10)]
    lit = clip_convex(body, circle_pts(-10, -18, 40, 60))
    items = [Shape(body, fill=B.GHOST_SHADE), Shape(lit, fill=B.GHOST), Shape(body, stroke=OUT, sw=3)]
    items.append(Shape(ellipse_pts(-15, -28, 7, 3.5, rot=-35), fill='#ffffff', opacity=0.9))
    for s_ in (-1, 1):
        items.append(Shape(ellipse_pts(s_ * 11, -10, 4.6, 6.4), fill=INK))
        items.append(Shape(circle_pts(s_ * 11 - 1.5, -12.5, 1.7), fill='#ffffff'))
        items.append(Shape(ellipse_pts(s_ * 21, 2, 5, 3), fill='#f48fb1', opacity=0.6))
    items.append(Shape(ellipse_pts(0, 6, 4, 5), fill=INK, opacity=0.85))
    if part == 'top':
        items = B.clip_items_half(items, 0, 1, -15) + [Shape(B.ripple(15, -34.5, 34.5, 2.2, 11.5), stroke=OUT, sw=3, closed=False)]
    elif part == 'bottom':
        items = B.clip_items_half(items, 0, -1, -4) + [Shape(B.ripple(-4, -34, 34, 2.2, 11.3), stroke=OUT, sw=3, closed=False)]
    return items


# --- box ----------------------------------------------------------------------------------

BOX_X0, BOX_X1, BOX_TOP, BOX_BOT = -118.0, 118.0, -92.0, 112.0
BOX_DEPTH = 60.0
CARD, CARD_DARK, CARD_IN = '#c8935a', '#a8733f', '#7a5030'


def proj(x, y, z):
    return (x + 0.25 * z, y - 0.5 * z)


def box_close_amount(frame):
    """0 open (frame 1) .. 1 closed (frame 22 and after)."""
    t = min(1.0, max(0.0, (frame - 1) / 21.0))
    return t * t * (3 - 2 * t)


def _flap(hinge_z, depth_sign, angle, colour_out, colour_in):
    """A flap hinged along the top edge at hinge_z; angle 0 lies flat over the opening."""
    a = math.radians(angle)
    dy, dz = -math.sin(a), math.cos(a) * depth_sign
    far = 30.0
    quad3 = [(BOX_X0, BOX_TOP, hinge_z), (BOX_X1, BOX_TOP, hinge_z),
             (BOX_X1, BOX_TOP + dy * far, hinge_z + dz * far), (BOX_X0, BOX_TOP + dy * far, hinge_z + dz * far)]
    quad = [proj(*p) for p in quad3]
    area = sum(quad[i][0] * quad[(i + 1) % 4][1] - quad[(i + 1) % 4][0] * quad[i][1] for i in range(4))
    col = colour_out if area * depth_sign > 0 else colour_in
    items = [Shape(quad, fill=col, stroke=OUT, sw=2.6)]
    # tape along the middle of the flap
    tq3 = [(-12, BOX_TOP, hinge_z), (12, BOX_TOP, hinge_z), (12, BOX_TOP + dy * far, hinge_z + dz * far),
           (-12, BOX_TOP + dy * far, hinge_z + dz * far)]
    items.append(Shape([proj(*p) for p in tq3], fill='#e9c46a', opacity=0.9))
    return items


def box_back(frame):
    c = box_close_amount(frame)
    cb = min(1.0, c * 1.6)
    opening = [proj(BOX_X0, BOX_TOP, 0), proj(BOX_X1, BOX_TOP, 0), proj(BOX_X1, BOX_TOP, BOX_DEPTH),
               proj(BOX_X0, BOX_TOP, BOX_DEPTH)]
    items = [Shape(opening, fill=CARD_IN, stroke=OUT, sw=2.6)]
    # the inside of the back wall and the far side
    items.append(Shape([proj(BOX_X0, BOX_TOP, BOX_DEPTH), proj(BOX_X1, BOX_TOP, BOX_DEPTH),
                        proj(BOX_X1, BOX_TOP + 26, BOX_DEPTH), proj(BOX_X0, BOX_TOP + 26, BOX_DEPTH)],
                       fill='#5e3c22', opacity=0.9))
    items += _flap(BOX_DEPTH, -1, 200.0 * (1 - cb), CARD, CARD_DARK)
    return items


def box_front(frame):
    c = box_close_amount(frame)
    cf = min(1.0, max(0.0, (c - 0.3) / 0.7))
    face = rect_pts(BOX_X0, BOX_TOP, BOX_X1, BOX_BOT)
    side = [proj(BOX_X1, BOX_TOP, 0), proj(BOX_X1, BOX_TOP, BOX_DEPTH), proj(BOX_X1, BOX_BOT, BOX_DEPTH),
            proj(BOX_X1, BOX_BOT, 0)]
    ground = ellipse_pts(14, BOX_BOT + 4, 150, 12, 80)
    items = [Shape(ground, fill='#000000', opacity=0.25),
             Shape(side, fill=CARD_DARK, stroke=OUT, sw=2.6), Shape(face, fill=CARD, stroke=OUT, sw=3)]
    # the side in shade towards its back, corrugation showing at its top edge
    items.append(Shape([proj(BOX_X1, BOX_TOP, BOX_DEPTH * 0.55), proj(BOX_X1, BOX_TOP, BOX_DEPTH),
                        proj(BOX_X1, BOX_BOT, BOX_DEPTH), proj(BOX_X1, BOX_BOT, BOX_DEPTH * 0.55)], fill='#000000', opacity=0.1))
    items.append(Shape([(BOX_X0 + 3, BOX_TOP + 4), (BOX_X1 - 3, BOX_TOP + 4)], stroke='#e3b27a', sw=2.2, closed=False, opacity=0.8))
    items.append(Shape(rect_pts(BOX_X1 - 18, BOX_TOP + 2, BOX_X1 - 2, BOX_BOT - 2), fill='#000000', opacity=0.06))
    items.append(Shape(rect_pts(BOX_X0 + 6, BOX_BOT - 16, BOX_X1 - 6, BOX_BOT - 10), fill=CARD_DARK, opacity=0.5))
    # printed care marks in the corners: this way up, and keep dry
    ink = '#8a5a30'
    for x in (-104, -92):
        items.append(Shape([(x, 100), (x, 78)], stroke=ink, sw=2.6, closed=False, opacity=0.85))
        items.append(Shape([(x - 5, 84), (x, 77), (x + 5, 84)], stroke=ink, sw=2.6, closed=False, opacity=0.85))
    items.append(Shape([(-110, 103), (-86, 103)], stroke=ink, sw=2.2, closed=False, opacity=0.85))
    brolly = arc_pts(96, 88, 12, 180, 360, 14) + [(90, 88), (96, 86), (102, 88)]
    items.append(Shape(brolly, fill=ink, opacity=0.85))
    items.append(Shape(smooth_open([(96, 88), (96, 100), (93, 102), (90, 99)], 4), stroke=ink, sw=2.2, closed=False, opacity=0.85))
    for x, y in ((88, 74), (100, 70), (106, 78)):
        items.append(Shape(smooth_closed([(x, y - 3), (x + 1.8, y + 1), (x, y + 2.4), (x - 1.8, y + 1)], 3), fill=ink, opacity=0.85))
    # the plate on which the target ball stands
    items.append(Shape(circle_pts(0, -1, 63), fill='#000000', opacity=0.2))
    items.append(Shape(circle_pts(0, -4, 62), fill='#f3ead8', stroke=OUT, sw=2.6))
    items.append(Shape(circle_pts(0, -4, 55), fill='#e9dcc1', stroke='#d2bf98', sw=2))
    items.append(Shape(arc_pts(0, -4, 58.5, 200, 320, 20), stroke='#ffffff', sw=2.2, closed=False, opacity=0.6))
    # handholds
    for s in (-1, 1):
        items.append(Shape(round_rect_pts(s * 96 - 10, -60, s * 96 + 10, -48, 6), fill=CARD_IN, stroke=OUT, sw=1.8))
    items += _flap(0, 1, 190.0 * (1 - cf), CARD, CARD_DARK)
    return items


def label(frame):
    if frame == 1:
        tag = round_rect_pts(-46, 64, 46, 96, 8)
        return [Shape(tag, fill='#fbf6ea', stroke=OUT, sw=2.4),
                Shape(circle_pts(-38, 80, 3), fill=CARD_DARK)]
    tag = round_rect_pts(-50, 62, 50, 98, 10)
    items = [Shape(tag, fill='#ffd54f', stroke=OUT, sw=2.6),
             Shape(round_rect_pts(-45, 67, 45, 93, 7), stroke='#fff8e1', sw=2)]
    for x in (-40, 40):
        items.append(Shape(star_pts(x, 80, 6.5, 3), fill='#fff8e1', stroke='#c79100', sw=1))
    return items


DIGIT_STROKES = {
    0: [smooth_closed([(0, -11), (7, -6), (7, 6), (0, 11), (-7, 6), (-7, -6)], 6)],
    1: [[(-5, -6), (1, -11), (1, 11)]],
    2: [smooth_open([(-6, -6), (0, -11), (6, -6), (3, 1), (-6, 11)], 6), [(-6, 11), (7, 11)]],
    3: [smooth_open([(-6, -8), (0, -11), (6, -7), (1, -1)], 6), smooth_open([(1, -1), (7, 5), (0, 11), (-7, 8)], 6)],
    4: [[(4, 11), (4, -11), (-7, 5), (8, 5)]],
    5: [[(6, -11), (-5, -11), (-6, -1)], smooth_open([(-6, -1), (2, -3), (7, 3), (3, 10), (-7, 9)], 6)],
    6: [smooth_open([(5, -10), (-3, -8), (-7, 2), (-4, 10), (3, 10), (7, 4), (3, -1), (-4, 0), (-7, 3)], 6)],
    7: [[(-7, -11), (7, -11), (-2, 11)]],
    8: [smooth_closed([(0, -11), (6, -7), (0, -1), (-6, -7)], 6), smooth_closed([(0, -1), (7, 5), (0, 11), (-7, 5)], 6)],
    9: [smooth_open([(-5, 10), (3, 8), (7, -2), (4, -10), (-3, -10), (-7, -4), (-3, 1), (4, 0), (7, -3)], 6)],
}


def digit(frame):
    """Frame n shows the digit n, frame 10 shows 0."""
    d = 0 if frame == 10 else frame
    items = []
    for i, st in enumerate(DIGIT_STROKES[d]):
        closed = (d in (0, 8))
        items.append(Shape(st, stroke='#3b2a1a', sw=4.2, closed=closed))
    return items


# --- buttons, stars, cogwheel -------------------------------------------------------------

def round_button(face, icon, r=34):
    """A round key standing a little proud of the stage: a darker base under the face, a rim
    of light round the face's top and a shine."""
    items = [Shape(circle_pts(0, 4, r), fill='#000000', opacity=0.3),
             Shape(circle_pts(0, 1.5, r - 1), fill=darker(face, 0.72), stroke=OUT, sw=3),
             Shape(circle_pts(0, -1, r - 1.5), fill=face, stroke=OUT, sw=3),
             Shape(arc_pts(0, -1, r - 6, 200, 330, 20), stroke='#ffffff', sw=2.4, closed=False, opacity=0.45),
             Shape(ellipse_pts(-11, -1 - r * 0.52, r * 0.42, r * 0.17, rot=-24), fill='#ffffff', opacity=0.3)]
    return items + icon


def arrow_left(col):
    return [Shape([(12, 0), (-10, 0)], stroke=col, sw=7, closed=False),
            Shape([(-1, -11), (-12, 0), (-1, 11)], stroke=col, sw=7, closed=False)]


def arrow_right(col, k=1.0):
    return tf([Shape([(-12, 0), (10, 0)], stroke=col, sw=7, closed=False),
               Shape([(1, -11), (12, 0), (1, 11)], stroke=col, sw=7, closed=False)], sx=k, sy=k)


def circular_arrow(col):
    arc = arc_pts(0, 0, 14, -60, 220, 30)
    end = arc[-1]
    return [Shape(arc, stroke=col, sw=6, closed=False),
            Shape([(end[0] - 9, end[1] - 3), (end[0] + 1, end[1] - 1), (end[0] + 3, end[1] - 11)],
                  stroke=col, sw=6, closed=False)]


def bulb(frame):
    lit = frame == 2
    glass = '#ffd54f' if lit else '#cfd8dc'
    items = []
    if lit:
        for k in range(8):
            a = math.radians(k * 45 - 90)
            if k in (3, 4, 5):
                continue
            items.append(Shape([(20 * math.cos(a), -4 + 20 * math.sin(a)), (26 * math.cos(a), -4 + 26 * math.sin(a))],
                               stroke='#fff59d', sw=3, closed=False))
    items.append(Shape(smooth_closed([(0, -17), (12, -10), (10, 2), (6, 8), (-6, 8), (-10, 2), (-12, -10)], 6),
                       fill=glass, stroke=OUT, sw=2.4))
    items.append(Shape(round_rect_pts(-6, 8, 6, 16, 2), fill='#90a4ae', stroke=OUT, sw=2))
    items.append(Shape([(-4, -2), (0, 2), (4, -2)], stroke=darker(glass, 0.6), sw=1.8, closed=False))
    items.append(Shape(ellipse_pts(-5, -9, 3, 4.5, rot=-20), fill='#ffffff', opacity=0.6))
    return items


def star(frame):
    """1 a dim star still to earn; 2 a golden star with a bevel and a smile."""
    pts = star_pts(0, 0, 30, 13)
    shadow = Shape(star_pts(0, 4, 31, 14), fill='#000000', opacity=0.3)
    if frame == 1:
        return [shadow, Shape(pts, fill='#2c3441', stroke='#5d687b', sw=3),
                Shape(star_pts(0, 0, 18, 8), fill='#374152')]
    items = [shadow, Shape(pts, fill='#f9b51f', stroke='#b27300', sw=3)]
    # the lit facets: from the middle to every point's left edge
    inner = star_pts(0, 0, 30, 13)
    for i in range(0, 10, 2):
        facet = [(0, 0), inner[i], inner[(i - 1) % 10]]
        items.append(Shape(facet, fill='#ffe082', opacity=0.75))
    items.append(Shape(pts, stroke='#b27300', sw=3))
    items.append(Shape(ellipse_pts(-9, -10, 5, 2.6, 14, rot=-35), fill='#ffffff', opacity=0.8))
    for sx in (-1, 1):
        items.append(Shape(ellipse_pts(sx * 6, 0, 2.2, 3, 12), fill='#5d3a00'))
        items.append(Shape(ellipse_pts(sx * 11, 6.5, 3.2, 1.8, 12), fill='#ff8a65', opacity=0.6))
    items.append(Shape(arc_pts(0, 4, 4.5, 25, 155, 10), stroke='#5d3a00', sw=1.8, closed=False))
    return items


def cogwheel(r=46, teeth=12):
    """The cogwheel behind the box: teeth with rounded shoulders, a darker web with four
    windows, a bright hub. Its shading is round, as it turns."""
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * (i + 0.5) / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r - 9
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    hole = circle_pts(0, 0, 8, 30)
    windows = []
    for k in range(4):
        a = 45 + 90 * k
        w = arc_pts(0, 0, r - 19, a - 28, a + 28, 10) + arc_pts(0, 0, 16, a + 22, a - 22, 8)
        windows.append(smooth_closed(w[::2], 3) if False else w)
    items = [Shape(pts, fill='#8797a3', stroke=OUT, sw=3, holes=[hole[::-1]] + [w[::-1] for w in windows]),
             Shape(circle_pts(0, 0, r - 12, 60), stroke='#aebbc4', sw=2.6),
             Shape(circle_pts(0, 0, r - 17, 60), stroke='#5f707c', sw=2.2, opacity=0.8)]
    for w in windows:
        items.append(Shape(w, stroke=OUT, sw=2.2))
    items.append(Shape(circle_pts(0, 0, 15, 40), fill='#b9c5cd', stroke=OUT, sw=2.4, holes=[hole[::-1]]))
    items.append(Shape(hole, stroke=OUT, sw=2))
    for k in range(6):
        a = math.radians(60 * k)
        items.append(Shape(circle_pts(11.5 * math.cos(a), 11.5 * math.sin(a), 1.5, 10), fill='#5f707c'))
    return items
