/*
 * Keeps the stroke-font alphabets in shared stores. LCINIT sets each alphabet's scale references,
 * and each append adds one glyph table's points and index words behind the earlier ones. SALFPA
 * selects an alphabet and derives its scale factors. glyphRecord, GCONPA and GMXCLN then read the
 * stores by 1-based positions. The stores are allocated once, and COMPLX refills them only after
 * MIRALF's first load has allocated them.
 */
#include "text/stroke_font.h"

#include <algorithm>
#include <new>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "miralt.h"
#include "text/glyphs/glyph_tables.h"

namespace miralt::detail {

namespace {

FontStores& stores() { return state().text.font; }

bool allocate() {
  FontStores& f = stores();
  try {
    f.x.assign(FontStores::kPointCapacity, 0);
    f.y.assign(FontStores::kPointCapacity, 0);
    f.index.assign(FontStores::kIndexCapacity, 0);
  } catch (const std::bad_alloc&) {
    f.x = {};
    f.y = {};
    f.index = {};
    WARNIN(53);
    return false;
  }
  f.allocated = true;
  return true;
}

// Next alphabet: records behind the index fill, points behind the coordinate fill.
void append(const GlyphTable& t) {
  FontStores& f = stores();
  AlphabetEntry& a = f.alphabets[static_cast<std::size_t>(f.alphabetCount++)];
  // Starts are 1-based: with 40 index words filled, the new records begin at word 41.
  a.indexStart = f.indexFill + 1;
  a.coordStart = f.coordFill + 1;
  a.positions = t.positions;
  // LCSETS advances coordFill, so the points land right after the previous alphabet's.
  LCSETS(t.points, t.pointCount);
  std::copy_n(t.index, t.indexWords, f.index.begin() + f.indexFill);
  f.indexFill += t.indexWords;
}

}  // namespace

void LCINIT(int kind) {
  FontStores& f = stores();
  f.alphabetCount = 0;
  f.coordFill = 0;
  f.indexFill = 0;
  f.kind = kind;
  f.selected = 0;
  f.alphabets = {};
  f.alphabets[0].indexStart = 1;
  f.alphabets[0].coordStart = 1;
  f.alphabets[0].positions = 102;
  // Kind 1 gives alphabets 1, 2 and 4 the small 6 by 7 grid with no gap. The others get 20 by 21
  // with a quarter-height gap, except alphabet 5, which has none.
  for (int i = 0; i < 6; ++i) {
    const bool small = kind == 1 && (i == 0 || i == 1 || i == 3);
    AlphabetEntry& a = f.alphabets[static_cast<std::size_t>(i)];
    a.xRef = small ? 6 : 20;
    a.yRef = small ? 7 : 21;
    a.gap = small ? 0.f : 0.25f;
  }
  f.alphabets[4].gap = 0.f;
  f.blankWidth = kind == 1 ? 6.f : 9.f;
}

void LCSETS(const std::uint16_t* table, int count) {
  FontStores& f = stores();
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    // Each table word packs one point, which GBYT01 splits into x and y.
    GBYT01(table[i], x, y);
    f.x[static_cast<std::size_t>(f.coordFill)] = static_cast<std::int16_t>(x);
    f.y[static_cast<std::size_t>(f.coordFill)] = static_cast<std::int16_t>(y);
    ++f.coordFill;
  }
}

void LCOMRO() { append(kComplexRoman); }
void LCOMGR() { append(kComplexGreek); }
void LCMATH() { append(kMathSymbols); }
void LCOMIT() { append(kComplexItalic); }
void LCOMSC() { append(kScript); }
void LCOMCY() { append(kCyrillic); }

bool loadDefaultFamily() {
  FontStores& f = stores();
  if (!f.allocated && !allocate()) return false;
  LCINIT(1);
  append(kDefaultStandard);
  // The default Greek names the points of the standard alphabet.
  AlphabetEntry& greek = f.alphabets[1];
  // The index words follow the standard alphabet's, but coordStart 1 makes these records use the
  // standard alphabet's points.
  greek.indexStart = f.indexFill + 1;
  greek.coordStart = 1;
  greek.positions = kDefaultGreek.positions;
  std::copy_n(kDefaultGreek.index, kDefaultGreek.indexWords, f.index.begin() + f.indexFill);
  f.indexFill += kDefaultGreek.indexWords;
  // The count is set to 2 so LCMATH fills entry 3. Entry 4 is then set by hand, and the count
  // jumps to 4 so script and Cyrillic land in 5 and 6.
  f.alphabetCount = 2;
  LCMATH();
  // Alphabet 4 is alphabet 1 once more.
  f.alphabets[3].indexStart = 1;
  f.alphabets[3].coordStart = 1;
  f.alphabets[3].positions = 102;
  f.alphabetCount = 4;
  LCOMSC();
  LCOMCY();
  return true;
}

void SALFPA(int alphabet) {
  TextState& t = state().text;
  FontStores& f = t.font;
  // Scale factors are recomputed only when the selected alphabet changes.
  if (alphabet == f.selected) return;
  const AlphabetEntry& a = f.alphabets[static_cast<std::size_t>(alphabet - 1)];
  const float h = static_cast<float>(t.height);
  // Scales h - 1 over the reference grid: height 13 with xRef 20 gives sx = 0.6 times widthFactor,
  // and yRef 21 gives sy = 12/21.
  t.sx = (h - 1.f) * t.widthFactor / static_cast<float>(a.xRef);
  t.sy = (h - 1.f) / static_cast<float>(a.yRef);
  t.gapPoints = (t.spacing + a.gap) * h;
  f.selIndexStart = a.indexStart;
  f.selCoordStart = a.coordStart;
  f.selected = alphabet;
}

int indexWord(int i) { return stores().index[static_cast<std::size_t>(i - 1)]; }
int pointX(int i) { return stores().x[static_cast<std::size_t>(i - 1)]; }
int pointY(int i) { return stores().y[static_cast<std::size_t>(i - 1)]; }

int glyphRecord(int code) {
  const FontStores& f = stores();
  // Code 32 is position 1, a blank with no record, and so are codes past the alphabet. Code 65
  // gives c = 34 and skips 32 records, each record's first word giving its length.
  int c = code - 31;
  if (f.selected == 0 || c > f.alphabets[static_cast<std::size_t>(f.selected - 1)].positions) c = 1;
  if (c < 2) return 0;
  int p = f.selIndexStart;
  for (int i = 0; i < c - 2; ++i) p += indexWord(p);
  return p;
}

void GCONPA(int p, int& j, float offsetScale, int& first, int& count, float& dx, float& dy) {
  // Reads a stroke's point count and first point, made absolute by selCoordStart. A negative count
  // adds a third word whose low 16 bits pack an offset, scaled by offsetScale; j moves past every
  // word read.
  const int n = indexWord(p + j);
  first = indexWord(p + j + 1) + stores().selCoordStart - 1;
  j += 2;
  if (n < 0) {
    count = -n;
    int lo = 0, hi = 0;
    GBYT01(indexWord(p + j) & 0xFFFF, lo, hi);
    dx = static_cast<float>(lo) * offsetScale;
    dy = static_cast<float>(hi) * offsetScale;
    ++j;
  } else {
    count = n;
    dx = dy = 0.f;
  }
}

void GMXCLN(int len, int p, float offsetScale, float& width) {
  const FontStores& f = stores();
  // Kind 1 with index start 1, the default family's alphabet 1 or 4, has a fixed width of 6. Other
  // alphabets take the largest point x plus offset.
  if (f.kind == 1 && f.selIndexStart == 1) {
    width = 6.f;
  } else {
    width = 0.f;
    forEachStroke(p, len, offsetScale, [&](int first, int count, float dx, float) {
      for (int i = 0; i < count; ++i)
        width = std::max(width, static_cast<float>(pointX(first + i)) + dx);
    });
  }
  width *= state().text.sx;
}

}  // namespace miralt::detail

namespace miralt {

void MIRALF() {
  detail::CHKINI("MIRALF");
  detail::loadDefaultFamily();
}

void COMPLX() {
  using namespace detail;
  CHKINI("COMPLX");
  // The complex family lives in the stores of the default family's first load.
  if (!stores().allocated) return;
  // Empties the stores and refills alphabets 1 to 6 in order, all on the larger grids of kind 3.
  LCINIT(3);
  LCOMRO();
  LCOMGR();
  LCMATH();
  LCOMIT();
  LCOMSC();
  LCOMCY();
}

}  // namespace miralt
