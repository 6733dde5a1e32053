#!/usr/bin/env python3
"""Draws the logo splash and the title intro: writes the SVGs under assets/art/splash/ and
assets/art/intro/ and the library files assets/library/splash.json and intro.json.

    python3 tools/art-preview/intro_art.py

Both screens are authored 600 units wide around the centre of the display (x -300..300, y
down) in the level scene's style: flat shapes with a soft dark outline on the stage colour.

- scene_atkgame (the splash): `fadeinmovie` (the logo mark over the name, uncovered over
  frames 2-15 and resting whole on 16) and `fadeoutmovie` (nine frames: 1 clear, 2-9 a veil of
  the stage colour growing to full; frame 1 clears the flag `fadedone` and stops, frame 9 sets
  it and stops).
- atkgame (the title intro), four frames: 1 five paint pots waiting, 2 a plain ball over the
  pots, 3 the title, 4 the pile. Each frame's own children sit in a layer `frameN` that the
  game shows with its frame: on frame 3 the ten title clips `korvel1`-`korvel10` (the eight
  letters of the name, the ball over it and the stroke of paint under it, each in two painted
  looks over its plain drawing); on frame 4 the 45 small balls, the ten big balls `bal0`-`bal9`
  waiting above the top edge, and the closing logo `szu`, which grows in from its frame 2.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import (Shape, tf, circle_pts, ellipse_pts, rect_pts,  # noqa: E402
                 round_rect_pts, smooth_closed, smooth_open, arc_pts, clip_convex, seeded)
from screen_art import Pictures, child, clear, write_library  # noqa: E402
import scene_art as S  # noqa: E402

DIRS = ['splash', 'intro']

STAGE = '#171d25'
OUT = '#343b48'          # the level scene's soft outline
INK = '#1d2330'
P = S.PALETTE            # the paint colours, as the game's palette has them
RAW = P['raw']
RED, BLUE, YELLOW, GREEN, ORANGE, WHITE, PURPLE = P[1], P[2], P[3], P[4], P[5], P[7], P['mixed']
LIGHT = '#f4f1ea'

PICTURES = Pictures()  # the splash's pictures and the intro's, each in its folder
put = PICTURES.put


def glow(cy, r0, n=12, step=20):
    return [Shape(circle_pts(0, cy, r0 - step * k), fill='#8fa6c8', opacity=0.012) for k in range(n)]


# --- the name, drawn as strokes -------------------------------------------------------------

CAP = 62.0       # cap height of the title letters
STROKE = 14.0    # their stroke
EDGE = 3.5       # the soft outline round a stroke


def letter_strokes(ch, h=CAP):
    """The strokes of one capital centred on the origin, and the letter's width."""
    t, b = -h / 2, h / 2
    if ch == 'V':
        w = h * 0.78
        return [[(-w / 2, t), (0, b), (w / 2, t)]], w
    if ch == 'E':
        w = h * 0.56
        return [[(w / 2, t), (-w / 2, t), (-w / 2, b), (w / 2, b)], [(-w / 2, 0), (w * 0.36, 0)]], w
    if ch == 'L':
        w = h * 0.52
        return [[(-w / 2, t), (-w / 2, b), (w / 2, b)]], w
    if ch == 'M':
        w = h * 0.86
        return [[(-w / 2, b), (-w / 2, t), (0, h * 0.16), (w / 2, t), (w / 2, b)]], w
    if ch == 'O':
        ring = circle_pts(0, 0, h / 2, 72)
        return [ring + [ring[0]]], h
    if ch == 'R':
        w = h * 0.62
        x0 = -w / 2
        bowl = [(x0, b), (x0, t), (w * 0.06, t)] + \
            arc_pts(w * 0.06, t + h * 0.25, h * 0.25, -90, 90, 18)[1:] + [(x0, t + h * 0.5)]
        return [bowl, [(0.0, t + h * 0.5), (w / 2, b)]], w
    if ch == 'I':
        return [[(0, t), (0, b)]], 0.0
    if ch == 'X':
        w = h * 0.74
        return [[(-w / 2, t), (w / 2, b)], [(w / 2, t), (-w / 2, b)]], w
    raise ValueError(ch)


def stroked(lines, colour, sw=STROKE, edge=EDGE):
    """Thick round strokes with the soft outline under them and a faint light line along
    their top."""
    items = [Shape(p, stroke=OUT, sw=sw + 2 * edge, closed=False) for p in lines]
    items += [Shape(p, stroke=colour, sw=sw, closed=False) for p in lines]
    items += [Shape([(x - sw * 0.1, y - sw * 0.2) for x, y in p], stroke='#ffffff', sw=sw * 0.2,
                    closed=False, opacity=0.3) for p in lines]
    return items


def word_layout(text, h=CAP, sw=STROKE):
    """The centres of the letters of a word set on one line, and its whole width."""
    gap = h * 0.28
    widths = [letter_strokes(c, h)[1] + sw for c in text]
    total = sum(widths) + gap * (len(text) - 1)
    xs, x = [], -total / 2
    for w in widths:
        xs.append(x + w / 2)
        x += w + gap
    return xs, total


def word(text, colours, h=CAP, dy=0.0, sw=STROKE):
    xs, _ = word_layout(text, h, sw)
    items = []
    for ch, x, col in zip(text, xs, colours):
        lines, _ = letter_strokes(ch, h)
        items += tf(stroked(lines, col, sw=sw, edge=EDGE * sw / STROKE), dx=x, dy=dy)
    return items


# --- balls --------------------------------------------------------------------------------

def ball(r, base=RAW, bands=None, cx=0.0, cy=0.0, outline=3.0, speckle=None, shadow=True, cuts=None):
    """A ball as the level scene draws one: the body, plain or painted in bands, a shade on its
    lower right, a shine on its upper left, the soft outline."""
    disc = circle_pts(cx, cy, r, max(40, int(r * 1.4)))
    items = []
    if shadow:
        items.append(Shape(ellipse_pts(cx + r * 0.06, cy + r * 1.0, r * 0.7, r * 0.1, 40), fill='#000000', opacity=0.3))
    items.append(Shape(disc, fill=base))
    if bands:
        # paint lines bow downwards a little, as lines round a sphere seen from just above
        n = len(bands)
        ys = [cy - r + 2 * r * k / n for k in range(1, n)] if cuts is None else [cy + c * r for c in cuts]

        def bow(y0, x):
            return y0 + r * 0.1 * (1 - ((x - cx) / r) ** 2)
        xs = [cx - r + 2 * r * i / 60 for i in range(61)]
        for k, col in enumerate(bands):
            upper, lower = [], []
            for x in xs:
                h = math.sqrt(max(0.0, r * r - (x - cx) ** 2))
                top = max(cy - h, bow(ys[k - 1], x)) if k > 0 else cy - h
                bot = min(cy + h, bow(ys[k], x)) if k < n - 1 else cy + h
                if top < bot:
                    upper.append((x, top))
                    lower.append((x, bot))
            if len(upper) >= 2:
                items.append(Shape(upper + lower[::-1], fill=col))
        for y0 in ys:
            pts = [(x, bow(y0, x)) for x in xs if abs(bow(y0, x) - cy) ** 2 + (x - cx) ** 2 < r * r]
            if len(pts) >= 2:
                items.append(Shape(pts, stroke=OUT, sw=max(1.2, outline * 0.55), closed=False, opacity=0.7))
    if speckle:
        rng = seeded('speckle%d' % int(r * 10 + cx))
        for _ in range(int(r * r / 70)):
            a, d = rng.uniform(0, 2 * math.pi), r * math.sqrt(rng.uniform(0, 0.85))
            items.append(Shape(circle_pts(cx + d * math.cos(a), cy + d * math.sin(a), rng.uniform(0.6, 1.4) * r / 80, 8),
                               fill=speckle, opacity=0.35))
    shade = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-40, 141, 6)]
    shade += [(cx + r * 0.16 + r * 0.86 * math.cos(math.radians(a)), cy + r * 0.12 + r * 0.86 * math.sin(math.radians(a)))
              for a in range(140, -41, -6)]
    items.append(Shape(shade, fill='#000000', opacity=0.12))
    items.append(Shape(ellipse_pts(cx - r * 0.36, cy - r * 0.44, r * 0.3, r * 0.17, 30, rot=-32), fill='#ffffff', opacity=0.5))
    items.append(Shape(circle_pts(cx - r * 0.1, cy - r * 0.64, r * 0.05, 12), fill='#ffffff', opacity=0.55))
    items.append(Shape(disc, stroke=OUT, sw=outline))
    return items


# --- the logo -----------------------------------------------------------------------------

def logo_mark(r=86):
    """The mark: a ball dipped three times, red, yellow and blue, with a drop running off."""
    items = ball(r, bands=[RED, YELLOW, BLUE], outline=4)
    drop = smooth_closed([(r * 0.12, r * 0.9), (r * 0.36, r * 0.84), (r * 0.31, r * 1.18), (r * 0.24, r * 1.3), (r * 0.17, r * 1.18)], 6)
    items.append(Shape(drop, fill=BLUE, stroke=OUT, sw=3))
    items.append(Shape(ellipse_pts(r * 0.22, r * 1.1, r * 0.03, r * 0.07, 10), fill='#ffffff', opacity=0.5))
    return items


def logo(mark_y=-70.0, name_y=90.0, h=56.0):
    """The mark over the name, the name in light letters."""
    return tf(logo_mark(), dy=mark_y) + word('VELMORIX', [LIGHT] * 8, h=h, dy=name_y, sw=h * 0.2)


# --- the splash ---------------------------------------------------------------------------

VEIL = rect_pts(-330, -720, 330, 720)   # wider and taller than every portrait screen
FADE_IN = 16


def splash_symbols():
    art_in = [{'svg': put('splash/logo.svg', logo())}]
    for f in range(2, FADE_IN):
        k = 1 - (f - 1) / (FADE_IN - 1)
        art_in.append({'frame': f, 'svg': put('splash/veil_in_%02d.svg' % f, [Shape(VEIL, fill=STAGE, opacity=k)]), 'above': True})
    art_out = [{'frame': f, 'svg': put('splash/veil_out_%d.svg' % f, [Shape(VEIL, fill=STAGE, opacity=(f - 1) / 8)])}
               for f in range(2, 10)]
    return {
        'scene_atkgame': {'art': [{'svg': put('splash/glow.svg', glow(-10, 300, step=22))}],
                          'children': [child('fadeinmovie', 'splash_fadein'), child('fadeoutmovie', 'splash_fadeout')]},
        'splash_fadein': {'frames': FADE_IN, 'art': art_in, 'actions': [{'frame': FADE_IN, 'do': 'stop'}]},
        'splash_fadeout': {'frames': 9, 'art': art_out,
                           'actions': [{'frame': 1, 'do': 'flag', 'flag': 'fadedone', 'value': False},
                                       {'frame': 1, 'do': 'stop'},
                                       {'frame': 9, 'do': 'flag', 'flag': 'fadedone'},
                                       {'frame': 9, 'do': 'stop'}]},
    }


# --- the title intro ----------------------------------------------------------------------

TITLE_Y = 40.0
TITLE = 'VELMORIX'
# The two looks of the title clips: the eight letters, then the ball over them, the paint under.
LOOKS = [(RED, BLUE), (YELLOW, GREEN), (BLUE, ORANGE), (GREEN, RED), (ORANGE, YELLOW),
         (RED, BLUE), (YELLOW, PURPLE), (BLUE, GREEN)]
BALL_LOOKS = ([RED, YELLOW, BLUE], [GREEN, ORANGE, PURPLE])
SWOOSH_LOOKS = (ORANGE, BLUE)
TITLE_BALL = (0.0, -150.0, 74.0)
SWOOSH_Y = TITLE_Y + 92


def swoosh(colour):
    line = smooth_open([(-190, SWOOSH_Y + 6), (-90, SWOOSH_Y - 8), (10, SWOOSH_Y + 6), (110, SWOOSH_Y - 6),
                        (190, SWOOSH_Y + 4)], 10)
    items = []
    for x, length in ((-60, 34), (140, 26)):
        y = min(p[1] for p in line if abs(p[0] - x) < 12) + 4
        d = smooth_closed([(x - 6, y), (x + 6, y), (x + 4, y + length - 9), (x + 9, y + length), (x, y + length + 10),
                           (x - 9, y + length), (x - 4, y + length - 9)], 6)
        items.append(Shape(d, fill=colour, stroke=OUT, sw=3.5))
        items.append(Shape(ellipse_pts(x - 3, y + length - 1, 2.2, 3.4, 10), fill='#ffffff', opacity=0.35))
    items += stroked([line], colour, sw=20, edge=4)
    return items


def pots_on_counter():
    """Five paint pots in a row on a counter, in a pool of light."""
    items = glow(-60, 280)
    items += [Shape(round_rect_pts(-272, 200, 272, 216, 7), fill='#10151b', opacity=0.6),
              Shape(round_rect_pts(-270, 194, 270, 210, 7), fill='#222b37'),
              Shape([(-262, 195), (262, 195)], stroke='#323d4d', sw=2, closed=False)]
    for i, col in enumerate([RED, BLUE, YELLOW, GREEN, ORANGE]):
        pot = S.pot_body() + S.paint_in_pot(col) + S.pot_lip()
        items += tf(pot, sx=0.9, sy=0.9, dx=(i - 2) * 108, dy=152)
    return items


def frame1_art():
    """The pots set out and waiting, before the song and the ball come."""
    return pots_on_counter()


def frame2_art():
    """A plain ball in a pool of light over five paint pots: what the game is about."""
    items = pots_on_counter()
    items += ball(118, cy=-70, outline=3.5, speckle='#b9ae9b')
    rng = seeded('intro-drops')
    for col in (RED, BLUE, YELLOW, GREEN, ORANGE):
        for _ in range(2):
            x, y, r = rng.uniform(-250, 250), rng.uniform(40, 90), rng.uniform(5, 8)
            if abs(x) < 120 and y < 60:
                y += 40
            d = smooth_closed([(x, y - r * 1.8), (x + r, y), (x, y + r), (x - r, y)], 6)
            items.append(Shape(d, fill=col, stroke=OUT, sw=2))
    return items


def frame3_art():
    """The title's plain drawing: the ten title clips paint over it."""
    bx, by, br = TITLE_BALL
    return glow(-40, 300) + ball(br, cx=bx, cy=by, outline=3.5, speckle='#b9ae9b') + \
        word(TITLE, [RAW] * 8, dy=TITLE_Y) + swoosh(RAW)


def title_clips():
    """korvel1-8 the letters, korvel9 the ball, korvel10 the paint stroke: two looks each."""
    xs, _ = word_layout(TITLE)
    syms, kids = {}, []
    for i, ch in enumerate(TITLE):
        lines, _ = letter_strokes(ch)
        arts = [{'frame': f, 'svg': put('intro/korvel%d_%d.svg' % (i + 1, f), stroked(lines, col))}
                for f, col in enumerate(LOOKS[i], start=1)]
        syms['intro_korvel%d' % (i + 1)] = {'frames': 2, 'art': arts}
        kids.append(child('korvel%d' % (i + 1), 'intro_korvel%d' % (i + 1), xs[i], TITLE_Y, shown=False))
    bx, by, br = TITLE_BALL
    arts = [{'frame': f, 'svg': put('intro/korvel9_%d.svg' % f, ball(br, bands=bands, outline=3.5))}
            for f, bands in enumerate(BALL_LOOKS, start=1)]
    syms['intro_korvel9'] = {'frames': 2, 'art': arts}
    kids.append(child('korvel9', 'intro_korvel9', bx, by, shown=False))
    arts = [{'frame': f, 'svg': put('intro/korvel10_%d.svg' % f, swoosh(col))} for f, col in enumerate(SWOOSH_LOOKS, start=1)]
    syms['intro_korvel10'] = {'frames': 2, 'art': arts}
    kids.append(child('korvel10', 'intro_korvel10', shown=False))
    return syms, kids


# The ten big balls wait above every screen; the game puts bal0 1313 units above the bottom edge
# and the others keep their offsets from it.
BIG_R = 80.0
BIG_BALLS = [(-240, -1400), (-80, -1440), (80, -1420), (240, -1460), (-160, -1600),
             (0, -1640), (160, -1610), (-230, -1790), (-30, -1820), (200, -1800)]
# Each big ball is one colour, or a colour dipped into a second up to a third of its height.
BIG_LOOKS = [[RED], [YELLOW, GREEN], [GREEN], [WHITE, ORANGE], [BLUE, RED],
             [PURPLE], [BLUE], [ORANGE, PURPLE], [WHITE, BLUE], [ORANGE]]
SMALL_COLOURS = [RED, BLUE, YELLOW, GREEN, ORANGE, PURPLE, WHITE]


def small_ball_places():
    """45 small balls over the middle of the screen (within 370 of the centre, which every
    portrait screen shows), none touching another."""
    rng = seeded('intro-small-balls')
    out, tries = [], 0
    while len(out) < 45 and tries < 50000:
        tries += 1
        r = rng.uniform(15, 27)
        x, y = rng.uniform(-272 + r, 272 - r), rng.uniform(-370 + r, 370 - r)
        if all(math.hypot(x - a, y - b) > r + c + 10 for a, b, c in out):
            out.append((x, y, r))
    assert len(out) == 45
    return out


SZU_FRAMES = 16
SZU_Y = -170.0


def szu_scale(f):
    """The closing logo's size on frame f: it grows in with a small overshoot and settles."""
    t = (f - 2) / (SZU_FRAMES - 2)
    return 1 + (0.35 - 1) * (1 - t) ** 3 + 0.1 * math.sin(t * math.pi) * (1 - t)


def pile_clips():
    syms, kids = {}, []
    for i, (x, y, r) in enumerate(small_ball_places()):
        k = i % len(SMALL_COLOURS)
        name = 'intro_small%d' % k
        if name not in syms:
            syms[name] = {'art': [{'svg': put('intro/small_%d.svg' % k, ball(20, base=SMALL_COLOURS[k], outline=2.6))}]}
        kids.append(child('balls_%d' % (i + 1), name, x, y, scaleX=round(r / 20, 3), scaleY=round(r / 20, 3)))
    for i, (x, y) in enumerate(BIG_BALLS):
        looks = BIG_LOOKS[i]
        pic = ball(BIG_R, base=looks[0], bands=looks if len(looks) > 1 else None, cuts=[0.35], outline=3.5, shadow=False)
        syms['intro_bigball%d' % i] = {'art': [{'svg': put('intro/bigball_%d.svg' % i, pic)}]}
        kids.append(child('bal%d' % i, 'intro_bigball%d' % i, x, y))
    base = tf(logo(mark_y=-55, name_y=85, h=52), sx=0.9, sy=0.9)
    arts = [{'frame': 1, 'svg': put('intro/szu.svg', base)}]
    for f in range(2, SZU_FRAMES):
        k = szu_scale(f)
        arts.append({'frame': f, 'svg': put('intro/szu_%02d.svg' % f, tf(base, sx=k, sy=k))})
    arts.append({'frame': SZU_FRAMES, 'svg': 'intro/szu.svg'})
    syms['intro_szu'] = {'frames': SZU_FRAMES, 'art': arts, 'actions': [{'frame': SZU_FRAMES, 'do': 'stop'}]}
    kids.append(child('szu', 'intro_szu', 0, SZU_Y))
    return syms, kids


def skip_button():
    icon = [Shape([(dx - 8, -11), (dx + 8, 0), (dx - 8, 11)], fill=INK, stroke=INK, sw=3) for dx in (-8, 8)]
    return S.round_button(LIGHT, icon)


def intro_symbols():
    tsyms, tkids = title_clips()
    psyms, pkids = pile_clips()
    syms = {
        'atkgame': {'frames': 4,
                    'art': [{'frame': 1, 'svg': put('intro/frame1.svg', frame1_art())},
                            {'frame': 2, 'svg': put('intro/frame2.svg', frame2_art())},
                            {'frame': 3, 'svg': put('intro/frame3.svg', frame3_art())},
                            {'frame': 4, 'svg': put('intro/frame4.svg', glow(60, 320, step=22))}],
                    'children': [child('frame3', 'intro_frame3', shown=False),
                                 child('frame4', 'intro_frame4', shown=False),
                                 child('skipbutton', 'intro_skip', 226, 325, shown=False)]},
        'intro_frame3': {'children': tkids},
        'intro_frame4': {'children': pkids},
        'intro_skip': {'art': [{'svg': put('intro/skip.svg', skip_button())}], 'press': [{'circle': [0, 0, 40]}]},
    }
    syms.update(tsyms)
    syms.update(psyms)
    return syms


def main():
    clear(*DIRS)
    write_library({'splash.json': splash_symbols(), 'intro.json': intro_symbols()}, PICTURES)


if __name__ == '__main__':
    main()
