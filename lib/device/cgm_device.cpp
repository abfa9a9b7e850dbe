/*
 * Writes a binary CGM metafile: a header, one picture holding colour changes and polylines, and
 * the end elements. Each element is gathered in item_ and then appended to the device's record
 * buffer. Pen codes from draw are scaled, flipped in y and rounded before they reach DRWCGM.
 * DRWCGM gathers the points in path_ and writes them as POLYLINE elements. A colour change or
 * finish ends the pending polyline first, so earlier lines keep their colour.
 */
#include "device/cgm_device.h"

#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/rounding.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "miralt.h"

namespace miralt::detail {

bool CgmDevice::start() {
  State& st = state();
  st.device.colourDepth = 24;
  // The device scale is twice the page scale. VDC coordinates are plot coordinates times this
  // factor.
  st.device.scale = s_ = st.page.scale * 2.f;
  out_ = &st.device.records;
  nyp_ = st.page.nyp;
  path_.reset();
  INICGM(1);
  return true;
}

void CgmDevice::bytes(std::initializer_list<int> b) {
  // Only the low 8 bits of each value are kept, so word can pass v unmasked.
  for (int v : b) item_ += static_cast<char>(v & 0xFF);
}

// 16-bit integers go high byte first whatever the host's order.
void CgmDevice::word(int v) { bytes({v >> 8, v}); }

void CgmDevice::QQCGM1(std::string_view str) {
  const std::string_view s = trimmed(str);
  const int n = static_cast<int>(s.size());
  if (n < 255) {
    // The length word counts the count byte plus n characters. For example, "Picture 1" (n = 9)
    // gives 10.
    word(n + 1);
    bytes({n});
  } else {  // the long form of the count
    // The long form takes three bytes: 255, then the count as a word.
    word(n + 3);
    bytes({255});
    word(n);
  }
  item_.append(s);
  // For an even n the short form's list is odd in length, so one zero byte pads it. "Picture 1" (n
  // = 9) needs no pad.
  if (n % 2 == 0) bytes({0});  // the parameter list keeps an even length
}

void CgmDevice::INICGM(int mode) {
  if (mode != 1) return;
  const State& st = state();
  float version = 0.f;
  GETVER(version);
  std::string date, time;
  DATTIM(date, time);

  item_.clear();
  bytes({0x00, 0x3F});  // BEGIN METAFILE
  QQCGM1(st.device.plotFileName);
  bytes({0x10, 0x22, 0x00, 0x01});  // METAFILE VERSION 1
  bytes({0x10, 0x5F});              // METAFILE DESCRIPTION
  std::string descriptor = R"("ProfileId:CALS","ProfileEd:1.0","Source:MIRALT)";
  appendF(descriptor, version, 4, 1);
  descriptor += R"(","Date:)" + dateStamp(date, time).substr(0, 8) + R"(","ColourClass:colour")";
  QQCGM1(blankFilled(descriptor, 100));
  bytes({0x11, 0x66, 0x00, 0x01, 0xFF, 0xFF, 0x00, 0x01});  // METAFILE ELEMENT LIST

  bytes({0x00, 0x7F});  // BEGIN PICTURE
  QQCGM1("Picture 1");  // the writer puts everything in one picture
  bytes({0x20, 0x42, 0x00, 0x01});  // COLOUR SELECTION MODE direct
  bytes({0x20, 0xC8});              // VDC EXTENT
  // On a rotated page the width and height swap, so the VDC extent matches the turned page.
  const bool turned = st.page.rotated != 0;
  const float w = static_cast<float>(turned ? st.page.nyp : st.page.nxp);
  const float h = static_cast<float>(turned ? st.page.nxp : st.page.nyp);
  word(0);
  word(0);
  // The extent runs from (0, 0) to the page size in VDC units, rounded to integers.
  word(rounded(w * s_));
  word(rounded(h * s_));
  bytes({0x20, 0xE4, 0xFF, 0xFF, 0xFF, 0x00});  // BACKGROUND COLOUR white
  bytes({0x00, 0x80});                          // BEGIN PICTURE BODY
  out_->append(item_);
}

void CgmDevice::draw(float x, float y, int pen) {
  // The y axis is flipped, so plot y = 0 lands at the top of the VDC extent, nyp scaled.
  DRWCGM(s_ * x, s_ * (static_cast<float>(nyp_) - y), pen);
}

void CgmDevice::writePolyline() {
  if (path_.size() == 0) return;
  item_.clear();
  bytes({0x40, 0x3F});  // POLYLINE
  // Each point takes two 16-bit words, 4 bytes, so the parameter list is 4 times the point count.
  word(4 * path_.size());
  for (int i = 0; i < path_.size(); ++i) {
    word(path_.x(i));
    word(path_.y(i));
  }
  out_->append(item_);
}

void CgmDevice::polyline(std::span<const float> x, std::span<const float> y, bool continues) {
  const auto map = [this](float px, float py, int& ix, int& iy) {
    ix = rounded(s_ * px), iy = rounded(s_ * (static_cast<float>(nyp_) - py));
  };
  // writePolyline is handed to the path as the call that writes the points it holds.
  path_.add(x, y, continues, map, [this] { writePolyline(); });
}

void CgmDevice::DRWCGM(float x, float y, int pen) {
  const auto write = [this] { writePolyline(); };
  if (pen == 2) return path_.lineTo(rounded(x), rounded(y), write);
  if (pen != 999) return path_.moveTo(rounded(x), rounded(y), write);
  writePolyline();
  path_.end();
}

void CgmDevice::colour(int /*value*/, int /*index*/, Rgb rgb) {
  // The pending polyline is ended before the colour element, so lines already gathered are written
  // in the old colour.
  DRWCGM(0.f, 0.f, 999);
  item_.clear();
  bytes({0x50, 0x83, rgb.r, rgb.g, rgb.b, 0});  // LINE COLOUR
  out_->append(item_);
}

Ending CgmDevice::finish() {
  // The move through draw ends any drawing state; code 999 then writes the last polyline.
  draw(0.f, 0.f, 3);
  DRWCGM(0.f, 0.f, 999);
  item_.clear();
  bytes({0x00, 0xA0, 0x00, 0x40});  // END PICTURE, END METAFILE
  out_->append(item_);
  // close reports a failure text, which is empty when the file was written whole.
  return Ending::ofFile(out_->close(true));
}

}  // namespace miralt::detail
