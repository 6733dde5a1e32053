#!/usr/bin/env python3
"""Draws the level select: the cogwheel drum with its ten balls, the level number between its
two arrows, and the play, shake, settings, info and stars buttons. Writes the SVGs under
assets/art/select/ and the symbol library file assets/library/select.json.

    python3 tools/art-preview/select_art.py

The screen is authored 600 units wide around the drum's centre (x -300..300, y down) and is
not laid out by the screen's height: everything a player needs stands within y -400..400, so a
600 x 800 screen shows it whole, and taller screens show more of the quiet stage round it.
The drum's inner diameter is 445: a ball (diameter 110) keeps its centre within 167.5 of the
centre, which is where the game's drum step holds it.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import (Shape, svg_text, fit_box, tf, tf_pts, circle_pts, ellipse_pts, arc_pts,  # noqa: E402
                 round_rect_pts, star_pts, smooth_closed, clip_convex)
import ball_art as B  # noqa: E402
import scene_art as S  # noqa: E402
from screen_art import Pictures, child, clear, write_library  # noqa: E402

SUB = 'select'

OUT, INK = B.OUT, B.INK
P = S.PALETTE

# --- layout (scene units) -----------------------------------------------------------------

DRUM_INNER = 222.5          # inner radius of the drum: the balls roll against it
BALL_R = 55.0               # ball radius (the game's balwid2)
COG_ROOT = 246.0            # the cogwheel's ring, out to the root of its teeth
COG_TIP = 266.0             # and to the tips of its teeth
COG_TEETH = 28

# Where the balls stand when the screen opens: three rows in the drum, apart from each other
# and from the wall, so the first ticks show them drop into a heap and tumble.
BALLS = [(-112.0, -104.0), (0.0, -108.0), (112.0, -104.0),
         (-165.0, 2.0), (-55.0, -2.0), (55.0, 2.0), (165.0, -2.0),
         (-110.0, 106.0), (2.0, 108.0), (112.0, 104.0)]

LEVEL_Y = -338.0            # the level number and its arrows, above the drum
ARROW_X = 118.0
PLAY_AT = (0.0, 336.0)      # play, under the drum
CORNER = (238.0, 342.0)     # settings and info at the top corners, shake and stars below

# The balls' looks: (base colour, pattern, pattern colour)
LOOKS = [(1, 'band', 7), (2, 'cap', 3), (3, 'stripes', 4), (4, 'band', 5), (5, 'cap', 2),
         (6, 'stripes', 7), (7, 'band', 1), ('mixed', 'cap', 3), (2, 'half', 1), (7, 'stripes', 2)]

# --- writing ------------------------------------------------------------------------------

PICTURES = Pictures(SUB)
put = PICTURES.put


# --- the drum -----------------------------------------------------------------------------

def ring(r_out, r_in, n=160):
    return circle_pts(0, 0, r_out, n), circle_pts(0, 0, r_in, n)[::-1]


def cog_outline():
    """The outer edge of the cogwheel: sturdy teeth with sloping flanks and rounded tops."""
    pitch = 2 * math.pi / COG_TEETH
    # (share of the pitch, radius) along one tooth, from the middle of one gap to the next
    profile = [(-0.5, COG_ROOT), (-0.3, COG_ROOT), (-0.24, COG_ROOT + 4), (-0.19, COG_TIP - 4),
               (-0.15, COG_TIP - 0.8), (-0.08, COG_TIP), (0.08, COG_TIP), (0.15, COG_TIP - 0.8),
               (0.19, COG_TIP - 4), (0.24, COG_ROOT + 4), (0.3, COG_ROOT)]
    pts = []
    for t in range(COG_TEETH):
        for share, r in profile:
            a = pitch * (t + share)
            pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def tandwiel():
    """The drum's cogwheel: a steel ring round the glass, bolted, with a groove and a lit
    inner lip. Its shading is round, because it turns; the bolts and the marks on the ring show
    the turn."""
    outer = cog_outline()
    hole = circle_pts(0, 0, DRUM_INNER - 4, 200)[::-1]
    items = [Shape(tf_pts(outer, dy=5), fill='#000000', opacity=0.3, holes=[hole])]
    items.append(Shape(outer, fill='#8797a3', stroke=OUT, sw=3.2, holes=[hole]))
    # the tooth tops catch a little light
    items.append(Shape(circle_pts(0, 0, COG_ROOT + 3, 200), stroke='#9eadb8', sw=2.2, opacity=0.8))
    # the ring face: a slightly darker band with a groove and a bright inner lip
    o, i = ring(COG_ROOT - 8, DRUM_INNER + 8)
    items.append(Shape(o, fill='#75858f', stroke='#5f707c', sw=2, holes=[i]))
    items.append(Shape(circle_pts(0, 0, (COG_ROOT + DRUM_INNER) / 2, 200), stroke='#5a6a75', sw=2.4))
    items.append(Shape(circle_pts(0, 0, (COG_ROOT + DRUM_INNER) / 2 + 2.2, 200), stroke='#9aa9b4', sw=1.2, opacity=0.7))
    o, i = ring(DRUM_INNER + 8, DRUM_INNER - 2)
    items.append(Shape(o, fill='#b9c5cd', stroke=OUT, sw=2.4, holes=[i]))
    items.append(Shape(circle_pts(0, 0, DRUM_INNER - 2, 200), stroke=OUT, sw=3))
    # bolts round the ring, and one painted mark so a player sees the drum turn
    mid = (COG_ROOT + DRUM_INNER) / 2
    for k in range(12):
        a = math.radians(15 + 30 * k)
        x, y = mid * math.cos(a), mid * math.sin(a)
        items.append(Shape(circle_pts(x, y + 1, 5.6, 20), fill='#000000', opacity=0.25))
        items.append(Shape(circle_pts(x, y, 5.2, 20), fill='#c3cdd4', stroke=OUT, sw=1.8))
        items.append(Shape([(x - 2.6 * math.sin(a), y + 2.6 * math.cos(a)), (x + 2.6 * math.sin(a), y - 2.6 * math.cos(a))],
                           stroke='#5f707c', sw=1.4, closed=False))
    mark = arc_pts(0, 0, mid + 6, -95, -85, 8) + arc_pts(0, 0, mid - 6, -85, -95, 8)
    items.append(Shape(mark, fill='#fdd835', stroke=OUT, sw=1.8))
    return items


def drum_back():
    """What the balls tumble in front of: the drum's inside, darker than the stage, lit from
    the upper left and shadowed at its lower edge, so it reads as a hollow."""
    items = []
    items.append(Shape(circle_pts(0, 0, DRUM_INNER + 2, 200), fill='#0d1117'))
    for k in range(10):
        items.append(Shape(circle_pts(-30 + 3 * k, -40 + 4 * k, DRUM_INNER - 12 - 16 * k, 160), fill='#2a3646', opacity=0.05))
    # a few faint rings, like the drum's spokes seen through the glass
    for r in (70, 140):
        items.append(Shape(circle_pts(0, 0, r, 160), stroke='#243040', sw=2, opacity=0.8))
    for k in range(6):
        a = math.radians(30 + 60 * k)
        items.append(Shape([(22 * math.cos(a), 22 * math.sin(a)), (205 * math.cos(a), 205 * math.sin(a))],
                           stroke='#1f2a38', sw=3, closed=False, opacity=0.9))
    items.append(Shape(circle_pts(0, 0, 22, 60), fill='#1b2430', stroke='#2a3646', sw=2))
    return items


def glass():
    """The glass over the drum: two soft reflections on its upper left and a thin one below."""
    r = DRUM_INNER - 14
    items = [Shape(arc_pts(0, 0, r, 200, 250, 30) + arc_pts(0, 0, r - 20, 246, 204, 30), fill='#ffffff', opacity=0.09),
             Shape(arc_pts(0, 0, r, 256, 268, 12) + arc_pts(0, 0, r - 12, 267, 257, 12), fill='#ffffff', opacity=0.12),
             Shape(arc_pts(0, 0, r + 4, 20, 70, 30), stroke='#ffffff', sw=3, closed=False, opacity=0.07)]
    return items


def backdrop():
    """The stage round the drum: a faint glow behind it, and the drum's inside."""
    items = [Shape(circle_pts(0, 0, 330 - 8 * k, 160), fill='#8fa6c8', opacity=0.01) for k in range(12)]
    return items + drum_back()


# --- the balls ----------------------------------------------------------------------------

def colour(c):
    return P[c]


def pattern_polys(kind):
    """Ball units (radius 100). The polygons of the pattern colour."""
    if kind == 'band':
        polys = [B.band(-22, 18)]
    elif kind == 'cap':
        polys = [B.cap(-30)]
    elif kind == 'stripes':
        polys = [B.band(-66, -40), B.band(-10, 16), B.band(44, 70)]
    else:
        polys = [clip_convex(B.DISC, [(0, -140), (140, -140), (140, 140), (0, 140)])]
    return [p for p in polys if len(p) >= 3]


def drum_ball(k):
    """Ball number k+1: painted like the level's balls, with its number on a white disc."""
    base, kind, pat = LOOKS[k]
    items = [Shape(circle_pts(0, 6, 101, 120), fill='#000000', opacity=0.28)]
    items.append(Shape(B.DISC, stroke='#ffffff', sw=6, opacity=0.13))
    items.append(Shape(B.DISC, fill=colour(base)))
    for p in pattern_polys(kind):
        items.append(Shape(p, fill=colour(pat)))
        items.append(Shape(p, stroke=OUT, sw=2.4))
    items += B.ball_light(B.DISC)
    items.append(Shape(B.DISC, stroke=OUT, sw=3.4))
    # the number disc, as on a pool ball, in the middle of the ball
    items.append(Shape(circle_pts(2, 4, 37, 60), fill='#000000', opacity=0.14))
    items.append(Shape(circle_pts(0, 2, 36, 60), fill='#fbf8f1', stroke=OUT, sw=2.6))
    items.append(Shape(arc_pts(0, 2, 31, 200, 300, 16), stroke='#ffffff', sw=2.4, closed=False, opacity=0.9))
    items += number(k + 1, 0, 3, 2.15)
    return tf(items, sx=BALL_R / 100)


def number(n, cx, cy, k):
    digits = [int(d) for d in str(n)]
    if len(digits) > 1:
        k *= 0.8
    gap = 15.5 * k
    x0 = cx - gap * (len(digits) - 1) / 2
    items = []
    for i, d in enumerate(digits):
        for st in S.DIGIT_STROKES[d]:
            pts = [(x0 + i * gap + x * k * 0.9, cy + y * k) for x, y in st]
            items.append(Shape(pts, stroke=INK, sw=3.4 * k, closed=(d in (0, 8))))
    return items


# --- buttons ------------------------------------------------------------------------------

CREAM = '#f4f1ea'


def play_icon(col):
    tri = [(-12, -20), (22, 0), (-12, 20)]
    return [Shape(smooth_closed(tri, 1), fill=col, stroke=col, sw=6)]


def gear_icon(col):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * (i + 0.5) / (teeth * 4)
        rr = 19 if (i % 4) in (1, 2) else 13.5
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return [Shape(pts, fill=col, stroke=col, sw=2.4, holes=[circle_pts(0, 0, 6, 24)[::-1]])]


def info_icon(col):
    return [Shape(circle_pts(0, -13, 4.6, 20), fill=col),
            Shape([(-6, -3), (2, -3), (2, 15)], stroke=col, sw=7, closed=False),
            Shape([(-7, 16), (10, 16)], stroke=col, sw=6, closed=False)]


def stars_icon():
    items = []
    for (x, y, r) in ((-12, 7, 11), (12, 7, 11), (0, -9, 15)):
        items.append(Shape(star_pts(x, y + 1.5, r, r * 0.45), fill='#000000', opacity=0.2))
        items.append(Shape(star_pts(x, y, r, r * 0.45), fill='#f9b51f', stroke='#b27300', sw=2))
        items.append(Shape(ellipse_pts(x - r * 0.3, y - r * 0.35, r * 0.2, r * 0.1, 10, rot=-35), fill='#ffffff', opacity=0.8))
    return items


def shake_icon(col, turn=0.0, lift=0.0):
    """Three balls in a cup, with lines of motion either side."""
    items = []
    for x, y, c in ((-8, 5, 1), (8, 5, 2), (0, -8, 3)):
        items.append(Shape(circle_pts(x, y - lift, 7.6, 24), fill=P[c], stroke=OUT, sw=2))
        items.append(Shape(circle_pts(x - 2.4, y - lift - 2.6, 1.9, 10), fill='#ffffff', opacity=0.7))
    items.append(Shape([(-17, 2), (-14, 17), (14, 17), (17, 2)], stroke=col, sw=4.2, closed=False))
    for s in (-1, 1):
        items.append(Shape(arc_pts(s * 2, 3, 23, 90 - s * 90 - 26, 90 - s * 90 + 26, 8), stroke=col, sw=3, closed=False))
    return tf(items, rot=turn, oy=6)


def button(face, icon, r=34, pressed=0.0):
    """The game's round key (as on the level scene), pressed down by `pressed` units."""
    base = S.round_button(face, [], r)
    if pressed:
        base = base[:1] + tf(base[1:], dy=pressed)
        icon = tf(icon, dy=pressed)
    return base + icon


SHAKE_FRAMES = 14


def shake_frames():
    """1 at rest; 2-14 the press: the key goes down, the balls jump and the cup rocks, and the
    clip comes back to rest on frame 1, where it stops."""
    frames = {1: button(CREAM, shake_icon(INK))}
    for f in range(2, SHAKE_FRAMES + 1):
        t = (f - 1) / (SHAKE_FRAMES)
        press = 3.0 * math.sin(math.pi * min(1.0, t * 3)) if t < 0.34 else 0.0
        turn = 16 * math.sin(t * 4 * math.pi) * (1 - t)
        lift = 6 * abs(math.sin(t * 3 * math.pi)) * (1 - t)
        frames[f] = button(CREAM, shake_icon(INK, turn, lift), pressed=press)
    return frames


def arrow_button(left):
    icon = S.arrow_left(INK) if left else S.arrow_right(INK)
    return button(CREAM, tf(icon, sx=0.95), r=31)


def level_plaque():
    """The plate behind the level number: a white label like the box's, with a lit edge."""
    w, h = 64, 33
    return [Shape(round_rect_pts(-w, -h + 5, w, h + 5, 16), fill='#000000', opacity=0.3),
            Shape(round_rect_pts(-w, -h, w, h, 16), fill='#fbf6ea', stroke=OUT, sw=3),
            Shape(round_rect_pts(-w + 6, -h + 6, w - 6, h - 6, 11), stroke='#e3d7bf', sw=2),
            Shape([(-w + 18, -h + 3.5), (w - 18, -h + 3.5)], stroke='#ffffff', sw=2.4, closed=False, opacity=0.8)]


# --- symbols ------------------------------------------------------------------------------

def symbols():
    syms = {}
    for k in range(10):
        syms['select_ball%d' % (k + 1)] = {'art': [{'svg': put('ball%d' % (k + 1), drum_ball(k))}],
                                            'press': [{'circle': [0, 0, BALL_R]}]}
    syms['select_tandwiel'] = {'art': [{'svg': put('tandwiel', tandwiel())}]}
    # over the balls, and takes no touch (it has no press area and no listener)
    syms['select_glass'] = {'art': [{'svg': put('glass', glass())}]}
    syms['select_level'] = {'art': [{'svg': put('level', level_plaque())}],
                            'children': [child('tekst', 'select_level_text', 0, 2)]}
    syms['select_level_text'] = {'text': {'size': 44, 'color': '#3b2a1a', 'align': 'center', 'bold': True}}
    syms['select_left'] = {'art': [{'svg': put('left', arrow_button(True))}], 'press': [{'circle': [0, 0, 40]}]}
    syms['select_right'] = {'art': [{'svg': put('right', arrow_button(False))}], 'press': [{'circle': [0, 0, 40]}]}
    syms['select_play'] = {'art': [{'svg': put('play', button('#43a047', play_icon('#ffffff'), r=46))}],
                           'press': [{'circle': [0, 0, 50]}]}
    frames = shake_frames()
    art = []
    cache = {}
    for f in sorted(frames):
        key = svg_text(frames[f], *fit_box(frames[f]))
        if key not in cache:
            cache[key] = put('shake_%d' % f, frames[f])
        art.append({'frame': f, 'svg': cache[key]})
    syms['select_shake'] = {'frames': SHAKE_FRAMES, 'art': art, 'actions': [{'frame': 1, 'do': 'stop'}],
                            'press': [{'circle': [0, 0, 38]}]}
    syms['select_config'] = {'art': [{'svg': put('config', button(CREAM, gear_icon(INK)))}], 'press': [{'circle': [0, 0, 38]}]}
    syms['select_info'] = {'art': [{'svg': put('info', button(CREAM, info_icon(INK)))}], 'press': [{'circle': [0, 0, 38]}]}
    syms['select_stars'] = {'art': [{'svg': put('stars', button(CREAM, stars_icon()))}], 'press': [{'circle': [0, 0, 38]}]}

    cx, cy = CORNER
    kids = [child('bal%d' % k, 'select_ball%d' % (k + 1), x, y) for k, (x, y) in enumerate(BALLS)]
    kids.append(child('glass', 'select_glass'))
    kids.append(child('tandwiel', 'select_tandwiel'))
    kids.append(child('contlevel', 'select_level', 0, LEVEL_Y, shown=False))
    kids.append(child('buttonl', 'select_left', -ARROW_X, LEVEL_Y, shown=False))
    kids.append(child('buttonr', 'select_right', ARROW_X, LEVEL_Y, shown=False))
    kids.append(child('buttonconfig', 'select_config', -cx, -cy, shown=False))
    kids.append(child('buttoninfo', 'select_info', cx, -cy, shown=False))
    kids.append(child('buttonzu', 'select_shake', -cx, cy, shown=False))
    kids.append(child('buttonstars', 'select_stars', cx, cy, shown=False))
    kids.append(child('buttonnext', 'select_play', *PLAY_AT, shown=False))
    syms['tumbler'] = {'art': [{'svg': put('backdrop', backdrop())}], 'children': kids}
    return syms


def check_layout():
    """The balls start inside the drum and apart; the buttons stand clear of the drum and of
    each other, within the 600 x 800 that every screen shows."""
    wall = DRUM_INNER - BALL_R
    for i, (x, y) in enumerate(BALLS):
        assert math.hypot(x, y) <= wall + 1e-9, (i, math.hypot(x, y))
        for j, (u, v) in enumerate(BALLS[:i]):
            assert math.hypot(x - u, y - v) >= 2 * BALL_R, (i, j)
    cx, cy = CORNER
    for x, y, r in ((-cx, -cy, 38), (cx, cy, 38), (0, PLAY_AT[1], 50), (ARROW_X, LEVEL_Y, 40)):
        assert math.hypot(x, y) - r > COG_TIP, (x, y)
        assert abs(x) + r <= 300 and abs(y) + r <= 400, (x, y)


def main():
    check_layout()
    clear(SUB)
    write_library({'select.json': symbols()}, PICTURES)


if __name__ == '__main__':
    main()
