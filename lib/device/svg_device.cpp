/*
 * Writes the page as an SVG document through the shared record buffer. toSvg scales page
 * coordinates and turns them for a rotated page. Pen moves and draws collect in a bounded point
 * path, which writePoints turns into a line or polyline element. Strokes sit in groups whose
 * colour and width are fixed when the group opens, so a colour or width change first writes the
 * pending points and closes the group. start writes the header and page background, and finish
 * writes the trailer.
 */
#include "device/svg_device.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "core/characters.h"
#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/state.h"
#include "device/window_scale.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// F12.d with every blank removed.
void appendNumber(std::string& out, float v, int d) { appendFStripped(out, v, 12, d); }

// Every blank of the 10-character field is dropped, so only the digits and sign of the integer
// remain.
void appendInteger(std::string& out, int v) {
  char field[10];
  formatI(field, v, 10);
  for (char c : field)
    if (c != ' ') out += c;
}

// Character data and attribute values: markup characters and everything beyond ASCII as
// character references, which hold whatever the file's declared encoding.
void appendEscaped(std::string& out, std::string_view utf8) {
  // nextUtf8 advances i past each decoded character; controls below 32 also become references, so
  // a tab gives &#9; and é gives &#233;.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = nextUtf8(utf8, i);
    if (c == U'&') {
      out += "&amp;";
    } else if (c == U'<') {
      out += "&lt;";
    } else if (c == U'>') {
      out += "&gt;";
    } else if (c == U'"') {
      out += "&quot;";
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else if (c == 0xFFFE || c == 0xFFFF) {
      out += '?';  // no XML character
    } else {
      out += "&#";
      appendInteger(out, static_cast<int>(c));
      out += ';';
    }
  }
}

}  // namespace

bool SvgDevice::start() {
  State& st = state();
  const PageState& p = st.page;
  out_ = &st.device.records;
  rotated_ = p.rotated != 0;
  nxp_ = p.nxp;
  nyp_ = p.nyp;
  // The scale of a screen window of the window geometry's size; exchanging both the window
  // and the page extents for a turned page leaves it unchanged.
  const float ex = static_cast<float>(rotated_ ? nyp_ : nxp_);
  const float ey = static_cast<float>(rotated_ ? nxp_ : nyp_);
  const float f = windowScale(p.windowWidth, p.windowHeight);
  // Every SVG coordinate and the font size are multiplied by this one scale.
  st.device.scale = s_ = f;
  st.device.colourDepth = 24;

  // The header takes the canvas extents in SVG units; unless the screen mode is 2, a black
  // rectangle then covers the whole canvas.
  QQSVG2(s_ * ex, s_ * ey, 1);
  if (st.core.effectiveScreenMode != 2) QQSVG4(0.f, 0.f, s_ * ex, s_ * ey, 0, 0, 0);
  return true;
}

// On a turned page the page's y becomes the SVG x and x is counted back from nxp_: with nxp_ 2970
// and s_ 0.25, point (0, 100) maps to (25, 742.5).
void SvgDevice::toSvg(float x, float y, float& sx, float& sy) const {
  if (rotated_) {
    sx = s_ * y;
    sy = s_ * (static_cast<float>(nxp_) - x);
  } else {
    sx = s_ * x;
    sy = s_ * y;
  }
}

void SvgDevice::draw(float x, float y, int pen) {
  float sx = 0.f, sy = 0.f;
  toSvg(x, y, sx, sy);
  // Only the writer's own calls reach its header, width and trailer codes.
  QQSVG2(sx, sy, pen == 2 ? 2 : pen == 999 ? 9 : 3);
}

void SvgDevice::polyline(std::span<const float> x, std::span<const float> y, bool continues) {
  const auto map = [this](float px, float py, float& sx, float& sy) { toSvg(px, py, sx, sy); };
  path_.add(x, y, continues, map, [this] { writePoints(); });
}

// writeLine first writes any record still pending in the buffer, then line_ on its own; line_ is
// left empty for the next element.
void SvgDevice::emit() {
  out_->writeLine(line_);
  line_.clear();
}

void SvgDevice::writeHeader(float x, float y) {
  float version = 0.f;
  GETVER(version);
  std::string date, time;
  DATTIM(date, time);
  out_->writeLine(R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="no"?>)");
  out_->writeLine(R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 20010904//EN")");
  out_->writeLine(R"(  "http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd">)");
  out_->writeLine("<!-- Created by MIRALT (https://miralt.example.org)");
  line_ = "Version: ";
  appendF(line_, version, 4, 1);
  emit();
  out_->writeLine("Date   : " + date + " " + time);
  out_->writeLine("-->");
  line_ = "<svg width=\"";
  // Adding 1.5 rounds the largest coordinate and counts pixel zero as well: 799.6 gives a width of
  // 801.
  appendInteger(line_, static_cast<int>(x + 1.5f));
  line_ += "\" height=\"";
  appendInteger(line_, static_cast<int>(y + 1.5f));
  line_ += '"';
  emit();
  out_->writeLine(R"(  xmlns="http://www.w3.org/2000/svg")");
  out_->writeLine(R"(  xmlns:xlink="http://www.w3.org/1999/xlink">)");
  out_->writeLine("");
}

void SvgDevice::QQSVG2(float x, float y, int mode) {
  switch (mode) {
    case 1:
      writeHeader(x, y);
      width_ = 1.f;
      groupOpen_ = false;
      path_.reset();
      return;
    case 2:
      path_.lineTo(x, y, [this] { writePoints(); });
      return;
    case 6:
      endPolyline();
      QQSVG1(0);
      width_ = x;
      return;
    case 9:
      endPolyline();
      return;
    case 999:
      // The remaining points go out and the last group closes before the root element ends.
      writePoints();
      QQSVG1(0);
      out_->writeLine("</svg>");
      path_.clear();
      return;
    default:
      path_.moveTo(x, y, [this] { writePoints(); });
      return;
  }
}

void SvgDevice::endPolyline() {
  writePoints();
  path_.end();
}

void SvgDevice::writePoints() {
  // An empty path writes nothing; a lone point opens a group but draws nothing.
  if (path_.size() < 1) return;
  if (!groupOpen_) QQSVG1(1);
  if (path_.size() == 1) return;
  if (path_.size() == 2) {
    line_ = "<line x1=\"";
    appendNumber(line_, path_.x(0), 2);
    line_ += "\" y1=\"";
    appendNumber(line_, path_.y(0), 2);
    line_ += "\" x2=\"";
    appendNumber(line_, path_.x(1), 2);
    line_ += "\" y2=\"";
    appendNumber(line_, path_.y(1), 2);
    line_ += "\"/>";
    emit();
    return;
  }
  // The opening line, then five pairs a line, each pair at most two fields of 12 and two
  // separators: written at once, the lines joined as writeLine ends them.
  constexpr std::string_view kOpening = "<polyline points=\"";
  // Each pair is a blank, two 12-character fields and a comma, 26 characters. With a newline per
  // five pairs and one spare line, the buffer holds a full path plus the closing three characters.
  // For 7 points this gives the opening, a newline, five pairs, a newline, two pairs, then the
  // closing.
  char text[kOpening.size() + (decltype(path_)::kCapacity / 5 + 1) * (1 + 5 * 26) + 3];
  char* p = std::copy(kOpening.begin(), kOpening.end(), text);
  const int count = path_.size();
  for (int i = 0; i < count; ++i) {
    if (i % 5 == 0) *p++ = '\n';
    *p++ = ' ';
    p = formatFStripped(p, path_.x(i), 12, 2);
    *p++ = ',';
    p = formatFStripped(p, path_.y(i), 12, 2);
  }
  p = std::copy_n("\"/>", 3, p);
  out_->writeLine(std::string_view(text, static_cast<std::size_t>(p - text)));
}

void SvgDevice::QQSVG1(int mode) {
  // The group's stroke colour and width come from colour_ and width_ as they stand now, which is
  // why colour and width changes close the group before storing the new value.
  if (mode == 1 && !groupOpen_) {
    char hex[6];
    QQSVG6(colour_.r, colour_.g, colour_.b, hex);
    line_ = "<g fill=\"none\" stroke=\"#";
    line_.append(hex, 6);
    line_ += "\" stroke-width=\"";
    appendNumber(line_, width_, 3);
    line_ += "\">";
    emit();
    groupOpen_ = true;
  } else if (mode == 0 && groupOpen_) {
    out_->writeLine("</g>");
    groupOpen_ = false;
  }
}

void SvgDevice::QQSVG3(int r, int g, int b) {
  endPolyline();
  QQSVG1(0);
  colour_ = {r, g, b};
}

void SvgDevice::QQSVG4(float x, float y, float w, float h, int r, int g, int b) {
  endPolyline();  // lines drawn before the rectangle stay beneath it
  // The rectangle sits in the stroke group; its own fill and stroke="none" override the group's
  // attributes.
  if (!groupOpen_) QQSVG1(1);
  line_ = "<rect x=\"";
  appendNumber(line_, x, 2);
  line_ += "\" y=\"";
  appendNumber(line_, y, 2);
  line_ += "\" width=\"";
  appendNumber(line_, w, 2);
  line_ += "\" height=\"";
  appendNumber(line_, h, 2);
  line_ += '"';
  emit();
  char hex[6];
  QQSVG6(r, g, b, hex);
  line_ = "fill=\"#";
  line_.append(hex, 6);
  line_ += "\" stroke=\"none\"/>";
  emit();
}

void SvgDevice::QQSVG6(int r, int g, int b, char* hex) {
  static constexpr char kDigits[] = "0123456789abcdef";
  int i = 0;
  for (int c : {r, g, b}) {
    // Only the low eight bits of each component count: (255, 128, 0) gives ff8000. No terminator
    // is written, and callers append exactly six characters.
    hex[i++] = kDigits[(c >> 4) & 15];
    hex[i++] = kDigits[c & 15];
  }
}

void SvgDevice::colour(int /*value*/, int /*index*/, Rgb rgb) { QQSVG3(rgb.r, rgb.g, rgb.b); }

void SvgDevice::lineWidth(int width) {
  // Wide lines come from the software strokes unless the output is asked to draw them.
  float w = 1.f;
  drawsWidth_ = state().line.hardwareWidth == 1;
  if (drawsWidth_) w = static_cast<float>(width);
  QQSVG2(w, 0.f, 6);
}

bool SvgDevice::fillBox(int x, int y, int w, int h, int /*value*/, Rgb rgb) {
  float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
  toSvg(static_cast<float>(x), static_cast<float>(y), x1, y1);
  toSvg(static_cast<float>(x + w), static_cast<float>(y + h), x2, y2);
  // A turned page can swap the corners' order, so the smaller coordinates and absolute extents
  // give the rectangle's origin and size.
  QQSVG4(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1), rgb.r, rgb.g,
         rgb.b);
  return true;
}

bool SvgDevice::fillPolygon(const float* x, const float* y, int n) {
  endPolyline();
  if (!groupOpen_) QQSVG1(1);
  // The opening line goes out alone. The points then gather in line_, five per line, and the last
  // point adds the closing quote and the fill taken from the current colour.
  out_->writeLine("<polygon points=\"");
  for (int i = 0; i < n; ++i) {
    float sx = 0.f, sy = 0.f;
    toSvg(x[i], y[i], sx, sy);
    line_ += ' ';
    appendNumber(line_, sx, 2);
    line_ += ',';
    appendNumber(line_, sy, 2);
    if (i == n - 1) {
      char hex[6];
      QQSVG6(colour_.r, colour_.g, colour_.b, hex);
      line_ += "\" fill=\"#";
      line_.append(hex, 6);
      line_ += "\" stroke=\"none\"/>";
      emit();
    } else if (i % 5 == 4) {
      emit();
    }
  }
  return true;
}

bool SvgDevice::text(const TextRun& run) {
  float x = 0.f, y = 0.f, ax = 0.f, ay = 0.f;
  toSvg(run.x, run.y, x, y);
  // A start far off the canvas does not fit the number fields: such a run is stroked, and
  // its strokes are clipped.
  const auto fits = [](float v) { return std::fabs(v) < 1e8f; };
  if (!fits(x) || !fits(y)) return false;
  endPolyline();
  QQSVG1(0);  // a stroke group fills nothing
  // The direction of the text on the canvas, which a turned page turns with it.
  const float rad = run.angle * std::numbers::pi_v<float> / 180.f;
  // A point 100 units along the angle, with y growing downward, gives the direction on the canvas.
  // Angle 90 on an unturned page aims at (x, y - 100) and yields rotate(-90), and angle 0 on a
  // turned page also yields -90.
  toSvg(run.x + 100.f * std::cos(rad), run.y - 100.f * std::sin(rad), ax, ay);
  const float turn = std::atan2(ay - y, ax - x) * 180.f / std::numbers::pi_v<float>;
  char hex[6];
  QQSVG6(colour_.r, colour_.g, colour_.b, hex);
  line_ = "<text x=\"";
  appendNumber(line_, x, 2);
  line_ += "\" y=\"";
  appendNumber(line_, y, 2);
  line_ += "\" font-family=\"";
  appendEscaped(line_, run.font->family);
  if (run.font->bold) line_ += "\" font-weight=\"bold";
  if (run.font->italic) line_ += "\" font-style=\"italic";
  line_ += "\" font-size=\"";
  appendNumber(line_, s_ * run.size, 2);
  line_ += "\" fill=\"#";
  line_.append(hex, 6);
  line_ += "\" text-anchor=\"start\" xml:space=\"preserve\"";
  // Turns below 0.005 degrees would print as 0.00, so no transform is written.
  if (std::fabs(turn) > 0.005f) {
    line_ += " transform=\"rotate(";
    appendNumber(line_, turn, 2);
    line_ += ' ';
    appendNumber(line_, x, 2);
    line_ += ' ';
    appendNumber(line_, y, 2);
    line_ += ")\"";
  }
  line_ += '>';
  appendEscaped(line_, run.utf8);
  line_ += "</text>";
  emit();
  return true;
}

Ending SvgDevice::finish() {
  QQSVG2(0.f, 0.f, 999);
  // close reports the stream's first failure, empty when the whole file was written, and
  // Ending::ofFile takes that report.
  return Ending::ofFile(out_->close(true));
}

}  // namespace miralt::detail
