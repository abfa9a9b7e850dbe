#include "axis/curve_attributes.h"

#include "colour/colour.h"
#include "core/state.h"

namespace miralt::detail {

namespace {

constexpr int kLineTypes = 8;

}  // namespace

CycledAttributes::CycledAttributes() {
  const CurveState& c = state().line.curve;
  const int k = c.attribute - 1;  // 0 for the first curve of the cycle
  if ((c.attributeMode & kCycleColour) != 0)
    setColour(state().colour.curveColours[static_cast<std::size_t>(k)]);
  if ((c.attributeMode & kCycleDash) != 0) {
    saved_ = currentDash();
    dashChanged_ = true;
    setDash(builtinDash(k % kLineTypes));
  }
}

CycledAttributes::~CycledAttributes() {
  if (dashChanged_) setDash(saved_);
}

}  // namespace miralt::detail
