#pragma once
// Test support: an output that records what reaches it, installed in the state block.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/level.h"
#include "core/state.h"
#include "device/device.h"

namespace miralt::testing {

struct DevicePoint {
  float x, y;
  int pen;
};

struct TextCall {
  std::string utf8, family;
  float x, y, size, angle;
};

struct ColourCall {
  int value, index;
  detail::Rgb rgb;
};

struct PolylineCall {
  std::size_t size;
  bool continues;
};

class RecordingDevice : public detail::Device {
 public:
  bool start() override { return true; }
  void draw(float x, float y, int pen) override { points.push_back({x, y, pen}); }
  // Recorded as a call, and as its points through the default.
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override {
    polylines.push_back({x.size(), continues});
    Device::polyline(x, y, continues);
  }
  void colour(int value, int index, detail::Rgb rgb) override {
    colours.push_back({value, index, rgb});
  }
  void lineWidth(int width) override { widths.push_back(width); }
  bool fillPolygon(const float*, const float*, int n) override {
    polygonSizes.push_back(n);
    return fillsPolygons;
  }
  detail::FontSource fontSource() const override { return source; }
  bool text(const detail::TextRun& run) override {
    texts.push_back({std::string(run.utf8), run.font->family, run.x, run.y, run.size, run.angle});
    return source != detail::FontSource::Strokes;
  }
  detail::Ending finish() override { return {}; }

  std::vector<DevicePoint> points;
  std::vector<PolylineCall> polylines;
  std::vector<ColourCall> colours;
  std::vector<int> widths;
  std::vector<int> polygonSizes;  // points of each polygon offered to the device fill
  bool fillsPolygons = false;     // whether this output fills polygons itself
  std::vector<TextCall> texts;    // runs of real text
  detail::FontSource source = detail::FontSource::Strokes;
};

// Installs a recording output at page level and returns it (owned by the state block).
inline RecordingDevice& installRecordingDevice() {
  auto device = std::make_unique<RecordingDevice>();
  RecordingDevice& d = *device;
  detail::state().device.device = std::move(device);
  detail::state().device.scale = 1.f;
  detail::giveFirstUseValues();
  detail::state().core.level = 1;
  return d;
}

}  // namespace miralt::testing
