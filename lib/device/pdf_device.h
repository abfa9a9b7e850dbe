#pragma once
// The PDF output: vector drawing on one page, written by the device library.
#include "device/device.h"
#include "device/platform/pdf.h"

namespace miralt::detail {

class PdfDevice : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  void image(const std::uint8_t* rgb, int w, int h, float x, float y, float width, float height,
             bool maskWhite) override;
  void clip(int x1, int y1, int x2, int y2, bool on) override;
  FontSource fontSource() const override { return FontSource::System; }
  bool text(const TextRun& run) override;
  Ending finish() override;

 private:
  // A plot point as a point of the PDF sheet.
  void toSheet(float x, float y, double& px, double& py) const;

  PdfDocument document_;
  Rgb current_;
};

}  // namespace miralt::detail
