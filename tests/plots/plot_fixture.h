#pragma once
// Plots of the everyday plot types with the output replaced by a recording one, so that
// tests see every point and colour in plot coordinates.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/state.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/command.h"
#include "support/console.h"
#include "support/ppm.h"
#include "support/recording_device.h"
#include "support/scratch.h"

namespace miralt::testing {

// A recording output that also keeps the corners of every polygon it fills.
class FillRecordingDevice : public RecordingDevice {
 public:
  bool fillPolygon(const float* x, const float* y, int n) override {
    polygons.emplace_back();
    for (int i = 0; i < n; ++i) polygons.back().push_back({x[i], y[i], 0});
    return RecordingDevice::fillPolygon(x, y, n);
  }
  std::vector<std::vector<DevicePoint>> polygons;
};

struct Box {
  float x1 = 1e30f, y1 = 1e30f, x2 = -1e30f, y2 = -1e30f;
  void add(float x, float y) {
    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  }
  bool empty() const { return x1 > x2; }
  bool overlaps(const Box& b) const { return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2; }
};

// The box of the points from index `from` on.
inline Box boxOf(const std::vector<DevicePoint>& p, std::size_t from = 0) {
  Box b;
  for (std::size_t i = from; i < p.size(); ++i) b.add(p[i].x, p[i].y);
  return b;
}

// A page initialised as on any output, then drawn onto a recording output.
class PlotTest : public LibraryTest {
 protected:
  PlotTest() {
    METAFL("VIRT");
    MIRINI();
    auto d = std::make_unique<FillRecordingDevice>();
    device = d.get();
    detail::state().device.device = std::move(d);
  }
  // The displacement plot's axis system: x 0..10 at 350..2349, y -1..1 at 1425..276.
  static void axes() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
    detail::QQSTRK();  // the frame is stroked before the test looks
  }
  FillRecordingDevice* device;
};

// A PNG page of one pixel per plot unit on white, for tests that judge what was drawn.
inline void startUnitPng(const char* file) {
  PIXSIZ(2969, 2099);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(file);
  MIRINI();
}

// Ends the page and reads the PNG back.
inline RgbPicture finishUnitPng(const std::string& file) {
  printed(MIRFIN);
  runCommand("convert " + file + " unit_png.ppm 2>&1");
  return readPpm("unit_png.ppm");
}

}  // namespace miralt::testing
