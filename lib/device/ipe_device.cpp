/*
 * Writes an Ipe XML document: a header with a page-sized layout, then one path element per
 * polyline, filled boxes and polygons, and the closing page and ipe tags. Coordinates are scaled
 * into points and flipped in y by toIpe, then gathered in path_. QQIPE2 routes each pen mode: a
 * move or an end writes the gathered path in the current colour and pen. A colour change, a width
 * change or a fill first ends the pending path, so the change applies only to later drawing.
 * finish alone closes the document.
 */
#include "device/ipe_device.h"

#include <algorithm>

#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/state.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// F12.d with every blank removed.
void appendNumber(std::string& out, float v, int d) { appendFStripped(out, v, 12, d); }

// Numbers are written without blanks, as Ipe reads space-separated values.
std::string number(float v, int d) {
  std::string s;
  appendNumber(s, v, d);
  return s;
}

// The pen of a line of the given width in plot units, thin lines being 2.5 units wide.
float pen(float width, float s) { return std::max(width, 2.5f) * s / state().line.resolution; }

}  // namespace

bool IpeDevice::start() {
  State& st = state();
  st.device.colourDepth = 24;
  // The device scale turns plot coordinates into Ipe's units; toIpe and the layout size both use
  // s_.
  st.device.scale = s_ = st.page.scale * 72.f / 254.f;
  out_ = &st.device.records;
  nxp_ = st.page.nxp;
  nyp_ = st.page.nyp;
  QQIPE2(0.f, 0.f, 1);
  return true;
}

void IpeDevice::toIpe(float x, float y, float& ix, float& iy) const {
  ix = s_ * x;
  // The y axis is flipped, so plot y = 0 becomes the top of the page.
  iy = s_ * (static_cast<float>(nyp_) - y);
}

void IpeDevice::draw(float x, float y, int pen) {
  float ix = 0.f, iy = 0.f;
  toIpe(x, y, ix, iy);
  // Only the writer's own calls reach its header and closing codes.
  QQIPE2(ix, iy, pen == 2 ? 2 : pen == 999 ? 9 : 3);
}

void IpeDevice::polyline(std::span<const float> x, std::span<const float> y, bool continues) {
  const auto map = [this](float px, float py, float& ix, float& iy) { toIpe(px, py, ix, iy); };
  path_.add(x, y, continues, map, [this] { writePath(); });
}

void IpeDevice::writeHeader() {
  float version = 0.f;
  GETVER(version);
  std::string date, time;
  DATTIM(date, time);
  const std::string stamp = dateStamp(date, time);
  RecordBuffer& out = *out_;
  out.writeLine(R"(<?xml version="1.0"?>)");
  out.writeLine(R"(<!DOCTYPE ipe SYSTEM "ipe.dtd">)");
  // The version is written as F4.1 in the creator attribute.
  out.writeLine(R"(<ipe version="70010" creator="Miralt )" + fieldF(version, 4, 1) + R"(">)");
  out.writeLine(R"(<info created="D:)" + stamp + R"(" modified="D:)" + stamp + R"("/>)");
  out.writeLine(R"(<preamble>\usepackage{times,graphicx}</preamble>)");
  out.writeLine(R"(<ipestyle name="basic">)");
  // Without a layout Ipe puts the drawing on an A4 portrait sheet.
  const std::string size = number(s_ * static_cast<float>(nxp_), 1) + " " +
                           number(s_ * static_cast<float>(nyp_), 1);
  // Paper and frame are both set to the page size, so the drawing is not placed on a default
  // sheet.
  out.writeLine(R"(<layout paper=")" + size + R"(" origin="0 0" frame=")" + size + R"("/>)");
  out.writeLine("</ipestyle>");
  out.writeLine("<page>");
  out.writeLine(R"(<layer name="alpha"/>)");
  out.writeLine(R"(<view layers="alpha" active="alpha"/>)");
}

// Each colour part becomes a fraction of 1. 255 is written as "1" and 0 as "0"; others take three
// decimals, for example 128 gives 0.502.
std::string IpeDevice::QQIPEC(int r, int g, int b) {
  std::string text;
  for (int c : {r, g, b}) {
    if (!text.empty()) text += ' ';
    if (c == 255)
      text += '1';
    else if (c == 0)
      text += '0';
    else
      appendNumber(text, static_cast<float>(c) / 255.f, 3);
  }
  return text;
}

void IpeDevice::pointLine(float x, float y, char op) {
  line_.clear();
  appendNumber(line_, x, 1);
  line_ += ' ';
  appendNumber(line_, y, 1);
  line_ += ' ';
  line_ += op;
  out_->writeLine(line_);
}

void IpeDevice::writePath() {
  // A path of fewer than two points, such as a lone move, writes nothing.
  if (path_.size() < 2) return;
  out_->writeLine(R"(<path layer="alpha" stroke=")" + QQIPEC(colour_.r, colour_.g, colour_.b) +
                  R"(" pen=")" + number(pen_, 3) + R"(">)");
  for (int i = 0; i < path_.size(); ++i) pointLine(path_.x(i), path_.y(i), i == 0 ? 'm' : 'l');
  out_->writeLine("</path>");
}

void IpeDevice::QQIPE2(float x, float y, int mode) {
  if (mode == 1) {
    writeHeader();
    path_.reset();
    // The header starts with an empty path and the pen of a thin line.
    pen_ = pen(1.f, s_);
    return;
  }
  const auto write = [this] { writePath(); };
  if (mode == 2) return path_.lineTo(x, y, write);
  // Modes 6, 9 and 999 all end the pending path; any mode other than 2 starts a new one at (x, y).
  if (mode != 999 && mode != 6 && mode != 9) return path_.moveTo(x, y, write);
  writePath();
  if (mode == 999) {
    out_->writeLine("</page>");
    out_->writeLine("</ipe>");
    // Mode 999 closes the document and clears the path instead of ending it, so nothing gathered
    // later is written.
    path_.clear();
  } else {
    path_.end();
  }
}

void IpeDevice::QQIPE3(int r, int g, int b) {
  // The pending path is written before the colour changes, so it keeps its stroke colour.
  QQIPE2(0.f, 0.f, 9);
  colour_ = {r, g, b};
}

void IpeDevice::QQIPE4(float x1, float y1, float x2, float y2, int r, int g, int b) {
  const std::string c = QQIPEC(r, g, b);
  // Stroke and fill share the colour, so the box has no outline of another colour.
  out_->writeLine(R"(<path layer="alpha" stroke=")" + c + R"(" fill=")" + c + R"(">)");
  pointLine(x1, y1, 'm');
  pointLine(x1, y2, 'l');
  pointLine(x2, y2, 'l');
  pointLine(x2, y1, 'l');
  pointLine(x1, y1, 'l');
  out_->writeLine("</path>");
}

void IpeDevice::colour(int /*value*/, int /*index*/, Rgb rgb) { QQIPE3(rgb.r, rgb.g, rgb.b); }

void IpeDevice::lineWidth(int width) {
  // Wide lines come from the software strokes unless the output is asked to draw them.
  QQIPE2(0.f, 0.f, 9);
  // With hardware width off, the pen stays that of a thin line and the software strokes draw the
  // width.
  drawsWidth_ = state().line.hardwareWidth == 1;
  pen_ = pen(drawsWidth_ ? static_cast<float>(width) : 1.f, s_);
}

bool IpeDevice::fillBox(int x, int y, int w, int h, int /*value*/, Rgb rgb) {
  QQIPE2(0.f, 0.f, 9);  // lines drawn before the box stay beneath it
  float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
  toIpe(static_cast<float>(x), static_cast<float>(y), x1, y1);
  // The opposite corner is mapped too, so the flip in y may leave y2 above y1; the outline is
  // closed either way.
  toIpe(static_cast<float>(x + w), static_cast<float>(y + h), x2, y2);
  QQIPE4(x1, y1, x2, y2, rgb.r, rgb.g, rgb.b);
  return true;
}

bool IpeDevice::fillPolygon(const float* x, const float* y, int n) {
  QQIPE2(0.f, 0.f, 9);
  // Polygons are filled in the current colour, unlike boxes, which take the colour passed in.
  const std::string c = QQIPEC(colour_.r, colour_.g, colour_.b);
  out_->writeLine(R"(<path layer="alpha" stroke=")" + c + R"(" fill=")" + c + R"(" pen=")" +
                  number(pen_, 3) + R"(">)");
  for (int i = 0; i < n; ++i) {
    float ix = 0.f, iy = 0.f;
    toIpe(x[i], y[i], ix, iy);
    pointLine(ix, iy, i == 0 ? 'm' : 'l');
  }
  // A polygon whose last point already equals its first gets no repeated point.
  if (x[n - 1] != x[0] || y[n - 1] != y[0]) {  // the outline closes too
    float ix = 0.f, iy = 0.f;
    toIpe(x[0], y[0], ix, iy);
    pointLine(ix, iy, 'l');
  }
  out_->writeLine("</path>");
  return true;
}

Ending IpeDevice::finish() {
  // Mode 999 writes the last path and closes the page and document before the records are closed.
  QQIPE2(0.f, 0.f, 999);
  return Ending::ofFile(out_->close(true));
}

}  // namespace miralt::detail
