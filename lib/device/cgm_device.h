#pragma once
// Binary CGM plot files (device code 211): one picture of polylines in direct colour,
// cut into 80-byte records by the record buffer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "device/device.h"
#include "device/path_points.h"

namespace miralt::detail {

class RecordBuffer;

class CgmDevice final : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override;
  void colour(int value, int index, Rgb rgb) override;
  Ending finish() override;

  void INICGM(int mode);             // 1: metafile header and picture start
  void QQCGM1(std::string_view str);  // a string parameter
  // Polylines on VDC units: 2 draw, 999 end the polyline, other codes move.
  void DRWCGM(float x, float y, int pen);

 private:
  void bytes(std::initializer_list<int> b);
  void word(int v);
  void writePolyline();

  RecordBuffer* out_ = nullptr;
  float s_ = 1.f;
  int nyp_ = 0;
  PathPoints<int, 50> path_;
  std::string item_;  // bytes of the element being written
};

}  // namespace miralt::detail
