#pragma once
// The automatic attribute cycle of curves: how the attribute index changes a curve's look.
#include "line/line_style.h"

namespace miralt::detail {

// Draws one curve in the colour, dash pattern and symbol that the attribute index gives
// it, as far as the attribute mode asks, and gives the caller's dash pattern and symbol
// back when it goes out of scope; CURVE gives the colour back itself.
class CycledAttributes {
 public:
  CycledAttributes();
  ~CycledAttributes();
  CycledAttributes(const CycledAttributes&) = delete;
  CycledAttributes& operator=(const CycledAttributes&) = delete;

 private:
  bool dashChanged_ = false;
  DashPattern saved_;
  int savedSymbol_ = -1;
};

// Marks that belong to the curve just drawn (error bars) in the colour and symbol the
// cycle gave that curve, while the cycle changes them; the caller's colour comes back
// when it goes out of scope.
class LastCurveLook {
 public:
  LastCurveLook();
  ~LastCurveLook();
  LastCurveLook(const LastCurveLook&) = delete;
  LastCurveLook& operator=(const LastCurveLook&) = delete;
  int symbol() const { return symbol_; }

 private:
  int symbol_;
  int savedColour_ = 0;
  bool colourChanged_ = false;
};

}  // namespace miralt::detail
