#!/usr/bin/env python3
"""Composes clips of the symbol library into one SVG (and a PNG through rsvg-convert), the
way the game draws them: art below the children (or above), the children in order, the paint
placeholder replaced by the palette, the raw/burnt/variant groups shown by the frame.

    python3 tools/art-preview/preview.py out.png [--symbol spel] [--set path=frame ...]
        [--show path ...] [--hide path ...] [--height 800] [--scale 1]

A path is a dotted child path below the symbol (`bal.b2`, `spr_doosvoor.bal.oog`).
Used by the art's own previews (tools/art-preview/previews.py).
"""

import argparse
import glob
import json
import math
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))

import sys
sys.path.insert(0, HERE)
from scene_art import PALETTE as _P  # noqa: E402  (the game's palette)

PALETTE = {1: _P['raw'], 9: _P['mixed']}
PALETTE.update({c + 1: _P[c] for c in range(1, 8)})


def load_library(root=ROOT):
    syms = {}
    for fn in sorted(glob.glob(os.path.join(root, 'assets', 'library', '*.json'))):
        with open(fn) as f:
            syms.update(json.load(f)['symbols'])
    return syms


def darken(hexcol, k=0.55):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    return '#%02x%02x%02x' % (int(r * k), int(g * k), int(b * k))


_svg_cache = {}


def art_body(path, frame, paint):
    key = (path, frame if paint else 0)
    if key in _svg_cache:
        return _svg_cache[key]
    with open(os.path.join(ROOT, 'assets', 'art', path)) as f:
        t = f.read()
    body = t[t.index('>', t.index('<svg')) + 1:t.rindex('</svg>')]
    if paint:
        base = frame % 10 if frame % 10 else 1
        col = PALETTE.get(base, PALETTE[1])
        if 11 <= frame <= 19:
            col = darken(col)
            body = body.replace('<g id="burnt" display="none">', '<g id="burnt">')
        elif 21 <= frame <= 29:
            body = body.replace('<g id="variant" display="none">', '<g id="variant">')
        elif frame == 1:
            body = body.replace('<g id="raw" display="none">', '<g id="raw">')
        body = body.replace('#ff00ff', col)
    _svg_cache[key] = body
    return body


class Clip:
    def __init__(self, lib, symbol, name='', cdef=None):
        self.lib = lib
        self.symbol = symbol
        self.sym = lib[symbol]
        self.name = name
        c = cdef or {}
        self.x, self.y = c.get('x', 0.0), c.get('y', 0.0)
        self.sx, self.sy = c.get('scaleX', 1.0), c.get('scaleY', 1.0)
        self.rot = c.get('rotation', 0.0)
        self.alpha = c.get('alpha', 1.0)
        self.shown = c.get('shown', True)
        self.frame = c.get('frame', 1)
        self.children = [Clip(lib, cd['symbol'], cd['name'], cd) for cd in self.sym.get('children', [])]

    def find(self, path):
        c = self
        for part in path.split('.'):
            nxt = [k for k in c.children if k.name == part]
            if not nxt:
                raise KeyError('%s: no child %s' % (c.symbol, part))
            c = nxt[0]
        return c

    def svg(self):
        if not self.shown:
            return ''
        tfm = 'translate(%g %g) rotate(%g) scale(%g %g)' % (self.x, self.y, self.rot, self.sx, self.sy)
        out = ['<g transform="%s"%s>' % (tfm, ' opacity="%g"' % self.alpha if self.alpha < 1 else '')]
        paint = self.sym.get('paint', False)
        below, above = [], []
        nframes = self.sym.get('frames', 1)
        for a in self.sym.get('art', []):
            if 'frame' in a:
                lo = hi = a['frame']
            elif 'frames' in a:
                lo, hi = a['frames']
            else:
                lo, hi = 1, nframes
            if lo <= self.frame <= hi:
                (above if a.get('above') else below).append(art_body(a['svg'], self.frame, paint))
        out += below
        out += [c.svg() for c in self.children]
        out += above
        out.append('</g>')
        return '\n'.join(out)


def render(root_clip, out_png, half_w=300, half_h=400, px_w=600, background='#171D25'):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" height="%d">'
           '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>%s</svg>'
           % (-half_w, -half_h, 2 * half_w, 2 * half_h, px_w, int(px_w * half_h / half_w),
              -half_w, -half_h, 2 * half_w, 2 * half_h, background, root_clip.svg()))
    svg_path = out_png[:-4] + '.svg'
    with open(svg_path, 'w') as f:
        f.write(svg)
    subprocess.run(['rsvg-convert', '-o', out_png, svg_path], check=True)
    os.remove(svg_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('out')
    ap.add_argument('--symbol', default='spel')
    ap.add_argument('--set', action='append', default=[])
    ap.add_argument('--show', action='append', default=[])
    ap.add_argument('--hide', action='append', default=[])
    ap.add_argument('--height', type=float, default=800)
    ap.add_argument('--width', type=int, default=600)
    a = ap.parse_args()
    lib = load_library()
    root = Clip(lib, a.symbol)
    for p in a.show:
        root.find(p).shown = True
    for p in a.hide:
        root.find(p).shown = False
    for s in a.set:
        p, f = s.split('=')
        root.find(p).frame = int(f)
    render(root, a.out, 300, a.height / 2, a.width)


if __name__ == '__main__':
    main()
