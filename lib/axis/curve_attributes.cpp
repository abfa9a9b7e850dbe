#include "axis/curve_attributes.h"

#include <array>

#include "colour/colour.h"
#include "core/state.h"

namespace miralt::detail {

namespace {

constexpr int kLineTypes = 8;

// Filled and open shapes in turn, each unlike its neighbours: filled circle, square,
// filled triangle, diamond, filled square, circle, filled diamond, triangle, filled star,
// triangle down.
constexpr std::array<int, 10> kSymbolCycle = {9, 1, 11, 5, 10, 0, 12, 2, 14, 6};

}  // namespace

CycledAttributes::CycledAttributes() {
  CurveState& c = state().line.curve;
  const int k = c.attribute - 1;  // 0 for the first curve of the cycle
  c.cycledColour = c.cycledSymbol = -1;
  if ((c.attributeMode & kCycleColour) != 0) {
    c.cycledColour = state().colour.curveColours[static_cast<std::size_t>(k)];
    setColour(c.cycledColour);
  }
  if ((c.attributeMode & kCycleDash) != 0) {
    saved_ = currentDash();
    dashChanged_ = true;
    setDash(builtinDash(k % kLineTypes));
  }
  if ((c.attributeMode & kCycleSymbol) != 0) {
    savedSymbol_ = c.symbol;
    c.symbol = c.cycledSymbol = kSymbolCycle[static_cast<std::size_t>(k) % kSymbolCycle.size()];
  }
}

CycledAttributes::~CycledAttributes() {
  if (dashChanged_) setDash(saved_);
  if (savedSymbol_ >= 0) state().line.curve.symbol = savedSymbol_;
}

LastCurveLook::LastCurveLook() {
  const CurveState& c = state().line.curve;
  const bool symbolCycled = (c.attributeMode & kCycleSymbol) != 0 && c.cycledSymbol >= 0;
  symbol_ = symbolCycled ? c.cycledSymbol : c.symbol;
  if ((c.attributeMode & kCycleColour) != 0 && c.cycledColour >= 0) {
    savedColour_ = state().colour.current;
    colourChanged_ = true;
    setColour(c.cycledColour);
  }
}

LastCurveLook::~LastCurveLook() {
  if (colourChanged_) setColour(savedColour_);
}

}  // namespace miralt::detail
