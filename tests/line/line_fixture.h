#pragma once
// A page-level library with a recording output and the whole default page as clipping window.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "line/pipeline.h"
#include "support/recording_device.h"
#include "support/scratch.h"

namespace miralt::testing {

class LineTest : public LibraryTest {
 public:
  LineTest() : device(installRecordingDevice()) { setWindow(0, 0, 2969, 2099); }

  static void setWindow(int xmin, int ymin, int xmax, int ymax) {
    detail::LineState& l = detail::state().line;
    l.clipXmin = xmin, l.clipYmin = ymin, l.clipXmax = xmax, l.clipYmax = ymax;
    l.circleClip = 0;
  }
  static void setCircle(float x, float y, float r) {
    detail::LineState& l = detail::state().line;
    l.circleClip = 1, l.circleX = x, l.circleY = y, l.circleRadius = r;
  }

  // One polyline through the buffer and the stroke stage.
  static void polyline(std::initializer_list<std::pair<float, float>> points) {
    bool first = true;
    for (auto [x, y] : points) {
      if (first) {
        detail::QQMOVE(x, y);
      } else {
        detail::QQDRAW(x, y);
      }
      first = false;
    }
    detail::QQSTRK();
  }

  // The recorded points as "M x y" / "D x y" words, for exact comparisons.
  std::vector<std::string> trace() const {
    std::vector<std::string> out;
    for (const DevicePoint& p : device.points) {
      out.push_back((p.pen == 3 ? "M " : "D ") + num(p.x) + " " + num(p.y));
    }
    return out;
  }
  static std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }

  RecordingDevice& device;
};

using Trace = std::vector<std::string>;

}  // namespace miralt::testing
