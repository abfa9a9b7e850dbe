#pragma once
// The automatic attribute cycle of curves: how the attribute index changes a curve's look.
#include "line/line_style.h"

namespace miralt::detail {

// Draws one curve in the colour and dash pattern that the attribute index gives it, as far
// as the attribute mode asks, and gives the caller's dash pattern back when it goes out of
// scope; CURVE gives the colour back itself.
class CycledAttributes {
 public:
  CycledAttributes();
  ~CycledAttributes();
  CycledAttributes(const CycledAttributes&) = delete;
  CycledAttributes& operator=(const CycledAttributes&) = delete;

 private:
  bool dashChanged_ = false;
  DashPattern saved_;
};

}  // namespace miralt::detail
