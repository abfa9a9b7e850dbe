#include "device/screen_device.h"

#include <string>

#include "core/file_names.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/pixel_mapping.h"
#include "device/platform/environment.h"
#include "device/platform/window.h"
#include "device/raster_device.h"
#include "device/window_scale.h"

namespace miralt::detail {

bool ScreenDevice::start() {
  const PageState& page = state().page;
  DeviceState& device = state().device;
  device.plotFileUnit = 15;
  device.colourDepth = 8;
  int w = 0, h = 0;
  // The library treats the screen as indexed, but its pixels keep explicit colours exactly,
  // as a true-colour display shows them.
  const WindowStatus status = qqwini(state().run.windowMode, page.windowX, page.windowY, page.windowWidth,
                                     page.windowHeight, 24, state().core.effectiveScreenMode, w, h);
  if (status == WindowStatus::NoMemory) {
    WARNIN(53);
    return false;
  }
  device.scale = code_ < 51 ? 1.f : windowScale(w, h);
  shown_ = status == WindowStatus::Shown;
  if (shown_) return true;

  std::string name = device.plotFileNameGiven ? std::string(trimmed(device.plotFileName)) : "MIRALT.PNG";
  if (const int settled = settleFileName(name, state().core.fileMode); settled != 0) {
    WARNIN(settled);
    qqwfin();
    return false;
  }
  device.plotFileName = name;
  qqwmsg(" <<<< No X display: the page is written to the file " + name);
  return true;
}

void ScreenDevice::draw(float x, float y, int pen) {
  const float s = state().device.scale;
  qqwdrw(toDevice(s, x), toDevice(s, y), pen);
}

void ScreenDevice::colour(int value, int /*index*/, Rgb /*rgb*/) { qqwclr(value); }

void ScreenDevice::colourTable(const int* table, int n) { qqwvlt(table, n); }

bool ScreenDevice::fillBox(int x, int y, int w, int h, int value, Rgb /*rgb*/) {
  int dx, dy, dw, dh;
  toDeviceBox(state().device.scale, x, y, w, h, dx, dy, dw, dh);
  qqwfll(dx, dy, dw, dh, value);
  return true;
}

bool ScreenDevice::fillPolygon(const float* x, const float* y, int n) {
  toDevice(state().device.scale, x, y, n, polygonX_, polygonY_);
  qqwpol2(polygonX_.data(), polygonY_.data(), n);
  return true;
}

bool ScreenDevice::symbol(std::span<const SymbolPart> parts, float x, float y, float half) {
  const float s = state().device.scale;
  symbolInPixels(
      parts, toDevice(s, x), toDevice(s, y), s * half,
      [&](int px, int py) {
        qqwdrw(px, py, 3);
        qqwdrw(px, py, 2);
      },
      [&](const int* px, const int* py, int n) { qqwpol2(px, py, n); });
  return true;
}

void ScreenDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  const float s = state().device.scale;
  qqwclp(toDevice(s, x1), toDevice(s, y1), toDevice(s, x2), toDevice(s, y2), on);
}

void ScreenDevice::erase() { qqwers(); }

void ScreenDevice::flush() { qqwsbf(); }

void ScreenDevice::newPage() { qqwnnp(); }

bool ScreenDevice::finish() {
  const bool written = !shown_ && qqwraster() && writePlotRaster(*qqwraster(), 4);
  qqwfin();
  return written;
}

RasterBuffer* ScreenDevice::raster() { return qqwraster(); }

}  // namespace miralt::detail
