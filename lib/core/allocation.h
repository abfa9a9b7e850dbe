#pragma once
// Work arrays whose size the caller's data decides: a failed allocation is a warning, not
// the end of the program.
#include <cstddef>
#include <new>
#include <vector>

#include "core/warnings.h"

namespace miralt::detail {

// Resizes v to n elements; false, after warning 53 ("Not enough memory"), when that fails.
template <class T>
bool resizeOrWarn(std::vector<T>& v, std::size_t n) {
  try {
    v.resize(n);
  } catch (const std::bad_alloc&) {
    WARNIN(53);
    return false;
  }
  return true;
}

}  // namespace miralt::detail
