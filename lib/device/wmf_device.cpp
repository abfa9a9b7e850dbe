/*
 * Writes the plot as a Windows metafile through the device library's Metafile object, turning plot
 * coordinates into twips with the scale that start stores in the device state. start must run
 * first, since draw, colour, fillBox and fillPolygon use that scale and the pen width it sets.
 */
#include "device/wmf_device.h"

#include "core/state.h"
#include "core/warnings.h"
#include "device/pixel_mapping.h"
#include "device/plot_stream.h"

namespace miralt::detail {

bool WmfDevice::start() {
  DeviceState& device = state().device;
  const PageState& page = state().page;
  device.colourDepth = 24;
  // 1440 twips per inch over 254 plot units per inch, times the page scale.
  device.scale = page.scale * 1440.f / 254.f;
  // Lines a quarter of a millimetre wide, as the wide-line passes of the library expect.
  penWidth_ = toDevice(device.scale, 2.5f);
  const float nxp = static_cast<float>(page.nxp), nyp = static_cast<float>(page.nyp);
  OutputStream out = createPlotStream(device.plotFileName);
  // Taken before out is moved into the metafile, so the warning can still name the cause.
  const std::string failure = out.failure();
  if (!metafile_.qqwmf1b(std::move(out), toDevice(device.scale, nxp),
                         toDevice(device.scale, nyp))) {
    warnFileError(device.plotFileName, failure);
    return false;
  }
  return true;
}

void WmfDevice::draw(float x, float y, int pen) {
  const float s = state().device.scale;
  metafile_.qqwmf4(toDevice(s, x), toDevice(s, y), pen);
}

void WmfDevice::colour(int /*value*/, int /*index*/, Rgb rgb) {
  metafile_.qqwmf31(rgb.r, rgb.g, rgb.b, penWidth_);
}

bool WmfDevice::fillBox(int x, int y, int w, int h, int /*value*/, Rgb rgb) {
  int dx, dy, dw, dh;
  toDeviceBox(state().device.scale, x, y, w, h, dx, dy, dw, dh);
  metafile_.qqwmf5(dx, dy, dw, dh, rgb.r, rgb.g, rgb.b);
  return true;
}

bool WmfDevice::fillPolygon(const float* x, const float* y, int n) {
  const float s = state().device.scale;
  metafile_.qqwmf6(n, 0, 1);
  for (int i = 0; i < n; ++i) metafile_.qqwmf6(toDevice(s, x[i]), toDevice(s, y[i]), 2);
  metafile_.qqwmf6(0, 0, 9);
  return true;
}

Ending WmfDevice::finish() { return Ending::ofFile(metafile_.qqwmf2()); }

}  // namespace miralt::detail
