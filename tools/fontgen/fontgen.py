#!/usr/bin/env python3
"""Generates the stroke-font tables of lib/text/glyphs/.

The complex family comes from the public-domain Hershey fonts of Debian's hershey-fonts-data;
the default family is our own design (default_family.txt beside this script). Each alphabet
becomes a packed point table (one word per point: low byte x, high byte y) and a table of glyph
records. Strokes that share an end point are joined, and a stroke whose points already stand in
the alphabet's table, shifted or not, names that run instead of storing the points again.

Usage: fontgen.py HERSHEY_DIR OUT_DIR
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- reading the sources


def read_hershey(path):
    """Glyphs of a .jhf file in file order (code 32 first); y grows upward, baseline 0."""
    glyphs = []
    with open(path, encoding='ascii') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line.strip():
                continue
            body = line[8:]
            strokes, cur = [], []
            for i in range(2, len(body) - 1, 2):
                pair = body[i:i + 2]
                if pair == ' R':
                    if cur:
                        strokes.append(cur)
                    cur = []
                else:
                    cur.append((ord(pair[0]) - 82, 9 - (ord(pair[1]) - 82)))
            if cur:
                strokes.append(cur)
            glyphs.append(left_aligned(strokes))
    return glyphs


def left_aligned(strokes):
    if not strokes:
        return []
    x0 = min(x for s in strokes for x, _ in s)
    return [[(x - x0, y) for x, y in s] for s in strokes]


def read_default_family(path):
    """Our own design: 'alphabet NAME' starts a table, then 'CODE: x,y x,y; x,y ...' lines.
    '=Lnn' repeats glyph nn of the standard alphabet; '@Lnn strokes' adds strokes to it."""
    tables, table = {}, None
    with open(path, encoding='utf-8') as f:
        for raw in f:
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            if line.startswith('alphabet '):
                table = tables.setdefault(line.split()[1], {})
                continue
            code, body = line.split(':', 1)
            body = body.strip()
            base = []
            if body[:2] in ('=L', '@L'):
                ref, _, body = body[2:].partition(' ')
                base = [list(s) for s in tables['standard'][int(ref)]]
            table[int(code)] = base + [[tuple(int(v) for v in p.split(',')) for p in s.split()]
                                       for s in body.split(';') if s.strip()]
    return tables


def greek_position(code):
    return 65 <= code <= 90 or 97 <= code <= 122


# ---------------------------------------------------------------- glyph shaping


def join_strokes(strokes, run_back):
    """Joins strokes that meet end to end, then orients and orders them from the bottom left.
    With run_back, a stroke that ends on the last segment of another is joined to it too: the
    pen runs back along that segment, which looks the same and saves a stroke entry."""
    work = [list(s) for s in strokes if s]
    while join_one(work, end_to_end):
        pass
    if run_back:
        while join_one(work, onto_last_segment):
            pass
        while join_one(work, end_to_end):
            pass
    oriented = []
    for s in work:
        s = simplified(s)
        if (s[-1][1], s[-1][0]) < (s[0][1], s[0][0]):
            s = s[::-1]
        oriented.append(s)
    oriented.sort(key=lambda s: (s[0][1], s[0][0]))
    return oriented


def join_one(work, rule):
    for i in range(len(work)):
        for j in range(len(work)):
            if i != j:
                joined = rule(work[i], work[j])
                if joined:
                    work[i] = joined
                    del work[j]
                    return True
    return False


def end_to_end(a, b):
    if a[0] == a[-1] or b[0] == b[-1]:
        return None
    if a[-1] == b[0]:
        return a + b[1:]
    if a[-1] == b[-1]:
        return a + b[-2::-1]
    if a[0] == b[0]:
        return a[::-1] + b[1:]
    return None


def onto_last_segment(a, b):
    if len(a) < 2:
        return None
    for c in (b, b[::-1]):
        if inside_segment(c[0], a[-2], a[-1]):
            return a + c
    return None


def inside_segment(p, a, b):
    (x, y), (x0, y0), (x1, y1) = p, a, b
    if p in (a, b) or (x1 - x0) * (y - y0) != (y1 - y0) * (x - x0):
        return False
    return min(x0, x1) <= x <= max(x0, x1) and min(y0, y1) <= y <= max(y0, y1)


def simplified(s, tolerance=0.5):
    """Drops points that lie within half a unit of the line through their neighbours."""
    if len(s) < 3:
        return s
    (x0, y0), (x1, y1) = s[0], s[-1]
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    far, at = -1.0, 0
    for i in range(1, len(s) - 1):
        x, y = s[i]
        d = (abs(dy * (x - x0) - dx * (y - y0)) / length if length > 0
             else ((x - x0) ** 2 + (y - y0) ** 2) ** 0.5)
        if d > far:
            far, at = d, i
    if far <= tolerance:
        return [s[0], s[-1]]
    return simplified(s[:at + 1], tolerance)[:-1] + simplified(s[at:], tolerance)


def shifted(strokes, dx, dy):
    return [[(x + dx, y + dy) for x, y in s] for s in strokes]


def sheared(strokes, slant):
    return [[(x + round(y * slant), y) for x, y in s] for s in strokes]


def extent(strokes):
    xs = [x for s in strokes for x, _ in s]
    ys = [y for s in strokes for _, y in s]
    return min(xs), max(xs), min(ys), max(ys)


# Accents of the complex family, drawn from their lower left corner.
DOT = [(1, 0), (0, 1), (1, 2), (2, 1), (1, 0)]
ACCENTS = {
    'acute': [[(0, 0), (4, 4)]],
    'grave': [[(0, 4), (4, 0)]],
    'circumflex': [[(0, 0), (3, 3), (6, 0)]],
    'tilde': [[(0, 1), (1, 2), (2, 2), (4, 1), (5, 1), (6, 2)]],
    'dieresis': [DOT, [(x + 6, y) for x, y in DOT]],
    'ring': [[(2, 0), (0, 1), (0, 3), (2, 4), (4, 3), (4, 1), (2, 0)]],
}
CEDILLA = [[(3, 0), (2, -2), (4, -3), (4, -5), (3, -6), (1, -6)]]
GUILLEMETS = [[(4, 3), (0, 7), (4, 11)], [(9, 3), (5, 7), (9, 11)]]


def accent_centre(base, slanted):
    """Horizontal centre of an upright glyph, or of the top of a slanted one."""
    x0, x1, _, top = extent(base)
    if slanted:
        upper = [[p for p in s if p[1] >= top - 5] for s in base]
        x0, x1, _, _ = extent([s for s in upper if s])
    return (x0 + x1) / 2, top


def with_accent(base, accent, slanted=False):
    marks = ACCENTS[accent]
    cx, top = accent_centre(base, slanted)
    ax0, ax1, _, _ = extent(marks)
    dx = round(cx - (ax0 + ax1) / 2)
    return base + shifted(marks, dx, top + 3)


def with_cedilla(base):
    x0, x1, _, _ = extent(base)
    return base + shifted(CEDILLA, round((x0 + x1) / 2) - 3, 0)


def with_slash(base):
    x0, x1, y0, y1 = extent(base)
    return base + [[(x0 - 1, y0 - 2), (x1 + 1, y1 + 2)]]


def dotless(glyph):
    """The small i without its dot: strokes that start above the x-height go."""
    return [s for s in glyph if extent([s])[2] <= 15]


def turned(glyph, depth):
    """A glyph turned upside down so that it hangs 'depth' below the baseline."""
    x0, x1, y0, y1 = extent(glyph)
    return [[(x1 - x, y1 - y - depth) for x, y in s] for s in glyph]


# The stem is doubled in the complex alphabets, as their other stems are.
SHARP_S = [[(4, 0), (4, 17)],
           [(1, 0), (5, 0), (5, 16), (6, 19), (8, 21), (11, 21), (13, 20), (14, 18), (14, 16),
            (13, 14), (11, 13), (8, 13)],
           [(11, 13), (14, 12), (16, 10), (16, 4), (15, 2), (13, 0), (10, 0), (9, 1)]]


def ligature(left, right, overlap):
    return left + shifted(right, extent(left)[1] - overlap, 0)


def capital_ae(font):
    e = shifted(font[ord('E') - 32], 9, 0)
    stem = min(x for s in e for x, _ in s)
    return e + [[(0, 0), (5, 0)], [(2, 0), (stem + 3, 21)], [(6, 7), (stem + 3, 7)]]


# The letters of codes 127 and up, in the order of the PostScript re-encoding vector.
LATIN_ACCENTED = (
    [('A', 'dieresis'), ('O', 'dieresis'), ('U', 'dieresis'),
     ('a', 'dieresis'), ('o', 'dieresis'), ('u', 'dieresis'), 'germandbls',
     ('A', 'ring'), ('O', 'slash'), 'AE', ('a', 'ring'), ('o', 'slash'), 'ae',
     ('N', 'tilde'), ('n', 'tilde'), ('C', 'cedilla'), ('c', 'cedilla'),
     ('E', 'dieresis'), ('I', 'dieresis'), ('e', 'dieresis'), ('i', 'dieresis')]
    + [(c, a) for a in ('acute', 'grave') for c in 'AEIOUaeiou']
    + [(c, 'circumflex') for c in 'AEIOUaeiou']
    + [('A', 'tilde'), ('a', 'tilde'), ('O', 'tilde'), ('o', 'tilde'),
       ('Y', 'acute'), ('y', 'acute'), ('y', 'dieresis'), 'exclamdown', 'questiondown'])


def latin_extra(font, count, slant, doubled=True):
    def g(c):
        return font[ord(c) - 32]
    out = []
    for item in LATIN_ACCENTED[:count]:
        if item == 'germandbls':
            out.append(sheared(SHARP_S if doubled else SHARP_S[1:], slant))
        elif item == 'AE':
            out.append(capital_ae(font))
        elif item == 'ae':
            out.append(ligature(g('a'), g('e'), 4))
        elif item == 'exclamdown':
            out.append(turned(g('!'), 7))
        elif item == 'questiondown':
            out.append(turned(g('?'), 7))
        else:
            base, mark = item
            glyph = dotless(g('i')) if base == 'i' else g(base)
            if mark == 'cedilla':
                out.append(with_cedilla(glyph))
            elif mark == 'slash':
                out.append(with_slash(glyph))
            else:
                out.append(with_accent(glyph, mark, slant != 0))
    return out


def greek_extra(greek):
    """Greek vowels with tonos and dialytika, codes 127 to 146."""
    def g(c):
        return greek_by_letter(greek, c)[0]
    out = [with_accent(g(c), 'acute', True) for c in 'aehiouw']
    for c in 'AEHIOUW':
        base = shifted(g(c), 6, 0)
        out.append(base + shifted(ACCENTS['acute'], 0, 17))
    out += [with_accent(g(c), 'dieresis', True) for c in 'iu']
    for c in 'iu':
        both = with_accent(g(c), 'dieresis', True)
        cx, top = accent_centre(g(c), True)
        out.append(both + shifted(ACCENTS['acute'], round(cx) - 2, top + 3))
    out += [with_accent(g(c), 'dieresis') for c in 'IU']
    return out


# Codes 187 to 264 of the complex Roman alphabet:
#   187-210  small Greek letters: alpha beta gamma delta epsilon zeta eta theta iota kappa
#            lambda mu nu xi omicron pi rho sigma tau upsilon phi chi psi omega
#   211-221  the Greek capitals unlike Latin ones: Gamma Delta Theta Lambda Xi Pi Sigma
#            Upsilon Phi Psi Omega
#   222-255  plus-minus, minus-plus, times, centred dot, divide, less or equal, greater or
#            equal, not equal, identical, proportional, infinity, degree, root, partial,
#            nabla, integral, sum, product, arrows left up right down, element of, subset,
#            superset, union, intersection, perpendicular, angle, therefore, parallel,
#            tilde operator, aleph, there exists
#   256-264  the accents alone (acute, grave, circumflex, tilde, dieresis, ring, cedilla)
#            and the guillemets left and right
GREEK_LOWER = 'abgdezhqiklmnxoprstufcyw'
GREEK_CAPITALS_OWN = 'GDQLXPSUFYW'
MATH_SYMBOLS = [33, 34, 35, 36, 120, 38, 39, 63, 64, 94, 95, 96, 98, 109, 110, 112, 59, 58,
                107, 106, 105, 108, 104, 100, 102, 101, 103, 122, 124, 126, 121, 127, 119, 118]


def greek_by_letter(greek, letters):
    order = 'ABGDEZHQIKLMNXOPRSTUFCYW'
    lower = 'abgdezhqiklmnxoprstufcyw'
    def pos(c):
        return (65 + order.index(c)) if c.isupper() else (97 + lower.index(c))
    return [greek[pos(c) - 32] for c in letters]


def roman_symbols(greek, math):
    out = greek_by_letter(greek, GREEK_LOWER)
    out += greek_by_letter(greek, GREEK_CAPITALS_OWN)
    out += [math[c - 32] for c in MATH_SYMBOLS]
    out += [ACCENTS[a] for a in ('acute', 'grave', 'circumflex', 'tilde', 'dieresis', 'ring')]
    out += [CEDILLA, GUILLEMETS, [[(9 - x, y) for x, y in s] for s in GUILLEMETS]]
    return out


# ---------------------------------------------------------------- encoding


class Alphabet:
    """A packed point table and the glyph records that name runs of it."""

    def __init__(self, name, blank, run_back=True):
        self.name = name
        self.blank = blank
        self.run_back = run_back
        self.points = []
        self.by_step = {}
        self.records = {}

    def find_run(self, stroke):
        """(first point, dx, dy) of a stored run of the stroke's shape, or None."""
        n = len(stroke)
        if n == 1:
            candidates = range(len(self.points))
        else:
            step = (stroke[1][0] - stroke[0][0], stroke[1][1] - stroke[0][1])
            candidates = self.by_step.get(step, [])
        best = None
        for c in candidates:
            if c + n > len(self.points):
                continue
            dx = stroke[0][0] - self.points[c][0]
            dy = stroke[0][1] - self.points[c][1]
            if not (-64 <= dx <= 63 and -64 <= dy <= 63):
                continue
            if all(self.points[c + i] == (stroke[i][0] - dx, stroke[i][1] - dy)
                   for i in range(2, n)):
                if dx == 0 and dy == 0:
                    return (c, 0, 0)
                if best is None:
                    best = (c, dx, dy)
        return best

    def extend(self, points):
        for p in points:
            if self.points:
                q = self.points[-1]
                self.by_step.setdefault((p[0] - q[0], p[1] - q[1]), []).append(
                    len(self.points) - 1)
            self.points.append(p)

    def place(self, stroke):
        for candidate in (stroke, stroke[::-1]):
            hit = self.find_run(candidate)
            if hit and (hit[1], hit[2]) == (0, 0):
                return hit
        hits = [h for h in (self.find_run(stroke), self.find_run(stroke[::-1])) if h]
        if hits:
            return hits[0]
        # A stroke that starts where the table ends continues it.
        for k in range(min(len(stroke) - 1, len(self.points)), 0, -1):
            if self.points[len(self.points) - k:] == stroke[:k]:
                start = len(self.points) - k
                self.extend(stroke[k:])
                return (start, 0, 0)
        start = len(self.points)
        self.extend(stroke)
        return (start, 0, 0)

    def add_glyph(self, code, strokes):
        words = []
        if not strokes:
            # A position without a letter is a blank of the family's width.
            strokes = [[(self.blank, 0)]]
        for stroke in join_strokes(strokes, self.run_back):
            c, dx, dy = self.place(stroke)
            if (dx, dy) == (0, 0):
                words += [len(stroke), c + 1]
            else:
                words += [-len(stroke), c + 1, ((2 * dy) & 0xFF) << 8 | ((2 * dx) & 0xFF)]
        self.records[code] = [len(words) + 1] + words

    def index_words(self):
        words = []
        for code in sorted(self.records):
            words += self.records[code]
        return [w - 0x10000 if w >= 0x8000 else w for w in words]

    def packed(self):
        for x, y in self.points:
            assert -128 <= x <= 127 and -128 <= y <= 127, (self.name, x, y)
        return [((y & 0xFF) << 8) | (x & 0xFF) for x, y in self.points]


def allocation_order(codes):
    """Capitals first, then small letters, digits and the rest: the table reads like a font."""
    def rank(c):
        for i, (lo, hi) in enumerate(((65, 90), (97, 122), (48, 57))):
            if lo <= c <= hi:
                return (i, c)
        return (3, c)
    return sorted(codes, key=rank)


def encode(alphabet, glyphs):
    """glyphs: list of stroke lists for codes 33, 34, ..."""
    table = {33 + i: g for i, g in enumerate(glyphs)}
    for code in allocation_order(table):
        alphabet.add_glyph(code, table[code])
    return alphabet


# ---------------------------------------------------------------- output

HEADER = """// Generated by tools/fontgen/fontgen.py: do not edit.
"""


def write_table(out_dir, ident, points, index, n, points_ident=None):
    lines = [HEADER, '#include "text/glyphs/glyph_tables.h"', '', 'namespace miralt::detail {', '']
    if points is not None:
        lines.append('static const std::uint16_t kPoints[%d] = {' % len(points))
        for i in range(0, len(points), 10):
            lines.append('    ' + ' '.join('0x%04X,' % w for w in points[i:i + 10]))
        lines.append('};')
        lines.append('')
    lines.append('static const std::int16_t kIndex[%d] = {' % len(index))
    for i in range(0, len(index), 14):
        lines.append('    ' + ' '.join('%d,' % w for w in index[i:i + 14]))
    lines.append('};')
    lines.append('')
    pts = 'kPoints, %d' % len(points) if points is not None else 'nullptr, 0'
    lines.append('const GlyphTable %s = {%s, kIndex, %d, %d};' % (ident, pts, len(index), n))
    lines.append('')
    lines.append('}  // namespace miralt::detail')
    with open(os.path.join(out_dir, file_name(ident)), 'w', encoding='ascii') as f:
        f.write('\n'.join(lines) + '\n')


def file_name(ident):
    name = ''.join('_' + c.lower() if c.isupper() else c for c in ident[1:]).lstrip('_')
    return name + '.cpp'


def main(hershey_dir, out_dir):
    def font(name):
        return read_hershey(os.path.join(hershey_dir, name + '.jhf'))

    roman, greek, italic = font('timesr'), font('greekc'), font('timesi')
    script, cyrillic, math = font('scripts'), font('cyrilc_1'), font('mathlow')

    tables = []
    rom = roman[1:95] + latin_extra(roman, 60, 0.0) + roman_symbols(greek, math)
    tables.append(('kComplexRoman', encode(Alphabet('roman', 9, run_back=False), rom), 233))
    gre = greek[1:95] + greek_extra(greek)
    tables.append(('kComplexGreek', encode(Alphabet('greek', 9), gre), 115))
    tables.append(('kMathSymbols', encode(Alphabet('math', 9), math[1:96]), 96))
    ita = italic[1:95] + latin_extra(italic, 7, 0.25)
    tables.append(('kComplexItalic', encode(Alphabet('italic', 9), ita), 102))
    scr = script[1:95] + latin_extra(script, 7, 0.35, doubled=False)
    tables.append(('kScript', encode(Alphabet('script', 9), scr), 102))
    tables.append(('kCyrillic', encode(Alphabet('cyrillic', 9), cyrillic[1:95]), 95))

    own = read_default_family(os.path.join(HERE, 'default_family.txt'))
    shared = Alphabet('default', 6, run_back=False)
    encode(shared, [own['standard'].get(c, []) for c in range(33, 134)])
    standard_index = shared.index_words()
    shared.records = {}
    encode(shared, [own['greek'].get(c, []) if greek_position(c) else own['standard'][c]
                    for c in range(33, 127)])

    os.makedirs(out_dir, exist_ok=True)
    for ident, alphabet, n in tables:
        write_table(out_dir, ident, alphabet.packed(), alphabet.index_words(), n)
    write_table(out_dir, 'kDefaultStandard', shared.packed(), standard_index, 102)
    write_table(out_dir, 'kDefaultGreek', None, shared.index_words(), 95)
    for ident, alphabet, n in tables:
        print('%-16s %5d index words %5d points' % (ident, len(alphabet.index_words()),
                                                    len(alphabet.points)), file=sys.stderr)
    print('%-16s %5d + %d index words %5d points' % ('kDefault', len(standard_index),
                                                       len(shared.index_words()),
                                                       len(shared.points)), file=sys.stderr)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
