#pragma once
// The screen outputs: a window on the X display showing the page. Without a display the
// page goes to a PNG file instead, and the program carries on.
#include "device/pixel_device.h"
#include "device/platform/window.h"

namespace miralt::detail {

class ScreenDevice : public PixelDevice {
 public:
  ~ScreenDevice() override { drawOn(nullptr); }

  bool start() override;
  void flush() override;
  void newPage() override;
  Ending finish() override;

 private:
  ScreenWindow window_;
  bool shown_ = false;  // false: no display, the page becomes a PNG file
};

}  // namespace miralt::detail
