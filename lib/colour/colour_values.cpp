// Conversions between RGB components, colour values and table indices, and the current
// colour.
#include <cmath>
#include <cstdlib>

#include "colour/colour.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

// Rounds halves away from zero, so 0.5 gives 128. INTRGB accepts 0.001 beyond either end, which
// still rounds to 0 or 255.
int componentByte(float x) { return static_cast<int>(std::lround(255.f * x)); }

void QQGRGB(int iclr, float& xr, float& xg, float& xb) {
  int rgb;
  // Only a top byte of exactly 1 marks an explicit colour; every other value is read as a table
  // index.
  if ((iclr >> 24) == 1) {  // 0x01BBGGRR
    rgb = (iclr & 0xFF) << 16 | (iclr & 0xFF00) | (iclr >> 16 & 0xFF);
  } else {  // a negative value counts from the end of the table instead of before it
    // For example, -1 gives (-1 % 256 + 256) % 256 = 255, the last entry, and 300 gives 44. The
    // table holds 0x00RRGGBB, so the explicit branch above moves red to the high byte to match it.
    rgb = state().colour.table[static_cast<std::size_t>((iclr % 256 + 256) % 256)];
  }
  xr = static_cast<float>(rgb >> 16 & 0xFF) / 255.f;
  xg = static_cast<float>(rgb >> 8 & 0xFF) / 255.f;
  xb = static_cast<float>(rgb & 0xFF) / 255.f;
}

void setColour(int iclr) {
  // The pending line is stroked first so that it keeps the colour it was drawn with.
  QQSTRK();
  QQSCLR(iclr);
}

}  // namespace miralt::detail

namespace miralt {

int INTRGB(float xr, float xg, float xb) {
  for (float x : {xr, xg, xb}) {
    // The negated test also rejects NaN.
    if (!(x >= -0.001f && x <= 1.001f)) return -1;
  }
  using detail::componentByte;
  // Blue goes in the high byte: (1, 0.5, 0) gives 0x01000000 + 128 * 256 + 255 = 0x010080FF.
  return 0x01000000 + componentByte(xb) * 65536 + componentByte(xg) * 256 + componentByte(xr);
}

void SETCLR(int nclr) {
  using namespace detail;
  if (JQQLEV(1, 3, "SETCLR") != 0 || JQQVAL(nclr, 0, -1) != 0) return;
  setColour(nclr);
}

void SETRGB(float xr, float xg, float xb) {
  using namespace detail;
  if (JQQLEV(1, 3, "SETRGB") != 0) return;
  const int iclr = INTRGB(xr, xg, xb);
  if (iclr < 0) {
    WARNIN(2);
    return;
  }
  setColour(iclr);
}

void COLOR(std::string_view cname) {
  using namespace detail;
  if (JQQLEV(1, 3, "COLOR") != 0) return;
  const int k = JQQIND("WHIT RED  GREE YELL BLUE ORAN CYAN MAGE BLAC FORE BACK GRAY HALF ", 13,
                       cname);
  if (k == 0) return;
  const ColourState& c = state().colour;
  int iclr;
  // Keywords 1 to 11 map in order onto ColourState::named.
  if (k <= kNamedColours) {
    iclr = c.named[static_cast<std::size_t>(k - 1)];
  } else if (k == 12) {
    iclr = INTRGB(0.5f, 0.5f, 0.5f);
  } else {  // halfway between the current colour and the background
    float r1, g1, b1, r2, g2, b2;
    // The current colour may be an explicit value or a table index; QQGRGB resolves either, so the
    // mix works for both.
    QQGRGB(c.current, r1, g1, b1);
    QQGRGB(c.named[kBackground], r2, g2, b2);
    iclr = INTRGB((r1 + r2) * 0.5f, (g1 + g2) * 0.5f, (b1 + b2) * 0.5f);
  }
  setColour(iclr);
}

}  // namespace miralt
