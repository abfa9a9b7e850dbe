#pragma once
// Reads an "HPA4" plot file back into line segments in plot coordinates, so that tests
// check what the library really wrote. The sheet scale of the default page is 4 plotter
// units per plot unit, and y is turned back to grow downwards.
#include <cmath>
#include <string>
#include <vector>

#include "core/state.h"
#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt::testing {

struct Segment {
  float x1, y1, x2, y2;
  int pen;  // the SP number in force
};

inline std::vector<Segment> readHpglSegments(const std::string& text) {
  constexpr float kScale = 4.f, kPageHeight = 2099.f;
  std::vector<Segment> out;
  float x = 0.f, y = 0.f;
  int pen = 0;
  std::string item;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r' || ch == ' ') continue;
    if (ch != ';') {
      item += ch;
      continue;
    }
    if (item.starts_with("SP")) {
      pen = std::stoi(item.substr(2));
    } else if (item.starts_with("PU") || item.starts_with("PD")) {
      const std::size_t comma = item.find(',');
      const float nx = std::stof(item.substr(2, comma - 2)) / kScale;
      const float ny = kPageHeight - std::stof(item.substr(comma + 1)) / kScale;
      if (item[1] == 'D') out.push_back({x, y, nx, ny, pen});
      x = nx, y = ny;
    }
    item.clear();
  }
  return out;
}

// A plot on the "HPA4" output: METAFL and MIRINI at construction, the segments at the end.
class HpglPlotTest : public LibraryTest {
 protected:
  HpglPlotTest() {
    METAFL("HPA4");
    MIRINI();
  }
  // Finishes the plot (its protocol kept off the test's output) and reads it back.
  std::vector<Segment> finish() {
    const std::string file = detail::state().device.plotFileName;
    printed(MIRFIN);
    return readHpglSegments(readFile(file));
  }
};

// Segments from (x1, y1) to (x2, y2) in either direction, within half a plot unit.
inline int countSegments(const std::vector<Segment>& s, float x1, float y1, float x2, float y2) {
  auto near = [](float a, float b) { return std::fabs(a - b) <= 0.5f; };
  int n = 0;
  for (const Segment& g : s) {
    if ((near(g.x1, x1) && near(g.y1, y1) && near(g.x2, x2) && near(g.y2, y2)) ||
        (near(g.x1, x2) && near(g.y1, y2) && near(g.x2, x1) && near(g.y2, y1)))
      ++n;
  }
  return n;
}

// Segments lying wholly within the box [x1, x2] x [y1, y2].
inline std::vector<Segment> segmentsIn(const std::vector<Segment>& s, float x1, float y1,
                                       float x2, float y2) {
  std::vector<Segment> out;
  for (const Segment& g : s) {
    if (std::fmin(g.x1, g.x2) >= x1 && std::fmax(g.x1, g.x2) <= x2 &&
        std::fmin(g.y1, g.y2) >= y1 && std::fmax(g.y1, g.y2) <= y2)
      out.push_back(g);
  }
  return out;
}

}  // namespace miralt::testing
