#include "device/symbol_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace miralt::detail {

namespace {

constexpr int kPoolSize = 512, kMaxParts = 64;

// The table, built once: shapes are computed rather than typed so that every polygon is
// regular and every symbol's bounding box is centred on its point.
class SymbolTable {
 public:
  SymbolTable() {
    symbol(circle(1.f, SymbolStroke::Closed));                        // 0 circle
    symbol(square(0.85f, SymbolStroke::Closed));                      // 1 square
    symbol(regular(3, -90.f, 1.f, SymbolStroke::Closed));             // 2 triangle up
    symbol(plus(1.f));                                                // 3 plus
    symbol(cross(0.8f));                                              // 4 cross
    symbol(regular(4, -90.f, 1.f, SymbolStroke::Closed));             // 5 diamond
    symbol(regular(3, 90.f, 1.f, SymbolStroke::Closed));              // 6 triangle down
    symbol(plus(1.f), cross(0.75f));                                  // 7 asterisk
    symbol(star(SymbolStroke::Closed));                               // 8 star
    symbol(circle(1.f, SymbolStroke::Filled));                        // 9 filled circle
    symbol(square(0.85f, SymbolStroke::Filled));                      // 10 filled square
    symbol(regular(3, -90.f, 1.f, SymbolStroke::Filled));             // 11 filled triangle up
    symbol(regular(4, -90.f, 1.f, SymbolStroke::Filled));             // 12 filled diamond
    symbol(regular(3, 90.f, 1.f, SymbolStroke::Filled));              // 13 filled triangle down
    symbol(star(SymbolStroke::Filled));                               // 14 filled star
    symbol(circle(0.35f, SymbolStroke::Filled));                      // 15 dot
    symbol(square(0.85f, SymbolStroke::Closed), cross(0.85f));        // 16 square with cross
    symbol(circle(1.f, SymbolStroke::Closed), plus(1.f));             // 17 circle with plus
    symbol(regular(6, 0.f, 0.95f, SymbolStroke::Closed));             // 18 hexagon
    symbol(regular(6, 0.f, 0.95f, SymbolStroke::Filled));             // 19 filled hexagon
    symbol(regular(5, -90.f, 0.95f, SymbolStroke::Closed));           // 20 pentagon
    symbol(regular(5, -90.f, 0.95f, SymbolStroke::Filled));           // 21 filled pentagon
    symbol(regular(3, 180.f, 1.f, SymbolStroke::Closed));             // 22 triangle left
    symbol(regular(3, 0.f, 1.f, SymbolStroke::Closed));               // 23 triangle right
    symbol(circle(1.f, SymbolStroke::Closed), circle(0.3f, SymbolStroke::Filled));  // 24
    symbol(square(0.85f, SymbolStroke::Closed), square(0.25f, SymbolStroke::Filled));  // 25
    symbol(segment({-1.f, 0.f}, {1.f, 0.f}));                         // 26 horizontal bar
    symbol(segment({0.f, -1.f}, {0.f, 1.f}));                         // 27 vertical bar
  }

  std::span<const SymbolPart> parts(int nsym) const {
    const Range& r = symbols_[static_cast<std::size_t>(nsym)];
    return {parts_.data() + r.first, static_cast<std::size_t>(r.count)};
  }

 private:
  struct Range {
    int first = 0, count = 0;
  };
  using Parts = std::array<Range, 2>;  // a shape is at most two parts into the part list

  template <class... Shape>
  void symbol(const Shape&... shapes) {
    Range& r = symbols_[static_cast<std::size_t>(symbolCount_++)];
    r.first = partCount_;
    (add(shapes), ...);
    r.count = partCount_ - r.first;
  }
  void add(const Parts& shape) {
    for (const Range& p : shape)
      if (p.count > 0) {
        parts_[static_cast<std::size_t>(partCount_++)] = SymbolPart{
            kinds_[static_cast<std::size_t>(p.first)],
            {pool_.data() + p.first, static_cast<std::size_t>(p.count)}};
      }
  }

  // Starts a part of the given kind in the point pool.
  Range part(SymbolStroke kind, std::span<const UnitPoint> points) {
    const Range r{poolCount_, static_cast<int>(points.size())};
    std::copy(points.begin(), points.end(), pool_.begin() + poolCount_);
    kinds_[static_cast<std::size_t>(poolCount_)] = kind;
    poolCount_ += r.count;
    return r;
  }

  // n points on a circle from the start angle (degrees, clockwise on the page), moved so
  // that their bounding box is centred and scaled so that its larger half side is `size`.
  Parts regular(int n, float startDegrees, float size, SymbolStroke kind) {
    std::array<UnitPoint, kMaxPartPoints> p{};
    for (int i = 0; i < n; ++i) {
      const double a = (startDegrees + 360.0 * i / n) * std::numbers::pi / 180.0;
      p[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(a)),
                                        static_cast<float>(std::sin(a))};
    }
    return {part(kind, centred(std::span(p.data(), static_cast<std::size_t>(n)), size)), {}};
  }
  Parts circle(float radius, SymbolStroke kind) {
    return regular(kMaxPartPoints, 0.f, radius, kind);
  }
  Parts square(float half, SymbolStroke kind) {
    const UnitPoint p[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    return {part(kind, p), {}};
  }
  // A five-pointed star: outer points at 1, inner at the crossing of the outer chords.
  Parts star(SymbolStroke kind) {
    std::array<UnitPoint, 10> p{};
    const double inner = std::sin(std::numbers::pi / 10) / std::sin(7 * std::numbers::pi / 10);
    for (int i = 0; i < 10; ++i) {
      const double a = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0, r = i % 2 ? inner : 1.0;
      p[static_cast<std::size_t>(i)] = {static_cast<float>(r * std::cos(a)),
                                        static_cast<float>(r * std::sin(a))};
    }
    return {part(kind, centred(p, 1.f)), {}};
  }
  Parts segment(UnitPoint a, UnitPoint b) {
    const UnitPoint p[] = {a, b};
    return {part(SymbolStroke::Open, p), {}};
  }
  Parts plus(float half) { return {segment({-half, 0.f}, {half, 0.f})[0],
                                   segment({0.f, -half}, {0.f, half})[0]}; }
  Parts cross(float half) { return {segment({-half, -half}, {half, half})[0],
                                    segment({-half, half}, {half, -half})[0]}; }

  std::span<const UnitPoint> centred(std::span<UnitPoint> p, float size) {
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const UnitPoint& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    const float cx = (x0 + x1) / 2.f, cy = (y0 + y1) / 2.f;
    const float scale = size / (std::max(x1 - x0, y1 - y0) / 2.f);
    for (UnitPoint& q : p) q = {(q.x - cx) * scale, (q.y - cy) * scale};
    return p;
  }

  std::array<UnitPoint, kPoolSize> pool_{};
  std::array<SymbolStroke, kPoolSize> kinds_{};  // kind of the part starting at a pool index
  std::array<SymbolPart, kMaxParts> parts_{};
  std::array<Range, kSymbolCount> symbols_{};
  int poolCount_ = 0, partCount_ = 0, symbolCount_ = 0;
};

}  // namespace

std::span<const SymbolPart> symbolParts(int nsym) {
  static const SymbolTable table;
  return table.parts(nsym);
}

}  // namespace miralt::detail
