// The image mode: IMGINI prepares pixel access, IMGFIN ends it and embeds the pixels of
// PostScript and PDF output into the plot file.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/allocation.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/platform/raster_buffer.h"
#include "image/image.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// How the image routines reach the pixels of the current output.
ImageAccess imageAccess() {
  const Output* out = state().device.output;
  return out ? out->images : ImageAccess::None;
}

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The part of the buffer that IMGFIN embeds; empty when there is nothing to embed.
PixelRect embeddedRect(const ImageState& im, const RasterBuffer& b) {
  PixelRect r{0, 0, b.width(), b.height()};
  if (im.crop != 0) {
    if (!b.qqvcrp(r.x, r.y, r.w, r.h)) return {};
  } else if (im.boxOn != 0) {
    const int x1 = std::max(im.boxX, 0), y1 = std::max(im.boxY, 0);
    const int x2 = std::min(im.boxX + im.boxWidth, b.width());
    const int y2 = std::min(im.boxY + im.boxHeight, b.height());
    if (x2 <= x1 || y2 <= y1) return {};
    r = {x1, y1, x2 - x1, y2 - y1};
  }
  return r;
}

// Embeds the rectangle of the buffer into the PostScript or PDF plot file.
void embedPixels(const RasterBuffer& b, const PixelRect& r) {
  std::vector<std::uint8_t> rgb;
  if (!resizeOrWarn(rgb, static_cast<std::size_t>(r.w) * r.h * 3)) return;
  b.qqvrdr(rgb.data(), r.x, r.y, r.w, r.h, 1);
  // The buffer covers the page: pixel positions become plot coordinates.
  const PageState& p = state().page;
  const float fx = static_cast<float>(p.nxp) / b.width(), fy = static_cast<float>(p.nyp) / b.height();
  const float x = r.x * fx, y = r.y * fy, w = r.w * fx, h = r.h * fy;
  if (Device* device = state().device.device.get())
    device->image(rgb.data(), r.w, r.h, x, y, w, h, state().image.transparency != -1);
}

}  // namespace

void endImageMode() {
  State& s = state();
  QQSTRK();
  const ImageAccess access = imageAccess();
  if (access == ImageAccess::Direct && s.device.device) s.device.device->flush();
  if (access == ImageAccess::Embedded && s.image.buffer) {
    const PixelRect r = embeddedRect(s.image, *s.image.buffer);
    if (r.w > 0 && r.h > 0) embedPixels(*s.image.buffer, r);
    s.image.buffer.reset();
  }
  s.image.mode = 0;
}

}  // namespace miralt::detail

namespace miralt {

void IMGINI() {
  using namespace detail;
  CHKINI("IMGINI");
  State& s = state();
  if (s.image.mode != 0) {
    WARNIN(54);
    return;
  }
  const ImageAccess access = imageAccess();
  if (access == ImageAccess::None) {
    WARNIN(40);
    return;
  }
  QQSTRK();
  if (access == ImageAccess::Embedded) {
    int status = 0;
    auto buffer = RasterBuffer::qqvini(s.page.windowWidth, s.page.windowHeight, 24, status);
    if (status != 0 || !buffer) {
      WARNIN(53);
      return;
    }
    buffer->qqvvlt(s.colour.table.data(), static_cast<int>(s.colour.table.size()));
    buffer->qqvers();  // untouched pixels show the page colour of the table
    s.image.buffer = std::move(buffer);
  } else if (imagePixels() == nullptr) {
    WARNIN(40);
    return;
  }
  s.image.mode = 1;
}

void IMGFIN() {
  using namespace detail;
  CHKINI("IMGFIN");
  if (state().image.mode == 0) {
    WARNIN(55);
    return;
  }
  endImageMode();
}

}  // namespace miralt
