#include "device/raster_device.h"

#include <algorithm>
#include <string>

#include "core/file_names.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/pixel_mapping.h"
#include "device/platform/raster_files.h"
#include "device/window_scale.h"

namespace miralt::detail {

bool RasterDevice::start() {
  DeviceState& device = state().device;
  const PageState& page = state().page;
  device.colourDepth = code_ == 605 || device.trueColour ? 24 : 8;
  int status = 0;
  buffer_ = RasterBuffer::qqvini(page.windowWidth, page.windowHeight, device.colourDepth, status);
  if (status != 0) {
    WARNIN(53);
    return false;
  }
  device.scale = windowScale(buffer_->width(), buffer_->height());
  givePageColour(*buffer_);
  return true;
}

void RasterDevice::draw(float x, float y, int pen) {
  if (pen != 2 && pen != 3) return;
  const float s = state().device.scale;
  const int ix = toDevice(s, x), iy = toDevice(s, y);
  if (pen == 2) buffer_->qqvlin(lastX_, lastY_, ix, iy);
  lastX_ = ix, lastY_ = iy;
}

void RasterDevice::colour(int value, int /*index*/, Rgb /*rgb*/) { buffer_->qqvclr(value); }

void RasterDevice::colourTable(const int* table, int n) { buffer_->qqvvlt(table, n); }

bool RasterDevice::fillBox(int x, int y, int w, int h, int value, Rgb /*rgb*/) {
  if (w <= 0 || h <= 0) return true;
  // Corners are mapped, not sizes, so neighbouring boxes meet without gaps; a box never
  // vanishes below one pixel.
  const float s = state().device.scale;
  const int x1 = toDevice(s, static_cast<float>(x)), y1 = toDevice(s, static_cast<float>(y));
  const int x2 = toDevice(s, static_cast<float>(x + w)), y2 = toDevice(s, static_cast<float>(y + h));
  buffer_->qqvfll(x1, y1, std::max(x2 - x1, 1), std::max(y2 - y1, 1), value);
  return true;
}

bool RasterDevice::fillPolygon(const float* x, const float* y, int n) {
  toDevice(state().device.scale, x, y, n, polygonX_, polygonY_);
  buffer_->qqvpol(polygonX_.data(), polygonY_.data(), n);
  return true;
}

void RasterDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  const float s = state().device.scale;
  buffer_->qqvclp(toDevice(s, static_cast<float>(x1)), toDevice(s, static_cast<float>(y1)),
                  toDevice(s, static_cast<float>(x2)), toDevice(s, static_cast<float>(y2)), on);
}

void RasterDevice::erase() { buffer_->qqvers(); }

bool RasterDevice::finish() {
  if (code_ == 603) return false;  // the buffer stays in memory
  DeviceState& device = state().device;
  std::string name = device.plotFileName;
  const int status = settleFileName(name, state().core.fileMode);
  bool written = false;
  if (status != 0) {
    WARNIN(status);
  } else if (QQRFIL(*buffer_, code_ - 600, name) != 0) {
    WARNIN(36);
  } else {
    device.plotFileName = name;
    written = true;
  }
  buffer_.reset();
  return written;
}

}  // namespace miralt::detail
