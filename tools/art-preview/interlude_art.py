#!/usr/bin/env python3
"""Draws the milestone interlude: the count of levels solved on a plaque with a burst of paint
behind it, and the hundred balls that wait above the screen. Writes the SVGs under
assets/art/interlude/ and the symbol library file assets/library/interlude.json.

    python3 tools/art-preview/interlude_art.py

The screen is authored 600 units wide (x -300..300, y down). `s10` plays from its frame 2 when
the screen opens: the burst of rays in the seven paint colours grows out from behind the plaque
with a small overshoot and rests on its last frame; the plaque and the count (`s10` within
`s10`, the text field `tekst`) stand still over it. The count is drawn over the balls, so it
stays readable while they fall past.

The balls: the game drops the first n of `bal0`-`bal99` (n = 10, 20, ... 100) and moves them
all by one shift that puts `bal0` 1313 units above the bottom edge; the others keep their
offsets from it, and the balls beyond n stay where the clip puts them, far above every screen.
The first ten come down one after another onto the floor while it holds; every further ten
come as a wave in the shape of a loose heap, high enough above the last to arrive once the
floor has gone and the balls before them are falling, so each wave falls straight through. A wave
is placed so that its last ball has left the screen a few ticks before the interlude of its
count ends, where it can (`--check` plays the drops and says when the last ball leaves).

    python3 tools/art-preview/interlude_art.py --check
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import Shape, tf, circle_pts, ellipse_pts, round_rect_pts, smooth_closed  # noqa: E402
from screen_art import Pictures, child, clear, write_library  # noqa: E402
import intro_art as I  # noqa: E402
import scene_art as S  # noqa: E402

SUB = 'interlude'

OUT, INK, LIGHT = I.OUT, I.INK, I.LIGHT
P = S.PALETTE
RED, BLUE, YELLOW, GREEN, ORANGE, WHITE, PURPLE = P[1], P[2], P[3], P[4], P[5], P[7], P['mixed']

PICTURES = Pictures(SUB)
put = PICTURES.put


# --- the balls ----------------------------------------------------------------------------

BALL_R = 80.0
# The first ten, bal0 lowest at y -1400: spread out in height, so that they come down one after
# another and most of them lie on the floor before it goes, rather than all landing at once and
# throwing each other high up.
HEAP = [(-90, -1400), (195, -1425), (-200, -1570), (75, -1635), (190, -1780),
        (-105, -1795), (-200, -1955), (90, -1975), (50, -2150), (-135, -2265)]
# The shape of every further ten: a loose heap as the title intro drops its ten, lowest at -1400.
WAVE = [(-240, -1400), (-80, -1440), (80, -1420), (240, -1460), (-160, -1600),
        (0, -1640), (160, -1610), (-230, -1790), (-30, -1820), (200, -1800)]
BAL0_ABOVE_BOTTOM = 1313
# Ticks the count stands alone before the interlude ends, once the last wave has gone.
ALONE = 8
# The end tick of an interlude of n balls; its handler's first tick counts 362.
END_TICKS = [(20, 475), (50, 485), (60, 495), (70, 520), (80, 550), (90, 560), (100, 575), (110, 600)]
FIRST_TICK = 362


def end_tick(n):
    return next(e for lim, e in END_TICKS if n < lim)


def start_speed(n):
    return 125 if n < 20 else 121 if n < 30 else 120



# How far each wave stands over bal0 (wave k holds balls 10k to 10k+9, in the shape WAVE,
# mirrored on every other wave). Found with `--check`'s simulation, one wave at a time from the lowest: each as
# high as it can stand while its interlude's last ball still leaves the screen ALONE ticks
# before the end. Waves 2 to 4 cannot quite: their interludes end only a few ticks after the
# heap's last stragglers go, so a ball is still at the bottom edge when the next screen comes in
# under its white fade; those waves stand just over the one below.
WAVE_LIFTS = {1: 7632, 2: 8222, 3: 8812, 4: 9402, 5: 9992, 6: 11979, 7: 12647, 8: 13649, 9: 15318}


def ball_places():
    places = list(HEAP)
    for k, lift in sorted(WAVE_LIFTS.items()):
        places += [(-x if k % 2 else x, y - lift) for x, y in WAVE]
    return places


def check_waves(places):
    """Each wave clears the one below it by more than a ball's width."""
    for k in range(1, 10):
        low = max(y for _, y in places[10 * k:10 * k + 10])
        prev_top = min(y for _, y in places[10 * (k - 1):10 * k])
        assert prev_top - low > 2 * BALL_R, 'wave %d touches wave %d' % (k, k - 1)


def simulate(places, n, h=533.0):
    """The game's pile step on the first n balls (tools/art-preview cannot call the game):
    returns the last tick on which a ball still shows above the bottom edge."""
    rem1 = int(h - BAL0_ABOVE_BOTTOM - places[0][1])
    balls = [[x, y + rem1, 0.0, float(start_speed(n))] for x, y in places[:n]]
    last = None
    for t in range(FIRST_TICK, end_tick(n)):
        for k in range(n - 1, -1, -1):
            b = balls[k]
            if b[1] >= h:
                b[1] = 2 * h
                continue
            b[2] *= 0.97
            b[3] = b[3] * 0.97 + 2
            ax = ay = 0.0
            for j in range(n - 1, -1, -1):
                o = balls[j]
                if j == k or math.hypot(b[0] - o[0], b[1] - o[1]) >= 2 * BALL_R:
                    continue
                qx, qy = b[0] + b[2] - o[0], b[1] + b[3] - o[1]
                d = math.hypot(qx, qy)
                if d > 0 and 2 * BALL_R - d > 0:
                    ax += qx * (2 * BALL_R - d) * 0.5 / d
                    ay += qy * (2 * BALL_R - d) * 0.5 / d
            b[2] += ax
            b[3] += ay
            if t < 395 and b[1] + BALL_R + b[3] >= h:
                b[3] *= -0.2
            if b[0] - BALL_R + b[2] <= -300 or b[0] + BALL_R + b[2] >= 300:
                b[2] *= -0.5
            b[2] = 0.0 if -0.3 < b[2] < 0.3 else b[2]
            b[3] = 0.0 if -0.3 < b[3] < 0.3 else b[3]
            b[0] += b[2] if abs(b[2]) > 1 else 0
            b[1] += b[3] if abs(b[3]) > 1 else 0
        if any(b[1] - BALL_R < h for b in balls):
            last = t
    return last


# The looks of the balls: one colour, or a colour dipped into a second up to a third of its
# height, as the balls of the level scene are painted. Neighbours in a heap differ.
LOOKS = [[RED], [YELLOW, GREEN], [GREEN], [WHITE, ORANGE], [BLUE, RED], [PURPLE], [BLUE],
         [ORANGE, PURPLE], [WHITE, BLUE], [ORANGE], [YELLOW], [RED, WHITE], [GREEN, YELLOW], [BLUE, YELLOW]]


def ball_symbols():
    syms = {}
    for k, looks in enumerate(LOOKS):
        pic = I.ball(BALL_R, base=looks[0], bands=looks if len(looks) > 1 else None, cuts=[0.35],
                     outline=3.5, shadow=False)
        syms['interlude_ball%d' % k] = {'art': [{'svg': put('ball_%d' % k, pic)}]}
    return syms


# --- the count ----------------------------------------------------------------------------

COUNT_Y = -175.0
COUNT_SIZE = 150
PLAQUE = (-240.0, -92.0, 240.0, 92.0)
BURST_FRAMES = 16
RAY_COLOURS = [RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE, WHITE]


def drip(x, top, h, w, colour):
    """Paint running down from the plaque's top edge: a band along the edge, a tongue of
    length h ending in a round drop."""
    pts = smooth_closed([(x - w, top - 1), (x + w, top - 1), (x + w * 0.55, top + h * 0.55),
                         (x + w * 0.5, top + h), (x, top + h + w * 0.55), (x - w * 0.5, top + h),
                         (x - w * 0.55, top + h * 0.55)], 6)
    return [Shape(pts, fill=colour),
            Shape(ellipse_pts(x - w * 0.18, top + h - w * 0.05, w * 0.16, w * 0.26, 12), fill='#ffffff', opacity=0.5)]


def plaque():
    """A cream plaque with paint running over its top edge, as if it had been dipped."""
    x0, y0, x1, y1 = PLAQUE
    items = [Shape(round_rect_pts(x0 + 4, y0 + 12, x1 + 4, y1 + 12, 46), fill='#000000', opacity=0.35),
             Shape(round_rect_pts(x0, y0, x1, y1, 46), fill=LIGHT),
             Shape(round_rect_pts(x0 + 14, y1 - 34, x1 - 14, y1 - 10, 14), fill='#000000', opacity=0.05)]
    # the paint along the top, in the seven colours in turn, each with its own tongue
    band = [(x0 + 30 + k * (x1 - x0 - 60) / 6, col) for k, col in enumerate([RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE, RED])]
    lengths = [58, 34, 74, 40, 64, 30, 50]
    for (x, col), h in zip(band, lengths):
        items += drip(x, y0, h, 23, col)
    items.append(Shape(round_rect_pts(x0, y0, x1, y1, 46), stroke=OUT, sw=6))
    items.append(Shape(round_rect_pts(x0 + 11, y0 + 11, x1 - 11, y1 - 11, 36), stroke='#ffffff', sw=3, opacity=0.55))
    return items


def wedge(angle, r_out, half, colour):
    """One ray of the burst: a wedge from the centre out to r_out, `half` degrees either side,
    with a round end."""
    end = [(r_out * math.cos(math.radians(a)), r_out * math.sin(math.radians(a)))
           for a in [angle + half - 2 * half * i / 12 for i in range(13)]]
    return Shape([(0.0, 0.0)] + end, fill=colour, stroke=OUT, sw=3)


def burst(k, sx=None, sy=None):
    """The rays behind the plaque at grown share k (0..1.1): long and short ones in turn, in
    the seven paint colours, with a drop flung off the end of every long one."""
    items = [Shape(circle_pts(0, 0, 150 * k, 60), fill='#ffffff', opacity=0.05)]
    count = 16
    for i in range(count):
        angle = i * 360 / count + 360 / count / 2
        long = i % 2 == 0
        r_out = (290 if long else 230) * k
        if r_out < 80:
            continue
        colour = RAY_COLOURS[i % len(RAY_COLOURS)]
        items.append(wedge(angle, r_out, 8.5 if long else 7, colour))
        if long and k > 0.6:
            d = r_out + 28 * k
            a = math.radians(angle)
            items.append(Shape(circle_pts(d * math.cos(a), d * math.sin(a), 11, 16), fill=colour, stroke=OUT, sw=2.5))
    # squashed so its long rays stay clear of the pile, and sized inside the edges
    return tf(items, sx=BURST_SX if sx is None else sx, sy=BURST_SY if sy is None else sy)


def burst_share(f):
    """The burst's length on frame f: it shoots out with an overshoot and settles."""
    t = (f - 2) / (BURST_FRAMES - 2)
    return 1 + (0.25 - 1) * (1 - t) ** 3 + 0.12 * math.sin(t * math.pi) * (1 - t)


# At its widest (the overshoot) the burst stops where the screens' corner buttons do: x 245 and
# their radius 34 from the middle, and 12 units short of the top edge of the squattest screen
# the game has (600 x 800, H 400), so it is cut off by no edge.
SIDE_REACH = 279.0
TOP_REACH = 400.0 - 12.0 + COUNT_Y


def burst_reach():
    """How far out, unsquashed, the burst reaches at its widest frame, strokes included."""
    reach = 0.0
    for f in range(2, BURST_FRAMES):
        for it in burst(burst_share(f), 1.0, 1.0):
            reach = max(reach, max(math.hypot(x, y) for x, y in it.pts) + it.sw / 2)
    return reach


BURST_SX = round(SIDE_REACH / burst_reach(), 4)
BURST_SY = round(TOP_REACH / burst_reach(), 4)


def count_symbols():
    rest = put('burst', burst(1.0))
    arts = [{'frame': 1, 'svg': rest}]
    for f in range(2, BURST_FRAMES):
        arts.append({'frame': f, 'svg': put('burst_%02d' % f, burst(burst_share(f)))})
    arts.append({'frame': BURST_FRAMES, 'svg': rest})
    return {
        'interlude_s10': {'frames': BURST_FRAMES, 'art': arts,
                          'actions': [{'frame': BURST_FRAMES, 'do': 'stop'}],
                          'children': [child('s10', 'interlude_count')]},
        'interlude_count': {'art': [{'svg': put('plaque', plaque())}],
                            'children': [child('tekst', 'interlude_tekst', 0, 6)]},
        'interlude_tekst': {'text': {'size': COUNT_SIZE, 'color': INK, 'align': 'center', 'bold': True}},
    }


# --- the screen ---------------------------------------------------------------------------

def symbols():
    places = ball_places()
    check_waves(places)
    syms = ball_symbols()
    syms.update(count_symbols())
    kids = []
    for i, (x, y) in enumerate(places):
        look = (i + 3 * (i // 10)) % len(LOOKS)
        kids.append(child('bal%d' % i, 'interlude_ball%d' % look, x, y))
    kids.append(child('s10', 'interlude_s10', 0, COUNT_Y))
    syms['tussen99'] = {'art': [{'svg': put('glow', I.glow(-40, 340, step=22))}], 'children': kids}
    return syms


def main():
    if '--check' in sys.argv:
        places = ball_places()
        for n in range(10, 101, 10):
            print('%3d balls: the last one leaves on tick %s, the interlude ends on %d' % (n, simulate(places, n), end_tick(n)))
        return
    clear(SUB)
    write_library({'interlude.json': symbols()}, PICTURES)


if __name__ == '__main__':
    main()
