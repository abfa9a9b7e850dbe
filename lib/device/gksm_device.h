#pragma once
// The library's own text metafile: points as pairs of F10.7 fields in 0..1, pen markers,
// colours as runs of F10.7 values, in 80-character records.
#include "device/device.h"

namespace miralt::detail {

class GksmDevice : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  Ending finish() override;

 private:
  int lastPen_ = 0;  // pen of the last marker written; none at the start
};

}  // namespace miralt::detail
