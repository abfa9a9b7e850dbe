// The image mode: IMGINI prepares pixel access, IMGFIN ends it and embeds the pixels of
// PostScript and PDF output into the plot file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/fixed_format.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/platform/raster_buffer.h"
#include "device/primitives.h"
#include "image/image.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

enum class Output { Screen, Document, Raster, Other };

Output outputKind(int code) {
  if (code >= 1 && code <= 100) return Output::Screen;
  if (code >= 501 && code <= 600) return Output::Document;
  if (code >= 601 && code <= 700) return Output::Raster;
  return Output::Other;
}

constexpr int kPdfCode = 511;
constexpr double kPointsPerUnit = 0.1417322;  // PostScript points per device unit (72/508)

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The part of the buffer that IMGFIN embeds: a given rectangle, else the box of the drawn
// pixels, else (when asked for) the whole page; empty when there is nothing to embed.
PixelRect embeddedRect(const ImageState& im, const RasterBuffer& b) {
  PixelRect r{0, 0, b.width(), b.height()};
  if (im.boxOn != 0) {
    using Wide = long long;  // a box reaching past INT_MAX is cut, not wrapped
    const int x1 = std::max(im.boxX, 0), y1 = std::max(im.boxY, 0);
    const int x2 = static_cast<int>(std::min<Wide>(Wide{im.boxX} + im.boxWidth, b.width()));
    const int y2 = static_cast<int>(std::min<Wide>(Wide{im.boxY} + im.boxHeight, b.height()));
    if (x2 <= x1 || y2 <= y1) return {};
    r = {x1, y1, x2 - x1, y2 - y1};
  } else if (im.crop != 0) {
    if (!b.qqvcrp(r.x, r.y, r.w, r.h)) return {};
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
  Device* device = state().device.device.get();
  if (state().core.deviceCode == kPdfCode) {
    if (device != nullptr) device->image(rgb.data(), r.w, r.h, x, y, w, h, state().image.transparency != -1);
  } else {
    if (device != nullptr) device->draw(0.f, 0.f, 999);
    writePostScriptImage(rgb.data(), r.w, r.h, x, y, w, h);
  }
}

}  // namespace

void writePostScriptImage(const std::uint8_t* rgb, int w, int h, float x, float y, float width,
                          float height) {
  const State& s = state();
  const double k = s.device.scale * kPointsPerUnit;
  // The writer turns a landscape page: plot x runs up the sheet, plot y to the right.
  const bool rotated = s.page.nxp > s.page.nyp;
  const double tx = rotated ? (y + height) * k : x * k;
  const double ty = rotated ? x * k : (s.page.nyp - y - height) * k;

  std::string item;
  QPSBUF("/DeviceRGB setcolorspace ");
  item = "gsave ";
  appendF(item, tx, 10, 3);
  item += ' ';
  appendF(item, ty, 10, 3);
  item += " translate ";
  QPSBUF(item);
  if (rotated) QPSBUF("90 rotate ");
  item.clear();
  appendF(item, width * k, 10, 3);
  item += ' ';
  appendF(item, height * k, 10, 3);
  item += " scale ";
  QPSBUF(item);
  QPSBUF("<< ");
  if (s.image.transparency != -1) {
    QPSBUF("/ImageType 4 ");
    QPSBUF("/MaskColor [255 255 255] ");
  } else {
    QPSBUF("/ImageType 1 ");
  }
  item = "/Width ";
  appendI(item, w, 8);
  QPSBUF(item);
  item = "/Height ";
  appendI(item, h, 8);
  QPSBUF(item);
  QPSBUF("/BitsPerComponent 8 ");
  QPSBUF("/Decode [0 1 0 1 0 1] ");
  item = "/ImageMatrix [";
  appendI(item, w, 8);
  item += " 0 0 ";
  appendI(item, -h, 8);
  item += " 0 ";
  appendI(item, h, 8);
  item += "] ";
  QPSBUF(item);
  QPSBUF("/DataSource currentfile /ASCIIHexDecode filter ");
  QPSBUF(">> image ");
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::size_t n = static_cast<std::size_t>(w) * h * 3;
  for (std::size_t i = 0; i < n; ++i) {
    const char pair[2] = {kDigits[rgb[i] >> 4], kDigits[rgb[i] & 15]};
    QPSBUF(std::string_view(pair, 2));
  }
  QPSBUF("> grestore ");
}

void endImageMode() {
  State& s = state();
  QQSTRK();
  const Output kind = outputKind(s.core.deviceCode);
  if (kind == Output::Screen && s.device.device) s.device.device->flush();
  if (kind == Output::Document && s.image.buffer) {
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
  const Output kind = outputKind(s.core.deviceCode);
  if (kind == Output::Other) {
    WARNIN(40);
    return;
  }
  QQSTRK();
  if (kind == Output::Document) {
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
