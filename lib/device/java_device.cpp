/*
 * Writes the plot as Java applet source into the device's record buffer. start writes header
 * comments, the class named from the plot file and an open paint method. Each drawing call then
 * adds one line calling g through writeCall, which starts a further method when the current one
 * fills. finish closes the last method and the class.
 */
#include "device/java_device.h"

#include <charconv>

#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/rounding.h"
#include "core/state.h"
#include "device/primitives.h"
#include "device/window_scale.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

bool identifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

}  // namespace

// Example: "out/3d-plot.java" gives "3d-plot", then "3d_plot", then "_3d_plot", since a digit
// cannot start an identifier; an empty name becomes "_".
std::string JavaDevice::className(std::string_view fileName) {
  const std::size_t cut = fileName.find_last_of("/\\:");
  if (cut != std::string_view::npos) fileName.remove_prefix(cut + 1);
  std::string name(fileName.substr(0, fileName.find('.')));
  for (char& c : name)
    if (!identifierStart(c) && !(c >= '0' && c <= '9')) c = '_';
  if (name.empty() || !identifierStart(name[0])) name.insert(0, 1, '_');
  return name;
}

void JavaDevice::writeCall(std::string_view opening, std::initializer_list<int> values,
                           std::string_view close) {
  RecordBuffer& out = state().device.records;
  // The 2001st call opens paint1: calls_ restarts at 1 for the line about to be written, and the
  // full method ends by calling the new one.
  if (++calls_ > kCallsPerMethod) {
    // javac refuses a method beyond 64 KB of code: each part ends by calling the next.
    calls_ = 1;
    ++part_;
    line_ = "  paint";
    line_ += std::to_string(part_);
    out.writeLine(line_ + " (g);");
    out.writeLine("  }");
    out.writeLine("private void paint" + std::to_string(part_) + " (Graphics g) {");
  }
  line_ = "  g.";
  line_ += opening;
  char buf[12];
  for (const int* v = values.begin(); v != values.end(); ++v) {
    if (v != values.begin()) line_ += ',';
    line_.append(buf, std::to_chars(buf, buf + sizeof buf, *v).ptr);
  }
  line_ += close;
  out.writeLine(line_);
}

bool JavaDevice::start() {
  DeviceState& d = state().device;
  const PageState& p = state().page;
  d.scale = windowScale(p.windowWidth, p.windowHeight);
  float version = 0.f;
  GETVER(version);
  std::string date, time;
  DATTIM(date, time);
  RecordBuffer& out = d.records;
  out.writeLine("// MIRALT Java Metafile");
  out.writeLine("// Creator: MIRALT " + fieldF(version, 4, 1));
  out.writeLine("// Date   : " + date + ", " + time);
  out.writeLine("// Size   : " + fieldI(p.windowWidth, 5) + " " + fieldI(p.windowHeight, 5));
  out.writeLine("");
  out.writeLine("import java.applet.*;");
  out.writeLine("import java.awt.*;");
  out.writeLine("");
  out.writeLine("public class " + className(d.plotFileName) + " extends Applet {");
  out.writeLine("public void paint(Graphics g) {");
  return true;
}

void JavaDevice::draw(float x, float y, int pen) {
  // Only pen 2 (draw) and pen 3 (move) are handled; any other code keeps the last point as it was.
  if (pen != 2 && pen != 3) return;
  const float s = state().device.scale;
  const int ix = rounded(s * x), iy = rounded(s * y);
  if (pen == 2) writeCall("drawLine (", {lastX_, lastY_, ix, iy});
  lastX_ = ix, lastY_ = iy;
}

void JavaDevice::colour(int /*value*/, int /*index*/, Rgb rgb) {
  writeCall("setColor (new Color (", {rgb.r, rgb.g, rgb.b}, "));");
}

bool JavaDevice::fillBox(int x, int y, int w, int h, int value, Rgb /*rgb*/) {
  QQSCLR(value);
  const float s = state().device.scale;
  const int x1 = rounded(s * static_cast<float>(x)), y1 = rounded(s * static_cast<float>(y));
  // Both corners are rounded and the size is taken as their difference, so boxes that touch stay
  // touching: s = 0.4, x = 10, w = 5 gives x1 = 4, x2 = 6, width 2.
  const int x2 = rounded(s * static_cast<float>(x + w)), y2 = rounded(s * static_cast<float>(y + h));
  writeCall("fillRect (", {x1, y1, x2 - x1, y2 - y1});
  return true;
}

void JavaDevice::erase() {
  const PageState& p = state().page;
  writeCall("clearRect (", {0, 0, p.windowWidth, p.windowHeight});
}

Ending JavaDevice::finish() {
  // The first brace closes the current paint method, either paint or the last paintN; the second
  // closes the class.
  state().device.records.writeLine("  }");
  state().device.records.writeLine("}");
  return Ending::ofFile(state().device.records.close(true));
}

}  // namespace miralt::detail
