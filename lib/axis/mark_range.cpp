/*
 * Finds the step numbers, counted from or_, whose marks fall between a and e, and reports too many
 * ticks or labels as error 190.
 */
#include "axis/mark_range.h"

#include <cmath>
#include <string>

#include "core/warnings.h"

namespace miralt::detail {

MarkRange marksWithin(float a, float e, float or_, float d) {
  constexpr float kTolerance = 0.0001f;
  constexpr float kFloatSteps = 16777216.f;  // 2^24: beyond it float steps stop differing
  // The tolerance lets a mark lying on an end count: a 0, or_ 0.5 and d 0.25 give back 2.0001, so
  // first is -2.
  const float back = (or_ - a) / d + kTolerance;
  const float ahead = (e - or_) / d + kTolerance;
  MarkRange r;
  // The negated tests also reject NaN and infinity.
  if (!(std::fabs(back) < kFloatSteps) || !(std::fabs(ahead) < kFloatSteps)) {
    r.countable = false;
    return r;
  }
  r.first = -static_cast<long long>(std::floor(back));
  r.last = static_cast<long long>(std::floor(ahead));
  return r;
}

void warnTooManyMarks() {
  static const std::string text =
      "More than " + std::to_string(kMaxMarks) + " ticks or labels on an axis";
  QQERROR(190, text);
}

}  // namespace miralt::detail
