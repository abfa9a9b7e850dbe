#include "device/gksm_device.h"

#include <algorithm>

#include "core/fixed_format.h"
#include "core/state.h"
#include "device/primitives.h"

namespace miralt::detail {

bool GksmDevice::start() {
  DeviceState& d = state().device;
  const PageState& p = state().page;
  // The header gives the page size in centimetres.
  const float cm = p.scale / 100.f;
  float w = static_cast<float>(p.nxp) * cm, h = static_cast<float>(p.nyp) * cm;
  if (p.rotated) std::swap(w, h);
  d.records.writeLine(fieldF(w, 10, 1) + fieldF(h, 10, 1));
  d.scale = 1.f / static_cast<float>(std::max(p.nxp, p.nyp));
  return true;
}

void GksmDevice::draw(float x, float y, int pen) {
  if (pen != 2 && pen != 3) return;
  const float s = state().device.scale;
  const float h = static_cast<float>(state().page.nyp);
  char item[20];
  formatF(formatF(item, s * x, 10, 7), s * (h - y), 10, 7);
  QQSBUF({item, sizeof item});
  if (pen != lastPen_) {
    QQSBUF(pen == 2 ? " 2.0000000" : " 3.0000000");
    lastPen_ = pen;
  }
}

void GksmDevice::colour(int /*value*/, int index, Rgb /*rgb*/) {
  if (index < 0) return;
  // Colours are written as values 10 to 98; 99 carries 89 into the next value.
  const int idx = index == 0 ? 256 : index;
  for (int k = (idx - 1) / 89; k > 0; --k) QQSBUF("99.0000000");
  char item[10];
  formatF(item, (idx - 1) % 89 + 1 + 9, 10, 7);
  QQSBUF({item, sizeof item});
}

Ending GksmDevice::finish() {
  draw(0.f, 0.f, 3);
  QQSBUF(" 9.0000000");
  // Every record-oriented file ends with a full record.
  return Ending::ofFile(state().device.records.close(true));
}

}  // namespace miralt::detail
