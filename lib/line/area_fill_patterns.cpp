/*
 * Maps a shading pattern number to a decimal pattern code and splits that code into the fields of
 * HatchPattern. Numbers 0 to 17 go through the built-in table; any other number is taken as the
 * code itself. Reading the code's digits, the thousands and up give the angle, the hundreds give
 * the type, the tens give the spacing digit and the units' parity gives the cross flag.
 */
#include <array>

#include "line/area_fill.h"

namespace miralt::detail {

int hatchPatternCode(int pattern) {
  static constexpr std::array<int, 18> kBuiltIn = {
      0,     45150, 150450, 135150, 45450, 45151, 135210, 45451, 30140,
      45211, 151,   45310,  70470,  45311, 451,   45210,  100,    550};
  return pattern >= 0 && pattern < static_cast<int>(kBuiltIn.size()) ? kBuiltIn[pattern]
                                                                      : pattern;
}

// Example: 45150 gives angle 45, type 1, spacing digit 5, cross 0, and a spacing of 5 * 5 + 2 =
// 27, divided by r.
HatchPattern decodeHatchPattern(int code, float r, bool wmf) {
  HatchPattern h;
  h.angle = code / 1000;
  h.type = code % 1000 / 100;
  h.cross = code % 2;
  const int d = code % 100 / 10;  // the spacing digit
  float spacing = 0.f;
  switch (h.type) {
    case 2: spacing = 20.f, h.groupSize = 2, h.gapCount = d + 1; break;
    case 3: spacing = 15.f, h.groupSize = 3, h.gapCount = d + 1; break;
    case 4: spacing = 1.f, h.groupSize = 8, h.gapCount = 5 * d + 5; break;
    // The finest WMF spacing of 0.4 applies only to the plain types with digit 0; the grouped
    // types 2 to 4 ignore the wmf flag.
    default: spacing = wmf && d == 0 ? 0.4f : static_cast<float>(5 * d + 2); break;
  }
  // A resolution factor of zero or below leaves the spacing undivided.
  h.spacing = spacing / (r > 0.f ? r : 1.f);
  switch (h.type) {
    case 5: h.lineType = 6; break;
    case 6: h.lineType = 5; break;
    case 7: h.lineType = 4; break;
    default: break;
  }
  return h;
}

}  // namespace miralt::detail
