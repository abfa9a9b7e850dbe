#include "device/raster_device.h"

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
  const RunSettings& run = state().run;
  device.colourDepth = code_ == 605 || run.trueColour ? 24 : 8;
  // An own pixel size holds the whole page; otherwise the buffer is the window's.
  const bool own = run.pixelWidth > 0;
  int status = 0;
  buffer_ = RasterBuffer::qqvini(own ? run.pixelWidth : page.windowWidth,
                                 own ? run.pixelHeight : page.windowHeight, device.colourDepth,
                                 status);
  if (status != 0) {
    WARNIN(53);
    return false;
  }
  if (own) {
    device.scale = windowScale(buffer_->width(), buffer_->height(), true);
    // Lines as wide as on the window's buffer of the same page, in the finer pixels.
    const float coarse = windowScale(page.windowWidth, page.windowHeight);
    buffer_->setPen(static_cast<int>(device.scale / coarse + 0.5f));
  } else {
    device.scale = windowScale(buffer_->width(), buffer_->height());
  }
  buffer_->givePageColour(state().core.effectiveScreenMode == 2);
  return true;
}

void RasterDevice::draw(float x, float y, int pen) {
  const float s = state().device.scale;
  buffer_->qqvdrw(toDevice(s, x), toDevice(s, y), pen);
}

void RasterDevice::colour(int value, int /*index*/, Rgb /*rgb*/) { buffer_->qqvclr(value); }

void RasterDevice::colourTable(const int* table, int n) { buffer_->qqvvlt(table, n); }

bool RasterDevice::fillBox(int x, int y, int w, int h, int value, Rgb /*rgb*/) {
  int dx, dy, dw, dh;
  toDeviceBox(state().device.scale, x, y, w, h, dx, dy, dw, dh);
  buffer_->qqvfll(dx, dy, dw, dh, value);
  return true;
}

bool RasterDevice::fillPolygon(const float* x, const float* y, int n) {
  toDevice(state().device.scale, x, y, n, polygonX_, polygonY_);
  buffer_->qqvpol(polygonX_.data(), polygonY_.data(), n);
  return true;
}

bool RasterDevice::symbol(std::span<const SymbolPart> parts, float x, float y, float half) {
  const float s = state().device.scale;
  symbolInPixels(
      parts, toDevice(s, x), toDevice(s, y), s * half,
      [&](int px, int py) {
        buffer_->qqvlin(px, py, px, py);
      },
      [&](const int* px, const int* py, int n) { buffer_->qqvpol(px, py, n); });
  return true;
}

void RasterDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  const float s = state().device.scale;
  buffer_->qqvclp(toDevice(s, x1), toDevice(s, y1), toDevice(s, x2), toDevice(s, y2), on);
}

void RasterDevice::erase() { buffer_->qqvers(); }

bool RasterDevice::finish() {
  if (code_ == 603) return false;  // the buffer stays in memory
  const bool written = writePlotRaster(*buffer_, code_ - 600);
  buffer_.reset();
  return written;
}

bool writePlotRaster(const RasterBuffer& buffer, int kind) {
  std::string& name = state().device.plotFileName;
  std::string settled = name;
  if (const int status = settleFileName(settled, state().core.fileMode); status != 0) {
    WARNIN(status);
    return false;
  }
  if (QQRFIL(buffer, kind, settled) != 0) {
    WARNIN(36);
    return false;
  }
  name = settled;
  return true;
}

}  // namespace miralt::detail
