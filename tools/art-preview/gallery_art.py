#!/usr/bin/env python3
"""Draws the balls gallery: a page of 25 balls in five rows, each with its number and three
stars, the page arrows under the last row and the back button. Writes the SVGs under
assets/art/gallery/ and the symbol library file assets/library/gallery.json.

    python3 tools/art-preview/gallery_art.py

A ball that can be played is painted like the level's balls, with its number on a white disc;
a locked ball is a dull slate ball with a padlock, so the two read apart at a glance. The
screen is authored 600 units wide (x -300..300, y down); the page stands within y -300..292,
the back button and the arrows are placed by the game at the screen's edges.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import Shape, tf, circle_pts, ellipse_pts, arc_pts, round_rect_pts, star_pts  # noqa: E402
import ball_art as B  # noqa: E402
import scene_art as S  # noqa: E402
from screen_art import Pictures, child, clear, write_library  # noqa: E402

SUB = 'gallery'

OUT, INK = B.OUT, B.INK
P = S.PALETTE
CREAM = '#f4f1ea'

# --- layout (scene units) -----------------------------------------------------------------

BALL_R = 40.0
COLS = [-216.0, -108.0, 0.0, 108.0, 216.0]
ROWS = [-258.0, -140.0, -22.0, 96.0, 214.0]
STARS_DY = 58.0             # the stars' row under its ball
STAR_R = 15.0               # 18 pixels across at 360 wide, 27 at 540
STAR_DX = 31.0
ARROW_X = 120.0

# the balls' base colours, a page round, so neighbours differ
BASES = [1, 2, 3, 4, 5, 'mixed', 7, 1, 2, 3, 4, 5, 'mixed', 7, 1, 2, 3, 4, 5, 'mixed', 7, 1, 2, 3, 4]

PICTURES = Pictures(SUB)
put = PICTURES.put


# --- balls --------------------------------------------------------------------------------

def open_ball(base):
    """Ball units (radius 100): painted, lit, with a white number disc in its middle."""
    items = [Shape(circle_pts(0, 8, 102, 120), fill='#000000', opacity=0.3)]
    items.append(Shape(B.DISC, fill=P[base]))
    items.append(Shape(B.band(46, 70), fill=S.darker(P[base], 0.8), opacity=0.55))
    items += B.ball_light(B.DISC)
    items.append(Shape(B.DISC, stroke=OUT, sw=4))
    items.append(Shape(circle_pts(2, 5, 60, 60), fill='#000000', opacity=0.14))
    items.append(Shape(circle_pts(0, 2, 58, 60), fill='#fbf8f1', stroke=OUT, sw=3.4))
    items.append(Shape(arc_pts(0, 2, 51, 200, 300, 16), stroke='#ffffff', sw=3, closed=False, opacity=0.9))
    return tf(items, sx=BALL_R / 100)


def padlock(cx, cy, k=1.0):
    body = round_rect_pts(cx - 17 * k, cy - 4 * k, cx + 17 * k, cy + 22 * k, 5 * k)
    return [Shape(arc_pts(cx, cy - 4 * k, 11 * k, 180, 360, 16), stroke='#5d6b78', sw=6 * k, closed=False),
            Shape(body, fill='#8d99a5', stroke='#1b222b', sw=3 * k),
            Shape(circle_pts(cx, cy + 7 * k, 3.6 * k, 14), fill='#2b333d')]


def locked_ball():
    """Ball units: a dull slate ball, no shine, with a padlock at its lower right."""
    items = [Shape(circle_pts(0, 6, 101, 120), fill='#000000', opacity=0.25)]
    items.append(Shape(B.DISC, fill='#323c48'))
    items.append(Shape(circle_pts(-18, -22, 70, 80), fill='#3a4553', opacity=0.8))
    items.append(Shape(B.DISC, stroke='#1a2029', sw=4))
    items.append(Shape(arc_pts(0, 0, 88, 200, 260, 16), stroke='#4a5664', sw=4, closed=False))
    items += padlock(58, 54, 1.15)
    return tf(items, sx=BALL_R / 100)


# --- stars, buttons -----------------------------------------------------------------------

# Contrast (relative luminance) on the stage #171d25: the empty star's rim #8d9aab 5.9:1, the
# locked number #b4c0cc 5.4:1 on the lit side of its slate ball (#384351), 6.1:1 on the slate.
EMPTY_RIM = '#8d9aab'
LOCKED_INK = '#b4c0cc'


def star(earned):
    r = STAR_R
    if not earned:
        return [Shape(star_pts(0, 0, r, r * 0.45), fill='#2c3541', stroke=EMPTY_RIM, sw=3.2)]
    return [Shape(star_pts(0, 2, r, r * 0.45), fill='#000000', opacity=0.25),
            Shape(star_pts(0, 0, r, r * 0.45), fill='#f9b51f', stroke='#b27300', sw=2.4),
            Shape(ellipse_pts(-4.4, -4.9, 3.3, 1.6, 10, rot=-35), fill='#ffffff', opacity=0.85)]


def star_y(s):
    return -4.0 if s == 2 else 0.0


# --- symbols ------------------------------------------------------------------------------

def symbols():
    syms = {}
    locked = put('ball_locked', locked_ball())
    for k in range(25):
        syms['gallery_ball%d' % (k + 1)] = {
            'frames': 2,
            'art': [{'frame': 1, 'svg': put('ball%d' % (k + 1), open_ball(BASES[k]))},
                    {'frame': 2, 'svg': locked}],
            'actions': [{'frame': 1, 'do': 'stop'}, {'frame': 2, 'do': 'stop'}],
            'press': [{'circle': [0, 0, BALL_R + 6]}]}
    syms['gallery_star'] = {'frames': 2,
                            'art': [{'frame': 1, 'svg': put('star_empty', star(False))},
                                    {'frame': 2, 'svg': put('star', star(True))}],
                            'actions': [{'frame': 1, 'do': 'stop'}, {'frame': 2, 'do': 'stop'}]}
    syms['gallery_stars'] = {'children': [child('star%d' % s, 'gallery_star', (s - 2) * STAR_DX, star_y(s))
                                          for s in (1, 2, 3)]}
    syms['gallery_number'] = {'text': {'size': 24, 'color': '#3b2a1a', 'align': 'center', 'bold': True}}
    syms['gallery_number_locked'] = {'text': {'size': 22, 'color': LOCKED_INK, 'align': 'center', 'bold': True}}
    syms['gallery_back'] = {'art': [{'svg': put('back', S.round_button(CREAM, S.arrow_left(INK)))}],
                            'press': [{'circle': [0, 0, 38]}]}
    syms['gallery_left'] = {'art': [{'svg': put('left', S.round_button(CREAM, tf(S.arrow_left(INK), sx=0.95), 31))}],
                            'press': [{'circle': [0, 0, 40]}]}
    syms['gallery_right'] = {'art': [{'svg': put('right', S.round_button(CREAM, tf(S.arrow_right(INK), sx=0.95), 31))}],
                             'press': [{'circle': [0, 0, 40]}]}

    kids = []
    for k in range(25):
        x, y = COLS[k % 5], ROWS[k // 5]
        n = k + 1
        kids.append(child('ballbutton%d' % n, 'gallery_ball%d' % n, x, y))
        kids.append(child('levels%d' % n, 'gallery_number', x, y + 1))
        kids.append(child('levelsb%d' % n, 'gallery_number_locked', x - 6, y - 4))
        kids.append(child('stars%d' % n, 'gallery_stars', x, y + STARS_DY))
    kids.append(child('buttonback', 'gallery_back', -245, -350))
    kids.append(child('buttonl', 'gallery_left', -ARROW_X, 345))
    kids.append(child('buttonr', 'gallery_right', ARROW_X, 345))
    syms['schermBalls'] = {'children': kids}
    return syms


def main():
    clear(SUB)
    write_library({'gallery.json': symbols()}, PICTURES)


if __name__ == '__main__':
    main()
