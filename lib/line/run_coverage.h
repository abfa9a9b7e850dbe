#pragma once
// The part of the clipping window that a stroke run's wide lines have painted, on a grid of
// cells: a later stroke of the run lying wholly on painted cells shows nothing new in the
// same colour.
#include <cstdint>
#include <vector>

#include "line/area_fill.h"
#include "line/window_reach.h"

namespace miralt::detail {

class RunCoverage {
 public:
  // Cells small enough that bands of half-width d hold whole ones, where the grid allows.
  RunCoverage(const Box& window, float d);

  // Whether bands of half-width d can hold a cell of the grid made for them (below that
  // the coverage would never paint anything), or the window lies off the page.
  static bool worthwhile(const Box& window, float d);
  void markAll();
  // The cells wholly outside the circle: a circular window shows nothing there.
  void markOutside(const Disc& window);
  // The cells within distance d of the segment's body (between the perpendiculars at its
  // ends), or of the point.
  void markBand(float ax, float ay, float bx, float by, float d);
  void markDisc(float cx, float cy, float d);
  // Whether the whole window is painted, or lies off the page: nothing more of the run can
  // show.
  bool full() const { return window_.empty() || (columns_ > 0 && bare_ == 0); }
  // Whether every cell of the window that the box meets is painted.
  bool holds(const Box& extent) const;
  // Whether every cell of the window within d of the segment (or of its ends) is painted.
  bool holds(float ax, float ay, float bx, float by, float d) const;

 private:
  // Paints the cells of corner rows k to k + 1 that lie wholly within the shape whose
  // crossing with the horizontal line at y is span(y, lo, hi).
  template <class Span>
  void mark(float ylow, float yhigh, Span span);
  void paint(int row, int c0, int c1);
  bool painted(int row, int c0, int c1) const;
  int column(float x) const;
  int row(float y) const;

  static constexpr int kBlock = 8;  // cells a side of a block
  Box window_;
  int columns_ = 0, rows_ = 0, words_ = 0;  // words_: bit words a row
  float cellWidth_ = 0.f, cellHeight_ = 0.f;
  std::vector<std::uint64_t> bits_;  // a bit a painted cell, row by row
  long long bare_ = 0;               // cells not painted yet
  // Blocks of cells: those not painted in each, and a bit a wholly painted block, a word a
  // row of blocks (at most 64 of them).
  int blockColumns_ = 0;
  std::vector<int> blockBare_;
  std::vector<std::uint64_t> blocksFull_;
};

}  // namespace miralt::detail
