#pragma once
// The points of the path a plot-file writer is building. A draw after an ended path
// continues from that path's last point; a move starts a path of its own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace miralt::detail {

template <class T, int Capacity>
class PathPoints {
 public:
  static constexpr int kCapacity = Capacity;

  // Adds a drawn point; true when the path is full and must be written out.
  bool draw(T x, T y) {
    if (count_ == 0) put(endX_, endY_);
    put(x, y);
    return count_ == Capacity;
  }
  // Starts a new path at the point.
  void startAt(T x, T y) {
    count_ = 0;
    put(x, y);
  }
  // Ends the path; the next draw starts at its last point.
  void end() {
    if (count_ > 0) endX_ = x_[count_ - 1], endY_ = y_[count_ - 1];
    count_ = 0;
  }
  void clear() { count_ = 0; }

  // A pen stroke to the point: a full path is written out with `write` and the next one
  // starts at its last point.
  template <class Write>
  void lineTo(T x, T y, Write&& write) {
    if (!draw(x, y)) return;
    write();
    startAt(x, y);
  }
  // A pen move: the path so far is written out and a new one starts at the point.
  template <class Write>
  void moveTo(T x, T y, Write&& write) {
    write();
    startAt(x, y);
  }
  // A polyline of plot coordinates (see Device::polyline), each point taken to the
  // writer's coordinates by map(x, y, px, py).
  template <class Map, class Write>
  void add(std::span<const float> x, std::span<const float> y, bool continues, Map&& map,
           Write&& write) {
    std::size_t i = 0;
    if (!continues && !x.empty()) {
      T px{}, py{};
      map(x[0], y[0], px, py);
      moveTo(px, py, write);
      i = 1;
    }
    // lineTo for each point, a path's room at a time.
    while (i < x.size()) {
      if (count_ == 0) put(endX_, endY_);
      const std::size_t room = static_cast<std::size_t>(Capacity - count_);
      const std::size_t last = std::min(x.size(), i + room);
      int k = count_;
      for (; i < last; ++i, ++k)
        map(x[i], y[i], x_[static_cast<std::size_t>(k)], y_[static_cast<std::size_t>(k)]);
      count_ = k;
      if (count_ == Capacity) {
        write();
        startAt(x_[Capacity - 1], y_[Capacity - 1]);
      }
    }
  }

  // A new file: no path, and the first draw starts at the origin.
  void reset() {
    count_ = 0;
    endX_ = endY_ = T{};
  }

  int size() const { return count_; }
  T x(int i) const { return x_[static_cast<std::size_t>(i)]; }
  T y(int i) const { return y_[static_cast<std::size_t>(i)]; }

 private:
  void put(T x, T y) {
    x_[static_cast<std::size_t>(count_)] = x;
    y_[static_cast<std::size_t>(count_)] = y;
    ++count_;
  }

  std::array<T, Capacity> x_{}, y_{};
  int count_ = 0;
  T endX_{}, endY_{};
};

}  // namespace miralt::detail
