#include "device/pixel_device.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/state.h"
#include "device/pixel_mapping.h"
#include "device/platform/raster_buffer.h"
#include "device/window_scale.h"

namespace miralt::detail {

namespace {

// A plot coordinate as a smooth pixel position: the exact mode's pixel (i, j) is the
// square around (i + 0.5, j + 0.5).
double toPixel(float scale, float v) { return static_cast<double>(scale) * v + 0.5; }

}  // namespace

int pageDepth(int exactDepth) { return state().run.smoothRaster ? 32 : exactDepth; }

void PixelDevice::drawOn(RasterBuffer* page) {
  painter_.reset();
  page_ = page;
  if (page && page->smooth()) painter_ = std::make_unique<SmoothPainter>(*page);
  // The thinnest line is a pixel of the window's raster of this page, so that it keeps its
  // width on paper at every pixel size.
  const PageState& p = state().page;
  thinWidth_ = 1.f / windowScale(p.windowWidth, p.windowHeight);
}

StrokeStyle PixelDevice::strokeStyle() const {
  const LineState& l = state().line;
  StrokeStyle s;
  const float units = std::max(static_cast<float>(width_), thinWidth_);
  s.width = static_cast<double>(units) * state().device.scale;
  // Thin lines and the strokes of text have the round ends of a pen.
  if (static_cast<float>(width_) > thinWidth_ && !l.roundEnds) {
    s.cap = l.capMode == 1 ? LineCap::Round : l.capMode == 2 ? LineCap::Square : LineCap::Butt;
    s.roundJoin = false;
    s.mitreLimit = 2.0 * l.mitreLimit;
  }
  return s;
}

void PixelDevice::draw(float x, float y, int pen) {
  const float s = state().device.scale;
  if (!painter_) {
    page_->qqvdrw(toDevice(s, x), toDevice(s, y), pen);
  } else if (pen == 2) {
    painter_->lineTo(toPixel(s, x), toPixel(s, y));
  } else if (pen == 3) {
    painter_->style(strokeStyle());
    painter_->moveTo(toPixel(s, x), toPixel(s, y));
  }
}

void PixelDevice::polyline(std::span<const float> x, std::span<const float> y, bool continues) {
  if (painter_) return Device::polyline(x, y, continues);
  const float s = state().device.scale;
  int penX = 0, penY = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const int px = toDevice(s, x[i]), py = toDevice(s, y[i]);
    // A draw from a drawn pixel to itself sets that pixel again: a dense curve skips it.
    if ((i > 1 || (i == 1 && continues)) && px == penX && py == penY) continue;
    page_->qqvdrw(px, py, i == 0 && !continues ? 3 : 2);
    penX = px, penY = py;
  }
}

void PixelDevice::colour(int value, int /*index*/, Rgb rgb) {
  colourValue_ = value;
  if (painter_) {
    painter_->colour(rgb.r, rgb.g, rgb.b);
  } else {
    page_->qqvclr(value);
  }
}

void PixelDevice::colourTable(const int* table, int n) { page_->qqvvlt(table, n); }

void PixelDevice::lineWidth(int width) {
  if (!painter_) return;
  width_ = width;
}

bool PixelDevice::fillBox(int x, int y, int w, int h, int value, Rgb rgb) {
  const float s = state().device.scale;
  if (painter_) {
    painter_->fillBox(toPixel(s, x), toPixel(s, y), toPixel(s, x + w), toPixel(s, y + h), rgb.r,
                      rgb.g, rgb.b);
    return true;
  }
  int dx, dy, dw, dh;
  toDeviceBox(s, x, y, w, h, dx, dy, dw, dh);
  page_->qqvfll(dx, dy, dw, dh, value);
  return true;
}

bool PixelDevice::fillPolygon(const float* x, const float* y, int n) {
  const float s = state().device.scale;
  if (painter_) {
    polygonXY_.resize(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) polygonXY_[2 * i] = toPixel(s, x[i]), polygonXY_[2 * i + 1] = toPixel(s, y[i]);
    painter_->fillPolygon(polygonXY_.data(), n);
    return true;
  }
  toDevice(s, x, y, n, polygonX_, polygonY_);
  page_->qqvpol(polygonX_.data(), polygonY_.data(), n);
  return true;
}

bool PixelDevice::symbol(std::span<const SymbolPart> parts, float x, float y, float half) {
  if (painter_) return false;
  const float s = state().device.scale;
  symbolInPixels(
      parts, toDevice(s, x), toDevice(s, y), s * half,
      [&](int px, int py) { page_->qqvlin(px, py, px, py); },
      [&](int row, int x1, int x2) { page_->qqvhln(x1, x2, row); });
  return true;
}

bool PixelDevice::text(const TextRun& run) {
  const float s = state().device.scale;
  const float rad = run.angle * std::numbers::pi_v<float> / 180.f;
  const float tx = run.x + 100.f * std::cos(rad), ty = run.y - 100.f * std::sin(rad);
  const TextPlace at{static_cast<double>(s) * run.size, toPixel(s, run.x), toPixel(s, run.y),
                     toPixel(s, tx), toPixel(s, ty)};
  _cairo_font_face* face = fonts_.face(run.font->file, run.font->index);
  if (painter_) {
    painter_->text(face, run.utf8, at);
    return true;
  }
  // Whole pixels in the current colour, as the exact lines are drawn.
  textSpans(face, run.utf8, at, page_->width(), page_->height(), spans_);
  for (const PixelSpan& p : spans_) page_->qqvfll(p.x1, p.y, p.x2 - p.x1 + 1, 1, colourValue_);
  return true;
}

void PixelDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  const float s = state().device.scale;
  if (!painter_) {
    page_->qqvclp(toDevice(s, x1), toDevice(s, y1), toDevice(s, x2), toDevice(s, y2), on);
  } else if (!on) {
    painter_->unclip();
  } else {
    // Half a pixel beyond the edges, as the exact mode keeps the edge pixels.
    const double ax = toPixel(s, std::min(x1, x2)), bx = toPixel(s, std::max(x1, x2));
    const double ay = toPixel(s, std::min(y1, y2)), by = toPixel(s, std::max(y1, y2));
    painter_->clip(ax - 0.5, ay - 0.5, bx + 0.5, by + 0.5);
  }
}

void PixelDevice::erase() {
  if (painter_) {
    painter_->erase();
  } else {
    page_->qqvers();
  }
}

bool PixelDevice::paintedWhole() const { return !painter_ && page_ && page_->clipFilled(); }

RasterBuffer* PixelDevice::raster() {
  if (painter_) painter_->settle();
  return page_;
}

}  // namespace miralt::detail
