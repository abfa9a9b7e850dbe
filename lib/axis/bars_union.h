#pragma once
// The fill of bars that overlap: their union, cut into rectangles on a grid of plot units,
// so that the fill costs what the page shows, not how often the bars cover it.
#include <vector>

namespace miralt::detail {

// A bar cut to the clipping window, in plot coordinates.
struct BarRect {
  float left, top, right, bottom;
};

// Whether the insides of two of the rectangles meet (shared edges do not count).
bool anyOverlap(const std::vector<BarRect>& bars);
// Fills the union of the rectangles, all within the window, with the current pattern:
// edges rounded to whole plot units (finer cells for a window of more than 2^24 units).
void fillUnion(const std::vector<BarRect>& bars, const BarRect& window);

}  // namespace miralt::detail
