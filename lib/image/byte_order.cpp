// Byte order of integer arrays, reversed in place.
#include "miralt.h"

namespace miralt {

void SWAPI4(std::int32_t* iray, int n) {
  for (int i = 0; i < n; ++i) {
    const auto v = static_cast<std::uint32_t>(iray[i]);
    iray[i] = static_cast<std::int32_t>(__builtin_bswap32(v));
  }
}

void SWAPI2(std::int16_t* iray, int n) {
  for (int i = 0; i < n; ++i) {
    const auto v = static_cast<std::uint16_t>(iray[i]);
    iray[i] = static_cast<std::int16_t>(__builtin_bswap16(v));
  }
}

}  // namespace miralt
