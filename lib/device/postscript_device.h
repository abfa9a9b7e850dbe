#pragma once
// PostScript and Encapsulated PostScript plot files (device codes 501 to 504).
#include <string>
#include <vector>

#include "device/device.h"
#include "device/path_points.h"

namespace miralt::detail {

class RecordBuffer;

class PostScriptDevice final : public Device {
 public:
  explicit PostScriptDevice(int code);  // 501 POST, 502 PSCL, 503 EPS, 504 PS

  bool start() override;
  void draw(float x, float y, int pen) override;
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override;
  void colour(int value, int index, Rgb rgb) override;
  void lineWidth(int width) override;
  bool drawsWidth() const override { return drawsWidth_; }
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  void image(const std::uint8_t* rgb, int w, int h, float x, float y, float width, float height,
             bool maskWhite) override;
  void clip(int x1, int y1, int x2, int y2, bool on) override;
  FontSource fontSource() const override { return FontSource::PostScript; }
  bool text(const TextRun& run) override;
  Ending finish() override;

  // Path writer on device coordinates: 2 draw, 3 move, 999 finish the path and keep its end,
  // other codes finish the path and start a new one at the point.
  void DRWPSC(float x, float y, int pen);

  // One character of a PostScript font centred in its cell. (x, y) is the reference point in
  // plot coordinates, width the advance, angle the text angle in degrees; centreOffset is the
  // distance from the reference point to the cell's centre across the text, downwards.
  void PSCHAR(int code, float x, float y, float width, float angle, float centreOffset);

 private:
  bool landscape() const { return nxp_ > nyp_; }
  void toDevice(float x, float y, float& dx, float& dy) const;
  void writeHeader();
  void writePath();
  void defineFont(const TextFont& font);  // once per file, before its first text

  RecordBuffer* out_ = nullptr;
  int code_;
  float s_ = 1.f;  // device scale factor
  int nxp_ = 0, nyp_ = 0;
  PathPoints<int, 50> path_;
  bool drawsWidth_ = false;
  std::vector<std::string> fonts_;  // standard fonts defined in the file so far
};

}  // namespace miralt::detail
