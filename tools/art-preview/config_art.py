#!/usr/bin/env python3
"""Draws the settings, info and end screens: the switches for music and sound effects, the
privacy button, the store buttons, the maker's three links, the back key, the paint pot with its
puddle (and, on the settings screen, the crown it wears), and the end screen's banner, box and
heart. Writes the SVGs under assets/art/config/ and the symbol library file
assets/library/config.json.

    python3 tools/art-preview/config_art.py

The screens are authored 600 units wide around their centre (x -300..300, y down) for a
600 x 800 screen (H 400). The game stands the pot at y H - 180 and moves the puddle and the
crown with it, and puts the back key at the top edge, so taller screens keep the pot at the
foot and the back key at the top; everything else stands within y -300..100.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import (Shape, svg_text, fit_box, tf, circle_pts, ellipse_pts, arc_pts,  # noqa: E402
                 round_rect_pts, smooth_closed, smooth_open, star_pts)
import ball_art as B  # noqa: E402
import scene_art as S  # noqa: E402
from screen_art import Pictures, child, clear, write_library  # noqa: E402

SUB = 'config'

OUT, INK = B.OUT, B.INK
P = S.PALETTE
CREAM = '#f4f1ea'
GOLD = '#f9b51f'

# --- layout (scene units, for H 400) ------------------------------------------------------

H = 400
POT_Y = H - 180             # where the game stands the pot
POT_K = 1.7                 # the level's pot, drawn larger
PLAS_Y = POT_Y + 40 * POT_K  # the puddle round the pot's foot
KROON_Y = POT_Y - 52 * POT_K  # the crown on the pot's rim
BACK_AT = (-238.0, -H + 50)
SWITCH_W, SWITCH_H = 74.0, 32.0   # half sizes of a switch's track
ICON_X = -118.0             # the switch's picture, left of its track
TRACK_X = 46.0
MUSIC_Y, SOUND_Y, PRIVACY_Y = -200.0, -80.0, 40.0
STORE_Y, LINKS_Y = -170.0, -10.0
LINK_X = 150.0

# --- writing ------------------------------------------------------------------------------

PICTURES = Pictures(SUB)
put = PICTURES.put


# --- icons (about 40 units across, centred) -----------------------------------------------

def note_icon(col):
    """Two eighth notes joined by a beam."""
    items = []
    for x, y in ((-9, 12), (11, 8)):
        items.append(Shape(ellipse_pts(x, y, 7.5, 5.6, 24, rot=-22), fill=col))
    items.append(Shape([(-2.6, 10), (-2.6, -15)], stroke=col, sw=3.6, closed=False))
    items.append(Shape([(17.4, 6), (17.4, -19)], stroke=col, sw=3.6, closed=False))
    items.append(Shape([(-4.4, -16), (19.2, -21), (19.2, -13), (-4.4, -8)], fill=col))
    return items


def speaker_icon(col):
    """A loudspeaker with two waves."""
    body = [(-18, -7), (-9, -7), (3, -17), (3, 17), (-9, 7), (-18, 7)]
    items = [Shape(body, fill=col, stroke=col, sw=3)]
    for r in (10, 18):
        items.append(Shape(arc_pts(4, 0, r, -48, 48, 12), stroke=col, sw=3.6, closed=False))
    return items


def shield_icon(col):
    """A shield with a keyhole: the privacy statement."""
    shield = smooth_closed([(0, -21), (17, -14), (16, 4), (0, 21), (-16, 4), (-17, -14)], 6)
    hole = circle_pts(0, -4, 5, 20)[::-1]
    slot = [(-2.6, -2), (2.6, -2), (4, 10), (-4, 10)]
    return [Shape(shield, fill=col, holes=[hole]), Shape(slot, fill=CREAM if col != CREAM else INK)]


def globe_icon(col):
    items = [Shape(circle_pts(0, 0, 19, 48), stroke=col, sw=3.4)]
    items.append(Shape(ellipse_pts(0, 0, 8, 19, 32), stroke=col, sw=3))
    items.append(Shape([(-19, 0), (19, 0)], stroke=col, sw=3, closed=False))
    for y in (-10, 10):
        w = math.sqrt(19 ** 2 - y ** 2) - 1
        items.append(Shape([(-w, y), (w, y)], stroke=col, sw=2.4, closed=False))
    return items


def camera_icon(col):
    body = round_rect_pts(-20, -12, 20, 16, 6)
    return [Shape(round_rect_pts(-8, -18, 8, -8, 3), fill=col),
            Shape(body, fill=col, holes=[circle_pts(0, 2, 9.5, 32)[::-1]]),
            Shape(circle_pts(0, 2, 5.2, 24), fill=col),
            Shape(circle_pts(13, -6, 2.2, 12), fill=CREAM)]


def bubble_icon(col):
    bubble = round_rect_pts(-20, -16, 20, 10, 9)
    items = [Shape(bubble, fill=col), Shape([(-10, 8), (-14, 20), (2, 8)], fill=col)]
    for x in (-9, 0, 9):
        items.append(Shape(circle_pts(x, -3, 2.8, 14), fill=CREAM))
    return items


def bag(face, mark):
    """A shopping bag in the store's colour with its mark on the front."""
    body = round_rect_pts(-19, -12, 19, 22, 4)
    items = [Shape(arc_pts(0, -12, 10, 180, 360, 14), stroke=OUT, sw=3.2, closed=False),
             Shape(body, fill=face, stroke=OUT, sw=2.6)]
    return items + mark


def play_mark():
    return [Shape(smooth_closed([(-6, -3), (10, 5), (-6, 13)], 2), fill='#ffffff', stroke='#ffffff', sw=2)]


def smile_mark():
    arc = arc_pts(0, -2, 12, 30, 150, 14)
    end = arc[0]
    return [Shape(arc, stroke='#ffffff', sw=3.4, closed=False),
            Shape([(end[0] - 4, end[1] - 4), (end[0] + 1, end[1] + 1), (end[0] - 5, end[1] + 3)],
                  stroke='#ffffff', sw=3, closed=False)]


def peak_mark():
    return [Shape([(-9, 15), (0, -3), (9, 15)], stroke='#ffffff', sw=3.6, closed=False),
            Shape([(-5, 9), (5, 9)], stroke='#ffffff', sw=3, closed=False)]


# --- buttons ------------------------------------------------------------------------------

def back_button():
    return S.round_button(CREAM, S.arrow_left(INK))


def pill(w, h, face):
    """A wide key like the round ones: a darker base, its face, a rim of light."""
    return [Shape(round_rect_pts(-w, -h + 4, w, h + 4, h), fill='#000000', opacity=0.3),
            Shape(round_rect_pts(-w, -h + 1.5, w, h + 1.5, h), fill=S.darker(face, 0.72), stroke=OUT, sw=3),
            Shape(round_rect_pts(-w, -h - 1, w, h - 1, h), fill=face, stroke=OUT, sw=3),
            Shape([(-w + h, -h + 4), (w - h, -h + 4)], stroke='#ffffff', sw=2.4, closed=False, opacity=0.45)]


def track(on):
    """A switch's track: off is a dark slot with the knob at the left and an empty ring; on is
    green with the knob at the right and a white tick."""
    w, h = SWITCH_W, SWITCH_H
    face = '#43a047' if on else '#4a5363'
    items = [Shape(round_rect_pts(-w, -h + 3, w, h + 3, h), fill='#000000', opacity=0.3),
             Shape(round_rect_pts(-w, -h, w, h, h), fill=face, stroke=OUT, sw=3),
             Shape(round_rect_pts(-w + 5, -h + 5, w - 5, -h + 14, 5), fill='#000000', opacity=0.16)]
    kx = w - h if on else -w + h
    if on:
        items.append(Shape([(-40, 1), (-29, 12), (-10, -10)], stroke='#ffffff', sw=6, closed=False))
    else:
        items.append(Shape(circle_pts(30, 0, 11, 32), stroke='#8b95a5', sw=4.5))
    items.append(Shape(circle_pts(kx, 3.5, h - 4, 40), fill='#000000', opacity=0.25))
    items.append(Shape(circle_pts(kx, 0, h - 4, 40), fill=CREAM, stroke=OUT, sw=2.6))
    items.append(Shape(arc_pts(kx, 0, h - 10, 200, 320, 12), stroke='#ffffff', sw=2.4, closed=False, opacity=0.9))
    return items


def switch_base(icon):
    return tf(S.round_button(CREAM, icon, r=36), dx=ICON_X - TRACK_X) + track(False)


def privacy_button():
    return pill(150, 34, CREAM) + tf(shield_icon(INK), dx=-112, dy=-1) + lines_icon()


def lines_icon():
    """Three lines of writing, for the statement."""
    items = [Shape(round_rect_pts(-70, -32 + 12, 126, 16, 10), fill='#ffffff', stroke='#d8d0c0', sw=2)]
    for k, w in enumerate((170, 150, 110)):
        y = -8 + 10 * k
        items.append(Shape([(-58, y), (-58 + w, y)], stroke='#9e9586', sw=4, closed=False))
    return items


def store_button(face, mark):
    return pill(150, 40, face) + tf(bag(S.darker(face, 0.8), mark), sx=1.25, dx=-104, dy=-6) + \
        stars_row(-40, -2)


def stars_row(x0, y):
    items = []
    for k in range(5):
        x = x0 + 34 * k
        items.append(Shape(star_pts(x, y + 2, 14, 6.2), fill='#000000', opacity=0.22))
        items.append(Shape(star_pts(x, y, 14, 6.2), fill=GOLD, stroke=OUT, sw=2))
    return items


def link_button(icon):
    return S.round_button(CREAM, icon(INK), r=46)


# --- pot, puddle, crown -------------------------------------------------------------------

def pot(colour):
    return tf(S.pot_body() + S.paint_in_pot(colour) + S.pot_lip(), sx=POT_K)


def puddle(colour):
    blob = smooth_closed([(-120, 0), (-96, -14), (-40, -18), (10, -16), (70, -20), (118, -8),
                          (126, 6), (84, 16), (30, 14), (-30, 20), (-90, 15)], 8)
    items = [Shape(blob, fill=S.darker(colour, 0.7), stroke=OUT, sw=2.6),
             Shape(tf_blob(blob, 0.86, -2), fill=colour),
             Shape(ellipse_pts(-60, -8, 22, 4, 24), fill='#ffffff', opacity=0.35),
             Shape(circle_pts(150, 4, 8, 20), fill=colour, stroke=OUT, sw=2),
             Shape(circle_pts(-150, 8, 5.5, 20), fill=colour, stroke=OUT, sw=2)]
    return items


def tf_blob(pts, k, dy):
    return [(x * k, y * k + dy) for x, y in pts]


def crown():
    """A gold crown with three points, each with a ball on it, and three jewels."""
    base = [(-46, 26), (-54, -18), (-26, 4), (0, -30), (26, 4), (54, -18), (46, 26)]
    items = [Shape(tf_blob(base, 1.0, 4), fill='#000000', opacity=0.25),
             Shape(base, fill=GOLD, stroke=OUT, sw=3),
             Shape([(-46, 14), (46, 14), (46, 26), (-46, 26)], fill='#e09a10', stroke=OUT, sw=2.4),
             Shape([(-40, -4), (-30, 8)], stroke='#ffe082', sw=3, closed=False)]
    for x, y in ((-54, -18), (0, -30), (54, -18)):
        items.append(Shape(circle_pts(x, y, 6.5, 20), fill=GOLD, stroke=OUT, sw=2.4))
        items.append(Shape(circle_pts(x - 2, y - 2, 2, 10), fill='#ffffff', opacity=0.8))
    for x, c in ((-24, 1), (0, 2), (24, 4)):
        items.append(Shape(ellipse_pts(x, 20, 6.5, 4.6, 20), fill=P[c], stroke=OUT, sw=1.8))
    return tf(items, rot=-10)


def backdrop(colour):
    """A faint glow behind the middle of the screen."""
    items = [Shape(circle_pts(0, -80, 330 - 9 * k, 120), fill='#8fa6c8', opacity=0.012) for k in range(12)]
    return items


# --- symbols ------------------------------------------------------------------------------

def symbols():
    syms = {}
    syms['config_back'] = {'art': [{'svg': put('back', back_button())}], 'press': [{'circle': [0, 0, 40]}]}
    syms['config_aan'] = {'art': [{'svg': put('aan', track(True))}]}
    switch_press = [{'rect': [ICON_X - TRACK_X - 40, -40, 40 + (ICON_X - TRACK_X) * -1 + SWITCH_W + 4, 80]}]
    for name, icon in (('music', note_icon), ('sound', speaker_icon)):
        syms['config_' + name] = {'art': [{'svg': put(name, switch_base(icon(INK)))}],
                                  'children': [child('aan', 'config_aan')], 'press': switch_press}
    syms['config_privacy'] = {'art': [{'svg': put('privacy', privacy_button())}],
                              'press': [{'rect': [-154, -38, 308, 78]}]}
    for name, colour in (('pot_blue', 2), ('pot_yellow', 3)):
        syms['config_' + name] = {'art': [{'svg': put(name, pot(P[colour]))}]}
        syms['config_plas_' + name[4:]] = {'art': [{'svg': put('plas_' + name[4:], puddle(P[colour]))}]}
    syms['config_kroon'] = {'art': [{'svg': put('kroon', crown())}]}
    for name, face, mark in (('googleplay', '#2e9e5b', play_mark()), ('amazon', '#f08c1a', smile_mark()),
                             ('appstore', '#1e88e5', peak_mark())):
        syms['config_store_' + name] = {'art': [{'svg': put('store_' + name, store_button(face, mark))}],
                                        'press': [{'rect': [-154, -44, 308, 90]}]}
    for n, icon in ((1, globe_icon), (2, camera_icon), (3, bubble_icon)):
        syms['config_link%d' % n] = {'art': [{'svg': put('link%d' % n, link_button(icon))}],
                                     'press': [{'circle': [0, 0, 50]}]}

    bx, by = BACK_AT
    kids = [child('plas', 'config_plas_blue', 0, PLAS_Y),
            child('verfpot', 'config_pot_blue', 0, POT_Y),
            child('kroon', 'config_kroon', 8, KROON_Y, shown=False),
            child('buttonback', 'config_back', bx, by),
            child('buttonmusic', 'config_music', TRACK_X, MUSIC_Y),
            child('buttonsound', 'config_sound', TRACK_X, SOUND_Y),
            child('sprivacy', 'config_privacy', 0, PRIVACY_Y)]
    syms['schermConfig'] = {'art': [{'svg': put('backdrop_config', backdrop(P[2]))}], 'children': kids}
    kids = [child('plas', 'config_plas_yellow', 0, PLAS_Y),
            child('verfpot', 'config_pot_yellow', 0, POT_Y),
            child('buttonback', 'config_back', bx, by),
            child('buttongoogleplay', 'config_store_googleplay', 0, STORE_Y),
            child('buttonamazon', 'config_store_amazon', 0, STORE_Y, shown=False),
            child('buttonappstore', 'config_store_appstore', 0, STORE_Y, shown=False)]
    kids += [child('tklink%d' % n, 'config_link%d' % n, (n - 2) * LINK_X, LINKS_Y) for n in (1, 2, 3)]
    syms['schermInfo'] = {'art': [{'svg': put('backdrop_info', backdrop(P[3]))}], 'children': kids}
    end_symbols(syms)
    return syms


# --- the end screen -----------------------------------------------------------------------
# The game slides the box in to x -99 and keeps the heart at the box's x - 107, so both are
# drawn off their origins to come to rest in the middle. The heart rises to y -40.

BOX_REST_X = -99.0
HEART_DX = -107.0
BOX_K = 0.8
END_BOX_Y = 70.0
END_HEART_Y = END_BOX_Y - 260   # the game moves it 260 down, into the box, when the box comes
END_FRAMES = 28


def digits(text, cx, cy, k, col, sw=3.4, space=7.0):
    """The art's hand-drawn digits, centred on (cx, cy) and set by their ink: `space` units of
    air between one digit's strokes and the next, so a narrow 1 and a round 0 never crowd."""
    wide = 0.9 * k
    inks = []
    for ch in text:
        xs = [x for st in S.DIGIT_STROKES[int(ch)] for x, _ in st]
        inks.append((min(xs) * wide - sw * k / 2, max(xs) * wide + sw * k / 2))
    total = sum(b - a for a, b in inks) + space * (len(text) - 1)
    left = cx - total / 2
    items = []
    for ch, (a, b) in zip(text, inks):
        d = int(ch)
        ox = left - a
        for st in S.DIGIT_STROKES[d]:
            pts = [(ox + x * wide, cy + y * k) for x, y in st]
            items.append(Shape(pts, stroke=col, sw=sw * k, closed=(d in (0, 8))))
        left += b - a + space
    return items


def banner():
    """The completion banner: a gold ribbon with 100 on it, a tick and three stars."""
    w, h = 150, 36
    ribbon = [(-w, -h), (w, -h), (w, h), (-w, h)]
    items = []
    for sgn in (-1, 1):
        tail = [(sgn * (w - 20), -h + 14), (sgn * (w + 34), -h + 14), (sgn * (w + 18), 6), (sgn * (w + 34), h + 14), (sgn * (w - 20), h + 14)]
        items.append(Shape(tail, fill='#c27c0e', stroke=OUT, sw=2.6))
    items.append(Shape([(x, y + 4) for x, y in ribbon], fill='#000000', opacity=0.25))
    items.append(Shape(round_rect_pts(-w, -h, w, h, 10), fill=GOLD, stroke=OUT, sw=3))
    items.append(Shape([(-w + 10, -h + 6), (w - 10, -h + 6)], stroke='#ffe082', sw=2.6, closed=False))
    items += digits('100', -28, 0, 2.0, INK)
    items.append(Shape([(40, 2), (54, 16), (80, -14)], stroke='#2e7d32', sw=9, closed=False))
    for x in (-118, 116):
        items.append(Shape(star_pts(x, 0, 17, 7.5), fill='#fff8e1', stroke=OUT, sw=2))
    return items


def heart_pts(r):
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        x = 16 * math.sin(a) ** 3
        y = -(13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a))
        pts.append((x * r / 16, y * r / 16))
    return pts


def heart(dx=0.0):
    body = heart_pts(46)
    items = [Shape([(x, y + 5) for x, y in body], fill='#000000', opacity=0.25),
             Shape(body, fill='#e53935', stroke=OUT, sw=3),
             Shape(ellipse_pts(-18, -18, 10, 6, 20, rot=-35), fill='#ffffff', opacity=0.45)]
    return tf(items, dx=dx)


def thanks():
    """The thank-you plate: a smiling face between two small hearts."""
    items = [Shape(round_rect_pts(-96, -26, 96, 30, 28), fill='#000000', opacity=0.25),
             Shape(round_rect_pts(-96, -30, 96, 26, 28), fill=CREAM, stroke=OUT, sw=3)]
    items.append(Shape(circle_pts(0, -2, 20, 40), fill=GOLD, stroke=OUT, sw=2.4))
    for x in (-7, 7):
        items.append(Shape(circle_pts(x, -7, 2.6, 12), fill=INK))
    items.append(Shape(arc_pts(0, -3, 11, 25, 155, 12), stroke=INK, sw=2.8, closed=False))
    for x in (-56, 56):
        items += tf([Shape(heart_pts(16), fill='#e53935', stroke=OUT, sw=2)], dx=x, dy=-2)
    return items


def more_games():
    """The heading of the more-games block: three painted balls and a plus."""
    items = [Shape(round_rect_pts(-110, -4, 110, 4, 4), fill='#2a3344')]
    for x, c in ((-40, 1), (0, 3), (40, 2)):
        items.append(Shape(circle_pts(x, 2, 16, 40), fill='#000000', opacity=0.25))
        items.append(Shape(circle_pts(x, 0, 16, 40), fill=P[c], stroke=OUT, sw=2.4))
        items.append(Shape(circle_pts(x - 5, -5, 4, 12), fill='#ffffff', opacity=0.6))
    items.append(Shape(circle_pts(80, 0, 14, 32), fill=CREAM, stroke=OUT, sw=2.4))
    items.append(Shape([(72, 0), (88, 0)], stroke=INK, sw=4, closed=False))
    items.append(Shape([(80, -8), (80, 8)], stroke=INK, sw=4, closed=False))
    return items


def maker_label():
    """The maker's mark: a paint drop on a brush, on a small dark plate."""
    items = [Shape(round_rect_pts(-70, -18, 70, 18, 18), fill='#2a3344', stroke=OUT, sw=2.4)]
    drop = smooth_closed([(0, -13), (8, 0), (6, 9), (0, 12), (-6, 9), (-8, 0)], 5)
    for x, c in ((-36, 1), (0, 4), (36, 2)):
        items.append(Shape(tf_blob(drop, 1.0, 0) if x == 0 else [(px + x, py) for px, py in drop], fill=P[c], stroke=OUT, sw=1.8))
    return items


def end_box(frame, front):
    items = S.box_front(frame) if front else S.box_back(frame)
    return tf(items, sx=BOX_K, dx=-BOX_REST_X)


def end_symbols(syms):
    cache = {}
    for name, front in (('enddoos', False), ('enddoosvoor', True)):
        art = []
        for f in range(1, END_FRAMES + 1):
            items = end_box(f, front)
            key = svg_text(items, *fit_box(items))
            if key not in cache:
                cache[key] = put('%s_%d' % (name, f), items)
            art.append({'frame': f, 'svg': cache[key]})
        syms['config_' + name] = {'frames': END_FRAMES, 'art': art}
    syms['config_heart'] = {'art': [{'svg': put('heart', heart(-HEART_DX - BOX_REST_X))}]}
    syms['config_completed'] = {'art': [{'svg': put('completed', banner())}]}
    syms['config_thanks'] = {'art': [{'svg': put('thanks', thanks())}]}
    syms['config_moregames'] = {'art': [{'svg': put('moregames', more_games())}]}
    syms['config_maker'] = {'art': [{'svg': put('maker', maker_label())}]}
    syms['config_stars_text'] = {'text': {'size': 40, 'color': '#fdd835', 'align': 'center', 'bold': True}}
    bx, by = BACK_AT
    k = 0.8
    kids = [child('endcompleted', 'config_completed', 0, -294),
            child('porsent', 'config_stars_text', 0, -216),
            child('endthanks', 'config_thanks', 0, -154),
            child('enddoos', 'config_enddoos', BOX_REST_X, END_BOX_Y),
            child('endheart', 'config_heart', BOX_REST_X + HEART_DX, END_HEART_Y),
            child('enddoosvoor', 'config_enddoosvoor', BOX_REST_X, END_BOX_Y),
            child('endmoregames', 'config_moregames', 0, 196),
            child('buttongoogleplay', 'config_store_googleplay', 0, 250, scaleX=k, scaleY=k),
            child('buttonamazon', 'config_store_amazon', 0, 250, scaleX=k, scaleY=k),
            child('buttonappstore', 'config_store_appstore', 0, 250, scaleX=k, scaleY=k),
            child('endmorekravel', 'config_maker', 0, 302),
            child('buttonback', 'config_back', bx, by)]
    kids[-1:-1] = [child('tklink%d' % n, 'config_link%d' % n, (n - 2) * 120, 350, scaleX=0.7, scaleY=0.7)
                   for n in (1, 2, 3)]
    syms['schermEinde'] = {'art': [{'svg': put('backdrop_end', backdrop(P[1]))}], 'children': kids}


def main():
    clear(SUB)
    write_library({'config.json': symbols()}, PICTURES)


if __name__ == '__main__':
    main()
