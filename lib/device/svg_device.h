#pragma once
// SVG 1.0 plot files (device code 801): lines and polylines in groups of one colour and
// one width, filled rectangles and polygons.
#include <string>

#include "device/device.h"
#include "device/path_points.h"

namespace miralt::detail {

class RecordBuffer;

class SvgDevice final : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override;
  void colour(int value, int index, Rgb rgb) override;
  void lineWidth(int width) override;
  bool drawsWidth() const override { return drawsWidth_; }
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  FontSource fontSource() const override { return FontSource::System; }
  bool text(const TextRun& run) override;
  Ending finish() override;

  // Writer on SVG units: 1 header (x, y the canvas's largest coordinates), 2 draw,
  // 6 line width x, 9 end the polyline, 999 trailer, other codes move.
  void QQSVG2(float x, float y, int mode);
  void QQSVG1(int mode);  // 0 close the open group, 1 make sure a stroke group is open
  void QQSVG3(int r, int g, int b);
  void QQSVG4(float x, float y, float w, float h, int r, int g, int b);
  static void QQSVG6(int r, int g, int b, char* hex);  // six lowercase hex digits

 private:
  void toSvg(float x, float y, float& sx, float& sy) const;
  void writeHeader(float x, float y);
  void writePoints();
  void endPolyline();  // as the pen code 9
  void emit();

  RecordBuffer* out_ = nullptr;
  float s_ = 1.f;
  int nxp_ = 0, nyp_ = 0;
  bool rotated_ = false;
  PathPoints<float, 50> path_;
  bool groupOpen_ = false;
  float width_ = 1.f;
  Rgb colour_;
  std::string line_;  // the line being built
  bool drawsWidth_ = false;
};

}  // namespace miralt::detail
