#pragma once
// XML files for the Ipe drawing editor (device code 802): every line a path, every filled
// box a closed, filled path.
#include <string>

#include "device/device.h"
#include "device/path_points.h"

namespace miralt::detail {

class RecordBuffer;

class IpeDevice final : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override;
  void colour(int value, int index, Rgb rgb) override;
  void lineWidth(int width) override;
  bool drawsWidth() const override { return drawsWidth_; }
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  Ending finish() override;

  // Writer on IPE units: 1 header, 2 draw, 6 or 9 end the path, 999 end of file, other
  // codes move.
  void QQIPE2(float x, float y, int mode);
  static std::string QQIPEC(int r, int g, int b);  // "r g b" with components in 0 to 1
  void QQIPE3(int r, int g, int b);
  void QQIPE4(float x1, float y1, float x2, float y2, int r, int g, int b);

 private:
  void toIpe(float x, float y, float& ix, float& iy) const;
  void writeHeader();
  void writePath();
  void pointLine(float x, float y, char op);

  RecordBuffer* out_ = nullptr;
  float s_ = 1.f;
  int nxp_ = 0, nyp_ = 0;
  PathPoints<float, 100> path_;
  float pen_ = 0.f;
  Rgb colour_;
  std::string line_;
  bool drawsWidth_ = false;
};

}  // namespace miralt::detail
