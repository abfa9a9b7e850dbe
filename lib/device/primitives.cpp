#include "device/primitives.h"

#include <vector>

#include "colour/colour.h"
#include "core/state.h"
#include "line/area_fill.h"
#include "line/pipeline.h"

namespace miralt::detail {

namespace {

Device* device() { return state().device.device.get(); }

struct Colour {
  int index;  // colour-table index; -1 for an explicit colour
  Rgb rgb;
};

// A colour value is a table index (remainder by 256, with the sign of the value) or,
// with the top byte 1, an explicit colour 0x01BBGGRR, which indexed outputs show as the
// nearest table entry.
Colour decode(int value) {
  if ((value >> 24) == 1) {
    Colour c{-1, {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF}};
    if (state().device.colourDepth <= 8) QQGIDX(c.index, c.rgb.r, c.rgb.g, c.rgb.b);
    return c;
  }
  Colour c{value % 256, {}};
  if (c.index >= 0) {
    int r, g, b;
    GBYT03(state().colour.table[static_cast<std::size_t>(c.index)], r, g, b);
    c.rgb = {r, g, b};
  }
  return c;
}

}  // namespace

void XJDRAW(float x, float y, int ipen) {
  DeviceState& d = state().device;
  if (ipen == 2) ++d.vectorCount;
  if (d.device) d.device->draw(x, y, ipen);
}

void QQSCLR(int iclr) {
  state().colour.current = iclr;
  if (Device* dev = device()) {
    const Colour c = decode(iclr);
    dev->colour(iclr, c.index, c.rgb);
  }
}

bool XJTEXT(const TextRun& run) {
  Device* dev = device();
  return dev && dev->text(run);
}

FontSource outputFontSource() {
  const Device* dev = device();
  return dev ? dev->fontSource() : FontSource::Strokes;
}

void SHWVLT() {
  if (Device* dev = device()) {
    const auto& table = state().colour.table;
    dev->colourTable(table.data(), static_cast<int>(table.size()));
  }
}

void QQSBUF(std::string_view item) { state().device.records.append(item); }
void QPSBUF(std::string_view text) { state().device.records.appendPostScript(text); }

void DBOX(int nx, int ny, int nw, int nh, int iclr) {
  Device* dev = device();
  if (!dev || nw <= 0 || nh <= 0) return;
  // A pending line is finished in its own colour before the box's colour can take over.
  QQSTRK();
  if (dev->fillBox(nx, ny, nw, nh, iclr, decode(iclr).rgb)) return;
  // Without a fill of its own the output gets adjacent lines, one plot unit apart, drawn
  // as one zigzag path that steps down along the box edges.
  QQSCLR(iclr);
  const float left = static_cast<float>(nx), right = static_cast<float>(nx + nw - 1);
  XJDRAW(left, static_cast<float>(ny), 3);
  for (int i = 0; i < nh; ++i) {
    const float y = static_cast<float>(ny + i);
    const bool leftwards = i % 2 == 1;
    if (i > 0) XJDRAW(leftwards ? right : left, y, 2);
    XJDRAW(leftwards ? left : right, y, 2);
  }
}

void DAREAF(const float* xray, const float* yray, int n) {
  QQSTRK();
  Device* dev = device();
  if (!dev || n < 3) return;
  const State& st = state();
  if (st.line.fill.pattern == kSolidPattern && st.core.level != 3) {
    // The device fill sees the points as the lines do: with the page-origin shift.
    const float sx = st.page.originShiftX, sy = st.page.originShiftY;
    if (sx == 0.f && sy == 0.f) {
      if (dev->fillPolygon(xray, yray, n)) return;
    } else {
      std::vector<float> x(xray, xray + n), y(yray, yray + n);
      for (int i = 0; i < n; ++i) x[i] += sx, y[i] += sy;
      if (dev->fillPolygon(x.data(), y.data(), n)) return;
    }
  }
  hatchPolygon(xray, yray, n);
}

void GBYT01(int i2, int& ilo, int& ihi) {
  ilo = static_cast<signed char>(i2 & 0xFF);
  ihi = static_cast<signed char>((i2 >> 8) & 0xFF);
}

void GBYT03(int irgb, int& ir, int& ig, int& ib) {
  ir = (irgb >> 16) & 0xFF;
  ig = (irgb >> 8) & 0xFF;
  ib = irgb & 0xFF;
}

}  // namespace miralt::detail
