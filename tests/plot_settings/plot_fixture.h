#pragma once
// A page on the SVG output whose drawing is then recorded instead: every stroke with the
// colour it was drawn in, in plot coordinates, in the order the output received them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/state.h"
#include "device/device.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt::testing {

struct TracePoint {
  float x, y;
};

struct Stroke {
  int colour;  // colour value in force when the stroke began
  std::vector<TracePoint> points;

  float minX() const { return extreme([](TracePoint p) { return p.x; }, true); }
  float maxX() const { return extreme([](TracePoint p) { return p.x; }, false); }
  float minY() const { return extreme([](TracePoint p) { return p.y; }, true); }
  float maxY() const { return extreme([](TracePoint p) { return p.y; }, false); }

 private:
  template <class F>
  float extreme(F f, bool lowest) const {
    float v = f(points.front());
    for (TracePoint p : points) v = lowest ? std::min(v, f(p)) : std::max(v, f(p));
    return v;
  }
};

// All points of several strokes as one, for the extent of a text or a name.
inline Stroke merged(const std::vector<Stroke>& strokes) {
  Stroke all{0, {}};
  for (const Stroke& s : strokes) all.points.insert(all.points.end(), s.points.begin(), s.points.end());
  return all;
}

class TraceDevice : public detail::Device {
 public:
  bool start() override { return true; }
  void draw(float x, float y, int pen) override {
    if (pen == 3) {
      strokes.push_back({colour_, {{x, y}}});
    } else if (pen == 2 && !strokes.empty()) {
      strokes.back().points.push_back({x, y});
    }
  }
  void colour(int value, int, detail::Rgb) override { colour_ = value; }
  void lineWidth(int width) override { widths.push_back(width); }
  bool finish() override { return false; }

  // The strokes that draw something (a move alone does not).
  std::vector<Stroke> lines() const {
    std::vector<Stroke> out;
    for (const Stroke& s : strokes)
      if (s.points.size() > 1) out.push_back(s);
    return out;
  }

  std::vector<Stroke> strokes;
  std::vector<int> widths;

 private:
  int colour_ = -1;
};

class PlotTest : public LibraryTest {
 protected:
  PlotTest() { open(); }
  // A new page (after MIRFIN) whose drawing is recorded.
  void open() {
    METAFL("SVG");
    MIRINI();
    auto d = std::make_unique<TraceDevice>();
    trace = d.get();
    detail::state().device.device = std::move(d);
  }
  // Strokes wholly inside the box [x1, x2] x [y1, y2].
  std::vector<Stroke> strokesIn(float x1, float y1, float x2, float y2) const {
    std::vector<Stroke> out;
    for (const Stroke& s : trace->lines())
      if (s.minX() >= x1 && s.maxX() <= x2 && s.minY() >= y1 && s.maxY() <= y2) out.push_back(s);
    return out;
  }
  // What the page receives from now on: the pending line goes out first.
  void startTrace() {
    detail::QQSTRK();
    trace->strokes.clear();
  }
  // The strokes that MESSAG draws for a text (at an angle), for comparing shapes.
  std::vector<Stroke> textStrokes(std::string_view text, int angle = 0) {
    startTrace();
    DTEXT(text, 1000, 1000, angle, detail::state().text.height);
    detail::QQSTRK();
    const std::vector<Stroke> out = trace->lines();
    trace->strokes.clear();
    return out;
  }
  // Whether two sets of strokes have the same shape wherever they lie.
  static bool sameShape(const std::vector<Stroke>& a, const std::vector<Stroke>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    const Stroke ma = merged(a), mb = merged(b);
    const float dx = mb.minX() - ma.minX(), dy = mb.minY() - ma.minY();
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].points.size() != b[i].points.size()) return false;
      for (std::size_t k = 0; k < a[i].points.size(); ++k) {
        if (std::fabs(a[i].points[k].x + dx - b[i].points[k].x) > 0.05f ||
            std::fabs(a[i].points[k].y + dy - b[i].points[k].y) > 0.05f)
          return false;
      }
    }
    return true;
  }
  // The displacement plot's axis system: x 0..10 at 350..2349, y -1..1 at 1425..276.
  static void displacementAxes() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  }

  TraceDevice* trace;
};

}  // namespace miralt::testing
