#!/usr/bin/env python3
"""Preview sheets of the art, written to the folder given (default /tmp/velmorix-art):
a level scene with a level's elements shown, balls of the tool groups, every worn part's
frames, the box's frames, the pots.

    python3 tools/art-preview/previews.py [folder]
"""

import copy
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from preview import Clip, load_library, render  # noqa: E402
from tool_levels import TOOL_LEVELS  # noqa: E402

ELEMENTS = {
    1: [2, 4, 3, 1, 5], 4: [5, 3, 7, 6, 2, 13, 14], 12: [101, 26], 44: [2, 3, 7, 6, 13, 14, 19, 20],
    100: [3, 7, 6, 2, 1, 27, 30, 31, 34],
}
TOOLS = ['helm', 'spin', 'spinb', 'brilmini', 'bril', 'riem', 'riemv', 'riemb', 'flamer', 'voetl',
         'hammer', 'handen', 'handl', 'handr', 'ghost', 'voetghost', 'gieter', 'beanie', 'ghosttop',
         'ghostbottom', 'ghosttopb', 'ghostbottomb', 'handlb', 'handrb', 'ghostb']
PLATFORM = {'voetl': 'plat_voetl', 'hammer': 'plat_hammer', 'handen': 'plat_handen', 'handl': 'plat_handl',
            'handr': 'plat_handr', 'ghost': 'plat_ghost', 'voetghost': 'plat_voetghost', 'gieter': 'plat_gieter',
            'ghosttop': 'plat_ghost', 'ghostbottom': 'plat_voetghost', 'ghosttopb': 'plat_ghostb',
            'ghostbottomb': 'plat_voetghostb', 'handlb': 'plat_handlb', 'handrb': 'plat_handrb', 'ghostb': 'plat_handl'}


def scene_for(lib, tools, pots=(1, 2, 3, 4, 5), pot_frames=None, ball=None, target=None, box_x=6, H=400,
              buttons=True, level=None):
    s = Clip(lib, 'spel')
    s.find('spr_doos').y += 0.4 * (H - 400)
    s.find('spr_doosvoor').y += 0.4 * (H - 400)
    for k in pots:
        s.find('verf%d' % k).shown = True
        if pot_frames:
            s.find('verf%d.verf' % k).frame = pot_frames[k - 1]
    for t in tools:
        s.find(t).shown = True
        if t in PLATFORM:
            s.find(PLATFORM[t]).shown = True
    bal = s.find('bal')
    tb = s.find('spr_doosvoor.bal')
    for c in bal.children + tb.children:
        c.shown = False
    for name, f in (ball or {'b1': 1}).items():
        c = bal.find(name)
        c.shown = True
        c.frame = f
    for name, f in (target or {'b1': 4}).items():
        c = tb.find(name)
        c.shown = True
        c.frame = f
    if level:
        s.find('spr_doosvoor.digit1').frame = level % 10 or 10
        if level >= 10:
            s.find('spr_doosvoor.digit2').frame = (level // 10) % 10 or 10
        else:
            s.find('spr_doosvoor.digit2').shown = False
        s.find('spr_doosvoor.digit3').shown = level >= 100
    for b in ('buttonback', 'buttonhint', 'buttonrestart'):
        s.find(b).shown = buttons
    s.find('buttonback').y = -H + 50
    s.find('buttonhint').y = -H + 50
    s.find('buttonrestart').y = H - 50
    s.find('buttonhint.bulb').frame = 2
    return s


def code_tools(codes):
    return [TOOLS[c - 10] for c in codes if 10 <= c <= 34]


def sheet(lib, clips, out, cols=4, cell=260, scale=1.0, labels=None):
    """Lays clips out on a grid."""
    root = Clip(lib, 'spel')
    root.children = []
    root.sym = {'children': []}
    rows = (len(clips) + cols - 1) // cols
    for i, c in enumerate(clips):
        c.x = -cols * cell / 2 + cell / 2 + (i % cols) * cell
        c.y = -rows * cell / 2 + cell / 2 + (i // cols) * cell
        c.sx = c.sy = scale
        root.children.append(c)
    render(root, out, cols * cell / 2, rows * cell / 2, int(cols * cell), background='#171D25')


def ball_with(lib, parts, worn=None):
    b = Clip(lib, 'bal')
    for c in b.children:
        c.shown = False
    for name, f in parts.items():
        c = b.find(name)
        c.shown = True
        c.frame = f
    for name, f in (worn or {}).items():
        c = b.find(name)
        c.shown = True
        c.frame = f
    return b


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/velmorix-art'
    os.makedirs(out, exist_ok=True)
    lib = load_library()
    # the five telling levels
    render(scene_for(lib, [], pot_frames=[2, 4, 3, 1, 5], level=1), os.path.join(out, 'level1.png'))
    render(scene_for(lib, code_tools(ELEMENTS[4]), pot_frames=[5, 3, 7, 6, 2],
                     ball={'b1': 1, 'oog': 1, 'oogmini': 1}, target={'b1': 3, 'oog': 8, 'oogmini': 7}, level=4),
           os.path.join(out, 'level4.png'))
    render(scene_for(lib, ['gieter'], pots=[4], pot_frames=[1, 1, 1, 10, 1], target={'b1': 1, 'gras': 2}, level=12),
           os.path.join(out, 'level12.png'))
    s = scene_for(lib, code_tools(ELEMENTS[44]), pots=[1, 2, 3, 4], pot_frames=[2, 3, 7, 6, 1],
                  ball={k: 1 for k in ['b1', 'b2', 'oog', 'oog2', 'oogmini', 'oogmini2', 'riembband', 'riembband2']},
                  target={'b1': 4, 'b2': 4, 'oog': 8, 'oogmini': 8, 'oogmini2': 7, 'riembband': 4, 'voetl': 3, 'voetr': 3},
                  level=44)
    s.find('spr_doosvoor.bal').sx = s.find('spr_doosvoor.bal').sy = 0.375
    s.find('spr_doosvoor.bal').y -= 8.5
    s.find('spr_doosvoor.bal.voetl.voet').frame = 4
    s.find('spr_doosvoor.bal.voetr.voet').frame = 4
    render(s, os.path.join(out, 'level44.png'))
    render(scene_for(lib, code_tools(ELEMENTS[100]), pot_frames=[3, 7, 6, 2, 1],
                     ball={k: 1 for k in ['b1', 'b2', 'oogbig', 'oogbig2', 'hol', 'holbottom', 'holoog', 'holoogbottom']},
                     target={'b1': 2, 'b2': 3, 'oogbig': 4, 'oogbig2': 7, 'hol': 4, 'holbottom': 7, 'holoog': 2,
                             'holoogbottom': 3}, level=100), os.path.join(out, 'level100.png'))
    # the tallest phone
    render(scene_for(lib, ['riem', 'riemv', 'riemb', 'helm'], H=650, level=84), os.path.join(out, 'tall.png'),
           300, 650, 600)
    # every tool in its place (all at once: some share a place, so this only shows the grid)
    render(scene_for(lib, ['helm', 'ghosttopb', 'handlb', 'hammer', 'brilmini', 'bril', 'voetl', 'handrb']),
           os.path.join(out, 'tools.png'))


if __name__ == '__main__':
    main()


def sheets(out):
    lib = load_library()
    import ball_art as B
    # every region alone on a grey ball, in red
    clips = []
    for name in B.REGION_ORDER:
        parts = {'b1': 1}
        parts[name] = 2 if name != 'b1' else 3
        clips.append(ball_with(lib, parts))
    sheet(lib, clips, os.path.join(out, 'regions.png'), cols=8, cell=220)
    # worn parts with their frames
    worn = [('helm', 1), ('spin', 5), ('spinb', 5), ('brilmini', 6), ('brilminivoor', 6), ('bril', 6),
            ('riem', 1), ('riemvoor', 1), ('riemv', 3), ('riemb', 1), ('riembtop', 1), ('riembbottom', 1),
            ('voetl', 3), ('handl', 1), ('handr', 1), ('ghost', 4), ('ghosttop', 4), ('ghosttopvoor', 1),
            ('ghostbottom', 4), ('beanie', 4), ('fliptop', 1)]
    clips = []
    for name, n in worn:
        for f in range(1, n + 1):
            w = {name: f}
            if name == 'voetl':
                w['voetr'] = f
            if name == 'helm':
                b = ball_with(lib, {'b1': 1, 'b2': 1}, w)
                b.find('helm').sx = b.find('helm').sy = 0.57
            else:
                b = ball_with(lib, {'b1': 1, 'b2': 3}, w)
            clips.append(b)
    sheet(lib, clips, os.path.join(out, 'worn.png'), cols=8, cell=300, scale=1.0)
    # the box's frames
    clips = []
    for f in (1, 4, 8, 11, 14, 17, 20, 22, 27):
        g = Clip(lib, 'spel')
        g.children = [Clip(lib, 'doos', 'spr_doos'), Clip(lib, 'bal', 'bal'), Clip(lib, 'doosvoor', 'spr_doosvoor')]
        for c in g.children:
            c.frame = f
        for c in g.children[1].children:
            c.shown = c.name == 'b1'
        for c in g.children[2].find('bal').children:
            c.shown = c.name in ('b1',)
        g.children[2].find('bal').find('b1').frame = 3
        g.y = 0
        clips.append(g)
    sheet(lib, clips, os.path.join(out, 'box.png'), cols=5, cell=320)
    # pots
    clips = []
    for f in range(1, 14):
        p = Clip(lib, 'pot')
        p.find('verf').frame = f
        clips.append(p)
    sheet(lib, clips, os.path.join(out, 'pots.png'), cols=7, cell=120)


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'sheets':
    sheets(sys.argv[1])


def animations(out):
    """Strips of the tools' animations over the scene, one picture per chosen frame."""
    from PIL import Image  # noqa: F401  (only when available)


def strip(out, name, tool, frames, extra=None):
    lib = load_library()
    paths = []
    for f in frames:
        s = scene_for(lib, [tool], pots=[], buttons=False)
        c = s.find(tool if tool != 'flamer' else 'flamer.flame')
        c.frame = f
        if extra:
            extra(s, f)
        p = os.path.join(out, '_%s_%d.png' % (name, f))
        s.y = 190
        render(s, p, 300, 200, 300)
        paths.append(p)
    import subprocess
    subprocess.run(['convert'] + paths + ['+append', os.path.join(out, name + '.png')], check=True)
    for p in paths:
        os.remove(p)


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'anim':
    out = sys.argv[1]

    def sink(s, f):
        if f >= 14 and f < 16:
            s.find('bal').y += 40
    strip(out, 'anim_hammer', 'hammer', [1, 5, 8, 11, 13, 14, 16, 18, 21], sink)
    strip(out, 'anim_gieter', 'gieter', [1, 5, 8, 10, 13, 16, 18, 21, 24])
    strip(out, 'anim_handl', 'handl', [1, 3, 5, 7, 9, 10])
    strip(out, 'anim_flame', 'flamer', [1, 3, 5, 7, 9, 11, 13, 14])


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'garden':
    out = sys.argv[1]
    lib = load_library()
    clips = []
    combos = [
        {'zaad': 1}, {'zaad': 2}, {'zaad': 3}, {'zaad': 4, 'zaad2': 1, 'zaadb': 1},
        {'gras': 1}, {'gras': 2}, {'gras': 3}, {'gras': 4, 'gras2': 2},
        {'gras': 7, 'gras2': 4, 'grasb': 1, 'grasb2': 2}, {'gras': 9, 'gras2': 6, 'grasb': 3, 'grasb2': 3},
        {'bloemenwit1': 1, 'bloemenwit2': 2, 'bloemenwit3': 3, 'bloemenwit4': 3},
        {'gras': 2, 'bloemenwit1': 3, 'bloemenwit3': 3, 'bloemenblauw1': 3, 'bloemenblauw2': 2, 'bloemenblauw3': 1, 'bloemenblauw4': 3},
    ]
    for c in combos:
        parts = {'b1': 1}
        parts.update(c)
        clips.append(ball_with(lib, parts))
    sheet(lib, clips, os.path.join(out, 'garden.png'), cols=4, cell=260)


def level_targets():
    """The target balls of the level catalogue, read from its source (a preview aid only)."""
    import re
    src = open(os.path.join(HERE, '..', '..', 'src', 'catalogue', 'level_table.cpp')).read()
    out = {}
    for m in re.finditer(r'at\((\d+)\)\s*=\s*\{(.*?)\};', src, re.S):
        lvl = int(m.group(1))
        body = m.group(2)
        t = re.search(r'\.target\s*=\s*\{(.*?)\}\s*(,\s*\.|\}$|$)', body, re.S)
        parts = {}
        tm = re.search(r'\.target\s*=\s*\{((?:\s*\{[^{}]*\}\s*,?)*)\}', body, re.S)
        if tm:
            for e in re.finditer(r'\{\s*P::(\w+)\s*(?:,\s*(\w+))?\s*\}', tm.group(1)):
                f = e.group(2)
                parts[e.group(1)] = int(f) if f and f.isdigit() else 1
        fc = re.search(r'\.footColour\s*=\s*(\d+)', body)
        sm = re.search(r'\.start\s*=\s*\{([^}]*)\}', body)
        start = re.findall(r'P::(\w+)', sm.group(1)) if sm else []
        out[lvl] = (parts, int(fc.group(1)) if fc else None, start)
    return out


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'targets':
    out = sys.argv[1]
    lib = load_library()
    clips = []
    for lvl, (parts, fc, start) in sorted(level_targets().items()):
        b = ball_with(lib, parts)
        if fc:
            b.find('voetl.voet').frame = fc
            b.find('voetr.voet').frame = fc
        clips.append(b)
    sheet(lib, clips, os.path.join(out, 'targets.png'), cols=10, cell=260, scale=1.0)
    clips = []
    for lvl, (parts, fc, start) in sorted(level_targets().items()):
        clips.append(ball_with(lib, {p: 1 for p in start}))
    sheet(lib, clips, os.path.join(out, 'starts.png'), cols=10, cell=260, scale=1.0)


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'icons':
    out = sys.argv[1]
    lib = load_library()
    clips = []
    for t in TOOLS + ['tang']:
        s = Clip(lib, 'spel')
        c = s.find(t)
        c.x = c.y = 0
        c.shown = True
        g = Clip(lib, 'spel')
        g.sym = {'children': []}
        g.children = []
        if t in PLATFORM:
            p = s.find(PLATFORM[t])
            p.x, p.y, p.shown = 0, 38, True
            g.children.append(p)
        g.children.append(c)
        clips.append(g)
    sheet(lib, clips, os.path.join(out, 'icons.png'), cols=9, cell=130)


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[2] == 'looks':
    out = sys.argv[1]
    lib = load_library()
    clips = []
    for f in (1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 22, 24, 27):
        clips.append(ball_with(lib, {'b1': f, 'b2': f if f != 1 else 1, 'oog': 8 if f != 8 else 7, 'oogmini': f, 'stip1': f, 'stip2': f}))
    sheet(lib, clips, os.path.join(out, 'looks.png'), cols=8, cell=230)
