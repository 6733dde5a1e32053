#!/usr/bin/env python3
"""Draws the level scene and the ball: writes every SVG under assets/art/ and the symbol
library files assets/library/{scene,ball,tools,pots,box,buttons}.json.

    python3 tools/art-preview/make_art.py

The scene is authored 600 units wide around its centre (x -300..300, y down); the ball has a
radius of 100 and rests at (6, -150); the box rests at x 6 below it. See docs/art.md.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from vec import Shape, Group, svg_text, fit_box, tf, with_opacity, items_bbox, circle_pts, smooth_closed  # noqa: E402
import ball_art as B  # noqa: E402
import scene_art as S  # noqa: E402
from screen_art import Pictures, child, clear, write_library  # noqa: E402
LEVEL_ART_DIRS = ['ball', 'box', 'buttons', 'pots', 'scene', 'tools']

# --- layout (scene units) -----------------------------------------------------------------

BALL_REST = (6.0, -150.0)
BOX_Y = 210.0             # the box's resting y at a 600 x 800 screen (the code moves it with H)
POTS = [(-200.0, -4.0), (-100.0, -4.0), (0.0, -4.0), (100.0, -4.0), (200.0, -4.0)]

# Eight places for tools, four each side of the ball; tools that one level offers together
# never share a place (checked below against the levels' tool lists).
# The outer places stand in by the corner buttons' reach (x -279..279), so no tool nor its plinth
# comes nearer the side edges than the buttons do; the press areas (90 wide) of two places
# side by side touch and the inner ones keep clear of the resting ball's.
CELLS = {
    'A': (-238.0, -235.0), 'B': (-140.0, -235.0), 'C': (-238.0, -115.0), 'D': (-140.0, -115.0),
    'E': (152.0, -235.0), 'F': (242.0, -235.0), 'G': (152.0, -115.0), 'H': (242.0, -115.0),
}
TOOL_CELL = {
    'helm': 'B', 'beanie': 'B',
    'ghost': 'A', 'ghosttop': 'A', 'ghosttopb': 'A',
    'handl': 'C', 'ghostb': 'C', 'handlb': 'C', 'riemv': 'C',
    'hammer': 'D', 'handen': 'D', 'flamer': 'D',
    'brilmini': 'E', 'spin': 'E', 'gieter': 'E',
    'bril': 'F', 'spinb': 'F', 'riem': 'F',
    'voetl': 'G', 'voetghost': 'G', 'ghostbottom': 'G', 'ghostbottomb': 'G',
    'handr': 'H', 'handrb': 'H', 'riemb': 'H',
}
TANG_AT = (236.0, 150.0)
TANDWIEL_AT = (-218.0, 258.0)

# Tool button numbers 1-25, in the game's order.
TOOLS = ['helm', 'spin', 'spinb', 'brilmini', 'bril', 'riem', 'riemv', 'riemb', 'flamer', 'voetl',
         'hammer', 'handen', 'handl', 'handr', 'ghost', 'voetghost', 'gieter', 'beanie', 'ghosttop',
         'ghostbottom', 'ghosttopb', 'ghostbottomb', 'handlb', 'handrb', 'ghostb']
ANIMATED = ['voetl', 'handen', 'handl', 'handr', 'ghost', 'voetghost', 'ghosttop', 'ghostbottom',
            'ghosttopb', 'ghostbottomb', 'handlb', 'handrb', 'ghostb']
PLATFORM_OF = {
    'voetl': 'plat_voetl', 'hammer': 'plat_hammer', 'handen': 'plat_handen', 'handl': 'plat_handl',
    'handr': 'plat_handr', 'ghost': 'plat_ghost', 'voetghost': 'plat_voetghost',
    'gieter': 'plat_gieter', 'beanie': None, 'ghosttop': 'plat_ghost',
    'ghostbottom': 'plat_voetghost', 'ghosttopb': 'plat_ghostb', 'ghostbottomb': 'plat_voetghostb',
    'handlb': 'plat_handlb', 'handrb': 'plat_handrb', 'ghostb': 'plat_handl',
}
PLATFORMS = ['plat_voetl', 'plat_hammer', 'plat_handen', 'plat_handl', 'plat_handr', 'plat_ghost',
             'plat_voetghost', 'plat_gieter', 'plat_ghostb', 'plat_voetghostb', 'plat_handlb',
             'plat_handrb']
PLATFORM_CELL = {}
for t, p in PLATFORM_OF.items():
    if p:
        PLATFORM_CELL.setdefault(p, TOOL_CELL[t])
        assert PLATFORM_CELL[p] == TOOL_CELL[t], (t, p)

BUTTONS = {
    'buttonback': (-245.0, -350.0), 'buttonhint': (245.0, -350.0), 'buttonrestart': (245.0, 350.0),
    'buttonnext': (6.0, BOX_Y - 125), 'buttonretry': (-170.0, BOX_Y - 165), 'stars': (6.0, BOX_Y - 230),
}
PAINT_FRAMES = 29

# --- writing ------------------------------------------------------------------------------

PICTURES = Pictures()  # paths below assets/art/: the level scene's pictures fill several folders
put = PICTURES.put


def arts_by_frame(prefix, frames):
    """frames: {frame: items}; equal pictures share one file. Returns art entries."""
    entries = []
    cache = {}
    for f in sorted(frames):
        items = frames[f]
        if not items:
            continue
        key = svg_text(items, *fit_box(items))
        if key in cache:
            path = cache[key]
        else:
            path = put('%s_%d.svg' % (prefix, f), items)
            cache[key] = path
        if entries and entries[-1]['svg'] == path and entries[-1]['_last'] == f - 1:
            entries[-1]['_last'] = f
        else:
            entries.append({'svg': path, '_first': f, '_last': f})
    out = []
    for e in entries:
        if e['_first'] == e['_last']:
            out.append({'frame': e['_first'], 'svg': e['svg']})
        else:
            out.append({'frames': [e['_first'], e['_last']], 'svg': e['svg']})
    return out



# --- the ball -----------------------------------------------------------------------------

GROWTH = ['zaad', 'zaad2', 'zaadb', 'gras', 'gras2', 'grasb', 'grasb2'] + \
    ['bloemenwit%d' % i for i in range(1, 5)] + ['bloemenblauw%d' % i for i in range(1, 5)]
WORN_ORDER = ['riem', 'riemb', 'riemv', 'riemvoor', 'ghostbottom', 'ghosttop', 'riembtop',
              'riembbottom', 'ghost', 'ghosttopvoor', 'brilmini', 'bril', 'beanie', 'brilminivoor',
              'helm', 'spin', 'spinb', 'handl', 'handr']


def ball_symbols():
    syms = {}
    children = [child('voetl', 'bal_voetl'), child('voetr', 'bal_voetr')]
    for name in B.REGION_ORDER:
        sym = 'bal_' + name
        syms[sym] = {'frames': PAINT_FRAMES, 'paint': True,
                     'art': [{'svg': put('ball/%s.svg' % name, B.region_art(name))}]}
        children.append(child(name, sym))
        if name == 'b2':
            children.append(child('fliptop', 'bal_fliptop'))
    syms['bal_fliptop'] = {'frames': PAINT_FRAMES, 'paint': True,
                           'art': [{'svg': put('ball/fliptop.svg', B.fliptop_art())}]}
    # shape children
    syms['bal_b2']['children'] = [child('vorm', 'bal_b2_vorm')]
    syms['bal_b2_vorm'] = {'children': [child('vorm', 'bal_b2_vorm_shape')]}
    syms['bal_b2_vorm_shape'] = {'frames': 2, 'art': arts_by_frame('ball/b2_vorm', B.vorm_frames())}
    syms['bal_oogbig2']['children'] = [child('oog', 'bal_oogbig2_oog')]
    syms['bal_oogbig2_oog'] = {'frames': 2, 'art': arts_by_frame('ball/oogbig2_oog', B.oogbig2_oog_frames())}
    for side, cx in (('l', -B.SIDE), ('r', B.SIDE)):
        syms['bal_holbottom%s' % side]['children'] = [child('hol', 'bal_holbottom%s_hol' % side)]
        syms['bal_holbottom%s_hol' % side] = {
            'frames': 3, 'art': arts_by_frame('ball/holbottom%s_hol' % side, B.hol_frames(cx, B.ROW1, side))}

    # growth
    g = {}
    g['zaad'] = {1: B.seeds('all', 'z1'), 2: B.seeds('bottom', 'z2'), 3: B.seeds('top', 'z3'), 4: B.seeds('bottom45', 'z4')}
    g['zaad2'] = {1: B.seeds('top45', 'z5')}
    g['zaadb'] = {1: B.seeds('b', 'zb') + B.seeds('b2', 'zb2'), 2: B.seeds('b', 'zb'), 3: B.seeds('b2', 'zb2')}
    g['gras'] = {}
    for st in (2, 3, 4):
        g['gras'][st - 1] = B.grass('all', st)
        g['gras'][st + 2] = B.grass('bottom', st)
        g['gras'][st + 5] = B.grass('bottom45', st)
    g['gras2'] = {}
    for st in (2, 3, 4):
        g['gras2'][st - 1] = B.grass('top', st)
        g['gras2'][st + 2] = B.grass('top45', st)
    g['grasb'] = {st - 1: B.grass('b', st) for st in (2, 3, 4)}
    g['grasb2'] = {st - 1: B.grass('b2', st) for st in (2, 3, 4)}
    for i in range(4):
        wx, wy = B.WHITE_SPOTS[i]
        bx, by = B.BLUE_SPOTS[i]
        g['bloemenwit%d' % (i + 1)] = {st: B.flower_patch(wx, wy, st, '#ffffff') for st in (1, 2, 3)}
        g['bloemenblauw%d' % (i + 1)] = {st: B.flower_patch(bx, by, st, '#42a5f5') for st in (1, 2, 3)}
    for name in GROWTH:
        frames = g[name]
        syms['bal_' + name] = {'frames': max(frames), 'art': arts_by_frame('ball/' + name, frames)}
        children.append(child(name, 'bal_' + name))

    # worn parts
    w = {}
    w['helm'] = {1: B.helm_art()}
    w['spin'] = B.spin_frames(False)
    w['spinb'] = B.spin_frames(True)
    w['brilmini'] = B.glasses_frames('brilmini')
    w['brilminivoor'] = {k: v for k, v in B.glasses_frames('brilmini', front=True).items()}
    w['brilminivoor'][2] = w['brilminivoor'][1]
    w['bril'] = B.glasses_frames('bril')
    w['bril'][2] = w['bril'][1]
    riem = B.strap_riem()
    w['riem'] = {1: riem}
    w['riemvoor'] = {1: riem}
    sv = B.strap_v()
    a, b = math.cos(math.radians(0)), 0.0
    w['riemv'] = {1: sv,
                  2: B.outside_band(sv, 1, 0, -19, 19),
                  3: B.outside_band(B.clip_items_half(sv, 0, 1, -(B.BELT_TOP - 4)) + B.clip_items_half(sv, 0, -1, B.BELT_BOT + 4),
                                    1, 0, -20, 20)}
    upper, lower = B.strap_b_parts()
    w['riemb'] = {1: upper + lower}
    w['riembtop'] = {1: upper}
    w['riembbottom'] = {1: lower}
    w['handl'] = {1: B.glove('l')}
    w['handr'] = {1: B.glove('r')}
    w['ghost'] = B.ghost_frames()
    w['ghosttop'] = B.ghosttop_frames()
    w['ghosttopvoor'] = {1: B.ghost_top_art()}
    w['ghostbottom'] = B.ghostbottom_frames()
    w['beanie'] = B.beanie_frames()
    for name in WORN_ORDER:
        frames = w[name]
        syms['bal_' + name] = {'frames': max(frames), 'art': arts_by_frame('ball/' + name, frames)}
        children.append(child(name, 'bal_' + name))
    # the feet: the stage is the frame (the soles), the shoe `voet` takes the paint
    for side in ('l', 'r'):
        syms['bal_voet' + side] = {
            'frames': 3,
            'art': arts_by_frame('ball/voet%s_stage' % side, {st: B.foot_sole(side, st) for st in (1, 2, 3)}),
            'children': [child('voet', 'bal_voet%s_voet' % side)]}
        syms['bal_voet%s_voet' % side] = {'frames': PAINT_FRAMES, 'paint': True,
                                          'art': [{'svg': put('ball/voet%s_voet.svg' % side, B.shoe_upper(side))}]}
    syms['bal'] = {'children': children, 'press': [{'circle': [0, 0, 100]}]}
    names = [c['name'] for c in children]
    assert len(names) == 83 and len(set(names)) == 83, len(names)
    return syms


# --- tools in the scene -------------------------------------------------------------------

def ease_out(t):
    return t * (2 - t)


def lerp(a, b, t):
    return a + (b - a) * t


def flight_frames(pic, cell):
    """An animated tool's clip: 1 at rest; 2-9 it flies to the ball, shrinking and fading
    (the worn part shows on the ball at the action's tick 8); 10 gone, and it stops there."""
    frames = {1: pic}
    bx, by = BALL_REST
    # to the ball's rim on the side facing the tool (the tools are drawn below the ball)
    vx, vy = cell[0] - bx, cell[1] + S.ICON_Y - by
    L = math.hypot(vx, vy)
    ex, ey = bx + vx / L * 96, by + vy / L * 96
    dx, dy = ex - cell[0], ey - cell[1] - S.ICON_Y
    for k in range(1, 9):
        t = ease_out(k / 8)
        sc = 1 - 0.4 * t
        cx, cy = 0, S.ICON_Y
        hop = -18 * math.sin(math.pi * t)    # a little hop on the way
        moved = tf(tf(pic, dx=-cx, dy=-cy), sx=sc, sy=sc, dx=cx + dx * t, dy=cy + dy * t + hop)
        frames[k + 1] = with_opacity(moved, 1 - 0.55 * t)
    frames[10] = []
    return frames


def keyframes(keys, frame):
    """Linear steps between keyed poses (frame: (x, y, rot))."""
    ks = sorted(keys)
    for i in range(len(ks) - 1):
        f0, f1 = ks[i], ks[i + 1]
        if f0 <= frame <= f1:
            t = (frame - f0) / (f1 - f0)
            t = t * t * (3 - 2 * t)
            return tuple(lerp(keys[f0][j], keys[f1][j], t) for j in range(3))
    return keys[ks[-1]]


def hammer_frames(cell):
    """1 rest; 2-13 up over the ball and a swing; 14 the blow on the ball's top (the action's
    tick 12, when the ball sinks 40 units); 15-20 back; 21 at rest again, and it stops."""
    cx, cy = cell
    rest = (0.0, S.ICON_Y, 0.0)
    keys = {1: rest, 8: (50 - cx, -305 - cy, 25), 11: (42 - cx, -285 - cy, -40), 13: (37 - cx, -252 - cy, -80),
            14: (36 - cx, -240 - cy, -90), 15: (38 - cx, -250 - cy, -82), 16: (44 - cx, -262 - cy, -66), 21: rest}
    frames = {}
    for f in range(1, 22):
        x, y, r = keyframes(keys, f)
        frames[f] = S.hammer_pic(rot=r) if False else tf(S.hammer_pic(), rot=r, dx=x, dy=y)
        if f == 14:
            frames[f] = frames[f] + impact_star(36 - 30 - cx + 0, -214 - cy)
    return frames, 21


def impact_star(x, y):
    from vec import star_pts
    return [Shape(star_pts(x, y, 20, 9, 7), fill='#fff59d', stroke='#f9a825', sw=2, opacity=0.9)]


def can_frames(cell):
    """1 rest; 2-9 up beside the ball's top; 10-17 tilted, pouring (the water lands at the
    action's tick 14); 18-23 back; 24 at rest again, and it stops."""
    cx, cy = cell
    rest = (0.0, S.ICON_Y, 0.0)
    keys = {1: rest, 8: (100 - cx, -292 - cy, 0), 10: (100 - cx, -292 - cy, -38), 17: (100 - cx, -292 - cy, -38),
            19: (100 - cx, -292 - cy, 0), 24: rest}
    frames = {}
    base = tf(S.watering_can(), sx=-1, sy=1)   # the spout towards the ball
    base = S.fit(base, S.ICON)
    for f in range(1, 25):
        x, y, r = keyframes(keys, f)
        pic = tf(base, rot=r, dx=x, dy=y)
        if 10 <= f <= 17:
            pic = pic + drops(f, x, y, r, cx, cy)
        frames[f] = pic
    return frames, 24


def drops(f, x, y, r, cx, cy):
    from vec import tf_pts
    # the spout's tip of the mirrored can, fitted: find the leftmost point of the picture
    tip = tf_pts([(-39.0, -28.0)], rot=r, dx=x, dy=y)[0]
    target = (10 - cx, -240 - cy)
    out = []
    for i in range(6):
        t = ((f - 10) * 0.17 + i / 6.0) % 1.0
        px = lerp(tip[0], target[0], t) + 6 * math.sin(i * 2.1)
        py = lerp(tip[1], target[1], t) + 20 * math.sin(math.pi * t) * -0.2
        out.append(Shape(smooth_closed([(px, py - 5), (px + 3, py), (px, py + 3.5), (px - 3, py)], 4),
                         fill='#4fc3f7', stroke='#0288d1', sw=1.2))
    return out


def tool_symbols():
    syms = {}
    children_plat, children_tool, children_btn = [], [], []
    aims = {}
    for p in PLATFORMS:
        b = p in ('plat_ghostb', 'plat_voetghostb', 'plat_handlb', 'plat_handrb')
        sym = 'platform_b' if b else 'platform'
        syms.setdefault(sym, {'art': [{'svg': put('scene/%s.svg' % sym, S.platform_art(b))}]})
        x, y = CELLS[PLATFORM_CELL[p]]
        children_plat.append(child(p, sym, x, y + S.PLATFORM_Y, shown=False))
    for n, name in enumerate(TOOLS, start=1):
        cell = CELLS[TOOL_CELL[name]]
        pic = tf(S.tool_picture(name), dy=S.ICON_Y)
        sym = 'tool_' + name
        if name in ANIMATED:
            frames = flight_frames(pic, cell)
            syms[sym] = {'frames': 10, 'art': arts_by_frame('tools/' + name, frames),
                         'actions': [{'frame': 10, 'do': 'stop'}]}
        elif name == 'hammer':
            frames, last = hammer_frames(cell)
            syms[sym] = {'frames': last, 'art': arts_by_frame('tools/hammer', frames),
                         'actions': [{'frame': last, 'do': 'stop'}]}
        elif name == 'gieter':
            frames, last = can_frames(cell)
            syms[sym] = {'frames': last, 'art': arts_by_frame('tools/gieter', frames),
                         'actions': [{'frame': last, 'do': 'stop'}]}
        elif name == 'flamer':
            nx, ny = S.flamer_nozzle()
            nozzle = (nx, ny + S.ICON_Y)
            bx, by = BALL_REST
            ang = math.degrees(math.atan2(by - (cell[1] + nozzle[1]), bx - (cell[0] + nozzle[0])))
            dist = math.hypot(by - (cell[1] + nozzle[1]), bx - (cell[0] + nozzle[0]))
            flames = S.flame_frames(dist * 0.9)
            last = max(flames)
            syms['tool_flame'] = {'frames': last, 'art': arts_by_frame('tools/flame', flames),
                                  'actions': [{'frame': last, 'do': 'stop'}]}
            syms[sym] = {'art': [{'svg': put('tools/flamer.svg', pic)}],
                         'children': [child('flame', 'tool_flame', nozzle[0], nozzle[1], rotation=round(ang, 2))]}
        else:
            syms[sym] = {'art': [{'svg': put('tools/%s.svg' % name, pic)}]}
        children_tool.append(child(name, sym, cell[0], cell[1], shown=False))
        children_btn.append(child('toolbutton%d' % n, 'press_tool', cell[0], cell[1], shown=False))
    syms['tool_tang'] = {'art': [{'svg': put('tools/tang.svg', S.tongs())}]}
    children_tool.append(child('tang', 'tool_tang', TANG_AT[0], TANG_AT[1], shown=False))
    syms['press_tool'] = {'press': [{'rect': [-45, -58, 90, 112]}]}
    return syms, children_plat, children_tool, children_btn


# --- pots, box, buttons -------------------------------------------------------------------

def pot_symbols():
    syms = {
        'pot': {'art': [{'svg': put('pots/pot.svg', S.pot_body())},
                        {'svg': put('pots/pot_lip.svg', S.pot_lip()), 'above': True}],
                'children': [child('verf', 'pot_verf')]},
        'pot_verf': {'frames': 13, 'art': arts_by_frame('pots/verf', {f: S.pot_content(f) for f in range(1, 14)})},
        'press_pot': {'press': [{'rect': [-50, -44, 100, 92]}]},
    }
    pots = [child('verf%d' % (k + 1), 'pot', x, y, shown=False) for k, (x, y) in enumerate(POTS)]
    buttons = [child('verfbutton%d' % (k + 1), 'press_pot', x, y) for k, (x, y) in enumerate(POTS)]
    return syms, pots, buttons


def box_symbols():
    syms = {
        'doos': {'frames': 27, 'art': arts_by_frame('box/back', {f: S.box_back(f) for f in range(1, 28)})},
        'doosvoor': {'frames': 27, 'art': arts_by_frame('box/front', {f: S.box_front(f) for f in range(1, 28)}),
                     'children': [child('bal', 'bal', 0, -4, scaleX=0.5, scaleY=0.5),
                                  child('blad', 'doos_blad'),
                                  child('digit3', 'doos_digit', -22, 80),
                                  child('digit2', 'doos_digit', 0, 80),
                                  child('digit1', 'doos_digit', 22, 80)]},
        'doos_blad': {'frames': 2, 'art': arts_by_frame('box/label', {1: S.label(1), 2: S.label(2)})},
        'doos_digit': {'frames': 10, 'art': arts_by_frame('box/digit', {f: S.digit(f) for f in range(1, 11)})},
    }
    return syms


def button_symbols():
    syms = {
        'button_back': {'art': [{'svg': put('buttons/back.svg', S.round_button('#f4f1ea', S.arrow_left(B.INK)))}],
                        'press': [{'circle': [0, 0, 38]}]},
        'button_hint': {'art': [{'svg': put('buttons/hint.svg', S.round_button('#f4f1ea', []))}],
                        'children': [child('bulb', 'button_bulb')], 'press': [{'circle': [0, 0, 38]}]},
        'button_bulb': {'frames': 2, 'art': arts_by_frame('buttons/bulb', {1: S.bulb(1), 2: S.bulb(2)})},
        'button_restart': {'art': [{'svg': put('buttons/restart.svg', S.round_button('#f4f1ea', S.circular_arrow(B.INK)))}],
                           'press': [{'circle': [0, 0, 38]}]},
        'button_next': {'art': [{'svg': put('buttons/next.svg', S.round_button('#43a047', S.arrow_right('#ffffff', 1.3), r=42))}],
                        'press': [{'circle': [0, 0, 46]}]},
        'button_retry': {'art': [{'svg': put('buttons/retry.svg', S.round_button('#fb8c00', S.circular_arrow('#ffffff')))}],
                         'press': [{'circle': [0, 0, 38]}]},
        'stars': {'children': [child('star1', 'star', -74, 6), child('star2', 'star', 0, -6, scaleX=1.2, scaleY=1.2),
                               child('star3', 'star', 74, 6)]},
        'star': {'frames': 2, 'art': arts_by_frame('buttons/star', {1: S.star(1), 2: S.star(2)})},
        'tandwiel': {'art': [{'svg': put('scene/tandwiel.svg', S.cogwheel())}]},
        'press_ball': {'press': [{'circle': [0, 0, 100]}]},
    }
    return syms


def scene_symbol(plat, tools, pots, potbuttons, toolbuttons):
    bx, by = BALL_REST
    kids = [child('tandwiel', 'tandwiel', *TANDWIEL_AT)]
    # the flame thrower stands over the ball, so its flame licks the ball's side
    flamer = [t for t in tools if t['name'] == 'flamer']
    kids += plat + [t for t in tools if t['name'] != 'flamer']
    kids.append(child('spr_doos', 'doos', 6, BOX_Y))
    kids.append(child('bal', 'bal', bx, by))
    kids += flamer
    kids += pots
    kids.append(child('spr_doosvoor', 'doosvoor', 6, BOX_Y))
    # the action buttons: press areas over the pots, the tools and the resting ball
    kids += potbuttons + toolbuttons
    kids.append(child('balbutton', 'press_ball', bx, by))
    # the stars and the drawn buttons on top of the press areas: where a short screen or a deep
    # cut-out brings a button over a pot's or a tool's press area, a tap on it still reaches it
    x, y = BUTTONS['stars']
    kids.append(child('stars', 'stars', x, y, shown=False))
    x, y = BUTTONS['buttonretry']
    kids.append(child('buttonretry', 'button_retry', x, y, shown=False))
    x, y = BUTTONS['buttonnext']
    kids.append(child('buttonnext', 'button_next', x, y, shown=False))
    for name, sym in (('buttonback', 'button_back'), ('buttonhint', 'button_hint'), ('buttonrestart', 'button_restart')):
        x, y = BUTTONS[name]
        kids.append(child(name, sym, x, y, shown=False))
    return {'spel': {'art': [{'svg': put('scene/backdrop.svg', backdrop())}], 'children': kids}}


def backdrop():
    """A quiet stage: a faint glow behind the ball's resting place, a low ledge under each tool
    place and a counter under the pots, each a touch lighter than the stage with a faint lit
    edge, so the scene has a floor to stand on."""
    bx, by = BALL_REST
    items = [Shape(circle_pts(bx, by, 200 - 9 * k), fill='#8fa6c8', opacity=0.009) for k in range(11)]
    for key, (x, y) in CELLS.items():
        items.append(Shape(S.round_rect_pts(x - 41, y + 45, x + 41, y + 53, 4), fill='#1f2732'))
        items.append(Shape([(x - 37, y + 45.5), (x + 37, y + 45.5)], stroke='#2c3644', sw=1.6, closed=False))
    items.append(Shape(S.round_rect_pts(-264, 38, 264, 52, 6), fill='#10151b', opacity=0.6))
    items.append(Shape(S.round_rect_pts(-262, 32, 262, 46, 6), fill='#222b37'))
    items.append(Shape([(-256, 33), (256, 33)], stroke='#323d4d', sw=2, closed=False))
    return items


def check_layout():
    """Tools offered together never share a place; nothing stands in the box's path."""
    from tool_levels import TOOL_LEVELS
    for a in TOOLS:
        for b in TOOLS:
            if a < b and TOOL_CELL[a] == TOOL_CELL[b]:
                common = set(TOOL_LEVELS[a]) & set(TOOL_LEVELS[b])
                assert not common, (a, b, sorted(common))


def main():
    check_layout()
    # Only the level scene's own folders are drawn here; the screens around the levels have
    # their own scripts and folders beside these, which this one leaves alone.
    clear(*LEVEL_ART_DIRS)
    files = {}
    files['ball.json'] = ball_symbols()
    tsyms, plat, tools, toolbuttons = tool_symbols()
    files['tools.json'] = tsyms
    psyms, pots, potbuttons = pot_symbols()
    files['pots.json'] = psyms
    files['box.json'] = box_symbols()
    files['buttons.json'] = button_symbols()
    files['scene.json'] = scene_symbol(plat, tools, pots, potbuttons, toolbuttons)
    write_library(files, PICTURES)


if __name__ == '__main__':
    main()
