/*
 * Maps user points into plot coordinates, keeping off-scale logarithmic values at the border, and
 * reports skipped points once per call.
 */
#include "axis/data_marks.h"

#include "axis/scaling.h"
#include "core/state.h"
#include "core/warnings.h"

namespace miralt::detail {

namespace {

float onAxis(float v, int iax) { return onScale(v, iax) ? v : 0.f; }  // log10(0): -inf, clamped

}  // namespace

bool onScale(float v, int iax) {
  // Scaling 1 is logarithmic, where only positive values count; on any other scaling every value
  // counts.
  return v > 0.f || state().axis.axes[static_cast<std::size_t>(iax)].scaling != 1;
}

void markPoint(float x, float y, float& xp, float& yp) { QQREL2(onAxis(x, 0), onAxis(y, 1), xp, yp); }

void warnSkipped(int count) {
  // A call that skipped nothing stays silent.
  if (count == 0) return;
  QQSERR("Points left out: values not finite or errors negative");
  WARNI1(183, count);
}

}  // namespace miralt::detail
