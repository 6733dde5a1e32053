"""Small vector kit for the game's art: every shape is a polygon (or an open polyline), so
pictures can be cut at a paint line or by a strap without clip paths, and the SVG we write
stays within what a small SVG rasteriser reads (paths, fills, strokes, opacity, groups)."""

import math
import random

# --- shapes -------------------------------------------------------------------------------


class Shape:
    """A closed polygon (closed=True) or an open polyline, with its look."""

    def __init__(self, pts, fill=None, stroke=None, sw=0.0, opacity=1.0, closed=True,
                 cap='round', join='round', holes=None):
        self.pts = [(float(x), float(y)) for x, y in pts]
        self.holes = [[(float(x), float(y)) for x, y in h] for h in (holes or [])]
        self.fill = fill
        self.stroke = stroke
        self.sw = sw
        self.opacity = opacity
        self.closed = closed
        self.cap = cap
        self.join = join

    def copy(self, pts=None, **kw):
        s = Shape(self.pts if pts is None else pts, self.fill, self.stroke, self.sw,
                  self.opacity, self.closed, self.cap, self.join, self.holes)
        for k, v in kw.items():
            setattr(s, k, v)
        return s


class Group:
    """A named group (raw / burnt / variant), written hidden."""

    def __init__(self, gid, items, hidden=True):
        self.gid = gid
        self.items = items
        self.hidden = hidden


def circle_pts(cx, cy, r, n=None):
    if n is None:
        n = max(16, min(160, int(r * 1.6)))
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def ellipse_pts(cx, cy, rx, ry, n=None, rot=0.0):
    if n is None:
        n = max(16, min(160, int(max(rx, ry) * 1.6)))
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def round_rect_pts(x0, y0, x1, y1, r, n=8):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    out = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                       (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def smooth_closed(ctrl, steps=10):
    """Closed Catmull-Rom spline through the control points."""
    out = []
    n = len(ctrl)
    for i in range(n):
        p0, p1, p2, p3 = ctrl[(i - 1) % n], ctrl[i], ctrl[(i + 1) % n], ctrl[(i + 2) % n]
        for k in range(steps):
            t = k / steps
            out.append(_cr(p0, p1, p2, p3, t))
    return out


def smooth_open(ctrl, steps=10):
    out = []
    n = len(ctrl)
    for i in range(n - 1):
        p0 = ctrl[max(i - 1, 0)]
        p1, p2 = ctrl[i], ctrl[i + 1]
        p3 = ctrl[min(i + 2, n - 1)]
        for k in range(steps):
            out.append(_cr(p0, p1, p2, p3, k / steps))
    out.append(ctrl[-1])
    return out


def _cr(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * ((2 * p1[i]) + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2 +
                        (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3) for i in range(2))


def arc_pts(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# --- transforms ---------------------------------------------------------------------------


def tf_pts(pts, dx=0.0, dy=0.0, sx=1.0, sy=None, rot=0.0, ox=0.0, oy=0.0):
    """Scale and rotate about (ox, oy), then move by (dx, dy). Rotation in degrees, clockwise."""
    if sy is None:
        sy = sx
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in pts:
        x, y = (x - ox) * sx, (y - oy) * sy
        x, y = x * c - y * s, x * s + y * c
        out.append((x + ox + dx, y + oy + dy))
    return out


def tf(items, **kw):
    out = []
    for it in items:
        if isinstance(it, Group):
            out.append(Group(it.gid, tf(it.items, **kw), it.hidden))
        else:
            sc = abs(kw.get('sx', 1.0))
            out.append(it.copy(pts=tf_pts(it.pts, **kw), sw=it.sw * sc,
                               holes=[tf_pts(h, **kw) for h in it.holes]))
    return out


def with_opacity(items, k):
    out = []
    for it in items:
        if isinstance(it, Group):
            out.append(Group(it.gid, with_opacity(it.items, k), it.hidden))
        else:
            out.append(it.copy(opacity=it.opacity * k))
    return out


# --- clipping -----------------------------------------------------------------------------


def clip_half(pts, a, b, c, closed=True):
    """Keeps the part where a*x + b*y + c <= 0. Closed polygons stay one polygon (any shape);
    open polylines may fall apart into pieces (a list is returned for them)."""
    f = lambda p: a * p[0] + b * p[1] + c
    if closed:
        out = []
        n = len(pts)
        for i in range(n):
            p, q = pts[i], pts[(i + 1) % n]
            fp, fq = f(p), f(q)
            if fp <= 0:
                out.append(p)
            if (fp <= 0) != (fq <= 0):
                t = fp / (fp - fq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        return out
    pieces, cur = [], []
    for i in range(len(pts)):
        p = pts[i]
        if f(p) <= 0:
            cur.append(p)
        if i + 1 < len(pts):
            q = pts[i + 1]
            fp, fq = f(p), f(q)
            if (fp <= 0) != (fq <= 0):
                t = fp / (fp - fq)
                m = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
                cur.append(m)
                if fp <= 0:
                    pieces.append(cur)
                    cur = []
    if cur:
        pieces.append(cur)
    return [pc for pc in pieces if len(pc) >= 2]


def convex_halfplanes(poly):
    """Half-planes (a, b, c) whose intersection is the convex polygon (either winding)."""
    area = sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly)))
    hp = []
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        # for a positive area the inside lies left of each edge (x right, y down)
        a, b = (y1 - y0), -(x1 - x0)
        c = -(a * x0 + b * y0)
        if area < 0:
            a, b, c = -a, -b, -c
        hp.append((a, b, c))
    return hp


def clip_convex(pts, poly, closed=True):
    hps = convex_halfplanes(poly)
    if closed:
        for a, b, c in hps:
            pts = clip_half(pts, a, b, c, True)
            if len(pts) < 3:
                return []
        return pts
    pieces = [pts]
    for a, b, c in hps:
        nxt = []
        for pc in pieces:
            nxt.extend(clip_half(pc, a, b, c, False))
        pieces = nxt
    return pieces


def clip_items_half(items, a, b, c):
    """Cuts a whole picture at a line: keeps a*x + b*y + c <= 0."""
    out = []
    for it in items:
        if isinstance(it, Group):
            out.append(Group(it.gid, clip_items_half(it.items, a, b, c), it.hidden))
            continue
        if it.closed:
            p = clip_half(it.pts, a, b, c, True)
            if len(p) >= 3:
                hs = [clip_half(h, a, b, c, True) for h in it.holes]
                out.append(it.copy(pts=p, holes=[h for h in hs if len(h) >= 3]))
        else:
            for pc in clip_half(it.pts, a, b, c, False):
                out.append(it.copy(pts=pc))
    return out


def clip_items_convex(items, poly):
    out = []
    for it in items:
        if isinstance(it, Group):
            out.append(Group(it.gid, clip_items_convex(it.items, poly), it.hidden))
            continue
        if it.closed:
            p = clip_convex(it.pts, poly, True)
            if len(p) >= 3:
                hs = [clip_convex(h, poly, True) for h in it.holes]
                out.append(it.copy(pts=p, holes=[h for h in hs if len(h) >= 3]))
        else:
            for pc in clip_convex(it.pts, poly, False):
                out.append(it.copy(pts=pc))
    return out


def above_line(items, y):
    """Keeps what lies above y (y down)."""
    return clip_items_half(items, 0, 1, -y)


def outside_band(items, a, b, c0, c1):
    """Drops the band c0 <= a*x+b*y <= c1 (keeps both sides)."""
    return clip_items_half(items, a, b, -c0) + clip_items_half(items, -a, -b, c1)


# --- inside tests, for decorations placed within a region ---------------------------------


def point_in(pts, x, y):
    inside = False
    n = len(pts)
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xi = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if xi > x:
                inside = not inside
    return inside


def edge_dist(pts, x, y):
    best = 1e9
    n = len(pts)
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / L))
        px, py = x0 + t * dx, y0 + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def items_bbox(items):
    pts = []
    for it in items:
        if isinstance(it, Group):
            if it.items:
                b = items_bbox(it.items)
                pts += [(b[0], b[1]), (b[2], b[3])]
        else:
            m = it.sw / 2 if it.stroke else 0
            for x, y in it.pts:
                pts += [(x - m, y - m), (x + m, y + m)]
    return bbox(pts) if pts else (0, 0, 0, 0)


def scatter_inside(region_polys, rng, count, rmin, rmax, margin=1.5, tries=400):
    """Random discs that lie wholly inside one of the region polygons."""
    out = []
    boxes = [bbox(p) for p in region_polys]
    t = 0
    while len(out) < count and t < tries:
        t += 1
        k = rng.randrange(len(region_polys))
        x0, y0, x1, y1 = boxes[k]
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        poly = region_polys[k]
        if not point_in(poly, x, y):
            continue
        d = edge_dist(poly, x, y) - margin
        if d < rmin:
            continue
        out.append((x, y, min(d, rng.uniform(rmin, rmax))))
    return out


# --- writing ------------------------------------------------------------------------------


def _num(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def path_d(pts, closed):
    d = 'M' + ' '.join('%s %s' % (_num(x), _num(y)) for x, y in pts[:1])
    d += ''.join(' L%s %s' % (_num(x), _num(y)) for x, y in pts[1:])
    return d + (' Z' if closed else '')


def _shape_xml(s):
    d = path_d(s.pts, s.closed)
    for h in s.holes:
        d += ' ' + path_d(h, True)
    attrs = ['d="%s"' % d]
    if s.holes:
        attrs.append('fill-rule="evenodd"')
    attrs.append('fill="%s"' % (s.fill if (s.fill and s.closed) else 'none'))
    if s.stroke and s.sw > 0:
        attrs.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"'
                     % (s.stroke, _num(s.sw) if s.sw >= 0.95 else '%.2f' % s.sw, s.join, s.cap))
    if s.opacity < 0.999:
        attrs.append('opacity="%.3f"' % s.opacity)
    return '<path %s/>' % ' '.join(attrs)


def _items_xml(items, indent='  '):
    lines = []
    for it in items:
        if isinstance(it, Group):
            hid = ' display="none"' if it.hidden else ''
            lines.append('%s<g id="%s"%s>' % (indent, it.gid, hid))
            lines += _items_xml(it.items, indent + '  ')
            lines.append('%s</g>' % indent)
        elif len(it.pts) >= 2:
            lines.append(indent + _shape_xml(it))
    return lines


def svg_text(items, hw, hh):
    """An SVG with its viewBox centred on the origin: (-hw, -hh) to (hw, hh)."""
    head = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">'
            % (_num(-hw), _num(-hh), _num(2 * hw), _num(2 * hh), _num(2 * hw), _num(2 * hh)))
    return '\n'.join([head] + _items_xml(items) + ['</svg>']) + '\n'


def fit_box(items, pad=4, minimum=8):
    """Half width and half height of a centred viewBox that holds the picture."""
    x0, y0, x1, y1 = items_bbox(items)
    hw = max(abs(x0), abs(x1)) + pad
    hh = max(abs(y0), abs(y1)) + pad
    return max(minimum, math.ceil(hw)), max(minimum, math.ceil(hh))


def seeded(name):
    return random.Random(sum((i + 1) * ord(ch) for i, ch in enumerate(name)) * 7919)
