#pragma once
// The Windows metafile output, written by the device library in twips.
#include "device/device.h"
#include "device/platform/wmf.h"

namespace miralt::detail {

class WmfDevice : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  Ending finish() override;

 private:
  Metafile metafile_;
  int penWidth_ = 1;  // line width in twips
};

}  // namespace miralt::detail
