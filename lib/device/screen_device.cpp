/*
 * Shows the page in a window through the shared pixel drawing base. When no display is available
 * it keeps drawing into the window's raster and writes that raster as a plot file at finish. start
 * must succeed before any drawing, and finish always closes the window.
 */
#include "device/screen_device.h"

#include <string>

#include "core/file_names.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/platform/environment.h"
#include "device/raster_device.h"
#include "device/window_scale.h"

namespace miralt::detail {

bool ScreenDevice::start() {
  const PageState& page = state().page;
  DeviceState& device = state().device;
  // The library treats the exact screen as indexed, but its pixels keep explicit colours
  // exactly, as a true-colour display shows them.
  const int depth = pageDepth(24);
  device.colourDepth = depth == 32 ? 24 : 8;
  int w = 0, h = 0;
  const WindowStatus status =
      window_.qqwini(state().run.windowMode, page.windowX, page.windowY, page.windowWidth,
                     page.windowHeight, depth, state().core.effectiveScreenMode, w, h);
  if (status == WindowStatus::NoMemory) {
    WARNIN(53);
    return false;
  }
  device.scale = windowScale(w, h);
  drawOn(window_.qqwraster());
  shown_ = status == WindowStatus::Shown;
  if (shown_) return true;

  std::string name = device.requestedFileName.empty() ? "MIRALT.PNG" : device.requestedFileName;
  // On failure drawing is detached before the window is closed, so no later draw reaches its
  // raster.
  if (const int settled = settleFileName(name, state().core.fileMode); settled != 0) {
    WARNIN(settled);
    drawOn(nullptr);
    window_.qqwfin();
    return false;
  }
  device.plotFileName = name;
  qqwmsg(" <<<< No X display: the page is written to the file " + name);
  return true;
}

void ScreenDevice::flush() {
  raster();
  window_.qqwsbf();
}

void ScreenDevice::newPage() {
  // Erasing alone changes only the raster; flushing shows the cleared page in the window.
  erase();
  flush();
}

Ending ScreenDevice::finish() {
  RasterBuffer* page = raster();
  drawOn(nullptr);
  // Only the no-display case writes a file, as raster kind 4 under the settled plot-file name; a
  // shown window ends with a default Ending.
  const Ending ending = !shown_ && page ? writePlotRaster(*page, 4) : Ending{};
  window_.qqwfin(state().device.waitForWindow);
  return ending;
}

}  // namespace miralt::detail
