// Choosing the colour table: the built-in tables with their adjustments per output, and
// tables from the caller.
#include <algorithm>
#include <utility>

#include "colour/colour.h"
#include "colour/colour_state.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

constexpr int kBlackValue = 0x01000000, kWhiteValue = 0x01FFFFFF;

constexpr std::array<int, 9> kNamedValues = {0x01FFFFFF, 0x010000FF, 0x0100FF00,
                                             0x0100FFFF, 0x01FF0000, 0x010080FF,
                                             0x01FFFF00, 0x01FF00FF, 0x01000000};
constexpr std::array<int, 9> kNamedGreys = {0x01FFFFFF, 0x01E6E6E6, 0x01B9B9B9,
                                            0x01969696, 0x015F5F5F, 0x01D7D7D7,
                                            0x01AFAFAF, 0x016E6E6E, 0x01000000};

// The colours of the curve attribute cycle: distinguishable for colour-blind readers, and
// ordered so that neighbours differ in grey level by at least an eighth of the range, so
// they stay apart in grey print: blue, orange, bluish green, reddish purple, vermillion,
// sky blue, indigo, olive, wine, grey.
constexpr std::array<int, 10> kCurveCycle = {0x01B27200, 0x01009FE6, 0x01739E00, 0x01A779CC,
                                             0x01005ED5, 0x01E9B456, 0x01882233, 0x01339999,
                                             0x01552288, 0x01808080};

// An explicit colour as the grey of its luminance.
int greyOf(int value) {
  const int r = value & 0xFF, g = value >> 8 & 0xFF, b = value >> 16 & 0xFF;
  const int y = (299 * r + 587 * g + 114 * b + 500) / 1000;
  return 0x01000000 | y << 16 | y << 8 | y;
}

// The outputs whose colours the table choice treats apart.
struct Treatment {
  bool gksm, cgm, wmf, hpgl, post, java;
  explicit Treatment(ColourHandling h)
      : gksm(h == ColourHandling::Gksm), cgm(h == ColourHandling::Cgm),
        wmf(h == ColourHandling::Wmf), hpgl(h == ColourHandling::Plotter),
        post(h == ColourHandling::GreyPostScript), java(h == ColourHandling::Java) {}
};

bool oneOf(int t, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), t) != set.end();
}

void chooseTable(int t) {
  State& s = state();
  ColourState& c = s.colour;
  const Treatment out(s.device.output ? s.device.output->colours : ColourHandling::Plain);
  if (out.hpgl) t = 0;  // the pens of a plotter

  // Named colours, adjusted for the output.
  const bool grey = t == 3 || t == 6;
  std::copy_n((grey ? kNamedGreys : kNamedValues).begin(), 9, c.named.begin());
  int& white = c.named[NamedColour::kWhite];
  int& black = c.named[NamedColour::kBlack];
  if (t == 0 || grey) black = white;
  if (t == 0 && (out.wmf || out.post || out.cgm)) white = black = kBlackValue;
  if (oneOf(t, {1, 2, 3, 8}) && (out.cgm || out.wmf)) white = kBlackValue;
  if (oneOf(t, {4, 5, 6})) {
    if (out.wmf || out.post || out.cgm) {
      white = black = kBlackValue;
    } else if (s.device.colourDepth <= 8) {
      std::swap(white, black);
    }
  }
  if (t == 7) white = kBlackValue, black = kWhiteValue;

  if (c.userTablePending) {
    c.userTablePending = 0;
  } else {
    fillColourTable(t, c.table);
    if (out.post || out.wmf) {
      if (t == 0) std::swap(c.table[0], c.table[1]);
      if (t == 7) std::swap(c.table[0], c.table[15]);
    }
  }
  c.tableNumber = t;

  // Foreground, background and the colour-scale range.
  int background = 0, foreground = t == 0 ? 1 : t == 7 ? 15 : 255;
  if ((oneOf(t, {1, 2, 3, 8}) && (out.post || out.java || out.wmf || out.cgm)) ||
      (oneOf(t, {4, 5, 6}) && !out.wmf && !out.post && s.device.colourDepth > 8)) {
    background = 255, foreground = 0;
  }
  c.scaleFirst = 0;
  c.scaleLast = t == 0 ? 9 : t == 7 ? 15 : 255;

  // A white page on the outputs that show the screen reversed. The applet has its white
  // page already (foreground 0 above): reversing it again would draw white on white.
  if (s.core.effectiveScreenMode == 2 && !out.gksm && !out.cgm && !out.wmf && !out.hpgl &&
      !out.post && !out.java) {
    std::swap(c.table[0], c.table[static_cast<std::size_t>(t == 0 ? 1 : t == 7 ? 15 : 255)]);
    std::swap(c.scaleFirst, c.scaleLast);
    if (t == 0 || grey) {
      white = black = kBlackValue;
    } else {
      std::swap(white, black);
    }
  }
  c.named[kForeground] = foreground;
  c.named[kBackground] = background;

  for (std::size_t j = 0; j < c.curveColours.size(); ++j) {
    const int cycled = kCurveCycle[j % kCurveCycle.size()];
    c.curveColours[j] = grey ? greyOf(cycled) : cycled;
  }
  SHWVLT();
  SETCLR(foreground);
}

}  // namespace

void resetColourState() {
  const Output* out = state().device.output;
  SETVLT(out ? out->defaultTable : "RAINBO");
}

}  // namespace miralt::detail

namespace miralt {

void SETVLT(std::string_view cvlt) {
  using namespace detail;
  if (JQQLEV(1, 3, "SETVLT") != 0) return;
  const int k = JQQIND("SMAL RAIN SPEC GREY RRAI RSPE RGRE VGA  TEMP ", 9, cvlt);
  if (k != 0) chooseTable(k - 1);
}

void MYVLT(const float* xr, const float* xg, const float* xb, int n) {
  using namespace detail;
  CHKINI("MYVLT");
  if (JQQVAL(n, 1, 256) != 0) return;
  for (int i = 0; i < n; ++i) {
    for (float x : {xr[i], xg[i], xb[i]}) {
      if (!(x >= -1.0e-35f && x <= 1.f)) {
        WARNIN(2);
        return;
      }
    }
  }
  ColourState& c = state().colour;
  for (int i = 0; i < n; ++i) {
    c.table[static_cast<std::size_t>(i)] =
        componentByte(xr[i]) * 65536 + componentByte(xg[i]) * 256 + componentByte(xb[i]);
  }
  if (state().core.level >= 1) {
    SHWVLT();
  } else {
    c.userTablePending = 1;
  }
}

}  // namespace miralt
