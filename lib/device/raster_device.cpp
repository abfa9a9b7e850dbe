#include "device/raster_device.h"

#include <algorithm>
#include <string>

#include "core/file_names.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/platform/raster_files.h"
#include "device/window_scale.h"

namespace miralt::detail {

bool RasterDevice::start() {
  DeviceState& device = state().device;
  const PageState& page = state().page;
  const RunSettings& run = state().run;
  const int depth = pageDepth(code_ == 605 || run.trueColour ? 24 : 8);
  device.colourDepth = std::min(depth, 24);
  // An own pixel size holds the whole page; otherwise the buffer is the window's.
  const bool own = run.pixelWidth > 0;
  int status = 0;
  buffer_ = RasterBuffer::qqvini(own ? run.pixelWidth : page.windowWidth,
                                 own ? run.pixelHeight : page.windowHeight, depth, status);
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
  // Only PNG keeps a transparent page.
  if (buffer_->smooth() && run.transparentPage && code_ == 604) buffer_->makePageTransparent();
  buffer_->givePageColour(state().core.effectiveScreenMode == 2);
  drawOn(buffer_.get());
  return true;
}

bool RasterDevice::finish() {
  if (code_ == 603) return false;  // the buffer stays in memory
  drawOn(nullptr);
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
