#pragma once
// A polygon cut to a box with the working memory of the cut, kept by whoever cuts many
// polygons: cutting allocates only for a polygon larger than any before.
#include <vector>

namespace miralt::detail {

struct PolygonCut {
  std::vector<float> x, y;          // the cut polygon
  std::vector<float> workX, workY;  // between the passes
};

}  // namespace miralt::detail
