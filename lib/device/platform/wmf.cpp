/*
 * Writes a Windows Metafile with a placeable header into an output stream, holding records in
 * memory and writing them out in blocks of about 64 KiB. qqwmf1b writes the headers and setup
 * records and creates a null pen and a null brush. qqwmf31, qqwmf4, qqwmf5 and qqwmf6 then add
 * colour changes, polylines, boxes and polygons, and qqwmf2 ends the file and patches the header's
 * size fields, which are only known at that point. Records holds the shared state: the object
 * table as a reader rebuilds it, the current pen and brush and whether they still match the colour
 * and width, the pending polyline and the polygon being built. Pens and brushes are created only
 * just before something is drawn with them.
 */
#include "device/platform/wmf.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace miralt::detail {

namespace {

// Record functions.
constexpr std::uint16_t kEof = 0x0000, kSetBkMode = 0x0102, kSetMapMode = 0x0103,
                        kSetPolyFillMode = 0x0106, kSelectObject = 0x012D,
                        kDeleteObject = 0x01F0, kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C,
                        kCreatePen = 0x02FA, kCreateBrush = 0x02FC, kPolygon = 0x0324,
                        kPolyline = 0x0325, kRectangle = 0x041B, kPolyPolygon = 0x0538;
constexpr std::uint16_t kAnisotropic = 8, kTransparent = 1, kAlternate = 1;
constexpr std::uint16_t kSolid = 0, kNullBrush = 1, kNullPen = 5;
constexpr std::size_t kHeaderBytes = 22 + 18;  // placeable header, metafile header
// A polyline or polygon with more points than this is split, and 8000 points take 16000 coordinate
// words.
constexpr std::size_t kMaxPoints = 8000;       // per polyline or polygon
constexpr std::size_t kMaxPolygonSet = 65000;  // points of one polygon-set record (readers)

}  // namespace

struct Metafile::Records {
  OutputStream file;
  std::vector<std::uint8_t> out;  // records not yet written
  // The count starts at the metafile header's nine words, and the 22-byte placeable header is
  // never added to it.
  std::uint32_t words = 9;        // metafile size in 16-bit words, its header included
  std::uint32_t maxRecord = 0;
  // An entry is true while its slot holds a live object. The vector's size is the most objects
  // held at once, and it goes into the header.
  std::vector<bool> slots;        // the object table
  // Slot numbers, -1 until the object is created.
  int nullPen = -1, nullBrush = -1, pen = -1, brush = -1;
  std::uint32_t colour = 0;       // 0x00BBGGRR
  int width = 1;
  // Set when the colour or width changed, so the pen or brush must be created again before it is
  // used.
  bool penStale = true, brushStale = true;
  std::vector<std::int16_t> line;     // pending polyline, x y pairs
  std::vector<std::int16_t> polygon;  // polygon being collected
  std::int16_t lastX = 0, lastY = 0;
};

namespace {

using Records = Metafile::Records;

std::int16_t clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// A colour as the metafile stores it: 0x00BBGGRR.
std::uint32_t colourRef(int red, int green, int blue) {
  return static_cast<std::uint32_t>(std::clamp(blue, 0, 255)) << 16 |
         static_cast<std::uint32_t>(std::clamp(green, 0, 255)) << 8 |
         static_cast<std::uint32_t>(std::clamp(red, 0, 255));
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(b, static_cast<std::uint16_t>(v >> 16));
}

// Any write failure is reported later by close in qqwmf2.
void drain(Records& m) {
  m.file.write(m.out.data(), m.out.size());
  m.out.clear();
}

// Starts a record of `params` 16-bit parameters; the caller adds them.
void begin(Records& m, std::uint16_t function, std::size_t params) {
  // A record's size is three words for its 32-bit size field and 16-bit function, plus its
  // parameters, so a select with one parameter is 4 words. The running total and the largest size
  // go into the header patched by qqwmf2.
  const std::uint32_t size = static_cast<std::uint32_t>(3 + params);
  m.words += size;
  m.maxRecord = std::max(m.maxRecord, size);
  put32(m.out, size);
  put16(m.out, function);
}

void record(Records& m, std::uint16_t function, std::initializer_list<std::uint16_t> params) {
  begin(m, function, params.size());
  for (std::uint16_t p : params) put16(m.out, p);
  // Buffered bytes are written out once they pass 65536, so memory stays bounded for large files.
  if (m.out.size() > (1u << 16)) drain(m);
}

int newObject(Records& m) {
  // The lowest free slot is taken, just as a metafile reader puts each new object in the first
  // free entry of its table. This keeps the numbers in select and delete records matching the
  // reader's.
  auto free = std::find(m.slots.begin(), m.slots.end(), false);
  const int slot = static_cast<int>(free - m.slots.begin());
  if (free == m.slots.end()) {
    m.slots.push_back(true);
  } else {
    *free = true;
  }
  return slot;
}

void deleteObject(Records& m, int slot) {
  record(m, kDeleteObject, {static_cast<std::uint16_t>(slot)});
  m.slots[static_cast<std::size_t>(slot)] = false;
}

int createPen(Records& m, std::uint16_t style, int width, std::uint32_t colour) {
  // Pen parameters are the style, the width as a point whose second value is 0, then the colour's
  // low and high words.
  record(m, kCreatePen, {style, static_cast<std::uint16_t>(clamp16(width)), 0,
                         static_cast<std::uint16_t>(colour & 0xFFFF),
                         static_cast<std::uint16_t>(colour >> 16)});
  return newObject(m);
}

int createBrush(Records& m, std::uint16_t style, std::uint32_t colour) {
  // Brush parameters are the style, the colour in two words and a hatch of 0.
  record(m, kCreateBrush, {style, static_cast<std::uint16_t>(colour & 0xFFFF),
                           static_cast<std::uint16_t>(colour >> 16), 0});
  return newObject(m);
}

void select(Records& m, int slot) { record(m, kSelectObject, {static_cast<std::uint16_t>(slot)}); }

// Replaces the selected object `held` by a fresh one.
void replace(Records& m, int& held, int fresh) {
  // The fresh object is selected before the old one is deleted, so the object being deleted is
  // never the selected one.
  select(m, fresh);
  if (held >= 0) deleteObject(m, held);
  held = fresh;
}

void currentPen(Records& m) {
  // A pen is created and selected only when it is stale. Otherwise the selection is left alone, so
  // callers that may have selected another pen select m.pen themselves.
  if (!m.penStale) return;
  replace(m, m.pen, createPen(m, kSolid, m.width, m.colour));
  m.penStale = false;
}

void currentBrush(Records& m) {
  // A brush that is still current is selected again, because each fill selects the null brush
  // afterwards.
  if (m.brushStale) {
    replace(m, m.brush, createBrush(m, kSolid, m.colour));
    m.brushStale = false;
  } else {
    select(m, m.brush);
  }
}

void points(Records& m, std::uint16_t function, const std::vector<std::int16_t>& xy) {
  // The parameters are the point count, then x and y of each point, so 3 points give 7 parameters
  // and a record of 10 words.
  begin(m, function, 1 + xy.size());
  put16(m.out, static_cast<std::uint16_t>(xy.size() / 2));
  for (std::int16_t v : xy) put16(m.out, static_cast<std::uint16_t>(v));
  if (m.out.size() > (1u << 16)) drain(m);
}

void flushLine(Records& m) {
  // Fewer than two points draw nothing and are dropped.
  if (m.line.size() >= 4) {
    currentPen(m);
    points(m, kPolyline, m.line);
  }
  m.line.clear();
}

// A polygon beyond one record's points: a fan of pieces from its first point, filled
// without outline in one polygon-set record (each chord is an edge of two pieces, so the
// even-odd fill is the polygon's), then its outline as polylines.
void largePolygon(Records& m) {
  std::vector<std::int16_t>& p = m.polygon;
  // Points that fall on the one before in twips add nothing.
  std::size_t kept = 2;
  for (std::size_t i = 2; i < p.size(); i += 2) {
    if (p[i] == p[kept - 2] && p[i + 1] == p[kept - 1]) continue;
    p[kept] = p[i], p[kept + 1] = p[i + 1], kept += 2;
  }
  p.resize(kept);
  // Beyond what readers take in one record, every k-th point stands for its neighbours.
  if (const std::size_t count = p.size() / 2; count > kMaxPolygonSet) {
    // Example: 130001 points give a stride of 3, keeping points 0, 3, 6 and so on, 43334 points in
    // all.
    const std::size_t stride = (count + kMaxPolygonSet - 1) / kMaxPolygonSet;
    std::size_t out = 0;
    for (std::size_t i = 0; i < count; i += stride, out += 2)
      p[out] = p[2 * i], p[out + 1] = p[2 * i + 1];
    p.resize(out);
  }
  // Fewer than three points have no area.
  if (p.size() < 6) return;
  const std::size_t n = p.size() / 2, step = kMaxPoints - 2;
  // Each piece holds the first point and at most step = 7998 further points, 8000 in all, and
  // neighbouring pieces share an end point. Example: n = 10000 gives two pieces over points 1 to
  // 7999 and 7999 to 9999, of 8000 and 2002 points. That is 10002 in all, n + 2 * (pieces - 1).
  const std::size_t pieces = (n - 2 + step - 1) / step;
  currentBrush(m);
  select(m, m.nullPen);
  // The parameters are the piece count, one point count per piece, then two words per point.
  begin(m, kPolyPolygon, 1 + pieces + 2 * (n + 2 * (pieces - 1)));
  put16(m.out, static_cast<std::uint16_t>(pieces));
  for (std::size_t k = 0, from = 1; k < pieces; ++k, from += step)
    put16(m.out, static_cast<std::uint16_t>(1 + std::min(step, n - 1 - from) + 1));
  for (std::size_t k = 0, from = 1; k < pieces; ++k, from += step) {
    const std::size_t to = std::min(from + step, n - 1);  // the last point of the piece
    put16(m.out, static_cast<std::uint16_t>(p[0])), put16(m.out, static_cast<std::uint16_t>(p[1]));
    for (std::size_t i = from; i <= to; ++i)
      put16(m.out, static_cast<std::uint16_t>(p[2 * i])),
          put16(m.out, static_cast<std::uint16_t>(p[2 * i + 1]));
  }
  if (m.out.size() > (1u << 16)) drain(m);
  // The outline comes next. The fill brush is deselected, and the pen replaces the null pen that
  // the fill left selected.
  select(m, m.nullBrush);
  if (m.penStale) {
    currentPen(m);
  } else {
    select(m, m.pen);
  }
  for (std::size_t i = 0; i < n; ++i) {
    // A full polyline is written, and the next one starts again at the previous point so the
    // outline has no gaps.
    if (m.line.size() >= 2 * kMaxPoints) flushLine(m);
    if (m.line.empty() && i > 0) m.line.insert(m.line.end(), {p[2 * i - 2], p[2 * i - 1]});
    m.line.insert(m.line.end(), {p[2 * i], p[2 * i + 1]});
  }
  // The outline closes back at the first point.
  m.line.insert(m.line.end(), {p[0], p[1]});
  flushLine(m);
}

}  // namespace

Metafile::Metafile() : m_(std::make_unique<Records>()) {}

Metafile::~Metafile() = default;

bool Metafile::qqwmf1b(OutputStream out, int width, int height) {
  Records& m = *m_;
  // Any earlier metafile's state is discarded without its end records.
  m = Records{};
  if (!out.isOpen()) return false;
  m.file = std::move(out);
  const std::int16_t w = clamp16(width), h = clamp16(height);
  // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
  std::vector<std::uint16_t> head = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<std::uint16_t>(w),
                                     static_cast<std::uint16_t>(h), 1440, 0, 0};
  std::uint16_t checksum = 0;
  // The checksum is the XOR of the ten words before it, which makes the placeable header 22 bytes.
  for (std::uint16_t v : head) checksum ^= v;
  for (std::uint16_t v : head) put16(m.out, v);
  put16(m.out, checksum);
  // Metafile header; size, object count and largest record are settled at the end.
  for (std::uint16_t v : {1, 9, 0x0300, 0, 0, 0, 0, 0, 0}) put16(m.out, static_cast<std::uint16_t>(v));
  record(m, kSetMapMode, {kAnisotropic});
  record(m, kSetWindowOrg, {0, 0});
  // Window extent parameters come height first, then width, the reverse order in which the record
  // format stores them.
  record(m, kSetWindowExt, {static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(w)});
  record(m, kSetBkMode, {kTransparent});
  record(m, kSetPolyFillMode, {kAlternate});
  // On a fresh table these take slots 0 and 1 and are never deleted. The null brush is selected
  // from the start, so nothing is filled until a fill selects a brush.
  m.nullPen = createPen(m, kNullPen, 0, 0);
  m.nullBrush = createBrush(m, kNullBrush, 0);
  select(m, m.nullBrush);
  return true;
}

std::string Metafile::qqwmf2() {
  Records& m = *m_;
  if (!m.file.isOpen()) return "no metafile";
  flushLine(m);
  record(m, kEof, {});
  drain(m);
  std::vector<std::uint8_t> sizes;
  put32(sizes, m.words);
  put16(sizes, static_cast<std::uint16_t>(m.slots.size()));
  put32(sizes, m.maxRecord);
  // The size, object count and largest record follow type, header size and version. They start 6
  // bytes into the metafile header, which begins after the 22-byte placeable header.
  m.file.writeAt(22 + 6, sizes.data(), sizes.size());
  std::string failure = m.file.close();
  // The state is cleared, so later calls find no open file and do nothing.
  m = Records{};
  return failure;
}

void Metafile::qqwmf31(int red, int green, int blue, int width) {
  Records& m = *m_;
  if (!m.file.isOpen()) return;
  const std::uint32_t colour = colourRef(red, green, blue);
  width = std::max(width, 1);
  // Nothing changes when colour and width both match and a pen already exists.
  if (colour == m.colour && width == m.width && m.pen >= 0) return;
  flushLine(m);  // what is pending keeps its colour
  // Only a colour change makes the brush stale, while a width change affects the pen alone.
  m.brushStale = m.brushStale || colour != m.colour;
  m.colour = colour, m.width = width;
  m.penStale = true;
}

void Metafile::qqwmf4(int x, int y, int pen) {
  Records& m = *m_;
  if (!m.file.isOpen()) return;
  // Pen 3 moves: the pending line is written and the position is taken. Pen 2 draws: a line
  // already at kMaxPoints points is written first, and a new line begins at the last position, so
  // one long line comes out as connected pieces. Any other pen value keeps the position, and 999
  // also writes the pending line.
  if (pen == 3) {
    flushLine(m);
  } else if (pen == 2) {
    if (m.line.size() >= 2 * kMaxPoints) {
      flushLine(m);
    }
    if (m.line.empty()) m.line.insert(m.line.end(), {m.lastX, m.lastY});
    m.line.insert(m.line.end(), {clamp16(x), clamp16(y)});
  } else {
    if (pen == 999) flushLine(m);
    return;
  }
  m.lastX = clamp16(x), m.lastY = clamp16(y);
}

void Metafile::qqwmf5(int x, int y, int w, int h, int red, int green, int blue) {
  Records& m = *m_;
  if (!m.file.isOpen() || w <= 0 || h <= 0) return;
  flushLine(m);
  const std::uint32_t colour = colourRef(red, green, blue);
  const int box = createBrush(m, kSolid, colour);
  select(m, box);
  select(m, m.nullPen);
  // Without an outline the right and bottom edges are not filled: reach one unit further.
  record(m, kRectangle, {static_cast<std::uint16_t>(clamp16(y + h + 1)),
                         static_cast<std::uint16_t>(clamp16(x + w + 1)),
                         static_cast<std::uint16_t>(clamp16(y)), static_cast<std::uint16_t>(clamp16(x))});
  // The current brush (or the null brush) and the pen are selected again before the box brush is
  // deleted. This way the box brush is never deleted while selected, and its slot is free for the
  // next object.
  select(m, m.brush >= 0 ? m.brush : m.nullBrush);
  if (m.pen >= 0) select(m, m.pen);
  deleteObject(m, box);
}

void Metafile::qqwmf6(int x, int y, int op) {
  Records& m = *m_;
  if (!m.file.isOpen()) return;
  if (op == 1) {
    flushLine(m);
    m.polygon.clear();
    // x is the expected point count, used only to reserve room, and a negative count reserves
    // nothing.
    m.polygon.reserve(2 * static_cast<std::size_t>(std::max(x, 0)));
  } else if (op == 2) {
    m.polygon.insert(m.polygon.end(), {clamp16(x), clamp16(y)});
  } else if (op == 9 && m.polygon.size() > 2 * kMaxPoints) {
    largePolygon(m);
    m.polygon.clear();
  } else if (op == 9 && m.polygon.size() >= 6) {
    currentPen(m);
    currentBrush(m);
    points(m, kPolygon, m.polygon);
    select(m, m.nullBrush);
    m.polygon.clear();
  }
}

}  // namespace miralt::detail
