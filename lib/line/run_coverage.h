#pragma once
// The part of the clipping window that the filled insides of a stroke run's very wide lines
// have painted, on a grid of cells: a later stroke of the run lying wholly on painted cells
// shows nothing new in the same colour.
#include <vector>

#include "line/window_reach.h"

namespace miralt::detail {

class RunCoverage {
 public:
  explicit RunCoverage(const Box& window);

  void markAll();
  // The cells within distance d of the segment's body (between the perpendiculars at its
  // ends), or of the point.
  void markBand(float ax, float ay, float bx, float by, float d);
  void markDisc(float cx, float cy, float d);
  // Whether every cell of the window that the box meets is painted.
  bool holds(const Box& extent);

 private:
  static constexpr int kCells = 64;  // a side
  // Paints the cells whose four corners within the bounds are inside.
  template <class Inside>
  void mark(const Box& bounds, Inside inside);
  int column(float x) const;
  int row(float y) const;

  Box window_;
  float cellWidth_ = 0.f, cellHeight_ = 0.f;
  std::vector<unsigned char> painted_, corners_;
  std::vector<int> bare_;  // prefix sums of the unpainted cells
  bool stale_ = true;
};

}  // namespace miralt::detail
