#pragma once
// Marks of an axis (ticks, labels, grid lines) at or_ + k * d: which of them lie within the
// axis, and the most that one axis draws.

namespace miralt::detail {

constexpr long long kMaxMarks = 10000;

struct MarkRange {
  long long first = 0, last = -1;  // indices k of the marks within the axis
  bool countable = true;           // false: too far out or too dense for float steps

  long long count() const { return last >= first ? last - first + 1 : 0; }
  bool fits(long long perMark = 1) const { return countable && count() * perMark <= kMaxMarks; }
};

// The marks or_ + k * d within the axis from a to e (either direction), with a tolerance
// of 1e-4 of d at both ends. A first mark within the axis gives first = -(whole steps
// back to a).
MarkRange marksWithin(float a, float e, float or_, float d);

// The warning for an axis with more than kMaxMarks ticks, labels or grid lines, which is
// drawn without them.
void warnTooManyMarks();

}  // namespace miralt::detail
