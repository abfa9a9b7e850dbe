#pragma once
// HP-GL text: plotter files for the sheets A4 to A1 (402 to 405) and the printer-command
// file with an HP-GL body (301). Items go through the record buffer and are never split.
#include "device/device.h"

namespace miralt::detail {

class HpglDevice : public Device {
 public:
  explicit HpglDevice(int code) : code_(code) {}

  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  Ending finish() override;

 private:
  int code_;
};

}  // namespace miralt::detail
