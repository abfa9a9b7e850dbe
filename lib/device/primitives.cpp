/*
 * Routes each drawing primitive to the output bound in the shared state, keeping the vector count
 * and current colour even when no output is bound. Colour values are decoded here into a table
 * index and components. Table entries keep red in the high byte, while explicit colours keep it in
 * the low byte. Indexed outputs show an explicit colour as the nearest of the table's meaningful
 * entries. Record-file text goes to the shared record buffer.
 */
#include "device/primitives.h"

#include <cstdlib>

#include "core/state.h"

namespace miralt::detail {

namespace {

Device* device() { return state().device.device.get(); }

}  // namespace

Colour decodeColour(int value) {
  // Top byte 1 marks an explicit colour: 0x010000FF gives red 255, green 0, blue 0; at depths up
  // to 8 the index becomes the nearest table entry instead of -1.
  if ((value >> 24) == 1) {
    Colour c{-1, {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF}};
    if (state().device.colourDepth <= 8) QQGIDX(c.index, c.rgb.r, c.rgb.g, c.rgb.b);
    return c;
  }
  // 300 gives index 44 and the components of entry 44; a negative value keeps a negative index and
  // no components are looked up.
  Colour c{value % 256, {}};
  if (c.index >= 0) {
    int r, g, b;
    GBYT03(state().colour.table[static_cast<std::size_t>(c.index)], r, g, b);
    c.rgb = {r, g, b};
  }
  return c;
}

int meaningfulEntries(int tableNumber) {
  if (tableNumber == 0) return 9;
  if (tableNumber == 7) return 16;
  return 256;
}

void QQGIDX(int& idx, int ir, int ig, int ib) {
  const ColourState& c = state().colour;
  const int n = meaningfulEntries(c.tableNumber);
  int best = -1;
  idx = 0;
  for (int i = 0; i < n; ++i) {
    const int e = c.table[static_cast<std::size_t>(i)];
    const int d = std::abs((e >> 16 & 0xFF) - ir) + std::abs((e >> 8 & 0xFF) - ig) +
                  std::abs((e & 0xFF) - ib);
    if (best < 0 || d < best) best = d, idx = i;
    if (d == 0) break;
  }
}

void XJDRAW(float x, float y, int ipen) {
  DeviceState& d = state().device;
  if (ipen == 2) ++d.vectorCount;
  if (d.device) d.device->draw(x, y, ipen);
}

void drawPolyline(std::span<const float> x, std::span<const float> y, bool continues) {
  if (x.empty()) return;
  DeviceState& d = state().device;
  // n points add n-1 segments, plus the one from the previous point when continuing: 5 new points
  // count 4, continued ones 5.
  d.vectorCount += static_cast<int>(x.size()) - (continues ? 0 : 1);
  if (d.device) d.device->polyline(x, y, continues);
}

void QQSCLR(int iclr) {
  state().colour.current = iclr;
  if (Device* dev = device()) {
    const Colour c = decodeColour(iclr);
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

void GBYT01(int i2, int& ilo, int& ihi) {
  // The casts make each byte signed: 0x00FF gives a low byte of -1 and a high byte of 0.
  ilo = static_cast<signed char>(i2 & 0xFF);
  ihi = static_cast<signed char>((i2 >> 8) & 0xFF);
}

void GBYT03(int irgb, int& ir, int& ig, int& ib) {
  ir = (irgb >> 16) & 0xFF;
  ig = (irgb >> 8) & 0xFF;
  ib = irgb & 0xFF;
}

}  // namespace miralt::detail
