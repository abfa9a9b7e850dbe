#include "device/primitives.h"

namespace miralt::detail {

// A 16-bit word as two signed bytes: low byte to ilo, high byte to ihi.
void GBYT01(int i2, int& ilo, int& ihi) {
  ilo = static_cast<signed char>(i2 & 0xFF);
  ihi = static_cast<signed char>((i2 >> 8) & 0xFF);
}

}  // namespace miralt::detail
