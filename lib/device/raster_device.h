#pragma once
// The raster outputs: a pixel buffer in memory, written at the end as a TIFF, raw image,
// PNG, PPM, BMP or GIF file, or kept in memory only ("VIRT").
#include <memory>
#include <string>
#include <vector>

#include "device/device.h"
#include "device/platform/raster_buffer.h"

namespace miralt::detail {

// Writes the buffer as the plot file of raster kind `kind` (QQRFIL) under the plot-file
// name, settled first. False after a warning.
bool writePlotRaster(const RasterBuffer& buffer, int kind);

class RasterDevice : public Device {
 public:
  explicit RasterDevice(int code) : code_(code) {}

  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  void colourTable(const int* table, int n) override;
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  bool symbol(std::span<const SymbolPart> parts, float x, float y, float half) override;
  void clip(int x1, int y1, int x2, int y2, bool on) override;
  void erase() override;
  bool finish() override;
  RasterBuffer* raster() override { return buffer_.get(); }

 private:
  int code_;
  std::unique_ptr<RasterBuffer> buffer_;
  std::vector<int> polygonX_, polygonY_;
};

}  // namespace miralt::detail
