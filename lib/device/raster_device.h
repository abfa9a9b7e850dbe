#pragma once
// The raster outputs: a pixel buffer in memory, written at the end as a TIFF, raw image,
// PNG, PPM, BMP or GIF file, or kept in memory only ("VIRT").
#include <memory>
#include <string>

#include "device/pixel_device.h"
#include "device/platform/raster_buffer.h"

namespace miralt::detail {

// Writes the buffer as the plot file of raster kind `kind` (QQRFIL) under the plot-file
// name, settled first. False after a warning.
bool writePlotRaster(const RasterBuffer& buffer, int kind);

class RasterDevice : public PixelDevice {
 public:
  explicit RasterDevice(int code) : code_(code) {}
  ~RasterDevice() override { drawOn(nullptr); }

  bool start() override;
  bool finish() override;

 private:
  int code_;
  std::unique_ptr<RasterBuffer> buffer_;
};

}  // namespace miralt::detail
