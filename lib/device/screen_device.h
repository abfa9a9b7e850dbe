#pragma once
// The screen outputs: a window on the X display showing the page. Without a display the
// page goes to a PNG file instead, and the program carries on.
#include <vector>

#include "device/device.h"

namespace miralt::detail {

class ScreenDevice : public Device {
 public:
  explicit ScreenDevice(int code) : code_(code) {}

  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  void colourTable(const int* table, int n) override;
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  bool symbol(std::span<const SymbolPart> parts, float x, float y, float half) override;
  void clip(int x1, int y1, int x2, int y2, bool on) override;
  void erase() override;
  void flush() override;
  void newPage() override;
  bool finish() override;
  RasterBuffer* raster() override;

 private:
  int code_;
  bool shown_ = false;  // false: no display, the page becomes a PNG file
  std::vector<int> polygonX_, polygonY_;
};

}  // namespace miralt::detail
