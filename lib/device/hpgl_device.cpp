/*
 * Writes HP-GL output for sheets A4 to A1 (codes 402 to 405) and for the printer-command form
 * (code 301). start picks the scale so the whole page fits the target and caps it unless page
 * fitting is asked for. draw turns each point into a PD or PU item with integer plotter
 * coordinates. Every item goes through QQSBUF.
 */
#include "device/hpgl_device.h"

#include <algorithm>
#include <charconv>

#include "core/rounding.h"
#include "core/state.h"
#include "device/primitives.h"

namespace miralt::detail {

namespace {

// Sheet sizes in plotter units (0.025 mm), long side first, for 402 (A4) to 405 (A1).
constexpr float kSheets[4][2] = {
    {11880.f, 8400.f}, {16800.f, 11880.f}, {23760.f, 16800.f}, {33600.f, 23760.f}};

// An int needs at most 11 characters, so 12 is enough room. The returned pointer is the end of the
// digits.
char* put(char* out, int v) { return std::to_chars(out, out + 12, v).ptr; }

}  // namespace

bool HpglDevice::start() {
  DeviceState& d = state().device;
  const PageState& p = state().page;
  const float nxp = static_cast<float>(p.nxp), nyp = static_cast<float>(p.nyp);
  const bool landscape = p.nxp > p.nyp;
  float limit;
  if (code_ == 301) {
    // The printer header depends on the page orientation; units are switched to D before any
    // coordinates are written.
    QQSBUF(landscape ? "!R! UNIT C;SPO L;SLM 0;" : "!R! UNIT C;SPO P;SLM 0;");
    QQSBUF(landscape ? "SRM 28.7;STM 0;SBM 20;" : "SRM 20;STM 0;SBM 28.7;");
    QQSBUF("UNIT D;");
    // The scale is the smaller of the two fit ratios, so both sides of the page fit the printable
    // area.
    d.scale = landscape ? std::min(3390.f / nxp, 2362.f / nyp) : std::min(2362.f / nxp, 3390.f / nyp);
    limit = p.scale * 300.f / 254.f;
  } else {
    if (state().run.plotterInitialisation == 1) d.records.writeLine("IN;SP1;LT;PU;");
    d.records.writeLine(" SP1;");
    // A portrait page is turned onto the sheet (see draw), so its height meets the long side.
    const float* sheet = kSheets[code_ - 402];
    // For example, a landscape page with nxp 2970 and nyp 2100 on A4 gives min(11880/2970,
    // 8400/2100) = 4.
    d.scale = landscape ? std::min(sheet[0] / nxp, sheet[1] / nyp)
                        : std::min(sheet[1] / nxp, sheet[0] / nyp);
    limit = p.scale * 4.f;
  }
  // Without page fitting the scale never exceeds the fixed limit, so small pages are not enlarged
  // past it.
  if (p.pageFit == 0) d.scale = std::min(d.scale, limit);
  return true;
}

void HpglDevice::draw(float x, float y, int pen) {
  if (pen != 2 && pen != 3) return;
  const float s = state().device.scale;
  const PageState& p = state().page;
  const float w = static_cast<float>(p.nxp), h = static_cast<float>(p.nyp);
  int ix, iy;
  // Landscape means wider than tall. A square page takes the portrait branch and is turned.
  if (p.nxp > p.nyp) {
    ix = rounded(s * x), iy = rounded(s * (h - y));
  } else {
    // Portrait pages are turned a quarter: the plot's y becomes the plotter x, and the plot's x,
    // reversed, becomes the plotter y.
    ix = rounded(s * (h - y)), iy = rounded(s * (w - x));
  }
  // The longest item, "PD" plus two 11-digit numbers, a comma and a semicolon, is 26 characters,
  // within the 32.
  char item[32] = {'P', pen == 2 ? 'D' : 'U'};
  char* end = put(item + 2, ix);
  *end++ = ',';
  end = put(end, iy);
  *end++ = ';';
  QQSBUF({item, static_cast<std::size_t>(end - item)});
}

void HpglDevice::colour(int /*value*/, int index, Rgb /*rgb*/) {
  // Explicit colours (index -1) produce no pen change. Only table indices select a pen.
  if (index < 0) return;
  char item[16] = {'S', 'P'};
  char* end = put(item + 2, index);
  *end++ = ';';
  QQSBUF({item, static_cast<std::size_t>(end - item)});
}

bool HpglDevice::finish() {
  // A pen-up move to the origin ends drawing before the final "PU0,0;".
  draw(0.f, 0.f, 3);
  QQSBUF("PU0,0;");
  return true;
}

}  // namespace miralt::detail
