/*
 * Draws the plot as one PDF page through a PdfDocument. start sizes the sheet and opens the file.
 * Each drawing call maps plot points to sheet points with toSheet and hands them to the document's
 * qqpdf calls, and finish writes the document and reports its ending. The current colour is kept
 * so that a box fill in its own colour can restore it.
 */
#include "device/pdf_device.h"

#include <cmath>
#include <numbers>

#include "core/state.h"
#include "core/warnings.h"
#include "device/plot_stream.h"

namespace miralt::detail {

bool PdfDevice::start() {
  DeviceState& device = state().device;
  const PageState& page = state().page;
  device.colourDepth = 24;
  // Plot units to points; a landscape page is drawn on its side of a portrait sheet.
  device.scale = page.scale * 72.f / 254.f;
  const bool turned = page.nxp > page.nyp;
  const double w = static_cast<double>(device.scale) * (turned ? page.nyp : page.nxp);
  const double h = static_cast<double>(device.scale) * (turned ? page.nxp : page.nyp);
  const std::string failure = document_.qqpdf1(createPlotStream(device.plotFileName), w, h, turned);
  // qqpdf1 reports failure as a non-empty message; start then warns with the file name and returns
  // false.
  if (!failure.empty()) warnFileError(device.plotFileName, failure);
  return failure.empty();
}

void PdfDevice::toSheet(float x, float y, double& px, double& py) const {
  const float s = state().device.scale;
  const PageState& page = state().page;
  // Turned: plot x runs up the sheet and plot y runs to the right. Upright: y is flipped, since
  // plot y grows downward and PDF y upward, so y = 0 lands at the top, s * nyp.
  if (page.nxp > page.nyp) {
    px = s * y, py = s * x;
  } else {
    px = s * x, py = s * (static_cast<float>(page.nyp) - y);
  }
}

void PdfDevice::draw(float x, float y, int pen) {
  if (pen == kPdfWidth) {  // a width, not a point
    document_.qqpdf2(state().device.scale * x, 0.0, pen);
    return;
  }
  double px, py;
  toSheet(x, y, px, py);
  document_.qqpdf2(px, py, pen);
}

void PdfDevice::colour(int /*value*/, int /*index*/, Rgb rgb) {
  current_ = rgb;
  document_.qqpdf3(rgb.r, rgb.g, rgb.b, 0);
  document_.qqpdf3(rgb.r, rgb.g, rgb.b, 1);
}

bool PdfDevice::fillBox(int x, int y, int w, int h, int /*value*/, Rgb rgb) {
  double x1, y1, x2, y2;
  toSheet(static_cast<float>(x), static_cast<float>(y), x1, y1);
  toSheet(static_cast<float>(x + w), static_cast<float>(y + h), x2, y2);
  document_.qqpdf3(rgb.r, rgb.g, rgb.b, 1);
  document_.qqpdf4(x1, y1, x2, y2);
  // Later polygon fills keep the current colour.
  document_.qqpdf3(current_.r, current_.g, current_.b, 1);
  return true;
}

bool PdfDevice::fillPolygon(const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) draw(x[i], y[i], i == 0 ? kPdfMove : kPdfDraw);
  document_.qqpdf2(0.0, 0.0, kPdfFill);
  return true;
}

void PdfDevice::image(const std::uint8_t* rgb, int w, int h, float x, float y, float width,
                      float height, bool maskWhite) {
  double x1, y1, x2, y2;
  toSheet(x, y, x1, y1);
  toSheet(x + width, y + height, x2, y2);
  document_.qqpdf7(rgb, w, h, x1, y1, x2, y2, maskWhite);
}

void PdfDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  if (on) {
    draw(static_cast<float>(x1), static_cast<float>(y1), kPdfClipFrom);
    draw(static_cast<float>(x2), static_cast<float>(y2), kPdfClipTo);
  }
  // Turning clipping off sends kPdfClip with no corner points before it.
  document_.qqpdf2(0.0, 0.0, kPdfClip);
}

bool PdfDevice::text(const TextRun& run) {
  double x, y, tx, ty;
  toSheet(run.x, run.y, x, y);
  const float rad = run.angle * std::numbers::pi_v<float> / 180.f;
  toSheet(run.x + 100.f * std::cos(rad), run.y - 100.f * std::sin(rad), tx, ty);
  document_.qqpdf8(run.utf8, run.font->file, run.font->index, state().device.scale * run.size, x,
                   y, tx, ty);
  return true;
}

Ending PdfDevice::finish() { return Ending::ofFile(document_.qqpdf9()); }

}  // namespace miralt::detail
