"""Where the art scripts write: the pictures below assets/art/ and the symbol library files
below assets/library/, in the library's one layout (one child or art entry a line).

    pics = Pictures('select')          # the screen's own folder below assets/art/
    pics.put('play', items)            # writes select/play.svg and returns that path
    write_library({'select.json': symbols}, pics)

A script owns its folders: it clears them (`clear`) before it draws, so a picture it no longer
draws does not linger.
"""

import json
import os
import shutil

from vec import svg_text, fit_box

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')
LIB = os.path.join(ROOT, 'assets', 'library')


class Pictures:
    """The pictures one script writes. With a folder, put() takes a picture's name and writes
    folder/name.svg; without one, it takes the picture's path below assets/art/."""

    def __init__(self, folder=None):
        self.folder = folder
        self.written = set()

    def put(self, name, items, pad=4, box=None):
        """Writes one picture, fitted to its shapes with `pad` to spare unless `box` gives its
        half width and half height, and returns its path below assets/art/."""
        path = '%s/%s.svg' % (self.folder, name) if self.folder else name
        full = os.path.join(ART, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        hw, hh = box if box else fit_box(items, pad)
        with open(full, 'w') as f:
            f.write(svg_text(items, hw, hh))
        self.written.add(path)
        return path


def clear(*folders):
    """Removes the script's own folders below assets/art/ with all they hold."""
    for sub in folders:
        if os.path.isdir(os.path.join(ART, sub)):
            shutil.rmtree(os.path.join(ART, sub))


def write_library(files, pictures):
    """Writes each library file ({file name: symbols}) and says what was drawn."""
    os.makedirs(LIB, exist_ok=True)
    for fn, syms in files.items():
        with open(os.path.join(LIB, fn), 'w') as f:
            f.write(dump({'symbols': syms}))
    print('%d pictures, %d symbols' % (len(pictures.written), sum(len(s) for s in files.values())))


def child(name, symbol, x=0.0, y=0.0, **kw):
    """A child entry of a symbol: its name, its symbol, its place (left out at 0) and more."""
    c = {'name': name, 'symbol': symbol}
    if x:
        c['x'] = round(x, 2)
    if y:
        c['y'] = round(y, 2)
    c.update(kw)
    return c


def dump(doc):
    """JSON with one child or art entry per line, so a reader can scan the layout."""
    def enc(v, ind):
        pad = '  ' * ind
        if isinstance(v, dict):
            if all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
                   for x in v.values()) and ind >= 3:
                return json.dumps(v)
            items = ['%s  %s: %s' % (pad, json.dumps(k), enc(x, ind + 1)) for k, x in v.items()]
            return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v):
                return json.dumps(v)
            items = ['%s  %s' % (pad, enc(x, ind + 1)) for x in v]
            return '[\n' + ',\n'.join(items) + '\n' + pad + ']'
        return json.dumps(v)
    return enc(doc, 0) + '\n'
