#pragma once
// Test support: which pixels of a raster buffer are lit (not colour 0), row by row.
#include <vector>

#include "device/platform/raster_buffer.h"

namespace miralt::testing {

inline std::vector<bool> litPixels(const detail::RasterBuffer& r) {
  std::vector<bool> on;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) on.push_back(r.qqvrpx(x, y, 0) != 0);
  return on;
}

}  // namespace miralt::testing
